#include "platform/FontWarmUp.h"

#include <QFontDatabase>
#include <QStringList>

#include <dlfcn.h>
#include <future>
#include <thread>

namespace {

struct State;
void finish(State& s);

struct State {
    std::thread thread;
    std::promise<bool> fill;
    bool given = false;
    ~State() { finish(*this); } // a run that never waited still ends its thread
};

State& state()
{
    static State s;
    return s;
}

void give(State& s, bool fill)
{
    if (s.thread.joinable() && !s.given) {
        s.given = true;
        s.fill.set_value(fill);
    }
}

void finish(State& s)
{
    give(s, false);
    if (s.thread.joinable())
        s.thread.join();
    s.fill = std::promise<bool>();
    s.given = false;
}

} // namespace

void FontWarmUp::Begin()
{
    State& s = state();
    if (s.thread.joinable())
        return;
    s.thread = std::thread([fill = s.fill.get_future()]() mutable {
        // fontconfig comes with Qt Gui: its set-up is looked up in the process, nothing more
        // is linked. Where there is none, Qt's database does without.
        if (const auto init = reinterpret_cast<int (*)()>(dlsym(RTLD_DEFAULT, "FcInit")))
            init();
        if (fill.get())
            QFontDatabase::families();
    });
}

void FontWarmUp::FillDatabase()
{
    give(state(), true);
}

void FontWarmUp::Wait()
{
    finish(state());
}
