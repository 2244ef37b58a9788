// The main window with texts as long as a save set can bring, on the
// offscreen platform: a bio of a million characters on one line shown on
// the Details tab (prose, and one unbroken word, the hardest to wrap), and
// a character with a million-character name selected and loaded by Edit.
// Each time runs from the user's action to the paint that shows its result.
#include "GuiDriver.h"
#include "ScriptedDialogs.h"
#include "model/Roster.h"
#include "ui/Form1.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <functional>

namespace {

constexpr qsizetype LongLength = 1000000;

// A million characters with no line break in them: prose, or one word.
QString longLine(bool oneWord = false)
{
    static const QString prose = QStringLiteral("Née à Rebma, elle a traversé l'Ombre et gardé l'Atout. ");
    static const QString letters = QStringLiteral("NéeàRebmaellaatraverséOmbreetgardél'Atout");
    const QString &words = oneWord ? letters : prose;
    QString text;
    text.reserve(LongLength + words.size());
    while (text.size() < LongLength)
        text += words;
    text.truncate(LongLength);
    return text;
}

CharacterRecord character(const QString &name)
{
    CharacterRecord c;
    c.Name = name;
    c.Psyche = Attribute(QStringLiteral("12"));
    c.Strength = Attribute(QStringLiteral("Amber"));
    c.Endurance = Attribute(QStringLiteral("3"));
    c.Warfare = Attribute(QStringLiteral("-4"));
    c.BioText = QStringLiteral("A short story.");
    return c;
}

// Tells when the widget it watches has been painted.
class PaintWatch : public QObject
{
public:
    explicit PaintWatch(QWidget *widget) : m_widget(widget) { widget->installEventFilter(this); }

    // Lets the events of a preparation run and forgets its paints.
    void settle()
    {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        m_painted = false;
    }

    // Waits for a paint since the last call; false when none came within a
    // few minutes, which is how long a frozen window took before.
    bool waitForPaint()
    {
        const QDeadlineTimer deadline(std::chrono::minutes(5));
        while (!m_painted && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        const bool painted = m_painted;
        m_painted = false;
        return painted;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_widget && event->type() == QEvent::Paint)
            m_painted = true;
        return false;
    }

private:
    QWidget *m_widget;
    bool m_painted = false;
};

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
    roster.append(character(QStringLiteral("Anna")));
    CharacterRecord bob = character(QStringLiteral("Bob"));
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
    PaintWatch watch(bio->viewport());
    timeUntilPainted(
        state, watch, [&] { tabs->setCurrentIndex(1); },
        [&] {
            tabs->setCurrentIndex(0);
            GuiDriver::clickRow(list, 1);
            GuiDriver::clickRow(list, 2);
        });
}

// Selecting the character renames the first tab after it; the time takes
// in the roster list painting the row it highlights.
void BM_LongNameRowClick(benchmark::State &state)
{
    Roster roster;
    roster.append(character(QStringLiteral("Anna")));
    roster.append(character(longLine()));
    ScriptedDialogs dialogs;
    const auto window = shownWindow(roster, dialogs);
    auto *tabs = window ? child<QTabWidget>(*window, "SSTab1") : nullptr;
    auto *list = window ? child<QTreeWidget>(*window, "lstRank") : nullptr;
    if (!tabs || !list) {
        state.SkipWithError("no main window with tabs and roster list");
        return;
    }
    PaintWatch watch(tabs->tabBar());
    timeUntilPainted(
        state, watch, [&] { GuiDriver::clickRow(list, 2); }, [&] { GuiDriver::clickRow(list, 1); });
}

void BM_LongNameEdit(benchmark::State &state)
{
    Roster roster;
    roster.append(character(longLine()));
    ScriptedDialogs dialogs;
    const auto window = shownWindow(roster, dialogs);
    auto *list = window ? child<QTreeWidget>(*window, "lstRank") : nullptr;
    auto *name = window ? child<QLineEdit>(*window, "txtName") : nullptr;
    auto *edit = window ? child<QPushButton>(*window, "btnEdit") : nullptr;
    auto *cancel = window ? child<QPushButton>(*window, "btnCancel") : nullptr;
    if (!list || !name || !edit || !cancel) {
        state.SkipWithError("no main window with roster list, name box, Edit and Cancel Change");
        return;
    }
    GuiDriver::clickRow(list, 1);
    PaintWatch watch(name);
    timeUntilPainted(
        state, watch, [&] { edit->click(); },
        [&] {
            if (cancel->isVisible())
                cancel->click();
        });
    if (name->text().size() != LongLength)
        state.SkipWithError("Edit did not load the whole name");
}

// Three iterations each: a window that froze would otherwise hold the run
// for hours.
BENCHMARK(BM_LongBioShowsOnDetailsTab)->ArgName("oneWord")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LongNameRowClick)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LongNameEdit)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

// The offscreen platform warns each time a window of fixed size is shown.
void dropSizeHintWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (!message.contains(QLatin1String("propagateSizeHints")))
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(dropSizeHintWarnings);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
