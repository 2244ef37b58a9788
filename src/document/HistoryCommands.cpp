// Recording each File > Save in the history, and what the History window may do to the roster.

#include "document/HistoryCommands.h"

#include "model/Roster.h"
#include "dialogs/Dialogs.h"
#include "document/FileCommands.h"
#include "modules/HistoryModule.h"
#include "modules/ModuleLoader.h"
#include "document/RosterDocument.h"
#include "document/StatusLine.h"

#include <QDateTime>
#include <QFileInfo>
#include <QWidget>

// m_parent keeps the window as the parent for messages and for the History window, which m_window
// holds once it is created.
HistoryCommands::HistoryCommands(RosterDocument &document, FileCommands &files, Dialogs &dialogs,
                                 StatusLine &status, LongWork &longWork, std::function<void()> showRoster,
                                 QWidget *window)
    : QObject(window),
      m_document(document),
      m_files(files),
      m_dialogs(dialogs),
      m_status(status),
      m_longWork(longWork),
      m_showRoster(std::move(showRoster)),
      m_parent(window)
{
    // The status line's "Saved to" comes first; a failed recording then
    // replaces it with the whole story.
    connect(&files, &FileCommands::saved, this, &HistoryCommands::record);
}

HistoryCommands::~HistoryCommands() = default;

void HistoryCommands::record(const QString &saveSetPath)
{
    const QString historyPath = SaveHistory::pathFor(saveSetPath);
    // One SaveHistory is reused while saves go to the same set. A save to another set gets a new
    // one, at the path pathFor derives from that set.
    if (!m_history || m_history->path() != historyPath) {
        m_history = std::make_unique<SaveHistory>(historyPath);
        m_history->limitOnWindowThread();
    }
    const Roster &roster = m_document.roster();
    // The characters are copied out slot by slot, so the recording works on its own list.
    QList<CharacterRecord> characters;
    characters.reserve(roster.RosterCount());
    for (int slot = 0; slot < roster.RosterCount(); ++slot)
        characters.append(roster.at(slot));
    const QString fileName = QFileInfo(saveSetPath).fileName();
    const QDateTime now = QDateTime::currentDateTime();
    // The save set is written: a recording cut short loses nothing, and
    // runs again where it may take its time.
    const std::function<std::optional<QString>()> recordNow = [&] {
        return m_history->record(characters, fileName, now);
    };
    std::optional<QString> problem;
    const bool large = LongWork::isLarge(roster);
    // A small roster is recorded at once. A large one, or one whose recording was cut short, goes
    // through offThread with a status message, and on success the status line shows "Saved to"
    // again.
    if (!large)
        problem = recordNow();
    if (large || m_history->wasCutShort()) {
        problem = offThread(*m_history, tr("Recording %1 in its history...").arg(fileName), recordNow);
        if (!problem)
            m_status.tellSaved(saveSetPath);
    }
    if (problem) {
        // A problem replaces the status with the save and its reason together, and recorded is not
        // emitted.
        m_status.tell(tr("Saved to %1; its history could not be written: %2.").arg(fileName, *problem));
        return;
    }
    emit recorded(historyPath);
}

void HistoryCommands::showWindow()
{
    // The module is loaded and the window created only on first use; later calls show the same
    // window.
    if (!m_window) {
        QString error;
        auto *module = ModuleLoader::load<HistoryModule>(QStringLiteral("kestrin_historywindow"), error);
        if (!module) {
            m_dialogs.showMessage(m_parent, tr("The History window cannot be opened. %1").arg(error));
            return;
        }
        m_window = module->createHistoryWindow(m_document, m_dialogs, *this, m_parent);
        emit windowCreated(m_window);
    }
    // raise and activateWindow bring a window that already exists to the front.
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

void HistoryCommands::restoreCharacter(const CharacterRecord &character, int replaceSlot)
{
    m_document.edit(tr("Restore %1").arg(character.Name), [&](Roster &roster) {
        // This is one undo step named after the character. A used slot is overwritten, and any
        // other replaceSlot appends.
        if (roster.isUsedSlot(replaceSlot))
            roster.replace(replaceSlot, character);
        else
            roster.append(character);
    });
    m_showRoster();
}

bool HistoryCommands::openSave(QList<CharacterRecord> characters, const QString &saveSetPath)
{
    // Open's question is asked first. The restored roster then stands as unsaved changes to
    // saveSetPath, with no details problem.
    if (!m_files.mayDropChanges())
        return false;
    m_files.restore(LoadedSaveSet{std::move(characters), std::nullopt}, saveSetPath);
    return true;
}
