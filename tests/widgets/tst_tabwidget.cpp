#include "widgets/TabControl.h"
#include "widgets/TabWidget.h"

#include <QLabel>
#include <QStackedWidget>
#include <QTabBar>
#include <QTest>

#include <memory>

// Renaming a tab of the main window's tab control moves its tab bar alone:
// the page's controls are not repainted, and the bar stands where a plain
// QTabWidget puts it.
class TestTabWidget : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void renamedTabRepaintsNoPage_data();
    void renamedTabRepaintsNoPage();
    void tallerTabBarStillMovesThePages();

private:
    // A tab widget of the kind given with three tabs, the first page holding
    // a label, shown.
    template <typename Tabs>
    std::unique_ptr<Tabs> shownTabs();

    std::unique_ptr<TabWidget> m_tabs;
    QLabel *m_label = nullptr;
    int m_labelPaints = 0;

    bool eventFilter(QObject *watched, QEvent *event) override;
};

template <typename Tabs>
std::unique_ptr<Tabs> TestTabWidget::shownTabs()
{
    auto tabs = std::make_unique<Tabs>();
    auto *page = new QWidget;
    new QLabel(QStringLiteral("Name"), page);
    tabs->addTab(page, QStringLiteral("Character Entry"));
    tabs->addTab(new QWidget, QStringLiteral("Details"));
    tabs->addTab(new QWidget, QStringLiteral("Subplots"));
    tabs->resize(913, 560);
    tabs->show();
    return tabs;
}

void TestTabWidget::init()
{
    m_tabs = shownTabs<TabWidget>();
    QVERIFY(QTest::qWaitForWindowExposed(m_tabs.get()));
    m_label = m_tabs->widget(0)->findChild<QLabel *>();
    m_label->installEventFilter(this);
    m_labelPaints = 0;
}

void TestTabWidget::cleanup()
{
    m_tabs.reset();
}

bool TestTabWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_label && event->type() == QEvent::Paint)
        ++m_labelPaints;
    return false;
}

void TestTabWidget::renamedTabRepaintsNoPage_data()
{
    QTest::addColumn<QString>("caption");
    QTest::newRow("longer") << "Character Entry (Bartholomew of the Long Name)";
    QTest::newRow("shorter") << "Entry";
}

void TestTabWidget::renamedTabRepaintsNoPage()
{
    QFETCH(QString, caption);
    const QRect pages = m_tabs->findChild<QStackedWidget *>()->geometry();
    TabControl(m_tabs.get()).setCaption(caption);
    QTest::qWait(50);

    QCOMPARE(m_labelPaints, 0);
    QCOMPARE(m_tabs->findChild<QStackedWidget *>()->geometry(), pages);
    // Where a plain tab widget puts a bar with the same captions.
    const auto plain = shownTabs<QTabWidget>();
    TabControl(plain.get()).setCaption(caption);
    QTest::qWait(50);
    QCOMPARE(m_tabs->tabBar()->geometry(), plain->tabBar()->geometry());
    QCOMPARE(m_tabs->tabText(0), plain->tabText(0));
}

// A larger tab font makes the bar taller, and the pages must move down:
// then the whole tab widget is laid out as QTabWidget lays it out.
void TestTabWidget::tallerTabBarStillMovesThePages()
{
    const auto pagesOf = [](const QTabWidget &tabs) { return tabs.findChild<QStackedWidget *>()->geometry(); };
    const QRect before = pagesOf(*m_tabs);
    const auto plain = shownTabs<QTabWidget>();
    for (QTabWidget *tabs : {static_cast<QTabWidget *>(m_tabs.get()), plain.get()}) {
        QFont large = tabs->tabBar()->font();
        large.setPointSize(large.pointSize() * 3);
        tabs->tabBar()->setFont(large);
        TabControl(tabs).setCaption(QStringLiteral("Character Entry (Al)"));
    }
    QTest::qWait(50);

    QVERIFY2(pagesOf(*m_tabs).top() > before.top(),
             qPrintable(QStringLiteral("%1 -> %2").arg(before.top()).arg(pagesOf(*m_tabs).top())));
    QCOMPARE(pagesOf(*m_tabs), pagesOf(*plain));
    QCOMPARE(m_tabs->tabBar()->geometry(), plain->tabBar()->geometry());
}

QTEST_MAIN(TestTabWidget)
#include "tst_tabwidget.moc"
