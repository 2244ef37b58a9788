/*
 * Tests TabControl on a shown QTabWidget with three tabs. setCaption should rename only the
 * current tab, and caption() should return the full text even when the tab shows a shortened form
 * ending in QChar(0x2026). An ampersand in a caption appears doubled in the tab text and never
 * acts as an access key. init builds a fresh widget before every test function and data row, and
 * cleanup destroys it. Each test wraps that widget in its own TabControl. everyTabInView processes
 * pending events first, so the bar's layout after a rename is settled before its geometry is read.
 */
#include "widgets/TabControl.h"

#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <memory>

// Three tabs as wide as the main window's, the first one current.
class TestTabControl : public QObject
{
    Q_OBJECT

private slots:
    // Because init runs before every row, each row starts with the three original captions and
    // with tab 0 current.
    void init();
    void cleanup();
    void ampersandShowsAsTyped_data();
    void ampersandShowsAsTyped();
    void longCaptionIsShortenedAndComesBackWhole_data();
    void longCaptionIsShortenedAndComesBackWhole();
    void shortCaptionIsShownAsItIs();
    void onlyTheCurrentTabIsRenamed();

private:
    bool everyTabInView() const;

    // The test owns the widget; resetting it in cleanup keeps one row's captions and current index
    // out of the next row.
    std::unique_ptr<QTabWidget> m_tabs;
};

namespace {

// Captions under test take the form "Character Entry (name)", so the shown text can be checked for
// this prefix.
const QString EntryCaption = QStringLiteral("Character Entry");

} // namespace

void TestTabControl::init()
{
    m_tabs = std::make_unique<QTabWidget>();
    m_tabs->addTab(new QWidget, EntryCaption);
    m_tabs->addTab(new QWidget, QStringLiteral("Details"));
    m_tabs->addTab(new QWidget, QStringLiteral("Subplots"));
    // This width fixes how much room a shortened caption gets on the bar.
    m_tabs->resize(913, 560);
    m_tabs->show();
    // The window must be active, or the Alt key clicks in ampersandShowsAsTyped would not reach
    // it.
    QVERIFY(QTest::qWaitForWindowActive(m_tabs.get()));
}

void TestTabControl::cleanup()
{
    m_tabs.reset();
}

bool TestTabControl::everyTabInView() const
{
    // Without this, the bar could still report the sizes it had before setCaption.
    QCoreApplication::processEvents();
    const QTabBar *bar = m_tabs->tabBar();
    if (bar->width() > m_tabs->width())
        return false;
    for (int i = 0; i < bar->count(); ++i) {
        // A tab counts as in view only when its whole rectangle lies inside the bar, so a clipped
        // last tab fails the check.
        if (!bar->rect().contains(bar->tabRect(i)))
            return false;
    }
    return true;
}

void TestTabControl::ampersandShowsAsTyped_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("between words") << QStringLiteral("Tom & Jerry");
    QTest::newRow("before a letter") << QStringLiteral("R&D");
    // The tab shows this as "A&&&&B", and undoing the doubling gives back "A&&B", so a doubled
    // ampersand must survive as two.
    QTest::newRow("doubled") << QStringLiteral("A&&B");
    QTest::newRow("at the end") << QStringLiteral("Bob&");
}

// A caption's "&" is no access key: Alt with the letter after it leaves the
// tab shown.
void TestTabControl::ampersandShowsAsTyped()
{
    QFETCH(QString, name);
    TabControl control(m_tabs.get());
    const QString caption = QStringLiteral("%1 (%2)").arg(EntryCaption, name);
    control.setCaption(caption);
    QCOMPARE(control.caption(), caption);
    QString shown = m_tabs->tabText(0);
    // The tab text holds every "&" doubled; turning each "&&" back into "&" must give the caption
    // exactly.
    QCOMPARE(shown.replace(QStringLiteral("&&"), QStringLiteral("&")), caption);

    // Tab 0 is left, so an Alt key that selected it would show up as a change of the current
    // index.
    m_tabs->setCurrentIndex(1);
    const qsizetype mark = name.indexOf(u'&');
    // Only "R&D" sends a key (Alt+D). In "Tom & Jerry" a blank follows the mark, in "A&&B" another
    // "&" follows it, and in "Bob&" mark + 1 equals the size.
    if (mark + 1 < name.size() && name.at(mark + 1).isLetter()) {
        // A letter's Qt::Key value equals the code of its upper-case form, which is why 'd' is
        // turned into 'D' first.
        const auto key = Qt::Key(name.at(mark + 1).toUpper().unicode());
        QTest::keyClick(m_tabs.get(), key, Qt::AltModifier);
    }
    QCOMPARE(m_tabs->currentIndex(), 1);
}

void TestTabControl::longCaptionIsShortenedAndComesBackWhole_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("a million letters") << QString(1000000, u'W');
    QTest::newRow("wide letters") << QString(200, u'W');
    QTest::newRow("characters of two halves") << QStringLiteral("\U0001F3B2").repeated(2000);
    QTest::newRow("with an ampersand") << QStringLiteral("Tom & ") + QString(1000, u'J');
}

void TestTabControl::longCaptionIsShortenedAndComesBackWhole()
{
    QFETCH(QString, name);
    TabControl control(m_tabs.get());
    const QString caption = QStringLiteral("%1 (%2)").arg(EntryCaption, name);
    control.setCaption(caption);

    // caption() must return the full text, not the shortened text the tab shows.
    QCOMPARE(control.caption(), caption);
    QVERIFY(control.caption().contains(EntryCaption));
    const QString shown = m_tabs->tabText(0);
    QVERIFY(shown.startsWith(EntryCaption + QStringLiteral(" (")));
    QVERIFY(shown.endsWith(QChar(0x2026)));
    QVERIFY(shown.size() < caption.size());
    // The unit just before the final mark must not be a high surrogate, so shortening never leaves
    // half of a character.
    QVERIFY(!shown.at(shown.size() - 2).isHighSurrogate());
    QVERIFY(everyTabInView());
}

void TestTabControl::shortCaptionIsShownAsItIs()
{
    TabControl control(m_tabs.get());
    control.setCaption(QStringLiteral("Character Entry (Bob)"));
    // A caption that fits is shown unchanged, with no end mark added.
    QCOMPARE(m_tabs->tabText(0), QStringLiteral("Character Entry (Bob)"));
    QCOMPARE(control.caption(), QStringLiteral("Character Entry (Bob)"));
}

void TestTabControl::onlyTheCurrentTabIsRenamed()
{
    TabControl control(m_tabs.get());
    // With 100000 letters, the caption cannot fit, so the tab shows a shortened form.
    const QString longCaption = QStringLiteral("Character Entry (%1)").arg(QString(100000, u'x'));
    control.setCaption(longCaption);
    m_tabs->setCurrentIndex(1);
    // caption() follows the current index, so after the switch it reports tab 1's text.
    QCOMPARE(control.caption(), QStringLiteral("Details"));

    control.setCaption(QStringLiteral("Bio & picture"));
    QCOMPARE(control.caption(), QStringLiteral("Bio & picture"));
    m_tabs->setCurrentIndex(0);
    // Renaming tab 1 leaves tab 0 alone, and its full 100000-letter caption comes back even though
    // the tab shows only a shortened form.
    QCOMPARE(control.caption(), longCaption);
    QVERIFY(everyTabInView());
}

// QTEST_MAIN creates the application object the widgets need and runs every private slot in order.
QTEST_MAIN(TestTabControl)
#include "tst_tabcontrol.moc"
