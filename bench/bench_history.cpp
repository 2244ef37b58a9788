// The history file against its bounds: recording a save of the full roster
// (FullRoster: 101 characters, 20 subplots each, 10,000-character bios) next
// to the save itself, the size of a history of 1,000 such saves each
// changing one character, and the History window opened over histories of
// 10, 100 and 1,000 such saves until it has drawn.
//
// Every figure is processor time, the median of the repetitions, printed at
// the end (Figures.h). Exit status: 1 when a benchmark failed, 2 when a
// figure is over its bound.
#include "Figures.h"
#include "FullRoster.h"
#include "GuiDriver.h"
#include "MedianReporter.h"
#include "ScriptedDialogs.h"
#include "history/SaveHistory.h"
#include "historywindow/HistoryWindow.h"
#include "persistence/SaveSetWriter.h"
#include "mainwindow/Form1.h"
#include "document/HistoryCommands.h"
#include "document/RosterDocument.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <optional>
#include <string>

namespace {

// Recording may add a fifth to the save's time.
constexpr double RecordBudget = 1.2;
constexpr double HistoryMegabytesBudget = 60;
// The History window over the longest history measured.
constexpr double WindowSecondsBudget = 0.3;
constexpr int LongestHistory = 1000;

QList<CharacterRecord> charactersOf(const Roster &roster)
{
    QList<CharacterRecord> characters;
    for (int slot = 0; slot < roster.RosterCount(); ++slot)
        characters.append(roster.at(slot));
    return characters;
}

// The one character a save changes: its Luck and a word of its bio.
void changeOne(QList<CharacterRecord> &characters, int save)
{
    CharacterRecord &c = characters[save % characters.size()];
    c.Luck = qint16(save % 100);
    c.BioText.replace(0, 8, QStringLiteral("%1").arg(save, 8, 10, QLatin1Char('0')));
}

struct Fixture
{
    struct History
    {
        QString setPath;
        qint64 size = 0;
    };

    QTemporaryDir dir;
    Roster roster = FullRoster::roster();
    QString setPath = dir.filePath(QStringLiteral("party.txt"));
    // The histories of so many saves, each made the first time a benchmark
    // needs it.
    std::map<int, History> histories;

    // The history of that many saves; null when it could not be made.
    const History *history(int saves)
    {
        if (const auto made = histories.find(saves); made != histories.end())
            return &made->second;
        const QString name = QStringLiteral("saves-%1.txt").arg(saves);
        History made{dir.filePath(name)};
        SaveHistory history(SaveHistory::pathFor(made.setPath));
        QList<CharacterRecord> characters = charactersOf(roster);
        const QDateTime start = QDateTime::currentDateTime().addDays(-saves);
        for (int save = 0; save < saves; ++save) {
            changeOne(characters, save);
            if (history.record(characters, name, start.addDays(save)))
                return nullptr;
        }
        made.size = history.fileSize();
        return &(histories[saves] = made);
    }
};

Fixture &fixture()
{
    static Fixture f;
    return f;
}

// Saves of the full roster, one character changed since the save before,
// as File > Save makes them: the set, then, when record is set, its history.
void saveEachChange(benchmark::State &state, bool record)
{
    Fixture &f = fixture();
    const QString setPath = f.dir.filePath(record ? QStringLiteral("recorded.txt") : QStringLiteral("saved.txt"));
    SaveHistory history(SaveHistory::pathFor(setPath));
    Roster roster = f.roster;
    QList<CharacterRecord> characters = charactersOf(roster);
    if (record && history.record(characters, QStringLiteral("party.txt"), QDateTime::currentDateTime())) {
        state.SkipWithError("first record failed");
        return;
    }
    int save = 0;
    for (auto _ : state) {
        state.PauseTiming();
        changeOne(characters, ++save);
        const int slot = save % roster.RosterCount();
        roster.replace(slot, characters.at(slot));
        state.ResumeTiming();
        if (SaveTheFile(roster, setPath)
            || (record
                && history.record(charactersOf(roster), QStringLiteral("party.txt"), QDateTime::currentDateTime()))) {
            state.SkipWithError("save or record failed");
            break;
        }
    }
}

void BM_Save(benchmark::State &state)
{
    saveEachChange(state, false);
}

void BM_SaveAndRecord(benchmark::State &state)
{
    saveEachChange(state, true);
}

// The first save into a new history, every character new (for information).
void BM_RecordIntoNewHistory(benchmark::State &state)
{
    Fixture &f = fixture();
    const QList<CharacterRecord> characters = charactersOf(f.roster);
    int round = 0;
    for (auto _ : state) {
        SaveHistory history(f.dir.filePath(QStringLiteral("new-%1.txt.history").arg(++round)));
        if (history.record(characters, QStringLiteral("new.txt"), QDateTime::currentDateTime())) {
            state.SkipWithError("record failed");
            break;
        }
    }
}

// The History window over a history of as many saves as the argument says:
// created, shown and drawn.
void BM_OpenHistoryWindow(benchmark::State &state)
{
    Fixture &f = fixture();
    const Fixture::History *made = f.history(int(state.range(0)));
    if (!made) {
        state.SkipWithError("the history could not be made");
        return;
    }
    state.counters["history_MB"] = double(made->size) / 1e6;
    Roster roster;
    ScriptedDialogs dialogs;
    std::unique_ptr<Form1> window = GuiDriver::showMainWindow(roster, dialogs);
    if (!window) {
        state.SkipWithError("no main window");
        return;
    }
    window->document().opened(made->setPath);
    auto *commands = window->findChild<HistoryCommands *>();
    for (auto _ : state) {
        auto *history = new HistoryWindow(window->document(), dialogs, *commands, window.get());
        history->show();
        QPixmap drawn = history->grab();
        benchmark::DoNotOptimize(drawn);
        state.PauseTiming();
        delete history;
        QApplication::processEvents();
        state.ResumeTiming();
    }
}

BENCHMARK(BM_Save)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveAndRecord)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecordIntoNewHistory)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_OpenHistoryWindow)->Unit(benchmark::kMillisecond)->ArgName("saves")->Arg(10)->Arg(100)->Arg(LongestHistory);

// Keeps each benchmark's median processor time; a benchmark with arguments
// is known by its name and them, "BM_OpenHistoryWindow/saves:10".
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
        const std::string name = run.run_name.args.empty() ? run.run_name.function_name
                                                            : run.run_name.function_name + '/' + run.run_name.args;
        m_seconds[name] = processorSeconds(run);
    }

    std::map<std::string, double> m_seconds;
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
    qInstallMessageHandler(dropSizeHintWarnings);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    BoundsReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    std::printf("\n");
    const double save = reporter.seconds("BM_Save");
    const double recorded = reporter.seconds("BM_SaveAndRecord");
    const std::string both = save >= 0 && recorded >= 0
        ? Figures::text(recorded * 1000, Figures::Unit::Milliseconds) + " against "
            + Figures::text(save * 1000, Figures::Unit::Milliseconds) + " (BM_Save)"
        : std::string();
    bool within = Figures::printRatio("Save with its history", "the same save alone", recorded, save, RecordBudget, both);
    if (const auto longest = fixture().histories.find(LongestHistory); longest != fixture().histories.end()) {
        within &= Figures::print("history file, " + std::to_string(LongestHistory) + " saves",
                                 double(longest->second.size) / 1e6, Figures::Unit::Megabytes,
                                 HistoryMegabytesBudget);
    }
    for (const int saves : {10, 100, LongestHistory}) {
        const double window = reporter.seconds("BM_OpenHistoryWindow/saves:" + std::to_string(saves));
        if (window < 0)
            continue;
        const std::optional<double> budget =
            saves == LongestHistory ? std::optional<double>(WindowSecondsBudget * 1000) : std::nullopt;
        within &= Figures::print("History window, " + std::to_string(saves) + " saves", window * 1000,
                                 Figures::Unit::Milliseconds, budget);
    }
    if (reporter.anyFailed()) {
        std::printf("A benchmark failed; its figures are missing or wrong.\n");
        return 1;
    }
    return within ? 0 : 2;
}
