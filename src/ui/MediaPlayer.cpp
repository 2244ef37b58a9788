/*
 * A row of play, pause and stop tool buttons over a QMediaPlayer that is created only by the first
 * takeFile with a readable path. takeFile sets or clears the source and may start playing. Until a
 * backend exists, the button handlers do nothing, and updateButtons treats the player as stopped.
 * updateButtons runs after each file change and on every playback state change. It enables each
 * button from the current file and state. The icons are painted once, in the button text colour,
 * on 32 by 32 transparent pixmaps.
 */
#include "ui/MediaPlayer.h"

#include <QAudioOutput>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPainter>
#include <QPixmap>
#include <QPolygonF>
#include <QMediaPlayer>
#include <QStyle>
#include <QToolButton>
#include <QUrl>

namespace {

// The style reads its media icons from image files, and finding their format
// makes Qt load every image plugin; the three symbols are drawn instead.
QIcon drawnIcon(QStyle::StandardPixmap symbol, const QColor &color)
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    if (symbol == QStyle::SP_MediaPlay) {
        painter.drawPolygon(QPolygonF{QPointF(9, 6), QPointF(26, 16), QPointF(9, 26)});
    } else if (symbol == QStyle::SP_MediaPause) {
        painter.drawRect(8, 7, 6, 18);
        painter.drawRect(18, 7, 6, 18);
    } else {
        painter.drawRect(8, 8, 16, 16);
    }
    return QIcon(pixmap);
}

QToolButton *makeButton(QWidget *parent, QStyle::StandardPixmap icon, const QString &name,
                        const QString &tip)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    // The colour is read once, when the button is made; later palette changes do not repaint the
    // icon.
    button->setIcon(drawnIcon(icon, parent->palette().color(QPalette::ButtonText)));
    button->setToolTip(tip);
    button->setAutoRaise(true);
    return button;
}

} // namespace

MediaPlayer::MediaPlayer(QWidget *parent)
    : QWidget(parent),
      m_play(makeButton(this, QStyle::SP_MediaPlay, QStringLiteral("btnPlay"), tr("Play"))),
      m_pause(makeButton(this, QStyle::SP_MediaPause, QStringLiteral("btnPause"), tr("Pause"))),
      m_stop(makeButton(this, QStyle::SP_MediaStop, QStringLiteral("btnStop"), tr("Stop")))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    layout->addWidget(m_play);
    layout->addWidget(m_pause);
    layout->addWidget(m_stop);
    layout->addStretch();
    // Focus given to the widget goes to the play button.
    setFocusProxy(m_play);
    connect(m_play, &QToolButton::clicked, this, &MediaPlayer::play);
    connect(m_pause, &QToolButton::clicked, this, &MediaPlayer::pause);
    connect(m_stop, &QToolButton::clicked, this, &MediaPlayer::stop);
    // With no file and no backend, all three buttons start disabled.
    updateButtons();
}

// The player must stop before its audio output goes.
MediaPlayer::~MediaPlayer()
{
    if (m_player)
        m_player->stop();
}

bool MediaPlayer::takeFile(const QString &path)
{
    if (path.isEmpty()) {
        // An empty path succeeds even with no backend, and does not create one.
        if (m_player) {
            m_player->stop();
            m_player->setSource(QUrl());
        }
        m_file.clear();
        updateButtons();
        return true;
    }
    const QFileInfo file(path);
    // On failure, neither the current file nor the source changes, and no backend is created.
    if (!file.isFile() || !file.isReadable())
        return false;
    ensureBackend();
    m_file = path;
    m_player->setSource(QUrl::fromLocalFile(file.absoluteFilePath()));
    if (m_autoStart)
        m_player->play();
    updateButtons();
    return true;
}

void MediaPlayer::ensureBackend()
{
    if (m_player)
        return;
    // Both objects have this as their parent and are deleted with the widget, after the destructor
    // has stopped playback.
    m_player = new QMediaPlayer(this);
    m_audio = new QAudioOutput(this);
    m_player->setAudioOutput(m_audio);
    connect(m_player, &QMediaPlayer::playbackStateChanged, this, &MediaPlayer::updateButtons);
}

void MediaPlayer::play()
{
    // Play also needs a file, since the source can be cleared while the backend remains.
    if (m_player && !m_file.isEmpty())
        m_player->play();
}

void MediaPlayer::pause()
{
    if (m_player)
        m_player->pause();
}

void MediaPlayer::stop()
{
    if (m_player)
        m_player->stop();
}

void MediaPlayer::updateButtons()
{
    // For example, a file that is paused enables play and stop but not pause.
    const auto state = m_player ? m_player->playbackState() : QMediaPlayer::StoppedState;
    m_play->setEnabled(!m_file.isEmpty() && state != QMediaPlayer::PlayingState);
    m_pause->setEnabled(state == QMediaPlayer::PlayingState);
    m_stop->setEnabled(state != QMediaPlayer::StoppedState);
}
