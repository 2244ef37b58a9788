/*
 * Checks the per-column figures that RosterSummary builds over a chosen subset of a roster, and
 * the tab-separated text that RosterTable makes of chosen rows. Rosters are built in memory by
 * rosterOf, so no window or file is involved. RosterSummary::of takes the roster and a list of row
 * indices. It exposes, for each column, counts of numbers, texts and empty values with lowest,
 * mean and highest, plus a short text(). RosterTable::tabSeparated takes the same kind of index
 * list and gives a header followed by the chosen rows, each ended by CRLF.
 */
#include "filter/RosterSummary.h"
#include "filter/RosterTable.h"
#include "model/Roster.h"

#include <QTest>

namespace {

// Builds a roster with one character per inner list, named c0, c1 and so on. Each inner list must
// hold four texts, read in order as Psyche, Strength, Endurance and Warfare, and lucks must be as
// long as attributes. Only the Warfare text "(none)" becomes Attribute::none(); in the other three
// slots that text is kept as ordinary text.
Roster rosterOf(const QList<QStringList> &attributes, const QList<qint16> &lucks)
{
    Roster roster;
    for (qsizetype i = 0; i < attributes.size(); ++i) {
        CharacterRecord record;
        record.Name = QStringLiteral("c%1").arg(i);
        record.Psyche = Attribute(attributes[i][0]);
        record.Strength = Attribute(attributes[i][1]);
        record.Endurance = Attribute(attributes[i][2]);
        record.Warfare = attributes[i][3] == u"(none)" ? Attribute::none() : Attribute(attributes[i][3]);
        record.Luck = lucks[i];
        roster.append(record);
    }
    return roster;
}

} // namespace

// The figures of the shown characters, and their rows as a table, without
// any window.
class TestRosterSummary : public QObject
{
    Q_OBJECT

private slots:
    void figuresOfTheGivenSlots();
    void attributeCountsByItsNumber_data();
    void attributeCountsByItsNumber();
    void textShowsEveryColumn_data();
    void textShowsEveryColumn();
    void tableHoldsTheExportColumns();
    void tableGuardsFormulaCells();
};

void TestRosterSummary::figuresOfTheGivenSlots()
{
    // Rows 0 to 2 are summarised and row 3, all 999, is left out, so a 999 in any figure would
    // show that the wrong rows were read. The expected figures imply Amber reads as 0, Human as
    // -25 and chaos as -10: Psyche averages 0, 45 and -5 to 40/3, and Strength averages 30, -25
    // and -10 to -5/3.
    const Roster roster = rosterOf({{"Amber", "30", "12abc", "(none)"},
                                    {"45", "Human", "7.5", "chaos"},
                                    {"-5", "chaos", " 3 ", "P1"},
                                    {"999", "999", "999", "999"}},
                                   {3, -2, 0, 100});
    const RosterSummary summary = RosterSummary::of(roster, {0, 1, 2});
    QCOMPARE(summary.count(), 3);
    const auto &psyche = summary.columns()[0];
    QCOMPARE(psyche.numbers, 3);
    QCOMPARE(psyche.texts, 0);
    QCOMPARE(psyche.lowest, -5.0);
    QCOMPARE(psyche.mean, 40.0 / 3);
    QCOMPARE(psyche.highest, 45.0);
    const auto &strength = summary.columns()[1];
    QCOMPARE(strength.lowest, -25.0);
    QCOMPARE(strength.mean, -5.0 / 3);
    QCOMPARE(strength.highest, 30.0);
    const auto &endurance = summary.columns()[2];
    QCOMPARE(endurance.numbers, 2); // "12abc" is no number
    QCOMPARE(endurance.texts, 1);
    // Only 7.5 and the trimmed " 3 " count, so the mean is (7.5 + 3) / 2 = 5.25.
    QCOMPARE(endurance.mean, 5.25);
    const auto &warfare = summary.columns()[3];
    QCOMPARE(warfare.numbers, 1); // "P1" and no value are left out
    QCOMPARE(warfare.texts, 1);
    QCOMPARE(warfare.empty, 1);
    // The lone number is the rank word chaos, so lowest and highest are both -10.
    QCOMPARE(warfare.lowest, -10.0);
    QCOMPARE(warfare.highest, -10.0);
    const auto &luck = summary.columns()[4];
    QCOMPARE(luck.lowest, -2.0);
    // Luck is a plain integer for every row: (3 - 2 + 0) / 3 = 1/3.
    QCOMPARE(luck.mean, 1.0 / 3);
    QCOMPARE(luck.highest, 3.0);
}

// Each attribute counts as the filter and the chart read it: a number, a
// text apart, or empty apart.
void TestRosterSummary::attributeCountsByItsNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("numbers");
    QTest::addColumn<int>("texts");
    QTest::addColumn<int>("empty");
    QTest::addColumn<double>("value");
    // value is the highest Warfare figure expected. &H10 is read as 16, while 1,234 and 12abc
    // count as texts rather than as their leading digits, and then highest stays 0.0.
    QTest::newRow("number") << " 7.5 " << 1 << 0 << 0 << 7.5;
    QTest::newRow("rank word") << "chaos" << 1 << 0 << 0 << -10.0;
    QTest::newRow("hexadecimal") << "&H10" << 1 << 0 << 0 << 16.0;
    QTest::newRow("thousands separator") << "1,234" << 0 << 1 << 0 << 0.0;
    QTest::newRow("leading number") << "12abc" << 0 << 1 << 0 << 0.0;
    QTest::newRow("empty") << "" << 0 << 0 << 1 << 0.0;
    QTest::newRow("blanks") << "   " << 0 << 0 << 1 << 0.0;
    QTest::newRow("no value") << "(none)" << 0 << 0 << 1 << 0.0;
}

void TestRosterSummary::attributeCountsByItsNumber()
{
    QFETCH(QString, text);
    QFETCH(int, numbers);
    QFETCH(int, texts);
    QFETCH(int, empty);
    QFETCH(double, value);
    // Only the Warfare text varies; the other three attributes are fixed at 1, so they cannot
    // disturb the column under check.
    const Roster roster = rosterOf({{"1", "1", "1", text}}, {0});
    const RosterSummary summary = RosterSummary::of(roster, {0});
    const auto &warfare = summary.columns()[3];
    QCOMPARE(warfare.numbers, numbers);
    QCOMPARE(warfare.texts, texts);
    QCOMPARE(warfare.empty, empty);
    QCOMPARE(warfare.highest, value);
}

void TestRosterSummary::textShowsEveryColumn_data()
{
    QTest::addColumn<std::vector<int>>("chosen");
    QTest::addColumn<QString>("text");
    // The figures are those of figuresOfTheGivenSlots without its fourth row. Means are shown to
    // one decimal place, so 40/3 becomes 13.3 and 5.25 becomes 5.3, and whole values are shown
    // without a decimal part.
    QTest::newRow("all") << std::vector<int>{0, 1, 2}
                         << QStringLiteral("3 characters \u00b7 low/mean/high: PSY -5/13.3/45 \u00b7 STR -25/-1.7/30"
                                           "\nEND 3/5.3/7.5 (1 text) \u00b7 WAR -10/-10/-10 (1 text, 1 empty) "
                                           "\u00b7 LUCK -2/0.3/3");
    // Row 2 alone: chaos in Strength gives -10 and P1 leaves Warfare with no numbers, so only its
    // text count is shown. A count of one takes the singular "character".
    QTest::newRow("one") << std::vector<int>{2}
                         << QStringLiteral("1 character \u00b7 low/mean/high: PSY -5/-5/-5 \u00b7 STR -10/-10/-10"
                                           "\nEND 3/3/3 \u00b7 WAR no numbers (1 text) \u00b7 LUCK 0/0/0");
    // An empty selection gives a fixed sentence instead of any figures.
    QTest::newRow("none") << std::vector<int>{} << QStringLiteral("No characters shown");
}

void TestRosterSummary::textShowsEveryColumn()
{
    QFETCH(std::vector<int>, chosen);
    QFETCH(QString, text);
    // The same three characters serve every data row; only the chosen indices differ.
    const Roster roster = rosterOf(
        {{"Amber", "30", "12abc", "(none)"}, {"45", "Human", "7.5", "chaos"}, {"-5", "chaos", " 3 ", "P1"}},
        {3, -2, 0});
    QCOMPARE(RosterSummary::of(roster, chosen).text(), text);
}

// Tabs, quotes and line breaks inside a field stay inside it.
void TestRosterSummary::tableHoldsTheExportColumns()
{
    Roster roster = rosterOf({{"1", "2", "3", "4"}, {"5", "6", "7", "8"}}, {1, 2});
    roster.at(1).Name = QStringLiteral("Tab\there");
    roster.at(1).BioText = QStringLiteral("Said \"no\"\r\nthen left");
    roster.at(1).SubplotCount = 1;
    roster.at(1).SubplotNames[1] = QStringLiteral("Plot");
    roster.at(1).SubplotText[1] = QStringLiteral("Text");
    // Only row 1 is exported, so the header is followed by its fields alone; row 0 is there to
    // show that the index is honoured.
    const QString table = RosterTable::tabSeparated(roster, {1});
    const QStringList lines = table.split(QStringLiteral("\r\n"));
    QCOMPARE(lines.size(), 4); // the bio's line break, and the last row's end
    QCOMPARE(lines[0],
             QStringLiteral("Name\tPsyche\tStrength\tEndurance\tWarfare\tLuck\tMoon Stones\tPoints in reserve\t"
                            "Pattern Mastery\tLogrus Mastery\tTrump Artistry\tShape Shifting\tPower Words\t"
                            "Sorcery\tConjuration\tPicture\tBio\tSubplot 1 Name\tSubplot 1 Text"));
    // Fields holding a tab or a quote are wrapped in quotes, with inner quotes doubled. The empty
    // field after the nine zeros is the Picture column, and Luck shows 2, taken from lucks[1].
    QCOMPARE(lines[1], QStringLiteral("\"Tab\there\"\t5\t6\t7\t8\t2\t0\t0\t0\t0\t0\t0\t0\t0\t0\t\t\"Said \"\"no\"\""));
    // The quoted bio ends on this line, and the subplot fields follow it unquoted.
    QCOMPARE(lines[2], QStringLiteral("then left\"\tPlot\tText"));
    QCOMPARE(lines[3], QString());
}

// A pasted cell that a spreadsheet would run as a formula stays text, as in
// the CSV export; a negative number stays a number.
void TestRosterSummary::tableGuardsFormulaCells()
{
    Roster roster = rosterOf({{"-10", "6", "7", "8"}}, {1});
    roster.at(0).Name = QStringLiteral("=SUM(A1)");
    // at(1) is the first data row, after the header. Psyche is -10, so a leading minus in a real
    // number is shown to pass through without a prefix.
    const QStringList row = RosterTable::tabSeparated(roster, {0}).split(QStringLiteral("\r\n")).at(1).split(u'\t');
    // A leading = gets an apostrophe in front, so the cell reads as text.
    QCOMPARE(row.at(0), QStringLiteral("'=SUM(A1)"));
    QCOMPARE(row.at(1), QStringLiteral("-10"));
}

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestRosterSummary)
#include "tst_rostersummary.moc"
