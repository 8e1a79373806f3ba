#include "platform/FontWarmUp.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>

#include <dlfcn.h>
#include <future>
#include <optional>
#include <thread>

namespace {

struct State {
    std::thread thread;
    std::promise<std::optional<QStringList>> fonts;
    bool given = false;
};

State& state()
{
    static State s;
    return s;
}

void give(State& s, std::optional<QStringList> fonts)
{
    if (s.thread.joinable() && !s.given) {
        s.given = true;
        s.fonts.set_value(std::move(fonts));
    }
}

} // namespace

void FontWarmUp::Begin()
{
    State& s = state();
    if (s.thread.joinable())
        return;
    s.thread = std::thread([next = s.fonts.get_future()]() mutable {
        // fontconfig comes with Qt Gui: its set-up is looked up in the process, nothing more
        // is linked. Where there is none, Qt's database does without.
        if (const auto init = reinterpret_cast<int (*)()>(dlsym(RTLD_DEFAULT, "FcInit")))
            init();
        const std::optional<QStringList> fonts = next.get();
        if (!fonts)
            return;
        QFontDatabase::families();
        // Faces are kept per thread, but matching a font to its file and its fallbacks, and
        // the files' pages, are shared with the window's thread.
        for (const QString& description : *fonts) {
            QFont font;
            if (font.fromString(description))
                QFontMetrics(font).height();
        }
    });
}

void FontWarmUp::FillDatabase(const QStringList& fonts)
{
    give(state(), fonts);
}

void FontWarmUp::Wait()
{
    State& s = state();
    give(s, std::nullopt);
    if (s.thread.joinable())
        s.thread.join();
    s = State();
}
