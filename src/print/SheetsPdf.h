#pragma once

// Character sheets in a PDF file, on the paper the user's locale uses.

#include "print/CharacterSheets.h"

#include <QPageSize>

// The paper the user's locale uses: Letter where it measures in inches,
// A4 elsewhere.
QPageSize::PageSizeId localPaper();

// Writes the character sheets into a PDF file at path, on the given paper
// with margins of 15 mm; a file that was there stays as it was when the
// writing fails. Empty on success, else a sentence for the user that names
// the file and the reason.
QString writeSheetsPdf(const QList<CharacterRecord> &characters, const CharacterSheets::PictureReader &readPicture,
                       const QString &path, QPageSize::PageSizeId paper = localPaper());
