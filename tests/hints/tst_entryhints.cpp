/*
 * Drives the main window through GuiDriver to check the hint label that appears under an entry box
 * while the user types a value the box will not store as written. Each test gets a fresh window
 * from MainWindowFixture in init, with AddNew already clicked, and cleanup tears it down. The
 * checks cover the hint text for each kind of box, where the label sits, that losing focus hides
 * it, and that Add still stores the typed values as before.
 */
#include "GuiDriver.h"
#include "MainWindowFixture.h"
#include "ScriptedDialogs.h"
#include "model/Roster.h"
#include "mainwindow/Form1.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

using GuiDriver::find;

// The hints under the entry boxes, typed into the main window.
class TestEntryHints : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void hintSaysWhatIsStored_data();
    void hintSaysWhatIsStored();
    void leavingTheBoxHidesTheHint();
    void addStoresAsBefore();

private:
    Form1 *window() const { return &m_fixture.window(); }
    // The same label, found by object name, is looked up for every box.
    QLabel *hintLabel() const { return find<QLabel>(window(), QStringLiteral("lblEntryHint")); }

    // Owns the window and the scripted dialogs; setUp and tearDown bracket each test.
    MainWindowFixture m_fixture;
};

void TestEntryHints::init()
{
    m_fixture.setUp();
    // Every test starts from a fresh window on which AddNew has already been clicked.
    GuiDriver::click(window(), QStringLiteral("AddNew"));
}

void TestEntryHints::cleanup()
{
    m_fixture.tearDown();
}

void TestEntryHints::hintSaysWhatIsStored_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // An empty expected text means no hint is shown: plain numbers, exact rank words and &H
    // hexadecimal are stored as typed.
    QTest::newRow("number") << "txtPsyche" << "12" << "";
    QTest::newRow("fraction") << "txtStrength" << "12.5" << "";
    QTest::newRow("rank word") << "txtEndurance" << "Chaos" << "";
    // Rank words must match in case, so a near miss in case or spelling gets a suggestion.
    QTest::newRow("rank word in small letters") << "txtPsyche" << "chaos"
                                                << "Not a rank word: did you mean Chaos?";
    QTest::newRow("misspelt rank word") << "txtWarfare" << "Ambre" << "Not a rank word: did you mean Amber?";
    // Other text is kept, and the sort value given is its leading digits: 12abc sorts as 12, 1,234
    // as 1, and P1 as 0.
    QTest::newRow("code") << "txtStrength" << "P1" << "Not a number or a rank word: kept as text, sorted as 0";
    QTest::newRow("leading number") << "txtEndurance" << "12abc"
                                    << "Not a number or a rank word: kept as text, sorted as 12";
    // Read as the filter and the summary read it: no number.
    QTest::newRow("thousands separator") << "txtPsyche" << "1,234"
                                         << "Not a number or a rank word: kept as text, sorted as 1";
    QTest::newRow("hexadecimal") << "txtWarfare" << "&H10" << "";
    // Power boxes drop a fraction, so 2.5 becomes 2. They store 0 for words and for values past
    // the 16-bit range, such as 40000.
    QTest::newRow("power word") << "txtSorcery" << "abc" << "Will be stored as 0";
    QTest::newRow("power too big") << "txtPattern" << "40000" << "Will be stored as 0";
    QTest::newRow("power fraction") << "txtTrump" << "2.5" << "Will be stored as 2";
    QTest::newRow("power whole") << "txtTrump" << "25" << "";
    // Luck rounds instead, 7.5 to 8. It refuses words and out-of-range values with the range
    // message, as Moon Stones does.
    QTest::newRow("luck fraction") << "txtLuck" << "7.5" << "Will be stored as 8";
    QTest::newRow("luck word") << "txtLuck" << "lots" << "Not a whole number from -32768 to 32767";
    QTest::newRow("moon stones too big") << "txtMoonStones" << "99999" << "Not a whole number from -32768 to 32767";
    QTest::newRow("points whole") << "txtPointsInReserve" << "-12" << "";
}

void TestEntryHints::hintSaysWhatIsStored()
{
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    auto *entry = find<QLineEdit>(window(), box);
    // The box's geometry is taken before typing, so a layout shift caused by the hint would show
    // in the last check.
    const QRect place = entry->geometry();
    entry->setFocus();
    GuiDriver::type(window(), box, text);
    QCOMPARE(hintLabel()->isVisible(), !expected.isEmpty());
    if (expected.isEmpty())
        return;
    QCOMPARE(hintLabel()->text(), expected);
    // Under the box, over the form, and nothing moved for it.
    QCOMPARE(hintLabel()->parentWidget(), entry->parentWidget());
    // QRect::bottom() is the last pixel row of the box, so one more is the row just beneath it.
    QCOMPARE(hintLabel()->y(), place.bottom() + 1);
    QVERIFY(hintLabel()->geometry().right() < entry->parentWidget()->width());
    QCOMPARE(entry->geometry(), place);
}

void TestEntryHints::leavingTheBoxHidesTheHint()
{
    find<QLineEdit>(window(), QStringLiteral("txtPsyche"))->setFocus();
    GuiDriver::type(window(), QStringLiteral("txtPsyche"), QStringLiteral("amber"));
    QVERIFY(hintLabel()->isVisible());
    // Tab moves focus to the next widget, which must hide the hint.
    QTest::keyClick(find<QLineEdit>(window(), QStringLiteral("txtPsyche")), Qt::Key_Tab);
    QVERIFY(!hintLabel()->isVisible());
}

// The hints only tell: Add keeps an attribute as typed and a power that is
// no whole number as 0.
void TestEntryHints::addStoresAsBefore()
{
    // Sorcery and Trump get texts whose hints warn, abc and 2.5, before addCharacter fills the
    // other boxes and adds.
    GuiDriver::type(window(), QStringLiteral("txtSorcery"), QStringLiteral("abc"));
    GuiDriver::type(window(), QStringLiteral("txtTrump"), QStringLiteral("2.5"));
    GuiDriver::addCharacter(window(), {"Mira", "chaos", "P1", "12abc", "Ambre", "3"});
    QCOMPARE(m_fixture.roster().RosterCount(), 1);
    const CharacterRecord &mira = m_fixture.roster().at(0);
    // Each attribute keeps the exact typed text, even where a hint suggested a rank word.
    QCOMPARE(mira.Psyche.text(), QStringLiteral("chaos"));
    QCOMPARE(mira.Strength.text(), QStringLiteral("P1"));
    QCOMPARE(mira.Endurance.text(), QStringLiteral("12abc"));
    QCOMPARE(mira.Warfare.text(), QStringLiteral("Ambre"));
    QCOMPARE(mira.Sorcery, qint16(0));
    QCOMPARE(mira.Trump, qint16(2));
    // Add raised no message box.
    QCOMPARE(m_fixture.dialogs().messageTexts(), QStringList());
}

// QTEST_MAIN creates a full QApplication, because these tests show widgets.
QTEST_MAIN(TestEntryHints)
#include "tst_entryhints.moc"
