// Reads arbitrary bytes as File > Import CSV... does and makes characters of
// the rows under the columns the header names. Besides crashes, hangs and
// runaway memory it treats as a finding a character that does not come back
// the same after exporting it and importing the export again.
#include "model/Roster.h"
#include "persistence/CsvCharacters.h"
#include "persistence/RosterCsv.h"
#include "persistence/RosterCsvReader.h"

#include <cstdint>
#include <cstdlib>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

bool isBlank(const QStringList &record)
{
    return std::all_of(record.begin(), record.end(), [](const QString &field) { return field.isEmpty(); });
}

// The characters of the rows without refused values, as many as a roster
// takes.
Roster charactersOf(const RosterCsvReader::CsvTable &table)
{
    Roster roster;
    const CsvCharacters::Mapping mapping = CsvCharacters::guessMapping(table.header);
    for (const QStringList &row : table.rows) {
        check(!isBlank(row));
        const CsvCharacters::Row converted = CsvCharacters::convert(row, mapping);
        const CharacterRecord &c = converted.character;
        check(c.SubplotCount >= 0 && c.SubplotCount <= CharacterRecord::MaxSubplots);
        if (converted.refusals.isEmpty() && !roster.isFull())
            roster.append(c);
    }
    return roster;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const auto read = RosterCsvReader::parse(QByteArrayView(data, qsizetype(size)));
    const auto *table = std::get_if<RosterCsvReader::CsvTable>(&read);
    if (!table)
        return 0;
    const Roster roster = charactersOf(*table);

    const auto again = RosterCsvReader::parse(RosterCsv::formatRoster(roster));
    const auto *exported = std::get_if<RosterCsvReader::CsvTable>(&again);
    check(exported && CsvCharacters::isExportHeader(exported->header));
    check(exported->rows.size() == roster.RosterCount());
    const Roster back = charactersOf(*exported);
    check(back.RosterCount() == roster.RosterCount());
    for (int i = 0; i < roster.RosterCount(); ++i)
        check(back.at(i) == roster.at(i));
    return 0;
}
