#pragma once

#include <QObject>

class QAction;
class QMenu;
class QMenuBar;
class RosterDocument;

// The Edit menu: Undo and Redo of the roster's history, each named after
// the step it undoes or redoes ("Undo Delete Mira").
class EditMenu : public QObject
{
    Q_OBJECT

public:
    // The menu goes into the bar before the item before.
    EditMenu(RosterDocument &document, QMenuBar *bar, QAction *before);

    // For the commands that other parts of the window add to it.
    QMenu *menu() const { return m_menu; }

private:
    QMenu *m_menu;
};
