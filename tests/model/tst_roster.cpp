/*
 * Checks Roster, a fixed number of character slots that fills from slot 0 without gaps. Three
 * helpers support the tests. One builds a record whose every field comes from its name. One fills
 * a roster with characters named "0", "1" and so on. One lists the names in the used slots. Tests
 * compare whole records, so a character that moves slots must arrive with all its fields.
 */
#include "model/Roster.h"

#include <QTest>

namespace {

// Every field is derived from the name. After a removal, the record in a slot can therefore be
// compared whole against character(name) to prove that nothing was mixed up.
CharacterRecord character(const QString &name)
{
    CharacterRecord record;
    record.Name = name;
    record.Psyche = Attribute(name + QStringLiteral("-psyche"));
    record.ImageFile = name + QStringLiteral(".png");
    record.SubplotCount = 1;
    record.SubplotNames[1] = name + QStringLiteral(" plot");
    return record;
}

// Reads slots 0 to RosterCount()-1, which relies on the used slots running from 0 without gaps.
QStringList usedNames(const Roster &roster)
{
    QStringList names;
    for (int i = 0; i < roster.RosterCount(); ++i)
        names << roster.at(i).Name;
    return names;
}

Roster rosterOf(int count)
{
    Roster roster;
    for (int i = 0; i < count; ++i)
        roster.append(character(QString::number(i)));
    return roster;
}

} // namespace

// The roster's slots: characters appended in the next slot and never past the last, removal moving
// later characters up and clearing the slot left behind, and slots out of range raising an error.
class TestRoster : public QObject
{
    Q_OBJECT

private slots:
    void startsEmpty();
    void appendFillsNextSlot();
    void appendBeyondLastSlotIsRefused();
    void recordIsAValue();
    void removeCharacter_data();
    void removeCharacter();
    void removeCharacterFromFullRoster();
    void removeAll();
    void newCharacterInheritsNothingFromSpareSlot();
    void outOfRangeSlots_data();
    void outOfRangeSlots();
};

void TestRoster::startsEmpty()
{
    Roster roster;
    QCOMPARE(roster.RosterCount(), 0);
    QVERIFY(roster.isEmpty());
    QVERIFY(!roster.isUsedSlot(0));
    // An unused slot, even the last one, reads as a default record rather than raising an error.
    QCOMPARE(roster.at(Roster::LastSlot), CharacterRecord{});
    QVERIFY(!roster.at(0).Psyche.hasValue());
}

void TestRoster::appendFillsNextSlot()
{
    Roster roster;
    // append returns the slot it filled.
    QCOMPARE(roster.append(character("A")), 0);
    QCOMPARE(roster.append(character("B")), 1);
    QCOMPARE(roster.RosterCount(), 2);
    QCOMPARE(usedNames(roster), QStringList({"A", "B"}));
    QVERIFY(roster.isUsedSlot(1));
    QVERIFY(!roster.isUsedSlot(2));
    // isUsedSlot answers false for a negative slot instead of throwing as at() does.
    QVERIFY(!roster.isUsedSlot(-1));
}

void TestRoster::appendBeyondLastSlotIsRefused()
{
    // SlotCount characters fill every slot. One more append throws RosterRangeError and leaves the
    // count unchanged.
    Roster roster = rosterOf(Roster::SlotCount);
    QVERIFY(roster.isFull());
    QVERIFY_THROWS_EXCEPTION(RosterRangeError, roster.append(character("extra")));
    QCOMPARE(roster.RosterCount(), Roster::SlotCount);
}

void TestRoster::recordIsAValue()
{
    Roster roster;
    roster.append(character("A"));
    // at() hands out a copy. Editing the copy, down to one subplot name, leaves the roster's
    // record as it was.
    CharacterRecord copy = roster.at(0);
    copy.SubplotNames[1] = "changed";
    QCOMPARE(roster.at(0).SubplotNames[1], QStringLiteral("A plot"));
}

void TestRoster::removeCharacter_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("removed");
    QTest::addColumn<QStringList>("remaining");

    QTest::newRow("middle of three") << 3 << 1 << QStringList{"0", "2"};
    QTest::newRow("first of three") << 3 << 0 << QStringList{"1", "2"};
    QTest::newRow("last of three") << 3 << 2 << QStringList{"0", "1"};
    QTest::newRow("only one") << 1 << 0 << QStringList{};
}

void TestRoster::removeCharacter()
{
    QFETCH(int, count);
    QFETCH(int, removed);
    QFETCH(QStringList, remaining);

    Roster roster = rosterOf(count);
    roster.RemoveCharacter(removed);
    QCOMPARE(roster.RosterCount(), count - 1);
    QCOMPARE(usedNames(roster), remaining);
    // Each character keeps its own fields after moving up.
    for (int i = 0; i < roster.RosterCount(); ++i)
        QCOMPARE(roster.at(i), character(remaining.at(i)));
    // Slot count-1 held the last character before the removal. After the others move up it must be
    // a default record, with no stale copy left behind.
    QCOMPARE(roster.at(count - 1), CharacterRecord{});
}

void TestRoster::removeCharacterFromFullRoster()
{
    Roster roster = rosterOf(Roster::SlotCount);
    // The names in a full roster run from "0" to "100", so SlotCount is 101. Removing slot 50
    // moves "51" into slot 50 and "100" into slot 99, which empties LastSlot.
    roster.RemoveCharacter(50);
    QCOMPARE(roster.RosterCount(), Roster::SlotCount - 1);
    QCOMPARE(roster.at(50).Name, QStringLiteral("51"));
    QCOMPARE(roster.at(99).Name, QStringLiteral("100"));
    QCOMPARE(roster.at(Roster::LastSlot), CharacterRecord{});
}

void TestRoster::removeAll()
{
    Roster roster = rosterOf(3);
    roster.removeAll();
    QCOMPARE(roster.RosterCount(), 0);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(roster.at(i), CharacterRecord{});
}

// A record appended after removeAll must equal what was passed in, with no subplot count or
// picture left from an earlier occupant of the slot.
void TestRoster::newCharacterInheritsNothingFromSpareSlot()
{
    Roster roster = rosterOf(2);
    roster.removeAll();
    CharacterRecord fresh;
    fresh.Name = "New";
    roster.append(fresh);
    QCOMPARE(roster.at(0), fresh);
    QCOMPARE(roster.at(0).SubplotCount, qint16(0));
    QVERIFY(roster.at(0).ImageFile.isEmpty());
}

void TestRoster::outOfRangeSlots_data()
{
    QTest::addColumn<int>("slot");
    // SlotCount is one past the last slot and is the smallest index that is too large.
    QTest::newRow("one past the last") << Roster::SlotCount;
    QTest::newRow("negative") << -1;
}

void TestRoster::outOfRangeSlots()
{
    QFETCH(int, slot);
    Roster roster;
    try {
        // at() on a slot out of range throws RosterRangeError. The error carries its fixed number,
        // the slot asked for, and a description that names 101, the number of slots.
        roster.at(slot);
        QFAIL("no error raised");
    } catch (const RosterRangeError &error) {
        QCOMPARE(error.number(), RosterRangeError::Number);
        QCOMPARE(error.slot(), slot);
        QVERIFY(error.description().contains("101"));
    }
}

QTEST_GUILESS_MAIN(TestRoster)
#include "tst_roster.moc"
