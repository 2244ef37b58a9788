#pragma once

#include "model/CharacterRecord.h"
#include "persistence/FileError.h"
#include "persistence/SaveSetFormat.h"

#include <QList>
#include <QString>

#include <optional>
#include <variant>

// A save set read whole by Open or Append: the characters, with their
// details and powers as far as those files could be read. When either could
// not be read whole, detailsProblem is the one message that tells the user
// which file and why; the fields not read are left empty. A roster file
// without characters needs neither file, so neither is read.
struct LoadedSaveSet
{
    QList<CharacterRecord> characters;
    std::optional<QString> detailsProblem;
};

// WrongHeader: show SaveSetFormat::wrongHeaderMessage(). FileError: the roster
// file could not be read whole; show SaveSetFormat::openErrorMessage() of it.
// Either way nothing of the file is to be taken.
using OpenResult = std::variant<SaveSetFormat::WrongHeader, FileError, LoadedSaveSet>;

// Reads the roster file at path, then its details and powers files. Nothing
// in memory is touched, so the caller can keep the roster it has when the
// roster file fails.
OpenResult openSaveSet(const QString &path);

// As OpenResult, except that a FileError is shown by its description alone.
using AppendResult = OpenResult;

// Reads the save set at path as openSaveSet does, for characters to place
// from firstSlot on (the current RosterCount); more than the slots left is
// an error.
AppendResult readForAppend(const QString &path, int firstSlot);
