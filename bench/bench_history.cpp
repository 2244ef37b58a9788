// The history file against its bounds: recording a save of the full roster
// (FullRoster: 101 characters, 20 subplots each, 10,000-character bios) next
// to the save itself, the size of a history of 1,000 such saves each
// changing one character, and the History window opened over that history
// until it has drawn.
//
// Every figure is processor time, the median of the repetitions. Exit
// status: 1 when a benchmark failed, 2 when a figure is over its bound.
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
constexpr double WindowSecondsBudget = 0.3;
constexpr int Saves = 1000;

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
    QTemporaryDir dir;
    Roster roster = FullRoster::roster();
    QString setPath = dir.filePath(QStringLiteral("party.txt"));
    // The 1,000-save history, made the first time a benchmark needs it.
    QString longSetPath = dir.filePath(QStringLiteral("long.txt"));
    std::optional<qint64> longHistorySize;

    bool makeLongHistory()
    {
        if (longHistorySize)
            return true;
        SaveHistory history(SaveHistory::pathFor(longSetPath));
        QList<CharacterRecord> characters = charactersOf(roster);
        const QDateTime start = QDateTime::currentDateTime().addDays(-Saves);
        for (int save = 0; save < Saves; ++save) {
            changeOne(characters, save);
            if (history.record(characters, QStringLiteral("long.txt"), start.addDays(save)))
                return false;
        }
        longHistorySize = history.fileSize();
        return true;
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

// The History window over 1,000 saves: created, shown and drawn.
void BM_OpenHistoryWindow(benchmark::State &state)
{
    Fixture &f = fixture();
    if (!f.makeLongHistory()) {
        state.SkipWithError("the long history could not be made");
        return;
    }
    state.counters["history_MB"] = double(*f.longHistorySize) / 1e6;
    Roster roster;
    ScriptedDialogs dialogs;
    std::unique_ptr<Form1> window = GuiDriver::showMainWindow(roster, dialogs);
    if (!window) {
        state.SkipWithError("no main window");
        return;
    }
    window->document().opened(f.longSetPath);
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
BENCHMARK(BM_OpenHistoryWindow)->Unit(benchmark::kMillisecond);

class BoundsReporter : public MedianReporter
{
public:
    std::optional<double> seconds(const std::string &name) const
    {
        const auto found = m_seconds.find(name);
        return found == m_seconds.end() ? std::nullopt : std::optional<double>(found->second);
    }

private:
    void take(const Run &run) override { m_seconds[run.run_name.str()] = processorSeconds(run); }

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

    bool over = false;
    const auto save = reporter.seconds("BM_Save");
    const auto recorded = reporter.seconds("BM_SaveAndRecord");
    if (save && recorded) {
        const double ratio = *recorded / *save;
        std::printf("Save with its history: %.2fx the save alone (bound %.2fx)\n", ratio, RecordBudget);
        over = over || ratio > RecordBudget;
    }
    if (const std::optional<qint64> size = fixture().longHistorySize) {
        const double megabytes = double(*size) / 1e6;
        std::printf("History of %d saves: %.1f MB (bound %.0f MB)\n", Saves, megabytes, HistoryMegabytesBudget);
        over = over || megabytes > HistoryMegabytesBudget;
    }
    if (const auto window = reporter.seconds("BM_OpenHistoryWindow")) {
        std::printf("History window over %d saves, open and drawn: %.0f ms (bound %.0f ms)\n", Saves,
                    *window * 1000, WindowSecondsBudget * 1000);
        over = over || *window > WindowSecondsBudget;
    }
    if (reporter.anyFailed()) {
        std::printf("A benchmark failed; its figures are missing or wrong.\n");
        return 1;
    }
    return over ? 2 : 0;
}
