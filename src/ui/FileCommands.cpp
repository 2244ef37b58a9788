/*
 * Moves the roster between the main window and save sets for the File menu and the auto-save
 * timer. Open, Append and Save prepare the window's shared file dialog, show it and read its file
 * name back; an empty name means the user cancelled. Open and Append get a variant from the
 * reader: a wrong header or a file error is reported and leaves the roster alone, and only a
 * loaded set changes it. Change mode is ended and the old rows cleared before the records are
 * appended and the list is rebuilt from the roster.
 */
#include "ui/FileCommands.h"

#include "model/Roster.h"
#include "persistence/SaveSetReader.h"
#include "persistence/SaveSetWriter.h"
#include "ui/Dialogs.h"
#include "ui/FileDialog.h"
#include "ui/Form1.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

const QString SaveSetExtension = QStringLiteral("*.txt");
const QString SaveSetFilter = QStringLiteral("Text files (*.txt)|*.txt");

} // namespace

FileCommands::FileCommands(Form1 &window, QAction *mnuClose, QAction *mnuAppend)
    : QObject(&window)
    , m_window(window)
    , m_mnuClose(mnuClose)
    , m_mnuAppend(mnuAppend)
    , m_autoSavePath(defaultAutoSavePath())
{
}

QString FileCommands::defaultAutoSavePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
           + QStringLiteral("/AutoSaveFiles");
}

void FileCommands::Open()
{
    FileDialog &dialog = m_window.CommonDialog1();
    dialog.setDefaultExt(SaveSetExtension);
    dialog.setFilter(SaveSetFilter);
    // Cleared so the dialog does not offer the last chosen name.
    dialog.setFileName(QString());
    dialog.ShowOpen();
    const QString path = dialog.FileName();
    if (path.isEmpty())
        return;

    OpenResult result = openSaveSet(path);
    if (std::holds_alternative<SaveSetFormat::WrongHeader>(result)) {
        m_window.dialogs().showMessage(&m_window, SaveSetFormat::wrongHeaderMessage());
        return;
    }
    if (const auto *error = std::get_if<FileError>(&result)) {
        m_window.dialogs().showMessage(&m_window, SaveSetFormat::openErrorMessage(*error));
        return;
    }

    LoadedSaveSet &loaded = std::get<LoadedSaveSet>(result);
    m_window.endChangeMode();
    m_window.CloseRoster();
    Roster &roster = m_window.roster();
    for (CharacterRecord &character : loaded.characters)
        roster.append(std::move(character));
    m_window.UpdateList();
    // The list shows its first row selected: the window shows that
    // character, not one of the roster just closed.
    if (roster.isEmpty()) {
        m_window.setCurrentIndex(0);
        m_window.ShowSubplots();
    } else {
        // List rows count from 1, so row 1 holds slot 0.
        m_window.selectRow(1);
    }
    m_window.setFileIsOpen(true);
    m_mnuClose->setEnabled(true);
    m_mnuAppend->setEnabled(true);
    // A problem with the details is reported after the characters are in, so the roster stays
    // loaded.
    if (loaded.detailsProblem)
        m_window.dialogs().showMessage(&m_window, *loaded.detailsProblem);
}

void FileCommands::Append()
{
    FileDialog &dialog = m_window.CommonDialog1();
    dialog.setFileName(QString());
    dialog.ShowOpen();
    const QString path = dialog.FileName();
    if (path.isEmpty())
        return;

    Roster &roster = m_window.roster();
    AppendResult result = readForAppend(path, roster.RosterCount());
    if (std::holds_alternative<SaveSetFormat::WrongHeader>(result)) {
        m_window.dialogs().showMessage(&m_window, SaveSetFormat::wrongHeaderMessage());
        return;
    }
    if (const auto *error = std::get_if<FileError>(&result)) {
        m_window.dialogs().showMessage(&m_window, error->description);
        return;
    }

    LoadedSaveSet &appended = std::get<LoadedSaveSet>(result);
    m_window.endChangeMode();
    // ClearList expects one row per record, so it runs before the new records are appended;
    // UpdateList then adds a row for every record.
    m_window.ClearList();
    for (CharacterRecord &character : appended.characters)
        roster.append(std::move(character));
    m_window.UpdateList();
    m_window.highlightSelectedRow();
    if (appended.detailsProblem)
        m_window.dialogs().showMessage(&m_window, *appended.detailsProblem);
}

bool FileCommands::Save()
{
    // Text still in the Bio box goes into the roster first, so the set written holds it.
    m_window.storeBio();
    FileDialog &dialog = m_window.CommonDialog1();
    dialog.setDefaultExt(SaveSetExtension);
    dialog.setFileName(QString());
    dialog.ShowSave();
    const QString path = dialog.FileName();
    if (path.isEmpty())
        return false;
    if (const std::optional<FileError> error = SaveTheFile(m_window.roster(), path)) {
        m_window.dialogs().showMessage(&m_window, SaveSetFormat::saveErrorMessage(*error));
        return false;
    }
    return true;
}

void FileCommands::Close()
{
    m_window.endChangeMode();
    m_window.CloseRoster();
    m_mnuClose->setEnabled(false);
    m_mnuAppend->setEnabled(false);
}

void FileCommands::autoSave()
{
    const Roster &roster = m_window.roster();
    // An empty roster writes nothing, so the last auto-save set is kept.
    if (roster.isEmpty())
        return;
    // A new user has no data folder yet.
    QDir().mkpath(QFileInfo(m_autoSavePath).absolutePath());
    const std::optional<FileError> error = SaveTheFile(roster, m_autoSavePath);
    // While showMessage runs, ticks that arrive find the flag set and return without a second
    // message; the flag clears once the message returns.
    if (!error || m_autoSaveFailureShown)
        return;
    m_autoSaveFailureShown = true;
    m_window.dialogs().showMessage(&m_window, SaveSetFormat::saveErrorMessage(*error));
    m_autoSaveFailureShown = false;
}
