// The Plot Map window over the roster document and the main window's list.

#include "plotmap/PlotMapWindow.h"
#include "ui_PlotMapWindow.h"

#include "dialogs/Dialogs.h"
#include "document/RosterDocument.h"
#include "document/ShownRoster.h"
#include "plotmap/GraphLayout.h"
#include "plotmap/MapColours.h"
#include "plotmap/MapNode.h"
#include "plotmap/MapPicture.h"
#include "widgets/DisplayText.h"

#include <QClipboard>
#include <QGraphicsPathItem>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>

namespace {

// Marked for translation here and translated where the save dialog is filled in, under the same
// PlotMapWindow context.
const char MapFilter[] = QT_TRANSLATE_NOOP("PlotMapWindow", "PNG picture (*.png);;SVG picture (*.svg)");

// What a plot's tip shows of each description, and of how many characters.
constexpr int TipLines = 3;
constexpr qsizetype TipLineLength = 100;
constexpr qsizetype TipNameLength = 100;
constexpr int TipCharacters = 12;

// The largest picture Copy puts on the clipboard, on its longer side.
constexpr int CopiedSide = 4000;

// The prefix c or p keeps a character and a plot that share a key apart in m_places and in the key
// list compared between layouts.
QString characterKey(const PlotGraph::Character &character)
{
    return u'c' + character.key;
}

QString plotKey(const PlotGraph::Plot &plot)
{
    return u'p' + plot.key;
}

// text cut to length characters, never half of a character made of two.
QString cutLine(QStringView text, qsizetype length)
{
    if (text.size() <= length)
        return text.toString();
    return text.left(DisplayText::wholeLength(text, length)).toString() + QChar(0x2026);
}

// The first lines of a description, each cut short.
QString firstLines(const QString &description)
{
    // Only the beginning is looked at: the rest of a long one is never shown.
    const QStringView beginning = QStringView(description).left(TipLines * (TipLineLength + 2) + 1);
    QStringList lines;
    // The beginning is 3 × (100 + 2) + 1 = 307 characters; more is already true when the
    // description runs past it.
    bool more = beginning.size() < description.size();
    // Blank lines are passed over; a fourth non-blank line sets more and ends the walk.
    for (QStringView line : beginning.split(u'\n')) {
        line = line.trimmed();
        if (line.isEmpty())
            continue;
        if (lines.size() == TipLines) {
            more = true;
            break;
        }
        lines << cutLine(line, TipLineLength);
    }
    // An ellipsis ends the last line when anything was left out, unless cutting that line already
    // gave it one.
    if (more && !lines.isEmpty() && !lines.last().endsWith(QChar(0x2026)))
        lines.last() += QChar(0x2026);
    return lines.join(u'\n');
}

} // namespace

// Pictures are read at twice the side they are drawn at; the map is built here, before the first
// show fits it.
PlotMapWindow::PlotMapWindow(RosterDocument &document, Dialogs &dialogs, ShownRoster &shown, QWidget *parent)
    : QWidget(parent, Qt::Window),
      ui(std::make_unique<Ui::PlotMapWindow>()),
      m_document(document),
      m_dialogs(dialogs),
      m_shown(shown),
      m_pictures(MapNode::PictureSide * 2)
{
    ui->setupUi(this);
    // Closing the window deletes it, and with it the scene, the timer and the picture reader.
    setAttribute(Qt::WA_DeleteOnClose);
    ui->viewPlotMap->setScene(&m_scene);
    // Changes of a moment (a roster read, a word typed) make one rebuild.
    m_rebuild.setSingleShot(true);
    // An interval of 0 fires once the event loop is next idle, and start() on a running timer
    // restarts it.
    m_rebuild.setInterval(0);
    connect(&m_rebuild, &QTimer::timeout, this, &PlotMapWindow::rebuild);
    connect(&m_document, &RosterDocument::rosterChanged, this, &PlotMapWindow::rebuildSoon);
    connect(&m_shown, &ShownRoster::shownChanged, this, &PlotMapWindow::rebuildSoon);
    connect(ui->chkLonePlots, &QCheckBox::toggled, this, &PlotMapWindow::rebuildSoon);
    connect(ui->viewPlotMap, &PlotMapView::nodeClicked, this, &PlotMapWindow::onNodeClicked);
    connect(ui->viewPlotMap, &PlotMapView::nodeDoubleClicked, this, &PlotMapWindow::onNodeDoubleClicked);
    connect(&m_pictures, &MapPictures::pictureReady, this, &PlotMapWindow::showPicture);
    connect(ui->cmdCopy, &QPushButton::clicked, this, &PlotMapWindow::copyMap);
    connect(ui->cmdSaveMap, &QPushButton::clicked, this, &PlotMapWindow::saveMap);
    rebuild();
}

PlotMapWindow::~PlotMapWindow() = default;

// A rebuild still waiting is done at once, so the graph returned matches the roster and the shown
// slots as they are now.
const PlotGraph &PlotMapWindow::graph()
{
    if (m_rebuild.isActive()) {
        m_rebuild.stop();
        rebuild();
    }
    return m_graph;
}

void PlotMapWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Only the first show fits the map; later shows keep the zoom and position the user left.
    if (!m_fitted) {
        ui->viewPlotMap->showReadable();
        m_fitted = true;
    }
}

void PlotMapWindow::rebuildSoon()
{
    m_rebuild.start();
}

void PlotMapWindow::rebuild()
{
    const PlotGraph all = PlotGraph::of(m_document.roster(), m_shown.shownSlots());
    m_graph = ui->chkLonePlots->isChecked() ? all : all.withoutLonePlots();

    // Characters come first, then plots: node i is a character for i below the character count,
    // and plot p is node characters.size() + p; the edges use the same numbering.
    QStringList keys;
    keys.reserve(qsizetype(m_graph.characters.size() + m_graph.plots.size()));
    for (const PlotGraph::Character &character : m_graph.characters)
        keys << characterKey(character);
    for (const PlotGraph::Plot &plot : m_graph.plots)
        keys << plotKey(plot);
    std::vector<GraphLayout::Node> nodes;
    nodes.reserve(std::size_t(keys.size()));
    for (qsizetype i = 0; i < keys.size(); ++i) {
        // A node drawn before starts from its last place, found by its key.
        const auto place = m_places.constFind(keys.at(i));
        nodes.push_back({MapNode::sizeOf(i < qsizetype(m_graph.characters.size()) ? MapNode::Kind::Character
                                                                                 : MapNode::Kind::Plot),
                         place == m_places.cend() ? std::nullopt : std::optional<QPointF>(*place)});
    }
    std::vector<GraphLayout::Edge> edges;
    edges.reserve(std::size_t(m_graph.edgeCount()));
    const int firstPlot = int(m_graph.characters.size());
    for (std::size_t plot = 0; plot < m_graph.plots.size(); ++plot) {
        for (const PlotGraph::Member &member : m_graph.plots[plot].members)
            edges.push_back({member.character, firstPlot + int(plot)});
    }

    // The same nodes and edges as the last layout: every key then got a place from the last
    // drawMap, so each start is set, and the map is redrawn where it was, with current names,
    // descriptions and pictures.
    if (keys == m_laidOutKeys && edges == m_laidOutEdges) {
        std::vector<QPointF> centres;
        for (const GraphLayout::Node &node : nodes)
            centres.push_back(*node.start);
        drawMap(centres);
        return;
    }
    // Cleared before placing, so after a failed layout the next rebuild lays out again.
    m_laidOutKeys.clear();
    m_laidOutEdges.clear();
    const GraphLayout::Result placed
        = GraphLayout::place(nodes, edges, GraphLayout::engineFor(int(nodes.size()), int(edges.size())));
    // On failure the map is emptied, and the status shows the sentence from GraphLayout::place;
    // the node pointers kept by picture go with the scene.
    if (!placed.error.isEmpty()) {
        m_scene.clear();
        m_nodesByPicture.clear();
        ui->lblMapStatus->setText(placed.error);
        return;
    }
    std::vector<QPointF> centres = placed.centres;
    // Graphviz moves the whole map to its own origin: it is moved back by
    // how far the nodes that stayed moved on average.
    QPointF shift;
    int stayed = 0;
    // Two nodes that stayed start at (100, 0) and (200, 0) and come back at (0, 0) and (120, 0):
    // the shift is the mean of (100, 0) and (80, 0), (90, 0), added to every node, new ones too.
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (nodes[i].start) {
            shift += *nodes[i].start - centres[i];
            ++stayed;
        }
    }
    if (stayed > 0) {
        shift /= stayed;
        for (QPointF &centre : centres)
            centre += shift;
    }
    drawMap(centres);
    // Recorded only after a layout that succeeded and was drawn.
    m_laidOutKeys = keys;
    m_laidOutEdges = std::move(edges);

    int lone = 0;
    for (const PlotGraph::Plot &plot : m_graph.plots)
        lone += plot.isLone() ? 1 : 0;
    ui->lblMapStatus->setText(tr("%1 characters, %2 plots (%3 of one character)")
                                  .arg(m_graph.characters.size())
                                  .arg(m_graph.plots.size())
                                  .arg(lone));
}

// Clearing the scene deletes its items, so the pointers kept by picture are dropped with them, and
// the places are refilled from the centres given.
void PlotMapWindow::drawMap(const std::vector<QPointF> &centres)
{
    m_scene.clear();
    m_nodesByPicture.clear();
    m_places.clear();
    const std::size_t firstPlot = m_graph.characters.size();

    // The edges as two paths, under the nodes: those to plots of one
    // character lighter.
    QPainterPath shared;
    QPainterPath lone;
    for (std::size_t plot = 0; plot < m_graph.plots.size(); ++plot) {
        // The edges of each kind go into one path, one scene item for each kind rather than one
        // per edge.
        QPainterPath &path = m_graph.plots[plot].isLone() ? lone : shared;
        for (const PlotGraph::Member &member : m_graph.plots[plot].members) {
            path.moveTo(centres[std::size_t(member.character)]);
            path.lineTo(centres[firstPlot + plot]);
        }
    }
    // Opaque colours mixed towards the background: Qt hands the blending of
    // half-transparent lines to its worker threads a few hundred pixels at
    // a time, which for thousands of edges cost more than drawing them.
    const QColor ink = palette().color(QPalette::Text);
    const QColor background = palette().color(QPalette::Base);
    const QColor light = blend(ink, background, 0.75);
    const QColor dark = blend(ink, background, 0.45);
    // A Z value of -1 puts the edges below the nodes, which stay at 0.
    m_scene.addPath(shared, QPen(dark, 1.2))->setZValue(-1);
    m_scene.addPath(lone, QPen(light, 1.0, Qt::DashLine))->setZValue(-1);

    for (std::size_t i = 0; i < m_graph.characters.size(); ++i) {
        const PlotGraph::Character &character = m_graph.characters[i];
        auto *node = new MapNode(MapNode::Kind::Character, characterKey(character), character.name, character.slot);
        node->setPos(centres[i]);
        node->setToolTip(DisplayText::shortened(character.name));
        m_scene.addItem(node);
        m_places.insert(node->key(), centres[i]);
        if (!character.picture.isEmpty()) {
            m_nodesByPicture.insert(character.picture, node);
            // Null while the picture is not kept; showPicture sets it once it is read, on every
            // character node that names the same file.
            node->setPicture(m_pictures.request(character.picture));
        }
    }
    for (std::size_t plot = 0; plot < m_graph.plots.size(); ++plot) {
        const PlotGraph::Plot &shown = m_graph.plots[plot];
        auto *node = new MapNode(MapNode::Kind::Plot, plotKey(shown), shown.name, int(plot));
        node->setPos(centres[firstPlot + plot]);
        // Plots only one character is in are drawn light, like their dashed edges.
        node->setLight(shown.isLone());
        node->setToolTip(plotTip(m_graph, shown));
        m_scene.addItem(node);
        m_places.insert(node->key(), centres[firstPlot + plot]);
    }
    // 40 points of room around the nodes; saved and copied pictures draw this scene rect.
    m_scene.setSceneRect(m_scene.itemsBoundingRect().adjusted(-40, -40, 40, 40));
}

QString PlotMapWindow::plotTip(const PlotGraph &graph, const PlotGraph::Plot &plot)
{
    QStringList parts{cutLine(plot.name, TipNameLength)};
    int told = 0;
    for (const PlotGraph::Member &member : plot.members) {
        // At most 12 characters are listed: with 15 members the tip names 12 and ends with "and 3
        // more".
        if (told == TipCharacters) {
            parts << tr("and %1 more").arg(plot.members.size() - std::size_t(told));
            break;
        }
        const QString name = cutLine(graph.characters[std::size_t(member.character)].name, TipNameLength);
        const QString description = firstLines(member.description);
        // A character whose description is blank is shown by name alone.
        parts << (description.isEmpty() ? name : QStringLiteral("%1: %2").arg(name, description));
        ++told;
    }
    return parts.join(QStringLiteral("\n\n"));
}

QString PlotMapWindow::filterTermFor(const QString &plotName)
{
    // Each double quote is written twice: The "Heist" gives Subplot="The ""Heist""".
    QString quoted = plotName;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return QStringLiteral("Subplot=\"%1\"").arg(quoted);
}

void PlotMapWindow::onNodeClicked(MapNode *node)
{
    // A character node's index is its roster slot, selected in the main window's list.
    if (node->kind() == MapNode::Kind::Character)
        m_shown.select(node->index());
}

void PlotMapWindow::onNodeDoubleClicked(MapNode *node)
{
    // A plot node's index is its place in m_graph.plots; each rebuild that replaces m_graph
    // redraws or empties the scene, so the index points into the graph the node was drawn from.
    if (node->kind() == MapNode::Kind::Plot)
        m_shown.setFilterText(filterTermFor(m_graph.plots[std::size_t(node->index())].name));
}

void PlotMapWindow::showPicture(const QString &path, const QPixmap &picture)
{
    // Only nodes of the current map get the picture; a file read for an earlier map reaches the
    // nodes that name it now.
    const QList<MapNode *> nodes = m_nodesByPicture.values(path);
    for (MapNode *node : nodes)
        node->setPicture(picture);
}

void PlotMapWindow::copyMap()
{
    // At most 4000 pixels on the longer side.
    QGuiApplication::clipboard()->setImage(renderMap(m_scene, CopiedSide));
}

void PlotMapWindow::saveMap()
{
    FileRequest request;
    request.mode = FileRequest::Mode::Save;
    request.fileName = tr("Plot map.png");
    request.filter = tr(MapFilter);
    request.defaultSuffix = QStringLiteral("png");
    const std::optional<QString> path = m_dialogs.chooseFile(this, request);
    // No path means nothing was chosen.
    if (!path)
        return;
    // The window's title becomes the SVG picture's title; a failure is shown as the sentence
    // saveMapPicture returned.
    const QString error = saveMapPicture(m_scene, *path, windowTitle());
    if (!error.isEmpty())
        m_dialogs.showMessage(this, error);
}
