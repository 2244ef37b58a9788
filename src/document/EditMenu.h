#pragma once

#include <QObject>

class QAction;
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
};
