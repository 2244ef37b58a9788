// Whole files of a save set in and out of the disk, under the set's lock.

#include "persistence/SaveSetFiles.h"

#include "persistence/SaveIntent.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace SaveSetFiles {
namespace {

constexpr qint64 FirstReadSize = 64 * 1024;
// How often a wait for the lock of a set looks again, and how old an empty
// lock must be before it counts as left by a copy killed while taking it.
constexpr qint64 LockRetryMs = 20;
constexpr qint64 HalfWrittenLockMs = 1000;

bool isBadName(const QString &path)
{
    return path.isEmpty() || path.contains(QChar(u'\0')) || QFileInfo(path).fileName().isEmpty();
}

// Why a path cannot be read or written before any file is opened.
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
    if (info.exists() && !info.isFile())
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

// Where the bytes of the file at path live: a symbolic link stands for its
// target, so that a save replaces the target and the link stays.
QString targetOf(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isSymLink())
        return path;
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.symLinkTarget() : canonical;
}

QStringList targetsOf(const QStringList &paths)
{
    QStringList targets;
    for (const QString &path : paths)
        targets << targetOf(path);
    return targets;
}

// Makes what was written to the file survive a crash of the system.
bool syncToDisk(QFile &file)
{
    return file.flush() && ::fsync(file.handle()) == 0;
}

// Makes the files created, renamed and removed in the folder of path survive
// a crash of the system. A file system that cannot sync a folder has made
// those changes all the same, so there is nothing to report.
void syncFolderOf(const QString &path)
{
    const int folder = ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(),
                              O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return;
    ::fsync(folder);
    ::close(folder);
}

// Puts the file at from in place of the file at to in one step, replacing
// it; QFile::rename refuses to replace an existing file.
bool renameOver(const QString &from, const QString &to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

// The mode, owner and group of the file at path, when there is one.
std::optional<struct stat> statusOf(const QString &path)
{
    struct stat status = {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    return status;
}

// The files a save creates before it is decided: each is written whole and
// synced, and all are removed again unless the save keeps them.
class NewFiles
{
public:
    NewFiles() = default;
    NewFiles(const NewFiles &) = delete;
    NewFiles &operator=(const NewFiles &) = delete;
    ~NewFiles()
    {
        for (const QString &path : m_paths)
            QFile::remove(path);
    }

    // The size of the file written, or why it could not be written. The file
    // takes the mode of like and, where the user may set them, its owner and
    // group, as the file it replaces had them.
    std::variant<qint64, FileError> create(const QString &path, QByteArrayView bytes, const DeviceWriter &write,
                                           const std::optional<struct stat> &like = std::nullopt)
    {
        const int handle = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (handle < 0) {
            const bool inTheWay = errno == EEXIST && !QFileInfo(path).isFile();
            return inTheWay ? FileError::about(FileError::NotAFile, path) : openFailure(path, true);
        }
        m_paths << path;
        if (like) {
            const bool owned = ::fchown(handle, like->st_uid, like->st_gid) == 0;
            // Without the owner, the set-user and set-group bits are not the
            // user's to copy.
            ::fchmod(handle, like->st_mode & (owned ? 07777 : 0777));
        }
        QFile file;
        if (!file.open(handle, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
            ::close(handle);
            return FileError::of(FileError::WriteFailed);
        }
        if (const auto error = write(file, bytes))
            return *error;
        if (!syncToDisk(file) || file.error() != QFileDevice::NoError)
            return FileError::of(FileError::WriteFailed);
        return file.size();
    }

    void keep() { m_paths.clear(); }

private:
    QStringList m_paths;
};

// Whether the file at path is a regular file with the size and digest given.
bool holdsVersion(const QString &path, qint64 size, const QByteArray &digest)
{
    const QFileInfo info(path);
    if (!info.isFile() || info.size() != size)
        return false;
    const auto bytes = readWholeFile(path);
    const auto *read = std::get_if<QByteArray>(&bytes);
    return read && SaveIntent::digestOf(*read) == digest;
}

// For a whole note beside the files: the file that holds each new version it
// names, waiting under its temporary name or already in place. Nothing when
// there is no whole note or a new version is missing or not as noted.
std::optional<QStringList> notedVersions(const QStringList &targets)
{
    const auto note = readWholeFile(SaveIntent::notePath(targets.first()));
    const auto *text = std::get_if<QByteArray>(&note);
    if (!text)
        return std::nullopt;
    const auto intent = SaveIntent::decode(*text, targets.size());
    if (!intent)
        return std::nullopt;
    QStringList versions;
    for (qsizetype i = 0; i < targets.size(); ++i) {
        const qint64 size = intent->sizes.at(i);
        const QByteArray &digest = intent->digests.at(i);
        const QString waiting = SaveIntent::temporaryPath(targets.at(i), intent->token);
        if (holdsVersion(waiting, size, digest))
            versions << waiting;
        else if (holdsVersion(targets.at(i), size, digest))
            versions << targets.at(i);
        else
            return std::nullopt;
    }
    return versions;
}

// Removes the note and the temporary files of every save of these files;
// nothing else in their folders matches their names.
void removeLeftovers(const QStringList &targets)
{
    for (const QString &target : targets) {
        const QDir folder = QFileInfo(target).dir();
        for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
            if (SaveIntent::isTemporaryOf(name, target))
                QFile::remove(folder.filePath(name));
        }
    }
    QFile::remove(SaveIntent::notePath(targets.first()));
}

QStringList finishTargets(const QStringList &targets)
{
    const auto versions = notedVersions(targets);
    if (!versions) {
        removeLeftovers(targets);
        return targets;
    }
    QStringList reading = *versions;
    for (qsizetype i = 0; i < targets.size(); ++i) {
        // Removing anything after a refused rename could lose the save; the
        // rest is read where it waits.
        if (reading.at(i) != targets.at(i) && !renameOver(reading.at(i), targets.at(i)))
            return reading;
        reading[i] = targets.at(i);
        syncFolderOf(targets.at(i));
    }
    removeLeftovers(targets);
    return targets;
}

} // namespace

FilesLock::FilesLock(const QString &firstFile) : m_lock(SaveIntent::lockPath(targetOf(firstFile)))
{
    // Only a copy that is gone leaves its lock behind: however long a save
    // of a large set takes, its lock is never taken from it.
    m_lock.setStaleLockTime(0);
    const QFileInfo existing(m_lock.fileName());
    // Reading what is in the way could wait for ever (a pipe).
    if (existing.exists() && !existing.isFile()) {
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
        // A copy killed while it took the lock leaves it empty, which
        // QLockFile would wait on for ever; a live holder keeps it from
        // being removed.
        const qint64 age = QFileInfo(m_lock.fileName()).lastModified().msecsTo(QDateTime::currentDateTime());
        if (!m_lock.getLockInfo(nullptr, nullptr, nullptr) && age > HalfWrittenLockMs)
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
    QStringList paths;
    for (const FileContent &file : files) {
        if (const auto error = checkPath(file.path, false))
            return error;
        const QString target = targetOf(file.path);
        if (target != file.path) {
            if (const auto error = checkPath(target, false))
                return error;
        }
        // A file the user made read-only is not replaced behind their back.
        const QFileInfo info(target);
        if (info.exists() && !info.isWritable())
            return FileError::of(FileError::PermissionDenied);
        paths << target;
    }
    const FilesLock lock(paths.first());
    if (const auto error = lock.error())
        return error;
    if (finishTargets(paths) != paths)
        return FileError::about(FileError::SaveNotFinished, files.first().path);

    NewFiles created;
    SaveIntent::Intent intent{SaveIntent::newToken(), {}, {}};
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QString &path = paths.at(i);
        auto size = created.create(SaveIntent::temporaryPath(path, intent.token), files.at(i).bytes, write,
                                   statusOf(path));
        if (const auto *error = std::get_if<FileError>(&size))
            return *error;
        intent.sizes << std::get<qint64>(size);
        intent.digests << SaveIntent::digestOf(files.at(i).bytes);
    }
    const QString note = SaveIntent::notePath(paths.first());
    auto noted = created.create(note, SaveIntent::encode(intent), writeFully);
    if (const auto *error = std::get_if<FileError>(&noted))
        return *error;
    syncFolderOf(note);

    // The save is decided: whatever stops it now, finishInterruptedSave
    // completes it from the note.
    created.keep();
    for (const QString &path : paths) {
        if (!renameOver(SaveIntent::temporaryPath(path, intent.token), path))
            return FileError::of(FileError::AccessFailed);
        syncFolderOf(path);
    }
    QFile::remove(note);
    return std::nullopt;
}

QStringList finishInterruptedSave(const QStringList &paths)
{
    if (paths.isEmpty() || checkPath(paths.first(), false))
        return paths;
    const QStringList targets = targetsOf(paths);
    const QStringList reading = finishTargets(targets);
    // The links are read as they are when nothing waits elsewhere.
    return reading == targets ? paths : reading;
}

} // namespace SaveSetFiles
