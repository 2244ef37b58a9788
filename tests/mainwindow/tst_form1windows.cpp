/*
 * Checks the windows the main window opens beside itself: the stat rankings window, the About box
 * and the picture windows. Each test starts from a fresh fixture built in init. Characters are
 * added through the entry form with GuiDriver::addCharacter, whose values are name, Psyche,
 * Strength, Endurance, Warfare and Luck. rankings finds the one ranking window among the main
 * window's children, and ranking and rosterNames read list rows as text, so the tests compare what
 * the user would see.
 */
#include "GuiDriver.h"
#include "MainWindowFixture.h"
#include "ScriptedDialogs.h"
#include "mainwindow/Form1.h"
#include "model/Roster.h"
#include "windows/Form2.h"
#include "windows/Form3.h"
#include "windows/Form4.h"
#include "windows/frmAbout.h"

#include <QAction>
#include <QLabel>
#include <QPointer>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include <memory>

using GuiDriver::click;
using GuiDriver::find;

// The windows the main window opens: the stat rankings and the About box,
// and closing them with the main window.
class TestForm1Windows : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void showStatRankingsOpensOneEmptyWindow();
    void rankingsWithAnEmptyRoster();
    void psycheRanksPointsAndRankWords();
    void updateRestoresTheLuckOrder();
    void aboutOpensOnce();
    void closingTheMainWindowClosesTheOthers();

private:
    QTreeWidget *list() const { return find<QTreeWidget>(&m_fixture.window(), QStringLiteral("lstRank")); }
    void trigger(const char *name) { find<QAction>(&m_fixture.window(), QString::fromLatin1(name))->trigger(); }
    Form4 *rankings() const;
    // Each row of a ranking list as "rank name".
    QStringList ranking(const char *listName) const;
    QStringList rosterNames() const;

    MainWindowFixture m_fixture;
    Roster &m_roster = m_fixture.roster();
    ScriptedDialogs &m_dialogs = m_fixture.dialogs();
};

void TestForm1Windows::init()
{
    m_fixture.setUp();
}

void TestForm1Windows::cleanup()
{
    m_fixture.tearDown();
}

Form4 *TestForm1Windows::rankings() const
{
    const QList<Form4 *> windows = m_fixture.window().findChildren<Form4 *>();
    return windows.size() == 1 ? windows.first() : nullptr;
}

QStringList TestForm1Windows::ranking(const char *listName) const
{
    QStringList rows;
    const auto *rankingList = find<QTreeWidget>(rankings(), QString::fromLatin1(listName));
    // Column 0 holds the rank and column 1 the name, giving rows such as "1 High".
    for (int i = 0; i < rankingList->topLevelItemCount(); ++i)
        rows << rankingList->topLevelItem(i)->text(0) + u' ' + rankingList->topLevelItem(i)->text(1);
    return rows;
}

QStringList TestForm1Windows::rosterNames() const
{
    QStringList names;
    // Column 1 of the roster list holds the name.
    for (int row = 0; row < list()->topLevelItemCount(); ++row)
        names << list()->topLevelItem(row)->text(1);
    return names;
}

void TestForm1Windows::showStatRankingsOpensOneEmptyWindow()
{
    GuiDriver::addCharacter(&m_fixture.window(), {"Anna", "1", "2", "3", "4", "5"});
    // A second click must still leave a single window, since rankings() returns null for two.
    click(&m_fixture.window(), QStringLiteral("Command1"));
    click(&m_fixture.window(), QStringLiteral("Command1"));
    Form4 *window = rankings();
    QVERIFY(window);
    QVERIFY(window->isWindow());
    QVERIFY(window->isVisible());
    // The lists stay empty until the ranking window's own Command1 is clicked.
    QCOMPARE(ranking("lstPsycheRankings"), QStringList());
    QCOMPARE(ranking("lstWarfareRankings"), QStringList());
    // The main window stays usable.
    GuiDriver::addCharacter(&m_fixture.window(), {"Bob", "1", "2", "3", "4", "5"});
    QCOMPARE(m_roster.RosterCount(), 2);
}

void TestForm1Windows::rankingsWithAnEmptyRoster()
{
    click(&m_fixture.window(), QStringLiteral("Command1"));
    click(rankings(), QStringLiteral("Command1"));
    // With an empty roster, Update gives only this message and leaves the lists empty.
    QCOMPARE(m_dialogs.messageTexts(), QStringList{QStringLiteral("No Amberites to rank")});
    QCOMPARE(ranking("lstPsycheRankings"), QStringList());
}

void TestForm1Windows::psycheRanksPointsAndRankWords()
{
    // Psyche -5, "Amber" and 3 rank High, Mid, Low, so Amber ranks between the two numbers.
    // Strength 1, 2, 3 gives the same order.
    GuiDriver::addCharacter(&m_fixture.window(), {"Low", "-5", "1", "1", "1", "0"});
    GuiDriver::addCharacter(&m_fixture.window(), {"Mid", "Amber", "2", "1", "1", "0"});
    GuiDriver::addCharacter(&m_fixture.window(), {"High", "3", "3", "1", "1", "0"});
    click(&m_fixture.window(), QStringLiteral("Command1"));
    click(rankings(), QStringLiteral("Command1"));

    QCOMPARE(ranking("lstPsycheRankings"), (QStringList{"1 High", "2 Mid", "3 Low"}));
    QCOMPARE(ranking("lstStrengthRankings"), (QStringList{"1 High", "2 Mid", "3 Low"}));
    // Endurance and Warfare are all equal: each keeps the previous ranking.
    QCOMPARE(ranking("lstEnduranceRankings"), (QStringList{"1 High", "2 Mid", "3 Low"}));
    // Nothing was sorted in the roster list, so it is back in name order.
    QCOMPARE(rosterNames(), (QStringList{"High", "Low", "Mid"}));
    // Update leaves the selection at index 0 and shows no message.
    QCOMPARE(m_fixture.window().CurrentIndex(), 0);
    QCOMPARE(m_dialogs.messages().size(), 0);
}

void TestForm1Windows::updateRestoresTheLuckOrder()
{
    GuiDriver::addCharacter(&m_fixture.window(), {"Anna", "9", "1", "1", "1", "2"});
    GuiDriver::addCharacter(&m_fixture.window(), {"Bob", "5", "3", "1", "1", "8"});
    GuiDriver::addCharacter(&m_fixture.window(), {"Cleo", "7", "2", "1", "1", "-1"});
    // Column 6 is Luck. The sort puts Bob (8), Anna (2) and Cleo (-1) in that order, so row 3 is
    // Cleo at roster index 2.
    GuiDriver::clickColumn(list(), 6);
    QCOMPARE(m_fixture.window().SortedBy(), SortKey::Luck);
    GuiDriver::clickRow(list(), 3);
    QCOMPARE(m_fixture.window().CurrentIndex(), 2);

    click(&m_fixture.window(), QStringLiteral("Command1"));
    click(rankings(), QStringLiteral("Command1"));
    // Psyche 9, 7, 5 ranks Anna, Cleo, Bob. Afterwards the roster list is back in Luck order with
    // Bob ranked 1, the selection is reset to index 0 and the sort key is still Luck.
    QCOMPARE(ranking("lstPsycheRankings"), (QStringList{"1 Anna", "2 Cleo", "3 Bob"}));
    QCOMPARE(rosterNames(), (QStringList{"Bob", "Anna", "Cleo"}));
    QCOMPARE(GuiDriver::rowTexts(list()).at(0), QStringLiteral("1|Bob|5|3|1|1|8"));
    QCOMPARE(m_fixture.window().CurrentIndex(), 0);
    QCOMPARE(m_fixture.window().SortedBy(), SortKey::Luck);
}

void TestForm1Windows::aboutOpensOnce()
{
    // The second trigger must not open a second box. The one box is a non-modal top-level window
    // with its title, version text and icon.
    trigger("mnuAbout");
    trigger("mnuAbout");
    const QList<frmAbout *> boxes = m_fixture.window().findChildren<frmAbout *>();
    QCOMPARE(boxes.size(), 1);
    QVERIFY(boxes.first()->isVisible());
    QVERIFY(boxes.first()->isWindow());
    QVERIFY(!boxes.first()->isModal());
    QCOMPARE(boxes.first()->windowTitle(), QStringLiteral("About Kestrin"));
    QCOMPARE(find<QLabel>(boxes.first(), QStringLiteral("lblVersion"))->text(), QStringLiteral("Version 1.0.0"));
    QVERIFY(!boxes.first()->windowIcon().isNull());
    QVERIFY(!m_fixture.window().windowIcon().isNull());
}

void TestForm1Windows::closingTheMainWindowClosesTheOthers()
{
    GuiDriver::addCharacter(&m_fixture.window(), {"Anna", "1", "2", "3", "4", "5"});
    GuiDriver::clickRow(list(), 1);
    click(&m_fixture.window(), QStringLiteral("Command1"));
    trigger("mnuAbout");
    trigger("mnuPicture");
    // Tab 1 shows the Thumbnail label, and a click on it opens the Form3 window, the fourth one
    // watched.
    find<QTabWidget>(&m_fixture.window(), QStringLiteral("SSTab1"))->setCurrentIndex(1);
    QTest::mouseClick(find<QLabel>(&m_fixture.window(), QStringLiteral("Thumbnail")), Qt::LeftButton);
    // A QPointer becomes null when its window is deleted, so the final loop can tell deleted
    // windows from hidden ones.
    const QList<QPointer<QWidget>> others{rankings(), m_fixture.window().findChild<frmAbout *>(),
                                          m_fixture.window().findChild<Form2 *>(), m_fixture.window().findChild<Form3 *>()};
    for (const QPointer<QWidget> &window : others)
        QVERIFY(window && window->isVisible());

    // A cancelled close keeps them.
    m_dialogs.answerMessage(MessageAnswer::Cancel);
    QVERIFY(!m_fixture.window().close());
    for (const QPointer<QWidget> &window : others)
        QVERIFY(window && window->isVisible());

    // No drops the unsaved Anna and lets the close go ahead.
    m_dialogs.answerMessage(MessageAnswer::No);
    QVERIFY(m_fixture.window().close());
    // Any deletion posted with deleteLater happens only when DeferredDelete events are delivered.
    // They are sent here so every pointer can already be null below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const QPointer<QWidget> &window : others)
        QVERIFY(!window);
}

QTEST_MAIN(TestForm1Windows)
#include "tst_form1windows.moc"
