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
// that is gone (StaleLock::holderIsGone) is taken over. Each file that is a
// symbolic link stands for its target.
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

// Replaces the files by new ones by CrashSafeSave's protocol: whenever the
// process stops, the set read afterwards is all old or all new, and a save
// that reports failure leaves the files exactly as they were and nothing
// beside them. A file that is a symbolic link stays one: its target is
// replaced.
std::optional<FileError> replaceFiles(const QList<FileContent> &files, const DeviceWriter &write = writeFully);

// Where the bytes of the file at path live: a symbolic link stands for its
// target, so that a save replaces the target and the link stays.
QString targetOf(const QString &path);
// Why a path cannot be read or written, before any file is opened.
std::optional<FileError> checkPath(const QString &path, bool mustExist);
// Why the file at path could not be opened.
FileError openFailure(const QString &path, bool forWriting);

} // namespace SaveSetFiles
