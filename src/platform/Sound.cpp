/*
 * Keeps one Sound service, made on the first sound() call from the module, or as silence without
 * it. ReleaseSound frees it, and setSound swaps it. setSound returns the old service, which is
 * null when none was made yet.
 */
#include "platform/Sound.h"

#include "platform/Bundle.h"
#include "platform/LoadedLibrary.h"


namespace {

std::unique_ptr<Sound>& current()
{
    // Empty until sound() or setSound fills it, and again after ReleaseSound.
    static std::unique_ptr<Sound> s;
    return s;
}

class Silence : public Sound {
public:
    void Play(const QString&) override {}
};

// The players of the module, loaded once; silence without it.
std::unique_ptr<Sound> makePlayers()
{
    if (auto players = MakeFromModule<Sound>(SoundModulePath(), kMakeSoundFunction))
        return players;
    return std::make_unique<Silence>();
}

} // namespace

QString SoundModulePath()
{
    return Bundle::ModuleFile(QStringLiteral("zeph_sound.so"));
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
