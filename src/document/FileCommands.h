#pragma once

#include "persistence/SaveSetReader.h"

#include <QObject>
#include <QString>

class Dialogs;
class FileDialog;
class LongWork;
class QAction;
class QWidget;
class RosterDocument;
class RosterView;

// The File menu's commands: moving the roster between the window and save
// sets. Messages and dialogs go through the dialogs and the window's shared
// file dialog; every change of the roster goes through the document, and
// the window is reached only through what view offers.
class FileCommands : public QObject
{
    Q_OBJECT

public:
    // mnuClose and mnuAppend are enabled while the roster has a save set:
    // after Open and Save, until Close or New, and again when undo or redo
    // brings the set back. mnuSaveInPlace names that set ("Save to
    // party.txt"). Messages show over window. Large sets are read and
    // written through longWork.
    FileCommands(RosterDocument &document, RosterView &view, Dialogs &dialogs, FileDialog &fileDialog,
                 LongWork &longWork, QAction *mnuClose, QAction *mnuAppend, QAction *mnuSaveInPlace,
                 QWidget *window);

    // Replaces the roster with a chosen save set, after offering to save
    // unsaved changes. A roster file that cannot be read whole leaves the
    // roster as it was.
    void Open();
    // Open with the save set at path instead of a chosen one: the same
    // question, messages and menu states. True when the roster was replaced.
    bool openPath(const QString &path);
    // Adds the characters of a chosen save set after the roster's own.
    void Append();
    // Stores the window's edits, asks for a file name and writes the save set;
    // false when the user cancelled or the writing failed.
    bool Save();
    // Writes the roster back to the save set it came from or went to last,
    // without asking; with no such set, Save.
    bool SaveInPlace();
    // Save, with the roster's own save set proposed as the name.
    bool SaveAs();
    // Drops the roster for an empty one with no save set, after offering to
    // save unsaved changes, as one step that Undo takes back; false when the
    // user kept the roster.
    bool New();
    // Stores the window's edits, asks for a file name and writes the roster there
    // for spreadsheets. The roster's own save set and its unsaved changes
    // stay as they are.
    void ExportCsv();
    // Drops the roster, after offering to save unsaved changes.
    void Close();

    // Asks "Do you want to save?" when the roster has unsaved changes; true
    // when the command that asked may go on: the user said No, or Yes and the
    // roster was saved.
    bool mayDropChanges();
    // The quit prompt's question, asked whatever the roster holds; true when
    // the program may end.
    bool mayQuit();

    // Puts a roster brought back from an auto-save or the history in place
    // of the one shown, as unsaved changes to the save set at path (none
    // when empty).
    void restore(LoadedSaveSet restored, const QString &path = QString());

signals:
    // The save set at path was just read by Open.
    void opened(const QString &path);
    // The roster was just written to the save set at path by Save.
    void saved(const QString &path);

private:
    // Shows the save-set dialog for opening; the chosen path, or empty.
    QString chooseSaveSetToRead();
    // Reads the save set at path in place of the roster; false on a failure,
    // after telling the user.
    bool read(const QString &path);
    // Replaces the roster with loaded characters and selects the first.
    void load(LoadedSaveSet &loaded, const QString &stepName);
    bool askToSave();
    // Writes the roster to the save set at path; false after telling the
    // user of a failure.
    bool write(const QString &path);
    // Empties the roster as the step named stepName, after offering to save
    // unsaved changes.
    bool closeAs(const QString &stepName);
    void nameSaveInPlace(const QString &path);
    // FileIsOpen and the items that need an open file.
    void showFileOpen(bool open);

    RosterDocument &m_document;
    RosterView &m_view;
    Dialogs &m_dialogs;
    FileDialog &m_fileDialog;
    LongWork &m_longWork;
    QAction *m_mnuClose;
    QAction *m_mnuAppend;
    QAction *m_mnuSaveInPlace;
    QWidget *m_window;
};
