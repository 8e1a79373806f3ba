#include "platform/Sound.h"

#include <QAudioOutput>
#include <QFileInfo>
#include <QHash>
#include <QMediaPlayer>
#include <QSoundEffect>
#include <QUrl>

namespace {
std::unique_ptr<Sound>& current()
{
    static std::unique_ptr<Sound> s;
    return s;
}
} // namespace

Sound& sound()
{
    if (!current())
        current() = std::make_unique<QtSound>();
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

struct QtSound::Players {
    QHash<QString, QSoundEffect*> effects;
    QMediaPlayer* player = nullptr;
    QAudioOutput* output = nullptr;
};

QtSound::QtSound() : m_players(std::make_unique<Players>()) {}

QtSound::~QtSound()
{
    qDeleteAll(m_players->effects);
    delete m_players->player;
    delete m_players->output;
}

void QtSound::Play(const QString& absolutePath)
{
    const QFileInfo info(absolutePath);
    if (!info.isFile())
        return;
    if (info.suffix().compare(u"mp3", Qt::CaseInsensitive) == 0) {
        if (!m_players->player) {
            m_players->player = new QMediaPlayer;
            m_players->output = new QAudioOutput;
            m_players->player->setAudioOutput(m_players->output);
        }
        m_players->player->setSource(QUrl::fromLocalFile(absolutePath));
        m_players->player->play();
        return;
    }
    QSoundEffect*& effect = m_players->effects[absolutePath];
    if (!effect) {
        effect = new QSoundEffect;
        effect->setSource(QUrl::fromLocalFile(absolutePath));
    }
    effect->play();
}
