// Linked into the start-up executables: as soon as the application object
// exists, it watches for the first paint of any widget; right after it, it
// prints the process's peak resident memory as "peak_rss_kib <n>" and ends
// the event loop, so that the run from start to exit is the start-up a user
// sees. It changes nothing in the start-up it watches.
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

#include <chrono>
#include <cstdio>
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
    std::fflush(stdout);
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
                printPeakMemory();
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
