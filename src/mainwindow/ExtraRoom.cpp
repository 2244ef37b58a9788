// The room a window has beyond its design, handed to chosen controls.

#include "mainwindow/ExtraRoom.h"

#include <QEvent>
#include <QHeaderView>
#include <QTreeWidget>

// The filter on area lets eventFilter share the room out on each resize.
ExtraRoom::ExtraRoom(QWidget *area) : QObject(area), m_area(area)
{
    area->installEventFilter(this);
}

void ExtraRoom::give(QWidget *control, Share share)
{
    // The geometry at this moment becomes the design place, so give() must be called before the
    // area grows; giving a control again replaces its entry.
    m_controls.insert(control, {control->geometry(), share});
}

void ExtraRoom::giveColumn(QTreeWidget *list, int column, double share)
{
    // The first list given is the one watched, and its header hook is installed only once.
    if (!m_list) {
        m_list = list;
        list->installEventFilter(this);
        // A user resize stores the new width less the share of the current extra: with a share of
        // 0.5, 100 extra pixels and a drag to 250, the base becomes 200, and at 140 extra the
        // column is 270.
        connect(list->header(), &QHeaderView::sectionResized, this, [this](int section, int, int width) {
            const auto room = m_columns.find(section);
            if (room != m_columns.end() && !m_widening)
                room->width = width - part(room->share, listExtraWidth());
        });
    }
    // The column's base width is its width when given.
    m_columns.insert(column, {share, list->columnWidth(column)});
}

// For example, 0.5 of 101 pixels gives 50, so two halves take 100 and never 102.
int ExtraRoom::part(double share, int room)
{
    // Shares are rounded down, so that two halves never take more than all.
    return int(share * room);
}

int ExtraRoom::listExtraWidth() const
{
    // A list narrower than its minimum counts as having no extra room, never a negative amount.
    return std::max(0, m_list->width() - m_list->minimumWidth());
}

void ExtraRoom::widenColumns()
{
    // The flag keeps sectionResized, which fires for these widths too, from taking them as user
    // widths.
    m_widening = true;
    const int extra = listExtraWidth();
    for (auto room = m_columns.cbegin(); room != m_columns.cend(); ++room)
        m_list->setColumnWidth(room.key(), room->width + part(room->share, extra));
    m_widening = false;
}

bool ExtraRoom::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize) {
        if (watched == m_area)
            share();
        else if (watched == m_list)
            widenColumns();
    }
    return QObject::eventFilter(watched, event);
}

void ExtraRoom::share() const
{
    // Clamping at zero keeps controls in their design places when the area is smaller than its
    // minimum.
    const QSize extra = (m_area->size() - m_area->minimumSize()).expandedTo(QSize(0, 0));
    for (auto it = m_controls.cbegin(); it != m_controls.cend(); ++it) {
        const Designed &designed = it.value();
        const Share &share = designed.share;
        // With moveX 1 and growX 0, a control designed at x 10 sits at x 210 when the area is 200
        // pixels wider than its minimum.
        it.key()->setGeometry(designed.place.x() + part(share.moveX, extra.width()),
                              designed.place.y() + part(share.moveY, extra.height()),
                              designed.place.width() + part(share.growX, extra.width()),
                              designed.place.height() + part(share.growY, extra.height()));
    }
}
