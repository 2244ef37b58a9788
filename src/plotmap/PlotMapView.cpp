// Zooming, panning and clicks on the plot map.

#include "plotmap/PlotMapView.h"

#include "plotmap/MapNode.h"

#include <QApplication>
#include <QMouseEvent>
#include <QShortcut>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

constexpr double ZoomStep = 1.25;
constexpr double SmallestZoom = 0.02;
constexpr double LargestZoom = 8.0;
// Below this the names on the nodes are too small to read.
constexpr double ReadableZoom = 0.6;

} // namespace

PlotMapView::PlotMapView(QWidget *parent) : QGraphicsView(parent)
{
    setDragMode(QGraphicsView::ScrollHandDrag);
    setRenderHint(QPainter::Antialiasing);
    // A zoom keeps the point under the mouse still; a resize keeps the middle of the view still.
    setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
    setResizeAnchor(QGraphicsView::AnchorViewCenter);
    // The shortcuts work wherever the focus is in the map's window.
    for (const QKeySequence &keys : {QKeySequence(QKeySequence::ZoomIn), QKeySequence(Qt::CTRL | Qt::Key_Equal)})
        connect(new QShortcut(keys, this), &QShortcut::activated,
                this, [this] { zoomBy(ZoomStep); });
    connect(new QShortcut(QKeySequence::ZoomOut, this),
            &QShortcut::activated, this, [this] { zoomBy(1 / ZoomStep); });
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_0), this),
            &QShortcut::activated, this, &PlotMapView::fitMap);
}

double PlotMapView::zoom() const
{
    // The shown code only ever scales both axes alike, so the horizontal factor is the whole zoom.
    return transform().m11();
}

void PlotMapView::zoomBy(double factor)
{
    // Held within 0.02 to 8: at a zoom of 7, a step of 1.25 asks for 8.75, is held to 8, and the
    // view is scaled by 8/7.
    const double wanted = std::clamp(zoom() * factor, SmallestZoom, LargestZoom);
    const double step = wanted / zoom();
    scale(step, step);
}

void PlotMapView::fitMap()
{
    if (!scene())
        return;
    // The items' bounds rather than the scene rect, so the padding around the nodes is left out of
    // the fit.
    const QRectF map = scene()->itemsBoundingRect();
    if (map.isEmpty())
        return;
    fitInView(map, Qt::KeepAspectRatio);
    // Never larger than life: a small map stays at its own size.
    if (zoom() > 1)
        setTransform(QTransform());
}

void PlotMapView::showReadable()
{
    fitMap();
    // A fit at 0.6 or more already shows the names readably; a smaller one is replaced by 0.6
    // centred on the map, leaving its edges outside the window.
    if (!scene() || zoom() >= ReadableZoom)
        return;
    setTransform(QTransform::fromScale(ReadableZoom, ReadableZoom));
    centerOn(scene()->itemsBoundingRect().center());
}

void PlotMapView::wheelEvent(QWheelEvent *event)
{
    // angleDelta counts eighths of a degree, 120 to a wheel notch: one notch zooms by 1.25, one
    // back by 0.8, and smaller deltas zoom by a fraction of a step.
    const double turns = event->angleDelta().y() / 120.0;
    if (turns != 0)
        zoomBy(std::pow(ZoomStep, turns));
    // Accepted without passing it to QGraphicsView, so the wheel zooms and never scrolls.
    event->accept();
}

MapNode *PlotMapView::nodeAt(const QPoint &position) const
{
    // Items under the point, topmost first; only a MapNode is returned, so the edge paths there
    // are passed over.
    for (QGraphicsItem *item : items(position)) {
        if (item->type() == MapNode::Type)
            return static_cast<MapNode *>(item);
    }
    return nullptr;
}

void PlotMapView::mousePressEvent(QMouseEvent *event)
{
    m_pressedAt = event->position().toPoint();
    QGraphicsView::mousePressEvent(event);
}

void PlotMapView::mouseReleaseEvent(QMouseEvent *event)
{
    QGraphicsView::mouseReleaseEvent(event);
    const QPoint at = event->position().toPoint();
    // A release at least the platform's drag distance from the press ends a pan, not a click.
    if (event->button() != Qt::LeftButton
        || (at - m_pressedAt).manhattanLength() >= QApplication::startDragDistance())
        return;
    if (MapNode *node = nodeAt(at))
        emit nodeClicked(node);
}

void PlotMapView::mouseDoubleClickEvent(QMouseEvent *event)
{
    QGraphicsView::mouseDoubleClickEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    if (MapNode *node = nodeAt(event->position().toPoint()))
        emit nodeDoubleClicked(node);
}
