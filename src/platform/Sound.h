#pragma once

#include <QString>
#include <memory>

// Plays a sound file of the bundle; an absent or unplayable file plays nothing.
class Sound {
public:
    virtual ~Sound() = default;
    virtual void Play(const QString& absolutePath) = 0;
};

// The sound service, made on first use: the players live in a module of the bundle
// (lib/zephlorium/), loaded then, so that the program starts without the multimedia stack.
// Without the module nothing plays.
Sound& sound();
std::unique_ptr<Sound> setSound(std::unique_ptr<Sound> s);
// Frees the sound service and its players; the application object calls it before it goes,
// since the players cannot outlive it. A later sound() makes a fresh service.
void ReleaseSound();

// The module's file, and the function it exports that makes the players (a new Sound).
QString SoundModulePath();
inline constexpr char kMakeSoundFunction[] = "zephMakeSound";
