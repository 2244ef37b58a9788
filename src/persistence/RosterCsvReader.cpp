// Comma-separated files read back, as spreadsheets and Export write them.

#include "persistence/RosterCsvReader.h"

#include "language/ProgramLanguage.h"
#include "persistence/RosterCsv.h"
#include "persistence/SaveSetFiles.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>
#include <array>
#include <optional>

namespace RosterCsvReader {
namespace {

constexpr std::array<QChar, 3> Separators{u',', u';', u'\t'};

// A roster export of 101 characters with all their subplots has under six
// thousand cells. The limit keeps a file of nothing but separators from
// taking gigabytes as empty fields.
constexpr qsizetype MaxCells = 1'000'000;

bool isLineEnd(QChar c)
{
    return c == u'\r' || c == u'\n';
}

// The separator the first record uses most, outside quoted fields; a comma
// when it uses none.
QChar detectSeparator(QStringView text)
{
    std::array<qsizetype, Separators.size()> counts{};
    bool quoted = false;
    for (const QChar c : text) {
        if (c == u'"')
            quoted = !quoted;
        else if (!quoted && isLineEnd(c))
            break;
        else if (!quoted) {
            for (std::size_t k = 0; k < Separators.size(); ++k)
                counts[k] += c == Separators[k] ? 1 : 0;
        }
    }
    std::size_t best = 0;
    for (std::size_t k = 1; k < counts.size(); ++k) {
        if (counts[k] > counts[best])
            best = k;
    }
    return Separators[best];
}

bool isBlank(const QStringList &record)
{
    return std::all_of(record.begin(), record.end(), [](const QString &field) { return field.isEmpty(); });
}

class Parser
{
public:
    Parser(QStringView text, QChar separator) : m_text(text), m_separator(separator) {}

    // Adds every record, blank ones included, to records; an error when a
    // quote is never closed, a record has too many fields or the file holds
    // too many cells.
    std::variant<std::monostate, FileError, TooManyColumns> run(QList<QStringList> &records)
    {
        if (m_text.isEmpty())
            return {};
        QStringList record;
        while (true) {
            QString field;
            if (m_pos < m_text.size() && m_text.at(m_pos) == u'"') {
                if (!readQuoted(field))
                    return FileError::of(FileError::UnclosedQuote);
            }
            // Unquoted text, or whatever follows a closing quote up to the
            // separator, is taken as it stands.
            const qsizetype start = m_pos;
            while (m_pos < m_text.size() && m_text.at(m_pos) != m_separator && !isLineEnd(m_text.at(m_pos)))
                ++m_pos;
            field += m_text.sliced(start, m_pos - start);
            if (++m_cells > MaxCells)
                return FileError::of(FileError::TooLarge);
            if (record.size() == MaxColumns)
                return TooManyColumns{MaxColumns + fieldsFromHere()};
            record << field;

            if (m_pos == m_text.size())
                break;
            // After a separator comes one more field, if only an empty one
            // at the very end.
            if (m_text.at(m_pos++) == m_separator)
                continue;
            if (m_text.at(m_pos - 1) == u'\r' && m_pos < m_text.size() && m_text.at(m_pos) == u'\n')
                ++m_pos;
            records << record;
            record.clear();
            if (m_pos == m_text.size())
                break;
        }
        if (!record.isEmpty())
            records << record;
        return {};
    }

private:
    // How many fields the record has from the one just read to its end,
    // counted without keeping them.
    qsizetype fieldsFromHere() const
    {
        qsizetype fields = 1;
        bool quoted = false;
        for (qsizetype pos = m_pos; pos < m_text.size(); ++pos) {
            const QChar c = m_text.at(pos);
            if (c == u'"')
                quoted = !quoted;
            else if (!quoted && c == m_separator)
                ++fields;
            else if (!quoted && isLineEnd(c))
                break;
        }
        return fields;
    }

    // Reads a quoted field from its opening quote to just past its closing
    // one; false when it is never closed.
    bool readQuoted(QString &field)
    {
        ++m_pos;
        while (true) {
            const qsizetype quote = m_text.indexOf(u'"', m_pos);
            if (quote < 0)
                return false;
            field += m_text.sliced(m_pos, quote - m_pos);
            m_pos = quote + 1;
            if (m_pos < m_text.size() && m_text.at(m_pos) == u'"') {
                field += u'"';
                ++m_pos;
                continue;
            }
            return true;
        }
    }

    QStringView m_text;
    QChar m_separator;
    qsizetype m_pos = 0;
    qsizetype m_cells = 0;
};

} // namespace

ReadResult parse(QByteArrayView bytes)
{
    CsvTable table;
    table.encoding = TextEncoding::detect(bytes);
    const QString text = TextEncoding::decode(bytes);
    table.separator = detectSeparator(text);

    QList<QStringList> records;
    const auto failure = Parser(text, table.separator).run(records);
    if (const auto *error = std::get_if<FileError>(&failure))
        return *error;
    if (const auto *wide = std::get_if<TooManyColumns>(&failure))
        return *wide;
    bool headerFound = false;
    for (QStringList &record : records) {
        if (isBlank(record))
            continue;
        if (!headerFound) {
            table.header = std::move(record);
            headerFound = true;
        } else {
            table.rows << std::move(record);
        }
    }
    return table;
}

ReadResult readFile(const QString &path)
{
    auto bytes = SaveSetFiles::readWholeFile(path);
    if (const auto *error = std::get_if<FileError>(&bytes))
        return *error;
    return parse(std::get<QByteArray>(bytes));
}

QString importErrorMessage(const QString &path, const FileError &error)
{
    const QString why = error.number == FileError::TooLarge
        ? QCoreApplication::translate(
            "RosterCsvReader", "It is larger than 64 MiB or has more than a million cells, too large for a roster.")
        : error.description.trimmed();
    return QCoreApplication::translate("RosterCsvReader", "The file \"%1\" could not be imported. %2")
        .arg(QFileInfo(path).fileName(), why);
}

QString importErrorMessage(const QString &path, const TooManyColumns &wide)
{
    // With its thousands marked: "80,123,456" in English.
    QLocale numbers = ProgramLanguage::shownLocale();
    numbers.setNumberOptions(QLocale::DefaultNumberOptions);
    return QCoreApplication::translate(
               "RosterCsvReader",
               "The file \"%1\" could not be imported. It has %2 columns; Kestrin reads files of up to "
               "%3 columns.")
        .arg(QFileInfo(path).fileName(), numbers.toString(wide.columns), numbers.toString(MaxColumns));
}

QString cellText(const QString &cell)
{
    return RosterCsv::unguardedText(cell);
}

} // namespace RosterCsvReader
