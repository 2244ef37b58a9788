/*
 * Tests the CsvCharacters functions that turn rows of a comma-separated file into character
 * records. guessHeaderRow picks which record is the header, and guessMapping turns that header
 * into a Mapping that gives a column for each field. guessedOut gives the reason a row is skipped,
 * convert builds a Row holding a character and the refusals of its cells, and updateMapped copies
 * only mapped fields onto an existing record. The last test runs the whole path: a roster written
 * by RosterCsv::formatRoster is read by RosterCsvReader::parse, mapped, converted row by row and
 * written again.
 */
#include "SaveSetSamples.h"

#include "persistence/CsvCharacters.h"
#include "persistence/RosterCsv.h"
#include "persistence/RosterCsvReader.h"

#include <QTest>

using namespace CsvCharacters;
using namespace SaveSetSamples;

using Columns = QList<int>;

namespace {

// The columns of the mapping for every field, in field order.
Columns columnsOf(const Mapping &mapping)
{
    // Copies the mapping's per-field column array into a QList, so QCOMPARE can compare it with
    // the expected list and print both on a mismatch; index i holds the column of field i, or
    // NoColumn.
    return Columns(mapping.columns.begin(), mapping.columns.end());
}

Columns noColumns()
{
    // FieldCount entries, all NoColumn: the mapping of a header where nothing fits, and the base
    // that each data row changes only for the fields it expects to find.
    return Columns(FieldCount, NoColumn);
}

} // namespace

// Characters from the rows of a comma-separated file.
class TestCsvCharacters : public QObject
{
    Q_OBJECT

private slots:
    void guessesColumnsFromTheHeader_data();
    void guessesColumnsFromTheHeader();
    void guessesTheHeaderRow_data();
    void guessesTheHeaderRow();
    void guessesRowsOut_data();
    void guessesRowsOut();
    void updatesOnlyMappedFields();
    void knowsExportsHeader_data();
    void knowsExportsHeader();
    void refusesWhatTheEntryFormRefuses_data();
    void refusesWhatTheEntryFormRefuses();
    void convertsRowsAsTheEntryFormStores();
    void exportReadBackLeavesOutRowsWithoutAName();
};

void TestCsvCharacters::guessesColumnsFromTheHeader_data()
{
    QTest::addColumn<QStringList>("header");
    QTest::addColumn<Columns>("columns");

    // Column 0 ("#") fits no field; the other cells must match despite surrounding blanks, letter
    // case, a trailing dot or an underscore, and "Points" alone must be enough for
    // PointsInReserve.
    Columns spreadsheet = noColumns();
    spreadsheet[int(Field::Name)] = 1;
    spreadsheet[int(Field::Psyche)] = 2;
    spreadsheet[int(Field::Strength)] = 3;
    spreadsheet[int(Field::Endurance)] = 4;
    spreadsheet[int(Field::Warfare)] = 5;
    spreadsheet[int(Field::Luck)] = 6;
    spreadsheet[int(Field::MoonStones)] = 7;
    spreadsheet[int(Field::PointsInReserve)] = 8;
    spreadsheet[int(Field::Trump)] = 9;
    QTest::newRow("short names, case and punctuation")
        << QStringList{"#", " NAME ", "PSY", "str", "End.", "War", "luck", "moon_stones", "Points", "Trump"}
        << spreadsheet;

    // "Character" already takes Name at column 0, so "Name" at column 1 is unused; likewise
    // "Biography" takes Bio at column 2 and "Bio" at column 3 is unused.
    Columns firstOnly = noColumns();
    firstOnly[int(Field::Name)] = 0;
    firstOnly[int(Field::Bio)] = 2;
    QTest::newRow("the first column that fits") << QStringList{"Character", "Name", "Biography", "Bio"}
                                                << firstOnly;
    // No cell names a field, so every entry stays NoColumn.
    QTest::newRow("nothing fits") << QStringList{"Player", "Level", "Class"} << noColumns();

    // "Who" and "Notes" stand for Name and Bio; "Description" at column 5 is unused because Notes
    // took Bio first; "Sorc" at column 6 gives Sorcery.
    Columns synonyms = noColumns();
    synonyms[int(Field::Name)] = 0;
    synonyms[int(Field::Strength)] = 1;
    synonyms[int(Field::Endurance)] = 2;
    synonyms[int(Field::Psyche)] = 3;
    synonyms[int(Field::Bio)] = 4;
    synonyms[int(Field::Sorcery)] = 6;
    QTest::newRow("abbreviations and other names")
        << QStringList{"Who", "Str.", "Endur.", "Psych", "Notes", "Description", "Sorc"} << synonyms;
    // Only "Description" is mapped, to Bio; "Lo" must map to nothing as well.
    Columns ambiguous = noColumns();
    ambiguous[int(Field::Bio)] = 1;
    // "Com" starts Combat (Warfare) and Comments (Bio): neither is guessed.
    QTest::newRow("an abbreviation of two fields") << QStringList{"Com", "Description", "Lo"} << ambiguous;

    // Field f at column f: the header RosterCsv writes must map each field to the column with the
    // field's own index.
    Columns all;
    for (int f = 0; f < FieldCount; ++f)
        all << f;
    QTest::newRow("Export's own") << RosterCsv::exportHeader(2) << all;
}

void TestCsvCharacters::guessesColumnsFromTheHeader()
{
    QFETCH(QStringList, header);
    QFETCH(Columns, columns);
    QCOMPARE(columnsOf(guessMapping(header)), columns);
}

void TestCsvCharacters::guessesTheHeaderRow_data()
{
    // Each record is one row of cells; headerRow is the index guessHeaderRow must return.
    QTest::addColumn<QList<QStringList>>("records");
    QTest::addColumn<int>("headerRow");
    const QStringList header{"Name", "PSY", "STR", "Endur.", "War"};
    const QStringList mira{"Mira", "12", "30", "Amber", "Chaos"};
    QTest::newRow("header first") << QList<QStringList>{header, mira} << 0;
    // The title row and the row holding "Updated" name no field, so the header is found at index
    // 2.
    QTest::newRow("under a title and a blank row")
        << QList<QStringList>{{"Party of the Black Road", "", ""}, {"", "Updated", "Tuesday"}, header, mira} << 2;
    // A title that happens to name a field loses to the row naming most.
    QTest::newRow("a title naming one field") << QList<QStringList>{{"Name of the party: Ravens"}, {"Luck"}, header, mira}
                                             << 2;
    // With no row naming a field, the first row (index 0) is taken.
    QTest::newRow("no header at all") << QList<QStringList>{mira, mira} << 0;
}

void TestCsvCharacters::guessesTheHeaderRow()
{
    QFETCH(QList<QStringList>, records);
    QFETCH(int, headerRow);
    QCOMPARE(guessHeaderRow(records), headerRow);
}

void TestCsvCharacters::guessesRowsOut_data()
{
    QTest::addColumn<QStringList>("row");
    // An empty reason means the row is kept; otherwise the exact text explains why it is left out.
    QTest::addColumn<QString>("reason");
    QTest::newRow("a character") << QStringList{"Mira", "12"} << QString();
    QTest::newRow("the header again") << QStringList{"Name", "PSY"} << "Left out: it repeats the header row.";
    QTest::newRow("no name") << QStringList{"", "12"} << "Left out: it has no name.";
    QTest::newRow("a name of blanks") << QStringList{"   ", "12"} << "Left out: it has no name.";
    // A cell reading as an average or total row is left out, with the name quoted in the reason,
    // even with a trailing colon as in "TOTAL:".
    QTest::newRow("average") << QStringList{"Average", "26.6923"}
                             << "Left out: \"Average\" reads as a total or average row.";
    QTest::newRow("total") << QStringList{"TOTAL:", "347"} << "Left out: \"TOTAL:\" reads as a total or average row.";
    // A name that only contains such a word is kept.
    QTest::newRow("a name holding a total's word") << QStringList{"Maximilian", "8"} << QString();
}

void TestCsvCharacters::guessesRowsOut()
{
    QFETCH(QStringList, row);
    QFETCH(QString, reason);
    // The header goes in twice: as text, so a repeat of it can be spotted, and as a mapping, so
    // the Name column is known.
    const QStringList header{"Name", "PSY"};
    QCOMPARE(guessedOut(row, header, guessMapping(header)), reason);
}

void TestCsvCharacters::updatesOnlyMappedFields()
{
    // Maps Name, Strength, Luck and Bio; every other field has no column.
    const Mapping mapping = guessMapping({"Name", "STR", "Luck", "Notes"});
    const Row row = convert({"Mira", "40", "9", "Back from exile"}, mapping);
    CharacterRecord updated = mira();
    // updateMapped writes only the fields with a column, so mira()'s values for the rest must
    // survive.
    updateMapped(updated, row.character, mapping);

    CharacterRecord expected = mira();
    // Strength is stored as an Attribute holding the cell's text, while Luck is stored as the
    // number 9.
    expected.Strength = Attribute(QStringLiteral("40"));
    expected.Luck = 9;
    expected.BioText = QStringLiteral("Back from exile");
    // Psyche, the powers and the subplots have no column: they stay.
    QCOMPARE(updated, expected);
}

void TestCsvCharacters::knowsExportsHeader_data()
{
    // isExportHeader must accept only an exact header that exportHeader writes for some subplot
    // count.
    QTest::addColumn<QStringList>("header");
    QTest::addColumn<bool>("isExport");
    QTest::newRow("no subplots") << RosterCsv::exportHeader(0) << true;
    QTest::newRow("twenty subplots") << RosterCsv::exportHeader(20) << true;
    QTest::newRow("a column more") << RosterCsv::exportHeader(1) + QStringList{"Notes"} << false;
    // Keeps the first 18 cells of the one-subplot header, dropping the subplot's text column.
    QTest::newRow("a subplot text missing") << RosterCsv::exportHeader(1).mid(0, 18) << false;
    // Same cells but "name" in lower case: the comparison is case-sensitive.
    QStringList lowered = RosterCsv::exportHeader(0);
    lowered[0] = QStringLiteral("name");
    QTest::newRow("another letter case") << lowered << false;
    QTest::newRow("empty") << QStringList() << false;
}

void TestCsvCharacters::knowsExportsHeader()
{
    QFETCH(QStringList, header);
    QFETCH(bool, isExport);
    QCOMPARE(isExportHeader(header), isExport);
}

void TestCsvCharacters::refusesWhatTheEntryFormRefuses_data()
{
    QTest::addColumn<QString>("luck");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("reason");
    // Blanks around the number are dropped, "2.5" is stored as 2 and "1e2" as 100; anything
    // outside the qint16 range -32768 to 32767 is refused.
    QTest::newRow("whole number") << " -12 " << -12 << "";
    QTest::newRow("rounded as typed") << "2.5" << 2 << "";
    QTest::newRow("exponent") << "1e2" << 100 << "";
    QTest::newRow("empty") << "" << 0 << "Luck is empty: it takes a whole number from -32768 to 32767.";
    QTest::newRow("out of range") << "40000" << 0 << "Luck is outside -32768 to 32767.";
    QTest::newRow("text") << "lucky" << 0
                          << "Luck is not a number: it takes a whole number from -32768 to 32767.";
}

void TestCsvCharacters::refusesWhatTheEntryFormRefuses()
{
    QFETCH(QString, luck);
    QFETCH(int, stored);
    QFETCH(QString, reason);

    const Mapping mapping = guessMapping({"Name", "Luck"});
    const Row row = convert({"Mira", luck}, mapping);
    // An empty reason means the cell must convert with no refusal; otherwise exactly one refusal,
    // on Luck, with that text.
    if (reason.isEmpty()) {
        QVERIFY(row.refusals.isEmpty());
        QCOMPARE(int(row.character.Luck), stored);
    } else {
        QCOMPARE(row.refusals.size(), 1);
        QCOMPARE(row.refusals.first().field, Field::Luck);
        QCOMPARE(row.refusals.first().reason, reason);
    }
}

void TestCsvCharacters::convertsRowsAsTheEntryFormStores()
{
    // Eight columns against a seven-cell row: "Subplot 3 Name" gets no cell at all.
    const Mapping mapping = guessMapping({"Name", "PSY", "Pattern", "Sorcery", "Bio", "Subplot 1 Name",
                                          "Subplot 2 Text", "Subplot 3 Name"});
    // A leading apostrophe is removed from a text cell, so "'=Mira" is stored as "=Mira" and
    // "'@home" as "@home".
    const Row row = convert({"'=Mira", "chaos", "12.5", "much", "'@home", "", "Rebma"}, mapping);

    QVERIFY(row.refusals.isEmpty());
    const CharacterRecord &c = row.character;
    QCOMPARE(c.Name, QStringLiteral("=Mira"));
    QCOMPARE(c.Psyche, Attribute(QStringLiteral("chaos")));
    // Columns the file lacks are empty texts, as the entry form stores them.
    QCOMPARE(c.Strength, Attribute(QString()));
    // Luck has no column here, so it is 0 without a refusal.
    QCOMPARE(int(c.Luck), 0);
    // Pattern "12.5" is stored as 12, and Sorcery "much" as 0, still with no refusal.
    QCOMPARE(int(c.Pattern), 12);
    QCOMPARE(int(c.Sorcery), 0);
    QCOMPARE(c.BioText, QStringLiteral("@home"));
    // Subplot 2 has a text; the row ends before subplot 3.
    QCOMPARE(int(c.SubplotCount), 2);
    QCOMPARE(c.SubplotNames[2], QString());
    QCOMPARE(c.SubplotText[2], QStringLiteral("Rebma"));
}

void TestCsvCharacters::exportReadBackLeavesOutRowsWithoutAName()
{
    // Fiona exercises quotes and a comma in the name, non-ASCII letters, both qint16 limits and
    // texts starting with '=' or '-' or holding a CRLF.
    CharacterRecord fiona;
    fiona.Name = QString::fromUtf8("Fiona \"the\", Ærindóttir");
    fiona.Warfare = Attribute(QStringLiteral("Human"));
    fiona.Luck = -32768;
    fiona.MoonStones = 32767;
    fiona.PointsInReserve = -1;
    fiona.Conjuration = 7;
    fiona.ImageFile = QStringLiteral("/pictures/fiona.png");
    fiona.BioText = QStringLiteral("=1+1\r\nand more");
    fiona.SubplotCount = 3;
    fiona.SubplotNames[1] = QStringLiteral("One");
    fiona.SubplotText[3] = QStringLiteral("-three");
    // Two copies that must be refused: one with an empty name, one whose name is only blanks and a
    // tab.
    CharacterRecord nameless = fiona;
    nameless.Name.clear();
    CharacterRecord blank;
    blank.Name = QStringLiteral("  \t ");
    const QByteArray file = RosterCsv::formatRoster(rosterOf({mira(), nameless, fiona, blank}));

    const auto read = RosterCsvReader::parse(file);
    // parse returns a variant; the CsvTable alternative is present only when the bytes parsed.
    const auto *table = std::get_if<RosterCsvReader::CsvTable>(&read);
    QVERIFY(table);
    QVERIFY(isExportHeader(table->header));
    Roster again;
    QStringList refused;
    const Mapping mapping = guessMapping(table->header);
    for (const QStringList &fields : table->rows) {
        const Row row = convert(fields, mapping);
        if (row.refusals.isEmpty()) {
            again.append(row.character);
            continue;
        }
        // A character the entry form would not take, as Edit could never
        // change it.
        QCOMPARE(row.refusals.size(), 1);
        QCOMPARE(row.refusals.first().field, Field::Name);
        refused << row.refusals.first().reason;
    }
    // Refusals come in row order: the empty name, then the blank one.
    QCOMPARE(refused, (QStringList{"Name is empty: a character needs one.",
                                   "Name is only blanks: a character needs one."}));
    // The formatted bytes are compared, so every field of mira() and fiona must survive the round
    // trip while the two nameless rows are dropped.
    QCOMPARE(RosterCsv::formatRoster(again), RosterCsv::formatRoster(rosterOf({mira(), fiona})));
}

QTEST_GUILESS_MAIN(TestCsvCharacters)
#include "tst_csvcharacters.moc"
