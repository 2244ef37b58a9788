// The main window with texts as long as a save set can bring: a bio of a million characters on one line shown on
// the Details tab (prose, and one unbroken word, the hardest to wrap), and
// save sets with a long name, a long bio, every text long, or a full roster
// of texts just short enough to be shown whole, taken through Open, a click
// on the row, each tab, the subplot list, the rankings and Edit; the
// Compare window with a long name; the character sheets of a long bio
// printed and exported as PDF.
// Each window's time runs from the user's action to the paint that shows
// its result.
#include "Figures.h"
#include "GuiDriver.h"
#include "LongText.h"
#include "MedianReporter.h"
#include "PaintWatch.h"
#include "ScriptedDialogs.h"
#include "compare/CompareWindow.h"
#include "mainwindow/Form1.h"
#include "model/Roster.h"
#include "print/CharacterSheets.h"
#include "print/SheetsPdf.h"
#include "print/SheetsProgress.h"
#include "persistence/SaveSetWriter.h"
#include "widgets/DisplayText.h"
#include "windows/Form4.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QChartView>
#include <QFile>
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
#include <cstdio>
#include <functional>
#include <string>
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
    auto *tabs = window ? child<QTabWidget>(*window, "SSTab1") : nullptr;
    auto *list = window ? child<QTreeWidget>(*window, "lstRank") : nullptr;
    auto *bio = window ? child<QAbstractScrollArea>(*window, "Bio") : nullptr;
    if (!tabs || !list || !bio) {
        state.SkipWithError("no main window with tabs, roster list and Bio box");
        return;
    }
    PaintWatch watch({bio->viewport()}, FrozenWindowDeadline);
    timeUntilPainted(
        state, watch, [&] { tabs->setCurrentIndex(1); },
        [&] {
            tabs->setCurrentIndex(0);
            GuiDriver::clickRow(list, 1);
            GuiDriver::clickRow(list, 2);
        });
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

// Checks the budgets on the median processor time of each benchmark: every
// character shown on each tab, and the Compare window, within a second; the
// sheets of a million-character bio printed or exported within five. The
// slowest of each is printed at the end.
class TabTimeReporter : public MedianReporter
{
public:
    // False when one went over its budget.
    bool printSlowest() const
    {
        std::printf("\n");
        bool within = true;
        for (const Slowest &slowest : m_slowest) {
            if (slowest.name.empty())
                continue;
            within &= Figures::print(std::string("slowest ") + slowest.what, slowest.seconds * 1000,
                                     Figures::Unit::Milliseconds, slowest.budgetSeconds * 1000, slowest.name);
        }
        return within;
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

    void take(const Run &run) override
    {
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

    Slowest m_slowest[3]{
        {"tab or row shown", {"BM_LongTextShowTab", "BM_LongBioShowsOnDetailsTab", "BM_LongTextRowClick"}, 1.0, {}},
        {"Compare window shown", {"BM_LongNameCompare"}, 1.0, {}},
        {"sheets printed or exported", {"BM_LongBioPrint", "BM_LongBioExportPdf"}, 5.0, {}},
    };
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
    TabTimeReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const bool withinSecond = reporter.printSlowest();
    benchmark::Shutdown();
    if (reporter.anyFailed())
        return 1;
    return withinSecond ? 0 : 2;
}
