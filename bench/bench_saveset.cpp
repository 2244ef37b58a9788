// Writes and reads a full save set (101 characters, 20 subplots each,
// 10,000-character bios) next to writing and reading the same bytes with a
// plain QFile, and prints how much the save-set code costs on top.
#include "FullRoster.h"
#include "model/Roster.h"
#include "persistence/SaveSetFormat.h"
#include "persistence/SaveSetReader.h"
#include "persistence/SaveSetWriter.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

struct Fixture
{
    QTemporaryDir dir;
    Roster roster = FullRoster::roster();
    SaveSetBytes bytes = encodeSaveSet(SaveSetFormat::formatSaveSet(roster));
    QString savePath = dir.filePath(QStringLiteral("set.txt"));
    QString plainPath = dir.filePath(QStringLiteral("plain.txt"));
};

Fixture &fixture()
{
    static Fixture f;
    return f;
}

QStringList names(const QString &path)
{
    return {path, SaveSetFormat::detailsFileName(path), SaveSetFormat::powersFileName(path)};
}

void setBytes(benchmark::State &state)
{
    const SaveSetBytes &b = fixture().bytes;
    state.SetBytesProcessed(state.iterations() * (b.roster.size() + b.details.size() + b.powers.size()));
}

void BM_SaveTheFile(benchmark::State &state)
{
    Fixture &f = fixture();
    for (auto _ : state) {
        if (SaveTheFile(f.roster, f.savePath))
            state.SkipWithError("save failed");
    }
    setBytes(state);
}

void BM_PlainWrite(benchmark::State &state)
{
    Fixture &f = fixture();
    const QStringList paths = names(f.plainPath);
    for (auto _ : state) {
        for (const auto &[path, bytes] : {std::pair(paths[0], f.bytes.roster), std::pair(paths[1], f.bytes.details),
                                           std::pair(paths[2], f.bytes.powers)}) {
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
                state.SkipWithError("write failed");
        }
    }
    setBytes(state);
}

void BM_OpenSaveSet(benchmark::State &state)
{
    Fixture &f = fixture();
    if (SaveTheFile(f.roster, f.savePath))
        state.SkipWithError("save failed");
    for (auto _ : state) {
        const OpenResult result = openSaveSet(f.savePath);
        const auto *set = std::get_if<LoadedSaveSet>(&result);
        if (!set || set->characters.size() != Roster::SlotCount)
            state.SkipWithError("open failed");
        benchmark::DoNotOptimize(set);
    }
    setBytes(state);
}

void BM_PlainRead(benchmark::State &state)
{
    Fixture &f = fixture();
    for (auto _ : state) {
        for (const QString &path : names(f.savePath)) {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                state.SkipWithError("read failed");
            QByteArray bytes = file.readAll();
            benchmark::DoNotOptimize(bytes);
        }
    }
    setBytes(state);
}

BENCHMARK(BM_SaveTheFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainWrite)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenSaveSet)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainRead)->Unit(benchmark::kMicrosecond);

// Keeps each benchmark's time per iteration to print the ratios at the end.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        // With repetitions, the mean stands for the benchmark.
        for (const Run &run : runs) {
            if (run.run_type == Run::RT_Iteration || run.aggregate_name == "mean")
                m_seconds[run.run_name.str()] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void printRatio(const char *label, const std::string &ours, const std::string &plain) const
    {
        const auto o = m_seconds.find(ours);
        const auto p = m_seconds.find(plain);
        if (o != m_seconds.end() && p != m_seconds.end() && p->second > 0)
            std::printf("%s: %.2fx plain QFile I/O\n", label, o->second / p->second);
    }

private:
    std::map<std::string, double> m_seconds;
};

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("write (SaveTheFile)", "BM_SaveTheFile", "BM_PlainWrite");
    reporter.printRatio("read (openSaveSet)", "BM_OpenSaveSet", "BM_PlainRead");
    benchmark::Shutdown();
    return 0;
}
