/*
 * Tests the main window's character entry form end to end through GuiDriver: typing into named
 * boxes, clicking Add/Change, Edit, Cancel, Clear and Delete, and selecting rows in the lstRank
 * list. Each test starts from a fresh MainWindowFixture and checks three things: the roster the
 * window writes into, the list rows and box states shown, and the messages recorded by
 * ScriptedDialogs in place of real message boxes. The form has an entry mode, where btnAdd reads
 * "Add" and btnClear is shown, and a change mode, entered through Edit, where btnAdd reads
 * "Change" and btnCancel is shown. Box texts are checked in a fixed order, and what each becomes
 * when stored depends on the box. Any change of selection takes the form out of change mode
 * without storing the typed values.
 */
#include "GuiDriver.h"
#include "MainWindowFixture.h"
#include "ScriptedDialogs.h"
#include "mainwindow/Form1.h"
#include "model/Roster.h"
#include "widgets/MultiLineTextBox.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <memory>

using GuiDriver::click;
using GuiDriver::find;
using GuiDriver::type;

// Adding, changing, clearing and deleting characters through the entry form.
class TestForm1Entry : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void addsThreeCharacters();
    void requiredFieldsAreCheckedInOrder_data();
    void requiredFieldsAreCheckedInOrder();
    void boxTextsConvertOnAdd();
    void wholeNumberBoxesRefuseOtherTexts_data();
    void wholeNumberBoxesRefuseOtherTexts();
    void fiftyCharactersIsTheLimit();
    void addStoresTheBioTypedForTheNewCharacter();
    void newCharacterNeverTakesAnotherCharactersBio();
    void editThenChangeRewritesTheSelectedCharacter();
    void refusedChangeStoresNothing();
    void changeKeepsLoadedTextsLongerThanTheBoxes();
    void cancelChangeLeavesTheRecord();
    void changeWithoutSelectionStoresNothing();
    void editAfterAddNewDoesNothing();
    void clearResetsTheBoxes();
    void deleteRemovesTheSelectedRow();
    void deleteWithoutSelectionRemovesNothing();
    void selectionChangeEndsChangeMode_data();
    void selectionChangeEndsChangeMode();

private:
    QTreeWidget *list() const { return find<QTreeWidget>(&m_fixture.window(), QStringLiteral("lstRank")); }
    // Takes a Latin-1 name so the checks can pass plain literals such as "txtName".
    QLineEdit *box(const char *name) const { return find<QLineEdit>(&m_fixture.window(), QString::fromLatin1(name)); }
    QPushButton *button(const char *name) const
    {
        return find<QPushButton>(&m_fixture.window(), QString::fromLatin1(name));
    }
    MultiLineTextBox *bio() const { return find<MultiLineTextBox>(&m_fixture.window(), QStringLiteral("Bio")); }
    void addThree();
    void fillRequired();
    // Entry mode with freshly reset boxes: caption "Add", Clear shown, Cancel hidden, name and
    // psyche empty, and Moon Stones and Pattern back to "0".
    bool inEntryModeWithClearedBoxes() const;

    MainWindowFixture m_fixture;
    // These references read from m_fixture as they are initialised, so they must stay declared
    // after it; members are initialised in declaration order.
    Roster &m_roster = m_fixture.roster();
    ScriptedDialogs &m_dialogs = m_fixture.dialogs();
};

void TestForm1Entry::init()
{
    m_fixture.setUp();
}

void TestForm1Entry::cleanup()
{
    m_fixture.tearDown();
}

void TestForm1Entry::addThree()
{
    // The Psyche to Warfare slots take any text, so "amber", "Chaos" and "Human" are stored as
    // given, while Luck is a whole number (-3 here).
    GuiDriver::addCharacter(&m_fixture.window(), {"Anna", "12", "amber", "5", "Chaos", "-3"});
    GuiDriver::addCharacter(&m_fixture.window(), {"Bob", "7", "8", "9", "10", "4"});
    GuiDriver::addCharacter(&m_fixture.window(), {"Cleo", "Human", "1", "2", "3", "0"});
}

void TestForm1Entry::fillRequired()
{
    // AddNew opens the entry boxes; Name and the five required boxes are filled, and every other
    // box keeps its default.
    click(&m_fixture.window(), QStringLiteral("AddNew"));
    type(&m_fixture.window(), QStringLiteral("txtName"), QStringLiteral("Dora"));
    for (const char *name : {"txtPsyche", "txtStrength", "txtEndurance", "txtWarfare", "txtLuck"})
        type(&m_fixture.window(), QString::fromLatin1(name), QStringLiteral("1"));
}

bool TestForm1Entry::inEntryModeWithClearedBoxes() const
{
    // The boxes are given in the order expected by requiredFieldsAreCheckedInOrder.
    return button("btnAdd")->text() == QStringLiteral("Add") && button("btnClear")->isVisible()
           && button("btnCancel")->isHidden() && box("txtName")->text().isEmpty()
           && box("txtPsyche")->text().isEmpty() && box("txtMoonStones")->text() == QStringLiteral("0")
           && box("txtPattern")->text() == QStringLiteral("0");
}

void TestForm1Entry::addsThreeCharacters()
{
    addThree();
    QCOMPARE(m_dialogs.messages().size(), 0);
    QCOMPARE(m_roster.RosterCount(), 3);
    // Each row is its rank followed by Name, the four attributes and Luck, joined with "|".
    QCOMPARE(GuiDriver::rowTexts(list()),
             (QStringList{"1|Anna|12|amber|5|Chaos|-3", "2|Bob|7|8|9|10|4", "3|Cleo|Human|1|2|3|0"}));
    // After a successful Add the window reports -2 here; a refused Add leaves -1, as
    // wholeNumberBoxesRefuseOtherTexts shows.
    QCOMPARE(m_fixture.window().CurrentIndex(), -2);
    QVERIFY(inEntryModeWithClearedBoxes());
    // After an Add the boxes lock again until AddNew is pressed; only txtPattern stays editable.
    for (const char *name : {"txtName", "txtPsyche", "txtStrength", "txtEndurance", "txtWarfare",
                             "txtLuck", "txtMoonStones", "txtPointsInReserve"})
        QVERIFY2(!box(name)->isEnabled(), name);
    QVERIFY(box("txtPattern")->isEnabled());
    QCOMPARE(bio()->text(), QString());
    QCOMPARE(m_roster.at(2).Name, QStringLiteral("Cleo"));
    QCOMPARE(m_roster.at(0).Luck, qint16(-3));
}

void TestForm1Entry::requiredFieldsAreCheckedInOrder_data()
{
    // With filled = 2, Name and Psyche hold "5", so the first empty box is Strength and its
    // message is the only one shown.
    QTest::addColumn<int>("filled"); // how many of the six boxes, in order, hold a text
    QTest::addColumn<QString>("message");
    QTest::newRow("none") << 0 << "Please enter a Name";
    QTest::newRow("name") << 1 << "Please enter a number for psyche";
    QTest::newRow("to psyche") << 2 << "Please enter a number for Strength";
    QTest::newRow("to strength") << 3 << "Please enter a number for Endurance";
    QTest::newRow("to endurance") << 4 << "Please enter a number for Warfare";
    QTest::newRow("to warfare") << 5 << "Please enter a number for Luck";
}

void TestForm1Entry::requiredFieldsAreCheckedInOrder()
{
    QFETCH(int, filled);
    QFETCH(QString, message);
    const QStringList boxes{"txtName", "txtPsyche", "txtStrength", "txtEndurance", "txtWarfare", "txtLuck"};
    click(&m_fixture.window(), QStringLiteral("AddNew"));
    for (int i = 0; i < filled; ++i)
        type(&m_fixture.window(), boxes[i], QStringLiteral("5"));
    click(&m_fixture.window(), QStringLiteral("btnAdd"));
    QCOMPARE(m_dialogs.messageTexts(), QStringList{message});
    QCOMPARE(m_dialogs.messages().constFirst().title, QStringLiteral("Kestrin"));
    QCOMPARE(m_roster.RosterCount(), 0);
    QCOMPARE(list()->topLevelItemCount(), 0);
    // A refused Add leaves every text already typed in place.
    for (int i = 0; i < filled; ++i)
        QCOMPARE(find<QLineEdit>(&m_fixture.window(), boxes[i])->text(), QStringLiteral("5"));
}

void TestForm1Entry::boxTextsConvertOnAdd()
{
    click(&m_fixture.window(), QStringLiteral("AddNew"));
    // A single space counts as a name, and Psyche and Strength keep their texts since they take
    // any text.
    type(&m_fixture.window(), QStringLiteral("txtName"), QStringLiteral(" "));
    type(&m_fixture.window(), QStringLiteral("txtPsyche"), QStringLiteral("amber"));
    type(&m_fixture.window(), QStringLiteral("txtStrength"), QStringLiteral("abc"));
    type(&m_fixture.window(), QStringLiteral("txtEndurance"), QStringLiteral("1"));
    type(&m_fixture.window(), QStringLiteral("txtWarfare"), QStringLiteral("1"));
    type(&m_fixture.window(), QStringLiteral("txtLuck"), QStringLiteral("2.5"));
    type(&m_fixture.window(), QStringLiteral("txtMoonStones"), QStringLiteral("7.5"));
    type(&m_fixture.window(), QStringLiteral("txtPattern"), QStringLiteral("abc"));
    type(&m_fixture.window(), QStringLiteral("txtLogrus"), QStringLiteral("40000"));
    type(&m_fixture.window(), QStringLiteral("txtConjuration"), QStringLiteral("-12"));
    click(&m_fixture.window(), QStringLiteral("btnAdd"));
    QCOMPARE(m_dialogs.messages().size(), 0);
    const CharacterRecord &added = m_roster.at(0);
    QCOMPARE(added.Name, QStringLiteral(" "));
    QCOMPARE(added.Psyche.text(), QStringLiteral("amber"));
    QCOMPARE(added.Strength.text(), QStringLiteral("abc"));
    // Decimal texts are rounded to the nearest whole number, with halves going to the even one:
    // "2.5" becomes 2 and "7.5" becomes 8.
    QCOMPARE(added.Luck, qint16(2));
    QCOMPARE(added.MoonStones, qint16(8));
    // Unlike Luck, Pattern and Logrus store 0 instead of showing a message: "abc" is not a number
    // and 40000 is above 32767.
    QCOMPARE(added.Pattern, qint16(0));
    QCOMPARE(added.Logrus, qint16(0));
    QCOMPARE(added.Conjuration, qint16(-12));
}

void TestForm1Entry::wholeNumberBoxesRefuseOtherTexts_data()
{
    QTest::addColumn<QString>("boxName");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("luck not a number") << "txtLuck" << "abc"
                                       << "Please enter a whole number from -32768 to 32767 for Luck";
    QTest::newRow("moon stones too large") << "txtMoonStones" << "99999"
                                           << "Please enter a whole number from -32768 to 32767 for Moon Stones";
    // An empty Points box is refused even though the other whole-number boxes start at "0".
    QTest::newRow("points empty") << "txtPointsInReserve" << ""
                                  << "Please enter a whole number from -32768 to 32767 for Points in reserve";
}

void TestForm1Entry::wholeNumberBoxesRefuseOtherTexts()
{
    QFETCH(QString, boxName);
    QFETCH(QString, text);
    QFETCH(QString, message);
    fillRequired();
    type(&m_fixture.window(), boxName, text);
    click(&m_fixture.window(), QStringLiteral("btnAdd"));
    QCOMPARE(m_dialogs.messageTexts(), QStringList{message});
    QCOMPARE(m_roster.RosterCount(), 0);
    QCOMPARE(list()->topLevelItemCount(), 0);
    QCOMPARE(find<QLineEdit>(&m_fixture.window(), boxName)->text(), text);
    QCOMPARE(box("txtName")->text(), QStringLiteral("Dora"));
    // Focus moves to the refused box, and the text in it is kept for correction.
    QCOMPARE(QApplication::focusWidget()->objectName(), boxName);
    QCOMPARE(m_fixture.window().CurrentIndex(), -1);
}

void TestForm1Entry::fiftyCharactersIsTheLimit()
{
    // The roster is filled before the window is shown so the list is built from all 50 records,
    // not added one at a time.
    m_fixture.prepare();
    for (int i = 0; i < 50; ++i) {
        CharacterRecord character;
        character.Name = QStringLiteral("C%1").arg(i);
        m_roster.append(character);
    }
    m_fixture.showWindow();
    QCOMPARE(list()->topLevelItemCount(), 50);
    fillRequired();
    click(&m_fixture.window(), QStringLiteral("btnAdd"));
    // Adding a 51st is refused, the roster and list stay at 50, and the typed values are dropped.
    QCOMPARE(m_dialogs.messageTexts(),
             QStringList{"Array limit reached.  To add more, Increase the array size in options"});
    QCOMPARE(m_roster.RosterCount(), 50);
    QCOMPARE(list()->topLevelItemCount(), 50);
    QCOMPARE(box("txtName")->text(), QString()); // the typed values are cleared
}

void TestForm1Entry::addStoresTheBioTypedForTheNewCharacter()
{
    // Text already in the box must be cleared by AddNew, so it cannot become the new character's
    // bio.
    bio()->setText(QStringLiteral("left over"));
    fillRequired();
    QCOMPARE(bio()->text(), QString());
    QTest::keyClicks(bio(), QStringLiteral("Born in Amber"));
    click(&m_fixture.window(), QStringLiteral("btnAdd"));
    QCOMPARE(m_roster.at(0).BioText, QStringLiteral("Born in Amber"));
    QCOMPARE(bio()->text(), QString());
}

void TestForm1Entry::newCharacterNeverTakesAnotherCharactersBio()
{
    addThree();
    // Written straight into the roster, so only a stored bio, not a typed one, could leak into the
    // next record.
    m_roster.at(0).BioText = QStringLiteral("Anna's story");
    GuiDriver::clickRow(list(), 1);
    click(&m_fixture.window(), QStringLiteral("btnEdit"));
    // Cancel ends change mode but leaves the boxes enabled, so the next Add creates a fifth record
    // instead of changing Anna.
    click(&m_fixture.window(), QStringLiteral("btnCancel")); // the boxes stay open for a new character
    type(&m_fixture.window(), QStringLiteral("txtName"), QStringLiteral("Dora"));
    for (const char *name : {"txtPsyche", "txtStrength", "txtEndurance", "txtWarfare", "txtLuck"})
        type(&m_fixture.window(), QString::fromLatin1(name), QStringLiteral("1"));
    click(&m_fixture.window(), QStringLiteral("btnAdd"));
    QCOMPARE(m_roster.RosterCount(), 4);
    QCOMPARE(m_roster.at(3).Name, QStringLiteral("Dora"));
    QCOMPARE(m_roster.at(3).BioText, QString());
    QCOMPARE(m_roster.at(0).BioText, QStringLiteral("Anna's story"));
}

void TestForm1Entry::editThenChangeRewritesTheSelectedCharacter()
{
    addThree();
    m_roster.at(1).BioText = QStringLiteral("Bob's story");
    // Row 2 is Bob, at roster index 1.
    GuiDriver::clickRow(list(), 2);
    click(&m_fixture.window(), QStringLiteral("btnEdit"));
    QCOMPARE(button("btnAdd")->text(), QStringLiteral("Change"));
    QCOMPARE(box("txtName")->text(), QStringLiteral("Bob"));
    QCOMPARE(box("txtPsyche")->text(), QStringLiteral("7"));
    QCOMPARE(box("txtLuck")->text(), QStringLiteral("4"));
    // In change mode the name is fixed and every other box, including Points in reserve, is open,
    // with focus on Psyche.
    QVERIFY(!box("txtName")->isEnabled());
    QVERIFY(box("txtPsyche")->isEnabled());
    QVERIFY(box("txtPointsInReserve")->isEnabled());
    QVERIFY(button("btnClear")->isHidden());
    QVERIFY(button("btnCancel")->isVisible());
    QCOMPARE(QApplication::focusWidget(), box("txtPsyche"));

    type(&m_fixture.window(), QStringLiteral("txtPsyche"), QStringLiteral("Chaos"));
    type(&m_fixture.window(), QStringLiteral("txtPattern"), QStringLiteral("3"));
    click(&m_fixture.window(), QStringLiteral("btnAdd"));
    QCOMPARE(m_dialogs.messages().size(), 0);
    QCOMPARE(m_roster.at(1).Psyche.text(), QStringLiteral("Chaos"));
    QCOMPARE(m_roster.at(1).Pattern, qint16(3));
    QCOMPARE(m_roster.at(1).Name, QStringLiteral("Bob"));
    // Change rewrites only the values from the boxes, so the bio stored earlier survives.
    QCOMPARE(m_roster.at(1).BioText, QStringLiteral("Bob's story"));
    QCOMPARE(GuiDriver::rowTexts(list()).at(1), QStringLiteral("2|Bob|Chaos|8|9|10|4"));
    QCOMPARE(find<QLabel>(&m_fixture.window(), QStringLiteral("dtaPsyche"))->text(), QStringLiteral("Chaos"));
    QVERIFY(inEntryModeWithClearedBoxes());
    QVERIFY(box("txtName")->isEnabled());
    // Unlike an Add, a Change leaves the window's current index on the changed character.
    QCOMPARE(m_fixture.window().CurrentIndex(), 1);
    // The rebuilt list highlights the changed character, the one Delete acts on.
    QCOMPARE(list()->selectedItems(), QList<QTreeWidgetItem *>{list()->topLevelItem(1)});
    QCOMPARE(m_roster.at(0).Psyche.text(), QStringLiteral("12"));
}

void TestForm1Entry::changeKeepsLoadedTextsLongerThanTheBoxes()
{
    addThree();
    // Texts a save set can hold but the form would not let anyone type.
    const QString longName(60, u'N');
    m_roster.at(0).Name = longName;
    m_roster.at(0).Strength = Attribute(QStringLiteral("twelve and a half"));
    m_roster.at(0).Luck = -32768;
    m_roster.at(0).Sorcery = -32000;
    GuiDriver::clickRow(list(), 1);
    click(&m_fixture.window(), QStringLiteral("btnEdit"));
    type(&m_fixture.window(), QStringLiteral("txtPsyche"), QStringLiteral("5"));
    click(&m_fixture.window(), QStringLiteral("btnAdd"));
    // Fields the user did not edit keep their stored values even though the boxes could not hold
    // them as typed.
    QCOMPARE(m_roster.at(0).Name, longName);
    QCOMPARE(m_roster.at(0).Strength.text(), QStringLiteral("twelve and a half"));
    QCOMPARE(m_roster.at(0).Luck, qint16(-32768));
    QCOMPARE(m_roster.at(0).Sorcery, qint16(-32000));
    QCOMPARE(m_roster.at(0).Psyche.text(), QStringLiteral("5"));
    // Typing is held to the usual limits again.
    QCOMPARE(box("txtLuck")->maxLength(), 4);
    QCOMPARE(box("txtName")->maxLength(), 50);
}

void TestForm1Entry::refusedChangeStoresNothing()
{
    addThree();
    GuiDriver::clickRow(list(), 1);
    click(&m_fixture.window(), QStringLiteral("btnEdit"));
    type(&m_fixture.window(), QStringLiteral("txtPsyche"), QStringLiteral("99"));
    type(&m_fixture.window(), QStringLiteral("txtMoonStones"), QStringLiteral("x"));
    click(&m_fixture.window(), QStringLiteral("btnAdd"));
    QCOMPARE(m_dialogs.messageTexts(),
             QStringList{"Please enter a whole number from -32768 to 32767 for Moon Stones"});
    // Psyche "99" was valid but is not stored either, because the Moon Stones box was refused.
    QCOMPARE(m_roster.at(0).Psyche.text(), QStringLiteral("12"));
    // After the refusal the form stays in change mode with the typed values, ready for another
    // try.
    QCOMPARE(button("btnAdd")->text(), QStringLiteral("Change"));
    QCOMPARE(box("txtPsyche")->text(), QStringLiteral("99"));
}

void TestForm1Entry::cancelChangeLeavesTheRecord()
{
    addThree();
    GuiDriver::clickRow(list(), 1);
    // Copied before Edit, so the equality check after Cancel covers every field of Anna's record,
    // not just Psyche.
    const CharacterRecord before = m_roster.at(0);
    click(&m_fixture.window(), QStringLiteral("btnEdit"));
    type(&m_fixture.window(), QStringLiteral("txtPsyche"), QStringLiteral("1"));
    click(&m_fixture.window(), QStringLiteral("btnCancel"));
    QVERIFY(m_roster.at(0) == before);
    QVERIFY(inEntryModeWithClearedBoxes());
    QVERIFY(box("txtName")->isEnabled());
    // Cancel keeps Anna selected as the current index, unlike a refused Add.
    QCOMPARE(m_fixture.window().CurrentIndex(), 0);
}

void TestForm1Entry::changeWithoutSelectionStoresNothing()
{
    addThree();
    GuiDriver::clickRow(list(), 3);
    click(&m_fixture.window(), QStringLiteral("btnEdit"));
    // "Add new Character" in change mode opens every box and keeps "Change".
    click(&m_fixture.window(), QStringLiteral("AddNew"));
    QCOMPARE(button("btnAdd")->text(), QStringLiteral("Change"));
    QVERIFY(box("txtName")->isEnabled());
    type(&m_fixture.window(), QStringLiteral("txtName"), QStringLiteral("Zed"));
    // Copied so the loop below can show that pressing Change reached no record.
    const Roster before = m_roster;
    click(&m_fixture.window(), QStringLiteral("btnAdd"));
    for (int slot = 0; slot < 3; ++slot)
        QVERIFY(m_roster.at(slot) == before.at(slot));
    QCOMPARE(m_roster.RosterCount(), 3);
    QVERIFY(inEntryModeWithClearedBoxes());
    QCOMPARE(list()->topLevelItemCount(), 3);
}

void TestForm1Entry::editAfterAddNewDoesNothing()
{
    addThree();
    GuiDriver::clickRow(list(), 1);
    click(&m_fixture.window(), QStringLiteral("AddNew"));
    // After AddNew, Edit has no character to load, so the caption stays "Add" and the boxes stay
    // empty.
    click(&m_fixture.window(), QStringLiteral("btnEdit"));
    QCOMPARE(button("btnAdd")->text(), QStringLiteral("Add"));
    QCOMPARE(box("txtName")->text(), QString());
}

void TestForm1Entry::clearResetsTheBoxes()
{
    // Before AddNew the name box is disabled, so Clear resets Pattern to "0" but cannot focus the
    // name.
    box("txtPattern")->setFocus();
    type(&m_fixture.window(), QStringLiteral("txtPattern"), QStringLiteral("4"));
    click(&m_fixture.window(), QStringLiteral("btnClear"));
    QCOMPARE(box("txtPattern")->text(), QStringLiteral("0"));
    QVERIFY(!box("txtName")->isEnabled());
    QVERIFY(QApplication::focusWidget() != box("txtName"));

    click(&m_fixture.window(), QStringLiteral("AddNew"));
    type(&m_fixture.window(), QStringLiteral("txtName"), QStringLiteral("Gerard"));
    type(&m_fixture.window(), QStringLiteral("txtMoonStones"), QStringLiteral("3"));
    click(&m_fixture.window(), QStringLiteral("btnClear"));
    QVERIFY(inEntryModeWithClearedBoxes());
    // Once AddNew has opened the boxes, Clear both resets them and focuses the name box.
    QCOMPARE(QApplication::focusWidget(), box("txtName"));
    QCOMPARE(m_roster.RosterCount(), 0);
}

void TestForm1Entry::deleteRemovesTheSelectedRow()
{
    addThree();
    m_roster.at(2).BioText = QStringLiteral("Cleo's story");
    GuiDriver::clickRow(list(), 2);
    click(&m_fixture.window(), QStringLiteral("btnDelete"));
    QCOMPARE(m_roster.RosterCount(), 2);
    QCOMPARE(list()->topLevelItemCount(), 2);
    QCOMPARE(list()->topLevelItem(0)->text(0), QStringLiteral("1"));
    // The rank column keeps its old numbers, so Cleo still shows 3 in the second row.
    QCOMPARE(list()->topLevelItem(1)->text(0), QStringLiteral("3")); // not renumbered until a rebuild
    QCOMPARE(list()->topLevelItem(1)->text(1), QStringLiteral("Cleo"));
    QCOMPARE(m_roster.at(1).Name, QStringLiteral("Cleo"));
    // Delete leaves no character selected and disables itself until another row is chosen.
    QCOMPARE(m_fixture.window().CurrentIndex(), -1);
    QVERIFY(!button("btnDelete")->isEnabled());
    // Nothing is selected, so the box shows no bio.
    QCOMPARE(bio()->text(), QString());
}

void TestForm1Entry::deleteWithoutSelectionRemovesNothing()
{
    addThree();
    GuiDriver::clickRow(list(), 1);
    click(&m_fixture.window(), QStringLiteral("AddNew"));
    // AddNew leaves Delete enabled, but with no current character, pressing it removes nothing and
    // disables the button.
    QVERIFY(button("btnDelete")->isEnabled());
    click(&m_fixture.window(), QStringLiteral("btnDelete"));
    QCOMPARE(m_roster.RosterCount(), 3);
    QCOMPARE(list()->topLevelItemCount(), 3);
    QVERIFY(!button("btnDelete")->isEnabled());
}

// The four ways a test can move the selection away from the character being edited.
enum class SelectionChange { RowClick, ColumnClick, Delete, RosterReordered };

void TestForm1Entry::selectionChangeEndsChangeMode_data()
{
    QTest::addColumn<SelectionChange>("change");
    QTest::newRow("row click") << SelectionChange::RowClick;
    QTest::newRow("column click") << SelectionChange::ColumnClick;
    QTest::newRow("delete") << SelectionChange::Delete;
    QTest::newRow("rankings update") << SelectionChange::RosterReordered;
}

void TestForm1Entry::selectionChangeEndsChangeMode()
{
    QFETCH(SelectionChange, change);
    addThree();
    GuiDriver::clickRow(list(), 2);
    click(&m_fixture.window(), QStringLiteral("btnEdit"));
    // Typed but not stored; none of the four changes may write this value to any record.
    type(&m_fixture.window(), QStringLiteral("txtPsyche"), QStringLiteral("55"));
    switch (change) {
    case SelectionChange::RowClick: GuiDriver::clickRow(list(), 3); break;
    case SelectionChange::ColumnClick: GuiDriver::clickColumn(list(), 1); break;
    case SelectionChange::Delete: click(&m_fixture.window(), QStringLiteral("btnDelete")); break;
    // Called directly, as the window would be after a rankings update reorders the roster.
    case SelectionChange::RosterReordered: m_fixture.window().rosterReordered(); break;
    }
    QVERIFY(inEntryModeWithClearedBoxes());
    QVERIFY(!m_fixture.window().isInChangeMode());
    // "Add" now needs a new character; nothing reaches another one.
    for (int slot = 0; slot < m_roster.RosterCount(); ++slot)
        QVERIFY(m_roster.at(slot).Psyche.text() != QStringLiteral("55"));
}

QTEST_MAIN(TestForm1Entry)
#include "tst_form1entry.moc"
