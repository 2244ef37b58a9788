// The room a window has beyond its design, handed to chosen controls.

#include "mainwindow/ExtraRoom.h"

#include <QEvent>
#include <QHeaderView>
#include <QTreeWidget>

ExtraRoom::ExtraRoom(QWidget *area) : QObject(area), m_area(area)
{
    area->installEventFilter(this);
}

void ExtraRoom::give(QWidget *control, Share share)
{
    m_controls.insert(control, {control->geometry(), share});
}

void ExtraRoom::giveColumn(QTreeWidget *list, int column)
{
    m_list = list;
    m_column = column;
    m_columnWidth = list->columnWidth(column);
    list->installEventFilter(this);
    connect(list->header(), &QHeaderView::sectionResized, this, [this](int section, int, int width) {
        if (section == m_column && !m_widening)
            m_columnWidth = width - listExtraWidth();
    });
}

int ExtraRoom::listExtraWidth() const
{
    return std::max(0, m_list->width() - m_list->minimumWidth());
}

void ExtraRoom::widenColumn()
{
    m_widening = true;
    m_list->setColumnWidth(m_column, m_columnWidth + listExtraWidth());
    m_widening = false;
}

bool ExtraRoom::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize) {
        if (watched == m_area)
            share();
        else if (watched == m_list)
            widenColumn();
    }
    return QObject::eventFilter(watched, event);
}

void ExtraRoom::share() const
{
    const QSize extra = (m_area->size() - m_area->minimumSize()).expandedTo(QSize(0, 0));
    // Shares are rounded down, so that two halves never take more than all.
    const auto part = [](double share, int room) { return int(share * room); };
    for (auto it = m_controls.cbegin(); it != m_controls.cend(); ++it) {
        const Designed &designed = it.value();
        const Share &share = designed.share;
        it.key()->setGeometry(designed.place.x() + part(share.moveX, extra.width()),
                              designed.place.y() + part(share.moveY, extra.height()),
                              designed.place.width() + part(share.growX, extra.width()),
                              designed.place.height() + part(share.growY, extra.height()));
    }
}
