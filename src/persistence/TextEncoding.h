#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <optional>

// The byte encodings of a save set. Older save sets are Windows-1252; a
// roster with text outside Windows-1252 is saved as UTF-8 without a
// byte-order mark so that no character is lost.
namespace TextEncoding {

enum class Encoding { Windows1252, Utf8 };

// Windows-1252 with the five bytes the code page leaves undefined (81, 8D,
// 8F, 90, 9D) mapped to the control characters of the same value, so that
// every byte decodes and every decoded text encodes back to the same bytes.
QString fromWindows1252(QByteArrayView bytes);
// Empty when some character has no Windows-1252 byte.
std::optional<QByteArray> toWindows1252(QStringView text);
// The Windows-1252 byte of one UTF-16 unit, if it has one.
std::optional<char> windows1252Byte(char16_t unit);

// UTF-8 when the bytes are valid UTF-8 and hold at least one non-ASCII
// byte; Windows-1252 otherwise.
Encoding detect(QByteArrayView bytes);
// How many bytes at the start of a file in this encoding come before its
// text: the UTF-8 byte-order marks an editor may have added, at most two.
qsizetype textStart(QByteArrayView bytes, Encoding encoding);
// Decodes bytes known to be in the encoding. Every byte-order mark is kept
// as a character, so that a piece of a file's text decodes as the same piece
// of the whole.
QString decodeAs(Encoding encoding, QByteArrayView bytes);
// Decodes a file's bytes in the detected encoding, from textStart on.
QString decode(QByteArrayView bytes);

} // namespace TextEncoding
