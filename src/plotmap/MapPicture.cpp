// The plot map as a PNG or SVG picture, or on the clipboard.

#include "plotmap/MapPicture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QImageWriter>
#include <QPainter>
#include <QPalette>
#include <QSaveFile>
#include <QSvgGenerator>

namespace {

// The largest PNG written, on its longer side: a map of a full roster
// stays sharp, and the picture stays within what viewers open.
constexpr int SavedSide = 8000;

QString failure(const QString &path, const QString &reason)
{
    return QCoreApplication::translate("MapPicture", "The map could not be saved to %1: %2.")
        .arg(QDir::toNativeSeparators(path), reason);
}

QString saveSvg(QGraphicsScene &scene, const QString &path, const QString &title)
{
    // Written whole or not at all: a failure leaves no half a picture.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return failure(path, file.errorString());
    const QRectF map = scene.sceneRect();
    QSvgGenerator svg;
    svg.setOutputDevice(&file);
    svg.setSize(map.size().toSize());
    svg.setViewBox(QRectF(QPointF(), map.size()));
    svg.setTitle(title);
    QPainter painter(&svg);
    scene.render(&painter, QRectF(QPointF(), map.size()), map);
    painter.end();
    if (!file.commit())
        return failure(path, file.errorString());
    return {};
}

QString savePng(QGraphicsScene &scene, const QString &path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return failure(path, file.errorString());
    QImageWriter writer(&file, "png");
    if (!writer.write(renderMap(scene, SavedSide)))
        return failure(path, writer.errorString());
    if (!file.commit())
        return failure(path, file.errorString());
    return {};
}

} // namespace

QImage renderMap(QGraphicsScene &scene, int longestSide)
{
    const QRectF map = scene.sceneRect();
    QSizeF size = map.size();
    if (size.width() > longestSide || size.height() > longestSide)
        size.scale(longestSide, longestSide, Qt::KeepAspectRatio);
    QImage image(size.toSize().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    image.fill(scene.palette().color(QPalette::Base));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    scene.render(&painter, QRectF(image.rect()), map);
    return image;
}

QString saveMapPicture(QGraphicsScene &scene, const QString &path, const QString &title)
{
    if (QFileInfo(path).suffix().compare(QStringLiteral("svg"), Qt::CaseInsensitive) == 0)
        return saveSvg(scene, path, title);
    return savePng(scene, path);
}
