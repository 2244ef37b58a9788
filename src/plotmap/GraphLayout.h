#pragma once

#include <QPointF>
#include <QSizeF>
#include <QString>

#include <optional>
#include <vector>

// Places the nodes of a graph with Graphviz's layout library, which the
// Plot Map module links. Sizes and places are in points, y growing
// downwards as on screen.
namespace GraphLayout {

enum class Engine { Dot, Neato, Sfdp };

struct Node
{
    QSizeF size;
    // Where the node stood in the previous layout, when it did: neato and
    // sfdp start from there, so that the nodes that stay keep their places
    // as far as the new graph allows.
    std::optional<QPointF> start;
};

struct Edge
{
    int from;
    int to;

    friend bool operator==(const Edge &, const Edge &) = default;
};

struct Result
{
    // The centre of each node, in the order given.
    std::vector<QPointF> centres;
    // Empty on success, else a sentence for the user.
    QString error;
};

// The engine for a graph of that size: dot's ranks while they stay short,
// neato's spring model for a few hundred nodes, sfdp's multilevel one
// beyond, so that a full roster is placed well within a second.
Engine engineFor(int nodes, int edges);

const char *engineName(Engine engine);

// The nodes placed by engine, with no node on another.
Result place(const std::vector<Node> &nodes, const std::vector<Edge> &edges, Engine engine);

} // namespace GraphLayout
