/*
 * Drives the main window through each roster command and checks that undo and redo restore the
 * save bytes, the records and what the list shows. Each test gets a fresh fixture from init and
 * drops it in cleanup. openParty writes the three characters from party() to disk and opens them
 * through File > Open with a scripted file answer. savedBytes writes the live roster with
 * SaveTheFile and joins the three files it writes, so two states compare as the bytes a save would
 * produce. run turns a command name into the clicks and typing that perform it, and each scripted
 * dialog answer is queued before the action that asks for it.
 */
#include "GuiDriver.h"
#include "MainWindowFixture.h"
#include "ScriptedDialogs.h"
#include "document/RosterDocument.h"
#include "mainwindow/Form1.h"
#include "model/Roster.h"
#include "persistence/SaveSetWriter.h"
#include "widgets/MultiLineTextBox.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

using GuiDriver::find;

namespace {

// Mira, Bram and Cleo, not in name order; Bram has two subplots.
Roster party()
{
    Roster roster;
    const QStringList names{QStringLiteral("Mira"), QStringLiteral("Bram"), QStringLiteral("Cleo")};
    // Psyche mixes numbers with the word Amber, and each bio holds a CR LF line end, so both kinds
    // of text go through every save and undo.
    const QStringList psyche{QStringLiteral("12"), QStringLiteral("Amber"), QStringLiteral("30")};
    for (qsizetype i = 0; i < names.size(); ++i) {
        CharacterRecord character;
        character.Name = names[i];
        character.Psyche = Attribute(psyche[i]);
        character.Strength = Attribute(QStringLiteral("5"));
        character.Endurance = Attribute(QStringLiteral("5"));
        character.Warfare = Attribute(QStringLiteral("Chaos"));
        // Luck takes the loop index: Mira 0, Bram 1, Cleo 2.
        character.Luck = qint16(i);
        character.BioText = names[i] + QStringLiteral("'s story\r\ngoes on");
        roster.append(character);
    }
    // Slot 1 in roster order is Bram. His subplots are filled from index 1, matching SubplotCount
    // 2.
    CharacterRecord &bram = roster.at(1);
    bram.SubplotCount = 2;
    bram.SubplotNames[1] = QStringLiteral("Exile");
    bram.SubplotText[1] = QStringLiteral("Left the court");
    bram.SubplotNames[2] = QStringLiteral("Oath");
    bram.SubplotText[2] = QStringLiteral("Sworn");
    return roster;
}

} // namespace

// Every roster command undone and redone: the roster goes back to the exact
// bytes a save writes, with the list order, the selection and the sort mark.
class TestForm1Undo : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void undoAndRedoEachCommand_data();
    void undoAndRedoEachCommand();
    void undoIsNamedAfterTheStep();
    void openStartsANewHistory();
    void undoWaitsWhileTyping_data();
    void undoWaitsWhileTyping();
    void undoOfCloseBringsTheFileBack_data();
    void undoOfCloseBringsTheFileBack();
    void viewingABioChangesNothing_data();
    void viewingABioChangesNothing();

private:
    QString path(const QString &name) const { return m_fixture.path(name); }
    QTreeWidget *list() const { return find<QTreeWidget>(&m_fixture.window(), QStringLiteral("lstRank")); }
    QAction *action(const char *name) const { return find<QAction>(&m_fixture.window(), QLatin1String(name)); }
    void openParty();
    void showTab(const QString &name) const
    {
        find<QTabWidget>(&m_fixture.window(), QStringLiteral("SSTab1"))
            ->setCurrentWidget(find<QWidget>(&m_fixture.window(), name));
    }
    void run(const QString &command);
    // The three files a save writes, one after the other.
    QByteArray savedBytes();
    QString shown() const;

    MainWindowFixture m_fixture;
    // These references bind at construction to parts of the fixture; m_fixture is declared first,
    // so it is built before they bind.
    Roster &m_roster = m_fixture.roster();
    ScriptedDialogs &m_dialogs = m_fixture.dialogs();
};

void TestForm1Undo::init()
{
    m_fixture.setUp();
}

void TestForm1Undo::cleanup()
{
    m_fixture.tearDown();
}

void TestForm1Undo::openParty()
{
    // A true result from SaveTheFile is treated as failure here and in savedBytes, so the file
    // must be written before Open is tried.
    QVERIFY(!SaveTheFile(party(), path(QStringLiteral("party.txt"))));
    m_dialogs.answerFile(path(QStringLiteral("party.txt")));
    action("mnuOpen")->trigger();
    QCOMPARE(m_roster.RosterCount(), 3);
}

QByteArray TestForm1Undo::savedBytes()
{
    const QString file = path(QStringLiteral("snapshot.txt"));
    // A failed write returns an empty array rather than bytes left from an earlier snapshot of the
    // same file.
    if (SaveTheFile(m_roster, file))
        return QByteArray();
    QByteArray bytes;
    for (const QString &name : {file, file + QStringLiteral(".dat"), file + QStringLiteral(".apf")}) {
        QFile part(name);
        // A part that cannot be opened is skipped. Each part that is read is followed by a
        // separator line, so bytes cannot move from one file to the next without the comparison
        // seeing it.
        if (part.open(QIODevice::ReadOnly))
            bytes += part.readAll() + "\n--\n";
    }
    return bytes;
}

// The selection, the sort mark and the list rows as the user sees them.
QString TestForm1Undo::shown() const
{
    QStringList header;
    for (int column = 0; column < list()->columnCount(); ++column)
        header << list()->headerItem()->text(column);
    // Gives the current index, the header texts joined by commas and the row texts joined by
    // semicolons. A changed sort mark in a header therefore shows as a changed string.
    return QStringLiteral("selected %1; %2; %3")
        .arg(m_fixture.window().CurrentIndex())
        .arg(header.join(u','), GuiDriver::rowTexts(list()).join(u';'));
}

void TestForm1Undo::run(const QString &command)
{
    Form1 *window = &m_fixture.window();
    // Rows are counted from 1, so this clicks the second line of the list in its current order.
    auto selectBram = [&] { GuiDriver::clickRow(list(), 2); };
    auto showSubplots = [&] {
        auto *tabs = find<QTabWidget>(window, QStringLiteral("SSTab1"));
        tabs->setCurrentWidget(find<QWidget>(window, QStringLiteral("tabSubplots")));
    };
    if (command == QLatin1String("add")) {
        GuiDriver::addCharacter(window, {"Dax", "1", "2", "3", "4", "5"});
    } else if (command == QLatin1String("change")) {
        // btnEdit puts the form into change mode for the selection, and btnAdd then commits the
        // typed Psyche.
        selectBram();
        GuiDriver::click(window, QStringLiteral("btnEdit"));
        GuiDriver::type(window, QStringLiteral("txtPsyche"), QStringLiteral("99"));
        GuiDriver::click(window, QStringLiteral("btnAdd"));
    } else if (command == QLatin1String("delete")) {
        selectBram();
        GuiDriver::click(window, QStringLiteral("btnDelete"));
    } else if (command == QLatin1String("column sort")) {
        GuiDriver::clickColumn(list(), 2);
    } else if (command == QLatin1String("rankings update")) {
        GuiDriver::click(window, QStringLiteral("Command1"));
        auto *rankings = window->findChild<QWidget *>(QStringLiteral("Form4"));
        QVERIFY(rankings);
        GuiDriver::click(rankings, QStringLiteral("Command1"));
    } else if (command == QLatin1String("subplot add")) {
        selectBram();
        showSubplots();
        GuiDriver::type(window, QStringLiteral("SubplotName"), QStringLiteral("Debt"));
        // Command3 adds the typed subplot name to the selected character.
        GuiDriver::click(window, QStringLiteral("Command3"));
    } else if (command == QLatin1String("subplot change")) {
        selectBram();
        showSubplots();
        GuiDriver::clickRow(find<QTreeWidget>(window, QStringLiteral("lstSubplots")), 1);
        // SubplotEdit is clicked twice: the first click loads subplot row 1 into the boxes, and
        // the second stores the typed name.
        GuiDriver::click(window, QStringLiteral("SubplotEdit"));
        GuiDriver::type(window, QStringLiteral("SubplotName"), QStringLiteral("Exiled"));
        GuiDriver::click(window, QStringLiteral("SubplotEdit"));
    } else if (command == QLatin1String("subplot delete")) {
        selectBram();
        showSubplots();
        GuiDriver::clickRow(find<QTreeWidget>(window, QStringLiteral("lstSubplots")), 1);
        GuiDriver::click(window, QStringLiteral("btnSubplotDelete"));
    } else if (command == QLatin1String("bio")) {
        selectBram();
        // storeBio is called straight after setText, so the bio is stored without any change of
        // focus.
        find<MultiLineTextBox>(window, QStringLiteral("Bio"))->setText(QStringLiteral("A new story"));
        window->storeBio();
    } else if (command == QLatin1String("picture")) {
        const QString picture = path(QStringLiteral("face.png"));
        // A real 4 by 3 image is saved to disk so the picture window has a file it can open.
        QImage image(4, 3, QImage::Format_RGB32);
        image.fill(Qt::blue);
        QVERIFY(image.save(picture));
        selectBram();
        action("mnuPicture")->trigger();
        auto *addPicture = window->findChild<QWidget *>(QStringLiteral("Form2"));
        QVERIFY(addPicture);
        m_dialogs.answerFile(picture);
        GuiDriver::click(addPicture, QStringLiteral("btnOpen"));
        GuiDriver::click(addPicture, QStringLiteral("btnOk"));
    } else if (command == QLatin1String("music")) {
        selectBram();
        m_dialogs.answerFile(path(QStringLiteral("song.mp3")));
        action("mnuMusic")->trigger();
    } else if (command == QLatin1String("append")) {
        // The same party is saved again to a second file and appended. countAfter then records
        // whatever size the append produced.
        QVERIFY(!SaveTheFile(party(), path(QStringLiteral("more.txt"))));
        m_dialogs.answerFile(path(QStringLiteral("more.txt")));
        action("mnuAppend")->trigger();
    } else if (command == QLatin1String("close")) {
        action("mnuClose")->trigger();
    } else {
        QFAIL("no such command");
    }
}

void TestForm1Undo::undoAndRedoEachCommand_data()
{
    QTest::addColumn<QString>("command");
    // Each data row is named after its command, so a failure names the command that broke.
    for (const char *command : {"add", "change", "delete", "column sort", "rankings update", "subplot add",
                                "subplot change", "subplot delete", "bio", "picture", "music", "append", "close"})
        QTest::newRow(command) << QString::fromLatin1(command);
}

void TestForm1Undo::undoAndRedoEachCommand()
{
    QFETCH(QString, command);
    openParty();
    // A sort mark and a selection to be put back: Bram, whom most commands
    // pick again.
    GuiDriver::clickColumn(list(), 3);
    GuiDriver::clickRow(list(), 2);
    // The history is cleared after the sort and the click, so only the command under test is
    // recorded. canUndo and a count of 1 then show that the command made exactly one step.
    m_fixture.window().document().history().clear();
    const QByteArray before = savedBytes();
    // Copies of the records are kept so each slot can be compared with operator== after undo,
    // beside the byte comparison.
    const QList<CharacterRecord> recordsBefore{m_roster.at(0), m_roster.at(1), m_roster.at(2)};
    const QString shownBefore = shown();

    run(command);
    const QByteArray after = savedBytes();
    const int countAfter = m_roster.RosterCount();
    // MusicFile is read only while slot 1 exists. Close empties the roster and delete leaves two
    // characters, which is why the size is checked first.
    const QString musicAfter = countAfter > 1 ? m_roster.at(1).MusicFile : QString();
    QVERIFY(m_fixture.window().document().history().canUndo());
    QCOMPARE(m_fixture.window().document().history().count(), 1);

    action("mnuUndo")->trigger();
    // Undo must give back exactly the bytes taken before the command, and the same three records.
    QCOMPARE(savedBytes(), before);
    QCOMPARE(m_roster.RosterCount(), 3);
    for (int slot = 0; slot < 3; ++slot)
        QCOMPARE(m_roster.at(slot), recordsBefore.at(slot));
    // After add and close, the display string is not compared. Every other command must also
    // restore the selection, the header and the rows.
    if (command != QLatin1String("add") && command != QLatin1String("close"))
        QCOMPARE(shown(), shownBefore);

    action("mnuRedo")->trigger();
    // Redo must reproduce exactly the bytes and the roster size seen after the command.
    QCOMPARE(savedBytes(), after);
    QCOMPARE(m_roster.RosterCount(), countAfter);
    if (countAfter > 1)
        QCOMPARE(m_roster.at(1).MusicFile, musicAfter);
}

void TestForm1Undo::undoIsNamedAfterTheStep()
{
    openParty();
    // A file that has just been opened has nothing to undo.
    QVERIFY(!action("mnuUndo")->isEnabled());
    QCOMPARE(action("mnuUndo")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    QCOMPARE(action("mnuRedo")->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    // Row 1 is Mira in the opened order, so the step is named after her.
    GuiDriver::clickRow(list(), 1);
    GuiDriver::click(&m_fixture.window(), QStringLiteral("btnDelete"));
    QCOMPARE(action("mnuUndo")->text(), QStringLiteral("&Undo Delete Mira"));

    // The shortcut reaches the action only when the window is active, so the test waits for
    // activation before it sends Ctrl+Z to the list.
    m_fixture.window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&m_fixture.window()));
    QTest::keyClick(list(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(m_roster.at(0).Name, QStringLiteral("Mira"));
    QCOMPARE(action("mnuRedo")->text(), QStringLiteral("&Redo Delete Mira"));
}

void TestForm1Undo::openStartsANewHistory()
{
    GuiDriver::addCharacter(&m_fixture.window(), {"Dax", "1", "2", "3", "4", "5"});
    QVERIFY(action("mnuUndo")->isEnabled());
    // Open asks about the unsaved Dax. The queued No drops the change so the open goes ahead.
    m_dialogs.answerMessage(MessageAnswer::No);
    openParty();
    // After the open, the history and the modified flag both start again from nothing.
    QVERIFY(!action("mnuUndo")->isEnabled());
    QVERIFY(!m_fixture.window().isWindowModified());
}

void TestForm1Undo::undoWaitsWhileTyping_data()
{
    QTest::addColumn<QString>("typing");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("loaded");
    // Each row gives how typing starts, the box typed into and the text the box holds before
    // typing: empty for a new character, Bram's Psyche "Amber", and his first subplot "Exile".
    QTest::newRow("new character") << QStringLiteral("new character") << QStringLiteral("txtName") << QString();
    QTest::newRow("character change") << QStringLiteral("character change") << QStringLiteral("txtPsyche")
                                      << QStringLiteral("Amber");
    QTest::newRow("subplot edit") << QStringLiteral("subplot edit") << QStringLiteral("SubplotName")
                                  << QStringLiteral("Exile");
}

// Undo then would rebuild the form under the typing and undo a step the user
// no longer sees; Ctrl+Z takes back the box's own typing instead.
void TestForm1Undo::undoWaitsWhileTyping()
{
    QFETCH(QString, typing);
    QFETCH(QString, box);
    QFETCH(QString, loaded);
    Form1 *window = &m_fixture.window();
    openParty();
    // Something to undo and something to redo.
    GuiDriver::clickColumn(list(), 1);
    GuiDriver::clickColumn(list(), 2);
    action("mnuUndo")->trigger();
    QVERIFY(action("mnuUndo")->isEnabled());
    QVERIFY(action("mnuRedo")->isEnabled());
    // Finds Bram's row after the two sorts. indexOf gives a position from 0, so adding 1 gives the
    // row number clickRow expects; a miss becomes 0 and fails the next check.
    const int bram = int(GuiDriver::rowTexts(list()).indexOf(QRegularExpression(QStringLiteral("\\d+\\|Bram\\|.*")))) + 1;
    QVERIFY(bram > 0);

    // Each branch enters one typing mode, with the box filled from the roster or left empty.
    if (typing == QLatin1String("new character")) {
        GuiDriver::click(window, QStringLiteral("AddNew"));
    } else if (typing == QLatin1String("character change")) {
        GuiDriver::clickRow(list(), bram);
        GuiDriver::click(window, QStringLiteral("btnEdit"));
    } else {
        GuiDriver::clickRow(list(), bram);
        showTab(QStringLiteral("tabSubplots"));
        GuiDriver::clickRow(find<QTreeWidget>(window, QStringLiteral("lstSubplots")), 1);
        GuiDriver::click(window, QStringLiteral("SubplotEdit"));
    }
    auto *typed = find<QLineEdit>(window, box);
    QCOMPARE(typed->text(), loaded);
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    typed->setFocus();
    QTest::keyClicks(typed, QStringLiteral("Dax"));
    // Both snapshots are taken after the typing. The checks below then show that neither the menu
    // actions nor Ctrl+Z in the box reach the roster or move the history.
    const QByteArray roster = savedBytes();
    const int place = window->document().history().index();

    // Both actions are disabled while typing goes on, and triggering them anyway must change
    // nothing.
    QVERIFY(!action("mnuUndo")->isEnabled());
    QVERIFY(!action("mnuRedo")->isEnabled());
    action("mnuUndo")->trigger();
    action("mnuRedo")->trigger();
    // Ctrl+Shift+Z in the box has nothing to redo there, so "Dax" stays. Ctrl+Z then takes back
    // the typing, for example from "AmberDax" to "Amber".
    QTest::keyClick(typed, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(typed->text(), loaded + QStringLiteral("Dax"));
    QTest::keyClick(typed, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(typed->text(), loaded);
    QCOMPARE(window->document().history().index(), place);
    QCOMPARE(savedBytes(), roster);

    // Turning to a character ends any typing.
    showTab(QStringLiteral("tabCharacterEntry"));
    GuiDriver::clickRow(list(), 1);
    // Once typing has ended, the pending undo and redo steps are available again.
    QVERIFY(action("mnuUndo")->isEnabled());
    QVERIFY(action("mnuRedo")->isEnabled());
}

void TestForm1Undo::undoOfCloseBringsTheFileBack_data()
{
    QTest::addColumn<bool>("unsaved");
    QTest::newRow("saved") << false;
    QTest::newRow("unsaved changes dropped") << true;
}

void TestForm1Undo::undoOfCloseBringsTheFileBack()
{
    QFETCH(bool, unsaved);
    Form1 *window = &m_fixture.window();
    openParty();
    // The unsaved row deletes Mira and queues No for the question Close asks, so the close drops
    // the change.
    if (unsaved) {
        GuiDriver::clickRow(list(), 1);
        GuiDriver::click(window, QStringLiteral("btnDelete"));
        m_dialogs.answerMessage(MessageAnswer::No);
    }
    // This snapshot of the roster as it stands when closed is what undo must bring back.
    const QByteArray closedBytes = savedBytes();
    action("mnuClose")->trigger();
    QCOMPARE(window->windowTitle(), QStringLiteral("Kestrin"));

    action("mnuUndo")->trigger();
    QCOMPARE(window->document().filePath(), path(QStringLiteral("party.txt")));
    // Qt shows "[*]" as the modified mark only while isWindowModified is true. Undo must also
    // restore that flag as it was before the close.
    QCOMPARE(window->windowTitle(), QStringLiteral("party.txt[*] - Kestrin"));
    QCOMPARE(window->isWindowModified(), unsaved);
    QCOMPARE(window->document().hasUnsavedChanges(), unsaved);
    QVERIFY(window->FileIsOpen());
    QVERIFY(action("mnuClose")->isEnabled());
    QVERIFY(action("mnuAppend")->isEnabled());
    QCOMPARE(savedBytes(), closedBytes);
    // Open asks about unsaved changes exactly as before the Close.
    if (unsaved)
        m_dialogs.answerMessage(MessageAnswer::Cancel);
    else
        m_dialogs.cancelFile();
    // With unsaved changes there are two messages (the question from Close and the one from Open)
    // and one file question, because Cancel stops Open before its file dialog. With a saved file
    // there are no messages and two file questions: the one from openParty and the cancelled one.
    action("mnuOpen")->trigger();
    QCOMPARE(m_dialogs.messages().size(), unsaved ? 2 : 0);
    QCOMPARE(m_dialogs.fileQuestions().size(), unsaved ? 1 : 2);

    // Redo repeats the close: the roster empties and the window goes back to having no file.
    action("mnuRedo")->trigger();
    QCOMPARE(m_roster.RosterCount(), 0);
    QCOMPARE(window->document().filePath(), QString());
    QCOMPARE(window->windowTitle(), QStringLiteral("Kestrin"));
    QVERIFY(!window->document().hasUnsavedChanges());
    QVERIFY(!window->FileIsOpen());
    QVERIFY(!action("mnuClose")->isEnabled());
    QVERIFY(!action("mnuAppend")->isEnabled());
}

void TestForm1Undo::viewingABioChangesNothing_data()
{
    QTest::addColumn<QByteArray>("lineEnd");
    QTest::newRow("LF") << QByteArray("\n");
    QTest::newRow("CR") << QByteArray("\r");
    QTest::newRow("CR LF") << QByteArray("\r\n");
}

// A bio as another program wrote it keeps its bytes until the user edits it.
void TestForm1Undo::viewingABioChangesNothing()
{
    QFETCH(QByteArray, lineEnd);
    Form1 *window = &m_fixture.window();
    // set is the path of the roster file of the copied set, the file read and rewritten below.
    const QString set = m_fixture.copyMiraSaveSet(QStringLiteral("mira.txt"));
    QFile rosterFile(set);
    QVERIFY(rosterFile.open(QIODevice::ReadOnly));
    QByteArray bytes = rosterFile.readAll();
    rosterFile.close();
    // The CR LF between "court." and "She" is replaced by the row's line end, so the bio is opened
    // with LF, CR or CR LF.
    const QByteArray bioLine("court.\r\nShe");
    QVERIFY(bytes.contains(bioLine));
    bytes.replace(bioLine, "court." + lineEnd + "She");
    m_fixture.writeFile(QStringLiteral("mira.txt"), bytes);
    m_dialogs.answerFile(set);
    action("mnuOpen")->trigger();
    QCOMPARE(m_roster.RosterCount(), 1);
    // These are the bytes a save would write right after opening, the baseline for the viewing
    // steps.
    const QByteArray opened = savedBytes();

    GuiDriver::clickRow(list(), 1);
    auto *bio = find<MultiLineTextBox>(window, QStringLiteral("Bio"));
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    // In and out of the box, as a reader clicking through the tabs.
    showTab(QStringLiteral("tabDetails"));
    bio->setFocus();
    QVERIFY(bio->hasFocus());
    showTab(QStringLiteral("tabCharacterEntry"));
    list()->setFocus();
    QVERIFY(!bio->hasFocus());
    // Moving the focus into the bio and back out must record no step and leave the window
    // unmodified.
    QCOMPARE(window->document().history().count(), 0);
    QVERIFY(!window->isWindowModified());
    QCOMPARE(savedBytes(), opened);

    // Save is answered with copy.txt. Each of the three saved files must then match the opened
    // set's file byte for byte, so the bio keeps its line end.
    const QString copy = path(QStringLiteral("copy.txt"));
    m_dialogs.answerFile(copy);
    action("mnuSave")->trigger();
    for (const QString &suffix : {QString(), QStringLiteral(".dat"), QStringLiteral(".apf")}) {
        QFile original(set + suffix);
        QFile saved(copy + suffix);
        QVERIFY(original.open(QIODevice::ReadOnly));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), original.readAll());
    }

    // Typing in the box is a change like any other.
    showTab(QStringLiteral("tabDetails"));
    bio->setFocus();
    QTest::keyClicks(bio, QStringLiteral("!"));
    showTab(QStringLiteral("tabCharacterEntry"));
    list()->setFocus();
    // Leaving the box after typing "!" records one step, named after Mira's bio.
    QCOMPARE(window->document().history().count(), 1);
    QCOMPARE(action("mnuUndo")->text(), QStringLiteral("&Undo Bio of Mira"));
}

QTEST_MAIN(TestForm1Undo)
#include "tst_form1undo.moc"
