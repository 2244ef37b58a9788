#pragma once

#include "persistence/FileError.h"
#include "persistence/TextEncoding.h"

#include <QByteArrayView>
#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

#include <variant>

// Comma-separated values read back: the files Export writes and those that
// spreadsheets save. Records as RFC 4180 has them, with fields separated by
// commas, semicolons or tabs (whichever the header row uses most), ending in
// CR LF, LF or CR; a field in double quotes may hold separators, line breaks
// and doubled double quotes. The bytes are UTF-8, with or without a
// byte-order mark, or Windows-1252 when they are not UTF-8.
namespace RosterCsvReader {

struct CsvTable
{
    QStringList header;
    // Every record after the header, as many fields as it has; records whose
    // fields are all empty (the blank lines a spreadsheet leaves) are not.
    QList<QStringList> rows;
    QChar separator = u',';
    TextEncoding::Encoding encoding = TextEncoding::Encoding::Utf8;
};

// More columns than a roster could use: no roster export comes near it,
// and the import window lists every column in a box per field.
inline constexpr qsizetype MaxColumns = 1000;

// A file with a record of more than MaxColumns fields: how many it has.
struct TooManyColumns
{
    qsizetype columns = 0;
    friend bool operator==(TooManyColumns, TooManyColumns) = default;
};

// The table, or why the file cannot be read: a quoted field that is never
// closed, a record wider than MaxColumns (found before the rest of the file
// is read), or one of the file errors of reading it.
using ReadResult = std::variant<CsvTable, FileError, TooManyColumns>;

ReadResult parse(QByteArrayView bytes);

// Reads the regular file at path as a save set's files are read: up to the
// same size, and a folder, a named pipe or a device refused unread.
ReadResult readFile(const QString &path);

// What the window tells the user when the file at path could not be read.
QString importErrorMessage(const QString &path, const FileError &error);
QString importErrorMessage(const QString &path, const TooManyColumns &wide);

// The text a cell stands for: Export puts an apostrophe before a text that a
// spreadsheet would take for a formula ("=", "+", "-", "@", a tab or a CR
// first), and reading takes it off again.
QString cellText(const QString &cell);

} // namespace RosterCsvReader
