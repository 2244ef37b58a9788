#pragma once

// Photograph-sized pictures for the benchmark rosters: 1024 x 768 JPEGs
// with detail enough to compress as photographs do, so that showing a
// character decodes what a user's picture would make it decode.
#include "FullRoster.h"

#include <QColor>
#include <QImage>

namespace BenchPictures {

// Writes the pictures FullRoster::picturePath names in folder; false when
// one could not be written.
inline bool write(const QString &folder)
{
    for (int n = 0; n < FullRoster::PictureCount; ++n) {
        QImage picture(1024, 768, QImage::Format_RGB32);
        for (int y = 0; y < picture.height(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(picture.scanLine(y));
            for (int x = 0; x < picture.width(); ++x) {
                const int noise = (x * 7919 + y * 104729 + n * 31) % 47;
                line[x] = qRgb((x / 4 + noise) % 256, (y / 3 + noise * 2) % 256, (x ^ y) % 256);
            }
        }
        if (!picture.save(FullRoster::picturePath(folder, n), "JPG", 90))
            return false;
    }
    return true;
}

} // namespace BenchPictures
