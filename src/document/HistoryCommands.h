#pragma once

#include "history/SaveHistory.h"
#include "model/CharacterRecord.h"
#include "document/LongWork.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class Dialogs;
class FileCommands;
class RosterDocument;
class StatusLine;

// Every save kept: records each File > Save in the set's history file, and
// gives the History window what it may do to the roster. Recording comes
// after the save set is written and never undoes it: when the history
// cannot be written the status bar says so and the save stands.
class HistoryCommands : public QObject
{
    Q_OBJECT

public:
    // showRoster puts the main window's views back in step with the roster
    // after a character came back from the history. A large roster is
    // recorded through longWork.
    HistoryCommands(RosterDocument &document, FileCommands &files, Dialogs &dialogs, StatusLine &status,
                    LongWork &longWork, std::function<void()> showRoster, QWidget *window);
    ~HistoryCommands() override;

    // Shows the History window, loading its module the first time.
    void showWindow();
    // The History window, while it is open.
    QWidget *historyWindow() const { return m_window; }

    // work on history, which the window's thread runs while it is quick;
    // when history cut it short, it runs again off that thread while the
    // window waits, the status bar saying what.
    template <typename Result>
    Result withHistory(SaveHistory &history, const QString &what, const std::function<Result()> &work)
    {
        Result result = work();
        if (history.wasCutShort())
            result = offThread(history, what, work);
        return result;
    }

    // Puts a character from the history back as one step ("Restore Mira"):
    // in place of the one in replaceSlot, or after the last character when
    // that names none.
    void restoreCharacter(const CharacterRecord &character, int replaceSlot);
    // Puts a whole saved roster in place of the one shown, as unsaved
    // changes to the save set at saveSetPath, after offering to save the
    // changes there are; false when the user kept the roster.
    bool openSave(QList<CharacterRecord> characters, const QString &saveSetPath);

signals:
    // A save was just added to the history file at historyPath.
    void recorded(const QString &historyPath);
    // The History window was made, before it is first shown.
    void windowCreated(QWidget *window);

private:
    void record(const QString &saveSetPath);
    // work on history on a thread of its own, the connection lent to it.
    template <typename Result>
    Result offThread(SaveHistory &history, const QString &what, const std::function<Result()> &work)
    {
        history.letThreadGo();
        Result result = m_longWork.run<Result>(true, what, [&] {
            history.takeThread();
            Result done = work();
            history.letThreadGo();
            return done;
        });
        history.takeThread();
        return result;
    }

    RosterDocument &m_document;
    FileCommands &m_files;
    Dialogs &m_dialogs;
    StatusLine &m_status;
    LongWork &m_longWork;
    std::function<void()> m_showRoster;
    QWidget *m_parent;
    QPointer<QWidget> m_window;
    // The history written last, kept open with what it knows of the
    // characters it recorded, so that the next save of the set is quick;
    // the History window's history of the same file shares its connection.
    std::unique_ptr<SaveHistory> m_history;
};
