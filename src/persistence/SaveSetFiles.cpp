// Whole files of a save set in and out of the disk, and the set's lock.

#include "persistence/SaveSetFiles.h"

#include "persistence/CrashSafeSave.h"
#include "persistence/SaveIntent.h"
#include "persistence/StaleLock.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace SaveSetFiles {
namespace {

constexpr qint64 FirstReadSize = 64 * 1024;
// How often a wait for the lock of a set looks again.
constexpr qint64 LockRetryMs = 20;

bool isBadName(const QString &path)
{
    return path.isEmpty() || path.contains(QChar(u'\0')) || QFileInfo(path).fileName().isEmpty();
}

// Whether something other than a regular file has the name now. One look at
// it: a file another copy removes between two looks is not taken for a pipe.
bool isTakenByOtherThanAFile(const QString &path)
{
    struct stat status = {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 && !S_ISREG(status.st_mode);
}

} // namespace

std::optional<FileError> checkPath(const QString &path, bool mustExist)
{
    if (isBadName(path))
        return FileError::of(FileError::BadFileName);
    const QFileInfo info(path);
    if (!info.absoluteDir().exists())
        return FileError::of(FileError::PathNotFound);
    if (info.isDir())
        return FileError::of(FileError::AccessFailed);
    if (mustExist && !info.exists())
        return FileError::of(FileError::FileNotFound);
    if (isTakenByOtherThanAFile(path))
        return FileError::about(FileError::NotAFile, path);
    return std::nullopt;
}

FileError openFailure(const QString &path, bool forWriting)
{
    const QFileInfo info(path);
    const bool denied = forWriting
        ? !QFileInfo(info.absolutePath()).isWritable() || (info.exists() && !info.isWritable())
        : !info.isReadable();
    return FileError::of(denied ? FileError::PermissionDenied : FileError::AccessFailed);
}

QString targetOf(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isSymLink())
        return path;
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.symLinkTarget() : canonical;
}

FilesLock::FilesLock(const QString &firstFile) : m_lock(SaveIntent::lockPath(targetOf(firstFile)))
{
    // Only a copy that is gone leaves its lock behind: however long a save
    // of a large set takes, its lock is never taken from it.
    m_lock.setStaleLockTime(0);
    // Reading what is in the way could wait for ever (a pipe).
    if (isTakenByOtherThanAFile(m_lock.fileName())) {
        m_error = FileError::about(FileError::NotAFile, m_lock.fileName());
        return;
    }
    const QDeadlineTimer deadline(LockWaitMs);
    while (!m_lock.tryLock(int(qMin(deadline.remainingTime(), LockRetryMs)))) {
        if (m_lock.error() != QLockFile::LockFailedError) {
            m_error = FileError::of(m_lock.error() == QLockFile::PermissionError ? FileError::PermissionDenied
                                                                                 : FileError::WriteFailed);
            return;
        }
        // QLockFile waits for ever on a lock a copy killed while taking it
        // left empty; a live holder keeps its lock from being removed.
        if (StaleLock::holderIsGone(m_lock.fileName()))
            m_lock.removeStaleLockFile();
        if (deadline.hasExpired()) {
            m_error = FileError::about(FileError::SetInUse, firstFile);
            return;
        }
    }
}

bool FilesLock::isTaken(const QString &firstFile)
{
    return QFileInfo::exists(SaveIntent::lockPath(targetOf(firstFile)));
}

std::variant<QByteArray, FileError> readWholeFile(const QString &path)
{
    if (const auto error = checkPath(path, true))
        return *error;
    // Opened without waiting, and read only when it proves a regular file:
    // whatever took its place meanwhile is refused.
    const int handle = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (handle < 0)
        return openFailure(path, false);
    QFile file;
    if (!file.open(handle, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(handle);
        return FileError::of(FileError::ReadFailed);
    }
    struct stat status = {};
    if (::fstat(handle, &status) != 0 || !S_ISREG(status.st_mode))
        return FileError::about(FileError::NotAFile, path);
    const qint64 reportedSize = status.st_size;
    if (reportedSize > MaxFileSize)
        return FileError::of(FileError::TooLarge);
    // The reading stops at the limit whatever the size said, as the file may
    // grow meanwhile.
    QByteArray bytes(qMax(reportedSize + 1, FirstReadSize), Qt::Uninitialized);
    qint64 total = 0;
    while (true) {
        if (total == bytes.size())
            bytes.resize(qMin(2 * total, MaxFileSize + 1));
        const qint64 read = file.read(bytes.data() + total, bytes.size() - total);
        if (read < 0)
            return FileError::of(FileError::ReadFailed);
        if (read == 0)
            break;
        total += read;
        if (total > MaxFileSize)
            return FileError::of(FileError::TooLarge);
    }
    bytes.truncate(total);
    return bytes;
}

std::optional<FileError> writeFully(QIODevice &device, QByteArrayView bytes)
{
    if (!bytes.isEmpty() && device.write(bytes.data(), bytes.size()) != bytes.size())
        return FileError::of(FileError::WriteFailed);
    const auto *file = qobject_cast<const QFileDevice *>(&device);
    if (file && file->error() != QFileDevice::NoError)
        return FileError::of(FileError::WriteFailed);
    return std::nullopt;
}

std::optional<FileError> replaceFiles(const QList<FileContent> &files, const DeviceWriter &write)
{
    return CrashSafeSave(files, write).run();
}

} // namespace SaveSetFiles
