#include "persistence/SaveSetFiles.h"

#include "persistence/SaveIntent.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

namespace SaveSetFiles {
namespace {

constexpr qint64 FirstReadSize = 64 * 1024;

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

// A note is a few dozen bytes; reading stops well past that.
constexpr qint64 NoteReadLimit = 4096;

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

    // The size of the file written, or why it could not be written.
    std::variant<qint64, FileError> create(const QString &path, QByteArrayView bytes, const DeviceWriter &write)
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return openFailure(path, true);
        m_paths << path;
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

// The intent of the note beside the files when the note is whole and each
// new file it names is either waiting under its temporary name or already in
// place, with the size the note gives.
std::optional<SaveIntent::Intent> finishableIntent(const QStringList &paths)
{
    QFile note(SaveIntent::notePath(paths.first()));
    if (!note.open(QIODevice::ReadOnly))
        return std::nullopt;
    const auto intent = SaveIntent::decode(note.read(NoteReadLimit), paths.size());
    if (!intent)
        return std::nullopt;
    for (qsizetype i = 0; i < paths.size(); ++i) {
        const QFileInfo waiting(SaveIntent::temporaryPath(paths.at(i), intent->token));
        const QFileInfo file = waiting.exists() ? waiting : QFileInfo(paths.at(i));
        if (!file.isFile() || file.size() != intent->sizes.at(i))
            return std::nullopt;
    }
    return intent;
}

// Removes the note and the temporary files of every save of these files;
// nothing else in the folder matches their names.
void removeLeftovers(const QStringList &paths)
{
    const QDir folder = QFileInfo(paths.first()).dir();
    for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        const auto isTemporary = [&name](const QString &path) { return SaveIntent::isTemporaryOf(name, path); };
        if (std::any_of(paths.begin(), paths.end(), isTemporary))
            QFile::remove(folder.filePath(name));
    }
    QFile::remove(SaveIntent::notePath(paths.first()));
}

} // namespace

std::variant<QByteArray, FileError> readWholeFile(const QString &path)
{
    if (const auto error = checkPath(path, true))
        return *error;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return openFailure(path, false);
    // Special files report no size and may never end, so the reading stops
    // at the limit whatever the size says.
    const qint64 reportedSize = file.size();
    if (reportedSize > MaxFileSize)
        return FileError::of(FileError::TooLarge);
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
        // A file the user made read-only is not replaced behind their back.
        const QFileInfo info(file.path);
        if (info.exists() && !info.isWritable())
            return FileError::of(FileError::PermissionDenied);
        paths << file.path;
    }
    finishInterruptedSave(paths);

    NewFiles created;
    SaveIntent::Intent intent{SaveIntent::newToken(), {}};
    for (const FileContent &file : files) {
        auto size = created.create(SaveIntent::temporaryPath(file.path, intent.token), file.bytes, write);
        if (const auto *error = std::get_if<FileError>(&size))
            return *error;
        intent.sizes << std::get<qint64>(size);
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
    }
    syncFolderOf(note);
    QFile::remove(note);
    return std::nullopt;
}

void finishInterruptedSave(const QStringList &paths)
{
    if (paths.isEmpty() || checkPath(paths.first(), false))
        return;
    if (const auto intent = finishableIntent(paths)) {
        for (const QString &path : paths) {
            const QString waiting = SaveIntent::temporaryPath(path, intent->token);
            // Removing anything after a refused rename could lose the save.
            if (QFileInfo::exists(waiting) && !renameOver(waiting, path))
                return;
        }
        syncFolderOf(paths.first());
    }
    removeLeftovers(paths);
}

} // namespace SaveSetFiles
