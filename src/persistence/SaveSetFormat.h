#pragma once

#include "model/CharacterRecord.h"
#include "persistence/FileChannel.h"
#include "persistence/FileError.h"
#include "persistence/Windows1252Writer.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>
#include <variant>

class Roster;

// The layout of a save set: the roster file (header, count, then per
// character Name, the four attributes, Luck, ImageFile, BioText), the details
// file (per character MoonStones, PointsInReserve, SubplotCount and the
// subplots' names and texts) and the powers file (per character the seven
// powers), all in slot order. This part knows the fields of the files, not
// the disk.
namespace SaveSetFormat {

inline constexpr QStringView SaveHeader = u"Kestrin Version 1.0";

QString detailsFileName(const QString &rosterFileName);
QString powersFileName(const QString &rosterFileName);

// The texts the windows show about save sets.
QString wrongHeaderMessage();
QString openErrorMessage(const FileError &error);
QString saveErrorMessage(const FileError &error);

struct SaveSetTexts
{
    QString roster;
    QString details;
    QString powers;
};

// The three files' texts for the used slots of the roster, together or one
// at a time.
SaveSetTexts formatSaveSet(const Roster &roster);
QString formatRosterFile(const Roster &roster);
QString formatDetailsFile(const Roster &roster);
QString formatPowersFile(const Roster &roster);
// The same files written straight into Windows-1252 bytes, each in one
// pass; the writer says whether every character had a byte.
Windows1252Writer rosterFileInWindows1252(const Roster &roster);
Windows1252Writer detailsFileInWindows1252(const Roster &roster);
Windows1252Writer powersFileInWindows1252(const Roster &roster);

struct WrongHeader
{
    friend bool operator==(WrongHeader, WrongHeader) = default;
};
// The characters of a roster file, or why it could not be read.
using RosterFileResult = std::variant<WrongHeader, FileError, QList<CharacterRecord>>;

// Reads a roster file's characters into fresh records. The header must be
// exactly SaveHeader; the count may be neither negative nor more than the
// slots from firstSlot to the roster's last one.
RosterFileResult readRosterFile(FileChannel file, int firstSlot);

// Fill the details or the powers of the characters, in order, as far as the
// file goes; the error tells why it stopped early. A character whose subplot
// count is outside 0 to 20 keeps no subplots.
std::optional<FileError> readDetailsFile(FileChannel file, QList<CharacterRecord> &characters);
std::optional<FileError> readPowersFile(FileChannel file, QList<CharacterRecord> &characters);

// The same, reading a file's decoded text.
RosterFileResult readRosterFile(const QString &text, int firstSlot);
std::optional<FileError> readDetailsFile(const QString &text, QList<CharacterRecord> &characters);
std::optional<FileError> readPowersFile(const QString &text, QList<CharacterRecord> &characters);

} // namespace SaveSetFormat
