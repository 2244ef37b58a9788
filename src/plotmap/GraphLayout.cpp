// Graphviz's layout library behind the Plot Map.

#include "plotmap/GraphLayout.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include <graphviz/gvc.h>
#include <graphviz/gvplugin.h>

#include <dlfcn.h>

#include <memory>

namespace GraphLayout {

namespace {

// Points per inch: Graphviz takes sizes and starting places in inches and
// gives places in points.
constexpr double PointsPerInch = 72.0;

// The two layout plugins Graphviz keeps beside its library
// (graphviz/libgvplugin_*.so.6). They are handed to the context as its
// only plugins, so that Graphviz neither reads its plugin configuration nor
// loads its text plugin, which would bring Pango, Cairo and fontconfig:
// the nodes are sized here, and have no text for Graphviz to measure.
struct LayoutPlugins
{
    QLibrary dot;
    QLibrary neato;
    lt_symlist_t symbols[3] = {};
    QString error;

    LayoutPlugins()
    {
        Dl_info library{};
        if (dladdr(reinterpret_cast<void *>(&gvContextPlugins), &library) == 0 || !library.dli_fname) {
            error = QCoreApplication::translate("GraphLayout", "Graphviz's layout library could not be found.");
            return;
        }
        const QDir folder(QFileInfo(QString::fromLocal8Bit(library.dli_fname)).absolutePath()
                          + QStringLiteral("/graphviz"));
        dot.setFileName(folder.filePath(QStringLiteral("libgvplugin_dot_layout.so.6")));
        neato.setFileName(folder.filePath(QStringLiteral("libgvplugin_neato_layout.so.6")));
        for (QLibrary *plugin : {&dot, &neato}) {
            if (!plugin->load()) {
                error = QCoreApplication::translate("GraphLayout", "Graphviz's layout plugin could not be loaded: %1.")
                            .arg(plugin->errorString());
                return;
            }
        }
        symbols[0] = {"gvplugin_dot_layout_LTX_library",
                      reinterpret_cast<void *>(dot.resolve("gvplugin_dot_layout_LTX_library"))};
        symbols[1] = {"gvplugin_neato_layout_LTX_library",
                      reinterpret_cast<void *>(neato.resolve("gvplugin_neato_layout_LTX_library"))};
        if (!symbols[0].address || !symbols[1].address)
            error = QCoreApplication::translate("GraphLayout", "Graphviz's layout plugins offer no layouts.");
    }
};

// Loaded once, for the rest of the run, as the module itself is.
const LayoutPlugins &layoutPlugins()
{
    static const LayoutPlugins plugins;
    return plugins;
}

struct ContextFree
{
    void operator()(GVC_t *context) const { gvFreeContext(context); }
};

struct GraphClose
{
    void operator()(Agraph_t *graph) const { agclose(graph); }
};

// Graphviz's attribute calls take modifiable strings, and copy them.
char *text(const char *value)
{
    return const_cast<char *>(value);
}

void setGraph(Agraph_t *graph, const char *name, const char *value)
{
    agsafeset(graph, text(name), text(value), text(""));
}

QByteArray inches(double points)
{
    return QByteArray::number(points / PointsPerInch, 'f', 4);
}

void describeGraph(Agraph_t *graph, Engine engine)
{
    // No edge routes: the map draws its edges straight between centres.
    setGraph(graph, "splines", "");
    if (engine == Engine::Dot) {
        setGraph(graph, "rankdir", "LR");
        setGraph(graph, "nodesep", "0.15");
        setGraph(graph, "ranksep", "1.6");
        return;
    }
    setGraph(graph, "overlap", "prism");
    setGraph(graph, "sep", "+10");
    setGraph(graph, "start", "1");
    if (engine == Engine::Neato)
        setGraph(graph, "len", "2.2");
}

} // namespace

Engine engineFor(int nodes, int edges)
{
    if (nodes <= 40 && edges <= 120)
        return Engine::Dot;
    if (nodes <= 400)
        return Engine::Neato;
    return Engine::Sfdp;
}

const char *engineName(Engine engine)
{
    switch (engine) {
    case Engine::Dot: return "dot";
    case Engine::Neato: return "neato";
    case Engine::Sfdp: return "sfdp";
    }
    return "dot";
}

Result place(const std::vector<Node> &nodes, const std::vector<Edge> &edges, Engine engine)
{
    Result result;
    if (nodes.empty())
        return result;
    const LayoutPlugins &plugins = layoutPlugins();
    if (!plugins.error.isEmpty()) {
        result.error = plugins.error;
        return result;
    }
    const std::unique_ptr<GVC_t, ContextFree> context(gvContextPlugins(plugins.symbols, 0));
    Agdesc_t kind = Agundirected;
    if (engine == Engine::Dot)
        kind = Agdirected;
    const std::unique_ptr<Agraph_t, GraphClose> graph(agopen(text("map"), kind, nullptr));
    describeGraph(graph.get(), engine);
    agattr(graph.get(), AGNODE, text("shape"), text("box"));
    agattr(graph.get(), AGNODE, text("fixedsize"), text("true"));
    agattr(graph.get(), AGNODE, text("label"), text(""));
    Agsym_t *width = agattr(graph.get(), AGNODE, text("width"), text("1"));
    Agsym_t *height = agattr(graph.get(), AGNODE, text("height"), text("1"));
    Agsym_t *pos = agattr(graph.get(), AGNODE, text("pos"), text(""));

    std::vector<Agnode_t *> placed;
    placed.reserve(nodes.size());
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const Node &node = nodes[i];
        Agnode_t *made = agnode(graph.get(), QByteArray("n" + QByteArray::number(qulonglong(i))).data(), 1);
        agxset(made, width, inches(node.size.width()).data());
        agxset(made, height, inches(node.size.height()).data());
        if (node.start && engine != Engine::Dot) {
            // Graphviz's y grows upwards.
            agxset(made, pos, QByteArray(inches(node.start->x()) + ',' + inches(-node.start->y())).data());
        }
        placed.push_back(made);
    }
    for (const Edge &edge : edges)
        agedge(graph.get(), placed[std::size_t(edge.from)], placed[std::size_t(edge.to)], nullptr, 1);

    if (gvLayout(context.get(), graph.get(), engineName(engine)) != 0) {
        result.error = QCoreApplication::translate("GraphLayout", "Graphviz could not lay out the map.");
        return result;
    }
    result.centres.reserve(nodes.size());
    for (Agnode_t *node : placed)
        result.centres.emplace_back(ND_coord(node).x, -ND_coord(node).y);
    gvFreeLayout(context.get(), graph.get());
    return result;
}

} // namespace GraphLayout
