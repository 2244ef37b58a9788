// Saves the chart view as an SVG or PNG picture.

#include "compare/ChartPicture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <QWidget>

namespace {

// Names the file with the platform's separators, then the reason.
QString failure(const QString &path, const QString &reason)
{
    return QCoreApplication::translate("ChartPicture", "The chart could not be saved to %1: %2.")
        .arg(QDir::toNativeSeparators(path), reason);
}

QString saveSvg(QWidget &view, const QString &path)
{
    // Written whole or not at all: a failure leaves no half a picture.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return failure(path, file.errorString());
    QSvgGenerator svg;
    svg.setOutputDevice(&file);
    // Size and view box equal the widget's, so one SVG unit is one widget pixel.
    svg.setSize(view.size());
    svg.setViewBox(view.rect());
    svg.setTitle(view.window()->windowTitle());
    QPainter painter(&svg);
    view.render(&painter);
    // Ends the painting before commit, so that the generator has written everything to the file.
    painter.end();
    if (!file.commit())
        return failure(path, file.errorString());
    return {};
}

QString savePng(QWidget &view, const QString &path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return failure(path, file.errorString());
    QImageWriter writer(&file, "png");
    // A raster grab of the widget as it is shown now.
    if (!writer.write(view.grab().toImage()))
        return failure(path, writer.errorString());
    if (!file.commit())
        return failure(path, file.errorString());
    return {};
}

} // namespace

QString saveChartPicture(QWidget &view, const QString &path)
{
    // The suffix is compared without case: "chart.SVG" is written as SVG; any other suffix, or
    // none, as PNG.
    if (QFileInfo(path).suffix().compare(QStringLiteral("svg"), Qt::CaseInsensitive) == 0)
        return saveSvg(view, path);
    return savePng(view, path);
}
