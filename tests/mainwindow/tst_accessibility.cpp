/*
 * Checks, through Qt's accessibility interface, the name a screen reader gives each control of the
 * main window and of the rankings window, and the Alt access keys that the captions give. Each
 * test clears stored settings and sets up a fresh fixture in init, then tears it down in cleanup.
 * The rankings window is found as the Form4 child of the main window, or opened by clicking
 * Command1 the first time it is needed. So windows() yields the main window and then the rankings
 * window. In the data-driven name test, names listed in RankingLists are looked up in the rankings
 * window and all others in the main window.
 */
#include "GuiDriver.h"
#include "MainWindowFixture.h"
#include "ScriptedDialogs.h"
#include "mainwindow/Form1.h"
#include "model/Roster.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTest>

#include <memory>

using GuiDriver::find;

namespace {

// Returns the Name text of the control's accessible interface, or an empty string when Qt gives no
// interface for it.
QString accessibleName(QWidget *control)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(control);
    return face ? face->text(QAccessible::Name) : QString();
}

// The key that Alt takes to a caption's control, or none.
QKeySequence accessKey(const QString &caption)
{
    // QKeySequence::mnemonic reads the character after a single '&' and makes it upper case. So
    // "&Open" gives Alt+O, while a caption with no '&', or with only "&&", gives an empty
    // sequence.
    return QKeySequence::mnemonic(caption);
}

// The controls of a window that a keyboard or a screen reader reaches:
// buttons, boxes and lists, but not the parts Qt builds into a list or a
// menu bar.
bool isControlOf(const QWidget *window, const QWidget *widget)
{
    // Widgets that belong to another top-level window are left out, so each window counts only its
    // own controls. Header views and Qt's own qt_-named children are left out too, because they
    // are parts built into lists and menu bars.
    if (widget->window() != window || qobject_cast<const QHeaderView *>(widget)
        || widget->objectName().startsWith(QStringLiteral("qt_")))
        return false;
    // Only buttons, line edits, plain text edits and item views count; labels, frames and tab
    // pages return false.
    return qobject_cast<const QAbstractButton *>(widget) || qobject_cast<const QLineEdit *>(widget)
           || qobject_cast<const QPlainTextEdit *>(widget) || qobject_cast<const QAbstractItemView *>(widget);
}

// These lists live in the rankings window, so controlsAreNamedByTheirLabels looks for them there
// rather than in the main window.
const QStringList RankingLists{"lstPsycheRankings", "lstStrengthRankings", "lstEnduranceRankings",
                               "lstWarfareRankings"};

} // namespace

// What a screen reader says for each control of the main window and the
// rankings window, and the access keys that reach them.
class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void controlsAreNamedByTheirLabels_data();
    void controlsAreNamedByTheirLabels();
    void everyControlHasAName();
    void buttonsHaveAccessKeys();
    void noTwoControlsShareAnAccessKey_data();
    void noTwoControlsShareAnAccessKey();
    void accessKeyPressesItsButton();

private:
    // The rankings window, opened with "Show Stat Rankings".
    QWidget *rankings();
    // The main window first, then the rankings window, which is opened if it is not open yet.
    QList<QWidget *> windows();

    // m_roster and m_dialogs are references into m_fixture, so m_fixture must stay declared before
    // them for the references to bind to a constructed fixture.
    MainWindowFixture m_fixture;
    Roster &m_roster = m_fixture.roster();
    ScriptedDialogs &m_dialogs = m_fixture.dialogs();
};

void TestAccessibility::init()
{
    // Clears the application's stored settings before setup, so values saved by an earlier test or
    // run cannot change what the window shows.
    QSettings().clear();
    m_fixture.setUp();
}

void TestAccessibility::cleanup()
{
    m_fixture.tearDown();
}

QWidget *TestAccessibility::rankings()
{
    // Reuses a rankings window that is already open, so repeated calls in one test do not click
    // Command1 again.
    if (auto *window = m_fixture.window().findChild<QWidget *>(QStringLiteral("Form4")))
        return window;
    GuiDriver::click(&m_fixture.window(), QStringLiteral("Command1"));
    return find<QWidget>(&m_fixture.window(), QStringLiteral("Form4"));
}

QList<QWidget *> TestAccessibility::windows()
{
    return {&m_fixture.window(), rankings()};
}

void TestAccessibility::controlsAreNamedByTheirLabels_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("spoken");
    // Each row's tag is the control's object name, so a failing row names the control.
    auto row = [](const char *name, const char *spoken) {
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(spoken);
    };
    row("txtName", "Name");
    row("txtPsyche", "Psyche");
    row("txtStrength", "Strength");
    row("txtEndurance", "Endurance");
    row("txtWarfare", "Warfare");
    row("txtLuck", "Luck");
    row("txtMoonStones", "MoonStones");
    row("txtPointsInReserve", "Points in reserve");
    row("txtPattern", "Pattern Mastery:");
    row("txtLogrus", "Logrus Mastery:");
    row("txtTrump", "Trump Artistry:");
    row("txtShapeShift", "Shape Shiflting:");
    row("txtPowerWords", "Power Words:");
    row("txtSorcery", "Sorcery:");
    row("txtConjuration", "Conjuration:");
    row("dtaPattern", "Pattern Mastery:");
    row("dtaLogrus", "Logrus Mastery:");
    row("dtaTrump", "Trump Artistry:");
    row("dtaShapeShift", "Shape Shiflting:");
    row("dtaPowerWords", "Power Words:");
    row("dtaSorcery", "Sorcery:");
    row("dtaConjuration", "Conjuration:");
    row("lstRank", "Characters");
    row("Bio", "Bio:");
    row("Thumbnail", "Trump card/Picture");
    row("SubplotName", "Sub-plot name:");
    row("Subplottext", "Sub-plot text");
    row("lstSubplots", "Subplots");
    row("lstPsycheRankings", "Psyche Rankings:");
    row("lstStrengthRankings", "Strength Rankings:");
    row("lstEnduranceRankings", "Endurance Rankings:");
    row("lstWarfareRankings", "Warfare Rankings:");
}

void TestAccessibility::controlsAreNamedByTheirLabels()
{
    QFETCH(QString, name);
    QFETCH(QString, spoken);
    // Picks the window to search, for example "lstWarfareRankings" in the rankings window and
    // "txtLuck" in the main window.
    QWidget *window = RankingLists.contains(name) ? rankings() : &m_fixture.window();
    QCOMPARE(accessibleName(find<QWidget>(window, name)), spoken);
}

void TestAccessibility::everyControlHasAName()
{
    // Every qualifying widget of both windows must have a non-empty name; the object name is the
    // failure message.
    for (QWidget *window : windows()) {
        for (QWidget *control : window->findChildren<QWidget *>()) {
            if (!isControlOf(window, control))
                continue;
            QVERIFY2(!accessibleName(control).isEmpty(), qPrintable(control->objectName()));
        }
    }
}

void TestAccessibility::buttonsHaveAccessKeys()
{
    for (QWidget *window : windows()) {
        for (const QPushButton *button : window->findChildren<QPushButton *>()) {
            // Skips buttons that live in another top-level window parented to this one; that
            // window's buttons are checked on its own turn.
            if (button->window() != window)
                continue;
            // For btnAdd the check below is recorded as an expected failure, and Continue lets the
            // loop go on to the remaining buttons.
            if (button->objectName() == QStringLiteral("btnAdd"))
                QEXPECT_FAIL("", "The caption is compared as it is by the code and tests that use it", Continue);
            QVERIFY2(!accessKey(button->text()).isEmpty(), qPrintable(button->objectName()));
        }
    }
}

void TestAccessibility::noTwoControlsShareAnAccessKey_data()
{
    // Tabs 0 to 2 are the main window's tab pages; -1 selects the rankings window, which has no
    // tabs and no menu bar.
    QTest::addColumn<int>("tab");
    QTest::newRow("Character Entry") << 0;
    QTest::newRow("Details") << 1;
    QTest::newRow("Subplots") << 2;
    QTest::newRow("rankings window") << -1;
}

// Controls on the other tabs are hidden, and a hidden control takes no key;
// the menu bar and the tab captions are always there.
void TestAccessibility::noTwoControlsShareAnAccessKey()
{
    QFETCH(int, tab);
    QStringList captions;
    // Starts from the rankings window. A tab index replaces it with that tab's page and adds the
    // tab and menu captions, which can be reached from any tab.
    const QWidget *page = rankings();
    if (tab >= 0) {
        auto *tabs = find<QTabWidget>(&m_fixture.window(), QStringLiteral("SSTab1"));
        page = tabs->widget(tab);
        for (int i = 0; i < tabs->count(); ++i)
            captions << tabs->tabText(i);
        for (const QAction *item : m_fixture.window().menuBar()->actions())
            captions << item->text();
    }
    for (const QAbstractButton *button : page->findChildren<QAbstractButton *>())
        captions << button->text();
    // Only labels that have a buddy count, because a label's access key moves focus to its buddy
    // and a label with none takes no key.
    for (const QLabel *label : page->findChildren<QLabel *>()) {
        if (label->buddy())
            captions << label->text();
    }
    // Maps each key to the first caption that took it. For example "&Edit" followed by "&exit"
    // both give Alt+E, and the failure message names both captions.
    QHash<QKeySequence, QString> taken;
    for (const QString &caption : captions) {
        const QKeySequence key = accessKey(caption);
        if (key.isEmpty())
            continue;
        QVERIFY2(!taken.contains(key), qPrintable(QStringLiteral("\"%1\" and \"%2\" share %3")
                                                       .arg(taken.value(key), caption, key.toString())));
        taken.insert(key, caption);
    }
}

// A button shows itself pressed for a moment before it clicks.
void TestAccessibility::accessKeyPressesItsButton()
{
    // Alt+H must reach a button that hides lstRank, and Alt+N one that enables txtName.
    // QTRY_VERIFY polls because the click lands only after the pressed moment.
    auto *list = find<QWidget>(&m_fixture.window(), QStringLiteral("lstRank"));
    QTest::keyClick(&m_fixture.window(), Qt::Key_H, Qt::AltModifier);
    QTRY_VERIFY(!list->isVisible());
    QTest::keyClick(&m_fixture.window(), Qt::Key_N, Qt::AltModifier);
    QTRY_VERIFY(find<QLineEdit>(&m_fixture.window(), QStringLiteral("txtName"))->isEnabled());
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
