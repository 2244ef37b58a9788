#pragma once

#include <QObject>
#include <QString>

#include <functional>

class Dialogs;
class FileCommands;
class QWidget;

// Files dropped on the main window. A picture dropped on the Details tab
// becomes the selected character's picture, as one chosen in Add Picture
// does; any other file opens as File > Open opens a chosen save set. Only a
// drag that brings exactly one local file is taken, wherever it is dropped:
// the boxes would otherwise take its path as text. Other drags are left to
// the controls under them.
class FileDrops : public QObject
{
    Q_OBJECT

public:
    // Watches every control the window holds now; detailsTab is the page
    // that takes pictures, for the character hasSelectedCharacter answers
    // for.
    FileDrops(FileCommands &files, Dialogs &dialogs, std::function<bool()> hasSelectedCharacter,
              QWidget *window, QWidget *detailsTab);

signals:
    // A picture for the selected character; it has been read successfully.
    void pictureDropped(const QString &path);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void take(const QString &path, bool onDetailsTab);
    void takePicture(const QString &path);

    FileCommands &m_files;
    Dialogs &m_dialogs;
    std::function<bool()> m_hasSelectedCharacter;
    QWidget *m_window;
    QWidget *m_detailsTab;
};
