#pragma once

#include <QObject>

class AutoSaver;
class FileCommands;

// When the desktop session ends, asks the quit prompt's question where the
// session manager lets the program ask, and otherwise writes the auto-save
// set, so that nothing typed in is lost with the session.
class SessionEndGuard : public QObject
{
    Q_OBJECT

public:
    SessionEndGuard(FileCommands &files, AutoSaver &autoSaver, QObject *parent);

    // True when the session may end; mayAsk tells whether the user may be
    // asked.
    bool commitData(bool mayAsk);

private:
    FileCommands &m_files;
    AutoSaver &m_autoSaver;
};
