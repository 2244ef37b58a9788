/*
 * Tests opening a save set named as a program argument in the shown main window. CommandLine
 * parses the arguments, and only when its outcome is Run does the window's FileCommands open the
 * named path. The cases cover a relative name resolved against the current folder, a roster with
 * unsaved changes that asks to be saved first, and a missing file, whose message must match the
 * one File Open shows. init records the working folder and cleanup restores it, so a test that
 * changes folders does not affect later tests.
 */
#include "GuiDriver.h"
#include "MainWindowFixture.h"
#include "desktop/CommandLine.h"
#include "desktop/RecentFiles.h"
#include "document/FileCommands.h"
#include "document/RosterDocument.h"
#include "mainwindow/Form1.h"

#include <QAction>
#include <QDir>
#include <QSettings>
#include <QTest>

using GuiDriver::find;

// A save set named on the command line, opened in the shown main window as
// the program's start does.
class TestForm1CommandLine : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void fileFromTheCurrentFolderOpens();
    void unsavedRosterIsAskedAboutFirst_data();
    void unsavedRosterIsAskedAboutFirst();
    void missingFileIsReportedAsOpenReportsIt();

private:
    // What the start does with these arguments once the window is shown.
    bool start(const QStringList &arguments);

    MainWindowFixture m_fixture;
    // The working folder at init, restored in cleanup before the fixture is torn down.
    QString m_startFolder;
};

void TestForm1CommandLine::init()
{
    QSettings().clear();
    m_fixture.setUp();
    m_startFolder = QDir::currentPath();
}

void TestForm1CommandLine::cleanup()
{
    QDir::setCurrent(m_startFolder);
    m_fixture.tearDown();
}

bool TestForm1CommandLine::start(const QStringList &arguments)
{
    // A program name is put first, as argv holds it, so the real arguments follow it.
    const CommandLine commandLine(QStringList{"kestrin"} + arguments);
    // openPath runs only when the outcome is Run, and the result is false if either step fails.
    return commandLine.outcome() == CommandLine::Outcome::Run
           && m_fixture.window().fileCommands().openPath(commandLine.saveSet());
}

void TestForm1CommandLine::fileFromTheCurrentFolderOpens()
{
    const QString party = m_fixture.copyMiraSaveSet(QStringLiteral("party.txt"));
    // Makes the fixture's folder current, so the bare "party.txt" resolves to the copied file.
    QVERIFY(QDir::setCurrent(m_fixture.path(QString())));
    QVERIFY(start({QStringLiteral("party.txt")}));

    QVERIFY(m_fixture.dialogs().messages().isEmpty());
    QCOMPARE(m_fixture.roster().RosterCount(), 1);
    QCOMPARE(m_fixture.roster().at(0).Name, QStringLiteral("Mira"));
    QCOMPARE(m_fixture.roster().at(0).SubplotNames[1], QStringLiteral("Exile"));
    QCOMPARE(m_fixture.window().CurrentIndex(), 0);
    // The document keeps the path that copyMiraSaveSet returned, not the bare argument.
    QCOMPARE(m_fixture.window().document().filePath(), party);
    QVERIFY(!m_fixture.window().document().hasUnsavedChanges());
    QCOMPARE(m_fixture.window().windowTitle(), QStringLiteral("party.txt[*] - Kestrin"));
    QVERIFY(find<QAction>(&m_fixture.window(), QStringLiteral("mnuClose"))->isEnabled());
    QVERIFY(find<QAction>(&m_fixture.window(), QStringLiteral("mnuAppend"))->isEnabled());
    // A file opened from the command line is recorded as a recent file, just like one opened from
    // the menu.
    QCOMPARE(RecentFiles().paths(), QStringList{party});
}

void TestForm1CommandLine::unsavedRosterIsAskedAboutFirst_data()
{
    QTest::addColumn<MessageAnswer>("answer");
    QTest::addColumn<QString>("first");
    // No discards Anna and opens the file, so Mira is first. Cancel keeps Anna, and start returns
    // false.
    QTest::newRow("No") << MessageAnswer::No << QStringLiteral("Mira");
    QTest::newRow("Cancel") << MessageAnswer::Cancel << QStringLiteral("Anna");
}

// As a roster taken back after a crash is, before the file is opened.
void TestForm1CommandLine::unsavedRosterIsAskedAboutFirst()
{
    QFETCH(MessageAnswer, answer);
    QFETCH(QString, first);
    const QString party = m_fixture.copyMiraSaveSet(QStringLiteral("party.txt"));
    GuiDriver::addCharacter(&m_fixture.window(), {"Anna", "1", "2", "3", "4", "5"});
    m_fixture.dialogs().answerMessage(answer);
    // start succeeds only for No, and in both cases exactly one save question is asked.
    QCOMPARE(start({party}), answer == MessageAnswer::No);
    QCOMPARE(m_fixture.dialogs().messageTexts(), QStringList{QStringLiteral("Do you want to save?")});
    QCOMPARE(m_fixture.roster().at(0).Name, first);
}

void TestForm1CommandLine::missingFileIsReportedAsOpenReportsIt()
{
    const QString missing = m_fixture.path(QStringLiteral("missing.txt"));
    // The start fails first; File Open is then given the same missing path, so the two messages
    // can be compared.
    QVERIFY(!start({missing}));
    m_fixture.dialogs().answerFile(missing);
    find<QAction>(&m_fixture.window(), QStringLiteral("mnuOpen"))->trigger();

    const QStringList messages = m_fixture.dialogs().messageTexts();
    QCOMPARE(messages.size(), 2);
    // Both failures show the same text, ending in "File was not opened"; nothing is loaded, Close
    // stays disabled and no recent file is added.
    QVERIFY(messages[0].endsWith(QStringLiteral("File was not opened")));
    QCOMPARE(messages[0], messages[1]);
    QVERIFY(m_fixture.roster().isEmpty());
    QVERIFY(!find<QAction>(&m_fixture.window(), QStringLiteral("mnuClose"))->isEnabled());
    QCOMPARE(RecentFiles().paths(), QStringList());
}

QTEST_MAIN(TestForm1CommandLine)
#include "tst_form1commandline.moc"
