#pragma once

#include "model/CharacterRecord.h"

#include <QByteArray>

#include <optional>

// A character's whole record as bytes: every field a save set holds (not
// the music path), the subplots in use, texts as UTF-8. Equal records give
// equal bytes (a null text is the empty text), so the bytes' hash names the
// content. The history's first version stored records in this form.
namespace RecordBytes {

QByteArray encode(const CharacterRecord &character);
// Empty when the bytes are not a record.
std::optional<CharacterRecord> decode(const QByteArray &bytes);

} // namespace RecordBytes
