// The music player's backend over Qt Multimedia.

#include "media/MultimediaBackend.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QUrl>

namespace {

// Any state other than playing or paused, stopped included, reads as Stopped.
MediaBackend::State stateOf(QMediaPlayer::PlaybackState state)
{
    switch (state) {
    case QMediaPlayer::PlayingState:
        return MediaBackend::State::Playing;
    case QMediaPlayer::PausedState:
        return MediaBackend::State::Paused;
    case QMediaPlayer::StoppedState:
        break;
    }
    return MediaBackend::State::Stopped;
}

} // namespace

MultimediaBackend::MultimediaBackend(QObject *parent)
    : MediaBackend(parent), m_player(new QMediaPlayer(this)), m_audio(new QAudioOutput(this))
{
    // The audio output is made with its default settings, so sound goes to the system's default
    // device.
    m_player->setAudioOutput(m_audio);
    // Qt's playback states are converted so listeners see only MediaBackend::State values.
    connect(m_player, &QMediaPlayer::playbackStateChanged, this,
            [this](QMediaPlayer::PlaybackState state) { emit stateChanged(stateOf(state)); });
    // Duration and position pass through unchanged, in milliseconds as QMediaPlayer reports them.
    connect(m_player, &QMediaPlayer::durationChanged, this, &MediaBackend::durationChanged);
    connect(m_player, &QMediaPlayer::positionChanged, this, &MediaBackend::positionChanged);
}

// The player must stop before its audio output goes.
MultimediaBackend::~MultimediaBackend()
{
    m_player->stop();
}

MediaBackend::State MultimediaBackend::state() const
{
    return stateOf(m_player->playbackState());
}

void MultimediaBackend::setSource(const QString &path)
{
    // An empty path sets a null URL, which makes the player drop its current media instead of
    // trying to open a file.
    m_player->setSource(path.isEmpty() ? QUrl() : QUrl::fromLocalFile(path));
}

void MultimediaBackend::play()
{
    m_player->play();
}

void MultimediaBackend::pause()
{
    m_player->pause();
}

void MultimediaBackend::stop()
{
    m_player->stop();
}

void MultimediaBackend::setPosition(qint64 ms)
{
    m_player->setPosition(ms);
}
