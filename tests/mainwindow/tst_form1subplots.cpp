/*
 * Exercises the Subplots tab through its widgets. Command3 adds a subplot, SubplotEdit switches
 * between "<< Edit" and "Change >>", CancelSP abandons an edit and btnSubplotDelete removes the
 * picked subplot. init only prepares the fixture; setUp(count) then fills a two-character roster
 * directly, shows the window, selects the first character and switches SSTab1 to the tab. Checks
 * read both the roster records and the window: the list rows, the boxes, the description label,
 * button states and focus. The subplot arrays are indexed from 1 up to SubplotCount. The rules
 * covered include the limit of twenty subplots, CR LF line ends in stored text, a list with no
 * pick after a rebuild, and ending an edit when another character is shown.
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

// The Subplots tab: adding, editing, cancelling and deleting the selected
// character's subplots.
class TestForm1Subplots : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void addAppendsASubplot();
    void firstSubplotAddedIsNotPicked();
    void twentyFirstSubplotIsRefused();
    void editLoadsThePickAndChangeStoresIt();
    void cancelLeavesTheSubplot();
    void changeKeepsALoadedNameLongerThanTheBox();
    void typedLinesAreKeptWithCrLf();
    void keptLinesAreShownAndChangedBackWhole();
    void deleteMovesLaterSubplotsUp_data();
    void deleteMovesLaterSubplotsUp();
    void deleteDuringEditStoresNothing();
    void anotherCharacterEndsTheEditAndClearsThePick();
    void rebuildOfTheRosterListClearsThePick();
    void addNeedsASelectedCharacter();

private:
    QTreeWidget *subplots() const { return find<QTreeWidget>(&m_fixture.window(), QStringLiteral("lstSubplots")); }
    QTreeWidget *roster() const { return find<QTreeWidget>(&m_fixture.window(), QStringLiteral("lstRank")); }
    QLineEdit *name() const { return find<QLineEdit>(&m_fixture.window(), QStringLiteral("SubplotName")); }
    MultiLineTextBox *text() const
    {
        return find<MultiLineTextBox>(&m_fixture.window(), QStringLiteral("Subplottext"));
    }
    QPushButton *button(const char *objectName) const
    {
        return find<QPushButton>(&m_fixture.window(), QString::fromLatin1(objectName));
    }
    // The cptSubplot label shows the text of the picked subplot and is empty when nothing is
    // picked.
    QString description() const { return find<QLabel>(&m_fixture.window(), QStringLiteral("cptSubplot"))->text(); }
    // Two characters; the first has the given number of subplots "S1".."Sn"
    // described "D1".."Dn". Selects the first and shows the Subplots tab.
    void setUp(int subplotCount);
    void typeSubplot(const QString &subplotName, const QString &subplotText);
    void showSubplotsTab();

    MainWindowFixture m_fixture;
    // Bound after m_fixture in declaration order. Writes through m_roster change the records the
    // window reads, which tests that alter a subplot after setUp rely on.
    Roster &m_roster = m_fixture.roster();
    ScriptedDialogs &m_dialogs = m_fixture.dialogs();
};

void TestForm1Subplots::init()
{
    // The window is not shown here: setUp(count) shows it only after the roster has been filled.
    m_fixture.prepare();
}

void TestForm1Subplots::cleanup()
{
    m_fixture.tearDown();
}

void TestForm1Subplots::setUp(int subplotCount)
{
    CharacterRecord first;
    first.Name = QStringLiteral("Corwin");
    // Slots are filled from index 1, so a count of 20 writes slots 1 to 20 and leaves index 0
    // unused.
    first.SubplotCount = qint16(subplotCount);
    for (int k = 1; k <= subplotCount; ++k) {
        first.SubplotNames[std::size_t(k)] = QStringLiteral("S%1").arg(k);
        first.SubplotText[std::size_t(k)] = QStringLiteral("D%1").arg(k);
    }
    m_roster.append(first);
    CharacterRecord second;
    second.Name = QStringLiteral("Benedict");
    second.SubplotCount = 1;
    second.SubplotNames[1] = QStringLiteral("War");
    m_roster.append(second);
    m_fixture.showWindow();
    // clickRow counts from 1: row 1 of the roster list is Corwin, and row 2 of the subplot list is
    // "S2".
    GuiDriver::clickRow(roster(), 1);
    showSubplotsTab();
}

void TestForm1Subplots::showSubplotsTab()
{
    // Index 2 of SSTab1 is the Subplots tab; tests switch to index 0 to reach the roster list and
    // AddNew.
    find<QTabWidget>(&m_fixture.window(), QStringLiteral("SSTab1"))->setCurrentIndex(2);
}

void TestForm1Subplots::typeSubplot(const QString &subplotName, const QString &subplotText)
{
    GuiDriver::type(&m_fixture.window(), QStringLiteral("SubplotName"), subplotName);
    text()->setFocus();
    // selectAll makes the typed text replace whatever Edit loaded instead of being added to it.
    text()->selectAll();
    QTest::keyClicks(text(), subplotText);
}

void TestForm1Subplots::addAppendsASubplot()
{
    setUp(1);
    typeSubplot(QStringLiteral("Heir"), QStringLiteral("Claims the throne"));
    // After Add, both boxes are cleared and focus goes back to the name box, ready for the next
    // subplot.
    click(&m_fixture.window(), QStringLiteral("Command3"));
    QCOMPARE(m_roster.at(0).SubplotCount, qint16(2));
    QCOMPARE(m_roster.at(0).SubplotNames[2], QStringLiteral("Heir"));
    QCOMPARE(m_roster.at(0).SubplotText[2], QStringLiteral("Claims the throne"));
    QCOMPARE(GuiDriver::rowTexts(subplots()), (QStringList{"S1", "Heir"}));
    QCOMPARE(name()->text(), QString());
    QCOMPARE(text()->text(), QString());
    QCOMPARE(QApplication::focusWidget(), name());

    // Empty boxes add a subplot with an empty name.
    click(&m_fixture.window(), QStringLiteral("Command3"));
    QCOMPARE(GuiDriver::rowTexts(subplots()), (QStringList{"S1", "Heir", ""}));
    QCOMPARE(m_roster.at(1).SubplotCount, qint16(1)); // the other character is untouched
}

void TestForm1Subplots::firstSubplotAddedIsNotPicked()
{
    setUp(0);
    typeSubplot(QStringLiteral("Heir"), QStringLiteral("Claims the throne"));
    click(&m_fixture.window(), QStringLiteral("Command3"));
    QCOMPARE(GuiDriver::rowTexts(subplots()), QStringList{"Heir"});
    // Edit and Delete wait for the user to pick a subplot.
    QVERIFY(subplots()->selectedItems().isEmpty());
    QVERIFY(!button("SubplotEdit")->isEnabled());
    QVERIFY(!button("btnSubplotDelete")->isEnabled());
    QCOMPARE(description(), QString());
}

void TestForm1Subplots::twentyFirstSubplotIsRefused()
{
    // Twenty subplots fill slots 1 to 20. The twenty-first Add shows "Too many subplots" and
    // changes nothing, and the typed name and text stay in the boxes.
    setUp(20);
    const CharacterRecord before = m_roster.at(0);
    const QStringList rows = GuiDriver::rowTexts(subplots());
    QCOMPARE(rows.size(), 20);
    typeSubplot(QStringLiteral("One more"), QStringLiteral("too many"));
    click(&m_fixture.window(), QStringLiteral("Command3"));
    QCOMPARE(m_dialogs.messageTexts(), QStringList{"Too many subplots"});
    // The character still holds its 20 subplots, each as it was.
    QCOMPARE(m_roster.at(0).SubplotCount, qint16(20));
    // Compares the whole record, so no slot, name or text may have changed.
    QVERIFY(m_roster.at(0) == before);
    QCOMPARE(GuiDriver::rowTexts(subplots()), rows);
    QCOMPARE(name()->text(), QStringLiteral("One more"));
    QCOMPARE(text()->text(), QStringLiteral("too many"));
    QCOMPARE(QApplication::focusWidget(), name());
}

void TestForm1Subplots::editLoadsThePickAndChangeStoresIt()
{
    setUp(3);
    QVERIFY(!button("SubplotEdit")->isEnabled());
    // Picking row 2 shows "D2" in the description and enables Delete.
    GuiDriver::clickRow(subplots(), 2);
    QCOMPARE(description(), QStringLiteral("D2"));
    QVERIFY(button("btnSubplotDelete")->isEnabled());
    click(&m_fixture.window(), QStringLiteral("SubplotEdit"));
    QCOMPARE(name()->text(), QStringLiteral("S2"));
    QCOMPARE(text()->text(), QStringLiteral("D2"));
    QCOMPARE(button("SubplotEdit")->text(), QStringLiteral("Change >>"));
    // While an edit is open, Add is disabled and CancelSP is shown until Change or Cancel ends it.
    QVERIFY(!button("Command3")->isEnabled());
    QVERIFY(button("CancelSP")->isVisible());
    QCOMPARE(QApplication::focusWidget(), name());

    typeSubplot(QStringLiteral("S2 new"), QStringLiteral("D2 new"));
    click(&m_fixture.window(), QStringLiteral("SubplotEdit"));
    QCOMPARE(m_roster.at(0).SubplotNames[2], QStringLiteral("S2 new"));
    QCOMPARE(m_roster.at(0).SubplotText[2], QStringLiteral("D2 new"));
    QCOMPARE(m_roster.at(0).SubplotNames[1], QStringLiteral("S1"));
    QCOMPARE(GuiDriver::rowTexts(subplots()), (QStringList{"S1", "S2 new", "S3"}));
    // After Change the list is rebuilt without a pick, so the description empties and Edit goes
    // disabled again.
    QCOMPARE(description(), QString());
    QCOMPARE(button("SubplotEdit")->text(), QStringLiteral("<< Edit"));
    QVERIFY(button("Command3")->isEnabled());
    QVERIFY(button("CancelSP")->isHidden());
    QCOMPARE(name()->text(), QString());
    QCOMPARE(text()->text(), QString());
    // The rebuilt list has no pick.
    QVERIFY(!button("SubplotEdit")->isEnabled());
    QVERIFY(subplots()->selectedItems().isEmpty());
}

void TestForm1Subplots::changeKeepsALoadedNameLongerThanTheBox()
{
    // The name has 70 characters, longer than the box's limit of 50. It is written into the record
    // directly, and an unedited Change must store all 70 characters rather than a cut of 50.
    const QString longName(70, u'x');
    setUp(1);
    m_roster.at(0).SubplotNames[1] = longName;
    GuiDriver::clickRow(subplots(), 1);
    click(&m_fixture.window(), QStringLiteral("SubplotEdit"));
    click(&m_fixture.window(), QStringLiteral("SubplotEdit")); // Change >> with the name as loaded
    QCOMPARE(m_roster.at(0).SubplotNames[1], longName);
    QCOMPARE(name()->maxLength(), 50);
}

void TestForm1Subplots::typedLinesAreKeptWithCrLf()
{
    setUp(1);
    GuiDriver::type(&m_fixture.window(), QStringLiteral("SubplotName"), QStringLiteral("Heir"));
    text()->setFocus();
    QTest::keyClicks(text(), QStringLiteral("Claims"));
    // Return in the text box starts a new line, and Add stores that line break as CR LF.
    QTest::keyClick(text(), Qt::Key_Return);
    QTest::keyClicks(text(), QStringLiteral("the throne"));
    click(&m_fixture.window(), QStringLiteral("Command3"));
    // The line ends of a save set, as bios have them.
    QCOMPARE(m_roster.at(0).SubplotText[2], QStringLiteral("Claims\r\nthe throne"));
}

void TestForm1Subplots::keptLinesAreShownAndChangedBackWhole()
{
    const QString kept = QStringLiteral("Claims\r\nthe throne\r\n");
    setUp(1);
    m_roster.at(0).SubplotText[1] = kept; // as read from a save set
    GuiDriver::clickRow(subplots(), 1);
    // The record's CR LF pairs are shown as bare line feeds in the label and the box. Change turns
    // them back, so an unedited Change stores the exact text, trailing line end included.
    QCOMPARE(description(), QStringLiteral("Claims\nthe throne\n"));
    click(&m_fixture.window(), QStringLiteral("SubplotEdit"));
    QCOMPARE(text()->text(), QStringLiteral("Claims\nthe throne\n"));
    click(&m_fixture.window(), QStringLiteral("SubplotEdit")); // Change >> with nothing edited
    QCOMPARE(m_roster.at(0).SubplotText[1], kept);
}

void TestForm1Subplots::cancelLeavesTheSubplot()
{
    setUp(2);
    const CharacterRecord before = m_roster.at(0);
    GuiDriver::clickRow(subplots(), 1);
    click(&m_fixture.window(), QStringLiteral("SubplotEdit"));
    typeSubplot(QStringLiteral("changed"), QStringLiteral("changed"));
    // Cancel ends the edit without storing the typed text, restores the button caption and Add,
    // and clears both boxes.
    click(&m_fixture.window(), QStringLiteral("CancelSP"));
    QVERIFY(m_roster.at(0) == before);
    QCOMPARE(button("SubplotEdit")->text(), QStringLiteral("<< Edit"));
    QVERIFY(button("CancelSP")->isHidden());
    QVERIFY(button("Command3")->isEnabled());
    QCOMPARE(name()->text(), QString());
    QCOMPARE(text()->text(), QString());
    QCOMPARE(QApplication::focusWidget(), name());
}

// picked is the 1-based row to delete. "5 of 20" leaves nineteen names, S1 to S4 and S6 to S20,
// checking the shift in a full list.
void TestForm1Subplots::deleteMovesLaterSubplotsUp_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("picked");
    QTest::addColumn<QStringList>("left");
    QTest::newRow("2 of 3") << 3 << 2 << QStringList{"S1", "S3"};
    QTest::newRow("last of 3") << 3 << 3 << QStringList{"S1", "S2"};
    QStringList nineteen;
    for (int k = 1; k <= 20; ++k) {
        if (k != 5)
            nineteen << QStringLiteral("S%1").arg(k);
    }
    QTest::newRow("5 of 20") << 20 << 5 << nineteen;
}

void TestForm1Subplots::deleteMovesLaterSubplotsUp()
{
    QFETCH(int, count);
    QFETCH(int, picked);
    QFETCH(QStringList, left);
    setUp(count);
    GuiDriver::clickRow(subplots(), picked);
    click(&m_fixture.window(), QStringLiteral("btnSubplotDelete"));
    QCOMPARE(GuiDriver::rowTexts(subplots()), left);
    const CharacterRecord &character = m_roster.at(0);
    QCOMPARE(character.SubplotCount, qint16(count - 1));
    // Slots 1 to count-1 must hold the remaining names in list order, each with its own text. For
    // example, after deleting 2 of 3, slot 2 holds S3 with D3.
    for (int k = 1; k < count; ++k) {
        // Each name keeps its own description.
        QCOMPARE(character.SubplotNames[std::size_t(k)], left.at(k - 1));
        QCOMPARE(character.SubplotText[std::size_t(k)], QString(left.at(k - 1)).replace(u'S', u'D'));
    }
    QVERIFY(!button("btnSubplotDelete")->isEnabled());
    // Nothing is picked any more, so Edit cannot load a slot beyond the count.
    QVERIFY(!button("SubplotEdit")->isEnabled());
}

void TestForm1Subplots::deleteDuringEditStoresNothing()
{
    setUp(3);
    GuiDriver::clickRow(subplots(), 1);
    click(&m_fixture.window(), QStringLiteral("SubplotEdit"));
    typeSubplot(QStringLiteral("edited"), QStringLiteral("edited"));
    // Deleting row 1 while its edit is open removes S1, ends the edit and stores the typed text in
    // none of the remaining slots.
    click(&m_fixture.window(), QStringLiteral("btnSubplotDelete"));
    QCOMPARE(GuiDriver::rowTexts(subplots()), (QStringList{"S2", "S3"}));
    QCOMPARE(button("SubplotEdit")->text(), QStringLiteral("<< Edit"));
    QVERIFY(button("CancelSP")->isHidden());
    QCOMPARE(name()->text(), QString());
    for (int k = 1; k <= 2; ++k)
        QVERIFY(m_roster.at(0).SubplotNames[std::size_t(k)] != QStringLiteral("edited"));
}

void TestForm1Subplots::anotherCharacterEndsTheEditAndClearsThePick()
{
    setUp(2);
    GuiDriver::clickRow(subplots(), 2);
    click(&m_fixture.window(), QStringLiteral("SubplotEdit"));
    typeSubplot(QStringLiteral("edited"), QStringLiteral("edited"));
    // Showing another character through the roster tab ends the open edit without storing it:
    // Corwin's S2 is unchanged, and the list shows Benedict's single subplot with nothing picked.
    find<QTabWidget>(&m_fixture.window(), QStringLiteral("SSTab1"))->setCurrentIndex(0);
    GuiDriver::clickRow(roster(), 2);
    showSubplotsTab();
    QCOMPARE(GuiDriver::rowTexts(subplots()), QStringList{"War"});
    QCOMPARE(button("SubplotEdit")->text(), QStringLiteral("<< Edit"));
    QVERIFY(button("CancelSP")->isHidden());
    QVERIFY(!button("SubplotEdit")->isEnabled());
    QVERIFY(!button("btnSubplotDelete")->isEnabled());
    QVERIFY(button("Command3")->isEnabled());
    QCOMPARE(name()->text(), QString());
    QCOMPARE(m_roster.at(0).SubplotNames[2], QStringLiteral("S2"));
    QCOMPARE(m_roster.at(1).SubplotNames[1], QStringLiteral("War"));
    QCOMPARE(m_roster.at(1).SubplotCount, qint16(1));
}

void TestForm1Subplots::rebuildOfTheRosterListClearsThePick()
{
    setUp(2);
    GuiDriver::clickRow(subplots(), 1);
    click(&m_fixture.window(), QStringLiteral("SubplotEdit"));
    find<QTabWidget>(&m_fixture.window(), QStringLiteral("SSTab1"))->setCurrentIndex(0);
    GuiDriver::clickColumn(roster(), 1); // Benedict moves to the top and is selected
    showSubplotsTab();
    // The roster records are reordered along with the list, so index 0 is now Benedict and the
    // edit that was left open is dropped.
    QCOMPARE(m_fixture.window().CurrentIndex(), 0);
    QCOMPARE(GuiDriver::rowTexts(subplots()), QStringList{"War"});
    QCOMPARE(button("SubplotEdit")->text(), QStringLiteral("<< Edit"));
    QVERIFY(!button("SubplotEdit")->isEnabled());
    QVERIFY(!button("btnSubplotDelete")->isEnabled());
    // Add >> now adds to the character that is shown and selected.
    typeSubplot(QStringLiteral("Duel"), QString());
    click(&m_fixture.window(), QStringLiteral("Command3"));
    // Duel went to Benedict at index 0, giving him 2 subplots, while Corwin at index 1 keeps his
    // 2.
    QCOMPARE(m_roster.at(0).Name, QStringLiteral("Benedict"));
    QCOMPARE(m_roster.at(0).SubplotCount, qint16(2));
    QCOMPARE(m_roster.at(1).SubplotCount, qint16(2));
}

void TestForm1Subplots::addNeedsASelectedCharacter()
{
    setUp(1);
    QVERIFY(button("Command3")->isEnabled());
    find<QTabWidget>(&m_fixture.window(), QStringLiteral("SSTab1"))->setCurrentIndex(0);
    // AddNew leaves no character selected, so Add >> goes disabled and the subplot list is
    // emptied.
    click(&m_fixture.window(), QStringLiteral("AddNew"));
    QVERIFY(!button("Command3")->isEnabled());
    QCOMPARE(subplots()->topLevelItemCount(), 0);
    GuiDriver::type(&m_fixture.window(), QStringLiteral("txtName"), QStringLiteral("Fiona"));
    for (const char *box : {"txtPsyche", "txtStrength", "txtEndurance", "txtWarfare", "txtLuck"})
        GuiDriver::type(&m_fixture.window(), QString::fromLatin1(box), QStringLiteral("1"));
    click(&m_fixture.window(), QStringLiteral("btnAdd"));
    // After btnAdd, CurrentIndex reads -2 and Add >> stays disabled until a character is picked in
    // the list.
    QCOMPARE(m_fixture.window().CurrentIndex(), -2);
    QVERIFY(!button("Command3")->isEnabled());
}

// QTEST_MAIN builds the test runner's main(), and the .moc include compiles the Q_OBJECT class
// declared in this file.
QTEST_MAIN(TestForm1Subplots)
#include "tst_form1subplots.moc"
