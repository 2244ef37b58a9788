#pragma once

#include <QColor>

// A colour share of the way towards another, opaque: the map mixes its
// colours from the palette's, so that they follow a dark theme as well.
inline QColor blend(const QColor &colour, const QColor &with, qreal share)
{
    return QColor::fromRgbF(colour.redF() * (1 - share) + with.redF() * share,
                            colour.greenF() * (1 - share) + with.greenF() * share,
                            colour.blueF() * (1 - share) + with.blueF() * share);
}
