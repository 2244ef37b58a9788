// The main window with texts as long as a save set can bring: a bio of a million characters on one line shown on
// the Details tab (prose, and one unbroken word, the hardest to wrap), and
// save sets with a long name, a long bio, every text long, or a full roster
// of texts just short enough to be shown whole, taken through Open, a click
// on the row, each tab, the subplot list, the rankings and Edit; the
// Compare window with a long name; the character sheets of a long bio
// printed and exported as PDF; a roster whose files come near the size
// the readers take, shown on the Details tab, saved, exported as CSV,
// opened and auto-saved.
// Each window's time runs from the user's action to the paint that shows
// its result. Work on a roster near the readers' cap runs off the window's
// thread: what counts there is the longest time the window did not answer.
#include "Figures.h"
#include "GuiDriver.h"
#include "LongText.h"
#include "MedianReporter.h"
#include "PaintWatch.h"
#include "ScriptedDialogs.h"
#include "compare/CompareWindow.h"
#include "document/AutoSaver.h"
#include "document/RosterDocument.h"
#include "mainwindow/Form1.h"
#include "model/Roster.h"
#include "partypage/PartyPage.h"
#include "print/CharacterSheets.h"
#include "print/SheetsPdf.h"
#include "print/SheetsProgress.h"
#include "persistence/SaveSetFiles.h"
#include "persistence/SaveSetFormat.h"
#include "persistence/SaveSetWriter.h"
#include "widgets/DisplayText.h"
#include "widgets/MultiLineTextBox.h"
#include "windows/Form4.h"

#include <QAction>
#include <QApplication>
#include <QChartView>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// A million characters with no line break in them: prose, or one word.
QString longLine(bool oneWord = false, qsizetype length = LongText::Length)
{
    static const QString prose = QStringLiteral("Née à Rebma, elle a traversé l'Ombre et gardé l'Atout. ");
    static const QString letters = QStringLiteral("NéeàRebmaellaatraverséOmbreetgardél'Atout");
    return LongText::repeated(oneWord ? letters : prose, length);
}

// A window that froze took minutes before; a wait gives up after that.
constexpr std::chrono::seconds FrozenWindowDeadline{300};

template<typename T>
T *child(const QObject &root, const char *name)
{
    return root.findChild<T *>(QString::fromLatin1(name));
}

// A main window over the roster, shown, with the auto-save stopped so that
// it never ticks inside a measurement.
std::unique_ptr<Form1> shownWindow(Roster &roster, ScriptedDialogs &dialogs)
{
    auto window = GuiDriver::showMainWindow(roster, dialogs);
    if (window) {
        if (auto *timer = child<QTimer>(*window, "Timer1"))
            timer->stop();
    }
    return window;
}

void timeUntilPainted(benchmark::State &state, PaintWatch &watch, const std::function<void()> &action,
                      const std::function<void()> &prepare)
{
    for (auto _ : state) {
        state.PauseTiming();
        prepare();
        watch.settle();
        state.ResumeTiming();
        action();
        if (!watch.waitForPaint()) {
            state.SkipWithError("nothing was painted");
            break;
        }
    }
}

// Times showing window's Details tab, from the first tab with the second
// character just selected, until its Bio box has painted. The Bio box, or
// none after failing the benchmark.
MultiLineTextBox *timeDetailsTab(benchmark::State &state, Form1 &window)
{
    auto *tabs = child<QTabWidget>(window, "SSTab1");
    auto *list = child<QTreeWidget>(window, "lstRank");
    auto *bio = child<MultiLineTextBox>(window, "Bio");
    if (!tabs || !list || !bio) {
        state.SkipWithError("no main window with tabs, roster list and Bio box");
        return nullptr;
    }
    PaintWatch watch({bio->viewport()}, FrozenWindowDeadline);
    timeUntilPainted(
        state, watch, [&] { tabs->setCurrentIndex(1); },
        [&] {
            tabs->setCurrentIndex(0);
            GuiDriver::clickRow(list, 1);
            GuiDriver::clickRow(list, 2);
        });
    return bio;
}

// The long bio waits in the hidden box until the Details tab is shown.
void BM_LongBioShowsOnDetailsTab(benchmark::State &state)
{
    Roster roster;
    roster.append(LongText::shortCharacter(QStringLiteral("Anna")));
    CharacterRecord bob = LongText::shortCharacter(QStringLiteral("Bob"));
    bob.BioText = longLine(state.range(0) != 0);
    roster.append(bob);
    ScriptedDialogs dialogs;
    const auto window = shownWindow(roster, dialogs);
    if (window)
        timeDetailsTab(state, *window);
    else
        state.SkipWithError("no main window");
}

// Which texts of the first character of a save set are long: a million
// characters each; or, in a full roster, every text of every character as
// long as a text is still shown whole.
enum class LongTexts { Name, Bio, Every, EveryShownWhole };

CharacterRecord longCharacter(LongTexts kind)
{
    const bool every = kind == LongTexts::Every || kind == LongTexts::EveryShownWhole;
    const qsizetype length = kind == LongTexts::EveryShownWhole ? DisplayText::LongestWholeText : LongText::Length;
    CharacterRecord c = LongText::shortCharacter(kind == LongTexts::Bio ? QStringLiteral("Bob") : longLine(false, length));
    if (kind != LongTexts::Name)
        c.BioText = longLine(false, length);
    if (every) {
        for (Attribute *attribute : {&c.Psyche, &c.Strength, &c.Endurance, &c.Warfare})
            *attribute = Attribute(longLine(false, length));
        c.ImageFile = longLine(false, length);
        c.SubplotCount = 1;
        c.SubplotNames[1] = longLine(false, length);
        c.SubplotText[1] = longLine(false, length);
    }
    return c;
}

// A save set of the long character and Anna, or of a full roster of long
// characters, and a main window with an empty roster to open it in.
class LongSaveSet
{
public:
    explicit LongSaveSet(LongTexts kind)
    {
        Roster saved;
        saved.append(longCharacter(kind));
        if (kind == LongTexts::EveryShownWhole) {
            while (!saved.isFull())
                saved.append(longCharacter(kind));
        } else {
            saved.append(LongText::shortCharacter(QStringLiteral("Anna")));
        }
        m_path = m_dir.filePath(QStringLiteral("long.txt"));
        if (SaveTheFile(saved, m_path))
            m_path.clear();
        m_window = shownWindow(m_roster, m_dialogs);
    }

    // The window, or null when the save set or the window could not be made.
    Form1 *window() const { return m_path.isEmpty() ? nullptr : m_window.get(); }

    void open()
    {
        m_dialogs.answerFile(m_path);
        child<QAction>(*m_window, "mnuOpen")->trigger();
    }

private:
    QTemporaryDir m_dir;
    QString m_path;
    Roster m_roster;
    ScriptedDialogs m_dialogs;
    std::unique_ptr<Form1> m_window;
};

LongTexts longTexts(const benchmark::State &state)
{
    return LongTexts(state.range(0));
}

// Open reads the set, fills the roster list and shows its first character.
void BM_LongTextOpen(benchmark::State &state)
{
    LongSaveSet set(longTexts(state));
    auto *list = set.window() ? child<QTreeWidget>(*set.window(), "lstRank") : nullptr;
    if (!list) {
        state.SkipWithError("no save set, or no main window with a roster list");
        return;
    }
    PaintWatch watch({list->viewport()}, FrozenWindowDeadline);
    timeUntilPainted(state, watch, [&] { set.open(); }, [] {});
}

// Selecting the character renames the first tab after it; the time takes
// in the roster list painting the row it highlights.
void BM_LongTextRowClick(benchmark::State &state)
{
    LongSaveSet set(longTexts(state));
    auto *tabs = set.window() ? child<QTabWidget>(*set.window(), "SSTab1") : nullptr;
    auto *list = set.window() ? child<QTreeWidget>(*set.window(), "lstRank") : nullptr;
    if (!tabs || !list) {
        state.SkipWithError("no save set, or no main window with tabs and roster list");
        return;
    }
    set.open();
    PaintWatch watch({tabs->tabBar()}, FrozenWindowDeadline);
    timeUntilPainted(
        state, watch, [&] { GuiDriver::clickRow(list, 1); }, [&] { GuiDriver::clickRow(list, 2); });
}

// Each tab shown with the long character selected, coming from the tab
// before it.
void BM_LongTextShowTab(benchmark::State &state)
{
    LongSaveSet set(longTexts(state));
    auto *tabs = set.window() ? child<QTabWidget>(*set.window(), "SSTab1") : nullptr;
    if (!tabs) {
        state.SkipWithError("no save set, or no main window with tabs");
        return;
    }
    set.open();
    const int tab = int(state.range(1));
    PaintWatch watch({tabs->tabBar()}, FrozenWindowDeadline);
    timeUntilPainted(
        state, watch, [&] { tabs->setCurrentIndex(tab); },
        [&] { tabs->setCurrentIndex((tab + tabs->count() - 1) % tabs->count()); });
}

// A click on the long subplot shows its description below the list.
void BM_LongSubplotClick(benchmark::State &state)
{
    LongSaveSet set(LongTexts::Every);
    auto *tabs = set.window() ? child<QTabWidget>(*set.window(), "SSTab1") : nullptr;
    auto *subplots = set.window() ? child<QTreeWidget>(*set.window(), "lstSubplots") : nullptr;
    if (!tabs || !subplots) {
        state.SkipWithError("no save set, or no main window with tabs and subplot list");
        return;
    }
    set.open();
    tabs->setCurrentIndex(2);
    PaintWatch watch({subplots->viewport()}, FrozenWindowDeadline);
    timeUntilPainted(
        state, watch, [&] { GuiDriver::clickRow(subplots, 1); },
        [&] { set.window()->ShowSubplots(); });
}

// "Update rankings" fills the four lists of the rankings window and
// rebuilds the roster list.
void BM_LongTextRankings(benchmark::State &state)
{
    LongSaveSet set(longTexts(state));
    auto *show = set.window() ? child<QPushButton>(*set.window(), "Command1") : nullptr;
    if (!show) {
        state.SkipWithError("no save set, or no main window with Show Rankings");
        return;
    }
    set.open();
    show->click();
    auto *rankings = set.window()->findChild<Form4 *>();
    auto *update = rankings ? child<QPushButton>(*rankings, "Command1") : nullptr;
    auto *list = rankings ? child<QTreeWidget>(*rankings, "lstPsycheRankings") : nullptr;
    if (!update || !list) {
        state.SkipWithError("no rankings window with Update and a Psyche list");
        return;
    }
    PaintWatch watch({list->viewport()}, FrozenWindowDeadline);
    timeUntilPainted(state, watch, [&] { update->click(); }, [&] { list->clear(); });
}

// Edit loads the selected character into the entry boxes.
void BM_LongTextEdit(benchmark::State &state)
{
    LongSaveSet set(longTexts(state));
    auto *name = set.window() ? child<QLineEdit>(*set.window(), "txtName") : nullptr;
    auto *edit = set.window() ? child<QPushButton>(*set.window(), "btnEdit") : nullptr;
    auto *cancel = set.window() ? child<QPushButton>(*set.window(), "btnCancel") : nullptr;
    if (!name || !edit || !cancel) {
        state.SkipWithError("no save set, or no main window with name box, Edit and Cancel Change");
        return;
    }
    set.open();
    PaintWatch watch({name}, FrozenWindowDeadline);
    timeUntilPainted(
        state, watch, [&] { edit->click(); },
        [&] {
            if (cancel->isVisible())
                cancel->click();
        });
    if (name->text() != DisplayText::shortened(set.window()->roster().at(0).Name))
        state.SkipWithError("Edit did not load the name");
}

// The Compare window opened with the character of a long name checked: its
// list, table header and chart legend all show the name.
void BM_LongNameCompare(benchmark::State &state)
{
    Roster roster;
    roster.append(LongText::shortCharacter(QStringLiteral("Anna")));
    roster.append(LongText::shortCharacter(longLine(false, state.range(0))));
    ScriptedDialogs dialogs;
    const auto window = shownWindow(roster, dialogs);
    if (!window) {
        state.SkipWithError("no main window");
        return;
    }
    for (auto _ : state) {
        auto *compare = new CompareWindow(window->document(), dialogs, 1, window.get());
        auto *chart = child<QChartView>(*compare, "chartView");
        PaintWatch watch({chart->viewport()}, FrozenWindowDeadline);
        compare->show();
        const bool painted = watch.waitForPaint();
        state.PauseTiming();
        delete compare;
        state.ResumeTiming();
        if (!painted) {
            state.SkipWithError("nothing was painted");
            break;
        }
    }
}

// The sheet of a character with a long bio, on a printer (its PDF output,
// as the print dialog's Print to File makes) or exported as PDF with its
// progress window. The argument "oneWord" is 1 for a bio of one unbroken
// word, 0 for prose.
enum class Sheets { Printed, Exported };

void sheetsOfALongBio(benchmark::State &state, Sheets sheets)
{
    CharacterRecord bob = LongText::shortCharacter(QStringLiteral("Bob"));
    bob.BioText = longLine(state.range(0) != 0);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sheets.pdf"));
    QWidget window;
    window.show();
    for (auto _ : state) {
        bool written = false;
        if (sheets == Sheets::Exported) {
            SheetsProgress progress(QStringLiteral("Writing the character sheets..."), &window);
            written = writeSheetsPdf({bob}, {}, path, QPageSize::A4,
                                     [&progress](double done) { return progress.advance(done); })
                          .isEmpty();
        } else {
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFileName(path);
            SheetsProgress progress(QStringLiteral("Printing the character sheets..."), &window);
            written = CharacterSheets({}).paint(printer, {bob}, [&progress](double done) {
                return progress.advance(done);
            }) == CharacterSheets::Outcome::Painted;
        }
        if (!written || !QFile::exists(path)) {
            state.SkipWithError("no sheets were written");
            break;
        }
    }
}

void BM_LongBioPrint(benchmark::State &state)
{
    sheetsOfALongBio(state, Sheets::Printed);
}

void BM_LongBioExportPdf(benchmark::State &state)
{
    sheetsOfALongBio(state, Sheets::Exported);
}

// The party page of a character with a long bio written to its file, as
// File > Export Party Page... writes it. "oneWord" as for the sheets.
void BM_LongBioPartyPage(benchmark::State &state)
{
    CharacterRecord bob = LongText::shortCharacter(QStringLiteral("Bob"));
    bob.BioText = longLine(state.range(0) != 0);
    Roster roster;
    roster.append(bob);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("party.html"));
    const PartyPage page(QStringLiteral("party.txt"), 0);
    for (auto _ : state) {
        if (page.write(roster, path) || QFileInfo(path).size() < bob.BioText.size()) {
            state.SkipWithError("no page was written");
            break;
        }
    }
}

// A roster near the size the readers take: Bob's bio, one line of ASCII
// (one byte a character in the file), just short of the roster file's cap
// and, with "details" 1, his subplots' texts as near the cap of the details
// file. The room left takes the header, the other fields and their quotes.
constexpr qsizetype NearCapLength = SaveSetFiles::MaxFileSize - 4096;
constexpr int NearCapSubplots = 16;

QString asciiLine(qsizetype length)
{
    return LongText::repeated(QStringLiteral("Born in Rebma, she crossed Shadow and kept the Trump. "), length);
}

void fillNearCap(Roster &roster, bool details)
{
    roster.append(LongText::shortCharacter(QStringLiteral("Anna")));
    CharacterRecord bob = LongText::shortCharacter(QStringLiteral("Bob"));
    bob.BioText = asciiLine(NearCapLength);
    if (details) {
        bob.SubplotCount = NearCapSubplots;
        for (int k = 1; k <= NearCapSubplots; ++k) {
            bob.SubplotNames[std::size_t(k)] = QStringLiteral("Subplot %1").arg(k);
            bob.SubplotText[std::size_t(k)] = asciiLine(NearCapLength / NearCapSubplots);
        }
    }
    roster.append(std::move(bob));
}

// Whether the file at path is within the readers' cap and less than 64 KiB
// short of it.
bool isNearCap(const QString &path)
{
    const qint64 size = QFileInfo(path).size();
    return size <= SaveSetFiles::MaxFileSize && size > SaveSetFiles::MaxFileSize - 64 * 1024;
}

// The main window over a roster near the cap or, for Open, over an empty
// roster beside a save set of one; its auto-save sets go to a temporary
// folder.
class NearCapWindow
{
public:
    NearCapWindow(bool details, bool saved)
    {
        if (saved) {
            Roster nearCap;
            fillNearCap(nearCap, details);
            m_savedPath = path(QStringLiteral("party.txt"));
            if (SaveTheFile(nearCap, m_savedPath)) {
                m_problem = "the save set could not be written";
                return;
            }
            if (!isNearCap(m_savedPath)
                || (details && !isNearCap(SaveSetFormat::detailsFileName(m_savedPath)))) {
                m_problem = "the save set's files are not near the readers' cap";
                return;
            }
        } else {
            fillNearCap(m_roster, details);
        }
        m_window = shownWindow(m_roster, m_dialogs);
        if (!m_window)
            m_problem = "no main window";
        else
            m_window->autoSaver().setFolder(path(QStringLiteral("auto")));
    }

    // Why the window or the save set could not be made; null when they were.
    const char *problem() const { return m_problem; }
    Form1 &window() const { return *m_window; }
    ScriptedDialogs &dialogs() { return m_dialogs; }
    QString path(const QString &name) const { return m_dir.filePath(name); }
    const QString &savedPath() const { return m_savedPath; }

private:
    QTemporaryDir m_dir;
    Roster m_roster;
    ScriptedDialogs m_dialogs;
    std::unique_ptr<Form1> m_window;
    QString m_savedPath;
    const char *m_problem = nullptr;
};

// The longest time the window's thread did not answer a timer that asks
// every 10 ms, from start() until its first answer after finish() is
// called: the time before the first tick and after the last count too.
class PauseMeter
{
public:
    PauseMeter()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { tick(); });
    }

    void start()
    {
        m_longest = {};
        m_last = Clock::now();
        m_timer.start();
    }

    // The longest pause in milliseconds.
    double finish()
    {
        QEventLoop answered;
        m_answered = &answered;
        answered.exec();
        m_answered = nullptr;
        m_timer.stop();
        return std::chrono::duration<double, std::milli>(m_longest).count();
    }

private:
    using Clock = std::chrono::steady_clock;

    void tick()
    {
        const Clock::time_point now = Clock::now();
        m_longest = std::max(m_longest, now - m_last);
        m_last = now;
        if (m_answered)
            m_answered->quit();
    }

    QTimer m_timer;
    Clock::time_point m_last;
    Clock::duration m_longest{};
    QEventLoop *m_answered = nullptr;
};

// The Details tab shown with Bob's bio selected, until the bio is painted.
void BM_NearCapDetailsTab(benchmark::State &state)
{
    NearCapWindow set(state.range(0) != 0, false);
    if (set.problem()) {
        state.SkipWithError(set.problem());
        return;
    }
    const MultiLineTextBox *bio = timeDetailsTab(state, set.window());
    if (bio && bio->text().size() != NearCapLength)
        state.SkipWithError("the Details tab does not hold the long bio");
}

enum class NearCapCommand { Save, ExportCsv, Open, AutoSave };

// The command, chosen from the File menu with its file given in the dialog
// (or one tick of the auto-save after a change), timed until it returns
// and, for Open, until the roster list shows what was read. The longest
// pause of the window's thread meanwhile is the counter "pause_ms".
void timeNearCapCommand(benchmark::State &state, NearCapCommand command)
{
    NearCapWindow set(state.range(0) != 0, command == NearCapCommand::Open);
    if (set.problem()) {
        state.SkipWithError(set.problem());
        return;
    }
    Form1 &window = set.window();
    const char *const actionName = command == NearCapCommand::Save ? "mnuSave"
        : command == NearCapCommand::ExportCsv                     ? "mnuExportCsv"
        : command == NearCapCommand::Open                          ? "mnuOpen"
                                                                   : nullptr;
    auto *action = actionName ? child<QAction>(window, actionName) : nullptr;
    auto *list = child<QTreeWidget>(window, "lstRank");
    if ((actionName && !action) || !list) {
        state.SkipWithError("no main window with the File menu's command and a roster list");
        return;
    }
    const QString written = set.path(command == NearCapCommand::ExportCsv ? QStringLiteral("party.csv")
                                                                          : QStringLiteral("party.txt"));
    PauseMeter meter;
    double pauseMs = 0;
    bool painted = true;
    for (auto _ : state) {
        state.PauseTiming();
        if (command == NearCapCommand::AutoSave)
            window.document().edit(QStringLiteral("Luck of Bob"), [](Roster &roster) { roster.at(1).Luck = 6; });
        else
            set.dialogs().answerFile(command == NearCapCommand::Open ? set.savedPath() : written);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        meter.start();
        if (action)
            action->trigger();
        else
            window.autoSaver().autoSave();
        if (command == NearCapCommand::Open) {
            // Watched from here: the list is filled after the reading, and
            // painted once the command has returned.
            PaintWatch watch({list->viewport()}, FrozenWindowDeadline);
            painted = watch.waitForPaint();
        }
        state.PauseTiming();
        pauseMs = meter.finish();
        state.ResumeTiming();
        if (!painted) {
            state.SkipWithError("nothing was painted");
            break;
        }
    }
    if (!painted)
        return;
    if (!set.dialogs().messages().isEmpty()) {
        // On one line of the closing table.
        const QString message = set.dialogs().messages().first().text.simplified().replace(u'|', u'/');
        state.SkipWithError(qPrintable(message));
        return;
    }
    bool done = false;
    switch (command) {
    case NearCapCommand::Save:
        done = isNearCap(written) && (state.range(0) == 0 || isNearCap(SaveSetFormat::detailsFileName(written)));
        break;
    case NearCapCommand::ExportCsv:
        done = QFileInfo(written).size() > NearCapLength;
        break;
    case NearCapCommand::Open:
        done = window.roster().RosterCount() == 2 && window.roster().at(1).BioText.size() == NearCapLength;
        break;
    case NearCapCommand::AutoSave:
        done = isNearCap(window.autoSaver().path());
        break;
    }
    if (!done) {
        state.SkipWithError("the command did not write or read the whole roster");
        return;
    }
    state.counters["pause_ms"] = pauseMs;
}

void BM_NearCapSave(benchmark::State &state)
{
    timeNearCapCommand(state, NearCapCommand::Save);
}

void BM_NearCapExportCsv(benchmark::State &state)
{
    timeNearCapCommand(state, NearCapCommand::ExportCsv);
}

void BM_NearCapOpen(benchmark::State &state)
{
    timeNearCapCommand(state, NearCapCommand::Open);
}

void BM_NearCapAutoSave(benchmark::State &state)
{
    timeNearCapCommand(state, NearCapCommand::AutoSave);
}

double largest(const std::vector<double> &values)
{
    return values.empty() ? 0 : *std::max_element(values.cbegin(), values.cend());
}

void nearCapCases(benchmark::internal::Benchmark *family)
{
    family->ArgName("details")
        ->Arg(0)
        ->Arg(1)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1)
        ->ComputeStatistics("max", largest);
}

// One iteration each, repeated by run.sh: a window that froze would
// otherwise hold the run for hours. The argument "long" is 0 for a long name, 1 for a long bio, 2
// for every text long and 3 for a full roster of texts as long as is shown
// whole.
BENCHMARK(BM_LongBioShowsOnDetailsTab)->ArgName("oneWord")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_LongTextOpen)
    ->ArgName("long")
    ->DenseRange(0, 3)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_LongTextRowClick)
    ->ArgName("long")
    ->DenseRange(0, 3)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_LongTextShowTab)
    ->ArgNames({"long", "tab"})
    ->ArgsProduct({{0, 1, 2, 3}, {0, 1, 2}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_LongSubplotClick)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_LongTextRankings)
    ->ArgName("long")
    ->DenseRange(0, 3)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_LongTextEdit)
    ->ArgName("long")
    ->DenseRange(0, 3)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_LongNameCompare)
    ->ArgName("length")
    ->Arg(100000)
    ->Arg(LongText::Length)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_LongBioPrint)->ArgName("oneWord")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_LongBioExportPdf)->ArgName("oneWord")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_LongBioPartyPage)->ArgName("oneWord")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);
// A roster near the readers' cap: "details" 0 for the bio alone, 1 for the
// subplots near the cap of the details file too. The worst of the
// repetitions is kept beside their median.
BENCHMARK(BM_NearCapDetailsTab)->Apply(nearCapCases);
BENCHMARK(BM_NearCapSave)->Apply(nearCapCases);
BENCHMARK(BM_NearCapExportCsv)->Apply(nearCapCases);
BENCHMARK(BM_NearCapOpen)->Apply(nearCapCases);
BENCHMARK(BM_NearCapAutoSave)->Apply(nearCapCases);

// Checks the budgets on the median processor time of each benchmark: every
// character shown on each tab, a row click, Open, Edit, the rankings and
// the Compare window and the party page, within a second; the
// sheets of a million-character bio printed or exported within five. The
// slowest of each is printed at the end. Of the roster near the readers'
// cap, each figure is printed on its own: the Details tab's processor time,
// and for each command the window's longest pause, within a second, and
// its wall time for information.
class BudgetReporter : public MedianReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            if (!isNearCapRun(run))
                continue;
            NearCapFigures &figures = m_nearCap[{run.run_name.function_name, run.run_name.args}];
            if (run.error_occurred) {
                figures.error = run.error_message;
            } else if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "max") {
                figures.repetitions = run.repetitions;
                figures.worstProcessorMs = processorSeconds(run) * 1000;
                figures.worstWallMs = wallSeconds(run) * 1000;
                figures.worstPauseMs = pauseMs(run);
            }
        }
        MedianReporter::ReportRuns(runs);
    }

    // False when one went over its budget (or was not measured for a
    // failure).
    bool printFigures() const
    {
        std::printf("\n");
        bool within = true;
        for (const Slowest &slowest : m_slowest) {
            if (slowest.name.empty())
                continue;
            within &= Figures::print(std::string("slowest ") + slowest.what, slowest.seconds * 1000,
                                     Figures::Unit::Milliseconds, slowest.budgetSeconds * 1000, slowest.name);
        }
        return printNearCap() && within;
    }

private:
    struct Slowest
    {
        const char *what;
        std::vector<std::string> benchmarks;
        double budgetSeconds;
        std::string name;
        double seconds = 0;
    };

    // The median of a benchmark of the roster near the cap, and the worst of
    // its repetitions when it was repeated.
    struct NearCapFigures
    {
        std::string name;
        std::string error;
        double processorMs = 0;
        double wallMs = 0;
        double pauseMs = 0;
        int64_t repetitions = 0;
        double worstProcessorMs = 0;
        double worstWallMs = 0;
        double worstPauseMs = 0;
    };

    static constexpr double NearCapBudgetMs = 1000;
    static constexpr Figures::Unit Ms = Figures::Unit::Milliseconds;

    static bool isNearCapRun(const Run &run) { return run.run_name.function_name.rfind("BM_NearCap", 0) == 0; }

    static double wallSeconds(const Run &run)
    {
        return run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
    }

    static double pauseMs(const Run &run)
    {
        const auto pause = run.counters.find("pause_ms");
        return pause == run.counters.end() ? 0 : double(pause->second);
    }

    void take(const Run &run) override
    {
        if (isNearCapRun(run)) {
            NearCapFigures &figures = m_nearCap[{run.run_name.function_name, run.run_name.args}];
            figures.name = run.run_name.str();
            figures.processorMs = processorSeconds(run) * 1000;
            figures.wallMs = wallSeconds(run) * 1000;
            figures.pauseMs = pauseMs(run);
            return;
        }
        for (Slowest &slowest : m_slowest) {
            const bool counts = std::find(slowest.benchmarks.cbegin(), slowest.benchmarks.cend(),
                                          run.run_name.function_name)
                != slowest.benchmarks.cend();
            if (counts && processorSeconds(run) > slowest.seconds) {
                slowest.seconds = processorSeconds(run);
                slowest.name = run.run_name.str();
            }
        }
    }

    // "; worst of 5: 812 ms", when the benchmark was repeated.
    static std::string worst(const NearCapFigures &figures, double worstMs)
    {
        if (figures.repetitions < 2)
            return {};
        return "; worst of " + std::to_string(figures.repetitions) + ": " + Figures::text(worstMs, Ms);
    }

    // The figures of the benchmarks that ran, in a fixed order.
    bool printNearCap() const
    {
        static const std::pair<const char *, const char *> commands[]{{"BM_NearCapSave", "Save"},
                                                                      {"BM_NearCapExportCsv", "Export as CSV"},
                                                                      {"BM_NearCapOpen", "Open"},
                                                                      {"BM_NearCapAutoSave", "auto-save"}};
        bool within = true;
        for (const bool details : {false, true}) {
            const std::string args = details ? "details:1" : "details:0";
            const std::string roster = details ? "64 MiB roster and details files" : "64 MiB roster";
            const auto shown = m_nearCap.find({"BM_NearCapDetailsTab", args});
            if (shown != m_nearCap.end()) {
                const NearCapFigures &figures = shown->second;
                const std::string label = "Details tab shown, " + roster;
                within &= figures.error.empty()
                    ? Figures::print(label, figures.processorMs, Ms, NearCapBudgetMs,
                                     "processor time" + worst(figures, figures.worstProcessorMs) + "; wall "
                                         + Figures::text(figures.wallMs, Ms) + "; " + figures.name)
                    : Figures::printMissing(label, Ms, NearCapBudgetMs, figures.error);
            }
            for (const auto &[function, command] : commands) {
                const auto found = m_nearCap.find({function, args});
                if (found == m_nearCap.end())
                    continue;
                const NearCapFigures &figures = found->second;
                const std::string pause = "longest pause of the window, " + std::string(command) + ", " + roster;
                const std::string whole = std::string(command) + ", " + roster;
                if (!figures.error.empty()) {
                    within &= Figures::printMissing(pause, Ms, NearCapBudgetMs, figures.error);
                    Figures::printMissing(whole, Ms, std::nullopt, figures.error);
                    continue;
                }
                within &= Figures::print(pause, figures.pauseMs, Ms, NearCapBudgetMs,
                                         "timer every 10 ms" + worst(figures, figures.worstPauseMs) + "; "
                                             + figures.name);
                Figures::print(whole, figures.wallMs, Ms, std::nullopt,
                               "wall time" + worst(figures, figures.worstWallMs) + "; the window's thread "
                                   + Figures::text(figures.processorMs, Ms) + " of processor");
            }
        }
        return within;
    }

    Slowest m_slowest[4]{
        {"tab, row, Open, Edit or rankings",
         {"BM_LongTextShowTab", "BM_LongBioShowsOnDetailsTab", "BM_LongTextRowClick", "BM_LongTextOpen",
          "BM_LongTextEdit", "BM_LongTextRankings", "BM_LongSubplotClick"},
         1.0,
         {}},
        {"Compare window shown", {"BM_LongNameCompare"}, 1.0, {}},
        {"sheets printed or exported", {"BM_LongBioPrint", "BM_LongBioExportPdf"}, 5.0, {}},
        {"party page written", {"BM_LongBioPartyPage"}, 1.0, {}},
    };
    // By benchmark and argument.
    std::map<std::pair<std::string, std::string>, NearCapFigures> m_nearCap;
};

} // namespace

// The offscreen platform warns each time a window of fixed size is shown,
// and each time a window is brought to the front.
void dropOffscreenWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (!message.contains(QLatin1String("propagateSizeHints"))
        && !message.contains(QLatin1String("raise()")))
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

// Exit status 0 when every figure was within its budget, 2 when one was
// not, 1 when a benchmark failed.
int main(int argc, char **argv)
{
    qInstallMessageHandler(dropOffscreenWarnings);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    BudgetReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const bool within = reporter.printFigures();
    benchmark::Shutdown();
    if (reporter.anyFailed())
        return 1;
    return within ? 0 : 2;
}
