#include "ui/TabControl.h"

#include <QTabWidget>

// Tab texts treat "&" as an access-key mark, so a literal one is doubled.

QString TabControl::caption() const
{
    QString text = m_tabs->tabText(m_tabs->currentIndex());
    return text.replace(QStringLiteral("&&"), QStringLiteral("&"));
}

void TabControl::setCaption(const QString &caption)
{
    QString text = caption;
    m_tabs->setTabText(m_tabs->currentIndex(), text.replace(u'&', QStringLiteral("&&")));
}
