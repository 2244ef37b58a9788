// Writes and reads a full save set (FullRoster: 101 characters, 20 subplots
// each, 10,000-character bios) next to its floors, and prints how much the
// save-set code costs on top of them: Save against the same crash-safe
// protocol in plain POSIX calls plus encoding the same texts in one plain
// pass (the budget: one QStringEncoder call over the roster's texts joined),
// and, for information, against writing the three files with a plain QFile
// and the same flushes; Open against reading the same three files. For
// information too, Save's two parts against their own floors: formatting and
// encoding the texts against the one plain pass, and writing the encoded
// bytes by Save's protocol with its note's digests against the protocol in
// plain calls.
//
// Every figure is the median of processor time (the single run when there
// are no repetitions). Save and its floors make the same flushes to disk, so
// the time spent waiting for the disk is alike on both sides; processor time
// leaves that waiting out and with it most of the noise of a disk and a
// machine shared with others, and it measures what the save-set code adds:
// formatting, encoding, digests, checking. The table shows wall time too.
// Also for information: how long Import CSV takes to refuse a file of
// 300,000 columns.
//
// Exit status: 1 when a benchmark failed or could not prepare its files,
// 2 when Save is over its budget, 0 otherwise.
#include "Figures.h"
#include "FullRoster.h"
#include "MedianReporter.h"
#include "model/Roster.h"
#include "persistence/RosterCsvReader.h"
#include "persistence/SaveSetFiles.h"
#include "persistence/SaveSetFormat.h"
#include "persistence/SaveSetReader.h"
#include "persistence/SaveSetWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Save may cost at most 1.3 times the same protocol in plain calls with its
// texts encoded in one plain pass.
constexpr double SaveBudget = 1.3;

// SaveSetFiles::replaceFiles syncs the folder once after writing its note
// and once after each of the three renames.
constexpr int FolderSyncsPerSave = 4;

QStringList setFiles(const QString &rosterPath)
{
    return {rosterPath, SaveSetFormat::detailsFileName(rosterPath), SaveSetFormat::powersFileName(rosterPath)};
}

// Every text a save set holds, one after the other: what the floor encodes.
QString joinedTexts(const Roster &roster)
{
    QString texts;
    for (int i = 0; i < roster.RosterCount(); ++i) {
        const CharacterRecord &c = roster.at(i);
        texts += c.Name + c.Psyche.text() + c.Strength.text() + c.Endurance.text() + c.Warfare.text() + c.ImageFile
            + c.BioText;
        for (int k = 1; k <= c.SubplotCount; ++k)
            texts += c.SubplotNames[k] + c.SubplotText[k];
    }
    return texts;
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
        for (const char *folder : {"read", "save", "files", "protocol", "plain"}) {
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
    const QString texts = joinedTexts(roster);
    const QString readPath = dir.filePath(QStringLiteral("read/set.txt"));
    const QString savePath = dir.filePath(QStringLiteral("save/set.txt"));
    const QString filesPath = dir.filePath(QStringLiteral("files/set.txt"));
    const QString protocolPath = dir.filePath(QStringLiteral("protocol/set.txt"));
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

// Save in its two parts, for information: the texts formatted and encoded,
// and the encoded bytes written by Save's own protocol, with the digests its
// note holds.
void BM_EncodeSaveSet(benchmark::State &state)
{
    const Fixture &f = fixture();
    if (!f.ready(state))
        return;
    for (auto _ : state) {
        SaveSetBytes bytes = encodeSaveSet(f.roster);
        benchmark::DoNotOptimize(bytes);
    }
    f.countBytes(state);
}

void BM_ReplaceFiles(benchmark::State &state)
{
    const Fixture &f = fixture();
    if (!f.ready(state))
        return;
    const QList<SaveSetFiles::FileContent> files{{f.filesPath, f.bytes.roster},
                                                 {SaveSetFormat::detailsFileName(f.filesPath), f.bytes.details},
                                                 {SaveSetFormat::powersFileName(f.filesPath), f.bytes.powers}};
    for (auto _ : state) {
        if (SaveSetFiles::replaceFiles(files)) {
            state.SkipWithError("replacing the files failed");
            break;
        }
    }
    f.countBytes(state);
}

// ---- The floor of Save: its protocol in plain calls ----------------------

bool writeAll(int handle, const QByteArray &bytes)
{
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t written = ::write(handle, bytes.constData() + done, std::size_t(bytes.size() - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

// A new file, written whole and synced, with the owner, group and mode of
// the file it is to replace when there is one.
bool createSynced(const std::string &path, const QByteArray &bytes, const struct stat *like = nullptr)
{
    const int handle = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (handle < 0)
        return false;
    const bool kept = !like
        || (::fchown(handle, like->st_uid, like->st_gid) == 0 && ::fchmod(handle, like->st_mode & 07777) == 0);
    const bool written = kept && writeAll(handle, bytes) && ::fsync(handle) == 0;
    return ::close(handle) == 0 && written;
}

bool syncFolder(const std::string &path)
{
    const int folder = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return false;
    const bool synced = ::fsync(folder) == 0;
    ::close(folder);
    return synced;
}

struct ProtocolPaths
{
    explicit ProtocolPaths(const QString &rosterPath)
    {
        const QFileInfo roster(rosterPath);
        folder = QFile::encodeName(roster.absolutePath()).toStdString();
        const std::string hidden = folder + "/." + QFile::encodeName(roster.fileName()).toStdString();
        lock = hidden + ".lock";
        note = hidden + ".saving";
        for (const QString &file : setFiles(rosterPath)) {
            const std::string name = QFile::encodeName(QFileInfo(file).fileName()).toStdString();
            targets.push_back(folder + '/' + name);
            temporaries.push_back(folder + "/." + name + ".0123456789abcdef.new");
        }
    }

    std::string folder;
    std::string lock;
    std::string note;
    std::vector<std::string> targets;
    std::vector<std::string> temporaries;
};

// One save as SaveSetFiles::replaceFiles makes it, with as many file
// operations and flushes: the lock taken (created, its line written and
// flushed, as QLockFile does), a look for the note of an unfinished save,
// each file's owner and mode read and the file written whole under a temporary name
// and synced, a note of the save written and synced, the folder synced,
// each temporary renamed over its file and the folder synced after each,
// the note and the lock removed. It leaves out what Kestrin does beyond the
// calls: formatting and encoding the texts, the files' digests in the note,
// the checks of the paths and the search for leftovers of a broken save.
bool saveByProtocol(const ProtocolPaths &paths, const SaveSetBytes &bytes)
{
    const int lock = ::open(paths.lock.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (lock < 0)
        return false;
    const QByteArray holder = QByteArray::number(::getpid()) + "\nbench_saveset\n";
    bool saved = writeAll(lock, holder) && ::fdatasync(lock) == 0;
    saved = ::close(lock) == 0 && saved;

    struct stat status = {};
    saved = saved && ::stat(paths.note.c_str(), &status) != 0 && errno == ENOENT;
    const QByteArray *contents[] = {&bytes.roster, &bytes.details, &bytes.powers};
    QByteArray note = "save in progress\n0123456789abcdef\n";
    for (std::size_t i = 0; saved && i < paths.targets.size(); ++i) {
        const bool exists = ::stat(paths.targets[i].c_str(), &status) == 0;
        saved = createSynced(paths.temporaries[i], *contents[i], exists ? &status : nullptr);
        note += QByteArray::number(contents[i]->size()) + '\n';
    }
    saved = saved && createSynced(paths.note, note) && syncFolder(paths.folder);
    for (std::size_t i = 0; saved && i < paths.targets.size(); ++i)
        saved = ::rename(paths.temporaries[i].c_str(), paths.targets[i].c_str()) == 0 && syncFolder(paths.folder);
    saved = ::unlink(paths.note.c_str()) == 0 && saved;
    return ::unlink(paths.lock.c_str()) == 0 && saved;
}

// The texts in one plain pass: Latin-1, which is Windows-1252 for every
// text of the full roster, the encoding its files have.
QByteArray encodeInOnePass(const QString &texts)
{
    QStringEncoder latin1(QStringConverter::Latin1);
    return latin1.encode(texts);
}

void BM_EncodeFloor(benchmark::State &state)
{
    const Fixture &f = fixture();
    if (!f.ready(state))
        return;
    for (auto _ : state) {
        QByteArray bytes = encodeInOnePass(f.texts);
        benchmark::DoNotOptimize(bytes);
    }
    f.countBytes(state);
}

void BM_SaveProtocolFloor(benchmark::State &state)
{
    const Fixture &f = fixture();
    if (!f.ready(state))
        return;
    const ProtocolPaths paths(f.protocolPath);
    for (auto _ : state) {
        if (!saveByProtocol(paths, f.bytes)) {
            state.SkipWithError("the plain save failed");
            break;
        }
    }
    f.countBytes(state);
}

// The floor of Save: the texts encoded in one plain pass, and the bytes
// saved by the protocol in plain calls.
void BM_SaveFloor(benchmark::State &state)
{
    const Fixture &f = fixture();
    if (!f.ready(state))
        return;
    const ProtocolPaths paths(f.protocolPath);
    for (auto _ : state) {
        QByteArray encoded = encodeInOnePass(f.texts);
        benchmark::DoNotOptimize(encoded);
        if (!saveByProtocol(paths, f.bytes)) {
            state.SkipWithError("the plain save failed");
            break;
        }
    }
    f.countBytes(state);
}

// ---- Plain writes and reads -------------------------------------------------

// Save's other floor: the same three files, each synced, and the folder
// synced as often as Save syncs it.
void BM_PlainWrite(benchmark::State &state)
{
    const Fixture &f = fixture();
    if (!f.ready(state))
        return;
    const QStringList paths = setFiles(f.plainPath);
    const std::string folder = QFile::encodeName(QFileInfo(f.plainPath).absolutePath()).toStdString();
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

// A 2 MB spreadsheet whose header has 300,000 columns, refused by Import
// CSV: reading stops at the first record past the columns a roster can use.
void BM_RefuseWideCsv(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("wide.csv"));
    QFile file(path);
    const QByteArray header = QByteArray("Name") + QByteArray(",column").repeated(299'999) + "\r\nMira\r\n";
    if (!dir.isValid() || !file.open(QIODevice::WriteOnly) || file.write(header) != header.size()) {
        state.SkipWithError("could not write the file");
        return;
    }
    file.close();
    for (auto _ : state) {
        const RosterCsvReader::ReadResult result = RosterCsvReader::readFile(path);
        const auto *wide = std::get_if<RosterCsvReader::TooManyColumns>(&result);
        if (!wide || wide->columns != 300'000) {
            state.SkipWithError("the file was not refused for its columns");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * header.size());
}

BENCHMARK(BM_SaveTheFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveProtocolFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EncodeSaveSet)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EncodeFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReplaceFiles)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainWrite)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenSaveSet)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainRead)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RefuseWideCsv)->Unit(benchmark::kMillisecond);

// Keeps each benchmark's median processor time for the ratios.
class RatioReporter : public MedianReporter
{
public:
    // The benchmark's median processor time in seconds; -1 when it did not run.
    double seconds(const std::string &name) const
    {
        const auto found = m_seconds.find(name);
        return found == m_seconds.end() ? -1 : found->second;
    }

    // Prints how many times the floor's time ours took, with both times;
    // against says what the floor is.
    bool printRatio(const char *label, const char *against, const std::string &ours, const std::string &floor,
                    std::optional<double> budget) const
    {
        const double o = seconds(ours);
        const double f = seconds(floor);
        const std::string detail = o >= 0 && f >= 0
            ? Figures::text(o * 1000, Figures::Unit::Milliseconds) + " against "
                + Figures::text(f * 1000, Figures::Unit::Milliseconds) + " (" + floor + ")"
            : std::string();
        return Figures::printRatio(label, against, o, f, budget, detail);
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

    std::printf("\n");
    const bool within = reporter.printRatio("Save, full roster",
                                            "the same protocol in plain calls + the texts encoded in one pass",
                                            "BM_SaveTheFile", "BM_SaveFloor", SaveBudget);
    reporter.printRatio("Save, full roster", "a plain write of the three files", "BM_SaveTheFile", "BM_PlainWrite",
                        std::nullopt);
    reporter.printRatio("Save's files written, bytes encoded beforehand", "the same protocol in plain calls",
                        "BM_ReplaceFiles", "BM_SaveProtocolFloor", std::nullopt);
    reporter.printRatio("Save's texts formatted and encoded", "the same texts encoded in one pass",
                        "BM_EncodeSaveSet", "BM_EncodeFloor", std::nullopt);
    reporter.printRatio("Open, full roster", "a plain read of the three files", "BM_OpenSaveSet", "BM_PlainRead",
                        std::nullopt);
    const double wide = reporter.seconds("BM_RefuseWideCsv");
    if (wide >= 0) {
        Figures::print("Import CSV refusing a 2 MB file of 300,000 columns", wide * 1000, Figures::Unit::Milliseconds,
                       std::nullopt);
    }
    if (reporter.anyFailed()) {
        std::printf("A benchmark failed; its figures are missing or wrong.\n");
        return 1;
    }
    return within ? 0 : 2;
}
