#pragma once

#include <QObject>
#include <QString>

class AutoSaver;
class ElidedLabel;
class FileCommands;
class QLabel;
class QMainWindow;
class QStatusBar;
class RosterDocument;

// The main window's status bar. It shows the open save set's path, and on
// its right "N of 101 characters" and the time of the last auto-save. News
// that needs no answer shows for a while on its left instead of in a
// message box; "Saved to party.txt" stays until the roster next changes.
class StatusLine : public QObject
{
    Q_OBJECT

public:
    StatusLine(RosterDocument &document, FileCommands &files, AutoSaver &autoSaver, QMainWindow *window);

    // How long news stays.
    static constexpr int NewsMs = 10000;

    void tell(const QString &news);
    // "Saved to party.txt", for the save set at path.
    void tellSaved(const QString &path);

private:
    void dropSavedNews();
    void showFile();
    void showCount();
    void showAutoSaved();

    RosterDocument &m_document;
    QStatusBar *m_bar;
    ElidedLabel *m_file;
    QLabel *m_count;
    QLabel *m_autoSaved;
    // The save news shown, until the roster changes.
    QString m_savedNews;
};
