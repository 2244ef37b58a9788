/*
 * Runs the program on Qt's offscreen platform with one 1280 x 720 screen, read from a config file
 * written at start, and opens each window through the main window's actions and buttons. Each
 * opener helper first builds the state its window needs, such as a saved roster for History or an
 * added and clicked character for rename and Add Picture, then returns the visible top-level
 * widget by object name. Data functions turn the openers into rows, so each check runs once per
 * window, with cleared settings and a fresh fixture. The size check tears down and sets up the
 * fixture within one row to stand for the next start of the program.
 */
#include "GuiDriver.h"
#include "MainWindowFixture.h"
#include "ScriptedDialogs.h"
#include "mainwindow/Form1.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QHash>
#include <QKeySequence>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <functional>

using GuiDriver::find;

namespace {

// A screen of 1280 x 720 pixels, the smallest the program is laid out for.
const char SmallScreen[] = R"({"screens": [{"name": "small", "x": 0, "y": 0, "width": 1280, "height": 720,
    "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";

// The key that Alt takes to a caption's control, or none.
QKeySequence accessKey(const QString &caption)
{
    // Alt plus the letter after a single ampersand, so "&Open" gives Alt+O; a caption without one,
    // such as "Save", gives the empty sequence that the callers skip or reject.
    return QKeySequence::mnemonic(caption);
}

// A sheet from another program, which the import window asks about.
const QByteArray ForeignSheet = "Party of four\nName,Str.,Endur.,Notes\nAnna,3,Amber,Scout\n";

} // namespace

// Every window the program opens, opened as a user opens it from the main
// window on a small screen: each fits the screen, the resizable ones come
// back at the size they were closed at, and every menu item and button has
// an access key no other control in reach shares. Links the window layer
// whole, as tst_modules does, so that the modules load as in the program.
class TestEveryWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opensWithinTheScreen_data();
    void opensWithinTheScreen();
    void comesBackAtItsSize_data();
    void comesBackAtItsSize();
    void buttonsHaveUniqueAccessKeys_data();
    void buttonsHaveUniqueAccessKeys();
    void menuItemsHaveUniqueAccessKeys_data();
    void menuItemsHaveUniqueAccessKeys();

private:
    using Opener = std::function<QWidget *(TestEveryWindow &)>;
    void addWindowRows();
    // The action is found by object name and triggered as a click on it would, so no menu has to
    // be shown first.
    void trigger(const char *name) { find<QAction>(&m_fixture.window(), QString::fromLatin1(name))->trigger(); }
    QWidget *topLevel(const char *objectName) const;
    void addAndSaveOne();
    void selectOne();

    QWidget *mainWindow() { return &m_fixture.window(); }
    QWidget *rankings();
    QWidget *compare();
    QWidget *history();
    QWidget *plotMap();
    QWidget *importWindow();
    QWidget *renameWindow();
    QWidget *addPicture();
    QWidget *about();

    MainWindowFixture m_fixture;
    // Members initialise in declaration order, so m_fixture exists before this reference is taken
    // from it.
    ScriptedDialogs &m_dialogs = m_fixture.dialogs();
};

// Lets QTest::addColumn and QFETCH carry the opener as a row value.
Q_DECLARE_METATYPE(std::function<QWidget *(TestEveryWindow &)>)

void TestEveryWindow::init()
{
    // Window sizes saved by an earlier row would otherwise open this row's windows at that size.
    QSettings().clear();
    m_fixture.setUp();
}

void TestEveryWindow::cleanup()
{
    m_fixture.tearDown();
}

QWidget *TestEveryWindow::topLevel(const char *objectName) const
{
    // Only a visible window counts, so a closed window of the same name that has not yet been
    // deleted is not returned.
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QLatin1String(objectName) && window->isVisible())
            return window;
    }
    // qFail only records the failure; the nullptr makes the caller's QVERIFY(window) end the row.
    QTest::qFail(qPrintable(QStringLiteral("No window named %1 is open").arg(objectName)), __FILE__, __LINE__);
    return nullptr;
}

void TestEveryWindow::addAndSaveOne()
{
    GuiDriver::addCharacter(mainWindow(), {"Anna", "3", "Amber", "10", "-2", "4"});
    // The answer is queued before mnuSave runs, because the save asks for its file while
    // triggered.
    m_dialogs.answerFile(m_fixture.path(QStringLiteral("party.txt")));
    trigger("mnuSave");
}

QWidget *TestEveryWindow::rankings()
{
    GuiDriver::click(mainWindow(), QStringLiteral("Command1"));
    return topLevel("Form4");
}

QWidget *TestEveryWindow::compare()
{
    trigger("mnuCompare");
    return topLevel("CompareWindow");
}

QWidget *TestEveryWindow::history()
{
    // History is opened only after a save, so the roster has a file.
    addAndSaveOne();
    trigger("mnuHistory");
    return topLevel("HistoryWindow");
}

QWidget *TestEveryWindow::plotMap()
{
    trigger("mnuPlotMap");
    return topLevel("frmPlotMap");
}

QWidget *TestEveryWindow::importWindow()
{
    // The sheet is written first and its path queued as the answer to the file request that
    // mnuImportCsv makes.
    m_dialogs.answerFile(m_fixture.writeFile(QStringLiteral("sheet.csv"), ForeignSheet));
    trigger("mnuImportCsv");
    return topLevel("CsvImportWindow");
}

void TestEveryWindow::selectOne()
{
    GuiDriver::addCharacter(mainWindow(), {"Anna", "3", "Amber", "10", "-2", "4"});
    GuiDriver::clickRow(find<QTreeWidget>(mainWindow(), QStringLiteral("lstRank")), 1);
}

QWidget *TestEveryWindow::renameWindow()
{
    // Rename and Add Picture are opened with a character added and its row clicked in lstRank.
    selectOne();
    trigger("mnuRename");
    return topLevel("RenameWindow");
}

QWidget *TestEveryWindow::addPicture()
{
    selectOne();
    trigger("mnuPicture");
    return topLevel("Form2");
}

QWidget *TestEveryWindow::about()
{
    trigger("mnuAbout");
    return topLevel("frmAbout");
}

void TestEveryWindow::addWindowRows()
{
    QTest::addColumn<Opener>("open");
    // The fixture's window is already open, so this row opens nothing.
    QTest::newRow("main window") << Opener(&TestEveryWindow::mainWindow);
    QTest::newRow("rankings") << Opener(&TestEveryWindow::rankings);
    QTest::newRow("Compare") << Opener(&TestEveryWindow::compare);
    QTest::newRow("History") << Opener(&TestEveryWindow::history);
    QTest::newRow("Plot Map") << Opener(&TestEveryWindow::plotMap);
    QTest::newRow("import") << Opener(&TestEveryWindow::importWindow);
    QTest::newRow("rename") << Opener(&TestEveryWindow::renameWindow);
    QTest::newRow("Add Picture") << Opener(&TestEveryWindow::addPicture);
    QTest::newRow("About") << Opener(&TestEveryWindow::about);
}

void TestEveryWindow::opensWithinTheScreen_data()
{
    addWindowRows();
}

void TestEveryWindow::opensWithinTheScreen()
{
    QFETCH(Opener, open);
    QWidget *window = open(*this);
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QRect available = window->screen()->availableGeometry();
    // Shows the offscreen config took effect; on a larger screen the containment check below would
    // prove nothing.
    QCOMPARE(available.size(), QSize(1280, 720));
    // frameGeometry includes the title bar and borders, so the whole window, frame included, must
    // lie on the screen.
    QVERIFY2(available.contains(window->frameGeometry()),
             qPrintable(QStringLiteral("%1 x %2 at %3, %4")
                            .arg(window->frameGeometry().width())
                            .arg(window->frameGeometry().height())
                            .arg(window->frameGeometry().x())
                            .arg(window->frameGeometry().y())));
}

void TestEveryWindow::comesBackAtItsSize_data()
{
    QTest::addColumn<Opener>("open");
    // Only windows whose size is expected back after a restart are listed; the fixed dialogs and
    // the main window are not.
    QTest::newRow("rankings") << Opener(&TestEveryWindow::rankings);
    QTest::newRow("Compare") << Opener(&TestEveryWindow::compare);
    QTest::newRow("History") << Opener(&TestEveryWindow::history);
    QTest::newRow("Plot Map") << Opener(&TestEveryWindow::plotMap);
    QTest::newRow("import") << Opener(&TestEveryWindow::importWindow);
}

void TestEveryWindow::comesBackAtItsSize()
{
    QFETCH(Opener, open);
    QPointer<QWidget> window = open(*this);
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // The 40 pixels spare leave room for the frame around the new size.
    const QSize room = window->screen()->availableGeometry().size() - QSize(40, 40);
    // Smaller than it opened at, or larger where it cannot be smaller.
    QSize left = (window->size() - QSize(37, 23)).expandedTo(window->minimumSizeHint()).boundedTo(room);
    if (left == window->size())
        left = (window->size() + QSize(37, 23)).boundedTo(room);
    // A window at both its smallest and the room's size can be neither shrunk nor grown, and the
    // row fails rather than pass unchanged.
    QVERIFY(left != window->size());
    window->resize(left);
    // QTRY waits, because the platform may apply the resize after resize() returns.
    QTRY_COMPARE(window->size(), left);
    const QString name = window->objectName();
    window->close();
    // The QPointer turns null for a window deleted on close; one that is only hidden passes by not
    // being visible.
    QTRY_VERIFY(window.isNull() || !window->isVisible());

    // The main window a user starts next time.
    m_fixture.tearDown();
    // init does not run again here, so the settings written on close survive into this second
    // start.
    m_fixture.setUp();
    // The same opener rebuilds the state the window needs, since the restarted main window has
    // none.
    QWidget *again = open(*this);
    QVERIFY(again);
    QCOMPARE(again->objectName(), name);
    QCOMPARE(again->size(), left);
}

void TestEveryWindow::buttonsHaveUniqueAccessKeys_data()
{
    addWindowRows();
}

// Controls on the main window's other tabs are hidden, and a hidden control
// takes no key; the menu bar and the tab captions are always there.
void TestEveryWindow::buttonsHaveUniqueAccessKeys()
{
    QFETCH(Opener, open);
    QWidget *window = open(*this);
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QList<QWidget *> pages{window};
    // On the main window each page of SSTab1 is checked on its own with only that page current;
    // other windows are checked whole.
    auto *tabs = window->findChild<QTabWidget *>(QStringLiteral("SSTab1"));
    if (tabs) {
        pages.clear();
        for (int i = 0; i < tabs->count(); ++i)
            pages << tabs->widget(i);
    }
    for (QWidget *page : pages) {
        if (tabs)
            tabs->setCurrentWidget(page);
        QStringList captions;
        // Tab captions and menu bar items are added for every page, because they stay reachable
        // whichever page is shown.
        if (auto *main = qobject_cast<QMainWindow *>(window)) {
            for (int i = 0; i < tabs->count(); ++i)
                captions << tabs->tabText(i);
            for (const QAction *item : main->menuBar()->actions())
                captions << item->text();
        }
        for (QAbstractButton *button : page->findChildren<QAbstractButton *>()) {
            // Buttons of other windows found as children, hidden ones and uncaptioned ones are
            // skipped.
            if (button->window() != window || !button->isVisibleTo(window) || button->text().isEmpty())
                continue;
            // "Add" becomes "Change" as the entry form's state does, and the
            // program and its users know it by those words.
            if (button->objectName() != QLatin1String("btnAdd"))
                QVERIFY2(!accessKey(button->text()).isEmpty(), qPrintable(button->text()));
            // btnAdd's caption still joins the clash check even though it need not carry a key.
            captions << button->text();
        }
        for (const QLabel *label : page->findChildren<QLabel *>()) {
            // A label with a buddy passes its key to that buddy, so only those labels count.
            if (label->buddy() && label->window() == window)
                captions << label->text();
        }
        for (const QGroupBox *group : page->findChildren<QGroupBox *>()) {
            // Only a checkable group box acts on its title's key.
            if (group->isCheckable())
                captions << group->title();
        }
        QHash<QKeySequence, QString> taken;
        for (const QString &caption : std::as_const(captions)) {
            const QKeySequence key = accessKey(caption);
            if (key.isEmpty())
                continue;
            // The first caption to take a key is kept, and a later one with the same key fails the
            // row, naming both and the page; "&Open" and "&Options" both give Alt+O.
            QVERIFY2(!taken.contains(key), qPrintable(QStringLiteral("\"%1\" and \"%2\" share %3 on %4")
                                                           .arg(taken.value(key), caption, key.toString(),
                                                                page->objectName())));
            taken.insert(key, caption);
        }
    }
}

void TestEveryWindow::menuItemsHaveUniqueAccessKeys_data()
{
    QTest::addColumn<QString>("menu");
    for (const char *menu : {"mnuFile", "mnuEdit", "mnuView", "mnuOpenRecent", "mnuRosterList"})
        QTest::newRow(menu) << QString::fromLatin1(menu);
}

void TestEveryWindow::menuItemsHaveUniqueAccessKeys()
{
    QFETCH(QString, menu);
    // A roster and a set open, so that every item that depends on them is there.
    addAndSaveOne();
    auto *items = find<QMenu>(mainWindow(), menu);
    QVERIFY(items);
    // Emitting aboutToShow without showing the menu lets a menu that fills its items as it opens
    // do so before they are read.
    emit items->aboutToShow();
    QHash<QKeySequence, QString> taken;
    int captioned = 0;
    for (const QAction *item : items->actions()) {
        // Unlike buttons, every visible menu item must have a key, with no exception.
        if (item->isSeparator() || !item->isVisible())
            continue;
        ++captioned;
        const QKeySequence key = accessKey(item->text());
        QVERIFY2(!key.isEmpty(), qPrintable(item->text()));
        QVERIFY2(!taken.contains(key), qPrintable(QStringLiteral("\"%1\" and \"%2\" share %3")
                                                       .arg(taken.value(key), item->text(), key.toString())));
        taken.insert(key, item->text());
    }
    // A menu with no visible items would otherwise pass without checking anything.
    QVERIFY(captioned > 0);
}

int main(int argc, char **argv)
{
    // The folder must live until qExec returns, since the platform reads the file when the
    // application starts.
    QTemporaryDir folder;
    const QString screens = folder.filePath(QStringLiteral("screens.json"));
    QFile file(screens);
    // A failed write ends the run before any test, rather than testing on some other screen.
    if (!file.open(QIODevice::WriteOnly) || file.write(SmallScreen) < 0 || !file.flush())
        return 1;
    file.close();
    // Set before QApplication is constructed, because the platform plugin is chosen and configured
    // then.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.toLocal8Bit());
    QApplication app(argc, argv);
    TestEveryWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_everywindow.moc"
