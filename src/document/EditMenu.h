#pragma once

#include <QObject>

class QAction;
class QMenuBar;
class QUndoStack;
class RosterDocument;

// The Edit menu: Undo and Redo of the roster's history, each named after
// the step it undoes or redoes ("Undo Delete Mira").
//
// While the user types something the roster has not taken yet — a character
// being entered or changed, a subplot being edited — both are disabled:
// undoing would rebuild the form under the typing and throw it away. Ctrl+Z
// in a box then undoes that box's typing, as Qt's boxes do.
class EditMenu : public QObject
{
    Q_OBJECT

public:
    enum class Typing { NewCharacter, CharacterChange, SubplotEdit };

    // The menu goes into the bar before the item before.
    EditMenu(RosterDocument &document, QMenuBar *bar, QAction *before);

    // Starts or ends a kind of typing; Undo and Redo wait until none is left.
    void setTyping(Typing typing, bool active);

private:
    void updateEnabled();

    QUndoStack &m_history;
    QAction *m_undo;
    QAction *m_redo;
    // One bit per kind of typing going on.
    unsigned m_typing = 0;
};
