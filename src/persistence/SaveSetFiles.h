#pragma once

#include "persistence/FileError.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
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

// Replaces the files by new ones so that, whenever the process stops, the
// next finishInterruptedSave leaves them all old or all new (SaveIntent tells
// the names of the temporary files and the note):
// 1. finishes an interrupted save of the same files (finishInterruptedSave);
// 2. writes every new file to a temporary file beside it and syncs it to disk;
// 3. writes and syncs the note that names them: from here on the save is
//    decided;
// 4. renames each temporary file over its file, syncs the folder and removes
//    the note.
// A failure before the note is written leaves every file as it was and no
// temporary file. Should the system refuse a rename, the error is returned
// and the next finishInterruptedSave puts the rest in place.
std::optional<FileError> replaceFiles(const QList<FileContent> &files,
                                      const DeviceWriter &write = writeFully);

// Finishes a save of these files (in the order given to replaceFiles) that
// stopped after writing its whole note, then removes the temporary files of
// every other save of them and the note. Anything the folder does not allow
// is left for the next call.
void finishInterruptedSave(const QStringList &paths);

} // namespace SaveSetFiles
