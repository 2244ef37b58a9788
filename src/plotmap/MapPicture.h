#pragma once

#include <QImage>
#include <QString>

class QGraphicsScene;

// The whole map drawn as a picture, no larger than longestSide pixels on
// its longer side (a large map is scaled down to that).
QImage renderMap(QGraphicsScene &scene, int longestSide);

// Writes the whole map to a picture file: SVG for a name ending in ".svg",
// PNG for any other. Empty on success, else a sentence for the user that
// names the file and the reason.
QString saveMapPicture(QGraphicsScene &scene, const QString &path, const QString &title);
