/*
 * Tests the main window's File menu: Open, Save, Append, Close and Exit, plus the auto-saver and
 * the quit prompt. Each test writes save sets into the fixture's folder, queues answers on
 * ScriptedDialogs and triggers the window's QActions by object name. A save set is three files:
 * the roster at a path, and details (".dat") and powers (".apf") files next to it under the same
 * name, as writeParty lays them down. The checks cover the roster model, the list rows, the
 * selection and Bio box, whether Close and Append are enabled, and the exact message texts.
 */
#include "GuiDriver.h"
#include "MainWindowFixture.h"
#include "ScriptedDialogs.h"
#include "SilentPipe.h"
#include "document/AutoSaver.h"
#include "document/FileCommands.h"
#include "document/LongWork.h"
#include "document/RosterDocument.h"
#include "mainwindow/Form1.h"
#include "model/Roster.h"
#include "persistence/SaveIntent.h"
#include "persistence/SaveSetReader.h"
#include "widgets/MultiLineTextBox.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLockFile>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <memory>

using GuiDriver::find;

namespace {

// A marker, not a file name: answer() sends it to cancelFile instead of as a chosen path.
const QString Cancel = QStringLiteral("<cancel>");
// Compared word for word, spelling included, by both the Open and the Append failure tests.
const QString WrongHeader = QStringLiteral("File is not a correctly formated Kestrin save file");

// Mira and Bram: a two-line bio, a subplot, powers in both.
const QByteArray PartyRoster = "Kestrin Version 1.0\r\n 2 \r\n"
                               "\"Mira\"\r\n\"Amber\"\r\n\"12\"\r\n\"-3\"\r\n\"Chaos\"\r\n5\r\n\"\"\r\n"
                               "\"Raised in exile.\r\nShe walks the Pattern.\"\r\n"
                               "\"Bram\"\r\n\"7\"\r\n\"Human\"\r\n\"4\"\r\n\"2\"\r\n-1\r\n\"\"\r\n\"\"\r\n";
// Read in roster order. The tests rely on it giving Mira one subplot named "Exile", and Bram no
// moon stones and 3 points in reserve.
const QByteArray PartyDetails = "2\r\n0\r\n1\r\n\"Exile\"\r\n\"Left the court\"\r\n0\r\n3\r\n0\r\n";
// The tests rely on it giving Mira a Pattern of 10 and Bram a Conjuration of 7.
const QByteArray PartyPowers = "10\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n";

// Two characters to append: Cleo and Dax.
const QByteArray TwoMore = "Kestrin Version 1.0\r\n 2 \r\n"
                           "\"Cleo\"\r\n\"1\"\r\n\"2\"\r\n\"3\"\r\n\"4\"\r\n9\r\n\"\"\r\n\"\"\r\n"
                           "\"Dax\"\r\n\"Chaos\"\r\n\"5\"\r\n\"6\"\r\n\"7\"\r\n-2\r\n\"\"\r\n\"Dax's story\"\r\n";
// Their details and powers: Cleo has a subplot, Dax none.
const QByteArray TwoMoreDetails = "4\r\n5\r\n1\r\n\"Oath\"\r\n\"Sworn to the unicorn\"\r\n0\r\n1\r\n0\r\n";
// The tests expect Cleo to get Pattern 1 and Conjuration 7 from it, and Dax Pattern 7.
const QByteArray TwoMorePowers = "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n7\r\n6\r\n5\r\n4\r\n3\r\n2\r\n1\r\n";

// Names in roster order, from 0 to RosterCount() - 1; an empty roster gives an empty list.
QStringList namesIn(const Roster &roster)
{
    QStringList names;
    for (int i = 0; i < roster.RosterCount(); ++i)
        names << roster.at(i).Name;
    return names;
}

} // namespace

// File > Open, Save, Append to Current File and Close, the auto-save and the
// quit prompt of the main window.
class TestForm1Files : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void openReplacesTheRoster();
    void openFailureKeepsTheRoster_data();
    void openFailureKeepsTheRoster();
    void openWithoutDetailsFileTellsWhichFile();
    void pipeGivenToOpenIsNeverRead();
    void openOfAnEmptyRoster();
    void openShowsTheListBeforeThePicture_data();
    void openShowsTheListBeforeThePicture();
    void saveThenOpenGivesTheSameRoster();
    void saveFailureIsReported();
    void saveStoresTheBioOnlyIntoTheCharacterItShows();
    void appendTwice();
    void busySetIsAwaitedWithTheWindowAnswering_data();
    void busySetIsAwaitedWithTheWindowAnswering();
    void appendFailureKeepsTheRoster_data();
    void appendFailureKeepsTheRoster();
    void closeEmptiesTheRoster();
    void cancellingADialogChangesNothing_data();
    void cancellingADialogChangesNothing();
    void autoSaveWritesTheSetOnATick();
    void autoSaveCreatesTheDataFolder();
    void autoSaveFailureIsShownOnceWhileOpen();
    void quitPrompt_data();
    void quitPrompt();
    void exitAsksTheQuitPrompt();
    void shortcuts();

private:
    // The character list; its rows are 1-based in GuiDriver::clickRow.
    QTreeWidget *list() const { return find<QTreeWidget>(&m_fixture.window(), QStringLiteral("lstRank")); }
    QAction *action(const char *name) const { return find<QAction>(&m_fixture.window(), QString::fromLatin1(name)); }
    void trigger(const char *name) { action(name)->trigger(); }
    // The box's text uses "\n" where the stored bio has "\r\n", as openReplacesTheRoster shows.
    QString bio() const { return find<MultiLineTextBox>(&m_fixture.window(), QStringLiteral("Bio"))->text(); }
    QString path(const QString &name) const { return m_fixture.path(name); }
    // Opens without the Text flag, so the CR LF in the constants reach the file unchanged; an
    // existing file is truncated.
    void write(const QString &name, const QByteArray &bytes) const;
    // The party save set (roster, details and powers) at party.txt.
    QString writeParty() const;
    void answer(const QString &file);
    // The answer is queued before the trigger because the dialog is asked while the action runs.
    void open(const QString &file);
    void addTwo();
    int selectedRow() const;

    MainWindowFixture m_fixture;
    Roster &m_roster = m_fixture.roster();
    ScriptedDialogs &m_dialogs = m_fixture.dialogs();
};

void TestForm1Files::init()
{
    m_fixture.setUp();
}

void TestForm1Files::cleanup()
{
    m_fixture.tearDown();
}

void TestForm1Files::write(const QString &name, const QByteArray &bytes) const
{
    QFile file(path(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

QString TestForm1Files::writeParty() const
{
    write(QStringLiteral("party.txt"), PartyRoster);
    write(QStringLiteral("party.txt.dat"), PartyDetails);
    write(QStringLiteral("party.txt.apf"), PartyPowers);
    return path(QStringLiteral("party.txt"));
}

void TestForm1Files::answer(const QString &file)
{
    if (file == Cancel)
        m_dialogs.cancelFile();
    else
        m_dialogs.answerFile(file);
}

void TestForm1Files::open(const QString &file)
{
    answer(file);
    trigger("mnuOpen");
}

// Anna and Bob, with Bob selected.
void TestForm1Files::addTwo()
{
    // Added through the window, as a user would; the bio is set on the model directly.
    GuiDriver::addCharacter(&m_fixture.window(), {"Anna", "1", "2", "3", "4", "5"});
    GuiDriver::addCharacter(&m_fixture.window(), {"Bob", "6", "7", "8", "9", "10"});
    m_roster.at(1).BioText = QStringLiteral("Bob's story");
    // Row 2 selects Bob and loads his bio into the box, so CurrentIndex becomes 1.
    GuiDriver::clickRow(list(), 2);
    QCOMPARE(m_fixture.window().CurrentIndex(), 1);
    // As if just saved: Open and Close go on without asking.
    m_fixture.window().document().history().setClean();
}

// Gives the 1-based row of the single selected item, or 0 when none or several are selected, so
// "nothing selected" differs from the first row.
int TestForm1Files::selectedRow() const
{
    const QList<QTreeWidgetItem *> selected = list()->selectedItems();
    return selected.size() == 1 ? list()->indexOfTopLevelItem(selected.first()) + 1 : 0;
}

void TestForm1Files::openReplacesTheRoster()
{
    addTwo();
    open(writeParty());

    // The first question had no file name filled in and used the text filter.
    const FileRequest request = m_dialogs.fileQuestions().at(0).request;
    QCOMPARE(request.mode, FileRequest::Mode::Open);
    QCOMPARE(request.fileName, QString());
    QCOMPARE(request.filter, QStringLiteral("Text files (*.txt)"));
    QCOMPARE(request.defaultSuffix, QStringLiteral("txt"));
    QCOMPARE(m_dialogs.messages().size(), 0);

    QCOMPARE(namesIn(m_roster), (QStringList{"Mira", "Bram"}));
    const CharacterRecord &mira = m_roster.at(0);
    // The two-line quoted bio comes back with its CR LF.
    QCOMPARE(mira.BioText, QStringLiteral("Raised in exile.\r\nShe walks the Pattern."));
    QCOMPARE(mira.SubplotCount, qint16(1));
    QCOMPARE(mira.SubplotNames[1], QStringLiteral("Exile"));
    QCOMPARE(mira.Pattern, qint16(10));
    QCOMPARE(m_roster.at(1).MoonStones, qint16(0));
    QCOMPARE(m_roster.at(1).PointsInReserve, qint16(3));
    QCOMPARE(m_roster.at(1).Conjuration, qint16(7));
    // Each row shows its 1-based number, the name and five stats, joined by "|".
    QCOMPARE(GuiDriver::rowTexts(list()),
             (QStringList{"1|Mira|Amber|12|-3|Chaos|5", "2|Bram|7|Human|4|2|-1"}));

    // The first character is the selected one, and every view shows her.
    QCOMPARE(m_fixture.window().CurrentIndex(), 0);
    QCOMPARE(selectedRow(), 1);
    QVERIFY(m_fixture.window().FileIsOpen());
    QVERIFY(action("mnuClose")->isEnabled());
    QVERIFY(action("mnuAppend")->isEnabled());
    // Same bio as in the model, with "\n" line breaks in the box.
    QCOMPARE(bio(), QStringLiteral("Raised in exile.\nShe walks the Pattern."));
    QCOMPARE(find<QLabel>(&m_fixture.window(), QStringLiteral("dtaPsyche"))->text(), QStringLiteral("Amber"));
    QCOMPARE(GuiDriver::rowTexts(find<QTreeWidget>(&m_fixture.window(), QStringLiteral("lstSubplots"))),
             QStringList{"Exile"});
}

void TestForm1Files::openFailureKeepsTheRoster_data()
{
    QTest::addColumn<QByteArray>("rosterFile");
    QTest::addColumn<QString>("message");

    // Header problems share one message.
    QTest::newRow("wrong header") << QByteArray("Kestrin Version 2.0\r\n 0 \r\n") << WrongHeader;
    // The header is compared case for case.
    QTest::newRow("lower-case header") << QByteArray("kestrin version 1.0\r\n 0 \r\n") << WrongHeader;
    // The header promises 2 records but only one follows.
    QTest::newRow("count above the records")
        << QByteArray("Kestrin Version 1.0\r\n 2 \r\n\"Mira\"\r\n\"1\"\r\n\"2\"\r\n\"3\"\r\n\"4\"\r\n5\r\n\"\"\r\n\"\"\r\n")
        << QStringLiteral("Error: The file ended before all its records were read. File was not opened");
    QTest::newRow("negative count") << QByteArray("Kestrin Version 1.0\r\n-1 \r\n")
                                    << QStringLiteral("Error: The file gives a negative number of characters. File was not opened");
    // Empty bytes mean bad.txt is never written, so Open meets a file that does not exist.
    QTest::newRow("missing file") << QByteArray()
                                  << QStringLiteral("Error: The file was not found. File was not opened");
}

void TestForm1Files::openFailureKeepsTheRoster()
{
    QFETCH(QByteArray, rosterFile);
    QFETCH(QString, message);
    addTwo();
    // Taken before Open, so the rows can be compared exactly afterwards.
    const QStringList rows = GuiDriver::rowTexts(list());
    if (!rosterFile.isEmpty())
        write(QStringLiteral("bad.txt"), rosterFile);

    open(path(QStringLiteral("bad.txt")));
    QCOMPARE(m_dialogs.messageTexts(), QStringList{message});
    QCOMPARE(namesIn(m_roster), (QStringList{"Anna", "Bob"}));
    QCOMPARE(GuiDriver::rowTexts(list()), rows);
    QCOMPARE(m_fixture.window().CurrentIndex(), 1);
    QCOMPARE(selectedRow(), 2);
    QCOMPARE(bio(), QStringLiteral("Bob's story"));
    // addTwo never opened a file, and a failed Open does not count as one, so Close and Append
    // stay disabled.
    QVERIFY(!m_fixture.window().FileIsOpen());
    QVERIFY(!action("mnuClose")->isEnabled());
    QVERIFY(!action("mnuAppend")->isEnabled());
}

void TestForm1Files::openWithoutDetailsFileTellsWhichFile()
{
    // No details file is written; the powers file is.
    write(QStringLiteral("party.txt"), PartyRoster);
    write(QStringLiteral("party.txt.apf"), PartyPowers);
    open(path(QStringLiteral("party.txt")));

    // The message gives the full path of the details file that is missing.
    QCOMPARE(m_dialogs.messageTexts(),
             QStringList{QStringLiteral("Could not read all of the details file \"%1\". The file was not found. "
                                        "Moon stones, points in reserve and subplots not read from it are left empty.")
                             .arg(path(QStringLiteral("party.txt.dat")))});
    QCOMPARE(namesIn(m_roster), (QStringList{"Mira", "Bram"}));
    // Subplots come from the missing details file and stay empty, while Pattern still comes from
    // the powers file.
    QCOMPARE(m_roster.at(0).SubplotCount, qint16(0));
    QCOMPARE(m_roster.at(0).Pattern, qint16(10));
    QCOMPARE(m_fixture.window().CurrentIndex(), 0);
    // A missing details file does not stop the open.
    QVERIFY(m_fixture.window().FileIsOpen());
    QVERIFY(action("mnuAppend")->isEnabled());
}

void TestForm1Files::openOfAnEmptyRoster()
{
    addTwo();
    write(QStringLiteral("empty.txt"), "Kestrin Version 1.0\r\n 0 \r\n");
    open(path(QStringLiteral("empty.txt")));

    QCOMPARE(m_dialogs.messages().size(), 0);
    // A count of 0 replaces the roster with nothing, and no message appears.
    QCOMPARE(m_roster.RosterCount(), 0);
    QCOMPARE(list()->topLevelItemCount(), 0);
    // CurrentIndex is 0 while hasSelectedCharacter is false, so the index alone does not mean a
    // character is selected.
    QCOMPARE(m_fixture.window().CurrentIndex(), 0);
    QVERIFY(!m_fixture.window().hasSelectedCharacter());
    QCOMPARE(bio(), QString());
    QVERIFY(m_fixture.window().FileIsOpen());
    QVERIFY(action("mnuClose")->isEnabled());
    QVERIFY(action("mnuAppend")->isEnabled());
}

void TestForm1Files::openShowsTheListBeforeThePicture_data()
{
    // picture is the file named in the first record. reportedAtOnce means the message is there
    // right after Open returns. readable means the thumbnail gets a pixmap in the end.
    QTest::addColumn<QString>("picture");
    QTest::addColumn<bool>("reportedAtOnce");
    QTest::addColumn<bool>("readable");
    QTest::newRow("a picture") << QStringLiteral("mira.png") << false << true;
    QTest::newRow("no such file") << QStringLiteral("missing.png") << true << false;
    QTest::newRow("a text") << QStringLiteral("notes.png") << true << false;
    // A picture's first bytes, the rest cut off: only decoding tells.
    QTest::newRow("a cut picture") << QStringLiteral("cut.png") << false << false;
}

// The first character's picture is decoded after the list is shown; a
// file that is no picture at all is reported before.
void TestForm1Files::openShowsTheListBeforeThePicture()
{
    QFETCH(QString, picture);
    QFETCH(bool, reportedAtOnce);
    QFETCH(bool, readable);
    // An 8 by 6 picture; the first 40 bytes of it become cut.png.
    const QString whole = m_fixture.writePicture(QStringLiteral("mira.png"), {8, 6});
    QFile wholeFile(whole);
    QVERIFY(wholeFile.open(QIODevice::ReadOnly));
    write(QStringLiteral("cut.png"), wholeFile.read(40));
    write(QStringLiteral("notes.png"), "Mira's notes");
    QByteArray roster = PartyRoster;
    // Puts the chosen path into the first record's empty picture field, between luck and the bio.
    roster.replace("5\r\n\"\"\r\n\"Raised", "5\r\n\"" + path(picture).toUtf8() + "\"\r\n\"Raised");
    write(QStringLiteral("party.txt"), roster);
    write(QStringLiteral("party.txt.dat"), PartyDetails);
    write(QStringLiteral("party.txt.apf"), PartyPowers);
    auto *thumbnail = find<QLabel>(&m_fixture.window(), QStringLiteral("Thumbnail"));

    open(path(QStringLiteral("party.txt")));
    // The path is stored as written, readable or not.
    QCOMPARE(m_roster.at(0).ImageFile, path(picture));
    QCOMPARE(GuiDriver::rowTexts(list()).size(), 2);
    QCOMPARE(m_dialogs.messages().size(), reportedAtOnce ? 1 : 0);
    // Right after Open the list is filled but the thumbnail is still empty: decoding happens
    // later.
    QVERIFY(thumbnail->pixmap().isNull());

    // The QTRY macros run the event loop until the deferred load has reported or shown the
    // picture.
    QTRY_COMPARE(m_dialogs.messages().size(), readable ? 0 : 1);
    QTRY_COMPARE(!thumbnail->pixmap().isNull(), readable);
    if (!readable)
        QCOMPARE(m_dialogs.messageTexts(), QStringList{QStringLiteral("Could not load image")});
    // Each case loads the picture exactly once, whether it fails or not.
    QCOMPARE(m_dialogs.pictureLoads().count(path(picture)), 1);
    QVERIFY(find<QPushButton>(&m_fixture.window(), QStringLiteral("btnEdit"))->isEnabled());
    // Edit is expected to be enabled in every case, and Delete only when the picture loaded.
    QCOMPARE(find<QPushButton>(&m_fixture.window(), QStringLiteral("btnDelete"))->isEnabled(), readable);
}

void TestForm1Files::saveThenOpenGivesTheSameRoster()
{
    addTwo();
    CharacterRecord &anna = m_roster.at(0);
    // These fields go beyond what addCharacter sets, so the round trip covers quoting, line
    // breaks, subplots and a negative power.
    anna.BioText = QStringLiteral("First line\r\nSecond \"quoted\" line");
    anna.SubplotCount = 2;
    anna.SubplotNames[1] = QStringLiteral("Exile");
    anna.SubplotText[1] = QStringLiteral("Left the court\r\nat night");
    anna.SubplotNames[2] = QStringLiteral("Return");
    anna.Sorcery = -4;
    // Open shows the first character, so this missing picture is not loaded and raises no message.
    m_roster.at(1).ImageFile = path(QStringLiteral("no-such-picture.png"));
    // The box shows Anna's bio; Save stores it back unchanged.
    GuiDriver::clickRow(list(), 1);
    // Copies taken after the box shows Anna's bio, since Save writes the box back into her record.
    const QList<CharacterRecord> saved{m_roster.at(0), m_roster.at(1)};

    const QString file = path(QStringLiteral("saved.txt"));
    answer(file);
    trigger("mnuSave");
    const FileRequest request = m_dialogs.fileQuestions().at(0).request;
    QCOMPARE(request.mode, FileRequest::Mode::Save);
    QCOMPARE(request.fileName, QString());
    QCOMPARE(request.defaultSuffix, QStringLiteral("txt"));
    QCOMPARE(m_dialogs.messages().size(), 0);
    QFile rosterFile(file);
    QVERIFY(rosterFile.open(QIODevice::ReadOnly));
    // Quotes are doubled inside the quoted bio, and the CR LF stays inside the field.
    QVERIFY(rosterFile.readAll().contains("\"First line\r\nSecond \"\"quoted\"\" line\"\r\n"));
    QVERIFY(QFile::exists(file + QStringLiteral(".dat")));
    QVERIFY(QFile::exists(file + QStringLiteral(".apf")));

    // Open drops the roster in memory and reads every field back.
    open(file);
    QCOMPARE(m_dialogs.messages().size(), 0);
    QCOMPARE(m_roster.RosterCount(), 2);
    // operator== compares the whole record, so any field lost in the round trip fails here.
    QCOMPARE(m_roster.at(0), saved.at(0));
    QCOMPARE(m_roster.at(1), saved.at(1));
}

void TestForm1Files::saveFailureIsReported()
{
    addTwo();
    answer(path(QStringLiteral("no-such-folder/saved.txt")));
    trigger("mnuSave");
    // The missing folder makes the roster file fail to open; the roster in memory stays as it was.
    QCOMPARE(m_dialogs.messageTexts(), QStringList{QStringLiteral("Could not open selected file.  Error #76")});
    QCOMPARE(namesIn(m_roster), (QStringList{"Anna", "Bob"}));
}

void TestForm1Files::saveStoresTheBioOnlyIntoTheCharacterItShows()
{
    open(writeParty());
    GuiDriver::clickRow(list(), 1);
    // The box shows the first character, and Save is expected to store the edit into her record.
    find<MultiLineTextBox>(&m_fixture.window(), QStringLiteral("Bio"))->setText(QStringLiteral("Mira, edited"));
    answer(path(QStringLiteral("first.txt")));
    trigger("mnuSave");
    QCOMPARE(m_roster.at(0).BioText, QStringLiteral("Mira, edited"));

    // After a delete nothing is selected, and an Append selects nobody: the
    // empty box is nobody's bio.
    GuiDriver::clickRow(list(), 2);
    GuiDriver::click(&m_fixture.window(), QStringLiteral("btnDelete"));
    // Only the roster file is written; this test checks names and bios only.
    write(QStringLiteral("more.txt"), TwoMore);
    answer(path(QStringLiteral("more.txt")));
    trigger("mnuAppend");
    QCOMPARE(m_fixture.window().CurrentIndex(), -1);
    QCOMPARE(bio(), QString());
    // Text typed with nobody selected.
    find<MultiLineTextBox>(&m_fixture.window(), QStringLiteral("Bio"))->setText(QStringLiteral("stray text"));
    answer(path(QStringLiteral("second.txt")));
    trigger("mnuSave");
    QCOMPARE(namesIn(m_roster), (QStringList{"Mira", "Cleo", "Dax"}));
    QCOMPARE(m_roster.at(0).BioText, QStringLiteral("Mira, edited"));
    // Cleo's bio stays empty, so the stray text was stored into nobody.
    QCOMPARE(m_roster.at(1).BioText, QString());
    QCOMPARE(m_roster.at(2).BioText, QStringLiteral("Dax's story"));
}

void TestForm1Files::busySetIsAwaitedWithTheWindowAnswering_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("Open") << QStringLiteral("mnuOpen") << QStringList{"Mira", "Bram"};
    // Append reads the same set a second time, which doubles the names.
    QTest::newRow("Append") << QStringLiteral("mnuAppend") << QStringList{"Mira", "Bram", "Mira", "Bram"};
    // Save writes the opened roster back to the same set.
    QTest::newRow("Save") << QStringLiteral("mnuSave") << QStringList{"Mira", "Bram"};
}

// While another running copy holds the save set, a command on it waits off
// the window's thread, which goes on answering and says what it waits for;
// once the set is free the command does its work.
void TestForm1Files::busySetIsAwaitedWithTheWindowAnswering()
{
    QFETCH(QString, command);
    QFETCH(QStringList, names);
    const QString party = writeParty();
    // Append and Save need an open set, so Open runs first, before the lock is taken.
    if (command != QLatin1String("mnuOpen"))
        open(party);
    // The window owns a LongWork; its started signal carries the text shown while waiting.
    auto *work = m_fixture.window().findChild<LongWork *>();
    QVERIFY(work);
    QSignalSpy told(work, &LongWork::started);
    // A second lock on the set's lock path plays the other running copy; tryLock(0) takes it
    // without waiting.
    QLockFile otherCopy(SaveIntent::lockPath(party));
    QVERIFY(otherCopy.tryLock(0));
    // Only the window's thread can let the set go: a command that held it
    // would wait until it gave up.
    QTimer::singleShot(300, &m_fixture.window(), [&otherCopy] { otherCopy.unlock(); });

    answer(party);
    trigger(command.toLatin1().constData());

    // Waiting for the lock is not an error, so no message appears.
    QCOMPARE(m_dialogs.messageTexts(), QStringList());
    // The waiting text is emitted once and names only the roster file.
    QCOMPARE(told.size(), 1);
    QCOMPARE(told.at(0).at(0).toString(),
             QStringLiteral("Waiting for another running copy of Kestrin to finish with party.txt..."));
    QCOMPARE(namesIn(m_roster), names);
    // The set on disk still holds two characters, whether it was only read or written back by
    // Save.
    const OpenResult onDisk = openSaveSet(party);
    QVERIFY(std::holds_alternative<LoadedSaveSet>(onDisk));
    QCOMPARE(std::get<LoadedSaveSet>(onDisk).characters.size(), 2);
}

void TestForm1Files::appendTwice()
{
    open(writeParty());
    // Selects Bram, the second character, which should stay selected through both appends.
    GuiDriver::clickRow(list(), 2);
    write(QStringLiteral("more.txt"), TwoMore);
    write(QStringLiteral("more.txt.dat"), TwoMoreDetails);
    write(QStringLiteral("more.txt.apf"), TwoMorePowers);
    answer(path(QStringLiteral("more.txt")));
    trigger("mnuAppend");
    answer(path(QStringLiteral("more.txt")));
    // The same set is appended twice, so Cleo and Dax appear twice.
    trigger("mnuAppend");

    // Append keeps the extension and filter that Open left.
    const FileRequest request = m_dialogs.fileQuestions().at(1).request;
    QCOMPARE(request.mode, FileRequest::Mode::Open);
    QCOMPARE(request.fileName, QString());
    QCOMPARE(request.filter, QStringLiteral("Text files (*.txt)"));
    QCOMPARE(m_dialogs.messages().size(), 0);
    QCOMPARE(namesIn(m_roster), (QStringList{"Mira", "Bram", "Cleo", "Dax", "Cleo", "Dax"}));
    // Appended rows carry on the numbering from 3.
    QCOMPARE(GuiDriver::rowTexts(list()).mid(2),
             (QStringList{"3|Cleo|1|2|3|4|9", "4|Dax|Chaos|5|6|7|-2", "5|Cleo|1|2|3|4|9",
                          "6|Dax|Chaos|5|6|7|-2"}));
    QCOMPARE(m_roster.at(3).BioText, QStringLiteral("Dax's story"));
    // Every field comes along, details and powers included.
    for (int slot : {2, 4}) {
        const CharacterRecord &cleo = m_roster.at(slot);
        QCOMPARE(cleo.MoonStones, qint16(4));
        QCOMPARE(cleo.PointsInReserve, qint16(5));
        QCOMPARE(cleo.SubplotCount, qint16(1));
        QCOMPARE(cleo.SubplotNames[1], QStringLiteral("Oath"));
        QCOMPARE(cleo.SubplotText[1], QStringLiteral("Sworn to the unicorn"));
        QCOMPARE(cleo.Pattern, qint16(1));
        QCOMPARE(cleo.Conjuration, qint16(7));
    }
    // Dax, in the last slot, takes his own details and powers values, not Cleo's.
    QCOMPARE(m_roster.at(5).PointsInReserve, qint16(1));
    QCOMPARE(m_roster.at(5).Pattern, qint16(7));
    QCOMPARE(m_fixture.window().CurrentIndex(), 1);
    QVERIFY(m_fixture.window().FileIsOpen());
    QVERIFY(action("mnuClose")->isEnabled());
}

void TestForm1Files::appendFailureKeepsTheRoster_data()
{
    QTest::addColumn<QByteArray>("rosterFile");
    QTest::addColumn<QString>("message");

    // A header without "Version" counts as wrong.
    QTest::newRow("wrong header") << QByteArray("Kestrin 1.0\r\n 0 \r\n") << WrongHeader;
    QTest::newRow("count above the records")
        << QByteArray("Kestrin Version 1.0\r\n 3 \r\n\"Cleo\"\r\n\"1\"\r\n\"2\"\r\n\"3\"\r\n\"4\"\r\n9\r\n\"\"\r\n\"\"\r\n")
        << QStringLiteral("The file ended before all its records were read. ");
    // The count field holds a word.
    QTest::newRow("not a number") << QByteArray("Kestrin Version 1.0\r\n two \r\n")
                                  << QStringLiteral("The file holds text where a number belongs. ");
}

void TestForm1Files::appendFailureKeepsTheRoster()
{
    QFETCH(QByteArray, rosterFile);
    QFETCH(QString, message);
    open(writeParty());
    write(QStringLiteral("bad.txt"), rosterFile);
    answer(path(QStringLiteral("bad.txt")));
    trigger("mnuAppend");

    QCOMPARE(m_dialogs.messageTexts(), QStringList{message});
    // A failed append adds no one to the roster or to the list.
    QCOMPARE(namesIn(m_roster), (QStringList{"Mira", "Bram"}));
    QCOMPARE(list()->topLevelItemCount(), 2);
}

void TestForm1Files::closeEmptiesTheRoster()
{
    open(writeParty());
    GuiDriver::clickRow(list(), 2);
    trigger("mnuClose");

    QCOMPARE(m_roster.RosterCount(), 0);
    QCOMPARE(list()->topLevelItemCount(), 0);
    QCOMPARE(bio(), QString());
    QCOMPARE(find<QTreeWidget>(&m_fixture.window(), QStringLiteral("lstSubplots"))->topLevelItemCount(), 0);
    // CurrentIndex keeps the 1 from the row clicked before Close, although the roster is now
    // empty.
    QCOMPARE(m_fixture.window().CurrentIndex(), 1);
    QVERIFY(!m_fixture.window().FileIsOpen());
    QVERIFY(!action("mnuClose")->isEnabled());
    QVERIFY(!action("mnuAppend")->isEnabled());

    // Saving now writes a roster of no characters.
    answer(path(QStringLiteral("empty.txt")));
    trigger("mnuSave");
    QFile file(path(QStringLiteral("empty.txt")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // A roster with no characters is just the header and a count of 0.
    QCOMPARE(file.readAll(), QByteArray("Kestrin Version 1.0\r\n 0 \r\n"));
}

void TestForm1Files::cancellingADialogChangesNothing_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("open") << QStringLiteral("mnuOpen");
    QTest::newRow("save") << QStringLiteral("mnuSave");
    QTest::newRow("append") << QStringLiteral("mnuAppend");
}

void TestForm1Files::cancellingADialogChangesNothing()
{
    QFETCH(QString, command);
    // An earlier choice in the same dialog must not come back on a cancel.
    open(writeParty());
    GuiDriver::clickRow(list(), 2);
    const QStringList rows = GuiDriver::rowTexts(list());

    // Cancel is queued for the second question, after Open took the first.
    m_dialogs.cancelFile();
    find<QAction>(&m_fixture.window(), command)->trigger();
    QCOMPARE(m_dialogs.messages().size(), 0);
    QCOMPARE(m_dialogs.fileQuestions().size(), 2);
    // The second dialog starts with no file name, so Open's choice is not offered again.
    QCOMPARE(m_dialogs.fileQuestions().at(1).request.fileName, QString());
    QCOMPARE(namesIn(m_roster), (QStringList{"Mira", "Bram"}));
    QCOMPARE(GuiDriver::rowTexts(list()), rows);
    QCOMPARE(m_fixture.window().CurrentIndex(), 1);
    QVERIFY(m_fixture.window().FileIsOpen());
    // Only the three party files exist, so a cancelled Save wrote nothing.
    QCOMPARE(QDir(m_fixture.folder()).entryList(QDir::Files).size(), 3);
}

void TestForm1Files::autoSaveWritesTheSetOnATick()
{
    const auto *timer = find<QTimer>(&m_fixture.window(), QStringLiteral("Timer1"));
    QVERIFY(timer->isActive());
    // The tick is one minute, so the tests call autoSave() directly instead of waiting for the
    // timer.
    QCOMPARE(timer->interval(), 60000);

    const QString autoSave = m_fixture.window().autoSaver().path();
    m_fixture.window().autoSaver().autoSave();
    // With an empty roster a tick writes nothing.
    QVERIFY(!QFile::exists(autoSave));

    addTwo();
    m_fixture.window().autoSaver().autoSave();
    QCOMPARE(m_dialogs.fileQuestions().size(), 0);
    QCOMPARE(m_dialogs.messages().size(), 0);
    QVERIFY(QFile::exists(autoSave + QStringLiteral(".dat")));
    QVERIFY(QFile::exists(autoSave + QStringLiteral(".apf")));
    // std::get throws if the set did not load, which fails the test.
    const auto loaded = std::get<LoadedSaveSet>(openSaveSet(autoSave));
    QCOMPARE(loaded.characters.size(), 2);
    QCOMPARE(loaded.characters.at(1), m_roster.at(1));

    // An emptied roster leaves the last set with characters in place.
    trigger("mnuClose");
    m_fixture.window().autoSaver().autoSave();
    QCOMPARE(std::get<LoadedSaveSet>(openSaveSet(autoSave)).characters.size(), 2);
}

void TestForm1Files::autoSaveCreatesTheDataFolder()
{
    // The folder is removed first, so autoSave must create it again.
    const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QVERIFY(QDir(dataFolder).removeRecursively());
    QCOMPARE(AutoSaver::defaultFolder(), dataFolder);
    m_fixture.window().autoSaver().setFolder(AutoSaver::defaultFolder());

    addTwo();
    m_fixture.window().autoSaver().autoSave();
    QCOMPARE(m_dialogs.messages().size(), 0);
    // Auto-saves go into an AutoSaveFiles entry inside the data folder.
    QVERIFY(QFile::exists(dataFolder + QStringLiteral("/AutoSaveFiles")));
    // Removed again, so the folder does not carry over into other tests.
    QVERIFY(QDir(dataFolder).removeRecursively());
}

void TestForm1Files::autoSaveFailureIsShownOnceWhileOpen()
{
    // A file stands where the folder would be created.
    write(QStringLiteral("blocked"), "not a folder");
    m_fixture.window().autoSaver().setFolder(path(QStringLiteral("blocked")));
    addTwo();

    // The first failing tick below opens a message; while it is open, two more ticks fail without
    // adding messages.
    m_dialogs.whileNextMessageOpen([this] {
        m_fixture.window().autoSaver().autoSave();
        m_fixture.window().autoSaver().autoSave();
    });
    m_fixture.window().autoSaver().autoSave();
    QCOMPARE(m_dialogs.messages().size(), 1);
    // Only the prefix is compared.
    QVERIFY(m_dialogs.messages().at(0).text.startsWith(QStringLiteral("Could not open selected file.  Error #")));

    // Once the message is closed, the next failing tick reports again.
    m_fixture.window().autoSaver().autoSave();
    QCOMPARE(m_dialogs.messages().size(), 2);
}

void TestForm1Files::quitPrompt_data()
{
    QTest::addColumn<MessageAnswer>("answer");
    // saveTo names the file for the Save dialog that Yes opens; empty means no file dialog is
    // expected.
    QTest::addColumn<QString>("saveTo");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("written");

    QTest::newRow("yes, saved") << MessageAnswer::Yes << QStringLiteral("quit.txt") << true << true;
    QTest::newRow("yes, save cancelled") << MessageAnswer::Yes << Cancel << false << false;
    QTest::newRow("yes, save failed") << MessageAnswer::Yes << QStringLiteral("no-such-folder/quit.txt") << false
                                      << false;
    QTest::newRow("no") << MessageAnswer::No << QString() << true << false;
    QTest::newRow("cancel") << MessageAnswer::Cancel << QString() << false << false;
}

void TestForm1Files::quitPrompt()
{
    QFETCH(MessageAnswer, answer);
    QFETCH(QString, saveTo);
    QFETCH(bool, closes);
    QFETCH(bool, written);
    addTwo();

    m_dialogs.answerMessage(answer);
    // this-> is needed because the fetched local answer hides the member function of the same
    // name.
    if (!saveTo.isEmpty())
        this->answer(saveTo == Cancel ? Cancel : path(saveTo));
    // close() returns whether the window closed. The prompt appears even though addTwo marked the
    // history clean.
    QCOMPARE(m_fixture.window().close(), closes);

    const ScriptedDialogs::Message prompt = m_dialogs.messages().at(0);
    QCOMPARE(prompt.text, QStringLiteral("Do you want to save?"));
    QCOMPARE(prompt.title, QStringLiteral("Save"));
    QCOMPARE(prompt.buttons, MessageButtons::YesNoCancel);
    QCOMPARE(m_fixture.window().isVisible(), !closes);
    // quit.txt exists only when Yes led to a save that succeeded.
    QCOMPARE(QFile::exists(path(QStringLiteral("quit.txt"))), written);
    // Whatever the answer, the roster and the list stay as they were.
    QCOMPARE(namesIn(m_roster), (QStringList{"Anna", "Bob"}));
    QCOMPARE(list()->topLevelItemCount(), 2);
}

void TestForm1Files::exitAsksTheQuitPrompt()
{
    // Asked also with an empty roster.
    m_dialogs.answerMessage(MessageAnswer::Cancel);
    // Cancel keeps the window open; No below closes it without saving.
    trigger("mnuExit");
    QCOMPARE(m_dialogs.messageTexts(), QStringList{QStringLiteral("Do you want to save?")});
    QVERIFY(m_fixture.window().isVisible());

    m_dialogs.answerMessage(MessageAnswer::No);
    trigger("mnuExit");
    QVERIFY(!m_fixture.window().isVisible());
}

void TestForm1Files::shortcuts()
{
    QCOMPARE(action("mnuOpen")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
    // With no set open, Ctrl+S asks for a name as Save does.
    QCOMPARE(action("mnuSaveInPlace")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
    QCOMPARE(action("mnuExit")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    QCOMPARE(action("mnuOpen")->text(), QStringLiteral("&Open"));

    // Key shortcuts only reach the window's actions once it is the active window.
    m_fixture.window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&m_fixture.window()));
    m_dialogs.cancelFile();
    QTest::keyClick(&m_fixture.window(), Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(m_dialogs.fileQuestions().size(), 1);
    QCOMPARE(m_dialogs.fileQuestions().at(0).request.mode, FileRequest::Mode::Open);
    m_dialogs.cancelFile();
    // Ctrl+S belongs to mnuSaveInPlace, which asks in save mode because no set is open.
    QTest::keyClick(&m_fixture.window(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(m_dialogs.fileQuestions().size(), 2);
    QCOMPARE(m_dialogs.fileQuestions().at(1).request.mode, FileRequest::Mode::Save);
    m_dialogs.answerMessage(MessageAnswer::Cancel);
    // Ctrl+Q raises the quit prompt, which the queued Cancel answers.
    QTest::keyClick(&m_fixture.window(), Qt::Key_Q, Qt::ControlModifier);
    QCOMPARE(m_dialogs.messageTexts(), QStringList{QStringLiteral("Do you want to save?")});
}

void TestForm1Files::pipeGivenToOpenIsNeverRead()
{
    // As the command line, a recent file or a drop hands it over.
    const QString pipePath = path(QStringLiteral("pipe.txt"));
    // A pipe at a path that ends in ".txt"; wasOpened tells whether anything opened it.
    SilentPipe pipe(pipePath);
    QVERIFY(pipe.isValid());

    // openPath skips the file dialog and returns false when nothing was opened.
    QVERIFY(!m_fixture.window().fileCommands().openPath(pipePath));
    QCOMPARE(m_dialogs.messages().size(), 1);
    QCOMPARE(m_dialogs.messages().at(0).text,
             QStringLiteral("Error: \"%1\" is a folder, a pipe or a device, not a file. File was not opened").arg(pipePath));
    QCOMPARE(m_roster.RosterCount(), 0);
    // The pipe was refused without being opened; reading a pipe with no writer would wait.
    QVERIFY(!pipe.wasOpened());
}

QTEST_MAIN(TestForm1Files)
#include "tst_form1files.moc"
