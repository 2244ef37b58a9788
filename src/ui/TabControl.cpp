#include "ui/TabControl.h"

#include <QFontMetrics>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>

namespace {

// A caption's text takes at most this share of the width of the tabs,
// leaving the rest to the other tabs.
constexpr int CaptionShareNumerator = 2;
constexpr int CaptionShareDenominator = 3;
// Measuring a text takes time for each of its characters; no tab holds more
// than these.
constexpr qsizetype LongestMeasuredCaption = 500;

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
    m_tabs->setTabText(index, shownCaption(caption).replace(u'&', QStringLiteral("&&")));
}

QString TabControl::shownCaption(const QString &caption) const
{
    QString shown = caption.first(std::min(caption.size(), LongestMeasuredCaption));
    if (shown.size() < caption.size()) {
        if (shown.back().isHighSurrogate())
            shown.chop(1);
        shown += QChar(0x2026); // the ellipsis
    }
    const int room = m_tabs->width() * CaptionShareNumerator / CaptionShareDenominator;
    return QFontMetrics(m_tabs->tabBar()->font()).elidedText(shown, Qt::ElideRight, room);
}
