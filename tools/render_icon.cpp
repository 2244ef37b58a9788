// Draws the program's scalable icon as raw pixels at the sizes window
// systems ask for, for the program to show without decoding anything at
// start (see src/desktop/ProgramIcon.cpp): kestrin-<size>.rgba in the output
// folder, premultiplied RGBA, 8 bits each, row after row.
//
//   render_icon ICON.svg OUTPUT_FOLDER SIZE...
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: render_icon ICON.svg OUTPUT_FOLDER SIZE...\n");
        return 2;
    }
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "render_icon: cannot read %s\n", argv[1]);
        return 1;
    }
    const QString folder = QString::fromLocal8Bit(argv[2]);
    for (int i = 3; i < argc; ++i) {
        const int size = QString::fromLatin1(argv[i]).toInt();
        QImage pixels(size, size, QImage::Format_RGBA8888_Premultiplied);
        pixels.fill(Qt::transparent);
        QPainter painter(&pixels);
        renderer.render(&painter);
        painter.end();
        QFile output(QStringLiteral("%1/kestrin-%2.rgba").arg(folder).arg(size));
        if (!output.open(QIODevice::WriteOnly)
            || output.write(reinterpret_cast<const char *>(pixels.constBits()), pixels.sizeInBytes())
                != pixels.sizeInBytes()) {
            std::fprintf(stderr, "render_icon: cannot write %s\n", qPrintable(output.fileName()));
            return 1;
        }
    }
    return 0;
}
