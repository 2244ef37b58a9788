#pragma once

#include "persistence/AutoSaveSets.h"
#include "persistence/SaveSetReader.h"

#include <QObject>
#include <QStringList>
#include <QTimer>

#include <optional>

class Dialogs;
class LongWork;
class QWidget;
class RosterDocument;

// Keeps the roster on disk between saves. Each tick writes this copy's
// auto-save set when the roster holds characters and changed since it was
// last written; a tick that comes while a question is open waits until it
// is answered. The set is taken for this copy at its start (or, failing
// that, at the first write), so two running copies never write one set;
// after a crash, the next start offers the roster left in the crashed
// copy's set, which no other copy writes over.
class AutoSaver : public QObject
{
    Q_OBJECT

public:
    // A large roster is written through longWork; a tick while longWork is
    // busy waits, as one while a question is open does.
    AutoSaver(RosterDocument &document, Dialogs &dialogs, LongWork &longWork, QWidget *window);

    // Where the sets go: Kestrin's per-user data folder unless set.
    static QString defaultFolder();
    QString folder() const { return m_sets.folder(); }
    void setFolder(const QString &folder);
    // The roster file this copy writes: the set it holds, or the one it would
    // take now.
    QString path() const;

    // One tick of the auto-save timer.
    void autoSave();
    // Writes now unless the roster is empty or unchanged since written;
    // the error when the writing failed.
    std::optional<FileError> writeNow();

    // Asks about each set that a crashed copy left with characters; the
    // roster of the first the user takes back, which this copy then writes
    // to. A set the user declines stays for the next start; one that cannot
    // be read is named in a message, and stays too.
    std::optional<LoadedSaveSet> offerRestore();
    // Takes a set for this copy at its start, unless it took one back, so
    // that copies started later see it taken; none a crashed copy left with
    // characters.
    void takeSet();

signals:
    void autoSaved(const QString &path);

private:
    bool isQuestionOpen() const;

    RosterDocument &m_document;
    Dialogs &m_dialogs;
    LongWork &m_longWork;
    QWidget *m_window;
    AutoSaveSets m_sets;
    // Sets left by a crashed copy that the user chose to keep for later.
    QStringList m_declined;
    // Retries a tick that waited behind an open question.
    QTimer m_waiting;
    // A failing auto-save is reported once while its message is open,
    // however many ticks arrive meanwhile.
    bool m_failureShown = false;
};
