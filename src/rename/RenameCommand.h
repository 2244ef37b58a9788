#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class Dialogs;
class QAction;
class QMenu;
class QWidget;
class RenameWindow;
class RosterDocument;

// Edit > Rename Character...: gives the selected character another name as
// one step ("Rename Mira"), keeping everything else of it. The name is
// refused as the entry form refuses it when empty, and when another
// character has it.
class RenameCommand : public QObject
{
    Q_OBJECT

public:
    // selectedSlot gives the slot of the character to rename; the item goes
    // at the end of editMenu. Messages and the window show over window.
    RenameCommand(RosterDocument &document, Dialogs &dialogs, std::function<int()> selectedSlot, QMenu *editMenu,
                  QWidget *window);

    // Edit > Rename Character..., for other menus to offer too.
    QAction *action() const { return m_action; }

    // Opens the window for the selected character, or says that none is.
    void rename();

    // Why name cannot be the new name of the character in slot, or nothing
    // when it can.
    std::optional<QString> refusal(int slot, const QString &name) const;

signals:
    // The character in slot was just renamed.
    void renamed(int slot);

private:
    void apply(const QString &name);

    RosterDocument &m_document;
    Dialogs &m_dialogs;
    std::function<int()> m_selectedSlot;
    QWidget *m_parent;
    QAction *m_action;
    QPointer<RenameWindow> m_window;
    // The character the open window renames, and the name it had. The
    // window keeps the main window and its other windows from changing the
    // roster meanwhile.
    int m_slot = -1;
    QString m_oldName;
};
