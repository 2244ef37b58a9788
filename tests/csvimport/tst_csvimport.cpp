/*
 * Drives File > Import CSV end to end through the main window. Each test fills or empties the
 * roster, writes or exports a CSV file, queues the file answer on the fixture's dialog stubs and
 * triggers the menu action. It then reads the import window's combos, labels and preview model,
 * and finally the roster, undo history, status bar and queued messages. A file with the export's
 * own header and no refused rows is imported at once with no window. Any other file opens
 * CsvImportWindow, which the tests close by clicking Import or Cancel and then wait for.
 */
#include "GuiDriver.h"
#include "MainWindowFixture.h"
#include "SilentPipe.h"
#include "csvimport/CsvImportWindow.h"
#include "model/Roster.h"
#include "persistence/RosterCsv.h"
#include "persistence/SaveSetWriter.h"
#include "document/FileCommands.h"
#include "mainwindow/Form1.h"
#include "document/RosterDocument.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>

using GuiDriver::find;

// Registers MessageAnswer with the meta-type system so reimportByName_data can use it as a QTest
// data column.
Q_DECLARE_METATYPE(MessageAnswer)

namespace {

// Every field a save set and the export hold, formula-like texts, accents,
// line breaks and all twenty subplots.
QList<CharacterRecord> fullParty()
{
    QList<CharacterRecord> party;
    for (int i = 0; i < 4; ++i) {
        CharacterRecord c;
        // A quote, a comma and a non-ASCII letter make the exporter quote and encode the field, so
        // the byte-for-byte round trip covers both.
        c.Name = QString::fromUtf8("Ærin \"%1\", of Amber").arg(i);
        c.Psyche = Attribute(QStringLiteral("Amber"));
        c.Strength = Attribute(QStringLiteral("-10"));
        // Formula-like text kept as an attribute, so the round trip shows such cells come back
        // unchanged.
        c.Endurance = Attribute(QStringLiteral("=SUM(A1:A9)"));
        c.Warfare = Attribute(QString::number(20 + i));
        c.Luck = qint16(-5 * i);
        c.MoonStones = qint16(i * 100);
        // -32768 here and 32767 below are the qint16 extremes, the bounds the import's range check
        // accepts.
        c.PointsInReserve = -32768;
        c.Pattern = 1;
        c.Logrus = 2;
        c.Trump = 3;
        c.ShapeShift = 4;
        c.PowerWords = 5;
        c.Sorcery = 6;
        // Pattern through Conjuration get distinct values, so a column mixed up on the way back
        // breaks the record comparison.
        c.Conjuration = 32767;
        // The first is selected when opened: its picture must load.
        if (i > 0)
            c.ImageFile = QString::fromUtf8("/pictures/ærin %1.png").arg(i);
        // CRLF, an empty line, a leading '@' and quotes test multi-line quoted fields.
        c.BioText = QStringLiteral("@home in Amber;\r\n+ a second line\r\n\r\nand \"quotes\"");
        // Subplot counts come out as 0, 1, MaxSubplots and 3, so the export carries columns for
        // all subplots and rows that leave most of them empty.
        c.SubplotCount = qint16(i == 2 ? CharacterRecord::MaxSubplots : i);
        // Subplot arrays are filled from index 1 up to SubplotCount inclusive.
        for (int k = 1; k <= c.SubplotCount; ++k) {
            c.SubplotNames[k] = QStringLiteral("Subplot, %1").arg(k);
            // A leading '-' is another formula-like start inside a multi-line text.
            c.SubplotText[k] = QStringLiteral("-%1 told\r\nas it was").arg(k);
        }
        party << c;
    }
    return party;
}

// Whole file as bytes, or an empty array when the file cannot be opened.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// File > Import CSV... through the main window and the import window.
class TestCsvImport : public QObject
{
    Q_OBJECT

private slots:
    // Each test gets a fresh main window and fixture, so no roster, history or queued answer
    // carries over.
    void init() { m_fixture.setUp(); }
    void cleanup() { m_fixture.tearDown(); }

    void exportCloseImportExportGivesTheSameFile();
    void mappedColumnsWithRefusedValues();
    void longTextsShowShortened();
    void rowsPastTheRosterPlacesAreNamed();
    void exportWithoutANameShowsTheRowLeftOut();
    void sheetWithTitleAndTotalRows();
    void windowKeysAndSize();
    void reimportByName_data();
    void reimportByName();
    void importIsOneStepOfTheHistory();
    void unreadableFilesAreReported_data();
    void unreadableFilesAreReported();

private:
    Form1 &window() const { return m_fixture.window(); }
    // Looks the action up by object name on the main window and triggers it at once.
    void trigger(const QString &action) { find<QAction>(&window(), action)->trigger(); }
    void importFile(const QString &path);
    // The import window open over the main window; null when there is none.
    CsvImportWindow *importWindow() const { return window().findChild<CsvImportWindow *>(); }
    QStringList rosterNames() const;
    // Fills the roster as File > Open does, with no unsaved changes.
    void openRoster(const QList<CharacterRecord> &characters);

    MainWindowFixture m_fixture;
};

// The file answer must be queued before the trigger, because the action asks for the file while it
// runs.
void TestCsvImport::importFile(const QString &path)
{
    m_fixture.dialogs().answerFile(path);
    trigger(QStringLiteral("mnuImportCsv"));
}

// Names in roster order, for comparing whole rosters in one QCOMPARE.
QStringList TestCsvImport::rosterNames() const
{
    QStringList names;
    for (int i = 0; i < window().roster().RosterCount(); ++i)
        names << window().roster().at(i).Name;
    return names;
}

// Writes a real save set and opens it through the file commands, so the document starts clean, as
// after File > Open.
void TestCsvImport::openRoster(const QList<CharacterRecord> &characters)
{
    Roster roster;
    for (const CharacterRecord &c : characters)
        roster.append(c);
    const QString path = m_fixture.path(QStringLiteral("party.txt"));
    // SaveTheFile's result is tested as false on success.
    QVERIFY(!SaveTheFile(roster, path));
    QVERIFY(window().fileCommands().openPath(path));
}

// Export, close, import, export again: the two CSV files must match byte for byte.
void TestCsvImport::exportCloseImportExportGivesTheSameFile()
{
    openRoster(fullParty());
    const QString first = m_fixture.path(QStringLiteral("first.csv"));
    m_fixture.dialogs().answerFile(first);
    trigger(QStringLiteral("mnuExportCsv"));
    trigger(QStringLiteral("mnuClose"));
    // Close empties the roster, so the import starts from nothing.
    QCOMPARE(window().roster().RosterCount(), 0);

    // Imported without a window and without a question because the header is the export's own.
    importFile(first);
    // Export's own header needs no question and opens no window.
    QVERIFY(!importWindow());
    QCOMPARE(m_fixture.dialogs().messageTexts(), QStringList());
    QCOMPARE(window().roster().RosterCount(), 4);
    QCOMPARE(find<QTreeWidget>(&window(), QStringLiteral("lstRank"))->topLevelItemCount(), 4);
    // An import is a change that still needs saving.
    QVERIFY(window().document().hasUnsavedChanges());

    const QString second = m_fixture.path(QStringLiteral("second.csv"));
    m_fixture.dialogs().answerFile(second);
    trigger(QStringLiteral("mnuExportCsv"));
    QCOMPARE(contents(second), contents(first));
    // Checks that the last subplot's column is really written, so the equality above covers all
    // twenty subplots.
    QVERIFY(contents(first).contains("Subplot 20 Text"));

    // Question 0 was the first export's save path; question 1 is the import's open request.
    const FileRequest &request = m_fixture.dialogs().fileQuestions().at(1).request;
    QCOMPARE(request.mode, FileRequest::Mode::Open);
    QCOMPARE(request.filter, QStringLiteral("CSV files (*.csv);;All files (*.*)"));
}

void TestCsvImport::mappedColumnsWithRefusedValues()
{
    // One character is already there, so imported rows are appended after it.
    openRoster({fullParty().first()});
    // A spreadsheet's own names, semicolons and Windows-1252; Kampf is
    // nothing the guess knows.
    const QString path = m_fixture.writeFile(QStringLiteral("sheet.csv"),
                                             "Character;PSY;STR;Kampf;Luck;Moon Stones;Notes\r\n"
                                             "Zo\xEB;Amber;12;3;4;1;first\r\n"
                                             "Bran;Chaos;8;4;lots;2;\r\n"
                                             "Cai;20;Human;5;6;99999;\r\n"
                                             "Dov;1;2;6;2.5;0;last\r\n");
    importFile(path);
    CsvImportWindow *importer = importWindow();
    QVERIFY(importer);
    QVERIFY(importer->isVisible());
    // Each column with the first values it holds.
    QCOMPARE(find<QComboBox>(importer, QStringLiteral("cmbName"))->currentText(),
             QString::fromUtf8("Character — Zoë, Bran, Cai"));
    QCOMPARE(find<QComboBox>(importer, QStringLiteral("cmbPsyche"))->currentText(),
             QString::fromUtf8("PSY — Amber, Chaos, 20"));
    QCOMPARE(find<QComboBox>(importer, QStringLiteral("cmbStrength"))->currentText(),
             QString::fromUtf8("STR — 12, 8, Human"));
    QCOMPARE(find<QComboBox>(importer, QStringLiteral("cmbMoonStones"))->currentText(),
             QString::fromUtf8("Moon Stones — 1, 2, 99999"));
    QCOMPARE(find<QComboBox>(importer, QStringLiteral("cmbBio"))->currentText(),
             QString::fromUtf8("Notes — first, last"));
    auto *warfare = find<QComboBox>(importer, QStringLiteral("cmbWarfare"));
    // No header matched Warfare, so it falls to "(none)" and appears in the warning.
    QCOMPARE(warfare->currentText(), QStringLiteral("(none)"));
    QCOMPARE(find<QLabel>(importer, QStringLiteral("lblWarning"))->text(),
             QStringLiteral("No column chosen for Endurance, Warfare: left empty."));
    // Choosing a column removes its field from the warning at once.
    warfare->setCurrentText(QString::fromUtf8("Kampf — 3, 4, 5"));
    QCOMPARE(find<QLabel>(importer, QStringLiteral("lblWarning"))->text(),
             QStringLiteral("No column chosen for Endurance: left empty."));

    // The preview: one column per mapped field, the refused cells marked
    // with the reason.
    const QAbstractItemModel *preview = find<QTableView>(importer, QStringLiteral("tblPreview"))->model();
    // Seven mapped fields: Name, Psyche, Strength, Warfare, Luck, Moon Stones and Bio, so column 4
    // is Luck.
    QCOMPARE(preview->rowCount(), 4);
    QCOMPARE(preview->columnCount(), 7);
    QCOMPARE(preview->headerData(4, Qt::Horizontal).toString(), QStringLiteral("Luck"));
    QCOMPARE(preview->index(0, 0).data().toString(), QString::fromUtf8("Zoë"));
    // Dov's Luck of 2.5 shows as 2 and is imported as 2, without being refused.
    QCOMPARE(preview->index(3, 4).data().toString(), QStringLiteral("2"));
    const QModelIndex lots = preview->index(1, 4);
    QCOMPARE(lots.data().toString(), QStringLiteral("lots"));
    QCOMPARE(lots.data(Qt::ToolTipRole).toString(),
             QStringLiteral("Luck is not a number: it takes a whole number from -32768 to 32767."));
    QVERIFY(lots.data(Qt::BackgroundRole).isValid());
    const QModelIndex stones = preview->index(2, 5);
    QCOMPARE(stones.data(Qt::ToolTipRole).toString(), QStringLiteral("Moon Stones is outside -32768 to 32767."));
    QVERIFY(stones.data(Qt::BackgroundRole).isValid());
    // Cai's Luck is valid in itself, so it is not coloured; its tip says the row is left out
    // because Moon Stones is refused.
    QVERIFY(!preview->index(2, 4).data(Qt::BackgroundRole).isValid());
    QCOMPARE(preview->index(2, 4).data(Qt::ToolTipRole).toString(),
             QStringLiteral("Left out: another value of this row would be refused."));
    // A cell with no problem carries no tip at all.
    QVERIFY(!preview->index(0, 4).data(Qt::ToolTipRole).isValid());
    auto *summary = find<QLabel>(importer, QStringLiteral("lblSummary"));
    // Bran (Luck "lots") and Cai (Moon Stones 99999) are the two rows left out.
    QCOMPARE(summary->text(), QStringLiteral("2 of 4 rows will be added. "
                                             "Left out: 2 rows with values the entry form would refuse (marked)."));

    // Without Moon Stones, Cai's row is no longer refused.
    find<QComboBox>(importer, QStringLiteral("cmbMoonStones"))->setCurrentIndex(0);
    QCOMPARE(preview->columnCount(), 6);
    QCOMPARE(summary->text(), QStringLiteral("3 of 4 rows will be added. "
                                             "Left out: 1 row with values the entry form would refuse (marked)."));
    QCOMPARE(m_fixture.dialogs().messageTexts(), QStringList());

    GuiDriver::click(importer, QStringLiteral("btnImport"));
    QTRY_VERIFY(!importWindow());
    // Bran is still left out; the others follow the existing character in file order.
    QCOMPARE(rosterNames(), (QStringList{fullParty().first().Name, QString::fromUtf8("Zoë"), "Cai", "Dov"}));
    const CharacterRecord &cai = window().roster().at(2);
    QCOMPARE(cai.Psyche, Attribute(QStringLiteral("20")));
    QCOMPARE(cai.Strength, Attribute(QStringLiteral("Human")));
    QCOMPARE(cai.Warfare, Attribute(QStringLiteral("5")));
    QCOMPARE(int(cai.Luck), 6);
    // Moon Stones was not mapped, so Cai keeps the default 0.
    QCOMPARE(int(cai.MoonStones), 0);
    QCOMPARE(int(window().roster().at(3).Luck), 2);
    QCOMPARE(window().roster().at(3).BioText, QStringLiteral("last"));
    // The whole import is one undo step, named with the count of rows added.
    QCOMPARE(window().document().history().undoText(), QStringLiteral("Import 3 characters"));
    QCOMPARE(find<QTreeWidget>(&window(), QStringLiteral("lstRank"))->topLevelItemCount(), 4);
}

void TestCsvImport::longTextsShowShortened()
{
    // One million characters, to check that only the preview shortens the text and the roster gets
    // all of it.
    const QString longName(1'000'000, u'x');
    const QString path = m_fixture.writeFile(QStringLiteral("long.csv"),
                                             "Name,Luck,Notes\r\n" + longName.toLatin1() + ",1,\r\n");
    importFile(path);
    CsvImportWindow *importer = importWindow();
    QVERIFY(importer);
    const QAbstractItemModel *preview = find<QTableView>(importer, QStringLiteral("tblPreview"))->model();
    // Preview cells show the first 200 characters and an ellipsis.
    QCOMPARE(preview->index(0, 0).data().toString(), QString(200, u'x') + QStringLiteral("…"));

    GuiDriver::click(importer, QStringLiteral("btnImport"));
    QCOMPARE(window().roster().RosterCount(), 1);
    QCOMPARE(window().roster().at(0).Name, longName);
}

void TestCsvImport::rowsPastTheRosterPlacesAreNamed()
{
    // Two places short of full, so only two of the five newcomers fit.
    QList<CharacterRecord> crowd(Roster::SlotCount - 2);
    for (qsizetype i = 0; i < crowd.size(); ++i)
        crowd[i].Name = QStringLiteral("Extra %1").arg(i);
    openRoster(crowd);

    Roster newcomers;
    for (const char *name : {"Ann", "Bea", "Cid", "Dan", "Eve"}) {
        CharacterRecord c;
        c.Name = QString::fromLatin1(name);
        newcomers.append(c);
    }
    const QString path = m_fixture.path(QStringLiteral("newcomers.csv"));
    // exportRoster is tested as false on success; its file has the export header, so the import
    // runs without a window.
    QVERIFY(!RosterCsv::exportRoster(newcomers, path));
    importFile(path);

    QCOMPARE(window().roster().RosterCount(), Roster::SlotCount);
    // Ann takes the place before LastSlot and Bea the last one; the message then names the three
    // that did not fit.
    QCOMPARE(window().roster().at(Roster::LastSlot).Name, QStringLiteral("Bea"));
    QCOMPARE(m_fixture.dialogs().messageTexts(),
             QStringList{"These 3 characters do not fit in the roster's 101 places and were not imported: "
                         "Cid, Dan, Eve."});
    // The undo text counts only the characters actually added.
    QCOMPARE(window().document().history().undoText(), QStringLiteral("Import 2 characters"));

    // A full roster takes none: the window says so before anything is
    // pressed, and Import cannot be pressed.
    const QString sheet = m_fixture.writeFile(QStringLiteral("sheet.csv"), "Name;Luck\nFay;1\n");
    importFile(sheet);
    CsvImportWindow *importer = importWindow();
    QVERIFY(importer);
    QCOMPARE(find<QLabel>(importer, QStringLiteral("lblSummary"))->text(),
             QStringLiteral("0 of 1 row will be added. Past the roster's 101 places: 1 row (greyed)."));
    // Nothing can be added, so Import is disabled before any click.
    QVERIFY(!find<QPushButton>(importer, QStringLiteral("btnImport"))->isEnabled());
    const QAbstractItemModel *preview = find<QTableView>(importer, QStringLiteral("tblPreview"))->model();
    QCOMPARE(preview->index(0, 0).data(Qt::ToolTipRole).toString(),
             QStringLiteral("No room: the roster's 101 places are full."));
    GuiDriver::click(importer, QStringLiteral("btnCancel"));
    QTRY_VERIFY(!importWindow());
    // Cancel leaves the full roster untouched.
    QCOMPARE(window().roster().RosterCount(), Roster::SlotCount);
}

void TestCsvImport::importIsOneStepOfTheHistory()
{
    // Opens the first two characters and exports the other two, so the import appends them.
    openRoster(fullParty().mid(0, 2));
    QVERIFY(!window().document().hasUnsavedChanges());
    Roster more;
    for (const CharacterRecord &c : fullParty().mid(2))
        more.append(c);
    const QString path = m_fixture.path(QStringLiteral("more.csv"));
    QVERIFY(!RosterCsv::exportRoster(more, path));
    importFile(path);
    QCOMPARE(window().roster().RosterCount(), 4);
    // Whole-record equality: the CSV round trip keeps every field of the full character.
    QCOMPARE(window().roster().at(3), fullParty().at(3));
    QVERIFY(window().document().hasUnsavedChanges());

    // Undo goes back to the opened state and also to its clean point, so no unsaved changes
    // remain.
    trigger(QStringLiteral("mnuUndo"));
    QCOMPARE(rosterNames(), (QStringList{fullParty().at(0).Name, fullParty().at(1).Name}));
    QCOMPARE(find<QTreeWidget>(&window(), QStringLiteral("lstRank"))->topLevelItemCount(), 2);
    QVERIFY(!window().document().hasUnsavedChanges());

    // Redo brings back both imported characters and the rank list follows.
    trigger(QStringLiteral("mnuRedo"));
    QCOMPARE(window().roster().RosterCount(), 4);
    QCOMPARE(find<QTreeWidget>(&window(), QStringLiteral("lstRank"))->topLevelItemCount(), 4);
}

void TestCsvImport::exportWithoutANameShowsTheRowLeftOut()
{
    QList<CharacterRecord> party = fullParty();
    // One empty name and one name of blanks; the name check refuses both rows.
    party[1].Name.clear();
    party[3].Name = QStringLiteral("   ");
    // The export text is written directly, so the file has the export header but holds refusable
    // rows.
    const QString path = m_fixture.writeFile(QStringLiteral("party.csv"), RosterCsv::formatRoster([&] {
        Roster roster;
        for (const CharacterRecord &c : party)
            roster.append(c);
        return roster;
    }()));

    importFile(path);
    // Export's own file, yet a row the entry form would refuse: the window
    // shows it marked instead of importing it at once.
    CsvImportWindow *importer = importWindow();
    QVERIFY(importer);
    // Nothing is added until Import is pressed.
    QCOMPARE(window().roster().RosterCount(), 0);
    const QAbstractItemModel *preview = find<QTableView>(importer, QStringLiteral("tblPreview"))->model();
    QCOMPARE(preview->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Name"));
    QCOMPARE(preview->index(1, 0).data(Qt::ToolTipRole).toString(), QStringLiteral("Name is empty: a character needs one."));
    QVERIFY(preview->index(1, 0).data(Qt::BackgroundRole).isValid());
    QCOMPARE(preview->index(3, 0).data(Qt::ToolTipRole).toString(),
             QStringLiteral("Name is only blanks: a character needs one."));
    QCOMPARE(find<QLabel>(importer, QStringLiteral("lblSummary"))->text(),
             QStringLiteral("2 of 4 rows will be added. Left out: 2 rows with values the entry form would refuse (marked)."));

    GuiDriver::click(importer, QStringLiteral("btnImport"));
    QTRY_VERIFY(!importWindow());
    QCOMPARE(rosterNames(), (QStringList{party.at(0).Name, party.at(2).Name}));
    // The kept row arrives whole, equal to the exported record.
    QCOMPARE(window().roster().at(1), party.at(2));
}

void TestCsvImport::sheetWithTitleAndTotalRows()
{
    // 300 characters plus a tail, long enough for the preview to shorten it.
    const QString longBio = QString(300, u'b') + QStringLiteral(" and the end");
    const QString path = m_fixture.writeFile(
        QStringLiteral("sheet.csv"),
        "The Ravens, autumn campaign;;;;;\r\n"
        ";;;;;\r\n"
        "Name;Psy.;Str.;Endur.;War;Description\r\n"
        "Zara;Amberr;12;30;Human;\r\n"
        "Ilse;20;8;Amber;Chaos;" + longBio.toLatin1() + "\r\n"
        "Name;Psy.;Str.;Endur.;War;Description\r\n"
        "Average;26.5;10;30;;\r\n");
    importFile(path);
    CsvImportWindow *importer = importWindow();
    QVERIFY(importer);
    // The title row is passed over; the header row names every core field.
    auto *headerRow = find<QComboBox>(importer, QStringLiteral("cmbHeaderRow"));
    // Index 0 is the title row; the chosen header is the row that names every core field.
    QCOMPARE(headerRow->currentIndex(), 1);
    QCOMPARE(headerRow->currentText(), QStringLiteral("Row 2: Name, Psy., Str., Endur., War, Description"));
    QCOMPARE(find<QComboBox>(importer, QStringLiteral("cmbEndurance"))->currentText(),
             QString::fromUtf8("Endur. — 30, Amber"));
    // Description is the sixth column, and index 0 is "(none)", so 6 means Bio is mapped to it.
    QCOMPARE(find<QComboBox>(importer, QStringLiteral("cmbBio"))->currentIndex(), 6);
    // The warning is hidden because all five core fields have a column.
    QVERIFY(find<QLabel>(importer, QStringLiteral("lblWarning"))->isHidden());

    const QAbstractItemModel *preview = find<QTableView>(importer, QStringLiteral("tblPreview"))->model();
    // Zara, Ilse, the repeated header and the Average row.
    QCOMPARE(preview->rowCount(), 4);
    // The header repeated and the average are left out, each saying why.
    QCOMPARE(preview->index(2, 0).data(Qt::CheckStateRole).value<Qt::CheckState>(), Qt::Unchecked);
    QCOMPARE(preview->index(2, 0).data(Qt::ToolTipRole).toString(), QStringLiteral("Left out: it repeats the header row."));
    QCOMPARE(preview->index(3, 0).data(Qt::CheckStateRole).value<Qt::CheckState>(), Qt::Unchecked);
    QCOMPARE(preview->index(3, 0).data(Qt::ToolTipRole).toString(),
             QStringLiteral("Left out: \"Average\" reads as a total or average row."));
    QCOMPARE(preview->index(0, 0).data(Qt::CheckStateRole).value<Qt::CheckState>(), Qt::Checked);
    // A value the form takes as text is marked with its hint, not refused.
    const QModelIndex amberr = preview->index(0, 1);
    // "Amberr" is near a rank word, so it gets a hint and a colour but is still imported as text.
    QCOMPARE(amberr.data(Qt::ToolTipRole).toString(), QStringLiteral("Not a rank word: did you mean Amber?"));
    QVERIFY(amberr.data(Qt::BackgroundRole).isValid());
    QVERIFY(!preview->index(1, 1).data(Qt::BackgroundRole).isValid());
    // A long bio shows shortened in its cell and whole in its tip.
    QCOMPARE(preview->index(1, 5).data(Qt::ToolTipRole).toString(), longBio);
    auto *summary = find<QLabel>(importer, QStringLiteral("lblSummary"));
    // Unchecked rows are counted apart from refused ones.
    QCOMPARE(summary->text(), QStringLiteral("2 of 4 rows will be added. Unchecked: 2 rows."));

    // The user takes the average row after all, then leaves it out again.
    auto *table = find<QTableView>(importer, QStringLiteral("tblPreview"));
    // Checking a row through the model updates the summary at once.
    QVERIFY(table->model()->setData(preview->index(3, 0), Qt::Checked, Qt::CheckStateRole));
    QCOMPARE(summary->text(), QStringLiteral("3 of 4 rows will be added. Unchecked: 1 row."));
    // Unchecked again, so only Zara and Ilse are imported.
    QVERIFY(table->model()->setData(preview->index(3, 0), Qt::Unchecked, Qt::CheckStateRole));

    // With the title as the header nothing is named: the warning says what
    // is missing.
    headerRow->setCurrentIndex(0);
    // With the title as header, the other non-title rows below it become data rows.
    QCOMPARE(preview->rowCount(), 5);
    QCOMPARE(find<QLabel>(importer, QStringLiteral("lblWarning"))->text(),
             QStringLiteral("No column chosen for Name, Psyche, Strength, Endurance, Warfare: left empty."));
    // Back to the real header before importing.
    headerRow->setCurrentIndex(1);

    GuiDriver::click(importer, QStringLiteral("btnImport"));
    QTRY_VERIFY(!importWindow());
    QCOMPARE(rosterNames(), (QStringList{"Zara", "Ilse"}));
    QCOMPARE(window().roster().at(0).Psyche, Attribute(QStringLiteral("Amberr")));
    QCOMPARE(window().roster().at(1).BioText, longBio);
    // A finished import is also reported on the status bar.
    QCOMPARE(window().statusBar()->currentMessage(), QStringLiteral("Imported 2 characters"));
}

void TestCsvImport::windowKeysAndSize()
{
    const QString path = m_fixture.writeFile(QStringLiteral("sheet.csv"), "Name;Luck\nFay;1\nGil;2\n");
    importFile(path);
    CsvImportWindow *importer = importWindow();
    QVERIFY(importer);
    // The window must be active for the key clicks below to reach the focused widget.
    QApplication::setActiveWindow(importer);
    QVERIFY(QTest::qWaitForWindowActive(importer));
    // Tab leaves the preview at once instead of walking its cells.
    auto *table = find<QTableView>(importer, QStringLiteral("tblPreview"));
    table->setFocus();
    QVERIFY(table->hasFocus());
    // One Tab from the table lands on Import.
    QTest::keyClick(table, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), find<QPushButton>(importer, QStringLiteral("btnImport")));
    // A size of the user's own, above the least the layout takes.
    const QSize chosen = importer->minimumSizeHint() + QSize(11, 7);
    importer->resize(chosen);
    // Enter presses Import.
    QTest::keyClick(table, Qt::Key_Return);
    QTRY_VERIFY(!importWindow());
    QCOMPARE(rosterNames(), (QStringList{"Fay", "Gil"}));

    // The next import window opens at the size the last one had.
    importFile(path);
    QVERIFY(importWindow());
    // The window size is remembered from the last import window.
    QCOMPARE(importWindow()->size(), chosen);
    // Closed without importing, so the roster keeps Fay and Gil.
    importWindow()->close();
    QTRY_VERIFY(!importWindow());
}

// One row per answer to the duplicate-name question: Yes updates Mira and adds Cai, No adds both
// rows as new, Cancel adds nothing.
void TestCsvImport::reimportByName_data()
{
    QTest::addColumn<MessageAnswer>("answer");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("miraStrength");
    QTest::newRow("update and add") << MessageAnswer::Yes << QStringList{"Mira", "Bram", "Cai"} << "40";
    QTest::newRow("add all as new") << MessageAnswer::No << QStringList{"Mira", "Bram", "Mira", "Cai"} << "12";
    QTest::newRow("cancel") << MessageAnswer::Cancel << QStringList{"Mira", "Bram"} << "12";
}

void TestCsvImport::reimportByName()
{
    QFETCH(MessageAnswer, answer);
    QFETCH(QStringList, names);
    QFETCH(QString, miraStrength);
    CharacterRecord mira;
    mira.Name = QStringLiteral("Mira");
    mira.Strength = Attribute(QStringLiteral("12"));
    mira.Psyche = Attribute(QStringLiteral("Amber"));
    mira.BioText = QStringLiteral("Raised in exile.");
    mira.Pattern = 10;
    CharacterRecord bram;
    bram.Name = QStringLiteral("Bram");
    openRoster({mira, bram});
    // A copy of the roster before import, for comparing after undo.
    const Roster before = window().roster();

    // Only Name and Str. are in the file, so only Strength can change on an update.
    const QString path = m_fixture.writeFile(QStringLiteral("sheet.csv"), "Name,Str.\r\nMira,40\r\nCai,5\r\n");
    importFile(path);
    QVERIFY(importWindow());
    // Queued before the click, because Import asks the question while it runs.
    m_fixture.dialogs().answerMessage(answer);
    GuiDriver::click(importWindow(), QStringLiteral("btnImport"));
    QTRY_VERIFY(!importWindow());

    QCOMPARE(m_fixture.dialogs().messageTexts(),
             QStringList{"1 of the characters in \"sheet.csv\" is already in the roster: Mira.\n\n"
                         "Yes updates them from the file (only the columns chosen) and adds the others; No adds all 2 "
                         "as new characters; Cancel imports nothing."});
    QCOMPARE(m_fixture.dialogs().messages().at(0).buttons, MessageButtons::YesNoCancel);
    QCOMPARE(rosterNames(), names);
    const CharacterRecord &first = window().roster().at(0);
    // Mira stays first in every case; her Strength is 40 only when updated.
    QCOMPARE(first.Strength, Attribute(miraStrength));
    // Only the columns read change.
    QCOMPARE(first.Psyche, mira.Psyche);
    QCOMPARE(first.BioText, mira.BioText);
    QCOMPARE(int(first.Pattern), 10);
    // Cancel added no history step, so there is nothing to undo.
    if (answer == MessageAnswer::Cancel)
        return;
    // One step takes it all back.
    trigger(QStringLiteral("mnuUndo"));
    // One undo also takes back the update to Mira, not just the added rows.
    QCOMPARE(window().roster().RosterCount(), before.RosterCount());
    QCOMPARE(window().roster().at(0), before.at(0));
}

void TestCsvImport::unreadableFilesAreReported_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    // The second line opens a quote that never closes.
    QTest::newRow("unclosed quote") << "open.csv" << QByteArray("Name\r\n\"Mira\r\n")
                                    << "The file \"open.csv\" could not be imported. "
                                       "A text in the file has no closing double quote.";
    // "Name" plus 299,999 commas makes 300,000 fields, past the 1,000-column limit in the message.
    QTest::newRow("300,000 columns") << "wide.csv" << QByteArray("Name" + QByteArray(299'999, ',') + "\r\nMira\r\n")
                                     << "The file \"wide.csv\" could not be imported. It has 300,000 columns; "
                                        "Kestrin reads files of up to 1,000 columns.";
    // An empty roster's export: header only, no rows.
    QTest::newRow("header only") << "empty.csv" << RosterCsv::formatRoster(Roster())
                                 << "The file \"empty.csv\" holds no characters to import.";
    // Empty bytes: nothing is written, so the path does not exist.
    QTest::newRow("missing") << "missing.csv" << QByteArray()
                             << "The file \"missing.csv\" could not be imported. The file was not found.";
    QTest::newRow("folder") << "folder" << QByteArray()
                            << "The file \"folder\" could not be imported. "
                               "The path names a folder, or the file could not be put in place.";
    // %1 is filled with the full path in the test, since the message repeats it.
    QTest::newRow("named pipe") << "pipe.csv" << QByteArray()
                                << "The file \"pipe.csv\" could not be imported. "
                                   "\"%1\" is a folder, a pipe or a device, not a file.";
}

void TestCsvImport::unreadableFilesAreReported()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);

    const QString path = m_fixture.path(name);
    // Empty bytes mean no file is written for this row.
    if (!bytes.isEmpty())
        m_fixture.writeFile(name, bytes);
    if (name == QStringLiteral("folder"))
        QVERIFY(QDir().mkdir(path));
    // The pipe is held for the whole test and is removed when the pointer goes out of scope.
    std::unique_ptr<SilentPipe> pipe;
    if (name == QStringLiteral("pipe.csv")) {
        pipe = std::make_unique<SilentPipe>(path);
        QVERIFY(pipe->isValid());
    }

    importFile(path);
    // Where the message names the file, it names it whole.
    QCOMPARE(m_fixture.dialogs().messageTexts(),
             QStringList{message.contains(u"%1") ? message.arg(path) : message});
    QVERIFY(!importWindow());
    QCOMPARE(window().roster().RosterCount(), 0);
    // A failed import leaves the roster empty and the document clean.
    QVERIFY(!window().document().hasUnsavedChanges());
    if (pipe)
        QVERIFY(!pipe->wasOpened());
}

// QTEST_MAIN creates a full application, as the tests use widgets and windows.
QTEST_MAIN(TestCsvImport)
#include "tst_csvimport.moc"
