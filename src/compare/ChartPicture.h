#pragma once

#include <QString>

class QWidget;

// Writes what the chart view shows to a picture file: SVG for a name ending
// in ".svg", PNG for any other. Empty on success, else a sentence for the
// user that names the file and the reason.
QString saveChartPicture(QWidget &view, const QString &path);
