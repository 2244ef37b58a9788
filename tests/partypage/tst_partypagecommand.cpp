/*
 * Drives the main window's Export Party Page command through a fixture with scripted dialogs and
 * checks the menu item, the file question, the page written and the messages shown. init prepares
 * the fixture and cleanup tears it down around each test. m_roster and m_dialogs are references
 * into that fixture, so each test works on whatever it holds after prepare. exportTo queues the
 * file answer before triggering the action, and written reads the result back.
 */
#include "GuiDriver.h"
#include "MainWindowFixture.h"
#include "ScriptedDialogs.h"
#include "document/FileCommands.h"
#include "mainwindow/Form1.h"
#include "model/Roster.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTest>

using GuiDriver::find;

// File > Export Party Page... on the main window: the characters the list
// shows, "party.html" beside the set, and what the user is told.
class TestPartyPageCommand : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void standsInTheFileMenu();
    void writesTheShownCharactersBesideTheSet();
    void leavesOutWhatTheFilterHides();
    void refusesWhenNoneWouldShow_data();
    void refusesWhenNoneWouldShow();
    void cancelWritesNothing();
    void failureIsReported();

private:
    QString path(const QString &name) const { return m_fixture.path(name); }
    void addParty();
    void exportTo(const QString &file);
    QString written(const QString &file) const;

    MainWindowFixture m_fixture;
    // Bound at construction; m_fixture is declared first, so it exists before these references are
    // taken.
    Roster &m_roster = m_fixture.roster();
    ScriptedDialogs &m_dialogs = m_fixture.dialogs();
};

void TestPartyPageCommand::init()
{
    m_fixture.prepare();
}

void TestPartyPageCommand::cleanup()
{
    m_fixture.tearDown();
}

// Identical apart from name and bio, so filtering by "fiona" leaves exactly one character.
void TestPartyPageCommand::addParty()
{
    for (const char *name : {"Corwin", "Fiona", "Bleys"}) {
        CharacterRecord c;
        c.Name = QString::fromLatin1(name);
        c.Psyche = Attribute(QStringLiteral("Amber"));
        c.Strength = Attribute(QStringLiteral("12"));
        c.Endurance = Attribute(QStringLiteral("3"));
        c.Warfare = Attribute(QStringLiteral("Chaos"));
        c.BioText = QStringLiteral("The bio of %1").arg(c.Name);
        m_roster.append(c);
    }
}

void TestPartyPageCommand::exportTo(const QString &file)
{
    // The answer is queued before the trigger, so the save question finds it when the command
    // asks.
    m_dialogs.answerFile(file);
    find<QAction>(&m_fixture.window(), QStringLiteral("mnuExportPage"))->trigger();
}

QString TestPartyPageCommand::written(const QString &file) const
{
    QFile page(file);
    // A missing file gives an empty string, so the contains checks fail instead of the test
    // stopping.
    if (!page.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(page.readAll());
}

void TestPartyPageCommand::standsInTheFileMenu()
{
    m_fixture.showWindow();
    auto *menu = find<QMenu>(&m_fixture.window(), QStringLiteral("mnuFile"));
    auto *item = find<QAction>(&m_fixture.window(), QStringLiteral("mnuExportPage"));

    QCOMPARE(item->text(), QStringLiteral("Export Part&y Page..."));
    const QList<QAction *> items = menu->actions();
    const qsizetype at = items.indexOf(item);
    // A position above 0 proves the item is there and has a predecessor, which must be the CSV
    // export.
    QVERIFY(at > 0);
    QCOMPARE(items.at(at - 1)->objectName(), QStringLiteral("mnuExportCsv"));
}

void TestPartyPageCommand::writesTheShownCharactersBesideTheSet()
{
    m_fixture.showWindow();
    // With a set open, the proposed name is party.html in the set's folder; the scripted answer
    // then writes into players/ instead.
    QVERIFY(m_fixture.window().fileCommands().openPath(m_fixture.copyMiraSaveSet(QStringLiteral("party.txt"))));
    const QString file = path(QStringLiteral("players/mira.html"));
    // The folder must exist, or the write would fail like the missing-folder case.
    QVERIFY(QDir(m_fixture.folder()).mkdir(QStringLiteral("players")));

    exportTo(file);

    QCOMPARE(m_dialogs.fileQuestions().size(), 1);
    const FileRequest &request = m_dialogs.fileQuestions().first().request;
    QCOMPARE(request.mode, FileRequest::Mode::Save);
    QCOMPARE(request.fileName, QDir(m_fixture.folder()).filePath(QStringLiteral("party.html")));
    QCOMPARE(request.filter, QStringLiteral("Web pages (*.html *.htm)"));
    QCOMPARE(request.defaultSuffix, QStringLiteral("html"));
    QVERIFY(m_dialogs.messages().isEmpty());
    const QString page = written(file);
    QVERIFY(page.contains(QStringLiteral("<h2>Mira</h2>")));
    QVERIFY(page.contains(QStringLiteral("<p class=\"note\">From the save set party.txt.</p>")));
    // The count note for a single shown character.
    QVERIFY(page.contains(QStringLiteral("<p class=\"note count\">1 character.</p>")));
}

void TestPartyPageCommand::leavesOutWhatTheFilterHides()
{
    addParty();
    m_fixture.showWindow();
    GuiDriver::type(&m_fixture.window(), QStringLiteral("txtFilter"), QStringLiteral("fiona"));

    exportTo(path(QStringLiteral("party.html")));

    const QString page = written(path(QStringLiteral("party.html")));
    QVERIFY(page.contains(QStringLiteral("<h2>Fiona</h2>")));
    QVERIFY(page.contains(QStringLiteral("The bio of Fiona")));
    QVERIFY(!page.contains(QStringLiteral("Corwin")));
    QVERIFY(!page.contains(QStringLiteral("Bleys")));
    // The written file escapes the apostrophe as a numeric reference, unlike the DOM the browser
    // test reads.
    QVERIFY(page.contains(QStringLiteral("1 of the roster&#39;s 3 characters is shown here; the filter hides the "
                                         "other 2.")));
    // With no set open, the page is proposed under its plain name.
    QCOMPARE(m_dialogs.fileQuestions().first().request.fileName, QStringLiteral("party.html"));
}

void TestPartyPageCommand::refusesWhenNoneWouldShow_data()
{
    QTest::addColumn<bool>("withParty");
    QTest::addColumn<QString>("message");

    QTest::newRow("empty roster") << false << QStringLiteral("There are no characters to export.");
    QTest::newRow("all hidden") << true
                                << QStringLiteral("The filter hides every character: there are none to export.");
}

void TestPartyPageCommand::refusesWhenNoneWouldShow()
{
    QFETCH(bool, withParty);
    QFETCH(QString, message);
    if (withParty)
        addParty();
    m_fixture.showWindow();
    // "nobody" matches no name, so both rows leave nothing to export, and the command must refuse
    // before any file question.
    GuiDriver::type(&m_fixture.window(), QStringLiteral("txtFilter"), QStringLiteral("nobody"));

    find<QAction>(&m_fixture.window(), QStringLiteral("mnuExportPage"))->trigger();

    QCOMPARE(m_dialogs.messageTexts(), QStringList{message});
    QVERIFY(m_dialogs.fileQuestions().isEmpty());
}

void TestPartyPageCommand::cancelWritesNothing()
{
    addParty();
    m_fixture.showWindow();
    // After cancelling, no html file may appear and no message be shown.
    m_dialogs.cancelFile();

    find<QAction>(&m_fixture.window(), QStringLiteral("mnuExportPage"))->trigger();

    QCOMPARE(m_dialogs.fileQuestions().size(), 1);
    QVERIFY(m_dialogs.messages().isEmpty());
    QVERIFY(QDir(m_fixture.folder()).entryList({QStringLiteral("*.html")}, QDir::Files).isEmpty());
}

void TestPartyPageCommand::failureIsReported()
{
    addParty();
    m_fixture.showWindow();

    // A folder that does not exist makes the write fail; the message names only the file, plus the
    // reason.
    exportTo(path(QStringLiteral("no-such-folder/party.html")));

    QCOMPARE(m_dialogs.messageTexts(),
             QStringList{"The party page could not be written to \"party.html\". The folder was not found."});
    // A failed export leaves the roster untouched.
    QCOMPARE(m_roster.RosterCount(), 3);
}

QTEST_MAIN(TestPartyPageCommand)
#include "tst_partypagecommand.moc"
