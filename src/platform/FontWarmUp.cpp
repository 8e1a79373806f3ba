#include "platform/FontWarmUp.h"

#include <QFontDatabase>
#include <QStringList>

#include <dlfcn.h>
#include <thread>

namespace {

struct State {
    std::thread thread;
    ~State() { finish(); } // a run that never waited still ends its thread
    void finish()
    {
        if (thread.joinable())
            thread.join();
    }
};

State& state()
{
    static State s;
    return s;
}

} // namespace

void FontWarmUp::Begin()
{
    State& s = state();
    if (s.thread.joinable())
        return;
    s.thread = std::thread([] {
        // fontconfig comes with Qt Gui: its set-up is looked up in the process, nothing more
        // is linked. Where there is none, Qt's database does without.
        if (const auto init = reinterpret_cast<int (*)()>(dlsym(RTLD_DEFAULT, "FcInit")))
            init();
        QFontDatabase::families();
    });
}

void FontWarmUp::Wait()
{
    state().finish();
}
