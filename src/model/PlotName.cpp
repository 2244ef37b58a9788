/*
 * Builds a subplot name's comparison key: blanks trimmed and collapsed, letter case folded, so
 * "The  exile " becomes "the exile".
 */
#include "model/PlotName.h"

namespace PlotName {

QString key(QStringView subplotName)
{
    return subplotName.toString().simplified().toCaseFolded();
}

} // namespace PlotName
