// Characters of the roster as tab-separated text for the clipboard.

#include "filter/RosterTable.h"

#include "model/Roster.h"
#include "persistence/RosterCsv.h"

#include <QStringList>

#include <algorithm>

namespace RosterTable {
namespace {

// Only a field holding a tab, a double quote, CR or LF is wrapped. For example, a"b becomes
// "a""b", and plain text is returned untouched.
QString quoted(const QString &field)
{
    const bool needsQuotes = std::any_of(field.begin(), field.end(), [](QChar c) {
        return c == u'\t' || c == u'"' || c == u'\r' || c == u'\n';
    });
    if (!needsQuotes)
        return field;
    QString out = field;
    out.replace(u'"', QStringLiteral("\"\""));
    return u'"' + out + u'"';
}

void appendRow(QString &out, const QStringList &fields)
{
    QStringList cells;
    cells.reserve(fields.size());
    // The formula guard is applied first and the quoting second, so any quotes wrap the guarded
    // text.
    for (const QString &field : fields)
        cells << quoted(RosterCsv::spreadsheetText(field));
    out += cells.join(u'\t');
    out += QStringLiteral("\r\n");
}

} // namespace

// The first pass finds the largest subplot count among the chosen characters, so the header and
// every row are built for the same number of columns. For example, characters with 2 and 4
// subplots give 4 subplot columns. An empty choice gives only a header with 0 subplot columns.
QString tabSeparated(const Roster &roster, const std::vector<int> &chosen)
{
    int subplotColumns = 0;
    for (const int slot : chosen)
        subplotColumns = std::max(subplotColumns, RosterCsv::subplotCount(roster.at(slot)));
    QString text;
    appendRow(text, RosterCsv::headerRow(subplotColumns));
    for (const int slot : chosen)
        appendRow(text, RosterCsv::characterRow(roster.at(slot), subplotColumns));
    return text;
}

} // namespace RosterTable
