#pragma once

#include <QObject>
#include <QString>
#include <QUndoStack>

#include <any>
#include <functional>
#include <optional>

class Roster;

// The roster as a document: every change of the roster goes through edit(),
// which records it as one step of the history. The history's clean state is
// "no unsaved changes"; the windows observe rosterChanged() instead of
// knowing who changed what.
class RosterDocument : public QObject
{
    Q_OBJECT

public:
    explicit RosterDocument(Roster &roster, QObject *parent = nullptr);
    ~RosterDocument() override;

    const Roster &roster() const { return m_roster; }

    // Runs change on the roster as one step named text ("Delete Mira"). A
    // change that leaves the roster as it was is not recorded; a change made
    // inside another belongs to the outer one.
    void edit(const QString &text, const std::function<void(Roster &)> &change);

    QUndoStack &history() { return m_history; }
    // Lets undo and redo put a view back as it was with the roster (the
    // selection, the sort mark): capture is asked before every change and
    // every undo or redo, restore is called once the roster is back.
    void setViewKeeper(std::function<std::any()> capture, std::function<void(const std::any &)> restore);
    bool hasUnsavedChanges() const { return !m_history.isClean(); }
    // True when the roster changed since it was last written anywhere: saved,
    // auto-saved or opened.
    bool changedSinceWritten() const { return m_revision != m_writtenRevision; }

    // The save set the roster came from or went to last; empty for none.
    QString filePath() const { return m_filePath; }

    // The roster was just read from path: a new history without changes.
    void opened(const QString &path);
    // The roster was just written to path by the user.
    void saved(const QString &path);
    // The roster was just written to the auto-save set; the file and the
    // unsaved changes stay.
    void autoSaved();
    // The roster was brought back from an auto-save or the history: a new
    // history, the file at path (none when empty), and all of it unsaved.
    void restored(const QString &path = QString());
    // Runs change as the step that closes the roster's file: afterwards
    // there is no file and nothing left to save. Undoing the step brings the
    // file back with the roster, saved or unsaved as it was; redoing it
    // closes again.
    void close(const QString &text, const std::function<void(Roster &)> &change);

signals:
    void rosterChanged();
    void unsavedChangesChanged(bool unsaved);
    // Also on undo and redo of a close, which bring the file back and take
    // it away again.
    void filePathChanged(const QString &path);

private:
    class Step;

    // The file a close step takes away and its undo brings back.
    struct FileSide
    {
        QString path;
        bool unsaved;
    };

    void record(const QString &text, const std::function<void(Roster &)> &change, std::optional<FileSide> file);
    void setFilePath(const QString &path);
    void noteChange();
    std::any captureView() const;

    Roster &m_roster;
    QUndoStack m_history;
    QString m_filePath;
    std::function<std::any()> m_captureView;
    std::function<void(const std::any &)> m_restoreView;
    int m_editDepth = 0;
    quint64 m_revision = 0;
    quint64 m_writtenRevision = 0;
    // The unsaved state a close step's undo or redo brings back, applied
    // once the history has moved to its new place.
    std::optional<bool> m_pendingUnsaved;
};
