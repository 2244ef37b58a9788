// The File menu's New, Open, Append, Save, Save As, Save to, Export as CSV and Close.

#include "document/FileCommands.h"

#include "dialogs/Dialogs.h"
#include "dialogs/FileDialog.h"
#include "document/LongWork.h"
#include "document/RosterDocument.h"
#include "document/RosterView.h"
#include "model/Roster.h"
#include "persistence/RosterCsv.h"
#include "persistence/SaveSetFiles.h"
#include "persistence/SaveSetFormat.h"
#include "persistence/SaveSetWriter.h"

#include <QAction>
#include <QFileInfo>
#include <QWidget>

namespace {

// The filters use the "description|pattern" form that the shared file dialog takes, and SaveAs
// turns one into Qt's form with qtNameFilter. QT_TRANSLATE_NOOP only marks the strings, and tr
// translates them where they are used.
const QString SaveSetExtension = QStringLiteral("*.txt");
const char SaveSetFilter[] = QT_TRANSLATE_NOOP("FileCommands", "Text files (*.txt)|*.txt");
const QString CsvExtension = QStringLiteral("*.csv");
const char CsvFilter[] = QT_TRANSLATE_NOOP("FileCommands", "CSV files (*.csv)|*.csv");

QStringList saveSetFiles(const QString &path)
{
    return {path, SaveSetFormat::detailsFileName(path), SaveSetFormat::powersFileName(path)};
}

QString fileNameOf(const QString &path)
{
    return QFileInfo(path).fileName();
}

// How work on the save set at path runs: off the window's thread when its
// files are large, or when another running copy holds them, which the work
// then waits for first; and what the status bar says meanwhile.
struct SaveSetWork
{
    bool offThread;
    QString status;
};

SaveSetWork saveSetWork(const QString &path, const QString &doing, bool large)
{
    // A lock held by another copy sends the work off the thread whatever its size, with a waiting
    // status. For party.txt the status reads "Waiting for another running copy of Kestrin to
    // finish with party.txt...".
    if (SaveSetFiles::FilesLock::isTaken(path)) {
        return {true, FileCommands::tr("Waiting for another running copy of Kestrin to finish with %1...")
                          .arg(fileNameOf(path))};
    }
    // Otherwise size decides, and doing gets the bare file name for its %1.
    return {large, doing.arg(fileNameOf(path))};
}

} // namespace

FileCommands::FileCommands(RosterDocument &document, RosterView &view, Dialogs &dialogs, FileDialog &fileDialog,
                           LongWork &longWork, QAction *mnuClose, QAction *mnuAppend, QAction *mnuSaveInPlace,
                           QWidget *window)
    : QObject(window)
    , m_document(document)
    , m_view(view)
    , m_dialogs(dialogs)
    , m_fileDialog(fileDialog)
    , m_longWork(longWork)
    , m_mnuClose(mnuClose)
    , m_mnuAppend(mnuAppend)
    , m_mnuSaveInPlace(mnuSaveInPlace)
    , m_window(window)
{
    // Open, Save, Close, New, and undo and redo of a Close or New, all come
    // and go with the file.
    connect(&document, &RosterDocument::filePathChanged, this, [this](const QString &path) {
        showFileOpen(!path.isEmpty());
        nameSaveInPlace(path);
    });
    nameSaveInPlace(document.filePath());
}

QString FileCommands::chooseSaveSetToRead()
{
    FileDialog &dialog = m_fileDialog;
    dialog.setKind(StartFolders::Kind::SaveSets);
    dialog.setDefaultExt(SaveSetExtension);
    dialog.setFilter(tr(SaveSetFilter));
    // The dialog returns the name it was set to when the user cancels. Clearing the name first
    // makes an empty FileName mean cancelled.
    dialog.setFileName(QString());
    dialog.ShowOpen();
    return dialog.FileName();
}

void FileCommands::Open()
{
    if (!mayDropChanges())
        return;
    const QString path = chooseSaveSetToRead();
    if (!path.isEmpty())
        read(path);
}

bool FileCommands::openPath(const QString &path)
{
    return mayDropChanges() && read(path);
}

bool FileCommands::read(const QString &path)
{
    // Size counts all three files of the set: the roster file and its details and powers files.
    const SaveSetWork work = saveSetWork(path, tr("Opening %1..."), LongWork::areLarge(saveSetFiles(path)));
    OpenResult result = m_longWork.run<OpenResult>(work.offThread, work.status, [&path] { return openSaveSet(path); });
    // Each failure is told and returns before the roster is touched, so a set that cannot be read
    // whole changes nothing.
    if (std::holds_alternative<SaveSetFormat::WrongHeader>(result)) {
        m_dialogs.showMessage(m_window, SaveSetFormat::wrongHeaderMessage());
        return false;
    }
    if (const auto *error = std::get_if<FileError>(&result)) {
        m_dialogs.showMessage(m_window, SaveSetFormat::openErrorMessage(*error));
        return false;
    }

    // This point is reached only when neither failure matched.
    LoadedSaveSet &loaded = std::get<LoadedSaveSet>(result);
    load(loaded, tr("Open"));
    m_document.opened(path);
    // The set opened may be the one already open.
    showFileOpen(true);
    emit opened(path);
    // A details problem is told only after the roster is in place, and the open still counts as
    // done.
    if (loaded.detailsProblem)
        m_dialogs.showMessage(m_window, *loaded.detailsProblem);
    return true;
}

void FileCommands::restore(LoadedSaveSet restored, const QString &path)
{
    load(restored, tr("Restore"));
    m_document.restored(path);
    if (restored.detailsProblem)
        m_dialogs.showMessage(m_window, *restored.detailsProblem);
}

void FileCommands::load(LoadedSaveSet &loaded, const QString &stepName)
{
    // The view's closeRoster runs inside the step, and then the characters are moved out of
    // loaded. Together they form one step named stepName that Undo takes back whole.
    m_document.edit(stepName, [&](Roster &roster) {
        m_view.closeRoster();
        for (CharacterRecord &character : loaded.characters)
            roster.append(std::move(character));
    });
    m_view.showReadRoster();
}

void FileCommands::showFileOpen(bool open)
{
    m_view.setFileIsOpen(open);
    m_mnuClose->setEnabled(open);
    m_mnuAppend->setEnabled(open);
}

void FileCommands::Append()
{
    // Nothing is dropped here, so unlike Open there is no question about unsaved changes.
    const QString path = chooseSaveSetToRead();
    if (path.isEmpty())
        return;

    // This is a copy by value, so the reading work checks against it even off the window's thread.
    const Roster current = m_document.roster();
    std::optional<OversizeFile> oversize;
    const SaveSetWork work = saveSetWork(path, tr("Reading %1..."), LongWork::areLarge(saveSetFiles(path)));
    AppendResult result = m_longWork.run<AppendResult>(work.offThread, work.status, [&path, &current, &oversize] {
        // readForAppend gets the current count. oversize is worked out only for a read that loaded
        // characters, and it is checked before any other result.
        AppendResult read = readForAppend(path, current.RosterCount());
        if (const auto *loaded = std::get_if<LoadedSaveSet>(&read))
            oversize = oversizeFile(current, loaded->characters);
        return read;
    });
    // The roster and its additions must still make a set that Open takes.
    if (oversize) {
        m_dialogs.showMessage(m_window, notAddedMessage(fileNameOf(path), tr("appended"), *oversize));
        return;
    }
    if (std::holds_alternative<SaveSetFormat::WrongHeader>(result)) {
        m_dialogs.showMessage(m_window, SaveSetFormat::wrongHeaderMessage());
        return;
    }
    if (const auto *error = std::get_if<FileError>(&result)) {
        // Append shows the error's own description, where read words it with openErrorMessage.
        m_dialogs.showMessage(m_window, error->description);
        return;
    }

    LoadedSaveSet &appended = std::get<LoadedSaveSet>(result);
    // beginAppend and endAppend bracket the single step named Append.
    m_view.beginAppend();
    m_document.edit(tr("Append"), [&](Roster &roster) {
        for (CharacterRecord &character : appended.characters)
            roster.append(std::move(character));
    });
    m_view.endAppend();
    if (appended.detailsProblem)
        m_dialogs.showMessage(m_window, *appended.detailsProblem);
}

bool FileCommands::Save()
{
    // Edits still in the window are stored first so that they are written too.
    m_view.storeEdits();
    FileDialog &dialog = m_fileDialog;
    dialog.setKind(StartFolders::Kind::SaveSets);
    dialog.setDefaultExt(SaveSetExtension);
    dialog.setFilter(tr(SaveSetFilter));
    dialog.setFileName(QString());
    dialog.ShowSave();
    const QString path = dialog.FileName();
    if (path.isEmpty())
        return false;
    return write(path);
}

// The shared dialog cannot propose a name: it gives back the name it was
// set to when the user cancels. This one asks the dialogs itself.
bool FileCommands::SaveAs()
{
    // With no save set yet there is no name to propose, so this is plain Save.
    const QString proposed = m_document.filePath();
    if (proposed.isEmpty())
        return Save();
    m_view.storeEdits();
    FileRequest request;
    request.mode = FileRequest::Mode::Save;
    request.fileName = proposed;
    request.filter = qtNameFilter(tr(SaveSetFilter));
    request.defaultSuffix = qtDefaultSuffix(SaveSetExtension);
    // This path does not use the shared dialog, so it reads and updates the remembered save-set
    // folder itself.
    request.directory = StartFolders::folder(StartFolders::Kind::SaveSets);
    const std::optional<QString> path = m_dialogs.chooseFile(m_window, request);
    if (!path)
        return false;
    StartFolders::remember(StartFolders::Kind::SaveSets, *path);
    return write(*path);
}

bool FileCommands::SaveInPlace()
{
    const QString path = m_document.filePath();
    if (path.isEmpty())
        return Save();
    m_view.storeEdits();
    return write(path);
}

bool FileCommands::write(const QString &path)
{
    // Size never sends a save off the thread here; only a lock held by another copy does.
    const SaveSetWork work = saveSetWork(path, tr("Saving %1..."), false);
    if (const std::optional<FileError> error
        = m_longWork.write(m_document.roster(), work.status,
                           [&path](const Roster &roster) { return SaveTheFile(roster, path); }, work.offThread)) {
        m_dialogs.showMessage(m_window, saveFailureMessage(*error));
        return false;
    }
    // Only a write that succeeded marks the document saved to path and emits saved, which
    // HistoryCommands records.
    m_document.saved(path);
    emit saved(path);
    return true;
}

void FileCommands::ExportCsv()
{
    m_view.storeEdits();
    FileDialog &dialog = m_fileDialog;
    // CSV files start from the same remembered folder as save sets.
    dialog.setKind(StartFolders::Kind::SaveSets);
    dialog.setDefaultExt(CsvExtension);
    dialog.setFilter(tr(CsvFilter));
    dialog.setFileName(QString());
    dialog.ShowSave();
    const QString path = dialog.FileName();
    if (path.isEmpty())
        return;
    // The document is not told of the export, so its path and unsaved changes stay as they were.
    if (const std::optional<FileError> error
        = m_longWork.write(m_document.roster(), tr("Exporting %1...").arg(fileNameOf(path)),
                           [&path](const Roster &roster) { return RosterCsv::exportRoster(roster, path); }))
        m_dialogs.showMessage(m_window, RosterCsv::exportErrorMessage(path, *error));
}

void FileCommands::Close()
{
    closeAs(tr("Close"));
}

bool FileCommands::New()
{
    return closeAs(tr("New"));
}

bool FileCommands::closeAs(const QString &stepName)
{
    // A Cancel, or a save that was cancelled or failed, ends here and leaves the roster as it is.
    if (!mayDropChanges())
        return false;
    m_document.close(stepName, [this](Roster &) { m_view.closeRoster(); });
    return true;
}

// "Save to party.txt" while the roster has a save set; without one the item
// asks for a name, as Save does.
void FileCommands::nameSaveInPlace(const QString &path)
{
    if (path.isEmpty()) {
        m_mnuSaveInPlace->setText(tr("Sa&ve to File..."));
        return;
    }
    QString fileName = fileNameOf(path);
    // An ampersand in the name would mark an access key.
    fileName.replace(QLatin1Char('&'), QStringLiteral("&&"));
    // For "R&D.txt" the text becomes "Sa&ve to R&&D.txt", shown as "Save to R&D.txt" with V still
    // the access key.
    m_mnuSaveInPlace->setText(tr("Sa&ve to %1").arg(fileName));
}

bool FileCommands::mayDropChanges()
{
    // The window may hold an edit not yet stored.
    m_view.storeEdits();
    // The question comes only when there are unsaved changes.
    return !m_document.hasUnsavedChanges() || askToSave();
}

bool FileCommands::mayQuit()
{
    // Unlike mayDropChanges, this neither stores edits nor checks for unsaved changes.
    return askToSave();
}

// A save that was cancelled or failed keeps what was not saved.
bool FileCommands::askToSave()
{
    const MessageAnswer answer
        = m_dialogs.showMessage(m_window, tr("Do you want to save?"), MessageButtons::YesNoCancel, tr("Save"));
    // No lets the command go on. Yes goes through Save, which asks for a file name even when the
    // roster has a save set, and counts only if it wrote. Cancel gives false.
    return answer == MessageAnswer::No || (answer == MessageAnswer::Yes && Save());
}
