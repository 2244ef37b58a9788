// The Plot Map of a full roster (FullRoster: 101 characters, 20 subplots
// each), from opening its window until it has drawn, against the floor:
// Graphviz laying out the same graph from DOT text with the same engine and
// a bare QGraphicsScene drawing its boxes, ellipses, names and edges in a
// view of the same size. Two rosters: every character in the same twenty
// plots, and the same subplots spread over 120 plots. Beside them, the map
// of a roster with a million-character name and subplot name.
//
// Every figure is processor time, the median of the repetitions, printed at
// the end (Figures.h). Exit status: 1 when a benchmark failed, 2 when a
// figure is over its bound.
#include "Figures.h"
#include "FullRoster.h"
#include "MedianReporter.h"
#include "ScriptedDialogs.h"
#include "document/RosterDocument.h"
#include "document/ShownRoster.h"
#include "model/Roster.h"
#include "plotmap/GraphLayout.h"
#include "plotmap/MapNode.h"
#include "plotmap/PlotGraph.h"
#include "plotmap/PlotMapWindow.h"

#include <QApplication>
#include <QGraphicsEllipseItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainterPath>

#include <benchmark/benchmark.h>
#include <graphviz/gvc.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

namespace {

// The whole map within a second, and not much above what Graphviz and a
// bare scene take for the same graph.
constexpr double MapMillisecondsBudget = 1000;
constexpr double FloorBudget = 2.0;

enum Plots { Shared = 0, Spread = 1, Long = 2 };

Roster rosterOf(int plots)
{
    Roster roster = FullRoster::roster(Roster::SlotCount, 100);
    if (plots == Spread) {
        for (int slot = 0; slot < roster.RosterCount(); ++slot) {
            for (int k = 1; k <= CharacterRecord::MaxSubplots; ++k)
                roster.at(slot).SubplotNames[std::size_t(k)] = QStringLiteral("Plot %1").arg((slot * 7 + k * 13) % 120);
        }
    } else if (plots == Long) {
        roster.at(0).Name = QString(1'000'000, u'n');
        roster.at(0).SubplotNames[1] = QString(1'000'000, u'p');
        roster.at(1).SubplotNames[1] = roster.at(0).SubplotNames[1];
    }
    return roster;
}

std::vector<int> allSlots(const Roster &roster)
{
    std::vector<int> everyone;
    for (int slot = 0; slot < roster.RosterCount(); ++slot)
        everyone.push_back(slot);
    return everyone;
}

// The map's window over the whole roster: opened, laid out and drawn.
void BM_PlotMap(benchmark::State &state)
{
    Roster roster = rosterOf(int(state.range(0)));
    RosterDocument document(roster);
    ScriptedDialogs dialogs;
    const std::vector<int> everyone = allSlots(roster);
    ShownRoster shown({[&everyone] { return everyone; }, [](int) {}, [](const QString &) {}}, nullptr);
    for (auto _ : state) {
        auto window = std::make_unique<PlotMapWindow>(document, dialogs, shown);
        window->show();
        QPixmap drawn = window->grab();
        benchmark::DoNotOptimize(drawn);
        state.PauseTiming();
        window.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    auto window = std::make_unique<PlotMapWindow>(document, dialogs, shown);
    const PlotGraph &graph = window->graph();
    state.counters["nodes"] = double(graph.characters.size() + graph.plots.size());
    state.counters["edges"] = graph.edgeCount();
}

// The same graph as DOT text, which Graphviz reads and lays out with the
// engine the map chooses, and a bare scene draws in a view of the window's size.
void BM_PlotMapFloor(benchmark::State &state)
{
    const Roster roster = rosterOf(int(state.range(0)));
    const PlotGraph graph = PlotGraph::of(roster, allSlots(roster));
    const int nodeCount = int(graph.characters.size() + graph.plots.size());
    const GraphLayout::Engine engine = GraphLayout::engineFor(nodeCount, graph.edgeCount());
    const QSizeF character = MapNode::sizeOf(MapNode::Kind::Character);
    const QSizeF plot = MapNode::sizeOf(MapNode::Kind::Plot);
    QByteArray dot = "graph map { splines=\"\"; overlap=prism; sep=\"+10\"; start=1; "
                     "node [shape=box, fixedsize=true, label=\"\"];\n";
    if (engine == GraphLayout::Engine::Dot)
        dot = "digraph map { splines=\"\"; rankdir=LR; node [shape=box, fixedsize=true, label=\"\"];\n";
    const QByteArray link = engine == GraphLayout::Engine::Dot ? " -> " : " -- ";
    for (std::size_t i = 0; i < graph.characters.size(); ++i)
        dot += "c" + QByteArray::number(qulonglong(i)) + " [width=" + QByteArray::number(character.width() / 72)
               + ", height=" + QByteArray::number(character.height() / 72) + "];\n";
    for (std::size_t i = 0; i < graph.plots.size(); ++i) {
        dot += "p" + QByteArray::number(qulonglong(i)) + " [width=" + QByteArray::number(plot.width() / 72)
               + ", height=" + QByteArray::number(plot.height() / 72) + "];\n";
        for (const PlotGraph::Member &member : graph.plots[i].members)
            dot += "c" + QByteArray::number(member.character) + link + "p" + QByteArray::number(qulonglong(i))
                   + ";\n";
    }
    dot += "}\n";
    GVC_t *context = gvContext();
    for (auto _ : state) {
        Agraph_t *read = agmemread(dot.constData());
        gvLayout(context, read, GraphLayout::engineName(engine));
        QGraphicsScene scene;
        std::vector<QPointF> centres;
        for (Agnode_t *node = agfstnode(read); node; node = agnxtnode(read, node))
            centres.emplace_back(ND_coord(node).x, -ND_coord(node).y);
        QPainterPath edges;
        for (Agnode_t *node = agfstnode(read); node; node = agnxtnode(read, node)) {
            for (Agedge_t *edge = agfstout(read, node); edge; edge = agnxtout(read, edge)) {
                edges.moveTo(ND_coord(agtail(edge)).x, -ND_coord(agtail(edge)).y);
                edges.lineTo(ND_coord(aghead(edge)).x, -ND_coord(aghead(edge)).y);
            }
        }
        scene.addPath(edges);
        for (std::size_t i = 0; i < centres.size(); ++i) {
            const bool isCharacter = i < graph.characters.size();
            const QSizeF size = isCharacter ? character : plot;
            const QRectF box(centres[i] - QPointF(size.width() / 2, size.height() / 2), size);
            if (isCharacter)
                scene.addRect(box);
            else
                scene.addEllipse(box);
            scene.addSimpleText(isCharacter ? graph.characters[i].name
                                            : graph.plots[i - graph.characters.size()].name)
                ->setPos(box.topLeft() + QPointF(8, 8));
        }
        gvFreeLayout(context, read);
        agclose(read);
        QGraphicsView view(&scene);
        view.resize(1000, 680);
        view.fitInView(scene.itemsBoundingRect(), Qt::KeepAspectRatio);
        view.show();
        QPixmap drawn = view.grab();
        benchmark::DoNotOptimize(drawn);
    }
    gvFreeContext(context);
}

BENCHMARK(BM_PlotMap)->Unit(benchmark::kMillisecond)->ArgName("plots")->Arg(Shared)->Arg(Spread)->Arg(Long);
BENCHMARK(BM_PlotMapFloor)->Unit(benchmark::kMillisecond)->ArgName("plots")->Arg(Shared)->Arg(Spread);

// Keeps each benchmark's median processor time, by its name and argument.
class BoundsReporter : public MedianReporter
{
public:
    double seconds(const std::string &name) const
    {
        const auto found = m_seconds.find(name);
        return found == m_seconds.end() ? -1 : found->second;
    }

private:
    void take(const Run &run) override
    {
        m_seconds[run.run_name.function_name + '/' + run.run_name.args] = processorSeconds(run);
    }

    std::map<std::string, double> m_seconds;
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    BoundsReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::printf("\n");
    bool within = true;
    const std::pair<const char *, const char *> rosters[] = {{"plots:0", "every character in the same 20 plots"},
                                                             {"plots:1", "20 subplots each over 120 plots"}};
    for (const auto &[argument, what] : rosters) {
        const double map = reporter.seconds(std::string("BM_PlotMap/") + argument);
        const double floor = reporter.seconds(std::string("BM_PlotMapFloor/") + argument);
        if (map >= 0)
            within &= Figures::print(std::string("Plot Map, full roster, ") + what, map * 1000,
                                     Figures::Unit::Milliseconds, MapMillisecondsBudget);
        within &= Figures::printRatio(std::string("Plot Map, ") + what, "Graphviz from DOT and a bare scene", map,
                                      floor, FloorBudget);
    }
    if (const double longNames = reporter.seconds("BM_PlotMap/plots:2"); longNames >= 0)
        within &= Figures::print("Plot Map, full roster with a million-character name and plot", longNames * 1000,
                                 Figures::Unit::Milliseconds, MapMillisecondsBudget);
    if (reporter.anyFailed()) {
        std::printf("A benchmark failed; its figures are missing or wrong.\n");
        return 1;
    }
    return within ? 0 : 2;
}
