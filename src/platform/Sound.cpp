#include "platform/Sound.h"

#include "platform/Bundle.h"

#include <QLibrary>

namespace {

std::unique_ptr<Sound>& current()
{
    static std::unique_ptr<Sound> s;
    return s;
}

class Silence : public Sound {
public:
    void Play(const QString&) override {}
};

// The players of the module, loaded once; the module stays loaded for the run.
std::unique_ptr<Sound> makePlayers()
{
    QLibrary module(SoundModulePath());
    using Make = Sound* (*)();
    if (const auto make = reinterpret_cast<Make>(module.resolve(kMakeSoundFunction)))
        return std::unique_ptr<Sound>(make());
    return std::make_unique<Silence>();
}

} // namespace

QString SoundModulePath()
{
    return Bundle::ContentsFolder() + QStringLiteral("lib/zephlorium/zeph_sound.so");
}

Sound& sound()
{
    if (!current())
        current() = makePlayers();
    return *current();
}

void ReleaseSound()
{
    current().reset();
}

std::unique_ptr<Sound> setSound(std::unique_ptr<Sound> s)
{
    auto previous = std::move(current());
    current() = std::move(s);
    return previous;
}
