#pragma once

#include "model/CharacterRecord.h"

#include <QByteArray>

#include <optional>

// A character's whole record as the history stores it: every field a save
// set holds (not the music path), the subplots in use, texts as UTF-8.
// Equal records give equal bytes, so the bytes' hash names the content.
namespace RecordBytes {

QByteArray encode(const CharacterRecord &character);
// Empty when the bytes are not a record.
std::optional<CharacterRecord> decode(const QByteArray &bytes);

} // namespace RecordBytes
