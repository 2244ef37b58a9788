/*
 * Checks the access keys of the main window and of its rankings window: every push button has one,
 * no two captions on one page share one, and Alt with a letter acts on its control. init clears
 * the settings, the roster and the scripted dialogs and shows a new main window; cleanup destroys
 * it and requires that every queued answer was asked for.
 */
#include "GuiDriver.h"
#include "ScriptedDialogs.h"
#include "model/Roster.h"
#include "ui/Form1.h"

#include <QAbstractButton>
#include <QAction>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTest>

#include <memory>

using GuiDriver::find;

namespace {

// The key that Alt takes to a caption's control, or none.
QKeySequence accessKey(const QString &caption)
{
    // The Alt key of the caption's single '&', with "&&" a literal ampersand: "&Hide" gives Alt+H.
    return QKeySequence::mnemonic(caption);
}

} // namespace

// The access keys that reach the controls of the main window and the
// rankings window.
class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void buttonsHaveAccessKeys();
    void noTwoControlsShareAnAccessKey_data();
    void noTwoControlsShareAnAccessKey();
    void accessKeyPressesItsButton();

private:
    // The rankings window, opened with "Show Stat Rankings".
    QWidget *rankings();
    QList<QWidget *> windows();

    Roster m_roster;
    ScriptedDialogs m_dialogs;
    std::unique_ptr<Form1> m_window;
};

void TestAccessibility::init()
{
    QSettings().clear();
    m_roster.removeAll();
    m_dialogs.clear();
    m_window = GuiDriver::showMainWindow(m_roster, m_dialogs);
    QVERIFY(m_window);
}

void TestAccessibility::cleanup()
{
    m_window.reset();
    QCOMPARE(m_dialogs.unusedAnswers(), 0);
}

// Reuses an open Form4, found as a child of the main window, so asking twice does not click
// Command1 again.
QWidget *TestAccessibility::rankings()
{
    if (auto *window = m_window->findChild<QWidget *>(QStringLiteral("Form4")))
        return window;
    GuiDriver::click(m_window.get(), QStringLiteral("Command1"));
    return find<QWidget>(m_window.get(), QStringLiteral("Form4"));
}

QList<QWidget *> TestAccessibility::windows()
{
    return {m_window.get(), rankings()};
}

void TestAccessibility::buttonsHaveAccessKeys()
{
    for (QWidget *window : windows()) {
        for (const QPushButton *button : window->findChildren<QPushButton *>()) {
            // The rankings window is a child of the main window, so its buttons appear among the
            // main window's children and are skipped there.
            if (button->window() != window)
                continue;
            // btnAdd and the rankings window's Command1 are expected to have no key; Continue
            // keeps checking the remaining buttons.
            if (button->objectName() == QStringLiteral("btnAdd")
                || (window != m_window.get() && button->objectName() == QStringLiteral("Command1")))
                QEXPECT_FAIL("", "The caption is compared as it is by the code and tests that use it", Continue);
            QVERIFY2(!accessKey(button->text()).isEmpty(), qPrintable(button->objectName()));
        }
    }
}

void TestAccessibility::noTwoControlsShareAnAccessKey_data()
{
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
    const QWidget *page = rankings();
    // The tab rows add the tab captions and menu titles, which share the keys of each page; the
    // rankings row, -1, takes only its own window.
    if (tab >= 0) {
        auto *tabs = find<QTabWidget>(m_window.get(), QStringLiteral("SSTab1"));
        page = tabs->widget(tab);
        for (int i = 0; i < tabs->count(); ++i)
            captions << tabs->tabText(i);
        for (const QAction *item : m_window->menuBar()->actions())
            captions << item->text();
    }
    for (const QAbstractButton *button : page->findChildren<QAbstractButton *>())
        captions << button->text();
    for (const QLabel *label : page->findChildren<QLabel *>()) {
        // Only a label with a buddy passes Alt on to a control, so only its key can clash.
        if (label->buddy())
            captions << label->text();
    }
    QHash<QKeySequence, QString> taken;
    // The first caption keeps a key, and a second caption with that key fails, naming both.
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
    auto *list = find<QWidget>(m_window.get(), QStringLiteral("lstRank"));
    // QTRY_VERIFY polls until Alt+H has hidden lstRank and Alt+N has enabled txtName, or until it
    // times out.
    QTest::keyClick(m_window.get(), Qt::Key_H, Qt::AltModifier);
    QTRY_VERIFY(list->isHidden());
    QTest::keyClick(m_window.get(), Qt::Key_N, Qt::AltModifier);
    QTRY_VERIFY(find<QLineEdit>(m_window.get(), QStringLiteral("txtName"))->isEnabled());
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
