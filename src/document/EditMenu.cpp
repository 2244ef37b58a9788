// The Edit menu's Undo and Redo over the roster's history.

#include "document/EditMenu.h"

#include "document/RosterDocument.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

EditMenu::EditMenu(RosterDocument &document, QMenuBar *bar, QAction *before)
    : QObject(bar), m_history(document.history())
{
    // Alt+E belongs to the subplots' "<< &Edit".
    auto *menu = new QMenu(tr("Edi&t"), bar);
    menu->setObjectName(QStringLiteral("mnuEdit"));
    // QUndoStack names these actions from the prefix and the current step's text, as in "Undo
    // Delete Mira".
    m_undo = m_history.createUndoAction(menu, tr("&Undo"));
    m_undo->setObjectName(QStringLiteral("mnuUndo"));
    m_undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    m_redo = m_history.createRedoAction(menu, tr("&Redo"));
    m_redo->setObjectName(QStringLiteral("mnuRedo"));
    m_redo->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    // Qt's actions follow the history alone; these also wait for typing.
    disconnect(&m_history, &QUndoStack::canUndoChanged, m_undo, &QAction::setEnabled);
    disconnect(&m_history, &QUndoStack::canRedoChanged, m_redo, &QAction::setEnabled);
    // Both signals run updateEnabled, which checks both actions against the typing mask.
    connect(&m_history, &QUndoStack::canUndoChanged, this, &EditMenu::updateEnabled);
    connect(&m_history, &QUndoStack::canRedoChanged, this, &EditMenu::updateEnabled);
    menu->addAction(m_undo);
    menu->addAction(m_redo);
    bar->insertMenu(before, menu);
}

void EditMenu::setTyping(Typing typing, bool active)
{
    // Each Typing value owns one bit. SubplotEdit is 2, so its bit is 4. With NewCharacter also
    // active the mask is 5, and ending one kind of typing leaves the other's bit set.
    const unsigned bit = 1u << unsigned(typing);
    m_typing = active ? m_typing | bit : m_typing & ~bit;
    updateEnabled();
}

void EditMenu::updateEnabled()
{
    // Each action is enabled only with an empty mask and a step to undo or redo.
    m_undo->setEnabled(m_typing == 0 && m_history.canUndo());
    m_redo->setEnabled(m_typing == 0 && m_history.canRedo());
}
