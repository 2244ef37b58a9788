// The line-oriented text every file of a save set is written and read as.

#include "persistence/FileChannel.h"

#include "persistence/FileError.h"

#include <QVarLengthArray>

#include <algorithm>
#include <cstring>
#include <limits>

namespace {

using TextEncoding::Encoding;

constexpr QStringView LineEnd = u"\r\n";
constexpr QChar Quote = u'"';
constexpr char QuoteByte = '"';

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool isLineBreak(char c)
{
    return c == '\r' || c == '\n';
}

bool isAscii(QByteArrayView bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// A decimal integer with an optional sign and blanks around it.
qint16 toNumber(QStringView field)
{
    field = field.trimmed();
    if (field.isEmpty())
        return 0;
    const bool negative = field.front() == u'-';
    if (negative || field.front() == u'+')
        field = field.sliced(1);
    if (field.isEmpty())
        throw FileError::of(FileError::NotANumber);
    constexpr int Limit = -int(std::numeric_limits<qint16>::min());
    int magnitude = 0;
    for (const QChar c : field) {
        if (c < u'0' || c > u'9')
            throw FileError::of(FileError::NotANumber);
        magnitude = magnitude * 10 + (c.unicode() - u'0');
        // Stop early so that a long run of digits cannot overflow.
        if (magnitude > Limit)
            throw FileError::of(FileError::Overflow);
    }
    const int value = negative ? -magnitude : magnitude;
    if (value > std::numeric_limits<qint16>::max())
        throw FileError::of(FileError::Overflow);
    return static_cast<qint16>(value);
}

// Moves the bytes from pending to until up to kept, and returns where they
// end now; until the first "" of a text they are in place already.
char *closeUp(char *kept, const char *pending, const char *until)
{
    if (kept != pending)
        std::memmove(kept, pending, until - pending);
    return kept + (until - pending);
}

} // namespace

// Read as UTF-8, every piece of the bytes between two separators decodes to
// the same piece of the text. (A lone surrogate, the one thing UTF-8 cannot
// hold, never comes from decoding a file.)
FileChannel::FileChannel(const QString &text) : FileChannel(text.toUtf8(), Encoding::Utf8) {}

FileChannel::FileChannel(QByteArray bytes, Encoding encoding) : m_bytes(std::move(bytes)), m_encoding(encoding) {}

FileChannel FileChannel::ofFile(QByteArray bytes)
{
    const Encoding encoding = TextEncoding::detect(bytes);
    const qsizetype start = TextEncoding::textStart(bytes, encoding);
    FileChannel channel(std::move(bytes), encoding);
    channel.m_pos = start;
    return channel;
}

void FileChannel::PrintText(QStringView text)
{
    m_text += text;
    m_text += LineEnd;
}

void FileChannel::PrintNumber(qint16 number)
{
    m_text += number < 0 ? u'-' : u' ';
    m_text += QString::number(qAbs(int(number)));
    m_text += u' ';
    m_text += LineEnd;
}

void FileChannel::WriteText(QStringView text)
{
    m_text += Quote;
    // Each piece written ends with a double quote and the rest starts with
    // it again, which doubles it.
    qsizetype quote;
    qsizetype from = 0;
    while ((quote = text.indexOf(Quote, from)) >= 0) {
        m_text += text.first(quote + 1);
        text = text.sliced(quote);
        from = 1;
    }
    m_text += text;
    m_text += Quote;
    m_text += LineEnd;
}

void FileChannel::WriteNumber(qint16 number)
{
    m_text += QString::number(number);
    m_text += LineEnd;
}

void FileChannel::WriteAttribute(const Attribute &attribute)
{
    if (attribute.hasValue())
        WriteText(attribute.text());
    else
        m_text += LineEnd;
}

QString FileChannel::ReadText()
{
    return textOf(readField());
}

qint16 FileChannel::ReadNumber()
{
    return numberOf(readField());
}

Attribute FileChannel::ReadAttribute()
{
    const Field field = readField();
    if (!field.quoted && field.bytes.isEmpty())
        return Attribute::none();
    return Attribute(textOf(field));
}

FileChannel::Field FileChannel::readField()
{
    const qsizetype size = m_bytes.size();
    while (m_pos < size && isBlank(m_bytes.at(m_pos)))
        ++m_pos;
    if (m_pos >= size)
        throw FileError::of(FileError::PastEndOfFile);
    if (m_bytes.at(m_pos) == QuoteByte) {
        ++m_pos;
        return readQuoted();
    }
    return readUnquoted();
}

// A double quote closes the text when a line end, a comma or the end of the
// text follows it; "" stands for one double quote, and any other lone double
// quote belongs to the text, as older save sets wrote them undoubled. The
// bytes are searched once: a text with "" in it is closed up in place as the
// quotes are met, over bytes already read.
FileChannel::Field FileChannel::readQuoted()
{
    char *const start = m_bytes.data() + m_pos;
    const char *const end = m_bytes.constData() + m_bytes.size();
    // The text so far ends at kept; it goes on with the bytes from pending.
    char *kept = start;
    const char *pending = start;
    const char *from = start;
    while (true) {
        const auto *quote = static_cast<const char *>(std::memchr(from, QuoteByte, end - from));
        if (!quote) {
            m_pos = m_bytes.size();
            throw FileError::of(FileError::UnclosedQuote);
        }
        const char *next = quote + 1;
        if (next < end && *next == QuoteByte) {
            kept = closeUp(kept, pending, next);
            pending = from = next + 1;
        } else if (atFieldEnd(next - m_bytes.constData())) {
            kept = closeUp(kept, pending, quote);
            m_pos = next - m_bytes.constData();
            skipLineEndOrComma();
            return {QByteArrayView(start, kept), true};
        } else {
            from = next;
        }
    }
}

FileChannel::Field FileChannel::readUnquoted()
{
    const qsizetype start = m_pos;
    const qsizetype size = m_bytes.size();
    while (m_pos < size && !atFieldEnd(m_pos))
        ++m_pos;
    QByteArrayView field = QByteArrayView(m_bytes).sliced(start, m_pos - start);
    while (!field.isEmpty() && isBlank(field.back()))
        field.chop(1);
    skipLineEndOrComma();
    return {field, false};
}

bool FileChannel::atFieldEnd(qsizetype pos) const
{
    if (pos >= m_bytes.size())
        return true;
    const char c = m_bytes.at(pos);
    return c == ',' || isLineBreak(c);
}

// Takes CR LF, a lone CR or LF, or a comma; at the end of the text, nothing.
void FileChannel::skipLineEndOrComma()
{
    if (m_pos >= m_bytes.size())
        return;
    const char c = m_bytes.at(m_pos++);
    if (c == '\r' && m_pos < m_bytes.size() && m_bytes.at(m_pos) == '\n')
        ++m_pos;
}

// The field's text, decoded once into a string of its own.
QString FileChannel::textOf(const Field &field) const
{
    return TextEncoding::decodeAs(m_encoding, field.bytes);
}

qint16 FileChannel::numberOf(const Field &field) const
{
    // Number fields are mostly a few ASCII characters, which read alike in
    // either encoding; widened on the stack they cost no allocation.
    if (isAscii(field.bytes)) {
        const QVarLengthArray<char16_t, 32> text(field.bytes.begin(), field.bytes.end());
        return toNumber(QStringView(text.constData(), text.size()));
    }
    return toNumber(textOf(field));
}
