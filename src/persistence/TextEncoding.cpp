// Decodes and encodes the bytes of a save set: Windows-1252 or UTF-8.

#include "persistence/TextEncoding.h"

#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <utility>

namespace TextEncoding {
namespace {

// Characters of the bytes 80 to 9F.
constexpr std::array<char16_t, 32> HighControls{
    u'\u20AC', u'\u0081', u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
    u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', u'\u008D', u'\u017D', u'\u008F',
    u'\u0090', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
    u'\u02DC', u'\u2122', u'\u0161', u'\u203A', u'\u0153', u'\u009D', u'\u017E', u'\u0178',
};

constexpr unsigned char FirstHigh = 0x80;
constexpr unsigned char LastHigh = 0x9F;

bool isHighControlByte(unsigned char byte)
{
    return (byte & 0xE0) == FirstHigh;
}

// The bytes 80 to 9F by their characters, for a binary search: typographic
// quotes and dashes are common in prose.
constexpr auto HighControlBytes = [] {
    std::array<std::pair<char16_t, char>, HighControls.size()> table{};
    for (std::size_t i = 0; i < HighControls.size(); ++i)
        table[i] = {HighControls[i], static_cast<char>(FirstHigh + i)};
    std::sort(table.begin(), table.end());
    return table;
}();

std::optional<char> highControlByte(char16_t c)
{
    const auto found = std::lower_bound(HighControlBytes.begin(), HighControlBytes.end(), c,
                                        [](const auto &entry, char16_t unit) { return entry.first < unit; });
    if (found == HighControlBytes.end() || found->first != c)
        return std::nullopt;
    return found->second;
}

// The scans below test blocks of 64 bytes without stopping inside a block,
// a loop that compilers turn into vector instructions: save sets are mostly
// long runs of plain text.
template<typename Unit, typename Test>
bool anyOf(const Unit *data, qsizetype size, Test test)
{
    constexpr qsizetype Block = 64 / sizeof(Unit);
    qsizetype i = 0;
    for (; i + Block <= size; i += Block) {
        Unit found = 0;
        for (qsizetype j = 0; j < Block; ++j)
            found |= Unit(test(data[i + j]));
        if (found)
            return true;
    }
    for (; i < size; ++i) {
        if (test(data[i]))
            return true;
    }
    return false;
}

const unsigned char *unsignedBytes(QByteArrayView bytes)
{
    return reinterpret_cast<const unsigned char *>(bytes.data());
}

bool hasNonAscii(QByteArrayView bytes)
{
    return anyOf(unsignedBytes(bytes), bytes.size(), [](unsigned char b) { return b >= 0x80; });
}

bool hasHighControlBytes(QByteArrayView bytes)
{
    return anyOf(unsignedBytes(bytes), bytes.size(), isHighControlByte);
}

// Characters that Latin-1 and Windows-1252 do not encode alike: the C1
// controls and everything above U+00FF.
bool hasNonLatin1Letters(QStringView text)
{
    // No && or || here: a branch would keep the loop from being vectorized.
    return anyOf(text.utf16(), text.size(),
                 [](char16_t c) { return (char16_t(c - FirstHigh) <= LastHigh - FirstHigh) | (c > 0xFF); });
}

constexpr QByteArrayView Utf8Bom("\xEF\xBB\xBF");

} // namespace

QString fromWindows1252(QByteArrayView bytes)
{
    // Latin-1 agrees with Windows-1252 everywhere but 80 to 9F.
    QString text = QString::fromLatin1(bytes);
    if (!hasHighControlBytes(bytes))
        return text;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (isHighControlByte(byte))
            text[i] = QChar(HighControls[byte - FirstHigh]);
    }
    return text;
}

std::optional<QByteArray> toWindows1252(QStringView text)
{
    if (!hasNonLatin1Letters(text))
        return text.toLatin1();
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char *out = bytes.data();
    for (const QChar c : text) {
        const auto byte = windows1252Byte(c.unicode());
        if (!byte)
            return std::nullopt;
        *out++ = *byte;
    }
    return bytes;
}

std::optional<char> windows1252Byte(char16_t unit)
{
    if (unit < FirstHigh || (unit > LastHigh && unit <= 0xFF))
        return static_cast<char>(unit);
    return highControlByte(unit);
}

Encoding detect(QByteArrayView bytes)
{
    return hasNonAscii(bytes) && bytes.isValidUtf8() ? Encoding::Utf8 : Encoding::Windows1252;
}

qsizetype textStart(QByteArrayView bytes, Encoding encoding)
{
    // Opening has always dropped two: one by itself and one more by
    // QString::fromUtf8 after it. A third is a character of the text.
    constexpr int MarksDropped = 2;
    qsizetype start = 0;
    if (encoding == Encoding::Utf8) {
        for (int i = 0; i < MarksDropped && bytes.sliced(start).startsWith(Utf8Bom); ++i)
            start += Utf8Bom.size();
    }
    return start;
}

QString decodeAs(Encoding encoding, QByteArrayView bytes)
{
    if (encoding == Encoding::Windows1252)
        return fromWindows1252(bytes);
    // QString::fromUtf8 would drop a mark at the start of the piece.
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::ConvertInitialBom | QStringDecoder::Flag::Stateless);
    return utf8.decode(bytes);
}

QString decode(QByteArrayView bytes)
{
    const Encoding encoding = detect(bytes);
    return decodeAs(encoding, bytes.sliced(textStart(bytes, encoding)));
}

} // namespace TextEncoding
