// The sound module: WAV through QSoundEffect, MP3 through QMediaPlayer. Loaded by sound() on
// the first sound played.
#include "platform/Sound.h"

#include <QAudioOutput>
#include <QFileInfo>
#include <QHash>
#include <QMediaPlayer>
#include <QSoundEffect>
#include <QUrl>

namespace {

class QtSound : public Sound {
public:
    // Effects go first, then the player, then the output the player was given.
    ~QtSound() override
    {
        qDeleteAll(m_effects);
        delete m_player;
        delete m_output;
    }

    void Play(const QString& absolutePath) override
    {
        const QFileInfo info(absolutePath);
        // Missing paths and folders play nothing.
        if (!info.isFile())
            return;
        // The suffix is compared without regard to case. All MP3s share one player, made on the
        // first MP3, so a new MP3 replaces the one playing.
        if (info.suffix().compare(u"mp3", Qt::CaseInsensitive) == 0) {
            if (!m_player) {
                m_player = new QMediaPlayer;
                m_output = new QAudioOutput;
                m_player->setAudioOutput(m_output);
            }
            m_player->setSource(QUrl::fromLocalFile(absolutePath));
            m_player->play();
            return;
        }
        // operator[] inserts a null pointer for a new path, filled just below. Each path then
        // keeps its own effect, which loads its file once.
        QSoundEffect*& effect = m_effects[absolutePath];
        if (!effect) {
            effect = new QSoundEffect;
            effect->setSource(QUrl::fromLocalFile(absolutePath));
        }
        effect->play();
    }

private:
    QHash<QString, QSoundEffect*> m_effects;
    QMediaPlayer* m_player = nullptr;
    QAudioOutput* m_output = nullptr;
};

} // namespace

extern "C" Q_DECL_EXPORT Sound* zephMakeSound()
{
    return new QtSound;
}
