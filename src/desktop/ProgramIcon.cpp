// The program's icon, from the pixels drawn when the program is built.

#include "desktop/ProgramIcon.h"

#include <QDir>
#include <QPixmap>
#include <QResource>

// The icon is drawn from icons/kestrin.svg when the program is built, as raw
// pixels at the sizes window systems ask for (src/ui/CMakeLists.txt). A
// window system asks for every size of the window icon as soon as the
// window is created: drawing the scalable picture then would load the SVG
// library and its plugins, and decoding PNG files costs more than the rest
// of the icon's work, at every start. The pixels are stored uncompressed and
// shown from where the resources lie.
QIcon programIcon()
{
    QIcon icon;
    const QDir folder(QStringLiteral(":/icons"));
    // Names are matched by hand: a name filter would compile a regular
    // expression, and load its library's code, at every start.
    for (const QString &name : folder.entryList(QDir::Files)) {
        // "kestrin-<size>.rgba"
        if (!name.startsWith(QLatin1String("kestrin-")) || !name.endsWith(QLatin1String(".rgba")))
            continue;
        const int size = QStringView(name).sliced(8).chopped(5).toInt();
        const QResource pixels(folder.filePath(name));
        if (size <= 0 || pixels.compressionAlgorithm() != QResource::NoCompression
            || pixels.size() != qint64(size) * size * 4)
            continue;
        const QImage image(pixels.data(), size, size, size * 4, QImage::Format_RGBA8888_Premultiplied);
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}
