// Linked into the start-up executables: as soon as the application object
// exists, it watches for the first paint of any widget; right after it, it
// prints the processor time the process has used so far as "cpu_ns <n>" and
// its peak resident memory as "peak_rss_kib <n>", and ends the event loop:
// the start-up a user sees, without the closing down that follows. It
// changes nothing in the start-up it watches.
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>

namespace {

// The high-water mark of this program's resident memory. Unlike
// getrusage(), it does not count what the launching process held before the
// exec.
void printPeakMemory()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        long kib = 0;
        if (std::sscanf(line.c_str(), "VmHWM: %ld kB", &kib) == 1)
            std::printf("peak_rss_kib %ld\n", kib);
    }
}

// All threads' processor time since the process started.
void printProcessorTime()
{
    timespec used{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
    std::printf("cpu_ns %lld\n", static_cast<long long>(used.tv_sec) * 1000000000LL + used.tv_nsec);
}

// A start-up that never paints must not hang the benchmark.
constexpr std::chrono::seconds NoPaintDeadline{30};
constexpr int NoPaintExitCode = 3;

class QuitAfterFirstPaint : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            // The other widgets of the window are painted in the same pass.
            QCoreApplication::instance()->removeEventFilter(this);
            // exit(), not quit(): quit() would ask the windows to close,
            // and the main window answers that with its quit prompt.
            QTimer::singleShot(0, QCoreApplication::instance(), [] {
                printProcessorTime();
                printPeakMemory();
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return false;
    }
};

void watchForFirstPaint()
{
    QCoreApplication *app = QCoreApplication::instance();
    app->installEventFilter(new QuitAfterFirstPaint(app));
    QTimer::singleShot(NoPaintDeadline, app, [] { QCoreApplication::exit(NoPaintExitCode); });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(watchForFirstPaint)
