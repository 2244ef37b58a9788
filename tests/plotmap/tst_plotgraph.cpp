/*
 * Tests PlotGraph::of, which builds from a roster and a list of shown roster slots the characters
 * in list order and the plots their subplots belong to, matched by name after blanks are
 * simplified and letter case ignored. Each plot lists its members in the order they are met, each
 * with an index into the graph's characters and that character's description. edgeCount() counts
 * these member links, and withoutLonePlots() drops plots with a single member but keeps every
 * character. The helpers build characters from name and description pairs and print each plot as
 * its name and members.
 */
#include "model/Roster.h"
#include "plotmap/PlotGraph.h"

#include <QTest>

namespace {

// One subplot's name and description for the character() helper.
struct Subplot
{
    QString name;
    QString description;
};

// Subplot arrays are filled from index 1 up to the count, one entry per given pair.
CharacterRecord character(const QString &name, const QList<Subplot> &subplots)
{
    CharacterRecord record;
    record.Name = name;
    record.SubplotCount = qint16(subplots.size());
    for (int k = 1; k <= subplots.size(); ++k) {
        record.SubplotNames[std::size_t(k)] = subplots.at(k - 1).name;
        record.SubplotText[std::size_t(k)] = subplots.at(k - 1).description;
    }
    return record;
}

// Anna and Bram share the exile, Anna and Cleo the road; Bram alone has a
// feud; Cleo's second subplot has no name.
Roster threeCharacters()
{
    Roster roster;
    roster.append(character("Anna", {{"The Exile", "Sent away"}, {"The Black Road", "Walked it"}}));
    roster.append(character("Bram", {{"the  exile ", "Followed her"}, {"Feud", "With Cleo"}}));
    roster.append(character("Cleo", {{"The Black Road ", "Guards it"}, {"   ", "Nameless"}}));
    return roster;
}

// Each plot as "name: member, member".
QStringList describe(const PlotGraph &graph)
{
    // member.character indexes graph.characters, not roster slots, so names come from the graph.
    QStringList plots;
    for (const PlotGraph::Plot &plot : graph.plots) {
        QStringList members;
        for (const PlotGraph::Member &member : plot.members)
            members << graph.characters[std::size_t(member.character)].name;
        plots << plot.name + QStringLiteral(": ") + members.join(QStringLiteral(", "));
    }
    return plots;
}

} // namespace

// Which characters and plots the Plot Map draws, and how subplot names
// are matched into plots.
class TestPlotGraph : public QObject
{
    Q_OBJECT

private slots:
    void plotsMatchedByName_data();
    void plotsMatchedByName();
    void knownRoster();
    void onlyTheShownCharacters();
    void withoutLonePlots();
    void onePlotNamedTwiceByOneCharacter();
    void charactersOfOneNameToldApart();
};

void TestPlotGraph::plotsMatchedByName_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("onePlot");
    QTest::newRow("same") << "The Exile" << "The Exile" << true;
    QTest::newRow("letter case") << "The Exile" << "tHE eXILE" << true;
    QTest::newRow("blanks around") << "The Exile" << "  The Exile\t" << true;
    QTest::newRow("blanks between") << "The Exile" << "The   Exile" << true;
    QTest::newRow("tab between") << "The Exile" << "The\tExile" << true;
    QTest::newRow("accented letters in another case") << "Été à Rebma" << "ÉTÉ À REBMA" << true;
    // Blanks between words are merged but not removed, so "TheExile" stays a different plot.
    QTest::newRow("no blank between") << "The Exile" << "TheExile" << false;
    QTest::newRow("another word") << "The Exile" << "The Exiles" << false;
    // Letter case is ignored but accents are not, so "Ete" and "Été" stay apart.
    QTest::newRow("accent") << "Ete" << "Été" << false;
}

void TestPlotGraph::plotsMatchedByName()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, onePlot);
    Roster roster;
    roster.append(character("Anna", {{first, "a"}}));
    roster.append(character("Bram", {{second, "b"}}));
    // Both characters shown, in roster order.
    const PlotGraph graph = PlotGraph::of(roster, {0, 1});
    QCOMPARE(int(graph.plots.size()), onePlot ? 1 : 2);
    // Each character has one subplot, so there are two links whether the names join into one plot
    // or not.
    QCOMPARE(graph.edgeCount(), 2);
    // The plot is named as the first character wrote it.
    QCOMPARE(graph.plots.front().name, first.simplified());
}

void TestPlotGraph::knownRoster()
{
    const Roster roster = threeCharacters();
    const PlotGraph graph = PlotGraph::of(roster, {0, 1, 2});
    QCOMPARE(int(graph.characters.size()), 3);
    QCOMPARE(graph.characters[1].name, QStringLiteral("Bram"));
    // slot is the roster position, which here matches the graph index.
    QCOMPARE(graph.characters[1].slot, 1);
    // Plots come in the order first met: Anna brings The Exile and The Black Road, then Bram
    // brings Feud; names keep Anna's spelling, not Bram's or Cleo's extra blanks.
    QCOMPARE(describe(graph), QStringList({"The Exile: Anna, Bram", "The Black Road: Anna, Cleo", "Feud: Bram"}));
    // Anna 2, Bram 2, Cleo 1 for The Black Road; her nameless subplot adds none.
    QCOMPARE(graph.edgeCount(), 5);
    // Bram is the second member of The Exile, and his member keeps his own description.
    QCOMPARE(graph.plots[0].members[1].description, QStringLiteral("Followed her"));
    QVERIFY(!graph.plots[0].isLone());
    // Feud has only Bram, so it is the lone plot.
    QVERIFY(graph.plots[2].isLone());
}

void TestPlotGraph::onlyTheShownCharacters()
{
    const Roster roster = threeCharacters();
    // Shown order is Cleo then Anna, so Cleo's plot comes first and Bram, who is not shown, takes
    // no part.
    const PlotGraph graph = PlotGraph::of(roster, {2, 0});
    QCOMPARE(int(graph.characters.size()), 2);
    QCOMPARE(graph.characters[0].slot, 2);
    // The Exile keeps only Anna, and Feud is gone because only Bram had it.
    QCOMPARE(describe(graph), QStringList({"The Black Road: Cleo, Anna", "The Exile: Anna"}));
}

void TestPlotGraph::withoutLonePlots()
{
    const PlotGraph graph = PlotGraph::of(threeCharacters(), {0, 1, 2}).withoutLonePlots();
    QCOMPARE(int(graph.characters.size()), 3);
    // Dropping Feud leaves Bram in the graph and takes its one link away: 5 - 1 = 4.
    QCOMPARE(describe(graph), QStringList({"The Exile: Anna, Bram", "The Black Road: Anna, Cleo"}));
    QCOMPARE(graph.edgeCount(), 4);
}

void TestPlotGraph::onePlotNamedTwiceByOneCharacter()
{
    Roster roster;
    roster.append(character("Anna", {{"Exile", "First"}, {"EXILE", "Second"}}));
    const PlotGraph graph = PlotGraph::of(roster, {0});
    // Two names from one character that match make one plot with one member and one link.
    QCOMPARE(int(graph.plots.size()), 1);
    QCOMPARE(graph.edgeCount(), 1);
    // The descriptions are joined with a newline in the order the subplots appear.
    QCOMPARE(graph.plots[0].members[0].description, QStringLiteral("First\nSecond"));
}

void TestPlotGraph::charactersOfOneNameToldApart()
{
    Roster roster;
    roster.append(character("Anna", {}));
    roster.append(character("Anna", {}));
    const PlotGraph graph = PlotGraph::of(roster, {0, 1});
    QCOMPARE(int(graph.characters.size()), 2);
    // Two characters with the same name get distinct keys, so they stay two nodes.
    QVERIFY(graph.characters[0].key != graph.characters[1].key);
}

QTEST_GUILESS_MAIN(TestPlotGraph)
#include "tst_plotgraph.moc"
