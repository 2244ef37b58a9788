// Writes and reads a full save set (FullRoster: 101 characters, 20 subplots
// each, 10,000-character bios) next to writing and reading the same three
// files with a plain QFile, and prints how much the save-set code costs on
// top of that floor.
//
// Every figure is the median of processor time (the single run when there
// are no repetitions). Save and its floor make the same flushes to disk, so
// the time spent waiting for the disk is alike on both sides; processor time
// leaves that waiting out and with it most of the noise of a disk and a
// machine shared with others, and it measures what the save-set code adds:
// formatting, encoding, checking, renaming. The table shows wall time too.
//
// Exit status: 1 when a benchmark failed or could not prepare its files,
// 2 when Save is over its budget, 0 otherwise.
#include "FullRoster.h"
#include "MedianReporter.h"
#include "model/Roster.h"
#include "persistence/SaveSetFormat.h"
#include "persistence/SaveSetReader.h"
#include "persistence/SaveSetWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <optional>
#include <string>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Save may cost at most twice a plain write of the same files with the same
// flushes.
constexpr double SaveBudget = 2.0;

// SaveSetFiles::replaceFiles syncs the folder once after writing its note
// and once after the renames.
constexpr int FolderSyncsPerSave = 2;

QStringList setFiles(const QString &rosterPath)
{
    return {rosterPath, SaveSetFormat::detailsFileName(rosterPath), SaveSetFormat::powersFileName(rosterPath)};
}

// The full roster, its bytes, and a folder of its own for each benchmark:
// the set the reading benchmarks read is written here, whichever benchmark
// runs first.
struct Fixture
{
    Fixture()
    {
        if (!dir.isValid()) {
            problem = "could not create a temporary folder";
            return;
        }
        for (const char *folder : {"read", "save", "plain"}) {
            if (!QDir(dir.path()).mkdir(QString::fromLatin1(folder))) {
                problem = "could not create the benchmark folders";
                return;
            }
        }
        if (SaveTheFile(roster, readPath))
            problem = "could not save the set the reading benchmarks read";
    }

    // False, with the benchmark marked as failed, when the files could not
    // be prepared.
    bool ready(benchmark::State &state) const
    {
        if (problem)
            state.SkipWithError(*problem);
        return !problem;
    }

    void countBytes(benchmark::State &state) const
    {
        state.SetBytesProcessed(state.iterations() * (bytes.roster.size() + bytes.details.size() + bytes.powers.size()));
    }

    QTemporaryDir dir;
    std::optional<const char *> problem;
    const Roster roster = FullRoster::roster();
    const SaveSetBytes bytes = encodeSaveSet(SaveSetFormat::formatSaveSet(roster));
    const QString readPath = dir.filePath(QStringLiteral("read/set.txt"));
    const QString savePath = dir.filePath(QStringLiteral("save/set.txt"));
    const QString plainPath = dir.filePath(QStringLiteral("plain/set.txt"));
};

Fixture &fixture()
{
    static Fixture f;
    return f;
}

bool syncToDisk(QFile &file)
{
    return file.flush() && ::fsync(file.handle()) == 0;
}

bool syncFolder(const QString &path)
{
    const int folder = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return false;
    const bool synced = ::fsync(folder) == 0;
    ::close(folder);
    return synced;
}

bool writeAndSync(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size()
        && syncToDisk(file);
}

void BM_SaveTheFile(benchmark::State &state)
{
    const Fixture &f = fixture();
    if (!f.ready(state))
        return;
    for (auto _ : state) {
        if (SaveTheFile(f.roster, f.savePath)) {
            state.SkipWithError("save failed");
            break;
        }
    }
    f.countBytes(state);
}

// The floor of Save: the same three files, each synced, and the folder
// synced as often as Save syncs it.
void BM_PlainWrite(benchmark::State &state)
{
    const Fixture &f = fixture();
    if (!f.ready(state))
        return;
    const QStringList paths = setFiles(f.plainPath);
    const QString folder = QFileInfo(f.plainPath).absolutePath();
    for (auto _ : state) {
        bool written = writeAndSync(paths[0], f.bytes.roster) && writeAndSync(paths[1], f.bytes.details)
            && writeAndSync(paths[2], f.bytes.powers);
        for (int i = 0; i < FolderSyncsPerSave; ++i)
            written = written && syncFolder(folder);
        if (!written) {
            state.SkipWithError("plain write failed");
            break;
        }
    }
    f.countBytes(state);
}

void BM_OpenSaveSet(benchmark::State &state)
{
    const Fixture &f = fixture();
    if (!f.ready(state))
        return;
    for (auto _ : state) {
        const OpenResult result = openSaveSet(f.readPath);
        const auto *set = std::get_if<LoadedSaveSet>(&result);
        if (!set || set->detailsProblem || set->characters.size() != f.roster.RosterCount()) {
            state.SkipWithError("open failed");
            break;
        }
        benchmark::DoNotOptimize(set);
    }
    f.countBytes(state);
}

// The floor of Open: the same three files read whole.
void BM_PlainRead(benchmark::State &state)
{
    const Fixture &f = fixture();
    if (!f.ready(state))
        return;
    const QStringList paths = setFiles(f.readPath);
    for (auto _ : state) {
        for (const QString &path : paths) {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly)) {
                state.SkipWithError("plain read failed");
                break;
            }
            QByteArray bytes = file.readAll();
            benchmark::DoNotOptimize(bytes);
        }
    }
    f.countBytes(state);
}

BENCHMARK(BM_SaveTheFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainWrite)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenSaveSet)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainRead)->Unit(benchmark::kMicrosecond);

// Keeps each benchmark's median processor time for the ratios.
class RatioReporter : public MedianReporter
{
public:
    // How many times the floor's time ours took; empty when either did not run.
    std::optional<double> ratio(const std::string &ours, const std::string &floor) const
    {
        const auto o = m_seconds.find(ours);
        const auto f = m_seconds.find(floor);
        if (o == m_seconds.end() || f == m_seconds.end() || f->second <= 0)
            return std::nullopt;
        return o->second / f->second;
    }

private:
    void take(const Run &run) override { m_seconds[run.run_name.str()] = processorSeconds(run); }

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
    benchmark::Shutdown();

    const auto save = reporter.ratio("BM_SaveTheFile", "BM_PlainWrite");
    if (save)
        std::printf("Save: %.2fx a plain write with the same flushes (budget %.2fx)\n", *save, SaveBudget);
    if (const auto open = reporter.ratio("BM_OpenSaveSet", "BM_PlainRead"))
        std::printf("Open: %.2fx a plain read of the same files (no budget, for information)\n", *open);
    if (reporter.anyFailed()) {
        std::printf("A benchmark failed; its figures are missing or wrong.\n");
        return 1;
    }
    return save && *save > SaveBudget ? 2 : 0;
}
