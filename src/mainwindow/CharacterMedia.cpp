// The selected character's thumbnail and music player.

#include "mainwindow/CharacterMedia.h"

#include "dialogs/Dialogs.h"
#include "model/CharacterRecord.h"
#include "widgets/MediaPlayer.h"

#include <QLabel>
#include <QMouseEvent>

// The lambda keeps a reference to dialogs, so dialogs must outlive this object; parenting to
// window ties this object's life to the window.
CharacterMedia::CharacterMedia(Dialogs &dialogs, QLabel *thumbnail, MediaPlayer *player, QWidget *window)
    : QObject(window), m_thumbnail(thumbnail), m_player(player), m_pictures(dialogs)
{
    m_player->setAutoStart(true);
    // Whatever reason the player gives is shown as a message over window.
    connect(m_player, &MediaPlayer::playbackUnavailable, this,
            [&dialogs, window](const QString &reason) { dialogs.showMessage(window, reason); });
    // The filter lets eventFilter see clicks on the thumbnail.
    m_thumbnail->installEventFilter(this);
}

void CharacterMedia::showPicture(const QString &path)
{
    // An unreadable path gives an empty optional, which becomes a null pixmap that show() turns
    // into a cleared label.
    show(m_pictures.pictureAt(path).value_or(QPixmap()));
}

void CharacterMedia::clearPicture()
{
    show(QPixmap());
}

bool CharacterMedia::take(const CharacterRecord &character)
{
    const std::optional<QPixmap> picture = m_pictures.pictureAt(character.ImageFile);
    // When the picture cannot be read, this returns before touching the thumbnail or the player,
    // so the previous picture and music stay.
    if (!picture)
        return false;
    show(*picture);
    return m_player->takeFile(character.MusicFile);
}

void CharacterMedia::show(const QPixmap &picture)
{
    // A null pixmap clears the label rather than setting an empty pixmap on it.
    if (picture.isNull())
        m_thumbnail->clear();
    else
        m_thumbnail->setPixmap(picture);
}

bool CharacterMedia::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_thumbnail && event->type() == QEvent::MouseButtonRelease) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        // Only a left release inside the label counts, so pressing on the thumbnail and dragging
        // off it opens nothing.
        if (mouse->button() == Qt::LeftButton && m_thumbnail->rect().contains(mouse->position().toPoint()))
            emit viewerWanted(m_thumbnail->pixmap());
    }
    // The event always goes on to the label; nothing is consumed here.
    return QObject::eventFilter(watched, event);
}
