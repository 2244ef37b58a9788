/*
 * Tests CompareWindow, opened over the main window's RosterDocument with the fixture's scripted
 * dialogs and the main window's current index. Characters are typed through GuiDriver or edited
 * straight on the document, checked in lstCharacters by pressing Space, and read back from the
 * tblComparison table, from the chart in chartView and from the clipboard. Columns follow the
 * order of checking: each cell after the first shows its value with a Δ difference to the first
 * column's. Bold cells on the highlight colours mark the highest values of a row, unless every
 * value in it is equal. m_compare is a QPointer so that tests can see the window deleted on close
 * or along with its parent; cleanup marks the history clean before teardown, then requires the
 * pointer to be null.
 */
#include "GuiDriver.h"
#include "MainWindowFixture.h"
#include "ScriptedDialogs.h"
#include "compare/CompareWindow.h"
#include "document/RosterDocument.h"
#include "mainwindow/Form1.h"
#include "model/Roster.h"
#include "widgets/DisplayText.h"

#include <QAction>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChartView>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QListWidget>
#include <QPointer>
#include <QPolarChart>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <memory>

using GuiDriver::find;

namespace {

// Name, Psyche, Strength, Endurance, Warfare and Luck, as typed.
const QStringList Anna{"Anna", "3", "Amber", "10", "-2", "4"};
// Bram's Strength and Warfare are rank words, which the table shows as Chaos (-10) and Human
// (-25).
const QStringList Bram{"Bram", "7", "Chaos", "12", "Human", "-1"};
// Cleo's Psyche is a word with no rank, so it gives no number to compare or chart.
const QStringList Cleo{"Cleo", "strong", "Human", "12", "4", "9"};

// The contrast ratio of two colours as the accessibility guidelines
// measure it.
double contrast(const QColor &a, const QColor &b)
{
    // Each channel is linearised as sRGB defines and weighted into a luminance from 0 to 1, so the
    // ratio runs from 1 to 21: white on black gives (1 + 0.05) / (0 + 0.05) = 21. The colour tests
    // require at least 3.
    const auto luminance = [](const QColor &colour) {
        const auto linear = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
        return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
    };
    const double lighter = std::max(luminance(a), luminance(b));
    const double darker = std::min(luminance(a), luminance(b));
    return (lighter + 0.05) / (darker + 0.05);
}

// One value for each command that followsEveryRosterCommand runs; Q_DECLARE_METATYPE lets it fill
// a QTest data column.
enum class Command { Add, Change, DeleteChecked, DeleteUnchecked, Sort, Open, Append, Close, Undo };

} // namespace

Q_DECLARE_METATYPE(Command)

// The Compare window over the main window's roster: checking characters,
// the table and its marks, the chart, Copy and Save Chart, and following
// every roster command.
class TestCompareWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opensWithTheSelectedCharacterChecked();
    void opensWithNothingCheckedWithoutASelection();
    void columnsFollowTheOrderOfChecking();
    void rosters_data();
    void rosters();
    void allFourteenFields();
    void marksTakeThePaletteColours();
    void atMostSixChecked();
    void everyFieldInSightWithSixCharacters();
    void followsEveryRosterCommand_data();
    void followsEveryRosterCommand();
    void copyPutsTheTableOnTheClipboard();
    void radarChart();
    void radarScalesEachAxisOnItsOwn();
    void longNamesShowShortened_data();
    void longNamesShowShortened();
    void sixDistinctColours_data();
    void sixDistinctColours();
    void radarLeavesOutTextsThatAreNoNumbers();
    void barChart();
    void saveChart_data();
    void saveChart();
    void saveChartFailureIsReported();
    void closingDeletesTheWindow();

private:
    void openCompare();
    void addCharacters(const QList<QStringList> &characters);
    // Presses Space on a row of the character list, as a user checks or
    // unchecks a character.
    void toggle(int row);
    QString fixture(const QString &name) const;
    QListWidget *characters() const { return find<QListWidget>(m_compare, QStringLiteral("lstCharacters")); }
    QTableWidget *table() const { return find<QTableWidget>(m_compare, QStringLiteral("tblComparison")); }
    // The chart as it is next painted: it is built once the changes of the
    // moment have run.
    QChart *chart() const
    {
        auto *view = find<QChartView>(m_compare, QStringLiteral("chartView"));
        // Only the queued calls posted to the view are delivered, so a pending rebuild of the
        // chart runs now while paints and other events wait.
        QCoreApplication::sendPostedEvents(view, QEvent::MetaCall);
        return view->chart();
    }
    QStringList listed() const;
    QStringList checked() const;
    QStringList columns() const;
    // The cells of a table row joined by "|".
    QString rowText(int row) const;
    // The names over the marked cells of a table row, joined by ",".
    QString bestsIn(int row) const;

    MainWindowFixture m_fixture;
    // Bound once, when the test object is built, so each refers to the roster and the dialog
    // script that the fixture keeps across tests.
    Roster &m_roster = m_fixture.roster();
    ScriptedDialogs &m_dialogs = m_fixture.dialogs();
    // Goes null when the window is deleted, which cleanup and closingDeletesTheWindow check.
    QPointer<CompareWindow> m_compare;
};

void TestCompareWindow::init()
{
    m_fixture.setUp();
}

void TestCompareWindow::cleanup()
{
    // Dropped as if saved: a roster document that goes with unsaved changes
    // and a file path tells its title of the change after the path is gone.
    if (m_fixture.hasWindow())
        m_fixture.window().document().history().setClean();
    m_fixture.tearDown();
    // The window belongs to the main window and goes with it.
    QVERIFY(m_compare.isNull());
}

void TestCompareWindow::openCompare()
{
    // The main window's current index picks the character checked on opening. The main window is
    // the parent, so tearing it down deletes the compare window too.
    m_compare = new CompareWindow(m_fixture.window().document(), m_dialogs, m_fixture.window().CurrentIndex(), &m_fixture.window());
    m_compare->show();
    // Keys are sent only after the window is on screen.
    QVERIFY(QTest::qWaitForWindowExposed(m_compare));
}

void TestCompareWindow::addCharacters(const QList<QStringList> &characters)
{
    for (const QStringList &fields : characters)
        GuiDriver::addCharacter(&m_fixture.window(), fields);
}

void TestCompareWindow::toggle(int row)
{
    QListWidget *list = characters();
    list->setFocus();
    // Space toggles the check of the current item, so the row is made current first.
    list->setCurrentRow(row);
    QTest::keyClick(list, Qt::Key_Space);
}

QString TestCompareWindow::fixture(const QString &name) const
{
    // Copies every data file whose name starts with name, so a save set's companion files come
    // along, and returns the path of the copy in the fixture folder.
    const QDir source(QStringLiteral(KESTRIN_TEST_DATA_DIR "/compare"));
    for (const QString &file : source.entryList({name + QStringLiteral("*")}, QDir::Files))
        QFile::copy(source.filePath(file), m_fixture.path(file));
    return m_fixture.path(name);
}

QStringList TestCompareWindow::listed() const
{
    QStringList names;
    for (int row = 0; row < characters()->count(); ++row)
        names << characters()->item(row)->text();
    return names;
}

QStringList TestCompareWindow::checked() const
{
    QStringList names;
    for (int row = 0; row < characters()->count(); ++row) {
        if (characters()->item(row)->checkState() == Qt::Checked)
            names << characters()->item(row)->text();
    }
    return names;
}

QStringList TestCompareWindow::columns() const
{
    QStringList names;
    for (int column = 0; column < table()->columnCount(); ++column)
        names << table()->horizontalHeaderItem(column)->text();
    return names;
}

QString TestCompareWindow::rowText(int row) const
{
    QStringList cells;
    for (int column = 0; column < table()->columnCount(); ++column)
        cells << table()->item(row, column)->text();
    return cells.join(u'|');
}

QString TestCompareWindow::bestsIn(int row) const
{
    QStringList names;
    for (int column = 0; column < table()->columnCount(); ++column) {
        // A mark shows as bold text, so bold is what this reads.
        if (table()->item(row, column)->font().bold())
            names << table()->horizontalHeaderItem(column)->text();
    }
    return names.join(u',');
}

void TestCompareWindow::opensWithTheSelectedCharacterChecked()
{
    addCharacters({Anna, Bram, Cleo});
    // Row 2 of lstRank, counting from 1, is Bram; the window opens with him checked, current, and
    // as the only column.
    GuiDriver::clickRow(find<QTreeWidget>(&m_fixture.window(), QStringLiteral("lstRank")), 2);
    openCompare();
    QCOMPARE(m_compare->windowTitle(), QStringLiteral("Compare"));
    QCOMPARE(listed(), (QStringList{"Anna", "Bram", "Cleo"}));
    QCOMPARE(checked(), QStringList{"Bram"});
    QCOMPARE(characters()->currentRow(), 1);
    QCOMPARE(columns(), QStringList{"Bram"});
    QVERIFY(find<QPushButton>(m_compare, QStringLiteral("btnCopy"))->isEnabled());
}

void TestCompareWindow::opensWithNothingCheckedWithoutASelection()
{
    addCharacters({Anna, Bram});
    // With nothing selected after the adds, CurrentIndex is -2 and the window opens with nothing
    // checked.
    QCOMPARE(m_fixture.window().CurrentIndex(), -2);
    openCompare();
    QCOMPARE(listed(), (QStringList{"Anna", "Bram"}));
    QCOMPARE(checked(), QStringList());
    QCOMPARE(table()->columnCount(), 0);
    // With no column, Copy and Save Chart are disabled and the chart has no series.
    QVERIFY(!find<QPushButton>(m_compare, QStringLiteral("btnCopy"))->isEnabled());
    QVERIFY(!find<QPushButton>(m_compare, QStringLiteral("btnSaveChart"))->isEnabled());
    QVERIFY(chart()->series().isEmpty());
}

// The first character checked is the one the others are measured against.
void TestCompareWindow::columnsFollowTheOrderOfChecking()
{
    addCharacters({Anna, Bram, Cleo});
    openCompare();
    // Cleo is checked before Anna, so Cleo's column comes first and Anna's Endurance reads 10
    // against Cleo's 12, Δ −2.
    toggle(2);
    toggle(0);
    QCOMPARE(columns(), (QStringList{"Cleo", "Anna"}));
    QCOMPARE(rowText(2), QStringLiteral("12|10  Δ −2"));
    // Unchecking the first character leaves Anna as the measure, alone and with no difference;
    // Bram then joins after her.
    toggle(2);
    QCOMPARE(columns(), QStringList{"Anna"});
    QCOMPARE(rowText(2), QStringLiteral("10"));
    toggle(1);
    QCOMPARE(columns(), (QStringList{"Anna", "Bram"}));
}

// Rosters typed into the main window, every character checked in list
// order: the first five rows and the names marked highest in each.
void TestCompareWindow::rosters_data()
{
    QTest::addColumn<QList<QStringList>>("roster");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QStringList>("bests");

    // Psyche 3 against 7 gives Δ +4, and Strength Amber (0) against Chaos (-10) gives −10; the
    // higher value of each row is marked, Bram's 7 and Anna's 0.
    QTest::newRow("rank words") << QList<QStringList>{Anna, Bram}
                                << QStringList{"3|7  Δ +4", "Amber (0)|Chaos (-10)  Δ −10", "10|12  Δ +2",
                                               "-2|Human (-25)  Δ −23", "4|-1  Δ −5"}
                                << QStringList{"Bram", "Anna", "Bram", "Anna", "Anna"};
    // Equal highest values are all marked, so Psyche 5, 5, 4 marks Ada and Bo, while a row where
    // every value is equal marks no one.
    QTest::newRow("ties") << QList<QStringList>{{"Ada", "5", "5", "5", "chaos", "5"},
                                                {"Bo", "5", "6", "5", "-10", "5"},
                                                {"Cy", "4", "6", "5", "-11", "5"}}
                          << QStringList{"5|5  Δ ±0|4  Δ −1", "5|6  Δ +1|6  Δ +1", "5|5  Δ ±0|5  Δ ±0",
                                         "Chaos (-10)|-10  Δ ±0|-11  Δ −1", "5|5  Δ ±0|5  Δ ±0"}
                          << QStringList{"Ada,Bo", "Bo,Cy", "", "Ada,Bo", ""};
    // Differences keep decimals: -1.5 to -1 is +0.5.
    QTest::newRow("negative values") << QList<QStringList>{{"Ada", "-3", "-30", "0", "-1.5", "-9"},
                                                           {"Bo", "-4", "-20", "-1", "-1", "-99"}}
                                     << QStringList{"-3|-4  Δ −1", "-30|-20  Δ +10", "0|-1  Δ −1",
                                                    "-1.5|-1  Δ +0.5", "-9|-99  Δ −90"}
                                     << QStringList{"Ada", "Bo", "Ada", "Bo", "Ada"};
    // A cell with no number gets no difference and no mark, and a first column with no number
    // leaves the whole row without differences. 12 or so is read as 12, so 11 shows Δ −1, and a
    // row with no number marks no one.
    QTest::newRow("texts that are no numbers")
        << QList<QStringList>{{"Ada", "strong", "12 or so", "tough", "Amber", "1"},
                              {"Bo", "7", "11", "weak", "x", "1"},
                              {"Cy", "9", "n/a", "-", "Human", "2"}}
        << QStringList{"strong|7|9", "12 or so|11  Δ −1|n/a", "tough|weak|-", "Amber (0)|x|Human (-25)  Δ −25",
                       "1|1  Δ ±0|2  Δ +1"}
        << QStringList{"Cy", "Ada", "", "Ada", "Cy"};
}

void TestCompareWindow::rosters()
{
    QFETCH(QList<QStringList>, roster);
    QFETCH(QStringList, rows);
    QFETCH(QStringList, bests);
    addCharacters(roster);
    openCompare();
    for (int row = 0; row < roster.size(); ++row)
        toggle(row);
    // All fourteen fields make rows; the data checks the first five, taking their names from
    // Comparison::fieldNames.
    QCOMPARE(table()->rowCount(), 14);
    for (int row = 0; row < rows.size(); ++row) {
        QCOMPARE(table()->verticalHeaderItem(row)->text(), Comparison::fieldNames().at(row));
        QCOMPARE(rowText(row), rows.at(row));
        QCOMPARE(bestsIn(row), bests.at(row));
    }
}

void TestCompareWindow::allFourteenFields()
{
    addCharacters({Anna, Bram});
    // Fields the entry form does not take are set in one document edit; every field left alone
    // reads 0.
    m_fixture.window().document().edit(QStringLiteral("Powers"), [](Roster &roster) {
        roster.at(0).MoonStones = 3;
        roster.at(0).PointsInReserve = -2;
        roster.at(1).Pattern = 10;
        roster.at(1).Conjuration = -1;
    });
    openCompare();
    toggle(0);
    toggle(1);
    QStringList fields;
    for (int row = 0; row < table()->rowCount(); ++row)
        fields << table()->verticalHeaderItem(row)->text() + u'=' + rowText(row);
    QCOMPARE(fields, (QStringList{"Psyche=3|7  Δ +4", "Strength=Amber (0)|Chaos (-10)  Δ −10", "Endurance=10|12  Δ +2",
                                  "Warfare=-2|Human (-25)  Δ −23", "Luck=4|-1  Δ −5", "Moon Stones=3|0  Δ −3",
                                  "Points in reserve=-2|0  Δ +2", "Pattern Mastery=0|10  Δ +10",
                                  "Logrus Mastery=0|0  Δ ±0", "Trump Artistry=0|0  Δ ±0", "Shape Shifting=0|0  Δ ±0",
                                  "Power Words=0|0  Δ ±0", "Sorcery=0|0  Δ ±0", "Conjuration=0|-1  Δ −1"}));
}

// Marked cells are bold on the palette's selection colours, which every
// theme keeps readable together; a change of palette recolours them.
void TestCompareWindow::marksTakeThePaletteColours()
{
    addCharacters({Anna, Bram});
    openCompare();
    toggle(0);
    toggle(1);
    // Column 1 is Bram's Psyche 7, the row's best over Anna's 3.
    QTableWidgetItem *best = table()->item(0, 1);
    QTableWidgetItem *other = table()->item(0, 0);
    QVERIFY(best->font().bold());
    QCOMPARE(best->background().color(), m_compare->palette().color(QPalette::Highlight));
    QCOMPARE(best->foreground().color(), m_compare->palette().color(QPalette::HighlightedText));
    QVERIFY(!other->font().bold());
    // Unmarked cells carry no brush, so the table's own colours show.
    QCOMPARE(other->background().style(), Qt::NoBrush);

    QPalette dark = m_compare->palette();
    dark.setColor(QPalette::Window, QColor(30, 30, 30));
    dark.setColor(QPalette::Base, QColor(20, 20, 20));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    dark.setColor(QPalette::Highlight, QColor(60, 120, 200));
    dark.setColor(QPalette::HighlightedText, QColor(250, 250, 250));
    m_compare->setPalette(dark);
    best = table()->item(0, 1);
    QCOMPARE(best->background().color(), QColor(60, 120, 200));
    QCOMPARE(best->foreground().color(), QColor(250, 250, 250));
    // A dark window palette also switches the chart to the dark theme.
    QCOMPARE(chart()->theme(), QChart::ChartThemeDark);
}

// Six characters whose cells carry differences make the table wider than
// the window: its scroll bar takes no field from sight.
void TestCompareWindow::everyFieldInSightWithSixCharacters()
{
    // Every character has rank words, whose cells show a number and a Δ, and this widens every
    // column.
    addCharacters({{"Ada", "Chaos", "Human", "Amber", "-10", "1"}, {"Bo", "Amber", "Chaos", "Human", "-20", "2"},
                   {"Cy", "Human", "Amber", "Chaos", "-30", "3"}, {"Di", "Chaos", "Human", "Amber", "-40", "4"},
                   {"Ed", "Amber", "Chaos", "Human", "-50", "5"}, {"Flo", "Human", "Amber", "Chaos", "-60", "6"}});
    openCompare();
    // The check state is tested first, so Space never unchecks a row that is already checked.
    for (int row = 0; row < 6; ++row) {
        if (characters()->item(row)->checkState() != Qt::Checked)
            toggle(row);
    }
    QCOMPARE(table()->columnCount(), 6);
    // Lets the layout settle before the bottom of the last row is measured against the viewport
    // height.
    QCoreApplication::processEvents();
    const int lastRow = table()->rowCount() - 1;
    QVERIFY(table()->rowViewportPosition(lastRow) + table()->rowHeight(lastRow) <= table()->viewport()->height());
}

void TestCompareWindow::atMostSixChecked()
{
    const QStringList names{"Ada", "Bo", "Cy", "Di", "Ed", "Flo", "Gus"};
    QList<QStringList> roster;
    for (const QString &name : names)
        roster << QStringList{name, "1", "2", "3", "4", "5"};
    addCharacters(roster);
    openCompare();
    for (int row = 0; row < 6; ++row)
        toggle(row);
    QCOMPARE(columns(), names.mid(0, 6));

    // With six checked the seventh is disabled, and neither Space nor a direct setCheckState gets
    // it checked.
    QListWidgetItem *seventh = characters()->item(6);
    QVERIFY(!(seventh->flags() & Qt::ItemIsEnabled));
    toggle(6);
    QCOMPARE(seventh->checkState(), Qt::Unchecked);
    // Nor does a check that reaches the list another way get past the cap.
    seventh->setCheckState(Qt::Checked);
    QCOMPARE(seventh->checkState(), Qt::Unchecked);
    QCOMPARE(columns(), names.mid(0, 6));
    for (int row = 0; row < 6; ++row)
        QVERIFY(characters()->item(row)->flags() & Qt::ItemIsEnabled);

    // Unchecking Cy enables the seventh again, and Gus then joins as the last column.
    toggle(2);
    QVERIFY(seventh->flags() & Qt::ItemIsEnabled);
    toggle(6);
    QCOMPARE(columns(), (QStringList{"Ada", "Bo", "Di", "Ed", "Flo", "Gus"}));
}

// The roster holds Mira and Bram from a save set and Cleo typed after;
// Bram and Cleo are compared. Each command shows at once.
void TestCompareWindow::followsEveryRosterCommand_data()
{
    QTest::addColumn<Command>("command");
    QTest::addColumn<QStringList>("listedAfter");
    QTest::addColumn<QStringList>("columnsAfter");
    QTest::addColumn<QString>("psycheAfter");

    // Dax is added unchecked, and the compared columns stay as they were.
    QTest::newRow("add") << Command::Add << QStringList{"Mira", "Bram", "Cleo", "Dax"}
                         << QStringList{"Bram", "Cleo"} << "7|strong";
    // Cleo's Psyche, changed to 99, now has a number: 99 against Bram's 7 gives Δ +92.
    QTest::newRow("change") << Command::Change << QStringList{"Mira", "Bram", "Cleo"}
                            << QStringList{"Bram", "Cleo"} << "7|99  Δ +92";
    // Deleting Bram leaves Cleo as the only column, so the row shows her word alone.
    QTest::newRow("delete a compared one") << Command::DeleteChecked << QStringList{"Mira", "Cleo"}
                                           << QStringList{"Cleo"} << "strong";
    QTest::newRow("delete another") << Command::DeleteUnchecked << QStringList{"Bram", "Cleo"}
                                    << QStringList{"Bram", "Cleo"} << "7|strong";
    QTest::newRow("sort") << Command::Sort << QStringList{"Bram", "Mira", "Cleo"} << QStringList{"Bram", "Cleo"}
                          << "7|strong";
    // Opening the set again drops Cleo; Bram stays listed and checked.
    QTest::newRow("open") << Command::Open << QStringList{"Mira", "Bram"} << QStringList{"Bram"} << "7";
    QTest::newRow("append") << Command::Append << QStringList{"Mira", "Bram", "Cleo", "Dax", "Eve"}
                            << QStringList{"Bram", "Cleo"} << "7|strong";
    // Closing leaves nothing to list, compare or chart.
    QTest::newRow("close") << Command::Close << QStringList() << QStringList() << "";
    // Undo takes back Cleo's addition.
    QTest::newRow("undo") << Command::Undo << QStringList{"Mira", "Bram"} << QStringList{"Bram"} << "7";
}

void TestCompareWindow::followsEveryRosterCommand()
{
    QFETCH(Command, command);
    QFETCH(QStringList, listedAfter);
    QFETCH(QStringList, columnsAfter);
    QFETCH(QString, psycheAfter);

    auto *rosterList = find<QTreeWidget>(&m_fixture.window(), QStringLiteral("lstRank"));
    // The list runs Mira, Bram, Cleo, so rows 1 and 2 are Bram and Cleo.
    const QString party = fixture(QStringLiteral("party.txt"));
    m_dialogs.answerFile(party);
    find<QAction>(&m_fixture.window(), QStringLiteral("mnuOpen"))->trigger();
    addCharacters({Cleo});
    openCompare();
    toggle(1);
    toggle(2);
    QCOMPARE(columns(), (QStringList{"Bram", "Cleo"}));

    switch (command) {
    case Command::Add:
        addCharacters({{"Dax", "1", "1", "1", "1", "1"}});
        break;
    case Command::Change:
        // Row 3 of the rank list, counting from 1, is Cleo.
        GuiDriver::clickRow(rosterList, 3);
        GuiDriver::click(&m_fixture.window(), QStringLiteral("btnEdit"));
        GuiDriver::type(&m_fixture.window(), QStringLiteral("txtPsyche"), QStringLiteral("99"));
        GuiDriver::click(&m_fixture.window(), QStringLiteral("btnAdd"));
        break;
    case Command::DeleteChecked:
    case Command::DeleteUnchecked:
        // Row 2 is Bram, who is compared; row 1 is Mira, who is not.
        GuiDriver::clickRow(rosterList, command == Command::DeleteChecked ? 2 : 1);
        GuiDriver::click(&m_fixture.window(), QStringLiteral("btnDelete"));
        break;
    case Command::Sort:
        GuiDriver::clickColumn(rosterList, 2);
        break;
    case Command::Open:
        // The question the open raises is answered No, and the same file is then picked again.
        m_dialogs.answerMessage(MessageAnswer::No);
        m_dialogs.answerFile(party);
        find<QAction>(&m_fixture.window(), QStringLiteral("mnuOpen"))->trigger();
        break;
    case Command::Append:
        m_dialogs.answerFile(fixture(QStringLiteral("more.txt")));
        find<QAction>(&m_fixture.window(), QStringLiteral("mnuAppend"))->trigger();
        break;
    case Command::Close:
        m_dialogs.answerMessage(MessageAnswer::No);
        find<QAction>(&m_fixture.window(), QStringLiteral("mnuClose"))->trigger();
        break;
    case Command::Undo:
        m_fixture.window().document().history().undo();
        break;
    }

    QCOMPARE(listed(), listedAfter);
    QCOMPARE(checked(), columnsAfter);
    QCOMPARE(columns(), columnsAfter);
    QCOMPARE(rowText(0), psycheAfter);
    // The radar draws one series per compared character, so the count follows the columns.
    QCOMPARE(chart()->series().size(), columnsAfter.size());
}

// The copy holds the values without their differences, every minus the
// ASCII one a spreadsheet reads.
void TestCompareWindow::copyPutsTheTableOnTheClipboard()
{
    addCharacters({Anna, Bram});
    openCompare();
    toggle(1);
    toggle(0);
    // Emptied first so that text left by an earlier copy cannot pass.
    QGuiApplication::clipboard()->clear();
    GuiDriver::click(m_compare, QStringLiteral("btnCopy"));
    // The minus sign and the Δ used in the cells must not reach the clipboard.
    QVERIFY(!QGuiApplication::clipboard()->text().contains(QChar(0x2212)));
    QVERIFY(!QGuiApplication::clipboard()->text().contains(QChar(0x0394)));
    const QStringList lines = QGuiApplication::clipboard()->text().split(u'\n');
    // A header line, fourteen field lines and the empty piece after the final newline make 16;
    // Bram leads because he was checked first.
    QCOMPARE(lines.size(), 16);
    QCOMPARE(lines.mid(0, 6), (QStringList{"\tBram\tAnna", "Psyche\t7\t3", "Strength\tChaos (-10)\tAmber (0)",
                                           "Endurance\t12\t10", "Warfare\tHuman (-25)\t-2", "Luck\t-1\t4"}));
    QCOMPARE(lines.at(14), QStringLiteral("Conjuration\t0\t0"));
    QCOMPARE(lines.at(15), QString());
}

// One outline per character over Psyche to Luck, rank words at their
// points, closed by repeating the first point. Each axis runs from the
// lowest value compared on it (0) to the highest (1), and its label and the
// chart's title say so.
void TestCompareWindow::radarChart()
{
    addCharacters({Anna, Bram});
    openCompare();
    toggle(0);
    toggle(1);
    // Points run along axes 0 to 4, with point 5 repeating point 0. Each value is (v − lowest) /
    // (highest − lowest) on its axis, so Anna's Psyche 3, on an axis from 3 to 7, is 0 and Bram's
    // 7 is 1.
    auto *radar = qobject_cast<QPolarChart *>(chart());
    QVERIFY(radar);
    QVERIFY(radar->legend()->isVisible());
    QCOMPARE(radar->title(), QStringLiteral("Each axis runs from the lowest value compared to the highest"));
    const QList<QAbstractSeries *> series = radar->series();
    QCOMPARE(series.size(), 2);
    auto *bram = qobject_cast<QLineSeries *>(series.at(1));
    QVERIFY(bram);
    QCOMPARE(bram->name(), QStringLiteral("Bram"));
    QCOMPARE(bram->points(), (QList<QPointF>{{0, 1}, {1, 0}, {2, 1}, {3, 0}, {4, 0}, {5, 1}}));
    auto *anna = qobject_cast<QLineSeries *>(series.at(0));
    QCOMPARE(anna->name(), QStringLiteral("Anna"));
    QCOMPARE(anna->points(), (QList<QPointF>{{0, 0}, {1, 1}, {2, 0}, {3, 1}, {4, 1}, {5, 0}}));

    const QList<QAbstractAxis *> angular = radar->axes(QPolarChart::PolarOrientationAngular);
    QCOMPARE(angular.size(), 1);
    QCOMPARE(qobject_cast<QCategoryAxis *>(angular.first())->categoriesLabels(),
             (QStringList{"Psyche (3 to 7)", "Strength (-10 to 0)", "Endurance (10 to 12)", "Warfare (-25 to -2)",
                          "Luck (-1 to 4)"}));
    const QList<QAbstractAxis *> radial = radar->axes(QPolarChart::PolarOrientationRadial);
    QCOMPARE(radial.size(), 1);
    auto *rings = qobject_cast<QValueAxis *>(radial.first());
    // The ring axis starts below 0, ends at 1 and shows no labels; each axis's own range appears
    // in its category label instead.
    QVERIFY(rings->min() < 0);
    QCOMPARE(rings->max(), 1.0);
    QVERIFY(!rings->labelsVisible());
}

// One character far ahead on one axis leaves the others' outlines where
// their own values put them on every other axis.
void TestCompareWindow::radarScalesEachAxisOnItsOwn()
{
    addCharacters({{"Ada", "10", "99999", "4", "1", "0"},
                   {"Bo", "20", "10", "8", "3", "0"},
                   {"Cy", "15", "12", "6", "2", "0"}});
    openCompare();
    for (int row = 0; row < 3; ++row)
        toggle(row);
    // Cy's Strength of 12, on an axis from 10 to 99999, gives 2 / 99989, close to 0. On every
    // other axis Cy stands at 0.5; for Psyche, 15 of 10 to 20 gives 0.5.
    const QList<QAbstractSeries *> series = chart()->series();
    QCOMPARE(series.size(), 3);
    // Luck is level: everyone stands halfway.
    QCOMPARE(qobject_cast<QLineSeries *>(series.at(2))->points(),
             (QList<QPointF>{{0, 0.5}, {1, 2.0 / 99989}, {2, 0.5}, {3, 0.5}, {4, 0.5}, {5, 0.5}}));
    // Bo holds the top of Psyche, Endurance and Warfare, the bottom of Strength, and 0.5 on the
    // level Luck.
    QCOMPARE(qobject_cast<QLineSeries *>(series.at(1))->points(),
             (QList<QPointF>{{0, 1}, {1, 0}, {2, 1}, {3, 1}, {4, 0.5}, {5, 1}}));
}

// A name of any length shows as the main window shows it, in the list, the
// header and the chart's legend; Copy takes it whole.
void TestCompareWindow::longNamesShowShortened_data()
{
    QTest::addColumn<bool>("bars");
    QTest::newRow("radar") << false;
    QTest::newRow("bars") << true;
}

void TestCompareWindow::longNamesShowShortened()
{
    QFETCH(bool, bars);
    addCharacters({Anna, Bram});
    QString name;
    // Built past 100000 characters, with accented letters, so that the shortening has work to do.
    for (int i = 0; name.size() < 100000; ++i)
        name += QStringLiteral("Éléonore%1").arg(i);
    m_fixture.window().document().edit(QStringLiteral("Rename"), [&name](Roster &roster) { roster.at(1).Name = name; });
    const QString shown = DisplayText::shortened(name);
    QVERIFY(shown.size() < 1000);
    openCompare();
    if (bars)
        find<QRadioButton>(m_compare, QStringLiteral("optBars"))->click();
    toggle(0);
    toggle(1);

    QCOMPARE(listed(), (QStringList{"Anna", shown}));
    QCOMPARE(columns(), (QStringList{"Anna", shown}));
    // The column stays within about fifty average characters.
    QVERIFY(table()->columnWidth(1) <= m_compare->fontMetrics().averageCharWidth() * 50);
    const QList<QLegendMarker *> markers = chart()->legend()->markers();
    QCOMPARE(markers.size(), 2);
    QCOMPARE(markers.at(1)->label(), shown);

    QGuiApplication::clipboard()->clear();
    GuiDriver::click(m_compare, QStringLiteral("btnCopy"));
    // Copy keeps the whole name in the header line.
    QCOMPARE(QGuiApplication::clipboard()->text().section(u'\n', 0, 0), u'\t' + QStringLiteral("Anna\t") + name);
}

// Six characters, six colours, each readable on the chart's background in
// the light theme and the dark.
void TestCompareWindow::sixDistinctColours_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<bool>("bars");
    QTest::newRow("light radar") << false << false;
    QTest::newRow("light bars") << false << true;
    QTest::newRow("dark radar") << true << false;
    QTest::newRow("dark bars") << true << true;
}

void TestCompareWindow::sixDistinctColours()
{
    QFETCH(bool, dark);
    QFETCH(bool, bars);
    QList<QStringList> roster;
    for (const QString &name : QStringList{"Ada", "Bo", "Cy", "Di", "Ed", "Flo"})
        roster << QStringList{name, "1", "2", "3", "4", "5"};
    addCharacters(roster);
    openCompare();
    if (dark) {
        QPalette palette = m_compare->palette();
        palette.setColor(QPalette::Window, QColor(30, 30, 30));
        palette.setColor(QPalette::WindowText, QColor(230, 230, 230));
        m_compare->setPalette(palette);
    }
    if (bars)
        find<QRadioButton>(m_compare, QStringLiteral("optBars"))->click();
    for (int row = 0; row < 6; ++row)
        toggle(row);

    QList<QColor> colours;
    // Radar colours come from each line's pen, bar colours from each bar set.
    for (QAbstractSeries *series : chart()->series()) {
        if (auto *line = qobject_cast<QLineSeries *>(series))
            colours << line->pen().color();
        if (auto *barSeries = qobject_cast<QBarSeries *>(series)) {
            for (QBarSet *set : barSeries->barSets())
                colours << set->color();
        }
    }
    QCOMPARE(colours.size(), 6);
    QList<QColor> backgrounds;
    const QBrush background = chart()->backgroundBrush();
    // A gradient background is checked at every stop, a plain one at its single colour.
    if (const QGradient *gradient = background.gradient()) {
        for (const QGradientStop &stop : gradient->stops())
            backgrounds << stop.second;
    } else {
        backgrounds << background.color();
    }
    // Each colour must differ from every colour before it and reach a contrast of 3 on every
    // background.
    for (qsizetype i = 0; i < colours.size(); ++i) {
        for (qsizetype j = 0; j < i; ++j)
            QVERIFY2(colours.at(i) != colours.at(j), qPrintable(colours.at(i).name()));
        for (const QColor &behind : backgrounds)
            QVERIFY2(contrast(colours.at(i), behind) >= 3,
                     qPrintable(colours.at(i).name() + QStringLiteral(" on ") + behind.name()));
    }
    // The sixth legend marker carries the sixth character's colour.
    QCOMPARE(chart()->legend()->markers().at(5)->brush().color(), colours.at(5));
}

void TestCompareWindow::radarLeavesOutTextsThatAreNoNumbers()
{
    // Cleo's Psyche has no number, so the first axis gets no point and no closing point repeats
    // it.
    addCharacters({Cleo});
    openCompare();
    toggle(0);
    auto *cleo = qobject_cast<QLineSeries *>(chart()->series().first());
    // Alone, Cleo stands halfway on every axis she has a number on.
    QCOMPARE(cleo->points(), (QList<QPointF>{{1, 0.5}, {2, 0.5}, {3, 0.5}, {4, 0.5}}));
}

void TestCompareWindow::barChart()
{
    addCharacters({Anna, Bram, Cleo});
    openCompare();
    toggle(0);
    toggle(1);
    toggle(2);
    find<QRadioButton>(m_compare, QStringLiteral("optBars"))->click();
    // Bars replace the polar chart with a plain one holding a single series, with one set per
    // character.
    QVERIFY(!qobject_cast<QPolarChart *>(chart()));
    const QList<QAbstractSeries *> series = chart()->series();
    QCOMPARE(series.size(), 1);
    auto *bars = qobject_cast<QBarSeries *>(series.first());
    QVERIFY(bars);
    QCOMPARE(bars->count(), 3);
    QCOMPARE(bars->barSets().at(1)->label(), QStringLiteral("Bram"));
    QList<qreal> bram;
    for (int field = 0; field < bars->barSets().at(1)->count(); ++field)
        bram << bars->barSets().at(1)->at(field);
    // Rank words chart as their numbers: Chaos is -10 and Human is -25.
    QCOMPARE(bram, (QList<qreal>{7, -10, 12, -25, -1}));
    // Cleo's Psyche, a word with no number, stands as a zero bar.
    QCOMPARE(bars->barSets().at(2)->at(0), 0.0);

    // The bars follow the roster as the radar does.
    toggle(0);
    // Unchecking Anna leaves two sets, and switching back to radar gives two outlines.
    QCOMPARE(qobject_cast<QBarSeries *>(chart()->series().first())->count(), 2);
    find<QRadioButton>(m_compare, QStringLiteral("optRadar"))->click();
    QVERIFY(qobject_cast<QPolarChart *>(chart()));
    QCOMPARE(chart()->series().size(), 2);
}

void TestCompareWindow::saveChart_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("start");
    QTest::newRow("png") << "chart.png" << QByteArray("\x89PNG");
    QTest::newRow("svg") << "chart.svg" << QByteArray("<?xml");
}

void TestCompareWindow::saveChart()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, start);
    addCharacters({Anna, Bram});
    openCompare();
    toggle(0);
    toggle(1);
    const QString path = m_fixture.path(name);
    m_dialogs.answerFile(path);
    GuiDriver::click(m_compare, QStringLiteral("btnSaveChart"));

    // The single file question asks to save a PNG or an SVG, with png added when no suffix is
    // typed.
    const FileRequest request = m_dialogs.fileQuestions().at(0).request;
    QCOMPARE(request.mode, FileRequest::Mode::Save);
    QCOMPARE(request.filter, QStringLiteral("PNG picture (*.png);;SVG picture (*.svg)"));
    QCOMPARE(request.defaultSuffix, QStringLiteral("png"));
    QCOMPARE(m_dialogs.messages().size(), 0);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The file must begin with the row's bytes and hold more than 1000 bytes; an SVG also carries
    // the character names.
    QVERIFY(bytes.startsWith(start));
    QVERIFY(bytes.size() > 1000);
    if (name.endsWith(QStringLiteral(".svg")))
        QVERIFY(bytes.contains("Bram"));

    // A cancelled dialog writes nothing and says nothing.
    QVERIFY(file.remove());
    m_dialogs.cancelFile();
    GuiDriver::click(m_compare, QStringLiteral("btnSaveChart"));
    QVERIFY(!QFile::exists(path));
    QCOMPARE(m_dialogs.messages().size(), 0);
}

void TestCompareWindow::saveChartFailureIsReported()
{
    addCharacters({Anna});
    openCompare();
    toggle(0);
    // The folder does not exist, so the save fails.
    const QString path = m_fixture.path(QStringLiteral("no such folder/chart.png"));
    m_dialogs.answerFile(path);
    GuiDriver::click(m_compare, QStringLiteral("btnSaveChart"));
    QCOMPARE(m_dialogs.messages().size(), 1);
    // The message names the path in native separators, followed by the reason.
    QVERIFY2(m_dialogs.messageTexts().first().startsWith(
                 QStringLiteral("The chart could not be saved to %1: ").arg(QDir::toNativeSeparators(path))),
             qPrintable(m_dialogs.messageTexts().first()));
    QVERIFY(!QFile::exists(path));
}

void TestCompareWindow::closingDeletesTheWindow()
{
    addCharacters({Anna});
    openCompare();
    // Closing deletes the window, which may wait for the event loop, so the pointer is polled.
    m_compare->close();
    QTRY_VERIFY(m_compare.isNull());
    // The roster goes on changing without it.
    addCharacters({Bram});
    // The roster keeps taking commands with no compare window open.
    QCOMPARE(m_roster.RosterCount(), 2);
}

QTEST_MAIN(TestCompareWindow)
#include "tst_comparewindow.moc"
