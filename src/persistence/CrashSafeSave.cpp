// The save protocol of a save set, step by step, and what the next open does after a stop.

#include "persistence/CrashSafeSave.h"

#include "persistence/StaleLock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using SaveSetFiles::checkPath;
using SaveSetFiles::targetOf;

namespace {

// How often a reading without the lock starts again when a file changed
// under it, and how long it waits before it does.
constexpr int UnlockedReadAttempts = 10;
constexpr useconds_t UnlockedReadPauseUs = 50 * 1000;

QStringList targetsOf(const QStringList &paths)
{
    QStringList targets;
    for (const QString &path : paths)
        targets << targetOf(path);
    return targets;
}

std::optional<struct stat> statusOf(const QString &path)
{
    struct stat status = {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    return status;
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

// Why the file at target could not be replaced, from the errno of the rename.
FileError renameFailure(int cause, const QString &target)
{
    switch (cause) {
    case EACCES:
    case EPERM:
    case EROFS:
        return FileError::of(FileError::PermissionDenied);
    case ENAMETOOLONG:
        return FileError::about(FileError::NameTooLong, target);
    default:
        return FileError::of(FileError::AccessFailed);
    }
}

// Whether this user may put a new file in place of the one at target, as
// far as the folder's and the file's modes tell.
std::optional<FileError> mayReplace(const QString &target)
{
    const QFileInfo info(target);
    const QString folder = info.absolutePath();
    if (::faccessat(AT_FDCWD, QFile::encodeName(folder).constData(), W_OK | X_OK, AT_EACCESS) != 0)
        return FileError::of(FileError::PermissionDenied);
    if (!info.exists())
        return std::nullopt;
    // A file the user made read-only is not replaced behind their back.
    if (!info.isWritable())
        return FileError::of(FileError::PermissionDenied);
    // In a sticky folder (/tmp, a shared party folder) only the file's owner,
    // the folder's owner or the superuser may rename over a file.
    const auto folderStatus = statusOf(folder);
    const auto fileStatus = statusOf(target);
    const uid_t user = ::geteuid();
    if (folderStatus && fileStatus && (folderStatus->st_mode & S_ISVTX) && user != 0 && fileStatus->st_uid != user
        && folderStatus->st_uid != user)
        return FileError::about(FileError::OwnedByAnother, target);
    return std::nullopt;
}

// Whether the file at path is a regular file with the size and digest given.
bool holdsVersion(const QString &path, qint64 size, const QByteArray &digest, SaveIntent::DigestKind kind)
{
    const QFileInfo info(path);
    if (!info.isFile() || info.size() != size)
        return false;
    const auto bytes = SaveSetFiles::readWholeFile(path);
    const auto *read = std::get_if<QByteArray>(&bytes);
    return read && SaveIntent::digestOf(*read, kind) == digest;
}

// For a whole note beside the files: the file that holds each new version it
// names, waiting under its temporary name or already in place. Nothing when
// there is no whole note or a new version is missing or not as noted.
std::optional<QStringList> notedVersions(const QStringList &targets)
{
    const auto note = SaveSetFiles::readWholeFile(SaveIntent::notePath(targets.first()));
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
        if (holdsVersion(waiting, size, digest, intent->kind))
            versions << waiting;
        else if (holdsVersion(targets.at(i), size, digest, intent->kind))
            versions << targets.at(i);
        else
            return std::nullopt;
    }
    return versions;
}

// Removes the note and the temporary files of every save of these files;
// nothing else in their folders matches their names. The note goes first:
// temporary files that no note names are dropped by the next roll-forward.
// Each folder is listed once, as a save does this every time.
void removeLeftovers(const QStringList &targets)
{
    QFile::remove(SaveIntent::notePath(targets.first()));
    QHash<QString, QStringList> prefixes; // by folder
    for (const QString &target : targets)
        prefixes[QFileInfo(target).absolutePath()] << SaveIntent::temporaryPrefix(target);
    for (auto folder = prefixes.cbegin(); folder != prefixes.cend(); ++folder) {
        const QDir dir(folder.key());
        for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Unsorted)) {
            if (std::any_of(folder->begin(), folder->end(),
                            [&](const QString &prefix) { return SaveIntent::hasTemporaryPrefix(name, prefix); }))
                QFile::remove(dir.filePath(name));
        }
    }
}

bool anyInPlace(const QStringList &versions, const QStringList &targets)
{
    for (qsizetype i = 0; i < targets.size(); ++i) {
        if (versions.at(i) == targets.at(i))
            return true;
    }
    return false;
}

// Whether a running copy holds the lock of the files: a note it wrote may
// be in the middle of its save, not left by a stop.
bool heldByLiveCopy(const QString &firstTarget)
{
    const QString lock = SaveIntent::lockPath(firstTarget);
    return QFileInfo::exists(lock) && !StaleLock::holderIsGone(lock);
}

// Which file stands at a path, and as it was last written.
struct FileStamp
{
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    qint64 modifiedSeconds = 0;
    qint64 modifiedNanoseconds = 0;

    friend bool operator==(const FileStamp &, const FileStamp &) = default;
};

FileStamp stampOf(const QString &path)
{
    const auto status = statusOf(path);
    if (!status)
        return {};
    return {true, status->st_dev, status->st_ino, status->st_size, status->st_mtim.tv_sec, status->st_mtim.tv_nsec};
}

// The files of a set and its note, the note looked at last before a reading
// and first after it: a save that began and ended in between renamed every
// file of the set between its two looks, and one in progress throughout
// keeps the same note, whose new files the reading found by their digests.
QList<FileStamp> stampsOf(const QStringList &targets, bool noteFirst)
{
    const QString note = SaveIntent::notePath(targets.first());
    QList<FileStamp> stamps;
    const FileStamp early = noteFirst ? stampOf(note) : FileStamp{};
    for (const QString &target : targets)
        stamps << stampOf(target);
    stamps << (noteFirst ? early : stampOf(note));
    return stamps;
}

} // namespace

CrashSafeSave::CrashSafeSave(const QList<SaveSetFiles::FileContent> &files, SaveSetFiles::DeviceWriter write)
    : m_files(files)
    , m_write(std::move(write))
    , m_intent{SaveIntent::newToken(), {}, {}}
{ }

CrashSafeSave::~CrashSafeSave()
{
    if (!m_decided) {
        for (const QString &path : m_created)
            QFile::remove(path);
    }
}

std::optional<FileError> CrashSafeSave::run()
{
    if (auto error = check())
        return error;
    if (auto error = lock())
        return error;
    if (auto error = writeTemporaries())
        return error;
    if (auto error = decide())
        return error;
    if (auto error = putInPlace())
        return error;
    cleanUp();
    return std::nullopt;
}

std::optional<FileError> CrashSafeSave::check()
{
    m_targets.clear();
    m_temporaries.clear();
    for (const SaveSetFiles::FileContent &file : m_files) {
        if (const auto error = checkPath(file.path, false))
            return error;
        const QString target = targetOf(file.path);
        if (target != file.path) {
            if (const auto error = checkPath(target, false))
                return error;
        }
        const QString temporary = SaveIntent::temporaryPath(target, m_intent.token);
        for (const QString &name : {file.path, target, temporary}) {
            if (!SaveIntent::nameFits(name))
                return FileError::about(FileError::NameTooLong, name);
        }
        if (const auto error = mayReplace(target))
            return error;
        m_targets << target;
        m_temporaries << temporary;
    }
    m_note = SaveIntent::notePath(m_targets.first());
    for (const QString &name : {m_note, SaveIntent::lockPath(m_targets.first())}) {
        if (!SaveIntent::nameFits(name))
            return FileError::about(FileError::NameTooLong, name);
    }
    return std::nullopt;
}

std::optional<FileError> CrashSafeSave::lock()
{
    m_lock = std::make_unique<SaveSetFiles::FilesLock>(m_targets.first());
    if (const auto error = m_lock->error())
        return error;
    const Outcome earlier = rollForward(m_targets, Access::MayChange);
    if (earlier.error)
        return earlier.error;
    if (earlier.sources != m_targets)
        return FileError::about(FileError::SaveNotFinished, m_files.first().path);
    return std::nullopt;
}

std::optional<FileError> CrashSafeSave::writeTemporaries()
{
    for (qsizetype i = 0; i < m_files.size(); ++i) {
        const QString &target = m_targets.at(i);
        const QByteArray &bytes = m_files.at(i).bytes;
        auto size = create(m_temporaries.at(i), bytes, m_write, target);
        if (const auto *error = std::get_if<FileError>(&size))
            return *error;
        m_intent.sizes << std::get<qint64>(size);
        m_intent.digests << SaveIntent::digestOf(bytes, m_intent.kind);
    }
    return std::nullopt;
}

std::optional<FileError> CrashSafeSave::decide()
{
    auto noted = create(m_note, SaveIntent::encode(m_intent), SaveSetFiles::writeFully);
    if (const auto *error = std::get_if<FileError>(&noted))
        return *error;
    // The note and every temporary file it names reach the disk's folders.
    QSet<QString> folders;
    for (const QString &target : m_targets) {
        if (!folders.contains(QFileInfo(target).absolutePath())) {
            folders.insert(QFileInfo(target).absolutePath());
            syncFolderOf(target);
        }
    }
    m_decided = true;
    return std::nullopt;
}

std::optional<FileError> CrashSafeSave::putInPlace()
{
    for (qsizetype i = 0; i < m_targets.size(); ++i) {
        const QString &target = m_targets.at(i);
        if (!renameOver(m_temporaries.at(i), target)) {
            const int cause = errno;
            if (i > 0)
                return FileError::about(FileError::SaveNotFinished, m_files.first().path);
            withdraw();
            return renameFailure(cause, target);
        }
        syncFolderOf(target);
    }
    return std::nullopt;
}

void CrashSafeSave::cleanUp()
{
    QFile::remove(m_note);
}

// Takes a decided save back while nothing of it is in place: the note goes
// first and is made to stay gone, so that no later roll-forward puts in
// place a save reported as failed; the destructor removes the rest.
void CrashSafeSave::withdraw()
{
    QFile::remove(m_note);
    syncFolderOf(m_note);
    m_decided = false;
}

std::variant<qint64, FileError> CrashSafeSave::create(const QString &path, QByteArrayView bytes,
                                                      const SaveSetFiles::DeviceWriter &write, const QString &like)
{
    const int handle = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (handle < 0) {
        const bool inTheWay = errno == EEXIST && !QFileInfo(path).isFile();
        return inTheWay ? FileError::about(FileError::NotAFile, path) : SaveSetFiles::openFailure(path, true);
    }
    m_created << path;
    if (const auto status = like.isEmpty() ? std::nullopt : statusOf(like)) {
        // Only the superuser may give a file away; any member of the group
        // may give it the group, which a shared set must keep.
        const bool owned = ::fchown(handle, status->st_uid, status->st_gid) == 0;
        if (!owned)
            (void)::fchown(handle, uid_t(-1), status->st_gid);
        // Without the owner, the set-user and set-group bits are not the
        // user's to copy.
        ::fchmod(handle, status->st_mode & (owned ? 07777 : 0777));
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

CrashSafeSave::Outcome CrashSafeSave::rollForward(const QStringList &targets, Access access)
{
    const auto noted = notedVersions(targets);
    if (!noted) {
        if (access == Access::MayChange)
            removeLeftovers(targets);
        return {targets, std::nullopt};
    }
    QStringList versions = *noted;
    const QString note = SaveIntent::notePath(targets.first());
    if (access == Access::LookOnly) {
        if (versions == targets || anyInPlace(versions, targets))
            return {versions, std::nullopt};
        return {targets, FileError::about(FileError::StuckNote, note)};
    }
    for (qsizetype i = 0; i < targets.size(); ++i) {
        if (versions.at(i) == targets.at(i))
            continue;
        if (!renameOver(versions.at(i), targets.at(i))) {
            // Removing anything now could lose the part in place.
            if (anyInPlace(versions, targets))
                return {versions, std::nullopt};
            if (!QFile::remove(note))
                return {targets, FileError::about(FileError::StuckNote, note)};
            syncFolderOf(note);
            removeLeftovers(targets);
            return {targets, std::nullopt};
        }
        versions[i] = targets.at(i);
        syncFolderOf(targets.at(i));
    }
    removeLeftovers(targets);
    return {targets, std::nullopt};
}

std::optional<FileError> CrashSafeSave::readWhole(const QStringList &paths, const Reading &read)
{
    // A name that cannot be read is read all the same, to say why.
    if (paths.isEmpty() || checkPath(paths.first(), false)) {
        read(paths);
        return std::nullopt;
    }
    const QStringList targets = targetsOf(paths);
    const SaveSetFiles::FilesLock lock(targets.first());
    if (lock.isBusy())
        return lock.error();
    if (lock.error())
        return readUnlocked(paths, targets, read);
    const Outcome outcome = rollForward(targets, Access::MayChange);
    if (outcome.error)
        return outcome.error;
    // The links are read as they are when nothing waits elsewhere.
    read(outcome.sources == targets ? paths : outcome.sources);
    return std::nullopt;
}

// A folder that takes no lock file takes no save from this user either, but
// its owner may be saving while it is read.
std::optional<FileError> CrashSafeSave::readUnlocked(const QStringList &paths, const QStringList &targets,
                                                     const Reading &read)
{
    for (int attempt = 0; attempt < UnlockedReadAttempts; ++attempt) {
        if (attempt > 0)
            ::usleep(UnlockedReadPauseUs);
        const QList<FileStamp> before = stampsOf(targets, false);
        const Outcome outcome = rollForward(targets, Access::LookOnly);
        if (outcome.error) {
            // A note a running copy holds the lock for is in the middle of
            // its save, not stuck; nor is one whose save moved the set on
            // while it was looked at, and let go of the lock since.
            if (heldByLiveCopy(targets.first()) || stampsOf(targets, true) != before)
                continue;
            return outcome.error;
        }
        read(outcome.sources == targets ? paths : outcome.sources);
        if (stampsOf(targets, true) == before)
            return std::nullopt;
    }
    return FileError::about(FileError::SetInUse, paths.first());
}
