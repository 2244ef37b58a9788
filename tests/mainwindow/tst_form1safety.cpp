/*
 * Tests how the main window keeps a roster from being lost: the title and its modified mark, the
 * save question before Open, Close and New, AutoSaver writes, the restore offer after a crash,
 * SessionEndGuard and the folders that file dialogs start in. Each test sets up a fresh
 * MainWindowFixture and tears it down afterward; m_roster and m_dialogs are references into that
 * fixture. Answers are queued on ScriptedDialogs before the action that asks, and the recorded
 * questions are checked afterward. A crashed copy is simulated by writing the auto-save set while
 * a LockHolder holds its ".lock" file and then releasing that lock.
 */
#include "GuiDriver.h"
#include "LockHolder.h"
#include "MainWindowFixture.h"
#include "ScriptedDialogs.h"
#include "document/AutoSaver.h"
#include "document/LongWork.h"
#include "document/RosterDocument.h"
#include "document/SessionEndGuard.h"
#include "mainwindow/Form1.h"
#include "model/Roster.h"
#include "persistence/SaveSetReader.h"
#include "persistence/SaveSetWriter.h"

#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

using GuiDriver::find;

// Registers MessageAnswer as a metatype so it can serve as a QTest data column and be read with
// QFETCH.
Q_DECLARE_METATYPE(MessageAnswer)

namespace {

const QString SaveQuestion = QStringLiteral("Do you want to save?");

// The on-disk roster: two characters, each with Psyche "12" and 3 moon stones, so a count of 3
// means one unsaved character was added on top.
Roster twoCharacters()
{
    Roster roster;
    for (const QString &name : {QStringLiteral("Mira"), QStringLiteral("Bram")}) {
        CharacterRecord character;
        character.Name = name;
        character.Psyche = Attribute(QStringLiteral("12"));
        character.MoonStones = 3;
        roster.append(character);
    }
    return roster;
}

} // namespace

// What keeps a roster from being lost: the unsaved-changes mark, the
// question before Open and Close drop changes, the auto-save that writes
// only changes and never behind an open question, the offer to restore
// after a crash, and the end of the desktop session.
class TestForm1Safety : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void titleShowsTheFileAndUnsavedChanges();
    void openAndCloseAskOnlyWithUnsavedChanges_data();
    void openAndCloseAskOnlyWithUnsavedChanges();
    void autoSaveWritesOnlyChanges();
    void autoSaveWaitsForAnOpenQuestion();
    void autoSaveUsesTheNextSetWhileAnotherCopyRuns();
    void restoreAfterCrash_data();
    void restoreAfterCrash();
    void restoreQuestionSaysHowManyAndWhen_data();
    void restoreQuestionSaysHowManyAndWhen();
    void sessionEnd();
    void fileDialogsStartInTheFolderLastUsedForTheirKind();

private:
    QString path(const QString &name) const { return m_fixture.path(name); }
    QString writeParty();
    void trigger(const char *name) { find<QAction>(&m_fixture.window(), QLatin1String(name))->trigger(); }
    void addOne() { GuiDriver::addCharacter(&m_fixture.window(), {"Anna", "1", "2", "3", "4", "5"}); }
    QString autoSaveFolder() const { return path(QStringLiteral("auto")); }

    MainWindowFixture m_fixture;
    // These references are bound from m_fixture during construction, so m_fixture must stay
    // declared before them.
    Roster &m_roster = m_fixture.roster();
    ScriptedDialogs &m_dialogs = m_fixture.dialogs();
};

void TestForm1Safety::init()
{
    m_fixture.setUp();
}

void TestForm1Safety::cleanup()
{
    m_fixture.tearDown();
}

QString TestForm1Safety::writeParty()
{
    const QString party = path(QStringLiteral("party.txt"));
    // A true result from SaveTheFile is treated as failure here and in the
    // QVERIFY(!SaveTheFile(...)) calls below; qFail records it, and the path is still returned.
    if (SaveTheFile(twoCharacters(), party))
        QTest::qFail("Could not write the party", __FILE__, __LINE__);
    return party;
}

void TestForm1Safety::titleShowsTheFileAndUnsavedChanges()
{
    // With no file open, the title is the bare application name without "[*]".
    QCOMPARE(m_fixture.window().windowTitle(), QStringLiteral("Kestrin"));
    m_dialogs.answerFile(writeParty());
    trigger("mnuOpen");
    QCOMPARE(m_fixture.window().windowTitle(), QStringLiteral("party.txt[*] - Kestrin"));
    QVERIFY(!m_fixture.window().isWindowModified());

    addOne();
    QVERIFY(m_fixture.window().isWindowModified());
    m_dialogs.answerFile(path(QStringLiteral("other.txt")));
    trigger("mnuSave");
    // Saving under a new name moves the title to that file and clears the mark.
    QCOMPARE(m_fixture.window().windowTitle(), QStringLiteral("other.txt[*] - Kestrin"));
    QVERIFY(!m_fixture.window().isWindowModified());

    // Undo back to the saved roster clears the mark again.
    GuiDriver::clickRow(find<QTreeWidget>(&m_fixture.window(), QStringLiteral("lstRank")), 1);
    // Deleting the selected row marks the roster as changed since the save.
    GuiDriver::click(&m_fixture.window(), QStringLiteral("btnDelete"));
    QVERIFY(m_fixture.window().isWindowModified());
    m_fixture.window().document().history().undo();
    QVERIFY(!m_fixture.window().isWindowModified());

    // Close returns the title to the bare application name.
    trigger("mnuClose");
    QCOMPARE(m_fixture.window().windowTitle(), QStringLiteral("Kestrin"));
}

void TestForm1Safety::openAndCloseAskOnlyWithUnsavedChanges_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<MessageAnswer>("answer");
    QTest::addColumn<QString>("saveTo"); // empty: no save dialog; "-": cancelled
    QTest::addColumn<bool>("goesOn");

    // New asks as Close does.
    for (const char *commandName : {"mnuOpen", "mnuClose", "mnuNew"}) {
        const QString command = QLatin1String(commandName);
        // Row names join the command and the case, for example "mnuClose, yes, save failed".
        const QByteArray name = command.toLatin1();
        QTest::newRow(name + ", unchanged") << command << false << MessageAnswer::Ok << QString() << true;
        QTest::newRow(name + ", no") << command << true << MessageAnswer::No << QString() << true;
        QTest::newRow(name + ", cancel") << command << true << MessageAnswer::Cancel << QString() << false;
        QTest::newRow(name + ", yes and saved") << command << true << MessageAnswer::Yes << "kept.txt" << true;
        QTest::newRow(name + ", yes, save cancelled") << command << true << MessageAnswer::Yes << "-" << false;
        // The folder "none" is never created, so saving there fails and the command stops.
        QTest::newRow(name + ", yes, save failed") << command << true << MessageAnswer::Yes << "none/kept.txt" << false;
    }
}

void TestForm1Safety::openAndCloseAskOnlyWithUnsavedChanges()
{
    QFETCH(QString, command);
    QFETCH(bool, changed);
    QFETCH(MessageAnswer, answer);
    QFETCH(QString, saveTo);
    QFETCH(bool, goesOn);
    const QString party = writeParty();
    m_dialogs.answerFile(party);
    trigger("mnuOpen");
    if (changed)
        addOne();
    // Clearing drops the records left by the first Open, so only the command under test is
    // counted.
    m_dialogs.clear();

    if (changed)
        m_dialogs.answerMessage(answer);
    // Answers are queued in the order the window asks: the save question, then the save dialog,
    // then Open's own file dialog.
    if (saveTo == QStringLiteral("-"))
        m_dialogs.cancelFile();
    else if (!saveTo.isEmpty())
        m_dialogs.answerFile(path(saveTo));
    const bool opening = command == QStringLiteral("mnuOpen");
    // An Open that goes on asks which file to read, and it reloads the two-character party.
    if (opening && goesOn)
        m_dialogs.answerFile(party);
    find<QAction>(&m_fixture.window(), command)->trigger();

    const QStringList questions = m_dialogs.messageTexts().filter(SaveQuestion);
    QCOMPARE(questions.size(), changed ? 1 : 0);
    // The party has 2 characters and addOne makes 3. When the command stops, the changed roster
    // keeps 3; when it goes on, Open reloads 2 and Close or New leave 0. For example, "mnuOpen,
    // no" expects 2 and "mnuNew, cancel" expects 3.
    const int expectedCount = !goesOn ? (changed ? 3 : 2) : (opening ? 2 : 0);
    QCOMPARE(m_roster.RosterCount(), expectedCount);
    // kept.txt appears only in the rows where the save succeeded.
    QCOMPARE(QFile::exists(path(QStringLiteral("kept.txt"))), saveTo == QStringLiteral("kept.txt"));
    if (goesOn)
        QVERIFY(!m_fixture.window().document().hasUnsavedChanges());
}

void TestForm1Safety::autoSaveWritesOnlyChanges()
{
    AutoSaver &autoSaver = m_fixture.window().autoSaver();
    // The path is read first, so the check below shows that no file appeared there at all.
    const QString autoSave = autoSaver.path();
    m_dialogs.answerFile(writeParty());
    trigger("mnuOpen");
    autoSaver.autoSave();
    // Right after Open nothing is unsaved, so the tick writes no file.
    QVERIFY2(!QFile::exists(autoSave), "an opened roster is already on disk");

    addOne();
    autoSaver.autoSave();
    // openSaveSet returns a variant; std::get throws if it holds anything other than a
    // LoadedSaveSet, so a failed read fails the test.
    QCOMPARE(std::get<LoadedSaveSet>(openSaveSet(autoSave)).characters.size(), 3);
    // Auto-saving does not count as saving, so the modified mark stays.
    QVERIFY(m_fixture.window().isWindowModified());

    // Nothing changed since: the next tick writes nothing.
    QVERIFY(QFile::remove(autoSave));
    autoSaver.autoSave();
    QVERIFY(!QFile::exists(autoSave));
    // Auto-save raised no message box on any of the three ticks.
    QCOMPARE(m_dialogs.messages().size(), 0);
}

void TestForm1Safety::autoSaveWaitsForAnOpenQuestion()
{
    AutoSaver &autoSaver = m_fixture.window().autoSaver();
    const QString autoSave = autoSaver.path();
    addOne();
    // "Add new Character" then "Add" with the name empty asks for a name.
    GuiDriver::click(&m_fixture.window(), QStringLiteral("AddNew"));
    // This starts true, so the check also fails if the callback never runs.
    bool writtenWhileOpen = true;
    // The callback runs a tick while the name question is open and records whether the set was
    // written then.
    m_dialogs.whileNextMessageOpen([&] {
        autoSaver.autoSave();
        writtenWhileOpen = QFile::exists(autoSave);
    });
    GuiDriver::click(&m_fixture.window(), QStringLiteral("btnAdd"));
    QCOMPARE(m_dialogs.messageTexts(), QStringList{QStringLiteral("Please enter a Name")});
    QVERIFY(!writtenWhileOpen);
    // Once the box is closed, the tick that waited writes the set.
    QTRY_VERIFY(QFile::exists(autoSave));
    // The set holds only the character from addOne, since the empty-name attempt added nothing.
    QCOMPARE(std::get<LoadedSaveSet>(openSaveSet(autoSave)).characters.size(), 1);
}

void TestForm1Safety::autoSaveUsesTheNextSetWhileAnotherCopyRuns()
{
    // Another running copy is simulated by holding the first set's lock.
    QVERIFY(QDir().mkpath(autoSaveFolder()));
    const QString first = autoSaveFolder() + QStringLiteral("/AutoSaveFiles");
    LockHolder otherCopy(first + QStringLiteral(".lock"));
    QVERIFY(otherCopy.isHolding());

    addOne();
    m_fixture.window().autoSaver().autoSave();
    QVERIFY(!QFile::exists(first));
    // With the first name locked, the auto-saver writes the set with the "-2" suffix and reports
    // that path.
    QVERIFY(QFile::exists(first + QStringLiteral("-2")));
    QCOMPARE(m_fixture.window().autoSaver().path(), first + QStringLiteral("-2"));
}

void TestForm1Safety::restoreQuestionSaysHowManyAndWhen_data()
{
    QTest::addColumn<int>("characters");
    QTest::addColumn<QDateTime>("savedAt");
    QTest::addColumn<QString>("question");
    // A time on the current day gives a question with the time alone; another day adds the date,
    // and the count switches between singular and plural.
    const QDateTime today(QDate::currentDate(), QTime(0, 7));
    const QDateTime anotherDay(QDate(2025, 3, 9), QTime(14, 5));
    QTest::newRow("one, today") << 1 << today
                                << QStringLiteral("Restore the 1 character auto-saved at 00:07?");
    QTest::newRow("two, today") << 2 << today
                                << QStringLiteral("Restore the 2 characters auto-saved at 00:07?");
    QTest::newRow("one, another day") << 1 << anotherDay
                                      << QStringLiteral("Restore the 1 character auto-saved on 9 March 2025 at 14:05?");
    QTest::newRow("two, another day") << 2 << anotherDay
                                      << QStringLiteral("Restore the 2 characters auto-saved on 9 March 2025 at 14:05?");
}

void TestForm1Safety::restoreQuestionSaysHowManyAndWhen()
{
    QFETCH(int, characters);
    QFETCH(QDateTime, savedAt);
    QFETCH(QString, question);
    QVERIFY(QDir().mkpath(autoSaveFolder()));
    const QString crashedSet = autoSaveFolder() + QStringLiteral("/AutoSaveFiles");
    {
        LockHolder crashedCopy(crashedSet + QStringLiteral(".lock"));
        QVERIFY(crashedCopy.isHolding());
        Roster roster = twoCharacters();
        // Characters are removed from the end until the requested count is left; for example, 1
        // removes index 1 of the two.
        while (roster.RosterCount() > characters)
            roster.RemoveCharacter(roster.RosterCount() - 1);
        // The lock is released when this block ends, which leaves the set looking like one left by
        // a copy that did not close normally.
        QVERIFY(!SaveTheFile(roster, crashedSet));
    }
    QFile roster(crashedSet);
    QVERIFY(roster.open(QIODevice::ReadWrite));
    // The file's modification time controls the moment the question reports, so it is set to the
    // row's time.
    QVERIFY(roster.setFileTime(savedAt, QFileDevice::FileModificationTime));
    roster.close();

    // Answering No restores nothing, so only the question text is checked.
    m_dialogs.answerMessage(MessageAnswer::No);
    m_fixture.window().restoreAfterCrash();
    QCOMPARE(m_dialogs.messages().size(), 1);
    QCOMPARE(m_dialogs.messages().at(0).text, QStringLiteral("Kestrin did not close normally. ") + question);
}

void TestForm1Safety::restoreAfterCrash_data()
{
    QTest::addColumn<MessageAnswer>("answer");
    QTest::newRow("yes") << MessageAnswer::Yes;
    QTest::newRow("no") << MessageAnswer::No;
}

void TestForm1Safety::restoreAfterCrash()
{
    QFETCH(MessageAnswer, answer);
    QVERIFY(QDir().mkpath(autoSaveFolder()));
    const QString crashedSet = autoSaveFolder() + QStringLiteral("/AutoSaveFiles");
    {
        LockHolder crashedCopy(crashedSet + QStringLiteral(".lock"));
        QVERIFY(crashedCopy.isHolding());
        QVERIFY(!SaveTheFile(twoCharacters(), crashedSet));
    }
    // The time is read back in the format the question uses, and the set was written today, so no
    // date appears.
    const QString savedAt = QFileInfo(crashedSet).lastModified().toString(QStringLiteral("HH:mm"));

    m_dialogs.answerMessage(answer);
    m_fixture.window().restoreAfterCrash();
    QCOMPARE(m_dialogs.messages().size(), 1);
    QCOMPARE(m_dialogs.messages().at(0).text,
             QStringLiteral("Kestrin did not close normally. Restore the 2 characters auto-saved at %1?").arg(savedAt));
    // The restore question offers only Yes and No, with no Cancel.
    QCOMPARE(m_dialogs.messages().at(0).buttons, MessageButtons::YesNo);

    if (answer == MessageAnswer::Yes) {
        QCOMPARE(m_roster.RosterCount(), 2);
        QCOMPARE(m_roster.at(1).MoonStones, qint16(3));
        QCOMPARE(find<QTreeWidget>(&m_fixture.window(), QStringLiteral("lstRank"))->topLevelItemCount(), 2);
        QVERIFY(m_fixture.window().document().hasUnsavedChanges());
        QCOMPARE(m_fixture.window().document().filePath(), QString());
        // Save asks where to put it.
        m_dialogs.cancelFile();
        trigger("mnuSave");
        QCOMPARE(m_dialogs.fileQuestions().size(), 1);
        // This copy goes on writing the set it took back.
        QCOMPARE(m_fixture.window().autoSaver().path(), crashedSet);
        // A roster in no set is dropped by New; Close needs an open set.
        QVERIFY(!find<QAction>(&m_fixture.window(), QStringLiteral("mnuClose"))->isEnabled());
        // New asks about the restored, unsaved roster, and No drops it.
        m_dialogs.answerMessage(MessageAnswer::No);
        trigger("mnuNew");
        QCOMPARE(m_roster.RosterCount(), 0);
    } else {
        QCOMPARE(m_roster.RosterCount(), 0);
        // The set stays for the next start, and this copy writes another.
        addOne();
        m_fixture.window().autoSaver().autoSave();
        // The crashed set is not taken over, so this copy writes to the "-2" name.
        QCOMPARE(m_fixture.window().autoSaver().path(), crashedSet + QStringLiteral("-2"));
        // The crashed set still holds its two characters for the next start.
        QCOMPARE(std::get<LoadedSaveSet>(openSaveSet(crashedSet)).characters.size(), 2);
        m_dialogs.clear();
        m_dialogs.answerMessage(MessageAnswer::No);
        LongWork longWork(&m_fixture.window());
        // A second AutoSaver on the same folder stands for the next start, and it offers the kept
        // set again.
        AutoSaver nextStart(m_fixture.window().document(), m_dialogs, longWork, &m_fixture.window());
        nextStart.setFolder(autoSaveFolder());
        // With the answer No, offerRestore returns false after asking exactly once.
        QVERIFY(!nextStart.offerRestore());
        QCOMPARE(m_dialogs.messages().size(), 1);
    }
}

void TestForm1Safety::sessionEnd()
{
    auto *guard = m_fixture.window().findChild<SessionEndGuard *>();
    QVERIFY(guard);
    addOne();

    // Without a way to ask, the roster goes to the auto-save set.
    QVERIFY(guard->commitData(false));
    // The roster was written to the auto-save set, and no message box was shown.
    QCOMPARE(std::get<LoadedSaveSet>(openSaveSet(m_fixture.window().autoSaver().path())).characters.size(), 1);
    QCOMPARE(m_dialogs.messages().size(), 0);

    m_dialogs.answerMessage(MessageAnswer::Cancel);
    // When asking is allowed, Cancel on the save question makes commitData return false, while No
    // lets the session end; both calls ask.
    QVERIFY(!guard->commitData(true));
    m_dialogs.answerMessage(MessageAnswer::No);
    QVERIFY(guard->commitData(true));
    QCOMPARE(m_dialogs.messageTexts(), (QStringList{SaveQuestion, SaveQuestion}));
}

void TestForm1Safety::fileDialogsStartInTheFolderLastUsedForTheirKind()
{
    QVERIFY(QDir().mkpath(path(QStringLiteral("sets"))));
    QVERIFY(QDir().mkpath(path(QStringLiteral("music"))));
    const QString party = path(QStringLiteral("sets/party.txt"));
    QVERIFY(!SaveTheFile(twoCharacters(), party));
    m_dialogs.answerFile(party);
    trigger("mnuOpen");
    GuiDriver::clickRow(find<QTreeWidget>(&m_fixture.window(), QStringLiteral("lstRank")), 1);
    m_dialogs.answerFile(path(QStringLiteral("music/song.ogg")));
    trigger("mnuMusic");
    m_dialogs.cancelFile();
    trigger("mnuSave");
    m_dialogs.cancelFile();
    trigger("mnuAppend");
    m_dialogs.cancelFile();
    trigger("mnuMusic");

    // Questions in order: Open, Add Music, Save, Append, Add Music, which makes five in all.
    const QList<ScriptedDialogs::FileQuestion> &asked = m_dialogs.fileQuestions();
    QCOMPARE(asked.size(), 5);
    // absolutePath gives the folder that holds the file, which is what the dialogs are expected to
    // start in.
    const QString sets = QFileInfo(party).absolutePath();
    const QString music = QFileInfo(path(QStringLiteral("music/song.ogg"))).absolutePath();
    // Save and Append start in the folder the set was opened from, and the second Add Music starts
    // in the folder of the chosen song.
    QCOMPARE(asked.at(2).request.directory, sets);
    QCOMPARE(asked.at(3).request.directory, sets);
    QCOMPARE(asked.at(4).request.directory, music);
    // Save and Append look for save sets whatever Add Music looked for.
    for (int i : {2, 3})
        QCOMPARE(asked.at(i).request.filter, QStringLiteral("Text files (*.txt)"));
}

QTEST_MAIN(TestForm1Safety)
#include "tst_form1safety.moc"
