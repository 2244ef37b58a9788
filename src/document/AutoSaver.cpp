// Writes the roster to this copy's auto-save set between saves and offers one left by a crash.

#include "document/AutoSaver.h"

#include "dialogs/Dialogs.h"
#include "document/LongWork.h"
#include "document/RosterDocument.h"
#include "language/ProgramLanguage.h"
#include "model/Roster.h"
#include "persistence/SaveSetWriter.h"

#include <QApplication>
#include <QWidget>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>

namespace {

// How soon a tick that waited behind an open question looks again.
constexpr int WaitingRetryMs = 500;

// "Restore the 2 characters auto-saved at 14:05?"; a set from another day
// names the day too, in the form of the language Kestrin speaks.
QString restoreQuestion(qsizetype characters, const QDateTime &savedAt)
{
    // The time and date are formatted in the shown locale. The patterns themselves go through tr,
    // so a translation can change them.
    const QLocale shown = ProgramLanguage::shownLocale();
    QString when = AutoSaver::tr("at %1").arg(shown.toString(savedAt.time(), AutoSaver::tr("HH:mm")));
    // Only a set saved before today names its day. The text then reads "on <day> at <time>", with
    // the "at" part nested as the second argument.
    if (savedAt.date() != QDate::currentDate())
        when = AutoSaver::tr("on %1 %2").arg(shown.toString(savedAt.date(), AutoSaver::tr("d MMMM yyyy")), when);
    return (characters == 1 ? AutoSaver::tr("Kestrin did not close normally. Restore the %1 character auto-saved %2?")
                            : AutoSaver::tr("Kestrin did not close normally. Restore the %1 characters auto-saved %2?"))
        .arg(ProgramLanguage::number(characters), when);
}

// Why the roster a crashed copy left at path cannot be offered back.
QString unreadableMessage(const QString &path, const OpenResult &result)
{
    const auto *error = std::get_if<FileError>(&result);
    // A FileError gives its own description. Any other result is taken as a wrong header, and ". "
    // is added so that %2 runs into the next sentence.
    const QString why = error ? error->description : SaveSetFormat::wrongHeaderMessage() + QStringLiteral(". ");
    return AutoSaver::tr("Kestrin did not close normally, but the roster it auto-saved in \"%1\" could not be "
                         "read. %2The files are left as they are.")
        .arg(QDir::toNativeSeparators(path), why);
}

} // namespace

// The saver is parented to window and deleted with it. m_sets starts in the per-user data folder
// until setFolder replaces it.
AutoSaver::AutoSaver(RosterDocument &document, Dialogs &dialogs, LongWork &longWork, QWidget *window)
    : QObject(window)
    , m_document(document)
    , m_dialogs(dialogs)
    , m_longWork(longWork)
    , m_window(window)
    , m_sets(defaultFolder())
{
    // A waiting tick starts this single-shot timer again, so autoSave retries every 500 ms until
    // no question is open and longWork is idle.
    m_waiting.setSingleShot(true);
    m_waiting.setInterval(WaitingRetryMs);
    connect(&m_waiting, &QTimer::timeout, this, &AutoSaver::autoSave);
}

QString AutoSaver::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

void AutoSaver::setFolder(const QString &folder)
{
    m_sets = AutoSaveSets(folder);
}

QString AutoSaver::path() const
{
    if (!m_sets.claimed().isEmpty())
        return m_sets.claimed();
    return m_sets.rosterPath(1);
}

bool AutoSaver::isQuestionOpen() const
{
    // Both the dialogs' own messages and any Qt modal widget, such as a file dialog, count as an
    // open question.
    return m_dialogs.isAsking() || QApplication::activeModalWidget() != nullptr;
}

void AutoSaver::autoSave()
{
    if (isQuestionOpen() || m_longWork.isBusy()) {
        m_waiting.start();
        return;
    }
    const std::optional<FileError> error = writeNow();
    // A failure stays silent while its message is still open. The flag clears once the message
    // closes, so a later failure is told again.
    if (!error || m_failureShown)
        return;
    m_failureShown = true;
    m_dialogs.showMessage(m_window, saveFailureMessage(*error));
    m_failureShown = false;
}

std::optional<FileError> AutoSaver::writeNow()
{
    const Roster &roster = m_document.roster();
    if (roster.isEmpty() || !m_document.changedSinceWritten())
        return std::nullopt;
    // A set is claimed here only if none is held yet. Passing m_declined keeps a crashed copy's
    // set that the user put off from being written over. With no free set, the error is
    // AccessFailed when the folder exists and PathNotFound when it does not.
    if (m_sets.claimed().isEmpty() && m_sets.claimFree(m_declined).isEmpty()) {
        const bool folderExists = QFileInfo(m_sets.folder()).isDir();
        return FileError::of(folderExists ? FileError::AccessFailed : FileError::PathNotFound);
    }
    const QString path = m_sets.claimed();
    if (const std::optional<FileError> error = m_longWork.write(
            roster, tr("Auto-saving..."), [&path](const Roster &written) { return SaveTheFile(written, path); }))
        return error;
    // The document learns of the write only after it succeeded. A failed write therefore leaves
    // the roster counted as changed, and the next tick tries again.
    m_document.autoSaved();
    emit autoSaved(m_sets.claimed());
    return std::nullopt;
}

std::optional<LoadedSaveSet> AutoSaver::offerRestore()
{
    for (const QString &path : m_sets.abandoned()) {
        if (m_declined.contains(path))
            continue;
        OpenResult result = openSaveSet(path);
        auto *loaded = std::get_if<LoadedSaveSet>(&result);
        if (!loaded) {
            // Said at every start while it lasts: the files may hold the
            // only copy of a roster, and no other copy writes over them.
            m_dialogs.showMessage(m_window, unreadableMessage(path, result));
            // The set is declined for this run, so later calls skip it and claimFree leaves it
            // alone.
            m_declined << path;
            continue;
        }
        // A set without characters is neither offered nor declined.
        if (loaded->characters.isEmpty())
            continue;
        // The time asked about is the roster file's last modification.
        const QString question = restoreQuestion(loaded->characters.size(), QFileInfo(path).lastModified());
        if (m_dialogs.showMessage(m_window, question, MessageButtons::YesNo) == MessageAnswer::Yes
            && m_sets.claim(path)) {
            return std::move(*loaded);
        }
        m_declined << path;
    }
    return std::nullopt;
}

void AutoSaver::takeSet()
{
    // m_declined keeps the sets put off for a later start out of reach.
    if (m_sets.claimed().isEmpty())
        m_sets.claimFree(m_declined);
}
