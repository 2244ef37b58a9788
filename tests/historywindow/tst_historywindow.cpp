/*
 * Drives the main window and the History window through a test fixture to check how each save of a
 * roster is recorded in its history file and shown again. Each test builds a roster with the
 * helpers, saves it one or more times through File > Save, and only then opens the History window.
 * After that it reads the window's lists, chart and labels, or presses its buttons with canned
 * dialog answers, and checks the roster, the undo text, the file on disk or the status bar. The
 * fixture is set up before each test and torn down after it, and the History window is deleted
 * before the fixture goes.
 */
#include "GuiDriver.h"
#include "MainWindowFixture.h"

#include "history/SaveHistory.h"
#include "historywindow/HistoryWindow.h"
#include "document/AutoSaver.h"
#include "mainwindow/Form1.h"
#include "document/HistoryCommands.h"
#include "document/RosterDocument.h"
#include "persistence/SaveSetReader.h"

#include <QAction>
#include <QCategoryAxis>
#include <QChartView>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineSeries>
#include <QListWidget>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTest>
#include <QTreeWidget>

#include <sys/stat.h>

using GuiDriver::find;

// The History window: saves listed newest first with what changed, the chart of a value, restoring
// a character, opening an old save and forgetting older ones, auto-saves left out of the history,
// and a save that still succeeds when its history cannot be written.
class TestHistoryWindow : public QObject
{
    Q_OBJECT

private slots:
    // QTest runs this before each test function, so every test starts from a fresh main window and
    // empty dialog answers.
    void init();
    // QTest runs this after each test function, including one that failed part way.
    void cleanup();
    void savesAreListedNewestFirstWithWhatChanged();
    void autoSavesAreNotRecorded();
    void theChartFollowsEachSave();
    void restoreAsksWhenTheNameIsTaken_data();
    void restoreAsksWhenTheNameIsTaken();
    void restoreOfAMissingCharacterAsksNothing();
    void restoreIntoAFullRosterOnlyReplaces_data();
    void restoreIntoAFullRosterOnlyReplaces();
    void openThisSaveOffersToSaveFirst_data();
    void openThisSaveOffersToSaveFirst();
    void openThisSaveAfterSavingTheRoster();
    void forgetOlderSavesAsksFirst_data();
    void forgetOlderSavesAsksFirst();
    void aHistoryThatCannotBeWrittenLeavesTheSave_data();
    void aHistoryThatCannotBeWrittenLeavesTheSave();
    void longNamesAreShownShortened();
    void anotherProcessReadingTheHistoryLosesNoSave();
    void aRenameIsShownAndChartedAcrossIt();
    void theTimeAxisLabelsEachSaveAndFitsTheSavesShown();
    void reSavingAnOpenedSetChangesNothing();

private:
    Form1 &window() { return m_fixture.window(); }
    RosterDocument &document() { return window().document(); }
    QString partyPath() const { return m_fixture.path(QStringLiteral("party.txt")); }
    // The strength defaults to 12, which the chart and restore tests expect back as the first
    // recorded value.
    void add(const QString &name, const QString &strength = QStringLiteral("12"));
    // Goes through the document's edit, so the change is undoable under the text "Strength", as
    // the restore tests read back from the undo history.
    void setStrength(int slot, const QString &strength);
    // Saves to party.txt, answering the file dialog in case one is raised.
    void save();
    // Builds the History window over the same document, dialogs and history commands the main
    // window uses, so its buttons act on the roster the tests inspect.
    HistoryWindow *openWindow();
    QListWidget *saves() const { return find<QListWidget>(m_history, QStringLiteral("lstSaves")); }
    QListWidget *characters() const { return find<QListWidget>(m_history, QStringLiteral("lstHistoryCharacters")); }
    // Item texts in list order, which for the saves list is newest first.
    QStringList texts(QListWidget *list) const;
    // The chart's series by name: the points of each.
    QMap<QString, QList<QPointF>> chartPoints() const;
    void pickCharacter(const QString &name);
    // Mira saved, then Bleys, then Corwin added and not saved; the window
    // open with the first save selected.
    void selectFirstSaveOverAnUnsavedRoster();
    // The date and time at the start of a save's row, as the question and axis texts quote it.
    QString savedTime(int row) const;

    MainWindowFixture m_fixture;
    // Tracks the window so that it reads as null once deleted, whether by cleanup or by a test
    // itself.
    QPointer<HistoryWindow> m_history;
};

void TestHistoryWindow::init()
{
    m_fixture.setUp();
}

void TestHistoryWindow::cleanup()
{
    // Deleting a null QPointer does nothing, so this is harmless after a test has already deleted
    // the window. It goes before tearDown while the main window and the fixture's dialogs it was
    // built with still exist.
    delete m_history;
    m_fixture.tearDown();
}

void TestHistoryWindow::add(const QString &name, const QString &strength)
{
    // Fields are given in the order the add dialog takes them: name, then strength third, and a
    // last value of 3 that the chart later reads as Luck.
    GuiDriver::addCharacter(&window(), {name, QStringLiteral("10"), strength, QStringLiteral("10"),
                                        QStringLiteral("10"), QStringLiteral("3")});
}

void TestHistoryWindow::setStrength(int slot, const QString &strength)
{
    document().edit(QStringLiteral("Strength"),
                    [&](Roster &roster) { roster.at(slot).Strength = Attribute(strength); });
}

void TestHistoryWindow::save()
{
    m_fixture.dialogs().answerFile(partyPath());
    find<QAction>(&window(), QStringLiteral("mnuSave"))->trigger();
}

HistoryWindow *TestHistoryWindow::openWindow()
{
    // Dereferenced without a check, so the main window must own a HistoryCommands child.
    auto *commands = window().findChild<HistoryCommands *>();
    // Parented to the main window, so it would also go with it, but the QPointer keeps cleanup
    // from deleting it twice.
    m_history = new HistoryWindow(document(), m_fixture.dialogs(), *commands, &window());
    m_history->show();
    return m_history;
}

QStringList TestHistoryWindow::texts(QListWidget *list) const
{
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts << list->item(row)->text();
    return texts;
}

QMap<QString, QList<QPointF>> TestHistoryWindow::chartPoints() const
{
    QMap<QString, QList<QPointF>> points;
    for (QAbstractSeries *series : find<QChartView>(m_history, QStringLiteral("chartHistory"))->chart()->series())
        points.insert(series->name(), static_cast<QLineSeries *>(series)->points());
    return points;
}

void TestHistoryWindow::pickCharacter(const QString &name)
{
    // Exactly one match is required, so a name listed twice or not at all fails the test here
    // rather than picking the wrong row.
    const QList<QListWidgetItem *> found = characters()->findItems(name, Qt::MatchExactly);
    QCOMPARE(found.size(), 1);
    characters()->setCurrentItem(found.first());
}

void TestHistoryWindow::selectFirstSaveOverAnUnsavedRoster()
{
    add(QStringLiteral("Mira"));
    save();
    add(QStringLiteral("Bleys"));
    save();
    add(QStringLiteral("Corwin"));
    // Corwin stays unsaved, so the roster differs from both saves when the window opens.
    openWindow();
    // Row 1 is the older save, the one holding only Mira.
    saves()->setCurrentRow(1);
}

QString TestHistoryWindow::savedTime(int row) const
{
    // The 19 characters are the date and time in the form "yyyy-MM-dd hh:mm:ss" that the pattern
    // in the first test checks.
    return saves()->item(row)->text().left(19);
}

void TestHistoryWindow::savesAreListedNewestFirstWithWhatChanged()
{
    add(QStringLiteral("Mira"));
    add(QStringLiteral("Bleys"));
    add(QStringLiteral("Corwin"));
    save();
    setStrength(2, QStringLiteral("15"));
    // Slot 1 is Bleys after the three adds, so the second save lists him as removed.
    document().edit(QStringLiteral("Delete"), [](Roster &roster) { roster.RemoveCharacter(1); });
    add(QStringLiteral("Random"), QStringLiteral("9"));
    save();

    openWindow();
    const QStringList rows = texts(saves());
    QCOMPARE(rows.size(), 2);
    // The pattern takes 21 characters: the 19 of date and time and the two spaces after them,
    // which is why rows are compared from mid(21).
    const QRegularExpression time(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d  "));
    QVERIFY2(time.match(rows.at(0)).hasMatch(), qPrintable(rows.at(0)));
    // Worked through: Random is new, Bleys is gone, and Corwin in slot 2 went from the default 12
    // to 15. The count of 3 is the roster after the edits.
    QCOMPARE(rows.at(0).mid(21), QStringLiteral("3 characters: +Random, −Bleys, Corwin STR 12→15"));
    QCOMPARE(rows.at(1).mid(21), QStringLiteral("3 characters: +Mira, +Bleys, +Corwin"));
    // With no row picked, the characters shown are those of the newest save.
    QCOMPARE(texts(characters()), (QStringList{"Mira", "Corwin", "Random"}));
    saves()->setCurrentRow(1);
    QCOMPARE(texts(characters()), (QStringList{"Mira", "Bleys", "Corwin"}));
    QVERIFY(find<QLabel>(m_history, QStringLiteral("lblHistorySize"))->text().startsWith("History file: "));
}

void TestHistoryWindow::autoSavesAreNotRecorded()
{
    add(QStringLiteral("Mira"));
    save();
    setStrength(0, QStringLiteral("15"));
    // The auto-save writes its own copy under the auto-saver's folder, which the next line checks
    // exists, so the test knows an auto-save really took place.
    window().autoSaver().autoSave();
    QVERIFY(QFile::exists(window().autoSaver().folder() + QStringLiteral("/AutoSaveFiles")));

    SaveHistory history(SaveHistory::pathFor(partyPath()));
    // std::get throws if read() returned anything but the contents. One save means the auto-save
    // after the strength change added nothing.
    QCOMPARE(std::get<HistoryContents>(history.read()).saves.size(), 1);
    const QStringList autoSaveFolder = QDir(window().autoSaver().folder()).entryList(QDir::Files);
    // No file with "history" in its name may appear beside the auto-saves either.
    QVERIFY2(autoSaveFolder.filter(QStringLiteral("history")).isEmpty(), qPrintable(autoSaveFolder.join(' ')));
}

void TestHistoryWindow::theChartFollowsEachSave()
{
    add(QStringLiteral("Mira"));
    // A strength given as a word rather than a number.
    add(QStringLiteral("Bleys"), QStringLiteral("Chaos"));
    save();
    openWindow();
    auto *value = find<QComboBox>(m_history, QStringLiteral("cboHistoryValue"));
    value->setCurrentText(QStringLiteral("Strength"));
    // The first character is charted from the start.
    QCOMPARE(chartPoints().keys(), QStringList{"Mira"});
    // Item 1 is Bleys, checked here so that both characters are charted after the next save.
    characters()->item(1)->setCheckState(Qt::Checked);

    setStrength(0, QStringLiteral("15"));
    // A word that is no number, recorded in the second save but left off the chart.
    setStrength(1, QStringLiteral("strong"));
    save();
    QCOMPARE(saves()->count(), 2);
    const QMap<QString, QList<QPointF>> points = chartPoints();
    // QMap keeps its keys sorted, so Bleys comes first whatever order the series were added in.
    QCOMPARE(points.keys(), (QStringList{"Bleys", "Mira"}));
    QCOMPARE(points.value("Mira").size(), 2);
    QCOMPARE(points.value("Mira").at(0).y(), 12.0);
    QCOMPARE(points.value("Mira").at(1).y(), 15.0);
    // The x values are ordered by save time, oldest first.
    QVERIFY(points.value("Mira").at(0).x() <= points.value("Mira").at(1).x());
    // A rank word at its points; a text that is no number is left out.
    QCOMPARE(points.value("Bleys").size(), 1);
    QCOMPARE(points.value("Bleys").at(0).y(), -10.0);

    value->setCurrentText(QStringLiteral("Luck"));
    // Switching the value recharts the same saves; Luck was given as 3 when Mira was added.
    QCOMPARE(chartPoints().value("Mira").at(1).y(), 3.0);
    characters()->item(0)->setCheckState(Qt::Unchecked);
    QCOMPARE(chartPoints().keys(), QStringList{"Bleys"});
}

void TestHistoryWindow::restoreAsksWhenTheNameIsTaken_data()
{
    QTest::addColumn<MessageAnswer>("answer");
    QTest::addColumn<QStringList>("strengths");
    QTest::addColumn<QString>("undo");

    // Yes puts the older Mira at strength 12 in her own slot, No appends her after Bleys, and
    // Cancel leaves the edited roster and its last undo entry untouched.
    QTest::newRow("Yes replaces") << MessageAnswer::Yes << QStringList{"12", "10"} << QStringLiteral("Restore Mira");
    QTest::newRow("No adds beside") << MessageAnswer::No << QStringList{"15", "10", "12"}
                                    << QStringLiteral("Restore Mira");
    QTest::newRow("Cancel keeps") << MessageAnswer::Cancel << QStringList{"15", "10"} << QStringLiteral("Strength");
}

void TestHistoryWindow::restoreAsksWhenTheNameIsTaken()
{
    QFETCH(MessageAnswer, answer);
    QFETCH(QStringList, strengths);
    QFETCH(QString, undo);

    add(QStringLiteral("Mira"));
    add(QStringLiteral("Bleys"), QStringLiteral("10"));
    save();
    setStrength(0, QStringLiteral("15"));
    save();
    openWindow();
    // Row 1 is the first save, where Mira's strength was still 12.
    saves()->setCurrentRow(1);
    pickCharacter(QStringLiteral("Mira"));
    m_fixture.dialogs().answerMessage(answer);
    // Mira is in the roster, so the button asks before acting, and the answer set above is taken.
    GuiDriver::click(m_history, QStringLiteral("cmdRestoreCharacter"));

    QCOMPARE(m_fixture.dialogs().messages().size(), 1);
    QCOMPARE(m_fixture.dialogs().messages().at(0).text,
             QStringLiteral("Replace Mira with the one saved on %1?").arg(savedTime(1)));
    QCOMPARE(m_fixture.dialogs().messages().at(0).buttons, MessageButtons::ReplaceAddBesideCancel);
    const Roster &roster = document().roster();
    QStringList shown;
    for (int slot = 0; slot < roster.RosterCount(); ++slot)
        shown << roster.at(slot).Strength.text();
    QCOMPARE(shown, strengths);
    // A save is no undo step, so with nothing restored the last undoable edit is still the
    // strength change.
    QCOMPARE(document().history().undoText(), undo);
    // The main list shows the roster as it is.
    QCOMPARE(find<QTreeWidget>(&window(), QStringLiteral("lstRank"))->topLevelItemCount(), strengths.size());
}

void TestHistoryWindow::restoreOfAMissingCharacterAsksNothing()
{
    add(QStringLiteral("Mira"));
    add(QStringLiteral("Bleys"));
    save();
    // Deleted and not saved, so the newest save, shown by default, still holds Mira.
    document().edit(QStringLiteral("Delete"), [](Roster &roster) { roster.RemoveCharacter(0); });
    openWindow();
    pickCharacter(QStringLiteral("Mira"));
    // No one of that name is in the roster, so no question is asked and she is added at the end.
    GuiDriver::click(m_history, QStringLiteral("cmdRestoreCharacter"));

    QVERIFY(m_fixture.dialogs().messages().isEmpty());
    QCOMPARE(document().roster().RosterCount(), 2);
    // Slot 1 because Bleys moved to slot 0 when Mira was deleted.
    QCOMPARE(document().roster().at(1).Name, QStringLiteral("Mira"));
    // The restore is a single undo step, so undoing it leaves only Bleys.
    document().history().undo();
    QCOMPARE(document().roster().RosterCount(), 1);
}

void TestHistoryWindow::restoreIntoAFullRosterOnlyReplaces_data()
{
    QTest::addColumn<bool>("nameInRoster");
    QTest::addColumn<MessageAnswer>("answer");
    QTest::addColumn<bool>("restored");

    // In the first row no question is asked, so its answer is never used; only the refusal is
    // shown.
    QTest::newRow("a name not in the roster") << false << MessageAnswer::Yes << false;
    QTest::newRow("No would add beside") << true << MessageAnswer::No << false;
    QTest::newRow("Yes replaces") << true << MessageAnswer::Yes << true;
}

// A full roster takes a character back from the history only in the place
// of the one of the same name; anything else is refused whole.
void TestHistoryWindow::restoreIntoAFullRosterOnlyReplaces()
{
    QFETCH(bool, nameInRoster);
    QFETCH(MessageAnswer, answer);
    QFETCH(bool, restored);

    add(QStringLiteral("Mira"));
    save();
    // The whole fill is one undoable edit, whose text stands as the last undo entry whenever the
    // restore is refused.
    document().edit(QStringLiteral("Fill"), [&](Roster &roster) {
        roster.at(0).Strength = Attribute(QStringLiteral("15"));
        if (!nameInRoster)
            roster.at(0).Name = QStringLiteral("Mara");
        while (!roster.isFull()) {
            CharacterRecord other;
            // The number in each name is the roster count before the append, so every filler name
            // differs.
            other.Name = QStringLiteral("Other %1").arg(roster.RosterCount());
            roster.append(other);
        }
    });
    openWindow();
    pickCharacter(QStringLiteral("Mira"));
    if (nameInRoster)
        m_fixture.dialogs().answerMessage(answer);
    GuiDriver::click(m_history, QStringLiteral("cmdRestoreCharacter"));

    const QString refusal = QStringLiteral("The roster holds 101 characters, as many as it can: Mira cannot be added.");
    QStringList told;
    if (nameInRoster)
        told << QStringLiteral("Replace Mira with the one saved on %1?").arg(savedTime(0));
    if (!restored)
        told << refusal;
    QCOMPARE(m_fixture.dialogs().messageTexts(), told);
    const Roster &roster = document().roster();
    // A refused restore must not have added anyone, and a replacement keeps the count.
    QCOMPARE(roster.RosterCount(), Roster::SlotCount);
    QCOMPARE(roster.at(0).Name, nameInRoster ? QStringLiteral("Mira") : QStringLiteral("Mara"));
    // 12 is Mira's saved strength; 15 is what the fill gave the character in slot 0.
    QCOMPARE(roster.at(0).Strength.text(), restored ? QStringLiteral("12") : QStringLiteral("15"));
    QCOMPARE(document().history().undoText(), restored ? QStringLiteral("Restore Mira") : QStringLiteral("Fill"));
}

void TestHistoryWindow::openThisSaveOffersToSaveFirst_data()
{
    QTest::addColumn<MessageAnswer>("answer");
    QTest::addColumn<bool>("opened");

    // Cancel must leave all three characters, Corwin unsaved among them.
    QTest::newRow("No opens") << MessageAnswer::No << true;
    QTest::newRow("Cancel keeps") << MessageAnswer::Cancel << false;
}

void TestHistoryWindow::openThisSaveOffersToSaveFirst()
{
    QFETCH(MessageAnswer, answer);
    QFETCH(bool, opened);

    selectFirstSaveOverAnUnsavedRoster();
    m_fixture.dialogs().answerMessage(answer);
    // Corwin is unsaved, so opening a save first asks whether to save the roster.
    GuiDriver::click(m_history, QStringLiteral("cmdOpenSave"));

    QCOMPARE(m_fixture.dialogs().messageTexts(), QStringList{"Do you want to save?"});
    // The first save held Mira alone, so an opened save has one character.
    QCOMPARE(document().roster().RosterCount(), opened ? 1 : 3);
    // The save comes back as the set's own roster, unsaved.
    QCOMPARE(document().filePath(), partyPath());
    QVERIFY(document().hasUnsavedChanges());
    // The title keeps Qt's "[*]" placeholder raw, so it must follow the file name.
    QVERIFY2(window().windowTitle().startsWith(QStringLiteral("party.txt[*]")), qPrintable(window().windowTitle()));
    QVERIFY(window().isWindowModified());
    // The window keeps showing the history it came from.
    QCOMPARE(saves()->count(), 2);
}

// Yes to "Do you want to save?" saves the roster as it is, recorded in the
// history too, and then opens the chosen save.
void TestHistoryWindow::openThisSaveAfterSavingTheRoster()
{
    selectFirstSaveOverAnUnsavedRoster();
    m_fixture.dialogs().answerMessage(MessageAnswer::Yes);
    // The save the question leads to is also answered with party.txt.
    m_fixture.dialogs().answerFile(partyPath());
    GuiDriver::click(m_history, QStringLiteral("cmdOpenSave"));

    QCOMPARE(m_fixture.dialogs().messageTexts(), QStringList{"Do you want to save?"});
    // Mira alone shows that the older save was opened after the roster was saved.
    QCOMPARE(document().roster().RosterCount(), 1);
    QCOMPARE(document().roster().at(0).Name, QStringLiteral("Mira"));
    QVERIFY(document().hasUnsavedChanges());
    const OpenResult onDisk = openSaveSet(partyPath());
    QVERIFY(std::holds_alternative<LoadedSaveSet>(onDisk));
    // The file on disk holds the three characters saved just before the older save was opened.
    QCOMPARE(std::get<LoadedSaveSet>(onDisk).characters.size(), 3);
    SaveHistory history(SaveHistory::pathFor(partyPath()));
    // Two saves from the setup and the one made by answering Yes.
    QCOMPARE(std::get<HistoryContents>(history.read()).saves.size(), 3);
}

void TestHistoryWindow::forgetOlderSavesAsksFirst_data()
{
    QTest::addColumn<MessageAnswer>("answer");
    QTest::addColumn<int>("left");

    // With three saves and the middle one chosen, only the oldest is older, so Yes leaves 2 and No
    // leaves all 3.
    QTest::newRow("Yes") << MessageAnswer::Yes << 2;
    QTest::newRow("No") << MessageAnswer::No << 3;
}

void TestHistoryWindow::forgetOlderSavesAsksFirst()
{
    QFETCH(MessageAnswer, answer);
    QFETCH(int, left);

    add(QStringLiteral("Mira"));
    for (const QString &strength : {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}) {
        setStrength(0, strength);
        // Each save changes the strength, so every one is recorded.
        save();
    }
    openWindow();
    saves()->setCurrentRow(1);
    // Taken before the click, to check later that the newest row survives and is not moved.
    const QString newest = saves()->item(0)->text();
    const QString chosen = savedTime(1);
    m_fixture.dialogs().answerMessage(answer);
    GuiDriver::click(m_history, QStringLiteral("cmdForgetOlder"));

    QCOMPARE(m_fixture.dialogs().messageTexts(),
             QStringList{QStringLiteral("Forget the 1 save older than the one of %1? It cannot be brought back.")
                             .arg(chosen)});
    QCOMPARE(saves()->count(), left);
    // Forgetting removes only rows below the chosen one.
    QCOMPARE(saves()->item(0)->text(), newest);
    const QString size = find<QLabel>(m_history, QStringLiteral("lblHistorySize"))->text();
    // The label is set again after forgetting.
    QVERIFY2(size.startsWith(QStringLiteral("History file: ")), qPrintable(size));
}

void TestHistoryWindow::aHistoryThatCannotBeWrittenLeavesTheSave_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("problem");

    // A folder in its place stands for any place that cannot be written:
    // as root, a read-only folder would still take the file.
    QTest::newRow("a folder") << QByteArray() << QStringLiteral("party.txt.history is not a file");
    QTest::newRow("damaged") << QByteArray("not a history at all, just some bytes")
                             << QStringLiteral("party.txt.history is damaged and was left as it is (");
    QTest::newRow("newer") << QByteArray()
                           << QStringLiteral("party.txt.history was written by a newer version of Kestrin and was "
                                             "left as it is");
    // Were it run, the trigger would hold File > Save for minutes.
    QTest::newRow("a trigger") << QByteArray()
                               << QStringLiteral("party.txt.history holds a trigger slow that Kestrin did not write "
                                                 "and was left as it is");
}

void TestHistoryWindow::aHistoryThatCannotBeWrittenLeavesTheSave()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, problem);

    const QString historyPath = SaveHistory::pathFor(partyPath());
    // A folder made where the history file would go.
    if (QTest::currentDataTag() == QByteArray("a folder")) {
        QVERIFY(QDir().mkpath(historyPath));
    } else if (bytes.isEmpty()) {
        {
            // Inside its own block, so the history object made here is gone before the same file
            // is opened again over SQL below.
            QList<CharacterRecord> others;
            for (int i = 0; i < 30; ++i) {
                CharacterRecord other;
                other.Name = QStringLiteral("Other %1").arg(i);
                others.append(other);
            }
            SaveHistory later(historyPath);
            // record gives no value on success, so this proves a real history of 30 characters was
            // written first.
            QCOMPARE(later.record(others, QStringLiteral("party.txt"), QDateTime::currentDateTime()), std::nullopt);
        }
        // A connection name of its own keeps it apart from any default connection.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("newer"));
        db.setDatabaseName(historyPath);
        QVERIFY(db.open());
        // The newer case writes a schema version one above what the code knows. The trigger case
        // adds a trigger that, for every saved row, joins seven copies of the records table, which
        // grows as the seventh power of its rows.
        QVERIFY(QSqlQuery(db).exec(
            QTest::currentDataTag() == QByteArray("newer")
                ? QStringLiteral("PRAGMA user_version = %1").arg(SaveHistory::SchemaVersion + 1)
                : QStringLiteral("CREATE TRIGGER slow AFTER INSERT ON saves BEGIN SELECT count(*) FROM records a,"
                                 " records b, records c, records d, records e, records f, records g; END")));
        db.close();
        // The handle is cleared before removeDatabase, since Qt warns about removing a connection
        // that is still in use.
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("newer"));
    } else {
        // Bytes that are no SQLite database.
        m_fixture.writeFile(QStringLiteral("party.txt.history"), bytes);
    }
    QFile before(historyPath);
    // A folder cannot be opened for reading, which leaves this empty; in every case it is compared
    // after the save to show the history was left exactly as it was.
    const QByteArray original = before.open(QIODevice::ReadOnly) ? before.readAll() : QByteArray();

    add(QStringLiteral("Mira"));
    save();
    // The save raises no message box; the problem goes to the status bar alone.
    QVERIFY(m_fixture.dialogs().messages().isEmpty());
    // The roster counts as saved even though its history was not written.
    QVERIFY(!document().hasUnsavedChanges());
    QVERIFY(QFile::exists(partyPath()));
    const QString news = find<QStatusBar>(&window(), QStringLiteral("StatusBar1"))->currentMessage();
    // The damaged case's problem ends with "(", followed by details the test does not fix, so only
    // the start is compared.
    QVERIFY2(news.startsWith(QStringLiteral("Saved to party.txt; its history could not be written: ") + problem),
             qPrintable(news));
    QVERIFY(news.endsWith(u'.'));

    openWindow();
    const QString state = find<QLabel>(m_history, QStringLiteral("lblHistoryState"))->text();
    QVERIFY2(state.startsWith(QStringLiteral("The history cannot be shown: ") + problem), qPrintable(state));
    QCOMPARE(saves()->count(), 0);
    QFile after(historyPath);
    QCOMPARE(after.open(QIODevice::ReadOnly) ? after.readAll() : QByteArray(), original);
}

void TestHistoryWindow::longNamesAreShownShortened()
{
    // A million characters, far past the 3000 the shown texts may take.
    const QString longName = QString(1000000, u'N');
    add(QStringLiteral("Mira"));
    save();
    document().edit(QStringLiteral("Rename"), [&](Roster &roster) { roster.at(0).Name = longName; });
    save();
    openWindow();
    // Checked so its series is charted and its name appears as a series name.
    characters()->item(0)->setCheckState(Qt::Checked);
    QVERIFY(saves()->item(0)->text().size() < 3000);
    QVERIFY(characters()->item(0)->text().size() < 3000);
    for (const QString &series : chartPoints().keys())
        QVERIFY(series.size() < 3000);
    // Waits for the window to be shown with the long texts in place, failing if it never is.
    QVERIFY(QTest::qWaitForWindowExposed(m_history));
}

// The history stays whole and locked while another process reads it with
// the History window open: SQLite's locks on the file hold as long as
// Kestrin has it open, so the other process does not fold the log in and
// remove it under Kestrin.
void TestHistoryWindow::anotherProcessReadingTheHistoryLosesNoSave()
{
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty())
        QSKIP("Needs python3, whose sqlite3 module reads the history from another process.");
    const QString historyPath = SaveHistory::pathFor(partyPath());
    // Runs python3 on the history as another process, printing the integrity check and the count
    // of saves, so "ok 2" means an intact file holding two saves.
    const auto readOutside = [&] {
        QProcess reader;
        reader.start(python, {QStringLiteral("-c"),
                              QStringLiteral("import sqlite3, sys\n"
                                             "db = sqlite3.connect(sys.argv[1])\n"
                                             "print(db.execute('PRAGMA integrity_check').fetchone()[0],"
                                             " db.execute('SELECT count(*) FROM saves').fetchone()[0])\n"
                                             "db.close()\n"),
                              historyPath});
        // A hang of 30 seconds or a non-zero exit is reported with the reader's errors, which
        // makes the comparison that follows fail with them.
        if (!reader.waitForFinished(30000) || reader.exitCode() != 0)
            return QStringLiteral("failed: ") + QString::fromUtf8(reader.readAllStandardError());
        return QString::fromUtf8(reader.readAllStandardOutput()).trimmed();
    };
    // Whether this process holds a lock on the history, as /proc/locks lists
    // them: process number, then the file's device and inode.
    const auto locked = [&] {
        struct stat file {};
        if (stat(QFile::encodeName(historyPath).constData(), &file) != 0)
            return false;
        QFile locks(QStringLiteral("/proc/locks"));
        if (!locks.open(QIODevice::ReadOnly))
            return false;
        const QByteArray pid = QByteArray::number(QCoreApplication::applicationPid());
        // Matching the tail ":inode" keeps an inode that merely ends in the same digits from
        // counting.
        const QByteArray inode = ':' + QByteArray::number(qulonglong(file.st_ino));
        for (const QByteArray &line : locks.readAll().split('\n')) {
            // After simplified(), field 4 is the process number and field 5 the device and inode
            // as "major:minor:inode", which is why more than five fields are needed.
            const QList<QByteArray> fields = line.simplified().split(' ');
            if (fields.size() > 5 && fields.at(4) == pid && fields.at(5).endsWith(inode))
                return true;
        }
        return false;
    };

    add(QStringLiteral("Mira"));
    save();
    // Opened after the first save, so the window holds the history while the later saves are
    // written.
    openWindow();
    setStrength(0, QStringLiteral("13"));
    // The window is open while this save is written and is updated by it, with no reopening.
    save();
    QCOMPARE(saves()->count(), 2);
    QVERIFY(locked());
    QCOMPARE(readOutside(), QStringLiteral("ok 2"));
    QVERIFY(locked());
    // The SQLite log is still there after the outside reader closed, so that reader did not fold
    // it in and remove it.
    QVERIFY(QFile::exists(historyPath + QStringLiteral("-wal")));

    setStrength(0, QStringLiteral("14"));
    save();
    QCOMPARE(saves()->count(), 3);
    QVERIFY(locked());
    QCOMPARE(readOutside(), QStringLiteral("ok 3"));
    // Closing the window releases its hold on the file; the QPointer is then null, so cleanup does
    // not delete it again.
    delete m_history;
    // Every save is still readable once the window has let the file go.
    QCOMPARE(readOutside(), QStringLiteral("ok 3"));
}

void TestHistoryWindow::aRenameIsShownAndChartedAcrossIt()
{
    // Bleys in slot 0 is the first character and so is charted from the start, until unchecked
    // below.
    add(QStringLiteral("Bleys"), QStringLiteral("10"));
    add(QStringLiteral("Mira"));
    save();
    setStrength(1, QStringLiteral("14"));
    save();
    // Only the name changes, so the third save differs from the second by the rename alone.
    document().edit(QStringLiteral("Rename"), [](Roster &roster) { roster.at(1).Name = QStringLiteral("Mirabel"); });
    save();
    openWindow();
    find<QComboBox>(m_history, QStringLiteral("cboHistoryValue"))->setCurrentText(QStringLiteral("Strength"));
    pickCharacter(QStringLiteral("Mirabel"));
    // The item picked is the current one, so it can be checked without knowing its row.
    characters()->currentItem()->setCheckState(Qt::Checked);
    characters()->item(0)->setCheckState(Qt::Unchecked);

    QCOMPARE(saves()->item(0)->text().mid(21), QStringLiteral("2 characters: Mira → Mirabel"));
    const QMap<QString, QList<QPointF>> points = chartPoints();
    QCOMPARE(points.keys(), QStringList{"Mirabel"});
    // x is the place of each save, oldest first, and y the strength: 12 at first, then 14 both
    // before and after the rename.
    QCOMPARE(points.value("Mirabel"), (QList<QPointF>{{0, 12}, {1, 14}, {2, 14}}));
    // Checked in the oldest save under its old name, it is the same line.
    saves()->setCurrentRow(2);
    // Bleys stays at item 0, so Mira in the oldest save is item 1.
    QCOMPARE(characters()->item(1)->text(), QStringLiteral("Mira"));
    QCOMPARE(characters()->item(1)->checkState(), Qt::Checked);
}

void TestHistoryWindow::theTimeAxisLabelsEachSaveAndFitsTheSavesShown()
{
    add(QStringLiteral("Mira"));
    // Three saves with strengths 1, 2 and 3, so each point's y tells which save it is.
    for (const QString &strength : {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}) {
        setStrength(0, strength);
        save();
    }
    openWindow();
    find<QComboBox>(m_history, QStringLiteral("cboHistoryValue"))->setCurrentText(QStringLiteral("Strength"));
    const auto axis = [&] {
        const QList<QAbstractAxis *> axes =
            find<QChartView>(m_history, QStringLiteral("chartHistory"))->chart()->axes(Qt::Horizontal);
        // Null unless there is exactly one horizontal axis and it is a QCategoryAxis, so a wrong
        // axis fails the check below.
        return axes.size() == 1 ? qobject_cast<QCategoryAxis *>(axes.first()) : nullptr;
    };
    // Oldest first, as the chart runs, each at its place; the list shows
    // the newest first.
    const auto labelled = [&](const QList<int> &rows) {
        const QStringList labels = axis()->categoriesLabels();
        if (labels.size() != rows.size())
            return false;
        for (int save = 0; save < rows.size(); ++save) {
            // Each label must start with the time of its save and end at that save's place, so
            // save 0, the oldest, is list row 2.
            if (!labels.at(save).startsWith(savedTime(rows.at(save))) || axis()->endValue(labels.at(save)) != save)
                return false;
        }
        return true;
    };
    QVERIFY(axis());
    QVERIFY2(labelled({2, 1, 0}), qPrintable(axis()->categoriesLabels().join(", ")));
    QCOMPARE(chartPoints().value("Mira"), (QList<QPointF>{{0, 1}, {1, 2}, {2, 3}}));
    // The axis runs from a little below the first save to a little short of the one past the last,
    // so the end points are not at its edges.
    QVERIFY(axis()->min() > -1 && axis()->min() < 0);
    QVERIFY(axis()->max() > 2 && axis()->max() < 3);

    saves()->setCurrentRow(1);
    m_fixture.dialogs().answerMessage(MessageAnswer::Yes);
    // Row 1 is the middle save, so only the oldest is forgotten and two are left.
    GuiDriver::click(m_history, QStringLiteral("cmdForgetOlder"));
    QVERIFY2(labelled({1, 0}), qPrintable(axis()->categoriesLabels().join(", ")));
    // The points are renumbered from 0 once the oldest save is gone.
    QCOMPARE(chartPoints().value("Mira"), (QList<QPointF>{{0, 2}, {1, 3}}));
    // The axis shrinks to the two saves left.
    QVERIFY(axis()->max() > 1 && axis()->max() < 2);
}

// A set opened and saved again as it is has not changed, whatever texts
// its characters left empty.
void TestHistoryWindow::reSavingAnOpenedSetChangesNothing()
{
    add(QStringLiteral("Llewella of Rebma"));
    add(QStringLiteral("Mira"));
    document().edit(QStringLiteral("Empty"), [](Roster &roster) {
        // One character gets null texts and the other an empty one, so reading the set back must
        // treat both alike.
        roster.at(0).BioText = QString();
        roster.at(0).ImageFile = QString();
        roster.at(1).BioText = QStringLiteral("");
    });
    save();
    m_fixture.dialogs().answerFile(partyPath());
    // Opens the set just saved, answering the file dialog with the same path.
    find<QAction>(&window(), QStringLiteral("mnuOpen"))->trigger();
    QCOMPARE(document().roster().RosterCount(), 2);
    // Saved again with no edits since it was opened.
    save();

    openWindow();
    // The second save is still recorded even though nothing changed.
    QCOMPARE(saves()->count(), 2);
    // Only the count, with no list of changes after it.
    QCOMPARE(saves()->item(0)->text().mid(21), QStringLiteral("2 characters"));
}

QTEST_MAIN(TestHistoryWindow)
#include "tst_historywindow.moc"
