/*
 * Drives the main window's CSV export through its menu action with scripted file dialogs, then
 * reads the written file back with CsvReader and checks it cell by cell. Before every test, init
 * fills the fixture's roster with two characters and shows the window; cleanup tears the fixture
 * down afterwards. The two characters carry a comma in a name, quotes and CR LF inside texts, a
 * non-ASCII name and subplot slots. exportTo queues the dialog's answer before triggering the
 * action, because the action asks for the file while it runs. Further tests cover a bio still
 * being typed, a cancelled dialog and a missing folder.
 */
#include "../persistence/CsvReader.h"
#include "GuiDriver.h"
#include "MainWindowFixture.h"
#include "ScriptedDialogs.h"
#include "document/RosterDocument.h"
#include "mainwindow/Form1.h"
#include "model/Roster.h"
#include "widgets/MultiLineTextBox.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include <memory>

using GuiDriver::find;

// File > Export as CSV... on the main window.
class TestForm1Export : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void exportsTheWholeRoster();
    void exportTakesTheBioBeingTyped();
    void cancelWritesNothing();
    void failureIsReported();

private:
    // Every file goes into the fixture's folder, which cancelWritesNothing and failureIsReported
    // expect to stay empty.
    QString path(const QString &name) const { return m_fixture.path(name); }
    void exportTo(const QString &file);
    // Returns nullopt when the file cannot be opened, so a missing export fails the QVERIFY(rows)
    // checks instead of being parsed as no rows.
    std::optional<CsvReader::Rows> exported(const QString &file) const;

    MainWindowFixture m_fixture;
    // Both references bind into m_fixture, which is declared first and so is already constructed
    // when they are initialised.
    Roster &m_roster = m_fixture.roster();
    ScriptedDialogs &m_dialogs = m_fixture.dialogs();
};

void TestForm1Export::init()
{
    // The roster is filled after prepare and before showWindow, so the window first appears with
    // both characters in it.
    m_fixture.prepare();

    // The comma in the name forces a quoted field. The bio holds escaped quotes and CR LF. Subplot
    // slots start at 1, and slot 2 has a name but no text, which should export as an empty cell.
    CharacterRecord corwin;
    corwin.Name = QStringLiteral("Corwin, Prince of Amber");
    corwin.Psyche = Attribute(QStringLiteral("Amber"));
    corwin.Strength = Attribute(QStringLiteral("12"));
    corwin.Endurance = Attribute(QStringLiteral("-3"));
    corwin.Warfare = Attribute(QStringLiteral("Chaos"));
    corwin.Luck = 5;
    corwin.Pattern = 10;
    corwin.BioText = QStringLiteral("He said \"I walk\".\r\nAnd walked.");
    corwin.SubplotCount = 2;
    corwin.SubplotNames[1] = QStringLiteral("Exile");
    corwin.SubplotText[1] = QStringLiteral("Left the court,\r\nfor good");
    corwin.SubplotNames[2] = QStringLiteral("Rebma");
    m_roster.append(corwin);
    // Has no bio, picture or subplots; the fields left unset are expected in the export as "0" or
    // as empty cells.
    CharacterRecord fiona;
    fiona.Name = QString::fromUtf8("Fiona Ærindóttir");
    fiona.Psyche = Attribute(QStringLiteral("20"));
    fiona.Strength = Attribute(QStringLiteral("Human"));
    fiona.Endurance = Attribute(QStringLiteral("4"));
    fiona.Warfare = Attribute(QStringLiteral("2"));
    fiona.Luck = -1;
    fiona.MoonStones = 3;
    m_roster.append(fiona);

    m_fixture.showWindow();
}

void TestForm1Export::cleanup()
{
    m_fixture.tearDown();
}

void TestForm1Export::exportTo(const QString &file)
{
    // The answer must be queued first, because the dialog is asked during trigger().
    m_dialogs.answerFile(file);
    find<QAction>(&m_fixture.window(), QStringLiteral("mnuExportCsv"))->trigger();
}

std::optional<CsvReader::Rows> TestForm1Export::exported(const QString &file) const
{
    QFile csv(file);
    if (!csv.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Quoting, embedded line breaks and text decoding are left to CsvReader, so the comparisons
    // below check the writer and the reader together.
    return CsvReader::readBytes(csv.readAll());
}

void TestForm1Export::exportsTheWholeRoster()
{
    exportTo(path(QStringLiteral("party.csv")));

    // The export asks exactly once, in save mode with the CSV filter and suffix, and shows no
    // message on success.
    QCOMPARE(m_dialogs.fileQuestions().size(), 1);
    const FileRequest &request = m_dialogs.fileQuestions().first().request;
    QCOMPARE(request.mode, FileRequest::Mode::Save);
    QCOMPARE(request.filter, QStringLiteral("CSV files (*.csv)"));
    QCOMPARE(request.defaultSuffix, QStringLiteral("csv"));
    QVERIFY(m_dialogs.messages().isEmpty());

    const auto rows = exported(path(QStringLiteral("party.csv")));
    QVERIFY(rows);
    // One header row plus one row per character.
    QCOMPARE(rows->size(), 3);
    // The first 15 header cells are skipped; from "Picture" on, each subplot up to the largest
    // count (2 here) adds a name column and a text column. That gives 21 columns in all, with Bio
    // at index 16.
    QCOMPARE(rows->at(0).mid(15), (QStringList{"Picture", "Bio", "Subplot 1 Name", "Subplot 1 Text",
                                                "Subplot 2 Name", "Subplot 2 Text"}));
    // Columns follow the record: Pattern's 10 lands at index 8, the empty picture at 15, then bio,
    // and name and text for subplots 1 and 2.
    QCOMPARE(rows->at(1), (QStringList{"Corwin, Prince of Amber", "Amber", "12", "-3", "Chaos", "5", "0", "0",
                                       "10", "0", "0", "0", "0", "0", "0", "",
                                       "He said \"I walk\".\r\nAnd walked.", "Exile",
                                       "Left the court,\r\nfor good", "Rebma", ""}));
    // The second character has no subplots but still gets the four subplot cells as empty strings,
    // so every row is as wide as the header. Its MoonStones value of 3 sits at index 6.
    QCOMPARE(rows->at(2), (QStringList{QString::fromUtf8("Fiona Ærindóttir"), "20", "Human", "4", "2", "-1", "3",
                                       "0", "0", "0", "0", "0", "0", "0", "0", "", "", "", "", "", ""}));
}

void TestForm1Export::exportTakesTheBioBeingTyped()
{
    // Row 2 is the second character. Tab 1 holds the Bio box, which must be visible before it can
    // take clicks and keys.
    GuiDriver::clickRow(find<QTreeWidget>(&m_fixture.window(), QStringLiteral("lstRank")), 2);
    find<QTabWidget>(&m_fixture.window(), QStringLiteral("SSTab1"))->setCurrentIndex(1);
    auto *bio = find<MultiLineTextBox>(&m_fixture.window(), QStringLiteral("Bio"));
    QTest::mouseClick(bio->viewport(), Qt::LeftButton);
    QTest::keyClicks(bio, QStringLiteral("Sister, and \"rival\""));
    // Return is typed as a line break; the export is expected to hold it as CR LF.
    QTest::keyClick(bio, Qt::Key_Return);
    QTest::keyClicks(bio, QStringLiteral("of Corwin"));
    // The box still has focus, so the typed text has not been stored by leaving the box; the
    // export itself must take it from the box.
    QVERIFY(bio->hasFocus());

    exportTo(path(QStringLiteral("party.csv")));

    const auto rows = exported(path(QStringLiteral("party.csv")));
    QVERIFY(rows);
    // The bio was empty, so the exported bio is exactly the typed text.
    QCOMPARE(rows->at(2).at(16), QStringLiteral("Sister, and \"rival\"\r\nof Corwin"));
    // An export is no save: the changes are still unsaved and no file is open.
    QVERIFY(m_fixture.window().document().hasUnsavedChanges());
    QCOMPARE(m_fixture.window().document().filePath(), QString());
}

void TestForm1Export::cancelWritesNothing()
{
    // The queued cancel makes the dialog return no file.
    m_dialogs.cancelFile();
    find<QAction>(&m_fixture.window(), QStringLiteral("mnuExportCsv"))->trigger();

    // One question, no message, and nothing created in the folder.
    QCOMPARE(m_dialogs.fileQuestions().size(), 1);
    QVERIFY(m_dialogs.messages().isEmpty());
    QVERIFY(QDir(m_fixture.folder()).isEmpty());
}

void TestForm1Export::failureIsReported()
{
    // The parent folder does not exist, so the file cannot be created.
    exportTo(path(QStringLiteral("no-such-folder/party.csv")));

    // The message names only the file name, not the full path.
    QCOMPARE(m_dialogs.messageTexts(),
             QStringList{"The roster could not be exported to \"party.csv\". The folder was not found."});
    QCOMPARE(m_dialogs.messages().first().title, QStringLiteral("Kestrin"));
    // A failed export leaves the roster and the folder as they were.
    QCOMPARE(m_roster.RosterCount(), 2);
    QVERIFY(QDir(m_fixture.folder()).isEmpty());
}

QTEST_MAIN(TestForm1Export)
#include "tst_form1export.moc"
