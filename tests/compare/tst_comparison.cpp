/*
 * Checks Comparison, which turns a list of CharacterRecord values into a table with one row per
 * field in a fixed order and one cell per character. The helpers set every attribute of a record
 * to "0", so only the field under test varies. They also reduce a row to its cell texts or to its
 * best marks, for checking against data-driven expectations. Most cases use the Psyche row, row 0.
 * One test checks the marks against SortByPsyche on a Roster, and the others cover whole-number
 * fields, the tab-separated export and an empty comparison.
 */
#include "compare/Comparison.h"
#include "model/Roster.h"
#include "ranking/RosterSorts.h"

#include <QTest>

namespace {

// Psyche defaults to "0" and the other three attributes are set to "0" explicitly, so a test
// changes only the fields it cares about.
CharacterRecord character(const QString &name, const QString &psyche = QStringLiteral("0"))
{
    CharacterRecord record;
    record.Name = name;
    record.Psyche = Attribute(psyche);
    record.Strength = Attribute(QStringLiteral("0"));
    record.Endurance = Attribute(QStringLiteral("0"));
    record.Warfare = Attribute(QStringLiteral("0"));
    return record;
}

// Names records c0, c1, … by position so a name can be traced back to its index; {"12", "9"} gives
// c0 with Psyche "12" and c1 with "9".
QList<CharacterRecord> withPsyche(const QStringList &texts)
{
    QList<CharacterRecord> characters;
    for (qsizetype i = 0; i < texts.size(); ++i)
        characters << character(QStringLiteral("c%1").arg(i), texts.at(i));
    return characters;
}

// Lists each cell's shown text in row order, so a whole row can be compared with one QCOMPARE.
QStringList cellTexts(const Comparison::Row &row)
{
    QStringList texts;
    for (const Comparison::Cell &cell : row.cells)
        texts << cell.text();
    return texts;
}

// Lists each cell's best flag in row order, parallel to cellTexts.
QList<bool> bests(const Comparison::Row &row)
{
    QList<bool> marks;
    for (const Comparison::Cell &cell : row.cells)
        marks << cell.best;
    return marks;
}

} // namespace

// The Compare window's table of a few characters side by side: the fields in order, each value's
// difference from the first character's, the highest marked as the sorts rank it, and the
// tab-separated text Copy puts on the clipboard.
class TestComparison : public QObject
{
    Q_OBJECT

private slots:
    void fieldsInRowOrder();
    void attributeRow_data();
    void attributeRow();
    void marksAgreeWithTheSort_data();
    void marksAgreeWithTheSort();
    void wholeNumberFields();
    void tabSeparatedForASpreadsheet();
    void nothingCompared();
};

// The static list and the rows of a real comparison must both follow this exact order, since other
// tests find fields by row index.
void TestComparison::fieldsInRowOrder()
{
    const QStringList fields{"Psyche",          "Strength",       "Endurance",      "Warfare",
                             "Luck",            "Moon Stones",    "Points in reserve",
                             "Pattern Mastery", "Logrus Mastery", "Trump Artistry", "Shape Shifting",
                             "Power Words",     "Sorcery",        "Conjuration"};
    QCOMPARE(Comparison::fieldNames(), fields);
    const Comparison comparison({character(QStringLiteral("Mira"))});
    QCOMPARE(comparison.rows().size(), fields.size());
    for (qsizetype row = 0; row < fields.size(); ++row)
        QCOMPARE(comparison.rows().at(row).field, fields.at(row));
}

// One attribute across the compared characters: what each cell shows and
// which are marked highest. The differences use the typographic minus.
void TestComparison::attributeRow_data()
{
    // Each row gives the Psyche texts as typed, the expected cell texts, and which cells are
    // marked highest.
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QList<bool>>("best");

    // The first cell never carries a difference, and each later cell appends two blanks, Δ and its
    // signed difference from the first. Here 9 − 12 = −3.
    QTest::newRow("highest first") << QStringList{"12", "9"} << QStringList{"12", "9  Δ −3"}
                                   << QList<bool>{true, false};
    QTest::newRow("highest later") << QStringList{"9", "12"} << QStringList{"9", "12  Δ +3"}
                                   << QList<bool>{false, true};
    QTest::newRow("tie for highest") << QStringList{"12", "12", "7"} << QStringList{"12", "12  Δ ±0", "7  Δ −5"}
                                     << QList<bool>{true, true, false};
    // A mark needs some smaller value to beat, so equal values and a lone character are left
    // unmarked, while a tie for highest marks both.
    QTest::newRow("all the same") << QStringList{"5", "5", "5"} << QStringList{"5", "5  Δ ±0", "5  Δ ±0"}
                                  << QList<bool>{false, false, false};
    QTest::newRow("one character") << QStringList{"5"} << QStringList{"5"} << QList<bool>{false};
    QTest::newRow("negative values") << QStringList{"-3", "-12", "-3.5"}
                                     << QStringList{"-3", "-12  Δ −9", "-3.5  Δ −0.5"}
                                     << QList<bool>{true, false, false};
    // Rank words match whatever their case and show capitalised with their points: Amber (0),
    // Chaos (-10), Human (-25). Differences are taken from those points, so Chaos gives −10 − 0 =
    // −10.
    QTest::newRow("rank words") << QStringList{"Amber", "Chaos", "human"}
                                << QStringList{"Amber (0)", "Chaos (-10)  Δ −10", "Human (-25)  Δ −25"}
                                << QList<bool>{true, false, false};
    QTest::newRow("rank word against a number") << QStringList{"-5", "CHAOS", "-25"}
                                                << QStringList{"-5", "Chaos (-10)  Δ −5", "-25  Δ −20"}
                                                << QList<bool>{true, false, false};
    QTest::newRow("rank word ties its points") << QStringList{"0", "Amber", "-1"}
                                               << QStringList{"0", "Amber (0)  Δ ±0", "-1  Δ −1"}
                                               << QList<bool>{true, true, false};
    // Only the leading number counts and the text shows as typed, so 3.5 − 12 = −8.5.
    QTest::newRow("leading number") << QStringList{"12 strong", "3.5"} << QStringList{"12 strong", "3.5  Δ −8.5"}
                                    << QList<bool>{true, false};
    QTest::newRow("tenths") << QStringList{"12.3", "10.1"} << QStringList{"12.3", "10.1  Δ −2.2"}
                            << QList<bool>{true, false};
    // &H10 is read as hexadecimal 16, so 15 − 16 = −1.
    QTest::newRow("hexadecimal") << QStringList{"&H10", "15"} << QStringList{"&H10", "15  Δ −1"}
                                 << QList<bool>{true, false};
    // When the first text has no number, no cell gets a difference, but the highest number is
    // still marked.
    QTest::newRow("no number first") << QStringList{"strong", "3", "5"} << QStringList{"strong", "3", "5"}
                                     << QList<bool>{false, false, true};
    QTest::newRow("no number later") << QStringList{"3", "weak", "5"} << QStringList{"3", "weak", "5  Δ +2"}
                                     << QList<bool>{false, false, true};
    // A single number with nothing numeric to beat stays unmarked.
    QTest::newRow("no number beats nothing") << QStringList{"-4", "zero"} << QStringList{"-4", "zero"}
                                             << QList<bool>{false, false};
    QTest::newRow("no numbers at all") << QStringList{"strong", "weak"} << QStringList{"strong", "weak"}
                                       << QList<bool>{false, false};
    QTest::newRow("empty text") << QStringList{"", "4", "2"} << QStringList{"", "4", "2"}
                                << QList<bool>{false, true, false};
    // A trailing blank keeps "Amber " from matching a rank word. That leaves -3 as the only
    // number, so nothing is marked.
    QTest::newRow("rank word with a blank") << QStringList{"Amber ", "-3"} << QStringList{"Amber ", "-3"}
                                            << QList<bool>{false, false};
}

// Each character differs only in Psyche, so row 0 alone decides the outcome.
void TestComparison::attributeRow()
{
    QFETCH(QStringList, typed);
    QFETCH(QStringList, shown);
    QFETCH(QList<bool>, best);
    const Comparison comparison(withPsyche(typed));
    const Comparison::Row &psyche = comparison.rows().at(0);
    QCOMPARE(cellTexts(psyche), shown);
    QCOMPARE(bests(psyche), best);
}

// Where every text is a number, the marked character is the one the
// Psyche sort puts first.
void TestComparison::marksAgreeWithTheSort_data()
{
    QTest::addColumn<QStringList>("typed");
    // Every text here reads as a number, including rank words and leading-number text, and each
    // case has a single highest value.
    QTest::newRow("rank words and numbers") << QStringList{"Human", "-11", "chaos", "-26"};
    QTest::newRow("points as numbers") << QStringList{"-25", "-10.5", "-24"};
    QTest::newRow("hexadecimal") << QStringList{"&H7FFF", "32766", "&O17"};
    QTest::newRow("leading numbers") << QStringList{"7 and more", "6.9", "1e1x"};
}

void TestComparison::marksAgreeWithTheSort()
{
    QFETCH(QStringList, typed);
    // Sorting a roster of the same records gives the sort's choice of first place independently of
    // Comparison.
    Roster roster;
    for (const CharacterRecord &record : withPsyche(typed))
        roster.append(record);
    SortByPsyche(roster);
    // A fresh, unsorted list keeps the cells in typed order, so index i still matches name c{i}.
    const Comparison comparison(withPsyche(typed));
    const Comparison::Row &psyche = comparison.rows().at(0);
    QList<bool> expected;
    // Exactly one cell is expected to be marked: the one whose name the sort put first.
    for (qsizetype i = 0; i < typed.size(); ++i)
        expected << (QStringLiteral("c%1").arg(i) == roster.at(0).Name);
    QCOMPARE(bests(psyche), expected);
}

// Row indexes follow fieldNames: 4 is Luck, 5 is Moon Stones and 7 is Pattern Mastery.
void TestComparison::wholeNumberFields()
{
    CharacterRecord mira = character(QStringLiteral("Mira"));
    mira.Luck = -3;
    mira.MoonStones = 2;
    mira.Pattern = 10;
    CharacterRecord bram = character(QStringLiteral("Bram"));
    bram.Luck = 4;
    bram.MoonStones = 2;
    bram.Pattern = -32768;
    const Comparison comparison({mira, bram});
    // Names come back in the order the records were given.
    QCOMPARE(comparison.names(), (QStringList{"Mira", "Bram"}));
    const Comparison::Row &luck = comparison.rows().at(4);
    QCOMPARE(cellTexts(luck), (QStringList{"-3", "4  Δ +7"}));
    QCOMPARE(bests(luck), (QList<bool>{false, true}));
    const Comparison::Row &moonStones = comparison.rows().at(5);
    QCOMPARE(cellTexts(moonStones), (QStringList{"2", "2  Δ ±0"}));
    QCOMPARE(bests(moonStones), (QList<bool>{false, false}));
    const Comparison::Row &pattern = comparison.rows().at(7);
    // −32768 − 10 = −32778 falls below the 16-bit range, so the difference must not be held in 16
    // bits.
    QCOMPARE(cellTexts(pattern), (QStringList{"10", "-32768  Δ −32778"}));
    QCOMPARE(bests(pattern), (QList<bool>{true, false}));
}

// Names and values that hold tabs or line ends still give one cell each.
void TestComparison::tabSeparatedForASpreadsheet()
{
    CharacterRecord mira = character(QStringLiteral("Mira"), QStringLiteral("Amber"));
    mira.Strength = Attribute(QStringLiteral("12"));
    mira.Luck = 5;
    CharacterRecord bram = character(QStringLiteral("Bram\tthe\nBold"), QStringLiteral("9"));
    bram.Strength = Attribute(QStringLiteral("very\tstrong"));
    bram.Pattern = 3;
    // The header starts with an empty cell and then the names. Tabs and line ends inside names and
    // values become single blanks, cells show no differences, rank words keep their points, and
    // every line ends in a line end.
    const QString expected = QStringLiteral("\tMira\tBram the Bold\n"
                                            "Psyche\tAmber (0)\t9\n"
                                            "Strength\t12\tvery strong\n"
                                            "Endurance\t0\t0\n"
                                            "Warfare\t0\t0\n"
                                            "Luck\t5\t0\n"
                                            "Moon Stones\t0\t0\n"
                                            "Points in reserve\t0\t0\n"
                                            "Pattern Mastery\t0\t3\n"
                                            "Logrus Mastery\t0\t0\n"
                                            "Trump Artistry\t0\t0\n"
                                            "Shape Shifting\t0\t0\n"
                                            "Power Words\t0\t0\n"
                                            "Sorcery\t0\t0\n"
                                            "Conjuration\t0\t0\n");
    QCOMPARE(Comparison({mira, bram}).tabSeparated(), expected);
}

void TestComparison::nothingCompared()
{
    // With no characters the table still has one row per field, but every row has no cells.
    const Comparison comparison({});
    QVERIFY(comparison.names().isEmpty());
    QCOMPARE(comparison.rows().size(), Comparison::fieldNames().size());
    for (const Comparison::Row &row : comparison.rows())
        QVERIFY(row.cells.isEmpty());
    // Header plus one line per field gives fieldNames().size() + 1 line ends.
    QCOMPARE(comparison.tabSeparated().count(u'\n'), Comparison::fieldNames().size() + 1);
}

// Runs the tests under a non-GUI application, so no display is needed.
QTEST_GUILESS_MAIN(TestComparison)
#include "tst_comparison.moc"
