#pragma once

#include "persistence/FileError.h"
#include "persistence/SaveSetFiles.h"
#include "persistence/SaveSetFormat.h"
#include "persistence/TextEncoding.h"

#include <QByteArray>
#include <QString>

#include <optional>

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

// Saves the used slots of the roster as the save set at path (the roster
// file) with its details and powers files next to it, through
// SaveSetFiles::replaceFiles: a save that fails before its note is written
// touches none of the three files, and one stopped after that (the process
// killed, a rename refused) is completed by the next open or save of the set,
// so the set read is never made of two saves. The error says why a save
// failed; the window shows SaveSetFormat::saveErrorMessage() of it.
std::optional<FileError> SaveTheFile(const Roster &roster, const QString &path,
                                     const SaveSetFiles::DeviceWriter &write = SaveSetFiles::writeFully);
