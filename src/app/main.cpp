#include "model/Roster.h"
#include "ui/Dialogs.h"
#include "ui/Form1.h"
#include "ui/ProgramIcon.h"
#include "ui/ProgramStyle.h"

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
    Roster roster;
    QtDialogs dialogs;
    Form1 window(roster, dialogs);
    window.show();
    window.restoreAfterCrash();
    return app.exec();
}
