#pragma once

#include "persistence/FileError.h"
#include "persistence/SaveSetFiles.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

struct CharacterRecord;
class Roster;

// The roster for spreadsheets: comma-separated values as RFC 4180 has them,
// in UTF-8 with a byte-order mark so that spreadsheets read accents right.
// A header row names the fields; then one row per character in slot order:
// Name, the four attributes as typed, Luck, Moon Stones, Points in reserve,
// the seven powers, Picture, Bio, and a name and a text column for each
// subplot up to the largest number of subplots any character has. Texts keep
// their line ends (CR LF in bios and subplots) inside quoted fields.
namespace RosterCsv {

// The columns of the file, one row at a time, for other tables of the
// roster: the header row for that many subplot columns, a character's row,
// and how many subplots a character has (save sets allow 0 to 20).
QStringList headerRow(int subplotColumns);
QStringList characterRow(const CharacterRecord &character, int subplotColumns);
int subplotCount(const CharacterRecord &character);

// A spreadsheet takes a cell that starts with "=", "+", "-", "@", a tab or a
// CR for a formula, so a roster from elsewhere could make it run one. Such a
// text gets an apostrophe in front (a plain number such as "-10" stays a
// number), as does a text that already starts with an apostrophe and one of
// those; unguardedText takes that one apostrophe off again.
QString spreadsheetText(const QString &field);
QString unguardedText(const QString &cell);

// The whole file.
QByteArray formatRoster(const Roster &roster);

// Writes the file at path through QSaveFile: the file is replaced only once
// the new one is written whole, so a failed export leaves any earlier file as
// it was. A file the user made read-only is not replaced.
std::optional<FileError> exportRoster(const Roster &roster, const QString &path,
                                      const SaveSetFiles::DeviceWriter &write = SaveSetFiles::writeFully);

// What the window tells the user when an export to path failed.
QString exportErrorMessage(const QString &path, const FileError &error);

// The names of the columns every character has, in the order they stand.
const QStringList &characterColumns();
// The header row of a file whose characters have up to subplotColumns
// subplots: the one a reader takes for a file that Export wrote.
QStringList exportHeader(int subplotColumns);

} // namespace RosterCsv
