/*
 * Drives the main window with Return, keypad Enter and Escape, and checks what each key does to
 * the roster model, the roster and subplot lists, the Add and Edit button captions and the
 * messages the fixture's dialogs record. Every test begins from cleared settings and a freshly set
 * up fixture, and cleanup tears it down again. The press helper gives a control focus before
 * sending the key, so the key reaches the control a user would be typing in.
 * typeCharacterWithoutAdding and showAnnasSubplots build the form or roster state the tests start
 * from, and each _data method supplies the rows its test slot runs once per row.
 */
#include "GuiDriver.h"
#include "MainWindowFixture.h"
#include "mainwindow/Form1.h"
#include "widgets/MultiLineTextBox.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

using GuiDriver::find;

// Enter and Escape on the main window's Character Entry and Subplots tabs.
class TestForm1Keys : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function and before each of its data rows; cleanup runs after each.
    void init();
    void cleanup();

    void enterInAnEntryBoxAdds_data();
    void enterInAnEntryBoxAdds();
    void enterInChangeModeChanges();
    void escapeCancelsAChange_data();
    void escapeCancelsAChange();
    void escapeWithoutAChangeKeepsTheForm();
    void enterInTheSubplotNameAdds();
    void enterInTheSubplotNameChangesAnOpenChange();
    void escapeCancelsOnlyTheChangeOfItsTab();
    void enterInAMultiLineBoxStartsANewLine_data();
    void enterInAMultiLineBoxStartsANewLine();

private:
    // Look up a control by object name under the main window; the three helpers differ only in the
    // widget type they ask of find.
    QLineEdit *box(const QString &name) const { return find<QLineEdit>(&m_fixture.window(), name); }
    QPushButton *button(const QString &name) const { return find<QPushButton>(&m_fixture.window(), name); }
    // Takes a C string so the tests can pass literal list names, which are read as Latin-1.
    QTreeWidget *list(const char *name) const
    {
        return find<QTreeWidget>(&m_fixture.window(), QString::fromLatin1(name));
    }
    // Gives the control the focus, as a click or Tab would, and presses key.
    void press(QWidget *control, Qt::Key key);
    // Clicks AddNew, then types fields in order into the name box and the five attribute boxes
    // without pressing Add, so the form is filled but nothing is stored. A shorter list fills only
    // the first boxes: {"Anna", "1"} fills txtName and txtPsyche. The list may hold at most six
    // fields.
    void typeCharacterWithoutAdding(const QStringList &fields);
    // Anna, selected, shown on the Subplots tab with one subplot "Exile".
    void showAnnasSubplots();

    // Owns the main window, the roster and the recorded dialogs that every check reads; it is set
    // up in init and torn down in cleanup.
    MainWindowFixture m_fixture;
};

void TestForm1Keys::init()
{
    // Clears the application's stored settings before the window is built, so no state saved by an
    // earlier test reaches this one.
    QSettings().clear();
    m_fixture.setUp();
}

void TestForm1Keys::cleanup()
{
    m_fixture.tearDown();
}

void TestForm1Keys::press(QWidget *control, Qt::Key key)
{
    // If the control cannot take focus, for example because it is disabled, the QVERIFY below
    // fails; being a macro, it returns from press only, and the calling test goes on to its own
    // checks.
    control->setFocus();
    QVERIFY(control->hasFocus());
    QTest::keyClick(control, key);
}

void TestForm1Keys::typeCharacterWithoutAdding(const QStringList &fields)
{
    // Clicked first because the entry boxes start disabled.
    GuiDriver::click(&m_fixture.window(), QStringLiteral("AddNew"));
    // The box order matches the order of fields: name, psyche, strength, endurance, warfare, luck.
    const QStringList boxes{"txtName", "txtPsyche", "txtStrength", "txtEndurance", "txtWarfare", "txtLuck"};
    for (qsizetype i = 0; i < fields.size(); ++i)
        GuiDriver::type(&m_fixture.window(), boxes[i], fields[i]);
}

void TestForm1Keys::showAnnasSubplots()
{
    // Anna becomes the only character; clicking row 1 selects her, and tab index 2 is the Subplots
    // tab.
    GuiDriver::addCharacter(&m_fixture.window(), {"Anna", "1", "2", "3", "4", "5"});
    GuiDriver::clickRow(list("lstRank"), 1);
    find<QTabWidget>(&m_fixture.window(), QStringLiteral("SSTab1"))->setCurrentIndex(2);
    GuiDriver::type(&m_fixture.window(), QStringLiteral("SubplotName"), QStringLiteral("Exile"));
    // Command3 is the subplot Add button. The count check confirms the starting state, and if it
    // fails, only this helper returns.
    GuiDriver::click(&m_fixture.window(), QStringLiteral("Command3"));
    QCOMPARE(m_fixture.roster().at(0).SubplotCount, qint16(1));
}

void TestForm1Keys::enterInAnEntryBoxAdds_data()
{
    QTest::addColumn<QString>("boxName");
    QTest::addColumn<int>("key");
    // Return is pressed in boxes across the whole form, from the name box to a power box.
    for (const char *name : {"txtName", "txtLuck", "txtMoonStones", "txtPointsInReserve", "txtConjuration"})
        QTest::newRow(name) << QString::fromLatin1(name) << int(Qt::Key_Return);
    // Qt::Key_Enter is the keypad key, distinct from Qt::Key_Return; the key is stored as an int
    // and cast back in the test.
    QTest::newRow("txtWarfare, keypad Enter") << QStringLiteral("txtWarfare") << int(Qt::Key_Enter);
}

void TestForm1Keys::enterInAnEntryBoxAdds()
{
    QFETCH(QString, boxName);
    QFETCH(int, key);
    typeCharacterWithoutAdding({"Anna", "1", "2", "3", "4", "5"});
    // Enter alone, with no click on Add, must store the typed character: one record, named Anna,
    // with luck 5, and one row in the roster list.
    press(box(boxName), Qt::Key(key));
    QCOMPARE(m_fixture.roster().RosterCount(), 1);
    QCOMPARE(m_fixture.roster().at(0).Name, QStringLiteral("Anna"));
    QCOMPARE(m_fixture.roster().at(0).Luck, qint16(5));
    QCOMPARE(list("lstRank")->topLevelItemCount(), 1);
    // Enter checks the form as Add does.
    typeCharacterWithoutAdding({"Bob"});
    // Only the name is filled, so the psyche check stops the add with its message and the roster
    // keeps its single record.
    press(box(QStringLiteral("txtName")), Qt::Key_Return);
    QCOMPARE(m_fixture.dialogs().messageTexts(), QStringList{QStringLiteral("Please enter a number for psyche")});
    QCOMPARE(m_fixture.roster().RosterCount(), 1);
}

void TestForm1Keys::enterInChangeModeChanges()
{
    GuiDriver::addCharacter(&m_fixture.window(), {"Anna", "1", "2", "3", "4", "5"});
    GuiDriver::clickRow(list("lstRank"), 1);
    // Edit opens a change of the selected character; while it is open, btnAdd reads Change.
    GuiDriver::click(&m_fixture.window(), QStringLiteral("btnEdit"));
    QCOMPARE(button(QStringLiteral("btnAdd"))->text(), QStringLiteral("Change"));
    GuiDriver::type(&m_fixture.window(), QStringLiteral("txtPsyche"), QStringLiteral("Amber"));
    // Return commits the change in place: there is still one record, its psyche now reads "Amber",
    // and the form is back in add mode.
    press(box(QStringLiteral("txtPsyche")), Qt::Key_Return);
    QCOMPARE(m_fixture.roster().RosterCount(), 1);
    QCOMPARE(m_fixture.roster().at(0).Psyche.text(), QStringLiteral("Amber"));
    QCOMPARE(button(QStringLiteral("btnAdd"))->text(), QStringLiteral("Add"));
}

void TestForm1Keys::escapeCancelsAChange_data()
{
    QTest::addColumn<QString>("focus");
    // Escape is tried with focus in a plain entry box, in a power box and in the roster list,
    // which is not an entry box.
    QTest::newRow("in an entry box") << QStringLiteral("txtPsyche");
    QTest::newRow("in a power box") << QStringLiteral("txtSorcery");
    QTest::newRow("in the roster list") << QStringLiteral("lstRank");
}

void TestForm1Keys::escapeCancelsAChange()
{
    QFETCH(QString, focus);
    GuiDriver::addCharacter(&m_fixture.window(), {"Anna", "1", "2", "3", "4", "5"});
    GuiDriver::clickRow(list("lstRank"), 1);
    GuiDriver::click(&m_fixture.window(), QStringLiteral("btnEdit"));
    GuiDriver::type(&m_fixture.window(), QStringLiteral("txtPsyche"), QStringLiteral("Amber"));
    // Found as a QWidget because lstRank is a tree widget, not a line edit.
    press(find<QWidget>(&m_fixture.window(), focus), Qt::Key_Escape);

    // Cancelling restores add mode: the caption reads Add, Cancel is hidden and Clear shown again,
    // the typed psyche is cleared from the box, and the stored psyche is still "1".
    QCOMPARE(button(QStringLiteral("btnAdd"))->text(), QStringLiteral("Add"));
    QVERIFY(button(QStringLiteral("btnCancel"))->isHidden());
    QVERIFY(!button(QStringLiteral("btnClear"))->isHidden());
    QCOMPARE(box(QStringLiteral("txtPsyche"))->text(), QString());
    QCOMPARE(m_fixture.roster().at(0).Psyche.text(), QStringLiteral("1"));
}

void TestForm1Keys::escapeWithoutAChangeKeepsTheForm()
{
    typeCharacterWithoutAdding({"Anna", "1"});
    // No change is open, so Escape must not clear the half-filled form, and nothing is added.
    press(box(QStringLiteral("txtPsyche")), Qt::Key_Escape);
    QCOMPARE(box(QStringLiteral("txtName"))->text(), QStringLiteral("Anna"));
    QCOMPARE(box(QStringLiteral("txtPsyche"))->text(), QStringLiteral("1"));
    QVERIFY(m_fixture.roster().isEmpty());
}

void TestForm1Keys::enterInTheSubplotNameAdds()
{
    showAnnasSubplots();
    GuiDriver::type(&m_fixture.window(), QStringLiteral("SubplotName"), QStringLiteral("Oath"));
    // Return in SubplotName acts as the Add >> button. Subplot names count from 1: Exile is at 1,
    // so the new Oath lands at 2 and the list shows both in that order.
    press(box(QStringLiteral("SubplotName")), Qt::Key_Return);
    QCOMPARE(m_fixture.roster().at(0).SubplotCount, qint16(2));
    QCOMPARE(m_fixture.roster().at(0).SubplotNames[2], QStringLiteral("Oath"));
    QCOMPARE(GuiDriver::rowTexts(list("lstSubplots")), (QStringList{"Exile", "Oath"}));
}

void TestForm1Keys::enterInTheSubplotNameChangesAnOpenChange()
{
    showAnnasSubplots();
    GuiDriver::clickRow(list("lstSubplots"), 1);
    // Editing subplot row 1 turns the button caption to "Change >>".
    GuiDriver::click(&m_fixture.window(), QStringLiteral("SubplotEdit"));
    QCOMPARE(button(QStringLiteral("SubplotEdit"))->text(), QStringLiteral("Change >>"));
    GuiDriver::type(&m_fixture.window(), QStringLiteral("SubplotName"), QStringLiteral("Return"));
    // Return commits the edit: there is still one subplot, name 1 now reads "Return", and the
    // caption is back to "<< Edit".
    press(box(QStringLiteral("SubplotName")), Qt::Key_Return);
    QCOMPARE(m_fixture.roster().at(0).SubplotCount, qint16(1));
    QCOMPARE(m_fixture.roster().at(0).SubplotNames[1], QStringLiteral("Return"));
    QCOMPARE(button(QStringLiteral("SubplotEdit"))->text(), QStringLiteral("<< Edit"));
}

// Each tab's Escape cancels the change open on it, and only that one.
void TestForm1Keys::escapeCancelsOnlyTheChangeOfItsTab()
{
    showAnnasSubplots();
    GuiDriver::clickRow(list("lstSubplots"), 1);
    // A subplot change is opened first, then a character change on tab 0, and tab 2 is shown
    // again, so both changes are open at once.
    GuiDriver::click(&m_fixture.window(), QStringLiteral("SubplotEdit"));
    auto *tabs = find<QTabWidget>(&m_fixture.window(), QStringLiteral("SSTab1"));
    tabs->setCurrentIndex(0);
    GuiDriver::click(&m_fixture.window(), QStringLiteral("btnEdit"));
    tabs->setCurrentIndex(2);

    // Escape in the subplot description box cancels the subplot change: the caption is restored,
    // CancelSP is hidden, the name box is empty and Exile is kept. The character change stays
    // open, since btnAdd still reads Change.
    press(find<QWidget>(&m_fixture.window(), QStringLiteral("Subplottext")), Qt::Key_Escape);
    QCOMPARE(button(QStringLiteral("SubplotEdit"))->text(), QStringLiteral("<< Edit"));
    QVERIFY(button(QStringLiteral("CancelSP"))->isHidden());
    QCOMPARE(box(QStringLiteral("SubplotName"))->text(), QString());
    QCOMPARE(m_fixture.roster().at(0).SubplotNames[1], QStringLiteral("Exile"));
    QCOMPARE(button(QStringLiteral("btnAdd"))->text(), QStringLiteral("Change"));

    tabs->setCurrentIndex(0);
    // Back on tab 0, Escape closes the character change as well.
    press(box(QStringLiteral("txtStrength")), Qt::Key_Escape);
    QCOMPARE(button(QStringLiteral("btnAdd"))->text(), QStringLiteral("Add"));
}

void TestForm1Keys::enterInAMultiLineBoxStartsANewLine_data()
{
    // Each row names a multi-line box and the tab it is on: Details is 1 and Subplots is 2.
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("boxName");
    QTest::newRow("Bio") << 1 << QStringLiteral("Bio");
    QTest::newRow("subplot description") << 2 << QStringLiteral("Subplottext");
}

void TestForm1Keys::enterInAMultiLineBoxStartsANewLine()
{
    QFETCH(int, tab);
    QFETCH(QString, boxName);
    showAnnasSubplots();
    // The box's tab is shown first so the box can take focus.
    find<QTabWidget>(&m_fixture.window(), QStringLiteral("SSTab1"))->setCurrentIndex(tab);
    auto *text = find<MultiLineTextBox>(&m_fixture.window(), boxName);
    text->setFocus();
    // Moved to the end so the keys append to whatever the box already holds.
    text->moveCursor(QTextCursor::End);
    QTest::keyClicks(text, QStringLiteral("One"));
    // Return here must insert a line break. It must not add a character or a subplot or raise a
    // message, so the roster, the subplot count and the recorded messages stay unchanged.
    QTest::keyClick(text, Qt::Key_Return);
    QTest::keyClicks(text, QStringLiteral("Two"));
    QCOMPARE(text->text(), QStringLiteral("One\nTwo"));
    QCOMPARE(m_fixture.roster().RosterCount(), 1);
    QCOMPARE(m_fixture.roster().at(0).SubplotCount, qint16(1));
    QVERIFY(m_fixture.dialogs().messages().isEmpty());
}

// QTEST_MAIN builds the application and runs every private slot; the .moc include is needed
// because the Q_OBJECT class is declared in this file.
QTEST_MAIN(TestForm1Keys)
#include "tst_form1keys.moc"
