// Characters and the plots their subplots name.

#include "plotmap/PlotGraph.h"

#include "model/PlotName.h"
#include "model/Roster.h"

#include <algorithm>

PlotGraph PlotGraph::of(const Roster &roster, const std::vector<int> &shownSlots)
{
    PlotGraph graph;
    QHash<QString, int> plotIndex;
    QHash<QString, int> nameCount;
    for (const int slot : shownSlots) {
        if (!roster.isUsedSlot(slot))
            continue;
        const CharacterRecord &record = roster.at(slot);
        // The first character with a name is keyed by the name alone; later ones add their count
        // on a second line, so a third Ann is keyed Ann, a line break and 2.
        const int occurrence = nameCount[record.Name]++;
        const int character = int(graph.characters.size());
        graph.characters.push_back({slot,
                                    occurrence == 0 ? record.Name
                                                    : QStringLiteral("%1\n%2").arg(record.Name).arg(occurrence),
                                    record.Name, record.ImageFile});
        // Subplots are numbered from 1, and a count outside 0 to MaxSubplots is held within that
        // range.
        const int subplots = std::clamp<int>(record.SubplotCount, 0, CharacterRecord::MaxSubplots);
        for (int k = 1; k <= subplots; ++k) {
            const QString &subplotName = record.SubplotNames[std::size_t(k)];
            const QString key = PlotName::key(subplotName);
            if (key.isEmpty())
                continue;
            const QString &description = record.SubplotText[std::size_t(k)];
            auto found = plotIndex.constFind(key);
            if (found == plotIndex.cend()) {
                found = plotIndex.insert(key, int(graph.plots.size()));
                graph.plots.push_back({key, subplotName.simplified(), {}});
            }
            std::vector<Member> &members = graph.plots[std::size_t(*found)].members;
            // Characters are walked one at a time, so while a character is walked its entry in a
            // plot is always the last one: a second subplot naming the same plot adds its
            // description to that member instead of making a second edge.
            if (!members.empty() && members.back().character == character) {
                members.back().description += u'\n' + description;
                continue;
            }
            members.push_back({character, description});
        }
    }
    return graph;
}

// Characters are copied whole, so each Member::character index stays valid; a character left in no
// plot stays as a node with no edge.
PlotGraph PlotGraph::withoutLonePlots() const
{
    PlotGraph shared;
    shared.characters = characters;
    std::copy_if(plots.cbegin(), plots.cend(), std::back_inserter(shared.plots),
                 [](const Plot &plot) { return !plot.isLone(); });
    return shared;
}

// One edge per member, since each member joins one character to one plot.
int PlotGraph::edgeCount() const
{
    int edges = 0;
    for (const Plot &plot : plots)
        edges += int(plot.members.size());
    return edges;
}
