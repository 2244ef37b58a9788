#pragma once

#include "desktop/RecentFiles.h"

#include <QObject>

class Dialogs;
class FileCommands;
class QAction;
class QMenu;
class QWidget;

// File > Open Recent: the recent save sets, "&1" the newest. Choosing one
// opens it as File > Open opens a chosen save set; one that no longer exists
// is taken off the list after telling the user. Every save set that Open
// read or Save wrote comes first.
class RecentFilesMenu : public QObject
{
    Q_OBJECT

public:
    // The submenu goes into fileMenu right after openAction.
    RecentFilesMenu(FileCommands &files, Dialogs &dialogs, QMenu *fileMenu, QAction *openAction,
                    QWidget *window);

private:
    void remember(const QString &path);
    void rebuild();
    void openRecent(const QString &path);

    FileCommands &m_files;
    Dialogs &m_dialogs;
    QWidget *m_window;
    QMenu *m_menu;
    RecentFiles m_recent;
};
