/*
 * Builds the Edit menu from the document's history: the history makes the undo and redo actions,
 * which get object names and the Ctrl+Z and Ctrl+Shift+Z shortcuts, and the menu goes into the bar
 * ahead of a given action.
 */
#include "ui/EditMenu.h"

#include "ui/RosterDocument.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

EditMenu::EditMenu(RosterDocument &document, QMenuBar *bar, QAction *before)
    : QObject(bar), m_menu(new QMenu(tr("Edi&t"), bar))
{
    // Alt+E belongs to the subplots' "<< &Edit".
    QMenu *menu = m_menu;
    menu->setObjectName(QStringLiteral("mnuEdit"));
    QAction *undo = document.history().createUndoAction(menu, tr("&Undo"));
    undo->setObjectName(QStringLiteral("mnuUndo"));
    undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    QAction *redo = document.history().createRedoAction(menu, tr("&Redo"));
    redo->setObjectName(QStringLiteral("mnuRedo"));
    redo->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    menu->addAction(undo);
    menu->addAction(redo);
    bar->insertMenu(before, menu);
}
