#pragma once

#include <QHash>
#include <QMap>
#include <QObject>
#include <QRect>
#include <QSize>

class QTreeWidget;
class QWidget;

// Hands the room a window has beyond its design size to chosen controls.
// At the design size every control keeps its designed place; as the area
// grows, each control moves and grows by its share of the extra width and
// height, and chosen columns of one list widen by their shares of the list's
// extra width; a width the user gives such a column is kept, and grows with
// the list.
class ExtraRoom : public QObject
{
    Q_OBJECT

public:
    // area is the widget whose growth is shared out; its minimum size is
    // the design size.
    explicit ExtraRoom(QWidget *area);

    // The shares of the extra width and height, from 0 to 1, by which the
    // control moves right and down and grows wider and taller.
    struct Share
    {
        double moveX = 0;
        double moveY = 0;
        double growX = 0;
        double growY = 0;
    };
    // The control's present geometry is its designed one.
    void give(QWidget *control, Share share);
    void giveColumn(QTreeWidget *list, int column, double share);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void share() const;
    static int part(double share, int room);
    int listExtraWidth() const;
    void widenColumns();

    struct Designed
    {
        QRect place;
        Share share;
    };
    QWidget *m_area;
    QHash<QWidget *, Designed> m_controls;
    struct ColumnRoom
    {
        double share;
        // The column's width at the list's design width.
        int width;
    };
    QTreeWidget *m_list = nullptr;
    QMap<int, ColumnRoom> m_columns;
    bool m_widening = false;
};
