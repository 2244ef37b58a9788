/*
 * Tests WindowGeometry, which is attached to a window with new and brings back the size and place
 * the window was closed at. keptOnScreen is tested as a pure function on rectangles. The other
 * tests show and close real windows, then build a second window with the same object name to see
 * what comes back. initTestCase sets the names that QSettings() takes its store from, and init
 * clears that store before each test. The last test drives the main window and the rankings window
 * through GuiDriver and ScriptedDialogs to check that both are remembered in the same way.
 */
#include "GuiDriver.h"
#include "ScriptedDialogs.h"
#include "desktop/WindowGeometry.h"
#include "document/RosterDocument.h"
#include "mainwindow/Form1.h"
#include "model/Roster.h"
#include "windows/Form4.h"

#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTest>

#include <memory>

namespace {

// A window of its own kind, stored under its own name.
std::unique_ptr<QWidget> newWindow()
{
    // Every window from this helper has the object name 'Probe', so a second window can find what
    // the first one stored.
    auto window = std::make_unique<QWidget>();
    window->setObjectName(QStringLiteral("Probe"));
    window->setMinimumSize(200, 150);
    return window;
}

QRect available(const QWidget *window)
{
    // The available geometry leaves out panels and docks, so it is the area the window must end up
    // inside.
    return window->screen()->availableGeometry();
}

} // namespace

// Windows come back at the size and place they were closed at, on the screen
// even when it has shrunk or gone since. The test's own HOME holds the
// settings.
class TestWindowGeometry : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void keptOnScreen_data();
    void keptOnScreen();
    void closedWindowComesBackAsLeft();
    void firstStartKeepsTheGivenPlace();
    void placeOffTheScreenComesBackOnIt_data();
    void placeOffTheScreenComesBackOnIt();
    void mainAndRankingsWindowsAreRemembered();
};

void TestWindowGeometry::initTestCase()
{
    // QSettings() with no arguments takes its location from these names; setting them once here
    // makes every test and WindowGeometry use the same store.
    QCoreApplication::setOrganizationName(QStringLiteral("Kestrin"));
    QCoreApplication::setApplicationName(QStringLiteral("Kestrin"));
}

void TestWindowGeometry::init()
{
    QSettings().clear();
}

void TestWindowGeometry::keptOnScreen_data()
{
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QSize>("smallest");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("kept");
    const QRect screen(0, 0, 800, 600);
    const QSize smallest(200, 150);
    QTest::newRow("on the screen") << QRect(100, 100, 300, 200) << smallest << screen << QRect(100, 100, 300, 200);
    // Frame 700,500 300x200 ends at 1000,700, past 800x600; moving it left 200 and up 100 gives
    // 500,400 and keeps the size.
    QTest::newRow("past the right and bottom edges")
        << QRect(700, 500, 300, 200) << smallest << screen << QRect(500, 400, 300, 200);
    // A frame at x 1900 is wholly off the screen; only x changes, to 800 - 300 = 500, because y
    // 100 already fits.
    QTest::newRow("on a screen that was right of it")
        << QRect(1900, 100, 300, 200) << smallest << screen << QRect(500, 100, 300, 200);
    QTest::newRow("above and left of it") << QRect(-50, -20, 300, 200) << smallest << screen << QRect(0, 0, 300, 200);
    // The available area starts at y 30, so y 0 is pushed down to 30 and x 10 stays.
    QTest::newRow("under a panel at the top")
        << QRect(10, 0, 300, 200) << smallest << QRect(0, 30, 800, 570) << QRect(10, 30, 300, 200);
    // A frame larger than the screen is cut to the available size and placed at its corner.
    QTest::newRow("larger than the screen")
        << QRect(100, 100, 1000, 900) << smallest << screen << QRect(0, 0, 800, 600);
    // When even the smallest size does not fit, the size stays at 900x700 and only the position
    // moves to the corner, so the result runs past the screen.
    QTest::newRow("smallest size larger than the screen")
        << QRect(100, 100, 900, 700) << QSize(900, 700) << screen << QRect(0, 0, 900, 700);
}

void TestWindowGeometry::keptOnScreen()
{
    QFETCH(QRect, frame);
    QFETCH(QSize, smallest);
    QFETCH(QRect, available);
    QFETCH(QRect, kept);
    QCOMPARE(WindowGeometry::keptOnScreen(frame, smallest, available), kept);
}

void TestWindowGeometry::closedWindowComesBackAsLeft()
{
    auto window = newWindow();
    // It is made before setGeometry and show, so it is present for the geometry the window has
    // when it closes.
    new WindowGeometry(window.get());
    window->setGeometry(120, 90, 420, 330);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const QRect left = window->geometry();
    // Closing is the point at which the geometry must be recorded, since the second window reads
    // it back without ever having been shown.
    window->close();

    auto again = newWindow();
    new WindowGeometry(again.get());
    // The check comes right after construction and before show, so the stored geometry has to be
    // applied as soon as WindowGeometry is created.
    QCOMPARE(again->geometry(), left);
}

void TestWindowGeometry::firstStartKeepsTheGivenPlace()
{
    auto window = newWindow();
    window->setGeometry(70, 60, 300, 200);
    // Here nothing is stored and WindowGeometry is made after setGeometry; the given place must be
    // left as it is.
    new WindowGeometry(window.get());
    QCOMPARE(window->geometry(), QRect(70, 60, 300, 200));
}

void TestWindowGeometry::placeOffTheScreenComesBackOnIt_data()
{
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<QSize>("size");
    // Measured from the bottom-right corner of today's screen.
    QTest::newRow("beyond the screen") << QPoint(2000, 1500) << QSize(400, 300);
    QTest::newRow("larger than the screen") << QPoint(-300, -300) << QSize(3000, 2500);
}

void TestWindowGeometry::placeOffTheScreenComesBackOnIt()
{
    QFETCH(QPoint, offset);
    QFETCH(QSize, size);
    auto window = newWindow();
    new WindowGeometry(window.get());
    // Where the window was left on a larger screen, or on one now gone.
    window->setGeometry(QRect(available(window.get()).bottomRight() + offset, size));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    window->close();

    auto again = newWindow();
    new WindowGeometry(again.get());
    again->show();
    QVERIFY(QTest::qWaitForWindowExposed(again.get()));
    // frameGeometry is checked rather than geometry, so the title bar and borders must also be on
    // the screen; the message shows the frame when they are not.
    QVERIFY2(available(again.get()).contains(again->frameGeometry()),
             qPrintable(QStringLiteral("%1,%2 %3x%4")
                            .arg(again->frameGeometry().x())
                            .arg(again->frameGeometry().y())
                            .arg(again->frameGeometry().width())
                            .arg(again->frameGeometry().height())));
}

void TestWindowGeometry::mainAndRankingsWindowsAreRemembered()
{
    Roster roster;
    ScriptedDialogs dialogs;
    std::unique_ptr<Form1> window = GuiDriver::showMainWindow(roster, dialogs);
    QVERIFY(window);
    // Taller only: the test screen is narrower than either window's design.
    const QSize mainSize = window->minimumSize() + QSize(0, 30);
    window->resize(mainSize);
    // Command1 opens the rankings window as a child of the main window, which is how findChild
    // finds it below.
    GuiDriver::click(window.get(), QStringLiteral("Command1"));
    // QPointer goes null instead of dangling when the first main window and its children are
    // destroyed by the reassignment below.
    QPointer<Form4> rankings = window->findChild<Form4 *>();
    QVERIFY(rankings);
    const QSize rankingsSize = rankings->minimumSize() + QSize(0, 20);
    rankings->resize(rankingsSize);
    // Closing the main window asks one message question, answered No here; the unusedAnswers check
    // at the end shows the answer was used.
    dialogs.answerMessage(MessageAnswer::No);
    QVERIFY(window->close());

    // A new main window over the same roster and dialogs must come back at the size stored when
    // the first one closed.
    window = GuiDriver::showMainWindow(roster, dialogs);
    QVERIFY(window);
    QCOMPARE(window->size(), mainSize);
    GuiDriver::click(window.get(), QStringLiteral("Command1"));
    rankings = window->findChild<Form4 *>();
    QVERIFY(rankings);
    QCOMPARE(rankings->size(), rankingsSize);
    QCOMPARE(dialogs.unusedAnswers(), 0);
}

QTEST_MAIN(TestWindowGeometry)
#include "tst_windowgeometry.moc"
