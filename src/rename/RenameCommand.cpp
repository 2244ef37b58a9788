// Edit > Rename Character...: from the selected character to its new name.

#include "rename/RenameCommand.h"

#include "dialogs/Dialogs.h"
#include "document/RosterDocument.h"
#include "model/Roster.h"
#include "rename/RenameWindow.h"

#include <QAction>
#include <QMenu>

// Parented to window, so the command, and its action parented to the command, last as long as the
// main window.
RenameCommand::RenameCommand(RosterDocument &document, Dialogs &dialogs, std::function<int()> selectedSlot,
                             QMenu *editMenu, QWidget *window)
    : QObject(window),
      m_document(document),
      m_dialogs(dialogs),
      m_selectedSlot(std::move(selectedSlot)),
      m_parent(window),
      m_action(new QAction(tr("Re&name Character..."), this))
{
    m_action->setObjectName(QStringLiteral("mnuRename"));
    m_action->setShortcut(QKeySequence(Qt::Key_F2));
    connect(m_action, &QAction::triggered, this, &RenameCommand::rename);
    editMenu->addSeparator();
    editMenu->addAction(m_action);
}

void RenameCommand::rename()
{
    const int slot = m_selectedSlot();
    if (!m_document.roster().isUsedSlot(slot)) {
        m_dialogs.showMessage(m_parent, tr("Please select a character to rename."));
        return;
    }
    // Only one rename is pending at a time: an earlier window is closed before m_slot and
    // m_oldName are set for the new one, and the QPointer is null once a window has been deleted.
    if (m_window)
        m_window->close();
    m_slot = slot;
    m_oldName = m_document.roster().at(slot).Name;
    m_window = new RenameWindow(m_oldName, m_parent);
    connect(m_window, &RenameWindow::renameRequested, this, &RenameCommand::apply);
    m_window->show();
}

// The comparison is exact, letter case included, and skips slot itself, so a character may keep
// its own name.
std::optional<QString> RenameCommand::refusal(int slot, const QString &name) const
{
    if (name.isEmpty())
        return tr("Please enter a Name");
    const Roster &roster = m_document.roster();
    for (int other = 0; other < roster.RosterCount(); ++other) {
        if (other != slot && roster.at(other).Name == name)
            return tr("There is already a character named %1.").arg(name);
    }
    return std::nullopt;
}

void RenameCommand::apply(const QString &name)
{
    // A refused name keeps the window open with the box selected for another try, and the roster
    // is not touched.
    if (const std::optional<QString> refused = refusal(m_slot, name)) {
        m_dialogs.showMessage(m_window, *refused);
        m_window->retry();
        return;
    }
    const int slot = m_slot;
    // The step is labelled with the name from before the rename.
    m_document.edit(tr("Rename %1").arg(m_oldName), [slot, &name](Roster &roster) { roster.at(slot).Name = name; });
    m_window->close();
    emit renamed(slot);
}
