#pragma once

#include <QGraphicsView>

class MapNode;

// The map's view: the wheel and Ctrl+plus/minus zoom, Ctrl+0 fits the map
// in the window, dragging pans. A click (a press and release without
// dragging) on a node and a double-click on one are told.
class PlotMapView : public QGraphicsView
{
    Q_OBJECT

public:
    explicit PlotMapView(QWidget *parent = nullptr);

    void zoomBy(double factor);
    void fitMap();
    // The whole map when its names stay readable so; else its middle, at
    // the smallest scale at which they do.
    void showReadable();
    // The scale the map is drawn at: 1 for a point a pixel.
    double zoom() const;

signals:
    void nodeClicked(MapNode *node);
    void nodeDoubleClicked(MapNode *node);

protected:
    void wheelEvent(QWheelEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    MapNode *nodeAt(const QPoint &position) const;

    QPoint m_pressedAt;
};
