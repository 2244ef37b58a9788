// The first File > Open in a fresh process, and the first look at a
// character after it (a click on its row, then the Details tab with its bio
// and its 1024 x 768 JPEG), the ones a user waits for: the decoded texts and
// the picture land in memory the process has never touched, and the picture
// loads the JPEG plugin.
//
//   first_use kestrin FOLDER   Kestrin's window: File > Open of FOLDER/party.txt,
//                              then the first character's details
//   first_use floor FOLDER     a bare window: the three files read and the
//                              rows filled, then a row selected and a second
//                              tab showing the bio and the picture
//
// FOLDER holds the save set and pictures bench_gui wrote. After the window's
// first paint it times each step up to the paint that shows its result and
// prints "open_cpu_ns N", "details_cpu_ns N" (processor time of the whole
// process), and the same as "_wall_ns"; exit status 1 when a step failed.
#include "BareWindow.h"
#include "FloorRows.h"
#include "FullRoster.h"
#include "GuiDriver.h"
#include "PaintWatch.h"
#include "ScriptedDialogs.h"
#include "desktop/ProgramStyle.h"
#include "mainwindow/Form1.h"
#include "model/Roster.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <functional>

namespace {

struct Clocks
{
    std::chrono::nanoseconds cpu;
    std::chrono::nanoseconds wall;

    static Clocks now()
    {
        timespec cpu{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
        return {std::chrono::seconds(cpu.tv_sec) + std::chrono::nanoseconds(cpu.tv_nsec),
                std::chrono::steady_clock::now().time_since_epoch()};
    }
};

// Times the step up to the paint the watch waits for and prints it.
bool timeStep(const char *name, PaintWatch &watch, const std::function<bool()> &step)
{
    const Clocks start = Clocks::now();
    const bool done = step() && watch.waitForPaint();
    const Clocks end = Clocks::now();
    std::printf("%s_cpu_ns %lld\n%s_wall_ns %lld\n", name, static_cast<long long>((end.cpu - start.cpu).count()),
                name, static_cast<long long>((end.wall - start.wall).count()));
    return done;
}

QString saveSetIn(const QString &folder)
{
    return folder + QStringLiteral("/party.txt");
}

int runKestrin(const QString &folder)
{
    Roster roster;
    ScriptedDialogs dialogs;
    Form1 window(roster, dialogs);
    if (auto *autoSave = window.findChild<QTimer *>(QStringLiteral("Timer1")))
        autoSave->stop();
    auto *open = window.findChild<QAction *>(QStringLiteral("mnuOpen"));
    auto *list = window.findChild<QTreeWidget *>(QStringLiteral("lstRank"));
    auto *tabs = window.findChild<QTabWidget *>(QStringLiteral("SSTab1"));
    auto *thumbnail = window.findChild<QLabel *>(QStringLiteral("Thumbnail"));
    if (!open || !list || !tabs || !thumbnail || !showAndPaint(window))
        return 1;

    PaintWatch listPainted{list->viewport()};
    const bool opened = timeStep("open", listPainted, [&] {
        dialogs.answerFile(saveSetIn(folder));
        open->trigger();
        return list->topLevelItemCount() == Roster::SlotCount;
    });
    PaintWatch thumbnailPainted{thumbnail};
    const bool selected = timeStep("details", thumbnailPainted, [&] {
        GuiDriver::clickRow(list, 1);
        tabs->setCurrentIndex(1);
        return !thumbnail->pixmap().isNull();
    });
    for (const auto &message : dialogs.messages())
        std::printf("error the window said: %s\n", qPrintable(message.text));
    return opened && selected && dialogs.messages().isEmpty() ? 0 : 1;
}

// What Qt itself needs for the same visible result: the three files read,
// one row of texts per character; then the row selected and a second tab
// with the bio in a text box and the picture in a label of the thumbnail's
// size, as much of it as fits. The texts come from a roster built before
// the clock starts, so the floor does none of the reading Kestrin's reader
// does.
int runFloor(const QString &folder)
{
    const Roster roster = FullRoster::roster(Roster::SlotCount, 10000, folder);
    BareWindow window;
    QTreeWidget *list = window.tree();
    list->setColumnCount(7);
    auto *details = new QWidget;
    auto *bio = new QPlainTextEdit(details);
    bio->setGeometry(10, 10, 550, 433);
    auto *thumbnail = new QLabel(details);
    thumbnail->setGeometry(580, 10, 305, 433);
    auto *tabs = static_cast<QTabWidget *>(window.centralWidget());
    tabs->addTab(details, QStringLiteral("Details"));
    if (!showAndPaint(window))
        return 1;

    PaintWatch listPainted{list->viewport()};
    const bool opened = timeStep("open", listPainted, [&] {
        const QString path = saveSetIn(folder);
        for (const QString &file : {path, path + QStringLiteral(".dat"), path + QStringLiteral(".apf")}) {
            QFile input(file);
            if (!input.open(QIODevice::ReadOnly) || input.readAll().isEmpty())
                return false;
        }
        fillRosterRows(list, roster);
        return true;
    });
    PaintWatch detailsPainted{thumbnail, bio->viewport()};
    const bool selected = timeStep("details", detailsPainted, [&] {
        list->setCurrentItem(list->topLevelItem(0));
        bio->setPlainText(roster.at(0).BioText);
        thumbnail->setPixmap(QPixmap(roster.at(0).ImageFile));
        tabs->setCurrentIndex(1);
        return !thumbnail->pixmap().isNull();
    });
    return opened && selected ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kestrin"));
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() != 3) {
        std::fprintf(stderr, "usage: first_use kestrin|floor FOLDER\n");
        return 2;
    }
    if (arguments.at(1) == QLatin1String("kestrin")) {
        QApplication::setStyle(new ProgramStyle);
        return runKestrin(arguments.at(2));
    }
    return runFloor(arguments.at(2));
}
