/*
 * Checks the roster sorts on small rosters built here: MoveRecord, SortByName, the four attribute
 * sorts, SortByLuck and the SortKey dispatch of sortRoster. One table of attribute rows runs over
 * all four attribute sorts through AttributeSorts. Each run compares both the texts written back
 * and the new order of names. One test switches the C locale and restores it with a scope guard.
 */
#include "model/Roster.h"
#include "ranking/RosterSorts.h"

#include <QScopeGuard>
#include <QTest>

#include <clocale>
#include <string>

namespace {

// A roster of characters named "c0", "c1", ... whose given attribute holds
// the given texts.
Roster rosterWith(Attribute CharacterRecord::*field, const QStringList &texts)
{
    Roster roster;
    for (int i = 0; i < texts.size(); ++i) {
        CharacterRecord record;
        record.Name = QStringLiteral("c%1").arg(i);
        record.*field = Attribute(texts.at(i));
        roster.append(record);
    }
    return roster;
}

QStringList names(const Roster &roster)
{
    QStringList result;
    for (int i = 0; i < roster.RosterCount(); ++i)
        result << roster.at(i).Name;
    return result;
}

QStringList texts(const Roster &roster, Attribute CharacterRecord::*field)
{
    QStringList result;
    for (int i = 0; i < roster.RosterCount(); ++i)
        result << (roster.at(i).*field).text();
    return result;
}

using AttributeSort = void (*)(Roster &);

// Pairs an attribute sort with the field it orders and rewrites.
struct AttributeSortCase
{
    AttributeSort sort;
    Attribute CharacterRecord::*field;
};

// Every attributeSorts row runs against each of these four.
const AttributeSortCase AttributeSorts[] = {
    {SortByPsyche, &CharacterRecord::Psyche},
    {SortByStrength, &CharacterRecord::Strength},
    {SortByEndurance, &CharacterRecord::Endurance},
    {SortByWarfare, &CharacterRecord::Warfare},
};

} // namespace

// The roster sorts: by name without regard to case, by Luck, and by each attribute highest first
// with rank words at their points, which the sort writes back as words. Every sort is stable and
// moves whole records.
class TestRosterSorts : public QObject
{
    Q_OBJECT

private slots:
    void moveRecord_data();
    void moveRecord();
    void sortByName_data();
    void sortByName();
    void attributeSorts_data();
    void attributeSorts();
    void attributeSortConvertsOnlyItsOwnAttribute();
    void noValueSortsAsZero();
    void fractionsSortUnderDecimalCommaLocale();
    void sortByLuck();
    void sortsMoveWholeRecords();
    void sortRosterDispatches();
};

void TestRosterSorts::moveRecord_data()
{
    QTest::addColumn<int>("src");
    QTest::addColumn<int>("dst");
    QTest::addColumn<QStringList>("order");

    // Record 5 is taken out and put in at 2, and records 2 to 4 shift down one slot. A move to a
    // later slot is expected to leave the roster as it was.
    QTest::newRow("5 to 2") << 5 << 2 << QStringList{"c0", "c1", "c5", "c2", "c3", "c4"};
    QTest::newRow("same slot") << 2 << 2 << QStringList{"c0", "c1", "c2", "c3", "c4", "c5"};
    QTest::newRow("backwards") << 2 << 5 << QStringList{"c0", "c1", "c2", "c3", "c4", "c5"};
    QTest::newRow("last to first") << 5 << 0 << QStringList{"c5", "c0", "c1", "c2", "c3", "c4"};
}

void TestRosterSorts::moveRecord()
{
    QFETCH(int, src);
    QFETCH(int, dst);
    QFETCH(QStringList, order);

    // The texts are empty because only the names matter here.
    Roster roster = rosterWith(&CharacterRecord::Psyche, {"", "", "", "", "", ""});
    MoveRecord(roster, src, dst);
    QCOMPARE(names(roster), order);
}

void TestRosterSorts::sortByName_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("after");

    QTest::newRow("empty") << QStringList{} << QStringList{};
    QTest::newRow("one") << QStringList{"Zed"} << QStringList{"Zed"};
    // "bob" and "BOB" are equal without case, so they keep their input order.
    QTest::newRow("case-insensitive and stable")
        << QStringList{"bob", "Alice", "BOB"} << QStringList{"Alice", "bob", "BOB"};
    QTest::newRow("equal names keep order")
        << QStringList{"BOB", "Carl", "bob"} << QStringList{"BOB", "bob", "Carl"};
    // É collates as E, so "Émile" comes before "Eve" because m comes before v.
    QTest::newRow("accented letters collate with their base")
        << QStringList{"Zoe", "Émile", "Eve", "ada"} << QStringList{"ada", "Émile", "Eve", "Zoe"};
}

void TestRosterSorts::sortByName()
{
    QFETCH(QStringList, before);
    QFETCH(QStringList, after);

    Roster roster;
    for (const QString &name : before) {
        CharacterRecord record;
        record.Name = name;
        roster.append(record);
    }
    SortByName(roster);
    QCOMPARE(names(roster), after);
}

void TestRosterSorts::attributeSorts_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QStringList>("order");

    // Rank words sit at fixed points, as the next rows show: Amber at 0, Chaos at -10 and Human at
    // -25. That gives 12, 5, Amber, -5, Chaos, Human.
    QTest::newRow("rank words at their points")
        << QStringList{"5", "Amber", "-5", "chaos", "Human", "12"}
        << QStringList{"12", "5", "Amber", "-5", "Chaos", "Human"}
        << QStringList{"c5", "c0", "c1", "c2", "c3", "c4"};
    // Even a single record gets "amber" rewritten as "Amber".
    QTest::newRow("one character still normalised")
        << QStringList{"amber"} << QStringList{"Amber"} << QStringList{"c0"};
    // Each of these numbers is written back as its rank word.
    QTest::newRow("numbers become rank words")
        << QStringList{"-10", "0", "-25"} << QStringList{"Amber", "Chaos", "Human"}
        << QStringList{"c1", "c0", "c2"};
    QTest::newRow("equal values keep their order")
        << QStringList{"3", "7", "3", "7"} << QStringList{"7", "7", "3", "3"}
        << QStringList{"c1", "c3", "c0", "c2"};
    // 12.5 ranks above 12.3, so neither is rounded to 12.
    QTest::newRow("fractions compare unrounded")
        << QStringList{"12.3", "12.5", "7.5", "8"} << QStringList{"12.5", "12.3", "8", "7.5"}
        << QStringList{"c1", "c0", "c3", "c2"};
    // "abc" counts as 0 and keeps its text, while the "0" after it becomes "Amber"; the two are
    // tied, so they keep their input order.
    QTest::newRow("words count as zero")
        << QStringList{"abc", "-1", "4", "0"} << QStringList{"4", "abc", "Amber", "-1"}
        << QStringList{"c2", "c0", "c3", "c1"};
    // "3 dogs" reads as 3 and "12abc" as 12.
    QTest::newRow("leading number of mixed text")
        << QStringList{"3 dogs", "12abc", "99999"} << QStringList{"99999", "12abc", "3 dogs"}
        << QStringList{"c2", "c1", "c0"};
    // Texts the filter and the summary take as no number still sort at
    // their leading number.
    QTest::newRow("number forms read as the leading number")
        << QStringList{"1,234", "&H10", "1 2", "5"} << QStringList{"&H10", "1 2", "5", "1,234"}
        << QStringList{"c1", "c2", "c3", "c0"};
    // Values beyond 16 bits keep their size, and the empty text sorts as 0 between 40000 and
    // -40000.
    QTest::newRow("beyond 16 bits")
        << QStringList{"-40000", "1e9", "40000", ""} << QStringList{"1e9", "40000", "", "-40000"}
        << QStringList{"c1", "c2", "c3", "c0"};
}

void TestRosterSorts::attributeSorts()
{
    QFETCH(QStringList, before);
    QFETCH(QStringList, after);
    QFETCH(QStringList, order);

    // Each sort gets its own roster, built from the row.
    for (const AttributeSortCase &sortCase : AttributeSorts) {
        Roster roster = rosterWith(sortCase.field, before);
        sortCase.sort(roster);
        QCOMPARE(texts(roster, sortCase.field), after);
        QCOMPARE(names(roster), order);
        QCOMPARE(roster.RosterCount(), before.size());
    }
}

void TestRosterSorts::attributeSortConvertsOnlyItsOwnAttribute()
{
    Roster roster;
    CharacterRecord record;
    record.Psyche = Attribute("0");
    record.Strength = Attribute("0");
    record.Endurance = Attribute("amber");
    record.Warfare = Attribute("-10");
    roster.append(record);

    SortByStrength(roster);
    // Only Strength's "0" becomes "Amber"; Psyche's "0", the lowercase "amber" and "-10" stay as
    // written.
    QCOMPARE(roster.at(0).Strength.text(), QStringLiteral("Amber"));
    QCOMPARE(roster.at(0).Psyche.text(), QStringLiteral("0"));
    QCOMPARE(roster.at(0).Endurance.text(), QStringLiteral("amber"));
    QCOMPARE(roster.at(0).Warfare.text(), QStringLiteral("-10"));
}

void TestRosterSorts::noValueSortsAsZero()
{
    Roster roster = rosterWith(&CharacterRecord::Psyche, {"-3", "", "2"});
    // An attribute with no value at all, unlike the empty text.
    roster.at(1).Psyche = Attribute::none();
    SortByPsyche(roster);
    // It sorts as 0, between 2 and -3.
    QCOMPARE(names(roster), QStringList({"c2", "c1", "c0"}));
    // It is not rewritten as "Amber", even though 0 is Amber's point.
    QVERIFY(!roster.at(1).Psyche.hasValue());
}

// QApplication sets the process locale from the user's environment; a German
// user's decimal comma must not cut "12.7" down to 12.
void TestRosterSorts::fractionsSortUnderDecimalCommaLocale()
{
    // Copied into a std::string, because the pointer setlocale returns may be overwritten by the
    // next call.
    const std::string previousLocale = std::setlocale(LC_ALL, nullptr);
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
        QSKIP("The de_DE.UTF-8 locale is not installed (localedef -i de_DE -f UTF-8 de_DE.UTF-8 "
              "adds it), so the sorts were not checked under a decimal comma.");
    const auto restoreLocale = qScopeGuard([&] { std::setlocale(LC_ALL, previousLocale.c_str()); });

    Roster roster = rosterWith(&CharacterRecord::Psyche, {"12.2", "3", "12.7", "2.5e1"});
    SortByPsyche(roster);
    // The expected order is 25, 12.7, 12.2, 3; a reading bound to the locale would stop at the
    // dot.
    QCOMPARE(names(roster), QStringList({"c3", "c2", "c0", "c1"}));
}

void TestRosterSorts::sortByLuck()
{
    Roster roster;
    // Highest first; the two 3s keep their order, c0 and then c3.
    const int lucks[] = {3, -7, 0, 3, 12};
    for (int i = 0; i < 5; ++i) {
        CharacterRecord record;
        record.Name = QStringLiteral("c%1").arg(i);
        record.Luck = qint16(lucks[i]);
        roster.append(record);
    }
    SortByLuck(roster);
    QCOMPARE(names(roster), QStringList({"c4", "c0", "c3", "c2", "c1"}));
}

void TestRosterSorts::sortsMoveWholeRecords()
{
    Roster roster;
    for (int i = 0; i < 3; ++i) {
        CharacterRecord record;
        record.Name = QStringLiteral("c%1").arg(i);
        // Luck 0, 1 and 2, so the sort reverses the roster.
        record.Luck = qint16(i);
        record.BioText = QStringLiteral("bio %1").arg(i);
        record.SubplotCount = qint16(i);
        record.SubplotNames[1] = QStringLiteral("plot %1").arg(i);
        record.Conjuration = qint16(10 * i);
        roster.append(record);
    }
    SortByLuck(roster);
    for (int i = 0; i < 3; ++i) {
        const CharacterRecord &record = roster.at(i);
        const int original = 2 - i;
        QCOMPARE(record.Name, QStringLiteral("c%1").arg(original));
        QCOMPARE(record.BioText, QStringLiteral("bio %1").arg(original));
        QCOMPARE(record.SubplotNames[1], QStringLiteral("plot %1").arg(original));
        QCOMPARE(int(record.Conjuration), 10 * original);
    }
    // Past the three records, at(3) is expected to give a default record, so nothing was written
    // beyond the count.
    QCOMPARE(roster.at(3), CharacterRecord{});
}

void TestRosterSorts::sortRosterDispatches()
{
    // Warfare 9 comes first, and the name sort then restores c0, c1.
    Roster roster = rosterWith(&CharacterRecord::Warfare, {"1", "9"});
    sortRoster(roster, SortKey::Warfare);
    QCOMPARE(names(roster), QStringList({"c1", "c0"}));
    sortRoster(roster, SortKey::Name);
    QCOMPARE(names(roster), QStringList({"c0", "c1"}));
}

QTEST_GUILESS_MAIN(TestRosterSorts)
#include "tst_rostersorts.moc"
