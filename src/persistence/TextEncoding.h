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

// UTF-8 when the bytes are valid UTF-8 and hold at least one non-ASCII
// byte; Windows-1252 otherwise.
Encoding detect(QByteArrayView bytes);
// Decodes in the detected encoding; a leading UTF-8 byte-order mark, which
// an editor may have added, is dropped.
QString decode(QByteArrayView bytes);

} // namespace TextEncoding
