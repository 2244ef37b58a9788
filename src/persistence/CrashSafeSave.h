#pragma once

#include "persistence/FileError.h"
#include "persistence/SaveIntent.h"
#include "persistence/SaveSetFiles.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <variant>

// The save protocol of a group of files (a save set's roster, details and
// powers files): new versions replace them so that whatever is read
// afterwards is one save, whenever the process or the machine stops; and
// the next open or save deals with what a stop left. SaveIntent names the
// temporary files, the note and the lock.
//
// A save is the public steps below, in order (run() runs them). After each,
// the disk holds, and a stop there leaves for the next open or save:
//
// clang-format off
//   step                after it, beside the set         the next open or save
//   1 check             nothing                          finds the set as it was
//   2 lock              the lock                         takes over the lock of a copy that is gone
//   3 writeTemporaries  + the new files, synced          drops them: no note names them
//   4 decide            + the note naming them, synced   puts the new files in place
//   5 putInPlace        the note; new files go in place  puts the rest in place
//   6 cleanUp           nothing                          finds the new set
// clang-format on
//
// Up to the first rename of step 5 nothing of the set has changed: a failure
// there removes the note and the temporary files, so a save that reports
// failure leaves the set exactly as it was and nothing beside it. After the
// first rename the save can only go forward.
class CrashSafeSave
{
public:
    CrashSafeSave(const QList<SaveSetFiles::FileContent> &files, SaveSetFiles::DeviceWriter write);
    // Removes the temporary files and the note of a save not decided.
    ~CrashSafeSave();
    CrashSafeSave(const CrashSafeSave &) = delete;
    CrashSafeSave &operator=(const CrashSafeSave &) = delete;

    // The steps in order; the first error ends the save.
    std::optional<FileError> run();

    // 1. What can be known before anything is written: every name (the
    // files', the targets of links among them, the temporary files', the
    // note's and the lock's) fits its folder, and the user may replace each
    // file (the folder is writable, the file is, and in a folder with the
    // sticky bit the file or the folder is the user's).
    std::optional<FileError> check();
    // 2. Takes the set's lock, waiting for another running copy, then rolls
    // forward what a stopped save left (rollForward below). A stop here
    // leaves the lock, which the next copy takes over (StaleLock).
    std::optional<FileError> lock();
    // 3. Writes each new file beside the file it replaces under its
    // temporary name, with that file's mode, owner and group as far as the
    // user may set them, and syncs it. A stop here leaves temporary files
    // that no note names: the next roll-forward removes them.
    std::optional<FileError> writeTemporaries();
    // 4. Writes and syncs the note naming the temporary files, with their
    // sizes and digests. From here on the save is decided: a stop leaves a
    // whole note that the next roll-forward finishes.
    std::optional<FileError> decide();
    // 5. Renames each temporary file over its file, in order. Should the
    // first rename fail, the note and the temporary files are removed and
    // the set is as it was; should a later one, the save is half in place
    // and the next roll-forward finishes it (SaveNotFinished).
    std::optional<FileError> putInPlace();
    // 6. Removes the note. A stop before leaves a note whose new files are
    // all in place, which the next roll-forward removes.
    void cleanUp();

    // Calls read with the files that hold one whole save of paths: under the
    // set's lock after the roll-forward, or, where the folder takes no lock
    // file (the user may read it but not write it), unlocked: every file of
    // the set is then looked at before and after the reading, and read again
    // while one changed, a few times, before the set is said to be busy
    // (SetInUse). The error says why nothing could be read.
    using Reading = std::function<void(const QStringList &sources)>;
    static std::optional<FileError> readWhole(const QStringList &paths, const Reading &read);

private:
    enum class Access { MayChange, LookOnly };
    struct Outcome
    {
        // The file that holds each file's bytes: the file itself, or the
        // new version of a half-finished save where it waits.
        QStringList sources;
        std::optional<FileError> error;
    };
    // The roll-forward, for the files as they are on disk (links resolved):
    // - a whole note whose new files are all there with the noted bytes is
    //   finished: the new files are put in place in order, then the note and
    //   every temporary file of the set are removed;
    // - a note that is not whole, or names a new file that is gone or holds
    //   other bytes, decided nothing: it and the temporary files are removed;
    // - when a rename is refused and part of the save is in place, nothing is
    //   removed and the rest is read where it waits, never a mix;
    // - when a rename is refused and nothing of the save is in place, the
    //   set is still the one before it: the save is dropped if the note can
    //   be removed, and otherwise reported (StuckNote), never read, as its
    //   own copy may have reported it failed.
    // With LookOnly (no lock held) it changes nothing: it only says where
    // each file's bytes are.
    static Outcome rollForward(const QStringList &targets, Access access);
    static std::optional<FileError> readUnlocked(const QStringList &paths, const QStringList &targets,
                                                 const Reading &read);
    std::variant<qint64, FileError> create(const QString &path, QByteArrayView bytes,
                                           const SaveSetFiles::DeviceWriter &write, const QString &like = QString());
    void withdraw();

    QList<SaveSetFiles::FileContent> m_files;
    SaveSetFiles::DeviceWriter m_write;
    QStringList m_targets;
    // Worked out once by check(): each target's new version, and the note.
    QStringList m_temporaries;
    QString m_note;
    SaveIntent::Intent m_intent;
    std::unique_ptr<SaveSetFiles::FilesLock> m_lock;
    QStringList m_created;
    bool m_decided = false;
};
