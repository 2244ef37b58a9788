// Writes the lines and fields of a save set's file straight into Windows-1252 bytes.

#include "persistence/Windows1252Writer.h"

#include "persistence/TextEncoding.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

constexpr char LineEnd[] = "\r\n";
constexpr qsizetype LineEndSize = 2;
// Units taken at once: a loop over a block with no branch in it, which
// compilers turn into vector instructions.
constexpr qsizetype Block = 32;

struct Units
{
    // Whether a unit's Windows-1252 byte differs from it, or it has none:
    // 80 to 9F, and everything past FF.
    bool special = false;
    // Every unit or-ed together: below 80 when all are ASCII.
    char16_t all = 0;
};

Units unitsOf(const char16_t *units, qsizetype size)
{
    const auto special = [](char16_t unit) { return char16_t((char16_t(unit - 0x80) < 0x20) | (unit > 0xFF)); };
    char16_t found = 0;
    char16_t all = 0;
    qsizetype i = 0;
    for (; i + Block <= size; i += Block) {
        for (qsizetype j = 0; j < Block; ++j) {
            found |= special(units[i + j]);
            all |= units[i + j];
        }
    }
    for (; i < size; ++i) {
        found |= special(units[i]);
        all |= units[i];
    }
    return {found != 0, all};
}

// Doubles every double quote of the bytes from first to end, which have
// room after them for as many more; returns their new end.
char *doubleQuotesIn(char *first, char *end)
{
    qsizetype quotes = 0;
    for (const char *at = first; (at = static_cast<const char *>(std::memchr(at, '"', end - at))); ++at)
        ++quotes;
    // From the last quote back, each piece moves as far as there are quotes
    // up to it.
    char *const newEnd = end + quotes;
    char *to = newEnd;
    const char *from = end;
    while (quotes > 0) {
        const auto *quote = static_cast<const char *>(::memrchr(first, '"', from - first));
        const qsizetype after = from - (quote + 1);
        to -= after;
        std::memmove(to, quote + 1, after);
        *--to = '"';
        *--to = '"';
        from = quote;
        --quotes;
    }
    return newEnd;
}

} // namespace

void Windows1252Writer::PrintText(QStringView text)
{
    append(text, false);
    appendAscii(LineEnd, LineEndSize);
}

void Windows1252Writer::PrintNumber(qint16 number)
{
    appendNumber(number, true);
}

void Windows1252Writer::WriteText(QStringView text)
{
    appendAscii("\"", 1);
    append(text, true);
    appendAscii("\"\r\n", 1 + LineEndSize);
}

void Windows1252Writer::WriteNumber(qint16 number)
{
    appendNumber(number, false);
}

void Windows1252Writer::WriteAttribute(const Attribute &attribute)
{
    if (attribute.hasValue())
        WriteText(attribute.text());
    else
        appendAscii(LineEnd, LineEndSize);
}

// A save set's texts are mostly long runs of letters, some of them
// accented: a text whose every unit is its own byte is narrowed whole, and
// only one with a typographic quote or dash, or a unit past Latin-1, is
// written unit by unit. The double quotes are doubled afterwards, in the
// bytes.
void Windows1252Writer::append(QStringView text, bool doubleQuotes)
{
    if (!m_fits)
        return;
    const qsizetype start = m_bytes.size();
    m_bytes.resize(start + 2 * text.size());
    char *const first = m_bytes.data() + start;
    const char16_t *const in = text.utf16();
    const qsizetype size = text.size();
    const Units units = unitsOf(in, size);
    if (units.special) {
        for (qsizetype i = 0; i < size; ++i) {
            const std::optional<char> byte = TextEncoding::windows1252Byte(in[i]);
            if (!byte) {
                m_fits = false;
                m_bytes.truncate(start);
                return;
            }
            first[i] = *byte;
        }
    } else {
        for (qsizetype i = 0; i < size; ++i)
            first[i] = char(in[i]);
    }
    m_ascii = m_ascii && units.all < 0x80;
    char *const end = doubleQuotes ? doubleQuotesIn(first, first + size) : first + size;
    m_bytes.truncate(start + (end - first));
}

void Windows1252Writer::appendAscii(const char *ascii, qsizetype size)
{
    if (m_fits)
        m_bytes.append(ascii, size);
}

// A number in plain digits ("-10"), or print-style with a sign place and
// a trailing blank (" 3 ", "-5 "), and the line end.
void Windows1252Writer::appendNumber(qint16 number, bool printStyle)
{
    char digits[16];
    char *const end = digits + sizeof digits;
    char *at = end;
    *--at = '\n';
    *--at = '\r';
    if (printStyle)
        *--at = ' ';
    int magnitude = std::abs(int(number));
    do {
        *--at = char('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude > 0);
    if (number < 0)
        *--at = '-';
    else if (printStyle)
        *--at = ' ';
    appendAscii(at, end - at);
}
