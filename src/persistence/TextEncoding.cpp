#include "persistence/TextEncoding.h"

#include <array>
#include <cstring>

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
    return byte >= FirstHigh && byte <= LastHigh;
}

std::optional<char> highControlByte(char16_t c)
{
    for (std::size_t i = 0; i < HighControls.size(); ++i) {
        if (HighControls[i] == c)
            return static_cast<char>(FirstHigh + i);
    }
    return std::nullopt;
}

// The scans below test eight bytes at a time: save sets are mostly long
// runs of plain text.
constexpr std::size_t Word = sizeof(quint64);

constexpr quint64 repeated(quint64 pattern, int width)
{
    quint64 word = 0;
    for (int shift = 0; shift < 64; shift += width)
        word |= pattern << shift;
    return word;
}

constexpr quint64 ByteOnes = repeated(0x01, 8);
constexpr quint64 ByteHighBits = repeated(0x80, 8);
constexpr quint64 ByteTopThreeBits = repeated(0xE0, 8);
constexpr quint64 UnitOnes = repeated(0x0001, 16);
constexpr quint64 UnitHighBits = repeated(0x8000, 16);
constexpr quint64 UnitHighBytes = repeated(0xFF00, 16);
constexpr quint64 UnitC1Mask = repeated(0xFFE0, 16);
constexpr quint64 UnitC1 = repeated(0x0080, 16);

// Whether any byte, or any 16-bit unit, of the word is zero.
constexpr bool hasZeroByte(quint64 word)
{
    return ((word - ByteOnes) & ~word & ByteHighBits) != 0;
}

constexpr bool hasZeroUnit(quint64 word)
{
    return ((word - UnitOnes) & ~word & UnitHighBits) != 0;
}

quint64 load(const void *data)
{
    quint64 word;
    std::memcpy(&word, data, Word);
    return word;
}

template<typename Unit, typename WordTest, typename UnitTest>
bool anyOf(const Unit *data, qsizetype size, WordTest wordTest, UnitTest unitTest)
{
    constexpr qsizetype PerWord = Word / sizeof(Unit);
    qsizetype i = 0;
    for (; i + PerWord <= size; i += PerWord) {
        if (wordTest(load(data + i)))
            break;
    }
    for (; i < size; ++i) {
        if (unitTest(data[i]))
            return true;
    }
    return false;
}

bool hasNonAscii(QByteArrayView bytes)
{
    return anyOf(
        reinterpret_cast<const unsigned char *>(bytes.data()), bytes.size(),
        [](quint64 w) { return (w & ByteHighBits) != 0; }, [](unsigned char b) { return b >= 0x80; });
}

bool hasHighControlBytes(QByteArrayView bytes)
{
    return anyOf(
        reinterpret_cast<const unsigned char *>(bytes.data()), bytes.size(),
        [](quint64 w) { return hasZeroByte((w & ByteTopThreeBits) ^ ByteHighBits); },
        [](unsigned char b) { return isHighControlByte(b); });
}

// Characters that Latin-1 and Windows-1252 do not encode alike: the C1
// controls and everything above U+00FF.
bool hasNonLatin1Letters(QStringView text)
{
    return anyOf(
        text.utf16(), text.size(),
        [](quint64 w) {
            return (w & UnitHighBytes) != 0 || hasZeroUnit((w & UnitC1Mask) ^ UnitC1);
        },
        [](char16_t c) { return c >= FirstHigh && (c <= LastHigh || c > 0xFF); });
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
        const char16_t unit = c.unicode();
        if (unit < FirstHigh || (unit > LastHigh && unit <= 0xFF)) {
            *out++ = static_cast<char>(unit);
        } else if (const auto byte = highControlByte(unit)) {
            *out++ = *byte;
        } else {
            return std::nullopt;
        }
    }
    return bytes;
}

Encoding detect(QByteArrayView bytes)
{
    return hasNonAscii(bytes) && bytes.isValidUtf8() ? Encoding::Utf8 : Encoding::Windows1252;
}

QString decode(QByteArrayView bytes)
{
    if (detect(bytes) == Encoding::Windows1252)
        return fromWindows1252(bytes);
    if (bytes.startsWith(Utf8Bom))
        bytes = bytes.sliced(Utf8Bom.size());
    return QString::fromUtf8(bytes);
}

} // namespace TextEncoding
