/*
 * Checks the main window's layout and start-up state, and the rankings window it opens. Places are
 * measured with placeOf in pixels of the tab page holding a control. They are compared with design
 * rectangles at the starting size and after grow enlarges the window, which shows where each
 * control's share of the extra room goes. Other tests read captions, tool tips, input limits,
 * menus and the focus chain. noCaptionIsClipped may enlarge the application font, which cleanup
 * restores from m_designFont. Each test starts from cleared settings and a freshly set up fixture,
 * and openRankings reaches the rankings window through the main window's Command1 button.
 */
#include "GuiDriver.h"
#include "MainWindowFixture.h"
#include "ScriptedDialogs.h"
#include "mainwindow/Form1.h"
#include "model/Roster.h"
#include "widgets/MediaPlayer.h"

#include <QAction>
#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMediaPlayer>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <memory>

using GuiDriver::find;

// The main window's controls, captions, start-up state and layout, and the
// layout of the rankings window it opens. CTest runs this test at 1x and at
// 2x scaling, so that every caption is seen to fit both.
class TestForm1Layout : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void windowStartsAtItsDesignSize();
    void windowDoesNotShrinkBelowItsDesign();
    void controlsStandAtTheirDesignPlaces_data();
    void controlsStandAtTheirDesignPlaces();
    void rosterListTakesTheExtraRoom_data();
    void rosterListTakesTheExtraRoom();
    void columnsShareTheListsExtraWidth();
    void startUpState();
    void startUpCreatesNoMultimediaBackend();
    void controlsHaveCaptionTipAndLimit_data();
    void controlsHaveCaptionTipAndLimit();
    void entryBoxesStartUp_data();
    void entryBoxesStartUp();
    void menuBarHoldsItemsInOrder();
    void menuItems_data();
    void menuItems();
    void tabOrderFollowsEntryForm();
    void tabFromLuckGoesToAdd();
    void tabFromFilterGoesToTheList_data();
    void tabFromFilterGoesToTheList();
    void hideTogglesListAndFrame();
    void noCaptionIsClipped_data();
    void noCaptionIsClipped();
    void markedColumnCaptionsFit();
    void rankingsWindowStartsAtItsDesign();
    void rankingListsShareTheExtraRoom();
    void rankingsOpenOnTheScreenBesideTheWindow();

private:
    // Grows the window by the given amount and lays it out again.
    void grow(QWidget *window, const QSize &extra) const;
    // The rankings window, opened with "Show Stat Rankings".
    QWidget *openRankings();

    MainWindowFixture m_fixture;
    // Both references are bound from m_fixture when the test object is built; this works only
    // because m_fixture is declared, and so constructed, before them.
    Roster &m_roster = m_fixture.roster();
    ScriptedDialogs &m_dialogs = m_fixture.dialogs();
    // The application font as it was before any test ran; cleanup puts it back.
    const QFont m_designFont = QApplication::font();
};

void TestForm1Layout::init()
{
    // Each test starts as the first run does, with no window remembered.
    QSettings().clear();
    m_fixture.setUp();
}

void TestForm1Layout::cleanup()
{
    m_fixture.tearDown();
    // Restored after tearDown so that the next test's window is built with the design font, not
    // with a scaled one left by noCaptionIsClipped.
    QApplication::setFont(m_designFont);
}

namespace {

// Where a control stands on its tab of the main window, or in its window.
QRect placeOf(const QWidget *control)
{
    // Starts from the control's window. If that window holds the SSTab1 tab widget, the page
    // containing the control replaces it, so coordinates are relative to that page. A control on
    // no page, or in a window without SSTab1, is measured from its window.
    const QWidget *page = control->window();
    if (const auto *tabs = page->findChild<QTabWidget *>(QStringLiteral("SSTab1"))) {
        for (int i = 0; i < tabs->count(); ++i) {
            if (tabs->widget(i)->isAncestorOf(control))
                page = tabs->widget(i);
        }
    }
    // mapTo turns the control's own origin into page coordinates; the size is the control's own.
    return QRect(control->mapTo(page, QPoint(0, 0)), control->size());
}

} // namespace

void TestForm1Layout::grow(QWidget *window, const QSize &extra) const
{
    // processEvents lets the resize and the layouts it triggers run before anything is measured. A
    // negative size shrinks the window again, as columnsShareTheListsExtraWidth uses.
    window->resize(window->size() + extra);
    QCoreApplication::processEvents();
}

QWidget *TestForm1Layout::openRankings()
{
    // Command1 is the "Show Stat Rankings" button; the window it opens is found as a child named
    // Form4 of the main window.
    GuiDriver::click(&m_fixture.window(), QStringLiteral("Command1"));
    auto *rankings = find<QWidget>(&m_fixture.window(), QStringLiteral("Form4"));
    // Returns nullptr if the window is not exposed in time, so the caller's QVERIFY fails instead
    // of measuring a window that is not yet shown.
    if (rankings && !QTest::qWaitForWindowExposed(rankings))
        return nullptr;
    return rankings;
}

void TestForm1Layout::windowStartsAtItsDesignSize()
{
    // The central widget has the design size of 913 by 560, the window starts at its minimum size,
    // and both maxima lie above the current size, so the window can only grow.
    QCOMPARE(m_fixture.window().centralWidget()->size(), QSize(913, 560));
    QCOMPARE(m_fixture.window().size(), m_fixture.window().minimumSize());
    QVERIFY(m_fixture.window().maximumWidth() > m_fixture.window().width());
    QVERIFY(m_fixture.window().maximumHeight() > m_fixture.window().height());
    QCOMPARE(m_fixture.window().windowTitle(), QStringLiteral("Kestrin"));
}

void TestForm1Layout::windowDoesNotShrinkBelowItsDesign()
{
    // A request below the minimum is held at the minimum, so the central widget and the roster
    // list keep their design places.
    m_fixture.window().resize(400, 300);
    QCoreApplication::processEvents();
    QCOMPARE(m_fixture.window().centralWidget()->size(), QSize(913, 560));
    QCOMPARE(placeOf(find<QWidget>(&m_fixture.window(), QStringLiteral("lstRank"))), QRect(486, 38, 401, 449));
}

// At its design size the window shows every control where the design puts
// it, in pixels of its tab.
void TestForm1Layout::controlsStandAtTheirDesignPlaces_data()
{
    // Every control whose place the design fixes, drawn from all three tabs; the rects are
    // compared as placeOf returns them.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    auto row = [](const char *name, int x, int y, int width, int height) {
        QTest::newRow(name) << QString::fromLatin1(name) << QRect(x, y, width, height);
    };
    row("AddNew", 30, 1, 135, 24);
    row("Command5", 486, 1, 81, 24);
    row("Command1", 752, 1, 135, 24);
    row("txtName", 70, 26, 217, 22);
    row("txtLuck", 182, 62, 44, 22);
    row("txtPointsInReserve", 222, 174, 49, 22);
    row("txtConjuration", 420, 206, 49, 22);
    row("btnAdd", 6, 186, 81, 25);
    row("btnCancel", 90, 186, 105, 25);
    row("Characterdata", 6, 230, 465, 289);
    row("lstRank", 486, 38, 401, 449);
    row("btnDelete", 781, 494, 106, 25);
    row("txtFilter", 172, 1, 308, 24);
    row("lblSummary", 486, 494, 289, 25);
    row("Bio", 38, 50, 369, 433);
    row("Thumbnail", 502, 50, 305, 433);
    row("Subplottext", 14, 46, 385, 177);
    row("lstSubplots", 490, 30, 265, 193);
}

void TestForm1Layout::controlsStandAtTheirDesignPlaces()
{
    QFETCH(QString, name);
    QFETCH(QRect, place);
    QCOMPARE(placeOf(find<QWidget>(&m_fixture.window(), name)), place);
}

// The roster list takes every pixel the window gains; the buttons above and
// below it follow its edges and the entry form stays as designed.
void TestForm1Layout::rosterListTakesTheExtraRoom_data()
{
    QTest::addColumn<QSize>("extra");
    QTest::newRow("wider") << QSize(240, 0);
    QTest::newRow("taller") << QSize(0, 180);
    QTest::newRow("both") << QSize(300, 200);
}

void TestForm1Layout::rosterListTakesTheExtraRoom()
{
    QFETCH(QSize, extra);
    // Controls whose places must not change when the window grows; Bio and lstSubplots are also
    // recorded below because they grow in known ways.
    const QStringList entryForm{"AddNew", "txtName", "txtLuck", "txtConjuration", "btnAdd", "Characterdata",
                                "txtFilter"};
    QHash<QString, QRect> designed;
    for (const QString &name : entryForm + QStringList{"Bio", "lstSubplots"})
        designed.insert(name, placeOf(find<QWidget>(&m_fixture.window(), name)));

    grow(&m_fixture.window(), extra);

    auto *list = find<QWidget>(&m_fixture.window(), QStringLiteral("lstRank"));
    const QRect roster = placeOf(list);
    // The list keeps its top-left at 486,38 and grows by all of extra: for "wider" it becomes 641
    // by 449.
    QCOMPARE(roster, QRect(QPoint(486, 38), QSize(401, 449) + extra));
    const QRect hide = placeOf(find<QWidget>(&m_fixture.window(), QStringLiteral("Command5")));
    const QRect rankings = placeOf(find<QWidget>(&m_fixture.window(), QStringLiteral("Command1")));
    const QRect remove = placeOf(find<QWidget>(&m_fixture.window(), QStringLiteral("btnDelete")));
    // Hide stays at the list's left end and Show Stat Rankings stays right-aligned with the list,
    // while btnDelete sits 8 pixels under the list's bottom edge. At design size the list's bottom
    // is 38 + 449 - 1 = 486, so btnDelete's top is 494, as in the design rows.
    QCOMPARE(hide, QRect(486, 1, 81, 24));
    QCOMPARE(rankings.topRight(), QPoint(roster.right(), 1));
    QCOMPARE(rankings.size(), QSize(135, 24));
    QCOMPARE(remove.topRight(), QPoint(roster.right(), roster.bottom() + 8));
    QCOMPARE(remove.size(), QSize(106, 25));
    for (const QString &name : entryForm)
        QCOMPARE(placeOf(find<QWidget>(&m_fixture.window(), name)), designed.value(name));
    // The Bio box takes the Details tab's room; the subplot list shares the
    // Subplots tab's width with the subplot text.
    const QRect bio = designed.value(QStringLiteral("Bio"));
    QCOMPARE(placeOf(find<QWidget>(&m_fixture.window(), QStringLiteral("Bio"))), QRect(bio.topLeft(), bio.size() + extra));
    const QRect subplots = designed.value(QStringLiteral("lstSubplots"));
    // The subplot list moves right by half the extra width and widens by that half, while
    // Subplottext takes the other half. For "both", 300 wide, the list moves from x 490 to 640 and
    // grows from 265 to 415, and the text box grows from 385 to 535. Every data row has an even
    // width, so the halves are exact.
    QCOMPARE(placeOf(find<QWidget>(&m_fixture.window(), QStringLiteral("lstSubplots"))),
             QRect(subplots.topLeft() + QPoint(extra.width() / 2, 0),
                   subplots.size() + QSize(extra.width() / 2, extra.height())));
    QCOMPARE(placeOf(find<QWidget>(&m_fixture.window(), QStringLiteral("Subplottext"))),
             QRect(14, 46, 385 + extra.width() / 2, 177 + extra.height()));
    // The thumbnail keeps its size and moves right by the whole extra width.
    QCOMPARE(placeOf(find<QWidget>(&m_fixture.window(), QStringLiteral("Thumbnail"))),
             QRect(502 + extra.width(), 50, 305, 433));
    // cptSubplot widens by the whole extra width and moves down by the extra height, keeping its
    // height of 249.
    QCOMPARE(placeOf(find<QWidget>(&m_fixture.window(), QStringLiteral("cptSubplot"))),
             QRect(14, 254 + extra.height(), 697 + extra.width(), 249));
}

// Of the roster list's columns, the Name column takes what the list gains
// in width; a width the user drags it to stays, and grows with the list.
// Half of the list's extra width goes to the Name column, the other half
// to the attribute columns alike; the Rank column keeps its width.
void TestForm1Layout::columnsShareTheListsExtraWidth()
{
    auto *list = find<QTreeWidget>(&m_fixture.window(), QStringLiteral("lstRank"));
    QList<int> widths;
    // The column widths at design size, before any growth.
    for (int column = 0; column < list->columnCount(); ++column)
        widths << list->columnWidth(column);
    grow(&m_fixture.window(), QSize(300, 100));
    // The list gains 300 pixels of width. The Rank column keeps its width, Name takes 150, and the
    // five attribute columns take 30 each, which adds up to 300.
    const QList<int> shares{0, 150, 30, 30, 30, 30, 30};
    QCOMPARE(list->columnCount(), shares.size());
    for (int column = 0; column < list->columnCount(); ++column)
        QCOMPARE(list->columnWidth(column), widths[column] + shares[column]);
    // Shrinking by the same amount returns every column to its design width exactly.
    grow(&m_fixture.window(), QSize(-300, -100));
    for (int column = 0; column < list->columnCount(); ++column)
        QCOMPARE(list->columnWidth(column), widths[column]);

    // A width the user gives a column is kept, and grows with the list.
    list->header()->resizeSection(1, widths[1] - 40);
    // Name was dragged 40 narrower; growing by 200 gives it half of that, 100, on top of the
    // dragged width.
    grow(&m_fixture.window(), QSize(200, 0));
    QCOMPARE(list->columnWidth(1), widths[1] - 40 + 100);
    list->header()->resizeSection(1, widths[1] + 250);
    // Name is dragged to 250 wider; shrinking by 200 takes half, 100, away, leaving it 150 wider.
    grow(&m_fixture.window(), QSize(-200, 0));
    QCOMPARE(list->columnWidth(1), widths[1] + 150);
}

void TestForm1Layout::startUpState()
{
    auto *tabs = find<QTabWidget>(&m_fixture.window(), QStringLiteral("SSTab1"));
    // Three tabs in order, with Character Entry shown first.
    QCOMPARE(tabs->count(), 3);
    QCOMPARE(tabs->currentIndex(), 0);
    QCOMPARE(tabs->tabText(0), QStringLiteral("Character Entry"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("Details"));
    QCOMPARE(tabs->tabText(2), QStringLiteral("Subplots"));

    // The window's own state: CurrentIndex is -1, no file is open, and it sorts by name with no
    // last sort key recorded.
    QCOMPARE(m_fixture.window().CurrentIndex(), -1);
    QVERIFY(!m_fixture.window().FileIsOpen());
    QCOMPARE(m_fixture.window().SortedBy(), SortKey::Name);
    QCOMPARE(m_fixture.window().LastSortKey(), QString());

    auto *list = find<QTreeWidget>(&m_fixture.window(), QStringLiteral("lstRank"));
    QCOMPARE(list->topLevelItemCount(), 0);
    QStringList captions;
    for (int column = 0; column < list->columnCount(); ++column)
        captions << list->headerItem()->text(column);
    // Seven columns, so column 1 is Name, the column the width test above watches.
    QCOMPARE(captions, (QStringList{"Rank", "Name", "PSY", "STR", "END", "WAR", "LUCK"}));
    QVERIFY(list->isVisible());
    QVERIFY(find<QGroupBox>(&m_fixture.window(), QStringLiteral("Characterdata"))->isVisible());

    // At start-up the roster is empty. Edit, Delete and all three subplot buttons are disabled and
    // Add is enabled, while Cancel and CancelSP are hidden and Clear shows.
    QVERIFY(!find<QPushButton>(&m_fixture.window(), QStringLiteral("btnEdit"))->isEnabled());
    QVERIFY(!find<QPushButton>(&m_fixture.window(), QStringLiteral("btnDelete"))->isEnabled());
    QVERIFY(find<QPushButton>(&m_fixture.window(), QStringLiteral("btnAdd"))->isEnabled());
    QVERIFY(find<QPushButton>(&m_fixture.window(), QStringLiteral("btnClear"))->isVisible());
    QVERIFY(find<QPushButton>(&m_fixture.window(), QStringLiteral("btnCancel"))->isHidden());
    QVERIFY(!find<QPushButton>(&m_fixture.window(), QStringLiteral("Command3"))->isEnabled());
    QVERIFY(!find<QPushButton>(&m_fixture.window(), QStringLiteral("SubplotEdit"))->isEnabled());
    QVERIFY(!find<QPushButton>(&m_fixture.window(), QStringLiteral("btnSubplotDelete"))->isEnabled());
    QVERIFY(find<QPushButton>(&m_fixture.window(), QStringLiteral("CancelSP"))->isHidden());

    // Timer1 runs from the start with an interval of 60000 ms, one minute, and the media player
    // widget is set to start on its own.
    auto *timer = find<QTimer>(&m_fixture.window(), QStringLiteral("Timer1"));
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 60000);
    QVERIFY(find<MediaPlayer>(&m_fixture.window(), QStringLiteral("MediaPlayer1"))->autoStart());
}

void TestForm1Layout::startUpCreatesNoMultimediaBackend()
{
    // Checks both that no Qt media player object exists and the widget's own backend flag.
    QVERIFY(m_fixture.window().findChildren<QMediaPlayer *>().isEmpty());
    QVERIFY(!find<MediaPlayer>(&m_fixture.window(), QStringLiteral("MediaPlayer1"))->hasBackend());
}

void TestForm1Layout::controlsHaveCaptionTipAndLimit_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("tip");
    // tip defaults to empty for controls that have no tool tip; & marks the access key in a
    // caption, as Qt shows it.
    auto row = [](const char *name, const char *caption, const char *tip = "") {
        QTest::newRow(name) << QString::fromUtf8(name) << QString::fromUtf8(caption) << QString::fromUtf8(tip);
    };
    row("AddNew", "Add &new Character", "Click this to add another character to the list");
    row("btnAdd", "Add", "Adds the information to the list as a new entry");
    row("btnClear", "Clea&r", "Clear all entry fields");
    row("btnCancel", "Cance&l Change", "Change the current record to the new information");
    row("btnDelete", "&Delete From List", "Delete current selection from the list");
    row("btnEdit", "Ed&it", "Edit the current selection");
    row("Command5", "&Hide");
    row("Command1", "&Show Stat Rankings");
    row("btnCompare", "&Compare...", "Compare characters side by side");
    row("Command3", "&Add >>");
    row("btnSubplotDelete", "&Delete");
    row("SubplotEdit", "<< &Edit");
    row("CancelSP", "&Cancel");
    row("Label7", "Bio:");
    row("Label14", "Trump card/Picture");
    row("Label30", "Subplots for Amberite");
    row("Label34", "Sub-plot name:");
    row("cptSubplot", "Subplot Description");
    row("lblShapeShift", "Shape Shiflting:");
    row("lblDataWarfare", "Warefare");
    row("lblPowers", "Powers:");
    row("txtName", "", "Enter a name (required)");
    row("txtPsyche", "", "Enter Psyche (required)");
    row("txtStrength", "", "Enter Strength (Required)");
    row("txtEndurance", "", "Enter Endurance (Required)");
    row("txtWarfare", "", "Enter Warefare (Required)");
    row("txtLuck", "", "Enter an integer for luck (required)");
}

void TestForm1Layout::controlsHaveCaptionTipAndLimit()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, tip);
    auto *control = find<QWidget>(&m_fixture.window(), name);
    QVERIFY(control);
    QCOMPARE(control->toolTip(), tip);
    // Only buttons and labels have their caption compared; for any other control, such as the
    // entry boxes with empty captions, only the tool tip is checked.
    if (auto *button = qobject_cast<QPushButton *>(control))
        QCOMPARE(button->text(), caption);
    else if (auto *label = qobject_cast<QLabel *>(control))
        QCOMPARE(label->text(), caption);
}

void TestForm1Layout::entryBoxesStartUp_data()
{
    // The columns are the input limit, whether the box is enabled at start-up, and its starting
    // text. The name, attribute, luck, moon stone and reserve boxes start disabled, while the
    // seven power boxes and SubplotName start enabled, with the power boxes holding "0".
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("maxLength");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("text");
    QTest::newRow("txtName") << "txtName" << 50 << false << "";
    for (const char *name : {"txtPsyche", "txtStrength", "txtEndurance", "txtWarfare"})
        QTest::newRow(name) << name << 10 << false << "";
    QTest::newRow("txtLuck") << "txtLuck" << 4 << false << "";
    QTest::newRow("txtMoonStones") << "txtMoonStones" << 5 << false << "0";
    QTest::newRow("txtPointsInReserve") << "txtPointsInReserve" << 5 << false << "0";
    for (const char *name : {"txtPattern", "txtLogrus", "txtTrump", "txtShapeShift", "txtPowerWords",
                             "txtSorcery", "txtConjuration"})
        QTest::newRow(name) << name << 5 << true << "0";
    QTest::newRow("SubplotName") << "SubplotName" << 50 << true << "";
}

void TestForm1Layout::entryBoxesStartUp()
{
    QFETCH(QString, name);
    QFETCH(int, maxLength);
    QFETCH(bool, enabled);
    QFETCH(QString, text);
    auto *box = find<QLineEdit>(&m_fixture.window(), name);
    QVERIFY(box);
    QCOMPARE(box->maxLength(), maxLength);
    QCOMPARE(box->isEnabled(), enabled);
    QCOMPARE(box->text(), text);
}

void TestForm1Layout::menuBarHoldsItemsInOrder()
{
    // A menu-bar entry that opens a menu is named by its QMenu, and a plain action by its own
    // object name.
    const QList<QAction *> bar = m_fixture.window().menuBar()->actions();
    QStringList names;
    for (QAction *action : bar)
        names << (action->menu() ? action->menu()->objectName() : action->objectName());
    QCOMPARE(names, (QStringList{"mnuFile", "mnuEdit", "mnuMusic", "mnuPicture", "mnuView", "mnuAbout"}));
    auto *file = find<QMenu>(&m_fixture.window(), QStringLiteral("mnuFile"));
    QCOMPARE(file->title(), QStringLiteral("&File"));
    names.clear();
    // The File entries are named the same way, since any of them may open a submenu; the View
    // entries are read by action name only.
    for (QAction *action : file->actions())
        names << (action->menu() ? action->menu()->objectName() : action->objectName());
    QCOMPARE(names, (QStringList{"mnuNew", "mnuOpen", "mnuOpenRecent", "mnuSave", "mnuSaveInPlace", "mnuSaveAs",
                                 "mnuAppend", "mnuImportCsv", "mnuExportCsv", "mnuExportPage", "mnuClose", "mnuPrint",
                                 "mnuExportPdf", "mnuExit"}));
    auto *view = find<QMenu>(&m_fixture.window(), QStringLiteral("mnuView"));
    QCOMPARE(view->title(), QStringLiteral("&View"));
    names.clear();
    for (QAction *action : view->actions())
        names << action->objectName();
    QCOMPARE(names, (QStringList{"mnuCards", "mnuCompare", "mnuHistory", "mnuPlotMap"}));
}

void TestForm1Layout::menuItems_data()
{
    // The columns are the caption with its & access mark and whether the item starts enabled; of
    // these items, only Append and Close start disabled.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("mnuNew") << "mnuNew" << "&New" << true;
    QTest::newRow("mnuOpen") << "mnuOpen" << "&Open" << true;
    QTest::newRow("mnuSave") << "mnuSave" << "&Save" << true;
    QTest::newRow("mnuSaveInPlace") << "mnuSaveInPlace" << "Sa&ve to File..." << true;
    QTest::newRow("mnuSaveAs") << "mnuSaveAs" << "Save &As..." << true;
    QTest::newRow("mnuAppend") << "mnuAppend" << "Appen&d to Current File" << false;
    QTest::newRow("mnuImportCsv") << "mnuImportCsv" << "&Import CSV..." << true;
    QTest::newRow("mnuExportCsv") << "mnuExportCsv" << "Expor&t as CSV..." << true;
    QTest::newRow("mnuExportPage") << "mnuExportPage" << "Export Part&y Page..." << true;
    QTest::newRow("mnuClose") << "mnuClose" << "&Close" << false;
    QTest::newRow("mnuExit") << "mnuExit" << "E&xit" << true;
    QTest::newRow("mnuMusic") << "mnuMusic" << "Add &Music" << true;
    QTest::newRow("mnuPicture") << "mnuPicture" << "Add &Picture" << true;
    QTest::newRow("mnuPrint") << "mnuPrint" << "&Print..." << true;
    QTest::newRow("mnuExportPdf") << "mnuExportPdf" << "&Export as PDF..." << true;
    QTest::newRow("mnuCards") << "mnuCards" << "C&ards" << true;
    QTest::newRow("mnuCompare") << "mnuCompare" << "&Compare..." << true;
    QTest::newRow("mnuHistory") << "mnuHistory" << "&History..." << true;
    QTest::newRow("mnuPlotMap") << "mnuPlotMap" << "&Plot Map..." << true;
    QTest::newRow("mnuAbout") << "mnuAbout" << "A&bout" << true;
}

void TestForm1Layout::menuItems()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(bool, enabled);
    auto *item = find<QAction>(&m_fixture.window(), name);
    QVERIFY(item);
    QCOMPARE(item->text(), caption);
    QCOMPARE(item->isEnabled(), enabled);
}

void TestForm1Layout::tabOrderFollowsEntryForm()
{
    // Every control the chain must reach, in the order Tab visits them; btnAdd comes right after
    // txtLuck, and the dta controls follow lstRank.
    const QStringList expected{
        "txtName",     "txtPsyche",      "txtStrength", "txtEndurance",  "txtWarfare",
        "txtLuck",     "btnAdd",         "txtPattern",  "txtLogrus",     "txtTrump",
        "txtShapeShift", "txtPowerWords", "txtSorcery", "txtConjuration", "btnCancel",
        "txtMoonStones", "txtPointsInReserve", "Command5", "btnEdit",     "btnClear",
        "btnDelete",   "lstRank",        "dtaPattern",  "dtaLogrus",     "dtaTrump",
        "dtaShapeShift", "dtaPowerWords", "dtaSorcery", "dtaConjuration", "MediaPlayer1",
        "AddNew",      "Command1"};
    QStringList chain;
    QWidget *first = find<QWidget>(&m_fixture.window(), QStringLiteral("txtName"));
    QWidget *widget = first;
    // Walks the circular focus chain once, from txtName back to txtName, keeping only the listed
    // names at their first visit; anything else in the chain, and any repeat, is skipped.
    do {
        QString name = widget->objectName();
        // MediaPlayer1's keyboard focus goes to a child set as its focus proxy, and that child is
        // counted as MediaPlayer1 itself.
        if (widget->parentWidget() && widget->parentWidget()->objectName() == QStringLiteral("MediaPlayer1")
            && widget == widget->parentWidget()->focusProxy())
            name = QStringLiteral("MediaPlayer1");
        if (expected.contains(name) && !chain.contains(name))
            chain << name;
        widget = widget->nextInFocusChain();
    } while (widget != first);
    QCOMPARE(chain, expected);
}

// From the filter box, Tab reaches the list it filters, also with cards.
void TestForm1Layout::tabFromFilterGoesToTheList_data()
{
    QTest::addColumn<bool>("cards");
    QTest::addColumn<QString>("list");
    QTest::newRow("rows") << false << QStringLiteral("lstRank");
    QTest::newRow("cards") << true << QStringLiteral("lstCards");
}

void TestForm1Layout::tabFromFilterGoesToTheList()
{
    QFETCH(bool, cards);
    QFETCH(QString, list);
    // With mnuCards checked, Tab from the filter must reach lstCards; unchecked, it must reach
    // lstRank.
    find<QAction>(&m_fixture.window(), QStringLiteral("mnuCards"))->setChecked(cards);
    auto *filter = find<QLineEdit>(&m_fixture.window(), QStringLiteral("txtFilter"));
    filter->setFocus();
    QTest::keyClick(filter, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), list);
}

void TestForm1Layout::tabFromLuckGoesToAdd()
{
    // Clicked first because the entry boxes start disabled, and a disabled box cannot take focus.
    GuiDriver::click(&m_fixture.window(), QStringLiteral("AddNew"));
    auto *luck = find<QLineEdit>(&m_fixture.window(), QStringLiteral("txtLuck"));
    luck->setFocus();
    QTest::keyClick(luck, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("btnAdd"));
}

void TestForm1Layout::hideTogglesListAndFrame()
{
    auto *list = find<QTreeWidget>(&m_fixture.window(), QStringLiteral("lstRank"));
    auto *frame = find<QGroupBox>(&m_fixture.window(), QStringLiteral("Characterdata"));
    auto *remove = find<QPushButton>(&m_fixture.window(), QStringLiteral("btnDelete"));
    // Geometry in parent coordinates, taken before hiding, so that a shift caused by the hidden
    // list would show up.
    const QRect removePlace = remove->geometry();
    auto *filter = find<QWidget>(&m_fixture.window(), QStringLiteral("txtFilter"));
    auto *summary = find<QWidget>(&m_fixture.window(), QStringLiteral("lblSummary"));
    // Command5 hides the list together with the frame, the filter box and the summary label; a
    // second click shows all four again.
    GuiDriver::click(&m_fixture.window(), QStringLiteral("Command5"));
    QVERIFY(!list->isVisible());
    QVERIFY(!frame->isVisible());
    QVERIFY(!filter->isVisible());
    QVERIFY(!summary->isVisible());
    // The hidden list keeps its room: nothing moves into it.
    QCoreApplication::processEvents();
    QCOMPARE(remove->geometry(), removePlace);
    // The caption still reads &Hide while the controls are hidden.
    auto *hide = find<QPushButton>(&m_fixture.window(), QStringLiteral("Command5"));
    QCOMPARE(hide->text(), QStringLiteral("&Hide"));
    GuiDriver::click(&m_fixture.window(), QStringLiteral("Command5"));
    QVERIFY(list->isVisible());
    QVERIFY(frame->isVisible());
    QVERIFY(filter->isVisible());
    QVERIFY(summary->isVisible());
}

namespace {

// Room a push button or a box needs around its text, as the style's own size
// hints give it.
constexpr int ButtonPadding = 8;

// Drops each & that is not followed by another &: "Add &new Character" becomes "Add new
// Character", and in "a&&b" only the second & goes, leaving "a&b" as it shows on screen.
QString withoutAccessMark(QString caption)
{
    return caption.remove(QRegularExpression(QStringLiteral("&(?!&)")));
}

// A caption fits when its advance plus ButtonPadding is within the button's width and the font
// height plus 4 is within its height. The caption checked here need not be the one the button
// shows now.
bool captionFits(const QPushButton *button, const QString &caption)
{
    const QFontMetrics metrics = button->fontMetrics();
    return metrics.horizontalAdvance(withoutAccessMark(caption)) + ButtonPadding <= button->width()
           && metrics.height() + 4 <= button->height();
}

} // namespace

void TestForm1Layout::noCaptionIsClipped_data()
{
    QTest::addColumn<QSize>("extra");
    QTest::addColumn<qreal>("fontScale");
    // Design and grown sizes with the design font, then desktop fonts 1.25 and 1.5 times the
    // design point size, the last also grown.
    QTest::newRow("design size") << QSize(0, 0) << 1.0;
    QTest::newRow("grown") << QSize(300, 200) << 1.0;
    QTest::newRow("a desktop font a quarter larger") << QSize(0, 0) << 1.25;
    QTest::newRow("a desktop font half as large again, grown") << QSize(300, 200) << 1.5;
}

void TestForm1Layout::noCaptionIsClipped()
{
    QFETCH(QSize, extra);
    QFETCH(qreal, fontScale);
    // Only the scaled rows change the application font; they then call the fixture's showWindow so
    // the checks below see the window with the new font. cleanup restores the design font.
    if (fontScale != 1.0) {
        QFont desktopFont = m_designFont;
        desktopFont.setPointSizeF(m_designFont.pointSizeF() * fontScale);
        QApplication::setFont(desktopFont);
        m_fixture.showWindow();
    }
    grow(&m_fixture.window(), extra);
    // The captions of every state, and the widest values a box or label shows.
    const QList<std::pair<const char *, const char *>> otherCaptions{
        {"btnAdd", "Change"}, {"SubplotEdit", "Change >>"}, {"SubplotEdit", "<< Edit"}};
    // Button captions that other states show must already fit at the sizes measured now.
    for (const auto &[name, caption] : otherCaptions)
        QVERIFY2(captionFits(find<QPushButton>(&m_fixture.window(), QString::fromLatin1(name)),
                             QString::fromLatin1(caption)),
                 name);
    // -32768, the lowest qint16 value, is six characters wide; the label checks below measure
    // these labels with it.
    for (const char *name : {"dtaPsyche", "dtaMoonStones", "dtaPointsInReserve"})
        find<QLabel>(&m_fixture.window(), QString::fromLatin1(name))->setText(QStringLiteral("-32768"));

    for (const QPushButton *button : m_fixture.window().findChildren<QPushButton *>()) {
        // Empty captions are skipped because there is no text to clip.
        if (!button->text().isEmpty())
            QVERIFY2(captionFits(button, button->text()), qPrintable(button->objectName()));
    }
    for (const QLabel *label : m_fixture.window().findChildren<QLabel *>()) {
        // Word-wrapped labels are skipped because they break text over lines instead of widening;
        // for the rest, the size hint must fit in both directions.
        if (label->wordWrap() || label->text().isEmpty())
            continue;
        QVERIFY2(label->sizeHint().width() <= label->width(), qPrintable(label->objectName()));
        QVERIFY2(label->sizeHint().height() <= label->height(), qPrintable(label->objectName()));
    }
    for (const QLineEdit *box : m_fixture.window().findChildren<QLineEdit *>()) {
        // Line edits inside a QFileDialog belong to that dialog, not to this layout.
        if (box->parentWidget()->inherits("QFileDialog"))
            continue;
        QVERIFY2(box->minimumSizeHint().height() <= box->height(), qPrintable(box->objectName()));
        // Short numeric boxes must show their full limit of digits: for txtLuck, four eights plus
        // 8 pixels of padding must fit within its 44 pixels.
        if (box->maxLength() <= 5) {
            const int widest = box->fontMetrics().horizontalAdvance(QString(box->maxLength(), u'8'));
            QVERIFY2(widest + ButtonPadding <= box->width(), qPrintable(box->objectName()));
        }
    }
    // Each group box must be at least as wide as its minimum size hint, so its contents are not
    // squeezed.
    for (const QGroupBox *frame : m_fixture.window().findChildren<QGroupBox *>())
        QVERIFY(frame->minimumSizeHint().width() <= frame->width());
}

void TestForm1Layout::markedColumnCaptionsFit()
{
    auto *list = find<QTreeWidget>(&m_fixture.window(), QStringLiteral("lstRank"));
    QHeaderView *header = list->header();
    int total = 0;
    // Clicking a header marks its caption with " ^". Each marked caption must still fit its
    // section, and the sections together must fit the list's viewport, so no horizontal scrolling
    // is needed.
    for (int column = 0; column < header->count(); ++column) {
        GuiDriver::clickColumn(list, column);
        QVERIFY(list->headerItem()->text(column).endsWith(QStringLiteral(" ^")));
        QVERIFY2(header->sectionSizeHint(column) <= header->sectionSize(column),
                 qPrintable(list->headerItem()->text(column)));
        total += header->sectionSize(column);
    }
    QVERIFY(total <= list->viewport()->width());
}

void TestForm1Layout::rankingsWindowStartsAtItsDesign()
{
    QWidget *rankings = openRankings();
    QVERIFY(rankings);
    // The rankings window starts at its design size, which is also its minimum, and can grow
    // wider.
    QCOMPARE(rankings->size(), QSize(1194, 596));
    QCOMPARE(rankings->minimumSize(), QSize(1194, 596));
    QVERIFY(rankings->maximumWidth() > rankings->width());
    QCOMPARE(placeOf(find<QWidget>(rankings, QStringLiteral("Command1"))), QRect(540, 8, 121, 33));
    const QStringList lists{"lstPsycheRankings", "lstStrengthRankings", "lstEnduranceRankings",
                            "lstWarfareRankings"};
    for (int i = 0; i < lists.size(); ++i) {
        // The lists are 281 wide with 15 between them, so their left edges are 16, 312, 608 and
        // 904. The last ends at 1185, and 9 pixels of margin reach the window's width of 1194.
        const int left = 16 + i * 296;
        QCOMPARE(placeOf(find<QWidget>(rankings, lists[i])), QRect(left, 64, 281, 521));
        auto *label = find<QLabel>(rankings, QStringLiteral("Label%1").arg(i + 1));
        // The heading stands on its list; its text is not cut.
        QCOMPARE(placeOf(label), QRect(left, 47, 281, 17));
        const QFontMetrics metrics = label->fontMetrics();
        QVERIFY2(metrics.horizontalAdvance(label->text()) <= label->contentsRect().width(),
                 qPrintable(label->text()));
        QVERIFY2(metrics.height() <= label->contentsRect().height(), qPrintable(label->text()));
    }
    // The update button's design size of 121 by 33 must hold the caption "Update Rankings".
    QVERIFY(captionFits(find<QPushButton>(rankings, QStringLiteral("Command1")), QStringLiteral("Update Rankings")));
}

// The four lists share what the window gains; the button stays in the middle
// above them.
void TestForm1Layout::rankingListsShareTheExtraRoom()
{
    QWidget *rankings = openRankings();
    QVERIFY(rankings);
    // The window gains 200 by 120. Each of the four lists takes a quarter of the width, 50, within
    // one pixel for rounding, and all of the height.
    grow(rankings, QSize(200, 120));
    const QStringList lists{"lstPsycheRankings", "lstStrengthRankings", "lstEnduranceRankings",
                            "lstWarfareRankings"};
    // Margins of 16 and 9 pixels, 15 between the lists.
    int left = 16;
    for (int i = 0; i < lists.size(); ++i) {
        const QRect list = placeOf(find<QWidget>(rankings, lists[i]));
        QCOMPARE(list.topLeft(), QPoint(left, 64));
        QVERIFY2(qAbs(list.width() - (281 + 50)) <= 1, qPrintable(lists[i]));
        QCOMPARE(list.height(), 521 + 120);
        const QRect label = placeOf(find<QWidget>(rankings, QStringLiteral("Label%1").arg(i + 1)));
        QCOMPARE(label, QRect(list.left(), 47, list.width(), 17));
        // The next list starts 15 pixels past this one's right edge.
        left = list.x() + list.width() + 15;
    }
    // After the loop, left - 15 is one past the last list's right edge; adding the 9-pixel margin
    // must give the window width, 1394 here.
    QCOMPARE(left - 15 + 9, rankings->width());
    const QRect update = placeOf(find<QWidget>(rankings, QStringLiteral("Command1")));
    QCOMPARE(update.size(), QSize(121, 33));
    // The room on each side of the button, inside the margins, differs by at most one pixel; at
    // design size both are 524, from 540 - 16 and 1194 - 9 - 661.
    const int roomLeft = update.x() - 16;
    const int roomRight = rankings->width() - 9 - (update.x() + update.width());
    QVERIFY(qAbs(roomLeft - roomRight) <= 1);
}

// The rankings window stands on the screen, beside the main window where
// the screen has room for both, at the main window's height.
void TestForm1Layout::rankingsOpenOnTheScreenBesideTheWindow()
{
    QWidget *rankings = openRankings();
    QVERIFY(rankings);
    // Frame geometries include the window decorations, so the placements compare whole windows.
    const QRect available = rankings->screen()->availableGeometry();
    const QRect frame = rankings->frameGeometry();
    const QRect main = m_fixture.window().frameGeometry();
    // The rankings window's top-left lies on the available screen, and the window either ends
    // within the screen's right edge or starts at its left edge.
    QVERIFY(available.contains(frame.topLeft()));
    QVERIFY(frame.right() <= available.right() || frame.left() == available.left());
    // Its top lines up with the main window's top.
    QCOMPARE(frame.top(), main.top());
    // The two frames must not overlap, but only when the screen is wide enough for both side by
    // side.
    if (available.width() >= main.width() + frame.width())
        QVERIFY(!frame.intersects(main));
}

// QTEST_MAIN builds the application and runs every private slot of the class; the .moc include
// compiles the meta-object code for this file's Q_OBJECT class.
QTEST_MAIN(TestForm1Layout)
#include "tst_form1layout.moc"
