#pragma once

#include <QObject>
#include <QString>

class Form1;
class QAction;

// The File menu's commands and the auto-save: moving the roster between the
// main window and save sets. Messages and dialogs go through the window's
// dialogs and its shared file dialog.
class FileCommands : public QObject
{
    Q_OBJECT

public:
    // mnuClose and mnuAppend are enabled by Open and disabled by Close.
    FileCommands(Form1 &window, QAction *mnuClose, QAction *mnuAppend);

    // Where the auto-save set goes: the roster file of the set, with ".dat"
    // and ".apf" beside it. By default AutoSaveFiles in the per-user data
    // folder.
    QString autoSavePath() const { return m_autoSavePath; }
    void setAutoSavePath(const QString &path) { m_autoSavePath = path; }
    static QString defaultAutoSavePath();

    // Replaces the roster with a chosen save set. A roster file that cannot
    // be read whole leaves the roster as it was.
    void Open();
    // Adds the characters of a chosen roster file after the roster's own.
    void Append();
    // Stores the Bio box, asks for a file name and writes the save set;
    // false when the user cancelled or the writing failed.
    bool Save();
    // Drops the roster without asking.
    void Close();
    // One tick of the auto-save timer: writes the whole roster to the
    // auto-save set, without a dialog, unless the roster is empty.
    void autoSave();

private:
    Form1 &m_window;
    QAction *m_mnuClose;
    QAction *m_mnuAppend;
    QString m_autoSavePath;
    // A failing auto-save is reported once while its message is open, however
    // many ticks arrive meanwhile.
    bool m_autoSaveFailureShown = false;
};
