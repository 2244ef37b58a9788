// Starts Kestrin in the system's language: answers --help and --version, checks the installation for --check, then
// shows the main window over an empty roster.

#include "check/InstallCheck.h"
#include "desktop/CommandLine.h"
#include "desktop/ProgramIcon.h"
#include "desktop/ProgramStyle.h"
#include "dialogs/Dialogs.h"
#include "document/FileCommands.h"
#include "language/ProgramLanguage.h"
#include "mainwindow/Form1.h"
#include "model/Roster.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

namespace {

void nameProgram()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Kestrin"));
    QCoreApplication::setApplicationName(QStringLiteral("Kestrin"));
}

// --version and --help print their text without a window system: from a
// terminal with no display they would otherwise abort. Qt's own options
// (-platform and the like) are known only to QApplication; with one of
// them the arguments wait for it.
bool answeredWithoutWindows(int argc, char *argv[], int &exitCode)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (!CommandLine(arguments).answersWithoutWindows())
        return false;
    QCoreApplication core(argc, argv);
    nameProgram();
    ProgramLanguage::install();
    exitCode = CommandLine(QCoreApplication::arguments()).report();
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    if (int exitCode = 0; answeredWithoutWindows(argc, argv, exitCode))
        return exitCode;

    QApplication app(argc, argv);
    QApplication::setStyle(new ProgramStyle);
    nameProgram();
    ProgramLanguage::install();
    // The desktop entry kestrin.desktop names the same icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("kestrin"));
    QApplication::setWindowIcon(programIcon());
    CommandLine commandLine(QApplication::arguments());
    if (commandLine.outcome() != CommandLine::Outcome::Run)
        return commandLine.report();
    if (commandLine.checkOnly()) {
        QTextStream out(stdout);
        QTextStream err(stderr);
        return InstallCheck(out, err).run(commandLine.saveSet());
    }

    Roster roster;
    QtDialogs dialogs;
    Form1 window(roster, dialogs);
    window.show();
    window.restoreAfterCrash();
    // After the crash offer: a roster taken back is unsaved, and opening the
    // file asks about it first.
    if (!commandLine.saveSet().isEmpty())
        window.fileCommands().openPath(commandLine.saveSet());
    return app.exec();
}
