// File > Open Recent, over the list of recent save sets.

#include "desktop/RecentFilesMenu.h"

#include "dialogs/Dialogs.h"
#include "document/FileCommands.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

RecentFilesMenu::RecentFilesMenu(FileCommands &files, Dialogs &dialogs, QMenu *fileMenu, QAction *openAction,
                                 QWidget *window)
    : QObject(window)
    , m_files(files)
    , m_dialogs(dialogs)
    , m_window(window)
    , m_menu(new QMenu(tr("Open &Recent"), fileMenu))
{
    m_menu->setObjectName(QStringLiteral("mnuOpenRecent"));
    const QList<QAction *> items = fileMenu->actions();
    const qsizetype open = items.indexOf(openAction);
    // When openAction is missing from the menu or is its last item, the null position makes
    // insertMenu append the submenu at the end.
    fileMenu->insertMenu(open >= 0 && open + 1 < items.size() ? items[open + 1] : nullptr, m_menu);

    // The items stay for the menu's life and only change what they show, so
    // that the list can change while one of them is being chosen.
    for (int number = 1; number <= RecentFiles::Limit; ++number) {
        // The items start empty; rebuild gives them their text and path.
        QAction *item = m_menu->addAction(QString());
        item->setObjectName(QStringLiteral("mnuRecent%1").arg(number));
        // The path is read from the item's data when it is triggered, not captured here, so an
        // item opens whatever rebuild last put in it.
        connect(item, &QAction::triggered, this, [this, item] { openRecent(item->data().toString()); });
    }
    // Each set opened or saved goes to the front of the list through remember.
    connect(&files, &FileCommands::opened, this, &RecentFilesMenu::remember);
    connect(&files, &FileCommands::saved, this, &RecentFilesMenu::remember);
    // Another running copy may have opened or saved a set meanwhile.
    connect(fileMenu, &QMenu::aboutToShow, this, &RecentFilesMenu::rebuild);
    rebuild();
}

void RecentFilesMenu::remember(const QString &path)
{
    m_recent.add(path);
    rebuild();
}

void RecentFilesMenu::rebuild()
{
    const QStringList paths = m_recent.paths();
    const QList<QAction *> items = m_menu->actions();
    // paths.value(i) is empty beyond the list's end: with 3 recent sets, items 4 to 8 are hidden
    // and disabled.
    for (qsizetype i = 0; i < items.size(); ++i) {
        const QString path = paths.value(i);
        QString shown = QDir::toNativeSeparators(path);
        // Ampersands are doubled so that a path such as "A&B" shows as written, while the "&1" to
        // "&8" prefix makes the item's number its shortcut key.
        shown.replace(u'&', QStringLiteral("&&"));
        items[i]->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(shown));
        items[i]->setData(path);
        items[i]->setVisible(!path.isEmpty());
        items[i]->setEnabled(!path.isEmpty());
    }
    // With no recent sets the whole submenu is greyed out.
    m_menu->menuAction()->setEnabled(!paths.isEmpty());
}

void RecentFilesMenu::openRecent(const QString &path)
{
    // isFile also turns away a path that is now a folder; the set is taken off the stored list and
    // the menu rebuilt, so it does not come back.
    if (!QFileInfo(path).isFile()) {
        m_dialogs.showMessage(m_window,
                              tr("The save set %1 no longer exists. It is taken off the list of recent files.")
                                  .arg(QDir::toNativeSeparators(path)));
        m_recent.remove(path);
        rebuild();
        return;
    }
    m_files.openPath(path);
}
