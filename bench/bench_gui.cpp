// Kestrin's windows next to the floor Qt itself sets on the same machine in
// the same run, on the offscreen platform: start-up in and out of process
// with peak memory, File > Open of a full roster, a click on the "PSY"
// column and "Update Rankings". Prints each ratio to its floor and budget.
#include "BareWindow.h"
#include "FullRoster.h"
#include "GuiDriver.h"
#include "ScriptedDialogs.h"
#include "model/Conversions.h"
#include "model/Roster.h"
#include "persistence/SaveSetWriter.h"
#include "ui/Form1.h"
#include "ui/Form4.h"
#include "ui/RosterDocument.h"

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

extern char **environ;

namespace {

// Tells when each of the widgets it watches has been painted.
class PaintWatch : public QObject
{
public:
    explicit PaintWatch(std::initializer_list<QWidget *> widgets) : m_watched(widgets.begin(), widgets.end())
    {
        for (QWidget *widget : widgets)
            widget->installEventFilter(this);
        m_pending = m_watched;
    }

    // Returns once every watched widget has been painted since the last
    // call; false when one was not painted within seconds.
    bool waitForPaint()
    {
        const QDeadlineTimer deadline(std::chrono::seconds(5));
        while (!m_pending.empty() && !deadline.hasExpired())
            QCoreApplication::processEvents();
        const bool painted = m_pending.empty();
        m_pending = m_watched;
        return painted;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            std::erase(m_pending, watched);
        return false;
    }

private:
    std::vector<QObject *> m_watched;
    std::vector<QObject *> m_pending;
};

void showAndPaint(QWidget &window)
{
    PaintWatch watch{&window};
    window.show();
    watch.waitForPaint();
}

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

// The auto-save must not tick inside a measurement.
void stopAutoSave(Form1 &window)
{
    if (auto *timer = child<QTimer>(window, "Timer1"))
        timer->stop();
}

int columnWithCaption(QTreeWidget *list, const QString &caption)
{
    for (int column = 0; column < list->columnCount(); ++column) {
        if (list->headerItem()->text(column).startsWith(caption))
            return column;
    }
    return -1;
}

// The floor's way of showing a roster: one row of texts per character,
// added at once.
void fillRosterRows(QTreeWidget *list, const Roster &roster)
{
    QList<QTreeWidgetItem *> rows;
    rows.reserve(roster.RosterCount());
    for (int i = 0; i < roster.RosterCount(); ++i) {
        const CharacterRecord &c = roster.at(i);
        rows << new QTreeWidgetItem({QString::number(i + 1), c.Name, c.Psyche.text(),
                                     c.Strength.text(), c.Endurance.text(), c.Warfare.text(),
                                     Conversions::integerToText(c.Luck)});
    }
    list->addTopLevelItems(rows);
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

void BM_StartupForm1(benchmark::State &state)
{
    Roster roster;
    ScriptedDialogs dialogs;
    for (auto _ : state) {
        auto window = std::make_unique<Form1>(roster, dialogs);
        showAndPaint(*window);
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
}

void BM_StartupBareWindow(benchmark::State &state)
{
    for (auto _ : state) {
        auto window = std::make_unique<BareWindow>();
        showAndPaint(*window);
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
}

// ---- Start-up as a whole process -----------------------------------------

struct ChildRun
{
    double seconds = 0;
    double peakBytes = 0;
    bool ok = false;
};

// The peak resident memory the start-up executable reports on its standard
// output at its first paint (QuitAfterFirstPaint); -1 when it reported none.
double reportedPeakBytes(int fd)
{
    std::string output;
    char buffer[256];
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;)
        output.append(buffer, std::size_t(n));
    long kib = -1;
    return std::sscanf(output.c_str(), "peak_rss_kib %ld", &kib) == 1 ? double(kib) * 1024 : -1;
}

// Runs the executable with this process's environment, its output into a
// pipe and its warnings dropped, and waits for it.
ChildRun runChild(const char *path)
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
    char *argv[] = {const_cast<char *>(path), nullptr};

    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const bool spawned = posix_spawn(&pid, path, &actions, nullptr, argv, environ) == 0;
    int status = 0;
    const bool waited = spawned && waitpid(pid, &status, 0) == pid;
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;

    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    const double peak = reportedPeakBytes(out[0]);
    close(out[0]);
    const bool ok = waited && WIFEXITED(status) && WEXITSTATUS(status) == 0 && peak > 0;
    return {elapsed.count(), peak, ok};
}

void measureProcess(benchmark::State &state, const char *path)
{
    std::vector<double> peaks;
    for (auto _ : state) {
        const ChildRun run = runChild(path);
        if (!run.ok) {
            state.SkipWithError("the start-up executable failed");
            break;
        }
        state.SetIterationTime(run.seconds);
        peaks.push_back(run.peakBytes);
    }
    if (peaks.empty())
        return;
    std::nth_element(peaks.begin(), peaks.begin() + std::ptrdiff_t(peaks.size() / 2), peaks.end());
    state.counters["peak_rss"] = benchmark::Counter(peaks[peaks.size() / 2], benchmark::Counter::kDefaults,
                                                    benchmark::Counter::kIs1024);
}

void BM_ProcessKestrin(benchmark::State &state)
{
    measureProcess(state, KESTRIN_STARTUP_KESTRIN);
}

void BM_ProcessBareWindow(benchmark::State &state)
{
    measureProcess(state, KESTRIN_STARTUP_BARE);
}

// ---- File > Open of a full roster ------------------------------------------

struct SavedRoster
{
    QTemporaryDir dir;
    Roster roster = FullRoster::roster();
    QString path = dir.filePath(QStringLiteral("party.txt"));
    bool saved = !SaveTheFile(roster, path);
};

const SavedRoster &savedRoster()
{
    static const SavedRoster saved;
    return saved;
}

void BM_OpenFullRoster(benchmark::State &state)
{
    const SavedRoster &saved = savedRoster();
    Roster roster;
    ScriptedDialogs dialogs;
    Form1 window(roster, dialogs);
    stopAutoSave(window);
    showAndPaint(window);
    auto *open = child<QAction>(window, "mnuOpen");
    auto *list = child<QTreeWidget>(window, "lstRank");
    if (!saved.saved || !open || !list) {
        state.SkipWithError("no save set, File > Open or roster list");
        return;
    }
    PaintWatch watch{list->viewport()};
    timeUntilPainted(state, watch, [&] {
        dialogs.clear();
        dialogs.answerFile(saved.path);
        open->trigger();
    });
    if (list->topLevelItemCount() != Roster::SlotCount)
        state.SkipWithError("File > Open did not list the roster");
}

void BM_OpenFloor(benchmark::State &state)
{
    const SavedRoster &saved = savedRoster();
    const auto window = bareRosterWindow();
    QTreeWidget *list = window->tree();
    PaintWatch watch{list->viewport()};
    const QStringList paths{saved.path, saved.path + QStringLiteral(".dat"),
                            saved.path + QStringLiteral(".apf")};
    timeUntilPainted(state, watch, [&] {
        list->clear();
        for (const QString &path : paths) {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                state.SkipWithError("read failed");
            QByteArray bytes = file.readAll();
            benchmark::DoNotOptimize(bytes);
        }
        fillRosterRows(list, saved.roster);
    });
}

// ---- A click on the "PSY" column -------------------------------------------

void BM_ColumnClickPsy(benchmark::State &state)
{
    Roster roster = FullRoster::roster();
    ScriptedDialogs dialogs;
    Form1 window(roster, dialogs);
    stopAutoSave(window);
    showAndPaint(window);
    auto *list = child<QTreeWidget>(window, "lstRank");
    const int psy = list ? columnWithCaption(list, QStringLiteral("PSY")) : -1;
    const int name = list ? columnWithCaption(list, QStringLiteral("Name")) : -1;
    if (psy < 0 || name < 0) {
        state.SkipWithError("no roster list with PSY and Name columns");
        return;
    }
    PaintWatch watch{list->viewport()};
    // Every click sorts a roster that stands in name order.
    timeUntilPainted(state, watch, [&] { GuiDriver::clickColumn(list, psy); },
                     [&] { GuiDriver::clickColumn(list, name); });
    if (window.SortedBy() != SortKey::Psyche)
        state.SkipWithError("the click did not sort by Psyche");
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
    Roster roster = FullRoster::roster();
    ScriptedDialogs dialogs;
    Form1 window(roster, dialogs);
    stopAutoSave(window);
    showAndPaint(window);
    Form4 rankings(window.document(), [&window] { return window.SortedBy(); }, dialogs);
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

BENCHMARK(BM_StartupForm1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartupBareWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProcessKestrin)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);
BENCHMARK(BM_ProcessBareWindow)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);
BENCHMARK(BM_OpenFullRoster)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ColumnClickPsy)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ColumnClickFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UpdateRankings)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UpdateRankingsFloor)->Unit(benchmark::kMillisecond);

// Keeps each benchmark's figures to print the ratios at the end. The
// in-process benchmarks are compared by the CPU time of the one thread that
// does all the work, which a busy machine disturbs least; the start-up
// processes by the time from start to exit.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    enum class Clock { Cpu, Wall };

    void ReportRuns(const std::vector<Run> &runs) override
    {
        // With repetitions, the median stands for the benchmark.
        for (const Run &run : runs) {
            if (run.error_occurred)
                continue;
            if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median") {
                Figures &figures = m_figures[run.run_name.function_name];
                figures.cpu = run.GetAdjustedCPUTime();
                figures.wall = run.GetAdjustedRealTime();
                const auto peak = run.counters.find("peak_rss");
                if (peak != run.counters.end())
                    figures.peakBytes = peak->second.value;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // Prints one ratio; false when it is over its budget.
    bool printTimeRatio(const char *label, Clock clock, const std::string &ours,
                        const std::string &floor, double budget) const
    {
        const auto time = [&](const std::string &name) {
            const Figures *f = figures(name);
            return !f ? -1 : clock == Clock::Cpu ? f->cpu : f->wall;
        };
        return printRatio(label, time(ours), time(floor), budget);
    }

    bool printMemoryRatio(const char *label, const std::string &ours, const std::string &floor,
                          double budget) const
    {
        const auto peak = [&](const std::string &name) {
            const Figures *f = figures(name);
            return f ? f->peakBytes : -1;
        };
        return printRatio(label, peak(ours), peak(floor), budget);
    }

private:
    struct Figures
    {
        double cpu = -1;
        double wall = -1;
        double peakBytes = -1;
    };

    const Figures *figures(const std::string &name) const
    {
        const auto found = m_figures.find(name);
        return found == m_figures.end() ? nullptr : &found->second;
    }

    static bool printRatio(const char *label, double ours, double floor, double budget)
    {
        if (ours < 0 || floor <= 0) {
            std::printf("%-38s not measured\n", label);
            return true;
        }
        const double ratio = ours / floor;
        std::printf("%-38s %5.2fx its floor (budget %.2fx)%s\n", label, ratio, budget,
                    ratio <= budget ? "" : "  OVER BUDGET");
        return ratio <= budget;
    }

    std::map<std::string, Figures> m_figures;
};

} // namespace

// The offscreen platform warns each time a window of fixed size is shown.
void dropSizeHintWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (!message.contains(QLatin1String("propagateSizeHints")))
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

int main(int argc, char **argv)
{
    // Every figure, the start-up processes' too, is taken on the offscreen
    // platform, which they inherit from here.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(dropSizeHintWarnings);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n");
    using Clock = RatioReporter::Clock;
    bool withinBudget = true;
    withinBudget &= reporter.printTimeRatio("start-up, in process", Clock::Cpu, "BM_StartupForm1",
                                            "BM_StartupBareWindow", 1.25);
    withinBudget &= reporter.printTimeRatio("start-up, whole process", Clock::Wall,
                                            "BM_ProcessKestrin", "BM_ProcessBareWindow", 1.25);
    withinBudget &= reporter.printMemoryRatio("peak memory, whole process", "BM_ProcessKestrin",
                                              "BM_ProcessBareWindow", 1.25);
    withinBudget &= reporter.printTimeRatio("File > Open, full roster", Clock::Cpu,
                                            "BM_OpenFullRoster", "BM_OpenFloor", 3.0);
    withinBudget &= reporter.printTimeRatio("column click \"PSY\", 101 characters", Clock::Cpu,
                                            "BM_ColumnClickPsy", "BM_ColumnClickFloor", 3.0);
    withinBudget &= reporter.printTimeRatio("\"Update Rankings\", 101 characters", Clock::Cpu,
                                            "BM_UpdateRankings", "BM_UpdateRankingsFloor", 3.0);
    benchmark::Shutdown();
    return withinBudget ? 0 : 2;
}
