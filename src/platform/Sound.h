#pragma once

#include <QString>
#include <memory>

// Plays a sound file of the bundle; an absent or unplayable file plays nothing.
class Sound {
public:
    virtual ~Sound() = default;
    virtual void Play(const QString& absolutePath) = 0;
};

Sound& sound();
std::unique_ptr<Sound> setSound(std::unique_ptr<Sound> s);
// Frees the sound service and its players; the application object calls it before it goes,
// since the players cannot outlive it. A later sound() makes a fresh service.
void ReleaseSound();

// WAV through QSoundEffect, MP3 through QMediaPlayer.
class QtSound : public Sound {
public:
    QtSound();
    ~QtSound() override;
    void Play(const QString& absolutePath) override;

private:
    struct Players;
    std::unique_ptr<Players> m_players;
};
