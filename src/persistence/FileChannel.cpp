#include "persistence/FileChannel.h"

#include "persistence/FileError.h"

#include <limits>

namespace {

constexpr QStringView LineEnd = u"\r\n";
constexpr QChar Quote = u'"';

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

bool isLineBreak(QChar c)
{
    return c == u'\r' || c == u'\n';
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

// Takes each "" as one double quote, pairing them from the left as the
// reading did.
QString undoubleQuotes(QStringView field)
{
    QString text;
    text.reserve(field.size());
    qsizetype quote;
    while ((quote = field.indexOf(Quote)) >= 0) {
        text += field.first(quote + 1);
        const bool pair = quote + 1 < field.size() && field.at(quote + 1) == Quote;
        field = field.sliced(quote + (pair ? 2 : 1));
    }
    text += field;
    return text;
}

} // namespace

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
    qsizetype quote;
    while ((quote = text.indexOf(Quote)) >= 0) {
        m_text += text.first(quote + 1);
        m_text += Quote;
        text = text.sliced(quote + 1);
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
    return readField().text;
}

qint16 FileChannel::ReadNumber()
{
    return toNumber(readField().text);
}

Attribute FileChannel::ReadAttribute()
{
    Field field = readField();
    if (!field.quoted && field.text.isEmpty())
        return Attribute::none();
    return Attribute(std::move(field.text));
}

FileChannel::Field FileChannel::readField()
{
    const qsizetype size = m_text.size();
    while (m_pos < size && isBlank(m_text.at(m_pos)))
        ++m_pos;
    if (m_pos >= size)
        throw FileError::of(FileError::PastEndOfFile);
    if (m_text.at(m_pos) == Quote) {
        ++m_pos;
        return {readQuoted(), true};
    }
    return {readUnquoted(), false};
}

// A double quote closes the text when a line end, a comma or the end of the
// text follows it; "" stands for one double quote, and any other lone double
// quote belongs to the text, as older save sets wrote them undoubled.
QString FileChannel::readQuoted()
{
    const qsizetype start = m_pos;
    bool doubled = false;
    qsizetype from = start;
    while (true) {
        const qsizetype quote = m_text.indexOf(Quote, from);
        if (quote < 0) {
            m_pos = m_text.size();
            throw FileError::of(FileError::UnclosedQuote);
        }
        const qsizetype next = quote + 1;
        if (next < m_text.size() && m_text.at(next) == Quote) {
            doubled = true;
            from = next + 1;
        } else if (atFieldEnd(next)) {
            m_pos = next;
            skipLineEndOrComma();
            const QStringView field = QStringView(m_text).sliced(start, quote - start);
            return doubled ? undoubleQuotes(field) : field.toString();
        } else {
            from = next;
        }
    }
}

QString FileChannel::readUnquoted()
{
    const qsizetype start = m_pos;
    const qsizetype size = m_text.size();
    while (m_pos < size && !atFieldEnd(m_pos))
        ++m_pos;
    QStringView field = QStringView(m_text).sliced(start, m_pos - start);
    while (!field.isEmpty() && isBlank(field.back()))
        field.chop(1);
    skipLineEndOrComma();
    return field.toString();
}

bool FileChannel::atFieldEnd(qsizetype pos) const
{
    if (pos >= m_text.size())
        return true;
    const QChar c = m_text.at(pos);
    return c == u',' || isLineBreak(c);
}

// Takes CR LF, a lone CR or LF, or a comma; at the end of the text, nothing.
void FileChannel::skipLineEndOrComma()
{
    if (m_pos >= m_text.size())
        return;
    const QChar c = m_text.at(m_pos++);
    if (c == u'\r' && m_pos < m_text.size() && m_text.at(m_pos) == u'\n')
        ++m_pos;
}
