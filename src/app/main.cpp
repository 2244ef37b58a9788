#include "desktop/CommandLine.h"
#include "desktop/ProgramIcon.h"
#include "desktop/ProgramStyle.h"
#include "dialogs/Dialogs.h"
#include "document/FileCommands.h"
#include "mainwindow/Form1.h"
#include "model/Roster.h"

#include <QApplication>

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
