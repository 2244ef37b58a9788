/*
 * Tests the Rename Character window of the main window by driving it through the user interface.
 * Each test begins with init(), which fills the roster with Mira and Bram before a new window
 * shows them. Each ends with cleanup(), which tears the fixture down and fails the test when a
 * scripted dialog answer was never used. openForMira and renameTo work the window with clicks and
 * keys through GuiDriver. ScriptedDialogs records every message box the window raises, so the
 * checks can read the messages along with the roster, the list rows, the undo history and the menu
 * texts.
 */
#include "GuiDriver.h"
#include "MainWindowFixture.h"
#include "ScriptedDialogs.h"
#include "document/RosterDocument.h"
#include "mainwindow/Form1.h"
#include "model/Roster.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

using GuiDriver::find;

namespace {

// Mira with everything a character can carry, and Bram.
CharacterRecord mira()
{
    CharacterRecord character;
    character.Name = QStringLiteral("Mira");
    character.Psyche = Attribute(QStringLiteral("Amber"));
    character.Strength = Attribute(QStringLiteral("12"));
    character.Endurance = Attribute(QStringLiteral("-3"));
    character.Warfare = Attribute(QStringLiteral("Chaos"));
    character.Luck = 5;
    character.MoonStones = 2;
    character.PointsInReserve = 3;
    character.Pattern = 10;
    character.BioText = QStringLiteral("Raised in exile.");
    // The picture path points at no file, so selecting Mira raises a message, which openForMira
    // then clears.
    character.ImageFile = QStringLiteral("/no/such/mira.png");
    character.SubplotCount = 1;
    // The subplot fields are filled so that the whole-record comparisons in the tests would notice
    // if a rename touched them.
    character.SubplotNames[1] = QStringLiteral("Exile");
    character.SubplotText[1] = QStringLiteral("Left the court");
    return character;
}

CharacterRecord bram()
{
    // Bram keeps Luck and the other counters at their defaults, so his list row ends in 0 where
    // Mira's shows her luck of 5.
    CharacterRecord character;
    character.Name = QStringLiteral("Bram");
    character.Psyche = Attribute(QStringLiteral("7"));
    character.Strength = Attribute(QStringLiteral("Human"));
    character.Endurance = Attribute(QStringLiteral("4"));
    character.Warfare = Attribute(QStringLiteral("2"));
    return character;
}

} // namespace

// Edit > Rename Character...: the window, what it refuses, and the one step
// it makes.
class TestRenameCharacter : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void renameChangesOnlyTheName();
    void undoAndRedoTheRename();
    void refusedNames_data();
    void refusedNames();
    void unchangedNameOrCancelMakesNoStep_data();
    void unchangedNameOrCancelMakesNoStep();
    void withoutASelectionItSaysSo();
    void changeInProgressGoesOnWithTheNewName();
    void keys();

private:
    Form1 &window() const { return m_fixture.window(); }
    // lstRank is the character list; tests pick its rows by 1-based position through
    // GuiDriver::clickRow.
    QTreeWidget *list() const { return find<QTreeWidget>(&window(), QStringLiteral("lstRank")); }
    QAction *action(const char *name) const { return find<QAction>(&window(), QString::fromLatin1(name)); }
    // The open Rename Character window; null when none is open.
    QWidget *renameWindow() const;
    // Selects Mira's row and opens the window for her.
    void openForMira();
    // Types name into the window's box and presses Rename.
    void renameTo(const QString &name);
    QString entryTabCaption() const
    {
        // The first tab's caption carries the current character's name in parentheses, so it shows
        // whether the form followed a rename.
        return find<QTabWidget>(&window(), QStringLiteral("SSTab1"))->tabText(0);
    }

    MainWindowFixture m_fixture;
    // A reference into m_fixture; it is bound correctly only because m_fixture is declared, and so
    // constructed, before it.
    ScriptedDialogs &m_dialogs = m_fixture.dialogs();
};

void TestRenameCharacter::init()
{
    // prepare() runs before the roster is filled and showWindow() after it, so the new window
    // starts out listing Mira and Bram as rows 1 and 2.
    m_fixture.prepare();
    m_fixture.roster().append(mira());
    m_fixture.roster().append(bram());
    m_fixture.showWindow();
}

void TestRenameCharacter::cleanup()
{
    m_fixture.tearDown();
}

QWidget *TestRenameCharacter::renameWindow() const
{
    auto *shown = window().findChild<QWidget *>(QStringLiteral("RenameWindow"));
    // The window is found by objectName among the main window's children and counts as open only
    // while it is visible, so a hidden but still existing dialog reads as closed.
    return shown && shown->isVisible() ? shown : nullptr;
}

void TestRenameCharacter::openForMira()
{
    // Mira's picture is missing: the click says so.
    GuiDriver::clickRow(list(), 1);
    // Clearing after the click drops the missing-picture message and any leftover answers, so
    // checks for no messages or exactly one message see only what the rename raised.
    m_dialogs.clear();
    action("mnuRename")->trigger();
    QVERIFY(renameWindow());
    // Waiting for exposure makes sure the later key clicks and focus checks reach a window that is
    // really on screen.
    QVERIFY(QTest::qWaitForWindowExposed(renameWindow()));
}

void TestRenameCharacter::renameTo(const QString &name)
{
    auto *box = find<QLineEdit>(renameWindow(), QStringLiteral("txtNewName"));
    box->selectAll();
    // An empty name cannot be typed, so Delete erases the selected text; otherwise the typed text
    // replaces the selection.
    if (name.isEmpty())
        QTest::keyClick(box, Qt::Key_Delete);
    else
        QTest::keyClicks(box, name);
    // The box is checked to hold exactly the name before Rename is pressed, so a failed edit is
    // reported here and not as a wrong rename.
    QCOMPARE(box->text(), name);
    GuiDriver::click(renameWindow(), QStringLiteral("btnRename"));
}

void TestRenameCharacter::renameChangesOnlyTheName()
{
    openForMira();
    QCOMPARE(renameWindow()->windowTitle(), QStringLiteral("Rename Character"));
    // The box opens filled with the character's current name.
    QCOMPARE(find<QLineEdit>(renameWindow(), QStringLiteral("txtNewName"))->text(), QStringLiteral("Mira"));
    renameTo(QStringLiteral("Mirabel"));

    QVERIFY(!renameWindow());
    QVERIFY(m_dialogs.messages().isEmpty());
    // The whole record is compared with a copy of mira() that differs only in Name, which proves
    // that every other field, the subplot and the picture included, stayed as it was.
    CharacterRecord expected = mira();
    expected.Name = QStringLiteral("Mirabel");
    QCOMPARE(m_fixture.roster().at(0), expected);
    QCOMPARE(m_fixture.roster().at(1), bram());
    // Each row joins position, name, the four attributes and luck with "|"; Bram's row must come
    // through unchanged.
    QCOMPARE(GuiDriver::rowTexts(list()),
             (QStringList{"1|Mirabel|Amber|12|-3|Chaos|5", "2|Bram|7|Human|4|2|0"}));
    // CurrentIndex is 0-based while rows are clicked 1-based, so Mira in row 1 is index 0 and
    // stays both current and the only selected row.
    QCOMPARE(window().CurrentIndex(), 0);
    QCOMPARE(list()->selectedItems().size(), 1);
    QCOMPARE(list()->indexOfTopLevelItem(list()->selectedItems().constFirst()), 0);
    QCOMPARE(entryTabCaption(), QStringLiteral("Character Entry (Mirabel)"));
    QVERIFY(window().document().hasUnsavedChanges());
}

void TestRenameCharacter::undoAndRedoTheRename()
{
    openForMira();
    // The step count is taken after the window opens, so the comparison below proves the rename
    // added exactly one history step.
    const int steps = window().document().history().count();
    renameTo(QStringLiteral("Mirabel"));
    QCOMPARE(window().document().history().count(), steps + 1);
    // The undo text names the old name, Mira, and the redo text after undoing does the same.
    QCOMPARE(action("mnuUndo")->text(), QStringLiteral("&Undo Rename Mira"));

    action("mnuUndo")->trigger();
    QCOMPARE(m_fixture.roster().at(0), mira());
    QCOMPARE(GuiDriver::rowTexts(list()).constFirst(), QStringLiteral("1|Mira|Amber|12|-3|Chaos|5"));
    QCOMPARE(action("mnuRedo")->text(), QStringLiteral("&Redo Rename Mira"));

    action("mnuRedo")->trigger();
    QCOMPARE(m_fixture.roster().at(0).Name, QStringLiteral("Mirabel"));
    QCOMPARE(GuiDriver::rowTexts(list()).constFirst(), QStringLiteral("1|Mirabel|Amber|12|-3|Chaos|5"));
}

void TestRenameCharacter::refusedNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    // QString() supplies the empty name, which renameTo clears with Delete.
    QTest::newRow("empty") << QString() << QStringLiteral("Please enter a Name");
    QTest::newRow("another character's") << QStringLiteral("Bram")
                                         << QStringLiteral("There is already a character named Bram.");
}

void TestRenameCharacter::refusedNames()
{
    QFETCH(QString, name);
    QFETCH(QString, message);
    openForMira();
    const int steps = window().document().history().count();
    renameTo(name);

    QCOMPARE(m_dialogs.messageTexts(), QStringList{message});
    // Refusals are OK-only boxes, which ScriptedDialogs answers by itself, so no scripted answer
    // is queued for them.
    QCOMPARE(m_dialogs.messages().constFirst().buttons, MessageButtons::Ok);
    QCOMPARE(m_fixture.roster().at(0), mira());
    QCOMPARE(window().document().history().count(), steps);
    // The window stays for another try, which takes.
    QVERIFY(renameWindow());
    // Focus goes back to the name box so that the user can correct the name at once.
    QVERIFY(find<QLineEdit>(renameWindow(), QStringLiteral("txtNewName"))->hasFocus());
    // A second rename in the same window succeeds, which shows the refusal left the window usable.
    renameTo(QStringLiteral("Mirabel"));
    QVERIFY(!renameWindow());
    QCOMPARE(m_fixture.roster().at(0).Name, QStringLiteral("Mirabel"));
}

void TestRenameCharacter::unchangedNameOrCancelMakesNoStep_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("the same name") << QStringLiteral("btnRename");
    QTest::newRow("Cancel") << QStringLiteral("btnCancel");
}

void TestRenameCharacter::unchangedNameOrCancelMakesNoStep()
{
    QFETCH(QString, button);
    openForMira();
    // For Rename the box keeps the unchanged name Mira; for Cancel it holds a new name, so Cancel
    // is shown to discard a real change.
    find<QLineEdit>(renameWindow(), QStringLiteral("txtNewName"))->setText(
        button == QStringLiteral("btnCancel") ? QStringLiteral("Mirabel") : QStringLiteral("Mira"));
    GuiDriver::click(renameWindow(), button);
    QVERIFY(!renameWindow());
    QCOMPARE(m_fixture.roster().at(0), mira());
    // With no unsaved changes left, neither path made a history step.
    QVERIFY(!window().document().hasUnsavedChanges());
    QVERIFY(m_dialogs.messages().isEmpty());
}

void TestRenameCharacter::withoutASelectionItSaysSo()
{
    // No row is clicked first, so the menu item is triggered with no character selected.
    action("mnuRename")->trigger();
    QCOMPARE(m_dialogs.messageTexts(), QStringList{"Please select a character to rename."});
    QVERIFY(!renameWindow());
}

// Edit locks the name box; a rename meanwhile shows there, and Change keeps
// both the new name and the values typed.
void TestRenameCharacter::changeInProgressGoesOnWithTheNewName()
{
    // Bram is opened for editing and his psyche is changed, but the change is not added yet when
    // the rename happens.
    GuiDriver::clickRow(list(), 2);
    GuiDriver::click(&window(), QStringLiteral("btnEdit"));
    GuiDriver::type(&window(), QStringLiteral("txtPsyche"), QStringLiteral("Chaos"));
    action("mnuRename")->trigger();
    QVERIFY(renameWindow());
    renameTo(QStringLiteral("Bramwell"));

    auto *name = find<QLineEdit>(&window(), QStringLiteral("txtName"));
    QCOMPARE(name->text(), QStringLiteral("Bramwell"));
    // The name box shows the new name yet stays disabled, as it was during the edit.
    QVERIFY(!name->isEnabled());
    QCOMPARE(find<QLineEdit>(&window(), QStringLiteral("txtPsyche"))->text(), QStringLiteral("Chaos"));
    // btnAdd commits the edit, after which the stored record at index 1 has both the new name and
    // the typed psyche.
    GuiDriver::click(&window(), QStringLiteral("btnAdd"));
    QCOMPARE(m_fixture.roster().at(1).Name, QStringLiteral("Bramwell"));
    QCOMPARE(m_fixture.roster().at(1).Psyche.text(), QStringLiteral("Chaos"));
}

void TestRenameCharacter::keys()
{
    QCOMPARE(action("mnuRename")->text(), QStringLiteral("Re&name Character..."));
    QCOMPARE(action("mnuRename")->shortcut(), QKeySequence(Qt::Key_F2));
    GuiDriver::clickRow(list(), 2);
    // F2 reaches the menu shortcut only while the main window is active, so the test waits for
    // that before pressing it.
    window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window()));
    QTest::keyClick(&window(), Qt::Key_F2);
    QVERIFY(renameWindow());

    // The name box takes the keys, and Enter there presses Rename.
    auto *box = find<QLineEdit>(renameWindow(), QStringLiteral("txtNewName"));
    QCOMPARE(renameWindow()->focusWidget(), box);
    // The whole current name starts selected, so the typed text replaces it instead of being
    // appended to it.
    QCOMPARE(box->selectedText(), QStringLiteral("Bram"));
    QTest::keyClicks(box, QStringLiteral("Bramwell"));
    // Return in the box acts as the Rename button.
    QTest::keyClick(box, Qt::Key_Return);
    QVERIFY(!renameWindow());
    QCOMPARE(m_fixture.roster().at(1).Name, QStringLiteral("Bramwell"));
}

QTEST_MAIN(TestRenameCharacter)
#include "tst_renamecharacter.moc"
