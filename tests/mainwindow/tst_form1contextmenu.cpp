/*
 * Tests the roster list's context menu in the main window, with Anna and Bob added in init.
 * rightClickAt sends a right click to the window's native handle at a point mapped from the list's
 * viewport, then takes the active popup as the menu; rightClickRow turns a 1-based row into the
 * centre of its rectangle. The tests check the menu's captions and enabled state, that each access
 * key fires the same button click or action as the window's own command on the right-clicked row,
 * and that a click below the rows leaves the selection alone. cleanup closes any popup still open,
 * so it cannot catch input meant for the next test.
 */
#include "GuiDriver.h"
#include "MainWindowFixture.h"
#include "ScriptedDialogs.h"
#include "mainwindow/Form1.h"
#include "model/Roster.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

using GuiDriver::find;

// The roster list's context menu: a right-click selects its row as a click
// does, and the menu's items do what the window's commands do.
class TestForm1ContextMenu : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void rightClickSelectsTheRowAndOpensTheMenu();
    void itemsDoTheirCommands_data();
    void itemsDoTheirCommands();
    void itemsFollowTheirCommandsState();
    void rightClickBelowTheRowsKeepsTheSelection();

private:
    Form1 &window() const { return m_fixture.window(); }
    QTreeWidget *list() const { return find<QTreeWidget>(&window(), QStringLiteral("lstRank")); }
    // Right-clicks at pos of the list's rows; the menu that opened, or null.
    QMenu *rightClickAt(const QPoint &pos);
    // position counts rows from 1, so row 2 is topLevelItem(1), which is Bob.
    QMenu *rightClickRow(int position);
    static QStringList captionsOf(const QMenu *menu);

    MainWindowFixture m_fixture;
};

void TestForm1ContextMenu::init()
{
    m_fixture.setUp();
    GuiDriver::addCharacter(&window(), {"Anna", "1", "2", "3", "4", "5"});
    GuiDriver::addCharacter(&window(), {"Bob", "6", "7", "8", "9", "10"});
}

void TestForm1ContextMenu::cleanup()
{
    // A menu a test left open would still hold the mouse and keys after teardown.
    if (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
    m_fixture.tearDown();
}

QMenu *TestForm1ContextMenu::rightClickAt(const QPoint &pos)
{
    // Through the window, as the window system sends it: the window then
    // sends the context menu event after the press, as on the desktop.
    QTest::mouseClick(window().windowHandle(), Qt::RightButton, {}, list()->viewport()->mapTo(&window(), pos));
    // The menu is whatever popup is active after the click; the result is null if none opened or
    // the popup is not a QMenu.
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    // Returns null if the menu is never exposed, so the caller's QVERIFY(menu) fails before any
    // keys are sent to a menu that is not shown.
    if (menu && !QTest::qWaitForWindowExposed(menu))
        return nullptr;
    return menu;
}

QMenu *TestForm1ContextMenu::rightClickRow(int position)
{
    return rightClickAt(list()->visualItemRect(list()->topLevelItem(position - 1)).center());
}

QStringList TestForm1ContextMenu::captionsOf(const QMenu *menu)
{
    QStringList captions;
    for (const QAction *item : menu->actions())
        captions << item->text();
    return captions;
}

void TestForm1ContextMenu::rightClickSelectsTheRowAndOpensTheMenu()
{
    QMenu *menu = rightClickRow(2);
    QVERIFY(menu);
    QCOMPARE(menu->objectName(), QStringLiteral("mnuRosterList"));
    // The '&' markers give the access keys E, R, D, P and C that itemsDoTheirCommands presses.
    QCOMPARE(captionsOf(menu),
             (QStringList{"&Edit", "&Rename...", "&Delete", "Com&pare...", "&Copy Roster"}));
    for (const QAction *item : menu->actions())
        QVERIFY2(item->isEnabled(), qPrintable(item->text()));

    // Everything a left click shows follows the row.
    QCOMPARE(window().CurrentIndex(), 1);
    QCOMPARE(list()->selectedItems().size(), 1);
    QCOMPARE(list()->indexOfTopLevelItem(list()->selectedItems().constFirst()), 1);
    // The first tab's caption carries the selected character's name.
    QCOMPARE(find<QTabWidget>(&window(), QStringLiteral("SSTab1"))->tabText(0), QStringLiteral("Character Entry (Bob)"));
    QVERIFY(find<QPushButton>(&window(), QStringLiteral("btnDelete"))->isEnabled());
}

void TestForm1ContextMenu::itemsDoTheirCommands_data()
{
    QTest::addColumn<Qt::Key>("accessKey");
    QTest::addColumn<QString>("command");
    QTest::newRow("Edit") << Qt::Key_E << QStringLiteral("btnEdit");
    QTest::newRow("Rename") << Qt::Key_R << QStringLiteral("mnuRename");
    QTest::newRow("Delete") << Qt::Key_D << QStringLiteral("btnDelete");
    QTest::newRow("Compare") << Qt::Key_P << QStringLiteral("mnuCompare");
    QTest::newRow("Copy") << Qt::Key_C << QStringLiteral("mnuCopyRoster");
}

void TestForm1ContextMenu::itemsDoTheirCommands()
{
    QFETCH(Qt::Key, accessKey);
    QFETCH(QString, command);
    // The command may be a button or an action, found by object name. A spy on its clicked or
    // triggered signal counts how often the menu item fires it.
    std::unique_ptr<QSignalSpy> done;
    if (auto *button = window().findChild<QPushButton *>(command))
        done = std::make_unique<QSignalSpy>(button, &QPushButton::clicked);
    else
        done = std::make_unique<QSignalSpy>(find<QAction>(&window(), command), &QAction::triggered);
    // Emptied so that the Copy check sees only what the item put there.
    QGuiApplication::clipboard()->clear();

    // Row 1 is Anna, so every command must act on Anna rather than on Bob.
    QMenu *menu = rightClickRow(1);
    QVERIFY(menu);
    QTest::keyClick(menu, accessKey);
    QCOMPARE(done->size(), 1);
    QVERIFY(!menu->isVisible());

    // And they act on the row right-clicked.
    if (command == QStringLiteral("btnEdit")) {
        // Edit loads Anna's stats into the boxes; her Psyche was 1.
        QCOMPARE(find<QLineEdit>(&window(), QStringLiteral("txtPsyche"))->text(), QStringLiteral("1"));
    } else if (command == QStringLiteral("btnDelete")) {
        // Delete removes Anna and leaves only Bob.
        QCOMPARE(m_fixture.roster().RosterCount(), 1);
        QCOMPARE(m_fixture.roster().at(0).Name, QStringLiteral("Bob"));
    } else if (command == QStringLiteral("mnuRename")) {
        auto *renameWindow = window().findChild<QWidget *>(QStringLiteral("RenameWindow"));
        QVERIFY(renameWindow && renameWindow->isVisible());
        QCOMPARE(find<QLineEdit>(renameWindow, QStringLiteral("txtNewName"))->text(), QStringLiteral("Anna"));
        // Closed here so the rename window does not stay open into the next row.
        renameWindow->close();
    } else if (command == QStringLiteral("mnuCopyRoster")) {
        QVERIFY(QGuiApplication::clipboard()->text().contains(QStringLiteral("Anna")));
    }
}

// Delete From List stays disabled after a click whose picture could not be
// loaded; so does its item.
void TestForm1ContextMenu::itemsFollowTheirCommandsState()
{
    // Anna's picture path points to a missing file. Bob is selected and deleted first, so the
    // right click on row 1 selects Anna, whose picture then fails to load.
    m_fixture.roster().at(0).ImageFile = m_fixture.path(QStringLiteral("missing.png"));
    GuiDriver::clickRow(list(), 2);
    GuiDriver::click(&window(), QStringLiteral("btnDelete"));
    QMenu *menu = rightClickRow(1);
    QVERIFY(menu);
    QCOMPARE(m_fixture.dialogs().messageTexts(), QStringList{"Could not load image"});
    QVERIFY(find<QAction>(menu, QStringLiteral("mnuListEdit"))->isEnabled());
    QVERIFY(!find<QAction>(menu, QStringLiteral("mnuListDelete"))->isEnabled());
    // D on the disabled item triggers nothing, so the roster still holds Anna.
    QTest::keyClick(menu, Qt::Key_D);
    QCOMPARE(m_fixture.roster().RosterCount(), 1);
}

void TestForm1ContextMenu::rightClickBelowTheRowsKeepsTheSelection()
{
    GuiDriver::clickRow(list(), 2);
    const QRect last = list()->visualItemRect(list()->topLevelItem(1));
    // Three row heights below the last row lands in empty viewport space rather than on a row.
    QMenu *menu = rightClickAt(QPoint(last.center().x(), last.bottom() + 3 * last.height()));
    QVERIFY(menu);
    // The left click's selection of row 2 (index 1) survives the right click.
    QCOMPARE(window().CurrentIndex(), 1);
    QCOMPARE(list()->indexOfTopLevelItem(list()->selectedItems().value(0)), 1);
}

QTEST_MAIN(TestForm1ContextMenu)
#include "tst_form1contextmenu.moc"
