#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringDecoder>
#include <QStringList>

#include <optional>

// A strict reader of what the CSV export writes, independent of the writer:
// RFC 4180 records that end in CR LF, fields separated by commas, a field
// with a comma, a double quote or a line break in double quotes with its own
// double quotes doubled. Anything else (a quote inside an unquoted field, a
// line break outside quotes, an unclosed quote) reads as no value.
namespace CsvReader {

using Rows = QList<QStringList>;

inline std::optional<Rows> readText(const QString &text)
{
    Rows rows;
    QStringList row;
    QString field;
    bool atFieldStart = true;
    qsizetype i = 0;
    const qsizetype size = text.size();
    while (i < size) {
        const QChar c = text.at(i);
        if (atFieldStart && c == u'"') {
            for (++i;; ++i) {
                if (i >= size)
                    return std::nullopt;
                if (text.at(i) == u'"') {
                    if (i + 1 < size && text.at(i + 1) == u'"') {
                        field += u'"';
                        ++i;
                        continue;
                    }
                    ++i;
                    break;
                }
                field += text.at(i);
            }
            if (i < size && text.at(i) != u',' && text.at(i) != u'\r')
                return std::nullopt;
            atFieldStart = false;
        } else if (c == u',') {
            row << field;
            field.clear();
            atFieldStart = true;
            ++i;
        } else if (c == u'\r') {
            if (i + 1 >= size || text.at(i + 1) != u'\n')
                return std::nullopt;
            row << field;
            rows << row;
            field.clear();
            row.clear();
            atFieldStart = true;
            i += 2;
        } else if (c == u'\n' || c == u'"') {
            return std::nullopt;
        } else {
            field += c;
            atFieldStart = false;
            ++i;
        }
    }
    // A last record without its CR LF.
    if (!row.isEmpty() || !field.isEmpty() || !atFieldStart) {
        row << field;
        rows << row;
    }
    return rows;
}

// The rows of a file's bytes: valid UTF-8 after a byte-order mark.
inline std::optional<Rows> readBytes(const QByteArray &bytes)
{
    if (!bytes.startsWith("\xEF\xBB\xBF"))
        return std::nullopt;
    // A second byte-order mark would be a character of the first field.
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    const QString text = utf8.decode(bytes.mid(3));
    if (utf8.hasError())
        return std::nullopt;
    return readText(text);
}

} // namespace CsvReader
