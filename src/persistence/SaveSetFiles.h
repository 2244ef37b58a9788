#pragma once

#include "persistence/FileError.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <functional>
#include <optional>
#include <variant>

class QIODevice;

// Whole files in and out of the disk, with every failure as a FileError.
namespace SaveSetFiles {

// No save set comes near this size; a larger file is refused before it is
// read, so no input can make the reader allocate without bound.
inline constexpr qint64 MaxFileSize = 64 * 1024 * 1024;

// The file's bytes, or why they could not be read.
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

// Writes every file to a temporary file next to it and puts them in place
// only once all of them were written whole. On failure no file has been
// touched and no temporary file is left; only when the system refuses to
// rename a finished temporary file can the files already put in place stay.
std::optional<FileError> replaceFiles(const QList<FileContent> &files,
                                      const DeviceWriter &write = writeFully);

} // namespace SaveSetFiles
