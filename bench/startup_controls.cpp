// The second floor for Kestrin's start-up: its main window's controls alone,
// built from the same layout file (ControlsWindow) and drawn in the program's
// style, started the way Kestrin's main() starts. QuitAfterFirstPaint ends
// the run after the first paint.
#include "ControlsWindow.h"
#include "desktop/ProgramStyle.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kestrin"));
    QApplication::setStyle(new ProgramStyle);
    ControlsWindow window;
    window.show();
    return app.exec();
}
