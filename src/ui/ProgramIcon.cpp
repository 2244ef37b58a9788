#include "ui/ProgramIcon.h"

#include <QImageReader>
#include <QPixmap>

// The resources live in a static library, so they must be registered
// before use; registering them again is harmless. Q_INIT_RESOURCE must be
// used outside any namespace.
static void registerResources()
{
    Q_INIT_RESOURCE(kestrin);
}

// Pictures of the icon drawn at the sizes window systems ask for, rendered
// from icons/kestrin.svg. A window system asks for every size of the window
// icon as soon as the window is created; drawing the scalable picture then
// would load the SVG library and icon plugin at every start. The format is
// named and not looked for, as looking would load every image plugin to ask
// it.
QIcon programIcon()
{
    registerResources();
    QIcon icon;
    for (const int size : {16, 32, 48, 64, 128}) {
        QImageReader reader(QStringLiteral(":/icons/kestrin-%1.png").arg(size), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}
