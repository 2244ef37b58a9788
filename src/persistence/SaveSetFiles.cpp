#include "persistence/SaveSetFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <memory>
#include <vector>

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
    // A QSaveFile that is dropped before its commit removes its temporary
    // file, so every early return below leaves the folder as it was.
    std::vector<std::unique_ptr<QSaveFile>> written;
    for (const FileContent &file : files) {
        if (const auto error = checkPath(file.path, false))
            return error;
        auto target = std::make_unique<QSaveFile>(file.path);
        if (!target->open(QIODevice::WriteOnly))
            return openFailure(file.path, true);
        if (const auto error = write(*target, file.bytes))
            return error;
        if (!target->flush() || target->error() != QFileDevice::NoError)
            return FileError::of(FileError::WriteFailed);
        written.push_back(std::move(target));
    }
    for (const auto &target : written) {
        if (!target->commit()) {
            return FileError::of(target->error() == QFileDevice::WriteError ? FileError::WriteFailed
                                                                             : FileError::AccessFailed);
        }
    }
    return std::nullopt;
}

} // namespace SaveSetFiles
