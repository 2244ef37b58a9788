#pragma once

#include "persistence/FileError.h"
#include "persistence/SaveSetFiles.h"
#include "persistence/SaveSetFormat.h"
#include "persistence/TextEncoding.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

struct CharacterRecord;
class Roster;

struct SaveSetBytes
{
    QByteArray roster;
    QByteArray details;
    QByteArray powers;
    TextEncoding::Encoding encoding = TextEncoding::Encoding::Windows1252;
};

// One encoding for the whole set: Windows-1252 when every text fits it and
// no file would then be taken for UTF-8 on reading, UTF-8 otherwise.
SaveSetBytes encodeSaveSet(const SaveSetFormat::SaveSetTexts &texts);
// The same for the used slots of the roster, formatted and encoded one file
// at a time: a full roster's texts take megabytes, and holding them all
// beside the bytes made each save take fresh memory from the system.
SaveSetBytes encodeSaveSet(const Roster &roster);

// The one file of a save set that a roster would make larger than the
// readers take (SaveSetFiles::MaxFileSize), and the size it would have.
// Save, auto-save, Append and Import all refuse such a roster before
// anything is written or added: a set saved past the limit could never be
// opened again.
struct OversizeFile
{
    enum Kind { RosterFile, DetailsFile, PowersFile };
    Kind kind = RosterFile;
    qint64 size = 0;
};

// The file of the set that saving roster would take past the limit, the
// largest first; none when all three fit. A roster far below the limit is
// judged by its texts' length alone; near it, the set is encoded as a save
// would encode it.
std::optional<OversizeFile> oversizeFile(const Roster &roster);
// The same for the roster with the characters added after its own.
std::optional<OversizeFile> oversizeFile(const Roster &roster, const QList<CharacterRecord> &added);
std::optional<OversizeFile> oversizeFile(const SaveSetBytes &bytes);

// The path of that file in the set whose roster file is at rosterPath.
QString oversizePath(const QString &rosterPath, const OversizeFile &file);

// Why the roster was not saved to the set at rosterPath: the file, the size
// it would have had and the limit. SaveTheFile returns it as a TooLarge
// FileError's description.
QString notSavedMessage(const QString &rosterPath, const OversizeFile &file);
// Why the characters of the file fileName were not added ("appended",
// "imported"): the roster with them would make a save file of that size.
QString notAddedMessage(const QString &fileName, const QString &added, const OversizeFile &file);

// What the window shows when a save failed: a save refused for its size
// says which file and by how much; any other failure gives
// SaveSetFormat::saveErrorMessage().
QString saveFailureMessage(const FileError &error);

// Saves the used slots of the roster as the save set at path (the roster
// file) with its details and powers files next to it, through
// SaveSetFiles::replaceFiles: a save that fails before its note is written
// touches none of the three files, and one stopped after that (the process
// killed, a rename refused) is completed by the next open or save of the set,
// so the set read is never made of two saves. A set whose file would pass
// the readers' limit is not written at all (a TooLarge error naming it).
// The error says why a save failed; the window shows saveFailureMessage()
// of it.
std::optional<FileError> SaveTheFile(const Roster &roster, const QString &path,
                                     const SaveSetFiles::DeviceWriter &write = SaveSetFiles::writeFully);
