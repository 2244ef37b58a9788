#include "check/InstallCheck.h"
#include "model/Roster.h"
#include "ui/CommandLine.h"
#include "ui/Dialogs.h"
#include "ui/FileCommands.h"
#include "ui/Form1.h"
#include "ui/ProgramIcon.h"
#include "ui/ProgramStyle.h"

#include <QApplication>
#include <QTextStream>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(new ProgramStyle);
    QApplication::setOrganizationName(QStringLiteral("Kestrin"));
    QApplication::setApplicationName(QStringLiteral("Kestrin"));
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
