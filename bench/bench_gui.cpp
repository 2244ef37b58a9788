// Kestrin's windows next to the floor Qt itself sets on the same machine in
// the same run, on the platform the environment names (bench/run.sh starts
// an X server, Xvfb, when there is one, and falls back to offscreen):
// start-up in and out of process with peak memory, the first File > Open
// and the first look at a character's details in a fresh process, a click
// on the "PSY" column, "Update Rankings", the Compare window with six
// characters, a keystroke in the roster filter, and how Open, a column sort
// and File > Import CSV... grow with the roster. Every figure is processor
// time (of the thread doing the work in process, of the whole child
// process otherwise), the median of the repetitions; each is printed at the
// end (Figures.h) with its budget, the growth figures for information.
#include "BareWindow.h"
#include "BenchPictures.h"
#include "ControlsWindow.h"
#include "Figures.h"
#include "FloorRows.h"
#include "FullRoster.h"
#include "GuiDriver.h"
#include "MedianReporter.h"
#include "PaintWatch.h"
#include "ScriptedDialogs.h"
#include "desktop/ProgramStyle.h"
#include "document/RosterDocument.h"
#include "mainwindow/Form1.h"
#include "model/Conversions.h"
#include "model/Roster.h"
#include "persistence/RosterCsv.h"
#include "persistence/SaveSetWriter.h"
#include "windows/Form4.h"

#include <QAction>
#include <QApplication>
#include <QChartView>
#include <QFile>
#include <QLineEdit>
#include <QLineSeries>
#include <QListWidget>
#include <QPolarChart>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QUndoStack>
#include <QValueAxis>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

extern char **environ;

namespace {

// Times the action, up to the paint that shows its result, once per
// iteration; prepare runs before each, untimed. An action that leaves a
// watched widget unpainted stops the benchmark.
void timeUntilPainted(benchmark::State &state, PaintWatch &watch, const std::function<void()> &action,
                      const std::function<void()> &prepare = {})
{
    for (auto _ : state) {
        if (prepare) {
            state.PauseTiming();
            prepare();
            const bool painted = watch.waitForPaint();
            state.ResumeTiming();
            if (!painted) {
                state.SkipWithError("nothing was painted after the preparation");
                break;
            }
        }
        action();
        if (!watch.waitForPaint()) {
            state.SkipWithError("nothing was painted");
            break;
        }
    }
}

template<typename T>
T *child(const QObject &root, const char *name)
{
    return root.findChild<T *>(QString::fromLatin1(name));
}

// The main window over a roster, shown and painted, its auto-save stopped
// so that it never ticks inside a measurement.
struct ShownMainWindow
{
    explicit ShownMainWindow(Roster shown) : roster(std::move(shown))
    {
        if (auto *timer = child<QTimer>(window, "Timer1"))
            timer->stop();
        showAndPaint(window);
    }

    Roster roster;
    ScriptedDialogs dialogs;
    Form1 window{roster, dialogs};
};

int columnWithCaption(QTreeWidget *list, const QString &caption)
{
    for (int column = 0; column < list->columnCount(); ++column) {
        if (list->headerItem()->text(column).startsWith(caption))
            return column;
    }
    return -1;
}

void fillRankingRows(QTreeWidget *list, const Roster &roster)
{
    QList<QTreeWidgetItem *> rows;
    rows.reserve(roster.RosterCount());
    for (int i = 0; i < roster.RosterCount(); ++i)
        rows << new QTreeWidgetItem({QString::number(i + 1), roster.at(i).Name});
    list->addTopLevelItems(rows);
}

// A bare window whose tree has the seven columns of the roster list.
std::unique_ptr<BareWindow> bareRosterWindow()
{
    auto window = std::make_unique<BareWindow>();
    window->tree()->setHeaderLabels({QStringLiteral("Rank"), QStringLiteral("Name"),
                                     QStringLiteral("PSY"), QStringLiteral("STR"),
                                     QStringLiteral("END"), QStringLiteral("WAR"),
                                     QStringLiteral("LUCK")});
    showAndPaint(*window);
    return window;
}

// ---- Start-up in process -------------------------------------------------

// Each iteration makes a window, shows it and waits for its paint; taking
// it down again is not timed.
void measureStartup(benchmark::State &state, const std::function<std::unique_ptr<QWidget>()> &make)
{
    for (auto _ : state) {
        std::unique_ptr<QWidget> window = make();
        showAndPaint(*window);
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
}

void BM_StartupForm1(benchmark::State &state)
{
    Roster roster;
    ScriptedDialogs dialogs;
    measureStartup(state, [&] { return std::make_unique<Form1>(roster, dialogs); });
}

void BM_StartupBareWindow(benchmark::State &state)
{
    measureStartup(state, [] { return std::make_unique<BareWindow>(); });
}

// Kestrin's window's controls alone, for information: what of the start-up
// is Qt's cost of the controls and what Kestrin's own code.
void BM_StartupControls(benchmark::State &state)
{
    measureStartup(state, [] { return std::make_unique<ControlsWindow>(); });
}

// ---- The roster the benchmarks open ------------------------------------------

// A full save set, party.txt, in a folder of its own beside the characters'
// pictures; written once, when a benchmark first asks for it.
struct BenchFolder
{
    QTemporaryDir dir;
    Roster roster = FullRoster::roster(Roster::SlotCount, 10000, dir.path());
    QString path = dir.filePath(QStringLiteral("party.txt"));
    bool ready = dir.isValid() && BenchPictures::write(dir.path()) && !SaveTheFile(roster, path);
};

const BenchFolder &benchFolder()
{
    static const BenchFolder folder;
    return folder;
}

// ---- Runs in a process of their own ------------------------------------------

struct ChildRun
{
    std::string output;
    double wallSeconds = 0;
    bool ok = false;

    // The number after "key " on a line of the output; -1 when there is none.
    double value(const std::string &key) const
    {
        const std::string prefix = key + ' ';
        for (std::size_t at = 0; at < output.size();) {
            const std::size_t end = std::min(output.find('\n', at), output.size());
            if (output.compare(at, prefix.size(), prefix) == 0)
                return std::stod(output.substr(at + prefix.size(), end - at - prefix.size()));
            at = end + 1;
        }
        return -1;
    }
};

std::string readAll(int fd)
{
    std::string output;
    char buffer[256];
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;)
        output.append(buffer, std::size_t(n));
    return output;
}

// Runs the executable with this process's environment, its output into a
// pipe and its warnings dropped, and waits for it. The children time
// themselves and report it on their output.
ChildRun runChild(std::vector<std::string> arguments)
{
    int out[2];
    if (pipe(out) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char *> argv;
    for (std::string &argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const bool spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    ChildRun run;
    run.output = readAll(out[0]);
    close(out[0]);
    int status = 0;
    const bool waited = spawned && waitpid(pid, &status, 0) == pid;
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    run.wallSeconds = elapsed.count();
    run.ok = waited && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

double median(std::vector<double> values)
{
    if (values.empty())
        return -1;
    std::nth_element(values.begin(), values.begin() + std::ptrdiff_t(values.size() / 2), values.end());
    return values[values.size() / 2];
}

// ---- Start-up as a whole process ---------------------------------------------

// Each iteration's time is the processor time the child reports at its
// first paint (QuitAfterFirstPaint), from its start; the peak resident
// memory it reports then and its wall time from start to exit are counters.
// Both sides run one process a repetition, ProcessRuns repetitions each,
// shuffled among the other benchmarks when run.sh interleaves them, and
// report their quartiles and extremes beside the median (processRunSpread).
void measureProcess(benchmark::State &state, const char *path)
{
    std::vector<double> peaks;
    std::vector<double> walls;
    for (auto _ : state) {
        const ChildRun run = runChild({path});
        const double peakKib = run.value("peak_rss_kib");
        const double processorNs = run.value("cpu_ns");
        if (!run.ok || peakKib <= 0 || processorNs <= 0) {
            state.SkipWithError("the start-up executable failed");
            return;
        }
        state.SetIterationTime(processorNs / 1e9);
        peaks.push_back(peakKib * 1024);
        walls.push_back(run.wallSeconds * 1000);
    }
    state.counters["peak_rss"] = benchmark::Counter(median(peaks), benchmark::Counter::kDefaults,
                                                    benchmark::Counter::kIs1024);
    state.counters["wall_ms"] = median(walls);
}

constexpr int ProcessRuns = 21;

// The value at a fraction of the way through the sorted values, between the
// two nearest when it falls between them.
double quantile(std::vector<double> values, double fraction)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const double at = fraction * double(values.size() - 1);
    const auto below = std::size_t(at);
    const std::size_t above = std::min(below + 1, values.size() - 1);
    return values[below] + (at - double(below)) * (values[above] - values[below]);
}

double lowerQuartile(const std::vector<double> &values)
{
    return quantile(values, 0.25);
}

double upperQuartile(const std::vector<double> &values)
{
    return quantile(values, 0.75);
}

double smallest(const std::vector<double> &values)
{
    return quantile(values, 0);
}

double largest(const std::vector<double> &values)
{
    return quantile(values, 1);
}

// The aggregates, beside the median, that the figures of the whole-process
// start-up give as its spread.
const char *const SpreadAggregates[] = {"q1", "q3", "min", "max"};

void processRunSpread(benchmark::internal::Benchmark *benchmark)
{
    benchmark->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(1)
        ->Repetitions(ProcessRuns)
        ->ComputeStatistics(SpreadAggregates[0], lowerQuartile)
        ->ComputeStatistics(SpreadAggregates[1], upperQuartile)
        ->ComputeStatistics(SpreadAggregates[2], smallest)
        ->ComputeStatistics(SpreadAggregates[3], largest);
}

// The start-up in process, as many runs as the whole process's, each of
// as many windows as the minimum time takes.
void inProcessRunSpread(benchmark::internal::Benchmark *benchmark)
{
    benchmark->Unit(benchmark::kMillisecond)
        ->Repetitions(ProcessRuns)
        ->ComputeStatistics(SpreadAggregates[0], lowerQuartile)
        ->ComputeStatistics(SpreadAggregates[1], upperQuartile)
        ->ComputeStatistics(SpreadAggregates[2], smallest)
        ->ComputeStatistics(SpreadAggregates[3], largest);
}

void BM_ProcessKestrin(benchmark::State &state)
{
    measureProcess(state, KESTRIN_STARTUP_KESTRIN);
}

void BM_ProcessBareWindow(benchmark::State &state)
{
    measureProcess(state, KESTRIN_STARTUP_BARE);
}

void BM_ProcessControls(benchmark::State &state)
{
    measureProcess(state, KESTRIN_STARTUP_CONTROLS);
}

// ---- The first Open and the first look at a character, in a fresh process ---

// One step of first_use (see first_use.cpp), whose own clocks time it.
void measureFirstUse(benchmark::State &state, const char *side, const std::string &step)
{
    const BenchFolder &folder = benchFolder();
    if (!folder.ready) {
        state.SkipWithError("the save set or its pictures could not be written");
        return;
    }
    std::vector<double> walls;
    for (auto _ : state) {
        const ChildRun run = runChild({KESTRIN_FIRST_USE, side, folder.dir.path().toStdString()});
        const double cpu = run.value(step + "_cpu_ns");
        if (!run.ok || cpu < 0) {
            state.SkipWithError(("first_use failed: " + run.output).c_str());
            return;
        }
        state.SetIterationTime(cpu / 1e9);
        walls.push_back(run.value(step + "_wall_ns") / 1e6);
    }
    state.counters["wall_ms"] = median(walls);
}

void BM_FirstOpen(benchmark::State &state)
{
    measureFirstUse(state, "kestrin", "open");
}

void BM_FirstOpenFloor(benchmark::State &state)
{
    measureFirstUse(state, "floor", "open");
}

void BM_FirstDetails(benchmark::State &state)
{
    measureFirstUse(state, "kestrin", "details");
}

void BM_FirstDetailsFloor(benchmark::State &state)
{
    measureFirstUse(state, "floor", "details");
}

// ---- A click on the "PSY" column -------------------------------------------

// From a roster that stands in name order, a click on "PSY" until the list
// has painted.
void measurePsyClick(benchmark::State &state, Roster roster)
{
    ShownMainWindow shown(std::move(roster));
    Form1 &window = shown.window;
    auto *list = child<QTreeWidget>(window, "lstRank");
    const int psy = list ? columnWithCaption(list, QStringLiteral("PSY")) : -1;
    const int name = list ? columnWithCaption(list, QStringLiteral("Name")) : -1;
    if (psy < 0 || name < 0) {
        state.SkipWithError("no roster list with PSY and Name columns");
        return;
    }
    PaintWatch watch{list->viewport()};
    timeUntilPainted(state, watch, [&] { GuiDriver::clickColumn(list, psy); },
                     [&] { GuiDriver::clickColumn(list, name); });
    if (window.SortedBy() != SortKey::Psyche)
        state.SkipWithError("the click did not sort by Psyche");
}

void BM_ColumnClickPsy(benchmark::State &state)
{
    measurePsyClick(state, FullRoster::roster());
}

void BM_ColumnClickFloor(benchmark::State &state)
{
    const Roster roster = FullRoster::roster();
    const auto window = bareRosterWindow();
    QTreeWidget *list = window->tree();
    PaintWatch watch{list->viewport()};
    timeUntilPainted(state, watch, [&] {
        list->clear();
        fillRosterRows(list, roster);
    });
}

// ---- "Update Rankings" -------------------------------------------------------

const char *const RankingLists[] = {"lstPsycheRankings", "lstStrengthRankings",
                                    "lstEnduranceRankings", "lstWarfareRankings"};

void BM_UpdateRankings(benchmark::State &state)
{
    ShownMainWindow shown(FullRoster::roster());
    Form1 &window = shown.window;
    Form4 rankings(window.document(), [&window] { return window.SortedBy(); }, shown.dialogs);
    QObject::connect(&rankings, &Form4::rosterReordered, &window, &Form1::rosterReordered);
    showAndPaint(rankings);
    auto *list = child<QTreeWidget>(window, "lstRank");
    auto *update = child<QPushButton>(rankings, "Command1");
    std::vector<QTreeWidget *> lists;
    for (const char *name : RankingLists)
        lists.push_back(child<QTreeWidget>(rankings, name));
    if (!list || !update || std::count(lists.begin(), lists.end(), nullptr) > 0) {
        state.SkipWithError("no roster list, ranking lists or Update Rankings button");
        return;
    }
    PaintWatch watch{list->viewport(), lists[0]->viewport(), lists[1]->viewport(),
                     lists[2]->viewport(), lists[3]->viewport()};
    timeUntilPainted(state, watch, [&] { QTest::mouseClick(update, Qt::LeftButton); });
    if (lists[3]->topLevelItemCount() != Roster::SlotCount)
        state.SkipWithError("Update Rankings did not fill the rankings");
}

void BM_UpdateRankingsFloor(benchmark::State &state)
{
    const Roster roster = FullRoster::roster();
    const auto rosterWindow = bareRosterWindow();
    QWidget rankingWindow;
    rankingWindow.resize(800, 500);
    std::vector<QTreeWidget *> lists;
    for (int i = 0; i < 4; ++i) {
        lists.push_back(new QTreeWidget(&rankingWindow));
        lists.back()->setHeaderLabels({QStringLiteral("Rank"), QStringLiteral("Name")});
        lists.back()->setGeometry(i * 200, 0, 200, 500);
    }
    showAndPaint(rankingWindow);
    QTreeWidget *list = rosterWindow->tree();
    PaintWatch watch{list->viewport(), lists[0]->viewport(), lists[1]->viewport(),
                     lists[2]->viewport(), lists[3]->viewport()};
    timeUntilPainted(state, watch, [&] {
        for (QTreeWidget *ranking : lists) {
            ranking->clear();
            fillRankingRows(ranking, roster);
        }
        list->clear();
        fillRosterRows(list, roster);
    });
}

// ---- The Compare window with six characters ----------------------------------

// From the click on "Compare..." with the first character selected, through
// checking five more, to the chart's paint. The window is closed and deleted
// after each, so each opening builds it anew; the module is loaded from the
// first one on.
void BM_OpenCompare(benchmark::State &state)
{
    ShownMainWindow shown(FullRoster::roster());
    Form1 &window = shown.window;
    auto *list = child<QTreeWidget>(window, "lstRank");
    auto *compare = child<QPushButton>(window, "btnCompare");
    if (!list || !compare) {
        state.SkipWithError("no roster list or Compare button");
        return;
    }
    GuiDriver::clickRow(list, 1);
    for (auto _ : state) {
        QTest::mouseClick(compare, Qt::LeftButton);
        auto *compareWindow = child<QWidget>(window, "CompareWindow");
        auto *characters = compareWindow ? child<QListWidget>(*compareWindow, "lstCharacters") : nullptr;
        auto *chart = compareWindow ? child<QChartView>(*compareWindow, "chartView") : nullptr;
        if (!characters || !chart || characters->count() < 6) {
            state.SkipWithError("the Compare window did not open with the roster");
            return;
        }
        PaintWatch watch{chart->viewport()};
        for (int row = 1; row < 6; ++row)
            characters->item(row)->setCheckState(Qt::Checked);
        if (!watch.waitForPaint()) {
            state.SkipWithError("the chart was not painted");
            return;
        }
        state.PauseTiming();
        compareWindow->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}

// A value of the chart: the attribute's number, a rank word's points.
double chartValue(Attribute attribute)
{
    Conversions::RankToPoints(attribute);
    return attribute.text().toDouble();
}

// A bare chart view, the size of the Compare window's, with the same radar:
// five fields on the angular axis, one closed outline per character.
void BM_CompareFloor(benchmark::State &state)
{
    const Roster roster = FullRoster::roster();
    for (auto _ : state) {
        QChartView view;
        auto *chart = new QPolarChart;
        auto *angles = new QValueAxis;
        angles->setRange(0, 5);
        auto *values = new QValueAxis;
        values->setRange(-30, 60);
        chart->addAxis(angles, QPolarChart::PolarOrientationAngular);
        chart->addAxis(values, QPolarChart::PolarOrientationRadial);
        for (int slot = 0; slot < 6; ++slot) {
            const CharacterRecord &c = roster.at(slot);
            auto *series = new QLineSeries;
            series->setName(c.Name);
            const double fields[] = {chartValue(c.Psyche), chartValue(c.Strength), chartValue(c.Endurance),
                                     chartValue(c.Warfare), double(c.Luck), chartValue(c.Psyche)};
            for (int field = 0; field < 6; ++field)
                series->append(field, fields[field]);
            chart->addSeries(series);
            series->attachAxis(angles);
            series->attachAxis(values);
        }
        chart->legend()->setAlignment(Qt::AlignBottom);
        view.setRenderHint(QPainter::Antialiasing);
        view.setChart(chart);
        view.resize(820, 420);
        PaintWatch watch{view.viewport()};
        view.show();
        if (!watch.waitForPaint()) {
            state.SkipWithError("the chart was not painted");
            return;
        }
        state.PauseTiming();
        view.close();
        state.ResumeTiming();
    }
}

// ---- How Open and a column sort grow -----------------------------------------

// Arguments: the number of characters and the length of their bios.
Roster scaledRoster(const benchmark::State &state)
{
    return FullRoster::roster(int(state.range(0)), int(state.range(1)));
}

// File > Open, repeated in one process, until the list has painted.
void BM_OpenScaling(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("party.txt"));
    ShownMainWindow shown(Roster{});
    auto *open = child<QAction>(shown.window, "mnuOpen");
    auto *list = child<QTreeWidget>(shown.window, "lstRank");
    if (!dir.isValid() || SaveTheFile(scaledRoster(state), path) || !open || !list) {
        state.SkipWithError("no save set, File > Open or roster list");
        return;
    }
    PaintWatch watch{list->viewport()};
    timeUntilPainted(state, watch, [&] {
        shown.dialogs.clear();
        shown.dialogs.answerFile(path);
        open->trigger();
    });
    if (list->topLevelItemCount() != state.range(0))
        state.SkipWithError("File > Open did not list the roster");
}

// A click on "PSY".
void BM_SortScaling(benchmark::State &state)
{
    measurePsyClick(state, scaledRoster(state));
}

// ---- A keystroke in the roster filter -------------------------------------

int shownRows(const QTreeWidget *list)
{
    int shown = 0;
    for (int row = 0; row < list->topLevelItemCount(); ++row)
        shown += list->topLevelItem(row)->isHidden() ? 0 : 1;
    return shown;
}

// One character typed into the filter box over the full roster, until the
// list shows the result. The box holds "\"Character 5" (an open quote takes
// the rest of the text as one word), which shows 11 characters; a "0"
// leaves one, and the 100 others are searched through every text, their
// bios and subplot names included. A Backspace, untimed, takes it back.
void BM_FilterKeystroke(benchmark::State &state)
{
    ShownMainWindow shown(FullRoster::roster());
    auto *box = child<QLineEdit>(shown.window, "txtFilter");
    auto *list = child<QTreeWidget>(shown.window, "lstRank");
    if (!box || !list) {
        state.SkipWithError("no filter box or roster list");
        return;
    }
    PaintWatch watch{list->viewport()};
    box->setText(QStringLiteral("\"Character 5"));
    if (!watch.waitForPaint() || shownRows(list) != 11) {
        state.SkipWithError("the filter did not show the 11 characters named \"Character 5...\"");
        return;
    }
    for (auto _ : state) {
        QTest::keyClick(box, '0');
        if (!watch.waitForPaint()) {
            state.SkipWithError("the list was not painted after the keystroke");
            return;
        }
        state.PauseTiming();
        const bool one = shownRows(list) == 1;
        QTest::keyClick(box, Qt::Key_Backspace);
        const bool back = watch.waitForPaint() && shownRows(list) == 11;
        state.ResumeTiming();
        if (!one || !back) {
            state.SkipWithError("the keystroke did not filter the list");
            return;
        }
    }
}

// ---- File > Import CSV... ----------------------------------------------------

// File > Import CSV... of a file that Export wrote of FullRoster's first
// characters, as many as the argument says, into an empty roster through the
// menu command, the file dialog answered, until the list has painted. Each
// import is undone, untimed, before the next.
void BM_ImportCsv(benchmark::State &state)
{
    const int characters = int(state.range(0));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("party.csv"));
    ShownMainWindow shown(Roster{});
    auto *import = child<QAction>(shown.window, "mnuImportCsv");
    auto *list = child<QTreeWidget>(shown.window, "lstRank");
    if (!dir.isValid() || RosterCsv::exportRoster(FullRoster::roster(characters), path) || !import || !list) {
        state.SkipWithError("no CSV file, File > Import CSV... or roster list");
        return;
    }
    QUndoStack &history = shown.window.document().history();
    PaintWatch watch{list->viewport()};
    for (auto _ : state) {
        shown.dialogs.clear();
        shown.dialogs.answerFile(path);
        import->trigger();
        if (!watch.waitForPaint()) {
            state.SkipWithError("the list was not painted after the import");
            return;
        }
        state.PauseTiming();
        const bool imported = list->topLevelItemCount() == characters && shown.dialogs.messages().isEmpty();
        history.undo();
        const bool undone = watch.waitForPaint() && list->topLevelItemCount() == 0;
        state.ResumeTiming();
        if (!imported || !undone) {
            state.SkipWithError("File > Import CSV... did not list the characters, or its undo did not take them away");
            return;
        }
    }
}

BENCHMARK(BM_StartupForm1)->Apply(inProcessRunSpread);
BENCHMARK(BM_StartupBareWindow)->Apply(inProcessRunSpread);
BENCHMARK(BM_StartupControls)->Apply(inProcessRunSpread);
BENCHMARK(BM_ProcessKestrin)->Apply(processRunSpread);
BENCHMARK(BM_ProcessBareWindow)->Apply(processRunSpread);
BENCHMARK(BM_ProcessControls)->Apply(processRunSpread);
BENCHMARK(BM_FirstOpen)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(4);
BENCHMARK(BM_FirstOpenFloor)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(4);
BENCHMARK(BM_FirstDetails)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(4);
BENCHMARK(BM_FirstDetailsFloor)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(4);
BENCHMARK(BM_ColumnClickPsy)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ColumnClickFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UpdateRankings)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UpdateRankingsFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenCompare)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CompareFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FilterKeystroke)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenScaling)
    ->Unit(benchmark::kMillisecond)
    ->ArgNames({"characters", "bio"})
    ->ArgsProduct({{10, 50, 101}, {100, 10000}});
BENCHMARK(BM_SortScaling)
    ->Unit(benchmark::kMillisecond)
    ->ArgNames({"characters", "bio"})
    ->ArgsProduct({{10, 50, 101}, {100, 10000}});
BENCHMARK(BM_ImportCsv)->Unit(benchmark::kMillisecond)->ArgName("characters")->Arg(10)->Arg(50)->Arg(101);

// Keeps each benchmark's median processor time to print the figures at the
// end: for the benchmarks timed by hand (the child processes), the time they
// report is the processor time they measured; for the others, the processor
// time of the one thread that does all the work, which a busy machine
// disturbs least. A benchmark with arguments is known by its name and them,
// "BM_ImportCsv/characters:10".
class RatioReporter : public MedianReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            const auto spread = std::find(std::begin(SpreadAggregates), std::end(SpreadAggregates),
                                          run.aggregate_name);
            if (!run.error_occurred && run.run_type == Run::RT_Aggregate && spread != std::end(SpreadAggregates))
                m_figures[nameOf(run)][run.aggregate_name] = measuresOf(run);
        }
        MedianReporter::ReportRuns(runs);
    }

    // Prints one ratio of medians against the floor called against, with
    // both; false when it is over its budget or only one side was measured.
    bool printTimeRatio(const char *label, const char *against, const std::string &ours, const std::string &floor,
                        std::optional<double> budget) const
    {
        const double o = figure(ours, &Measures::processorSeconds);
        const double f = figure(floor, &Measures::processorSeconds);
        const std::string detail = o >= 0 && f >= 0
            ? Figures::text(o * 1000, Figures::Unit::Milliseconds) + " against "
                + Figures::text(f * 1000, Figures::Unit::Milliseconds) + " (" + floor + ")"
            : std::string();
        return Figures::printRatio(label, against, o, f, budget, detail);
    }

    // A start-up in process against a floor: the ratio of the medians, with
    // the spread of the runs of each side (floorSide names the floor there).
    bool printStartupRatio(const char *against, const std::string &ours, const std::string &floor,
                           const char *floorSide, std::optional<double> budget) const
    {
        return Figures::printRatio(
            "start-up, in process", against, figure(ours, &Measures::processorSeconds),
            figure(floor, &Measures::processorSeconds), budget,
            spread("Kestrin", ours, &Measures::processorSeconds, 1000, Figures::Unit::Milliseconds) + "; "
                + spread(floorSide, floor, &Measures::processorSeconds, 1000, Figures::Unit::Milliseconds));
    }

    // The whole-process start-up and its peak memory against a floor: the
    // ratio of the medians, with the spread of the runs of each side.
    bool printProcessRatios(const char *against, const std::string &ours, const std::string &floor,
                            const char *floorSide, std::optional<double> timeBudget,
                            std::optional<double> memoryBudget) const
    {
        const bool time = Figures::printRatio(
            "start-up, whole process", against, figure(ours, &Measures::processorSeconds),
            figure(floor, &Measures::processorSeconds), timeBudget,
            spread("Kestrin", ours, &Measures::processorSeconds, 1000, Figures::Unit::Milliseconds) + "; "
                + spread(floorSide, floor, &Measures::processorSeconds, 1000, Figures::Unit::Milliseconds));
        const bool memory = Figures::printRatio(
            "peak memory, whole process", against, figure(ours, &Measures::peakBytes),
            figure(floor, &Measures::peakBytes), memoryBudget,
            spread("Kestrin", ours, &Measures::peakBytes, 1.0 / (1024 * 1024), Figures::Unit::Mebibytes) + "; "
                + spread(floorSide, floor, &Measures::peakBytes, 1.0 / (1024 * 1024), Figures::Unit::Mebibytes));
        return time && memory;
    }

    // The median processor time of a benchmark in milliseconds, for
    // information.
    void printMilliseconds(const std::string &label, const std::string &name) const
    {
        const double seconds = figure(name, &Measures::processorSeconds);
        if (seconds >= 0)
            Figures::print(label, seconds * 1000, Figures::Unit::Milliseconds, std::nullopt);
    }

private:
    struct Measures
    {
        double processorSeconds = -1;
        double peakBytes = -1;
    };

    static std::string nameOf(const Run &run)
    {
        return run.run_name.args.empty() ? run.run_name.function_name
                                         : run.run_name.function_name + '/' + run.run_name.args;
    }

    static Measures measuresOf(const Run &run)
    {
        Measures measures;
        measures.processorSeconds = processorSeconds(run);
        const auto peak = run.counters.find("peak_rss");
        if (peak != run.counters.end())
            measures.peakBytes = peak->second.value;
        return measures;
    }

    // A measure of the median ("") or of another aggregate; -1 when missing.
    double figure(const std::string &name, double Measures::*which, const std::string &aggregate = {}) const
    {
        const auto found = m_figures.find(name);
        if (found == m_figures.end())
            return -1;
        const auto measures = found->second.find(aggregate);
        return measures == found->second.end() ? -1 : measures->second.*which;
    }

    // "Kestrin 77.0 ms (quartiles 75.2-79.1, range 73.0-90.1, 21 runs)": a
    // side's median with the spread of its runs, in unit.
    std::string spread(const char *side, const std::string &name, double Measures::*which, double scale,
                       Figures::Unit unit) const
    {
        const double median = figure(name, which);
        if (median < 0)
            return std::string(side) + " not measured";
        std::string text = std::string(side) + ' ' + Figures::text(median * scale, unit);
        double values[std::size(SpreadAggregates)];
        for (std::size_t i = 0; i < std::size(SpreadAggregates); ++i)
            values[i] = figure(name, which, SpreadAggregates[i]);
        // A number, without the unit the median has just given.
        const auto number = [&](double value) {
            const std::string withUnit = Figures::text(value * scale, unit);
            return withUnit.substr(0, withUnit.find(' '));
        };
        if (std::all_of(std::begin(values), std::end(values), [](double value) { return value >= 0; }))
            text += " (quartiles " + number(values[0]) + '-' + number(values[1]) + ", range " + number(values[2])
                + '-' + number(values[3]) + ", " + std::to_string(ProcessRuns) + " runs)";
        return text;
    }

    void take(const Run &run) override { m_figures[nameOf(run)][std::string()] = measuresOf(run); }

    // Per benchmark, per aggregate ("" for the median).
    std::map<std::string, std::map<std::string, Measures>> m_figures;
};

} // namespace

// The offscreen platform warns each time a window of fixed size is shown.
void dropSizeHintWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (!message.contains(QLatin1String("propagateSizeHints")))
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

// Exit status 0 when every figure is within its budget, 2 when one is over
// it, 1 when a benchmark failed.
int main(int argc, char **argv)
{
    qInstallMessageHandler(dropSizeHintWarnings);
    QApplication app(argc, argv);
    // The program's own style, as its main() sets it.
    QApplication::setStyle(new ProgramStyle);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    std::printf("Platform: %s\n", qPrintable(QGuiApplication::platformName()));
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n");
    const struct
    {
        const char *label;
        const char *against;
        const char *ours;
        const char *floor;
        double budget;
    } timeRatios[] = {
        {"File > Open, full roster, first", "the three files read, a QTreeWidget filled", "BM_FirstOpen",
         "BM_FirstOpenFloor", 2.0},
        {"first look at a character's details", "a second tab with the bio and the picture", "BM_FirstDetails",
         "BM_FirstDetailsFloor", 2.0},
        {"column click \"PSY\", 101 characters", "the same lists filled directly", "BM_ColumnClickPsy",
         "BM_ColumnClickFloor", 2.0},
        {"\"Update Rankings\", 101 characters", "the same lists filled directly", "BM_UpdateRankings",
         "BM_UpdateRankingsFloor", 2.0},
        {"Compare window, 6 characters", "a bare QChartView, same six series", "BM_OpenCompare", "BM_CompareFloor",
         3.0},
        {"filter keystroke, 101 characters", "the same lists filled directly", "BM_FilterKeystroke",
         "BM_ColumnClickFloor", 2.0},
    };
    // Start-up and peak memory are held against the main window's own
    // controls, built from its layout file with nothing wired: what Qt spends
    // on the controls the window must show is no cost of Kestrin's.
    const char *const controls = "the same controls unwired (startup_controls)";
    bool withinBudget =
        reporter.printProcessRatios(controls, "BM_ProcessKestrin", "BM_ProcessControls", "controls", 1.05, 1.02);
    withinBudget &= reporter.printStartupRatio(controls, "BM_StartupForm1", "BM_StartupControls", "controls", 1.10);
    for (const auto &ratio : timeRatios)
        withinBudget &= reporter.printTimeRatio(ratio.label, ratio.against, ratio.ours, ratio.floor, ratio.budget);
    // For information: against a bare window, which leaves the controls out.
    const char *const bare = "a bare window (startup_bare)";
    reporter.printProcessRatios(bare, "BM_ProcessKestrin", "BM_ProcessBareWindow", "bare", std::nullopt, std::nullopt);
    reporter.printStartupRatio(bare, "BM_StartupForm1", "BM_StartupBareWindow", "bare", std::nullopt);
    for (const int characters : {10, 50, 101}) {
        reporter.printMilliseconds("Import CSV, " + std::to_string(characters) + " characters",
                                   "BM_ImportCsv/characters:" + std::to_string(characters));
    }
    benchmark::Shutdown();
    if (reporter.anyFailed())
        return 1;
    return withinBudget ? 0 : 2;
}
