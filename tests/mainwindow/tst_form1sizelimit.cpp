/*
 * Drives the main window through its menu actions and auto-saver with a roster inflated by eight
 * large bios, and checks that Save, Append and auto-save refuse a save set past
 * SaveSetFiles::MaxFileSize. Each refusal must show exactly one message and leave files, roster
 * and undo history as they were. Every test sets the fixture up itself and cleanup tears it down.
 * File answers are queued on the scripted dialogs before the action that asks for a file. A
 * data-driven test plants an unreadable auto-save set under a lock and checks that
 * restoreAfterCrash names it and leaves it in place.
 */
#include "GuiDriver.h"
#include "LockHolder.h"
#include "MainWindowFixture.h"
#include "ScriptedDialogs.h"
#include "document/AutoSaver.h"
#include "document/RosterDocument.h"
#include "mainwindow/Form1.h"
#include "model/Roster.h"
#include "persistence/SaveSetFiles.h"
#include "persistence/SaveSetWriter.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QUndoStack>

using GuiDriver::find;

namespace {

// Eight characters sharing one bio (one string in memory) of bioLength
// characters: the roster file is a little over eight bios long.
void fillWithBios(Roster &roster, qsizetype bioLength)
{
    const QString bio(bioLength, u'x');
    // With PastTheLimit each, the eight bios add up to MaxFileSize on their own, so the names and
    // separators push the roster file over it.
    for (int i = 1; i <= 8; ++i) {
        CharacterRecord c;
        c.Name = QStringLiteral("Big %1").arg(i);
        c.BioText = bio;
        roster.append(c);
    }
}

// At the readers' limit in bios alone: the quotes and line ends take the
// roster file past it.
constexpr qsizetype PastTheLimit = SaveSetFiles::MaxFileSize / 8;
// Some hundred bytes under the limit.
constexpr qsizetype UnderTheLimit = SaveSetFiles::MaxFileSize / 8 - 200;

// A file that cannot be opened reads as the marker text "<missing>", so a vanished file compares
// unequal to an empty one.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

} // namespace

// A roster that would make a save set larger than Open reads: Save, Append
// and the auto-save refuse it before anything is written, and a crashed
// copy's set that cannot be read is named at the start.
class TestForm1SizeLimit : public QObject
{
    Q_OBJECT

private slots:
    // Runs after every test function; each of them calls m_fixture.setUp itself, directly or
    // through showRosterWithBios.
    void cleanup() { m_fixture.tearDown(); }

    void saveOverTheLimitWritesNothing();
    void appendOverTheLimitAddsNothing();
    void autoSaveOverTheLimitWritesNothing();
    void unreadableAutoSaveIsNamedAtStart_data();
    void unreadableAutoSaveIsNamedAtStart();

private:
    void showRosterWithBios(qsizetype bioLength);
    // Looks up a QAction under the window by object name, such as mnuSave, and fires it as a menu
    // click would.
    void trigger(const char *name) { find<QAction>(&m_fixture.window(), QLatin1String(name))->trigger(); }
    QStringList filesInFolder() const { return QDir(m_fixture.folder()).entryList(QDir::Files | QDir::Hidden); }

    MainWindowFixture m_fixture;
    // Members are built in declaration order, so this reference must stay declared after
    // m_fixture.
    ScriptedDialogs &m_dialogs = m_fixture.dialogs();
};

// Leaves the window with nine characters and unsaved changes: one from the opened save set plus
// the eight big ones. The callers' checks that RosterCount stays 9 rely on this.
void TestForm1SizeLimit::showRosterWithBios(qsizetype bioLength)
{
    m_fixture.setUp();
    // The answer is queued before mnuOpen fires, because Open asks for the file.
    m_dialogs.answerFile(m_fixture.copyMiraSaveSet(QStringLiteral("mira.txt")));
    trigger("mnuOpen");
    QCOMPARE(m_fixture.roster().RosterCount(), 1);
    // Typed in as unsaved changes; the strings are shared, so this takes
    // memory for one bio only.
    m_fixture.window().document().edit(QStringLiteral("Add"), [bioLength](Roster &roster) {
        fillWithBios(roster, bioLength);
    });
}

void TestForm1SizeLimit::saveOverTheLimitWritesNothing()
{
    showRosterWithBios(PastTheLimit);
    // The target already holds a readable save set, so a refused Save must leave its bytes exactly
    // as they were.
    const QString party = m_fixture.copyMiraSaveSet(QStringLiteral("party.txt"));
    const QByteArray before = contents(party);
    // The listing includes hidden files, so any extra file written beside the target would show up
    // in the comparison.
    const QStringList files = filesInFolder();

    m_dialogs.answerFile(party);
    trigger("mnuSave");

    QCOMPARE(m_dialogs.messages().size(), 1);
    const QString message = m_dialogs.messages().at(0).text;
    // The path in the message is expected in native separators, as the user sees it.
    QVERIFY2(message.startsWith(QStringLiteral("The roster was not saved: \"%1\" would be ")
                                    .arg(QDir::toNativeSeparators(party))),
             qPrintable(message));
    QVERIFY2(message.contains(QStringLiteral("past the 67,108,864 bytes (64 MiB) that Kestrin reads back")),
             qPrintable(message));
    QCOMPARE(contents(party), before);
    QCOMPARE(filesInFolder(), files);
    // The nine characters stay in memory as unsaved changes.
    QVERIFY(m_fixture.window().document().hasUnsavedChanges());
    QCOMPARE(m_fixture.roster().RosterCount(), 9);
}

void TestForm1SizeLimit::appendOverTheLimitAddsNothing()
{
    showRosterWithBios(UnderTheLimit);
    CharacterRecord wordy;
    wordy.Name = QStringLiteral("Wordy");
    wordy.BioText = QString(4096, u'y');
    Roster extra;
    extra.append(wordy);
    const QString extraSet = m_fixture.path(QStringLiteral("extra.txt"));
    // The check passes only when SaveTheFile returns false for this write of the one-character
    // extra set.
    QVERIFY(!SaveTheFile(extra, extraSet));
    // Recorded so the last check can show that Append left no step on the undo history.
    const int steps = m_fixture.window().document().history().count();

    m_dialogs.answerFile(extraSet);
    trigger("mnuAppend");

    QCOMPARE(m_dialogs.messages().size(), 1);
    const QString message = m_dialogs.messages().at(0).text;
    QVERIFY2(message.startsWith(QStringLiteral("\"extra.txt\" was not appended: with its characters the roster's "
                                               "save would be too large to open again. Its roster file would be ")),
             qPrintable(message));
    // The message ends with the limit given in bytes and in MiB.
    QVERIFY(message.endsWith(QStringLiteral("past the 67,108,864 bytes (64 MiB) that Kestrin reads back.")));
    QCOMPARE(m_fixture.roster().RosterCount(), 9);
    QCOMPARE(m_fixture.window().document().history().count(), steps);
}

void TestForm1SizeLimit::autoSaveOverTheLimitWritesNothing()
{
    showRosterWithBios(PastTheLimit);
    const QString autoSave = m_fixture.window().autoSaver().path();

    // Called directly rather than waiting for the auto-saver to fire; the refusal uses the same
    // wording as Save, naming the auto-save path.
    m_fixture.window().autoSaver().autoSave();

    QCOMPARE(m_dialogs.messages().size(), 1);
    QVERIFY2(m_dialogs.messages().at(0).text.startsWith(
                 QStringLiteral("The roster was not saved: \"%1\" would be ").arg(QDir::toNativeSeparators(autoSave))),
             qPrintable(m_dialogs.messages().at(0).text));
    QVERIFY(!QFile::exists(autoSave));
    // The roster still counts as changed since it was last written, because nothing was written.
    QVERIFY(m_fixture.window().document().changedSinceWritten());
}

// Two unreadable sets: size 0 writes one text line that is not a save set, and MaxFileSize + 1
// makes a file one byte past the limit. Each row carries the reason sentence expected inside the
// start-up message.
void TestForm1SizeLimit::unreadableAutoSaveIsNamedAtStart_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QString>("why");
    QTest::newRow("not a save set") << qint64(0) << QStringLiteral("File is not a correctly formated Kestrin save file. ");
    QTest::newRow("past the limit") << SaveSetFiles::MaxFileSize + 1
                                    << QStringLiteral("The file is too large to be a Kestrin save file. ");
}

void TestForm1SizeLimit::unreadableAutoSaveIsNamedAtStart()
{
    QFETCH(qint64, size);
    QFETCH(QString, why);
    m_fixture.setUp();
    const QString folder = m_fixture.path(QStringLiteral("auto"));
    QVERIFY(QDir().mkpath(folder));
    // crashedCopy and the QFile live only in the inner block, so the lock object's scope ends and
    // the file is closed before restoreAfterCrash runs.
    const QString crashedSet = folder + QStringLiteral("/AutoSaveFiles");
    {
        LockHolder crashedCopy(crashedSet + QStringLiteral(".lock"));
        QVERIFY(crashedCopy.isHolding());
        QFile roster(crashedSet);
        QVERIFY(roster.open(QIODevice::WriteOnly));
        // A file past the limit is mostly a hole: it takes no disk.
        QVERIFY(size == 0 ? roster.write("Not a roster\r\n") > 0 : roster.resize(size));
    }

    // Expected to show one message quoting the native path and the row's reason, and to load
    // nothing.
    m_fixture.window().restoreAfterCrash();

    QCOMPARE(m_dialogs.messageTexts(),
             QStringList{QStringLiteral("Kestrin did not close normally, but the roster it auto-saved in \"%1\" could "
                                        "not be read. %2The files are left as they are.")
                             .arg(QDir::toNativeSeparators(crashedSet), why)});
    QVERIFY(QFile::exists(crashedSet));
    QCOMPARE(m_fixture.roster().RosterCount(), 0);
    // Not taken for this copy's own auto-saves either.
    QVERIFY(m_fixture.window().autoSaver().path() != crashedSet);
}

// QTEST_MAIN supplies main(), and the .moc include is needed because the Q_OBJECT class is
// declared in this .cpp file.
QTEST_MAIN(TestForm1SizeLimit)
#include "tst_form1sizelimit.moc"
