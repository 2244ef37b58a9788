// Draws the program's scalable icon as raw pixels at the sizes window
// systems ask for, for the program to show without decoding anything at
// start (see src/desktop/ProgramIcon.cpp): kestrin-<size>.rgba in the output
// folder, premultiplied RGBA, 8 bits each, row after row. With --png it
// writes kestrin-<size>.png instead, for the desktop's icon theme.
//
//   render_icon [--png] ICON.svg OUTPUT_FOLDER SIZE...
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

#include <cstdio>
#include <cstring>

int main(int argc, char *argv[])
{
    const bool png = argc > 1 && std::strcmp(argv[1], "--png") == 0;
    const int first = png ? 2 : 1;
    if (argc < first + 3) {
        std::fprintf(stderr, "usage: render_icon [--png] ICON.svg OUTPUT_FOLDER SIZE...\n");
        return 2;
    }
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[first]));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "render_icon: cannot read %s\n", argv[first]);
        return 1;
    }
    const QString folder = QString::fromLocal8Bit(argv[first + 1]);
    const QString suffix = png ? QStringLiteral("png") : QStringLiteral("rgba");
    for (int i = first + 2; i < argc; ++i) {
        const int size = QString::fromLatin1(argv[i]).toInt();
        QImage pixels(size, size, QImage::Format_RGBA8888_Premultiplied);
        pixels.fill(Qt::transparent);
        QPainter painter(&pixels);
        renderer.render(&painter);
        painter.end();
        QFile output(QStringLiteral("%1/kestrin-%2.%3").arg(folder).arg(size).arg(suffix));
        const bool written = png ? pixels.save(&output, "PNG")
                                 : output.open(QIODevice::WriteOnly)
                                       && output.write(reinterpret_cast<const char *>(pixels.constBits()),
                                                       pixels.sizeInBytes())
                                              == pixels.sizeInBytes();
        if (!written) {
            std::fprintf(stderr, "render_icon: cannot write %s\n", qPrintable(output.fileName()));
            return 1;
        }
    }
    return 0;
}
