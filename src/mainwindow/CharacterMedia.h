#pragma once

#include "mainwindow/PictureCache.h"

#include <QObject>
#include <QPixmap>
#include <QString>

struct CharacterRecord;
class Dialogs;
class MediaPlayer;
class QLabel;
class QWidget;

// The selected character's picture in the thumbnail and music in the
// player. A click on the thumbnail asks for the picture viewer; music that
// cannot be played is told over the window.
class CharacterMedia : public QObject
{
    Q_OBJECT

public:
    CharacterMedia(Dialogs &dialogs, QLabel *thumbnail, MediaPlayer *player, QWidget *window);

    // Shows the picture at path; an empty thumbnail when none can be read.
    void showPicture(const QString &path);
    void clearPicture();
    // Shows the character's picture and gives the player its music; false
    // when the picture or the music cannot be taken.
    bool take(const CharacterRecord &character);
    // Whether showing the picture at path would decode it, which takes long
    // for a photograph.
    bool willDecode(const QString &path) const { return m_pictures.willDecode(path); }

signals:
    void viewerWanted(const QPixmap &picture);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void show(const QPixmap &picture);

    QLabel *m_thumbnail;
    MediaPlayer *m_player;
    // Selecting a character again, or a rebuild of the list, shows the
    // picture already read.
    PictureCache m_pictures;
};
