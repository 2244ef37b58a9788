// The floor for Kestrin's start-up: a bare main window holding a tab widget
// and a tree widget, the size of Kestrin's main window, started the way
// Kestrin's main() starts. QuitAfterFirstPaint ends the run after the first
// paint.
#include "BareWindow.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kestrin"));
    BareWindow window;
    window.show();
    return app.exec();
}
