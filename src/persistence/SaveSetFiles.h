#pragma once

#include "persistence/FileError.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QLockFile>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <variant>

class QIODevice;

// Whole files in and out of the disk, with every failure as a FileError.
namespace SaveSetFiles {

// No save set comes near this size; a larger file is refused before it is
// read, so no input can make the reader allocate without bound.
inline constexpr qint64 MaxFileSize = 64 * 1024 * 1024;

// How long a save or a reading waits for another running copy to finish
// with the same save set.
inline constexpr int LockWaitMs = 5000;

// The file's bytes, or why they could not be read. Only a regular file (or a
// link to one) is read: a pipe or a device is refused at once, as it could
// keep the reading waiting for ever.
std::variant<QByteArray, FileError> readWholeFile(const QString &path);

// Writes all the bytes in one go; a write that fails or comes back short
// is an error, as is any error the device reports afterwards.
std::optional<FileError> writeFully(QIODevice &device, QByteArrayView bytes);

// How the bytes of one file reach the device of its temporary file. Tests
// put a failing device in between.
using DeviceWriter = std::function<std::optional<FileError>(QIODevice &device, QByteArrayView bytes)>;

struct FileContent
{
    QString path;
    QByteArray bytes;
};

// The lock of a group of files (SaveIntent::lockPath of the first), held
// while they are saved, finished or read, so that two running copies take
// turns and none reads, finishes or removes the save another is making. The
// constructor waits up to LockWaitMs for another copy; a lock left by a copy
// that is gone is taken over. Each file that is a symbolic link stands for
// its target.
class FilesLock
{
public:
    explicit FilesLock(const QString &firstFile);
    // Whether the lock of the files is there now: another running copy may
    // be at work on them, and taking the lock may wait for it.
    static bool isTaken(const QString &firstFile);
    // Why the lock is not held: SetInUse when another copy kept it too long,
    // NotAFile when something else has the lock's name; PermissionDenied or
    // WriteFailed when the folder takes no lock file, so no copy can save
    // there either.
    std::optional<FileError> error() const { return m_error; }
    // Whether another copy may be at work on the files: nothing is to be
    // read then.
    bool isBusy() const
    {
        return m_error && (m_error->number == FileError::SetInUse || m_error->number == FileError::NotAFile);
    }

private:
    QLockFile m_lock;
    std::optional<FileError> m_error;
};

// Replaces the files by new ones so that, whenever the process stops, the
// next finishInterruptedSave leaves them all old or all new (SaveIntent tells
// the names of the temporary files and the note):
// 1. takes the files' lock and finishes an interrupted save of the same files
//    (finishInterruptedSave);
// 2. writes every new file to a temporary file beside it, with the mode (and
//    where the user may, the owner and group) of the file it replaces, and
//    syncs it to disk;
// 3. writes and syncs the note that names them, with their sizes and
//    digests: from here on the save is decided;
// 4. renames each temporary file over its file, syncs the folder and removes
//    the note.
// A file that is a symbolic link stays one: its target is replaced, and the
// temporary file goes beside the target. A failure before the note is
// written leaves every file as it was and no temporary file. Should the
// system refuse a rename, the error is returned and the next
// finishInterruptedSave puts the rest in place.
std::optional<FileError> replaceFiles(const QList<FileContent> &files,
                                      const DeviceWriter &write = writeFully);

// Under the files' lock: finishes a save of these files (in the order given
// to replaceFiles) that stopped after writing its whole note, when every new
// file is in place or waiting with the bytes the note gives, then removes
// the temporary files of every other save of them and the note. Returns the
// file that holds each file's bytes: the file itself, or the new version
// that the folder would not let be put in place, so that what is read is
// always the one save the note decided and never a mix. Anything the folder
// does not allow is left for the next call.
QStringList finishInterruptedSave(const QStringList &paths);

} // namespace SaveSetFiles
