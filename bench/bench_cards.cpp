// The roster as cards (View > Cards) next to the floor Qt itself sets:
// switching the full roster (FullRoster: 101 characters, each with a
// 1024 x 768 JPEG picture of its own) from its rows to its cards until the
// cards have painted, against a QListView in icon mode showing the same
// pictures already decoded, switched to in the same place; scrolling the
// cards by a page against scrolling that list; and, for information, how
// long after the switch every picture is in (wall time: the pictures are
// decoded off the window's thread).
//
// The ratios are of processor time of the window's thread, the medians of
// the repetitions, printed at the end (Figures.h) for information: they
// have no budget yet. Exit status: 1 when a benchmark failed, 0 otherwise.
#include "BenchPictures.h"
#include "Figures.h"
#include "FullRoster.h"
#include "MedianReporter.h"
#include "PaintWatch.h"
#include "ScriptedDialogs.h"
#include "cards/CardDelegate.h"
#include "cards/CardPictures.h"
#include "desktop/ProgramStyle.h"
#include "mainwindow/Form1.h"

#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QListView>
#include <QMainWindow>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

namespace {

// The full roster, each character with a picture file of its own, so that
// the cards decode 101 pictures as a user's roster would make them.
struct CardFolder
{
    QTemporaryDir dir;
    Roster roster = FullRoster::roster(Roster::SlotCount, 10000, dir.path());
    bool ready = makePictures();

    bool makePictures()
    {
        if (!dir.isValid() || !BenchPictures::write(dir.path()))
            return false;
        for (int slot = 0; slot < roster.RosterCount(); ++slot) {
            const QString own = dir.filePath(QStringLiteral("card-%1.jpg").arg(slot));
            if (!QFile::copy(FullRoster::picturePath(dir.path(), slot), own))
                return false;
            roster.at(slot).ImageFile = own;
        }
        return true;
    }
};

const CardFolder &cardFolder()
{
    static const CardFolder folder;
    return folder;
}

template<typename T>
T *child(const QObject &root, const char *name)
{
    return root.findChild<T *>(QString::fromLatin1(name));
}

// The main window over the roster, its rows shown and painted, its
// auto-save stopped so that it never ticks inside a measurement. Nothing
// of the cards is decoded yet.
struct CardsWindow
{
    explicit CardsWindow(const Roster &shown) : roster(shown)
    {
        if (auto *timer = child<QTimer>(window, "Timer1"))
            timer->stop();
        showAndPaint(window);
    }
    ~CardsWindow()
    {
        // The next window starts with the rows again.
        if (showCards && showCards->isChecked())
            showCards->trigger();
    }

    Roster roster;
    ScriptedDialogs dialogs;
    Form1 window{roster, dialogs};
    QAction *showCards = child<QAction>(window, "mnuCards");
    QListView *cards = child<QListView>(window, "lstCards");
};

bool everyPictureIn(const CardsWindow &shown)
{
    auto *pictures = shown.window.findChild<CardPictures *>();
    for (int slot = 0; slot < shown.roster.RosterCount(); ++slot) {
        if (!pictures || pictures->isDecoding(shown.roster.at(slot).ImageFile))
            return false;
    }
    return true;
}

// Waits, asleep, until the pictures the cards asked for are in; false when
// one is not within 10 s.
bool waitForPictures(const CardsWindow &shown)
{
    auto *pictures = shown.window.findChild<CardPictures *>();
    if (!pictures)
        return false;
    QEventLoop wait;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, &wait, &QEventLoop::quit);
    QObject::connect(pictures, &CardPictures::pictureReady, &wait, &QEventLoop::quit);
    tick.start(50);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!everyPictureIn(shown) && std::chrono::steady_clock::now() < deadline)
        wait.exec();
    return everyPictureIn(shown);
}

// The floor: a window of the main window's client size whose tab holds a
// tree and, in the same place, a list in icon mode of the same pictures,
// decoded and scaled to the cards' size beforehand, with the names.
class FloorWindow : public QMainWindow
{
public:
    explicit FloorWindow(const QStandardItemModel &pictures)
    {
        m_cards->setViewMode(QListView::IconMode);
        m_cards->setResizeMode(QListView::Adjust);
        m_cards->setMovement(QListView::Static);
        m_cards->setUniformItemSizes(true);
        m_cards->setIconSize(CardDelegate::pictureSize());
        m_cards->setModel(const_cast<QStandardItemModel *>(&pictures));
        m_place->addWidget(new QTreeWidget);
        m_place->addWidget(m_cards);
        auto *tabs = new QTabWidget;
        tabs->addTab(m_place, QStringLiteral("Character Entry"));
        setCentralWidget(tabs);
        resize(913, 560);
    }

    QStackedWidget *place() const { return m_place; }
    QListView *cards() const { return m_cards; }

private:
    QStackedWidget *m_place = new QStackedWidget;
    QListView *m_cards = new QListView;
};

// Made once, and kept by the application.
const QStandardItemModel &floorPictures()
{
    static QStandardItemModel *pictures = nullptr;
    if (!pictures) {
        pictures = new QStandardItemModel(qApp);
        const Roster &roster = cardFolder().roster;
        for (int slot = 0; slot < roster.RosterCount(); ++slot) {
            const QImage picture(roster.at(slot).ImageFile);
            auto *item = new QStandardItem(roster.at(slot).Name);
            item->setIcon(QPixmap::fromImage(
                picture.scaled(CardDelegate::pictureSize(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
            pictures->appendRow(item);
        }
    }
    return *pictures;
}

// ---- The switch ----------------------------------------------------------------

// View > Cards in a window that shows the rows, until the cards have
// painted. Each iteration has a window of its own, made untimed, so that
// no picture was decoded before.
void BM_SwitchToCards(benchmark::State &state)
{
    if (!cardFolder().ready) {
        state.SkipWithError("the pictures could not be written");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto shown = std::make_unique<CardsWindow>(cardFolder().roster);
        if (!shown->showCards || !shown->cards) {
            state.SkipWithError("no View > Cards or no cards");
            return;
        }
        PaintWatch watch{shown->cards->viewport()};
        state.ResumeTiming();
        shown->showCards->trigger();
        if (!watch.waitForPaint()) {
            state.SkipWithError("the cards were not painted");
            return;
        }
        state.PauseTiming();
        shown.reset();
        state.ResumeTiming();
    }
}

void BM_SwitchToCardsFloor(benchmark::State &state)
{
    const QStandardItemModel &pictures = floorPictures();
    for (auto _ : state) {
        state.PauseTiming();
        auto window = std::make_unique<FloorWindow>(pictures);
        showAndPaint(*window);
        PaintWatch watch{window->cards()->viewport()};
        state.ResumeTiming();
        window->place()->setCurrentWidget(window->cards());
        if (!watch.waitForPaint()) {
            state.SkipWithError("the list was not painted");
            return;
        }
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
}

// From the switch until every picture is decoded and the cards painted
// again, in wall time.
void BM_PicturesFilledIn(benchmark::State &state)
{
    for (auto _ : state) {
        auto shown = std::make_unique<CardsWindow>(cardFolder().roster);
        PaintWatch watch{shown->cards->viewport()};
        const auto start = std::chrono::steady_clock::now();
        shown->showCards->trigger();
        // The first paint asks for the pictures of the cards in view.
        const bool done = watch.waitForPaint() && waitForPictures(*shown) && watch.waitForPaint();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (!done) {
            state.SkipWithError("the pictures were not in and painted within 10 s");
            return;
        }
    }
}

// ---- Scrolling ----------------------------------------------------------------

// A page down the cards, every picture in, until painted; back up untimed.
void scrollByPages(benchmark::State &state, QAbstractScrollArea *view)
{
    PaintWatch watch{view->viewport()};
    QScrollBar *bar = view->verticalScrollBar();
    for (auto _ : state) {
        state.PauseTiming();
        bar->setValue(0);
        watch.waitForPaint();
        state.ResumeTiming();
        bar->setValue(bar->pageStep());
        if (!watch.waitForPaint()) {
            state.SkipWithError("nothing was painted after the scroll");
            return;
        }
    }
}

void BM_ScrollCards(benchmark::State &state)
{
    CardsWindow shown(cardFolder().roster);
    PaintWatch watch{shown.cards->viewport()};
    shown.showCards->trigger();
    // The pictures of the first two pages in before the timing.
    bool in = watch.waitForPaint() && waitForPictures(shown);
    shown.cards->verticalScrollBar()->setValue(shown.cards->verticalScrollBar()->pageStep());
    in = in && watch.waitForPaint() && waitForPictures(shown);
    if (!in) {
        state.SkipWithError("the cards' pictures did not come in");
        return;
    }
    scrollByPages(state, shown.cards);
}

void BM_ScrollCardsFloor(benchmark::State &state)
{
    FloorWindow window(floorPictures());
    showAndPaint(window);
    window.place()->setCurrentWidget(window.cards());
    scrollByPages(state, window.cards());
}

BENCHMARK(BM_SwitchToCards)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SwitchToCardsFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PicturesFilledIn)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(4);
BENCHMARK(BM_ScrollCards)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScrollCardsFloor)->Unit(benchmark::kMillisecond);

// Keeps each benchmark's median processor time (for the one timed by hand,
// the wall time it measured).
class CardsReporter : public MedianReporter
{
public:
    double seconds(const std::string &name) const
    {
        const auto found = m_seconds.find(name);
        return found == m_seconds.end() ? -1 : found->second;
    }

    void printRatio(const char *label, const std::string &ours, const std::string &floor) const
    {
        static const std::string Against = "a QListView in icon mode, pictures decoded beforehand";
        const double o = seconds(ours);
        const double f = seconds(floor);
        const std::string detail = o >= 0 && f >= 0
            ? Figures::text(o * 1000, Figures::Unit::Milliseconds) + " against "
                + Figures::text(f * 1000, Figures::Unit::Milliseconds) + " (" + floor + ")"
            : std::string();
        Figures::printRatio(label, Against, o, f, std::nullopt, detail);
    }

private:
    void take(const Run &run) override { m_seconds[run.run_name.function_name] = processorSeconds(run); }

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
    // The program's own style, as its main() sets it.
    QApplication::setStyle(new ProgramStyle);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    CardsReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    std::printf("\n");
    reporter.printRatio("switch to cards, 101 characters with pictures", "BM_SwitchToCards", "BM_SwitchToCardsFloor");
    reporter.printRatio("a page down the cards", "BM_ScrollCards", "BM_ScrollCardsFloor");
    if (const double filled = reporter.seconds("BM_PicturesFilledIn"); filled >= 0)
        Figures::print("every card's picture in after the switch, wall time", filled * 1000,
                       Figures::Unit::Milliseconds, std::nullopt);
    if (reporter.anyFailed()) {
        std::printf("A benchmark failed; its figures are missing or wrong.\n");
        return 1;
    }
    return 0;
}
