// A tab widget whose renamed tabs move the tab bar alone.

#include "widgets/TabWidget.h"

#include <QEvent>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>

TabWidget::TabWidget(QWidget *parent) : QTabWidget(parent)
{
    connect(this, &QTabWidget::currentChanged, this, &TabWidget::nameAfterCurrentTab);
}

void TabWidget::nameAfterCurrentTab()
{
    QString caption = tabText(currentIndex());
    // "&&" shows one ampersand; a single one marks the access key.
    caption.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(u'&').replace(u'\x01', u'&');
    setAccessibleName(caption);
}

bool TabWidget::event(QEvent *event)
{
    if (event->type() == QEvent::LayoutRequest) {
        // A renamed tab asks for a new layout.
        nameAfterCurrentTab();
        if (placeTabBarAlone())
            return true;
    }
    return QTabWidget::event(event);
}

bool TabWidget::placeTabBarAlone()
{
    const auto *pages = findChild<QStackedWidget *>(QString(), Qt::FindDirectChildrenOnly);
    if (!pages || cornerWidget(Qt::TopLeftCorner) || cornerWidget(Qt::TopRightCorner))
        return false;
    QStyleOptionTabWidgetFrame option;
    initStyleOption(&option);
    if (style()->subElementRect(QStyle::SE_TabWidgetTabContents, &option, this) != pages->geometry())
        return false;
    tabBar()->setGeometry(style()->subElementRect(QStyle::SE_TabWidgetTabBar, &option, this));
    // The smallest size of the window may follow the tab bar's.
    updateGeometry();
    return true;
}
