#pragma once

#include "plotmap/GraphLayout.h"
#include "plotmap/MapPictures.h"
#include "plotmap/PlotGraph.h"

#include <QGraphicsScene>
#include <QHash>
#include <QMultiHash>
#include <QPointF>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <memory>

class Dialogs;
class MapNode;
class PlotMapView;
class RosterDocument;
class ShownRoster;

namespace Ui {
class PlotMapWindow;
}

// The Plot Map window: a node per character the main window's list shows
// and per plot their subplots name, an edge from each character to each of
// its plots, placed by Graphviz. It follows the roster and the filter;
// nodes that stay keep their places as far as the new layout allows. A
// click on a character selects it in the main window; a double-click on a
// plot filters the list to the plot's characters.
class PlotMapWindow : public QWidget
{
    Q_OBJECT

public:
    PlotMapWindow(RosterDocument &document, Dialogs &dialogs, ShownRoster &shown, QWidget *parent = nullptr);
    ~PlotMapWindow() override;

    // The map as it is drawn now; a rebuild asked for is made first.
    const PlotGraph &graph();
    QGraphicsScene &scene() { return m_scene; }
    MapPictures &pictures() { return m_pictures; }

    // The filter term that lets through the characters of the plot named
    // name: Subplot="name", a quote inside the name doubled.
    static QString filterTermFor(const QString &plotName);
    // What the tip of a plot's node says: its name and, per character in
    // it, the subplot's description, cut to a few lines.
    static QString plotTip(const PlotGraph &graph, const PlotGraph::Plot &plot);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void rebuildSoon();
    void rebuild();
    void drawMap(const std::vector<QPointF> &centres);
    void onNodeClicked(MapNode *node);
    void onNodeDoubleClicked(MapNode *node);
    void showPicture(const QString &path, const QPixmap &picture);
    void copyMap();
    void saveMap();

    std::unique_ptr<Ui::PlotMapWindow> ui;
    RosterDocument &m_document;
    Dialogs &m_dialogs;
    ShownRoster &m_shown;
    QGraphicsScene m_scene;
    PlotGraph m_graph;
    // Where each node stood last, by the key that tells it apart.
    QHash<QString, QPointF> m_places;
    // The nodes (by key) and edges laid out last: a change of the roster
    // that leaves them as they were keeps every place.
    QStringList m_laidOutKeys;
    std::vector<GraphLayout::Edge> m_laidOutEdges;
    QMultiHash<QString, MapNode *> m_nodesByPicture;
    MapPictures m_pictures;
    QTimer m_rebuild;
    bool m_fitted = false;
};
