// The shown tab's caption, read and written as plain text.

#include "widgets/TabControl.h"

#include "widgets/DisplayText.h"

#include <QFontMetrics>
#include <QTabBar>
#include <QTabWidget>

namespace {

// A caption's text takes at most this share of the width of the tabs,
// leaving the rest to the other tabs.
constexpr int CaptionShareNumerator = 2;
constexpr int CaptionShareDenominator = 3;

} // namespace

// The whole caption is kept with its tab; a tab not yet renamed here has
// only its text, in which tab texts mark a literal "&" by doubling it.
QString TabControl::caption() const
{
    const int index = m_tabs->currentIndex();
    const QVariant whole = m_tabs->tabBar()->tabData(index);
    if (whole.isValid())
        return whole.toString();
    QString text = m_tabs->tabText(index);
    return text.replace(QStringLiteral("&&"), QStringLiteral("&"));
}

void TabControl::setCaption(const QString &caption)
{
    const int index = m_tabs->currentIndex();
    m_tabs->tabBar()->setTabData(index, caption);
    // Through the tab bar: QTabWidget::setTabText would lay out and repaint
    // every page at once, whatever the tab widget does with the change.
    m_tabs->tabBar()->setTabText(index, shownCaption(caption).replace(u'&', QStringLiteral("&&")));
}

QString TabControl::shownCaption(const QString &caption) const
{
    // Measuring a text takes time for each of its characters.
    const QString measured = DisplayText::shortened(caption);
    const int room = m_tabs->width() * CaptionShareNumerator / CaptionShareDenominator;
    return QFontMetrics(m_tabs->tabBar()->font()).elidedText(measured, Qt::ElideRight, room);
}
