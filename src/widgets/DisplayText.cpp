// Shortens, for display only, texts too long for Qt to lay out quickly.

#include "widgets/DisplayText.h"

namespace DisplayText {

QString shortened(const QString &text)
{
    if (text.size() <= LongestWholeText)
        return text;
    QString shown = text.first(ShownBeginning);
    if (shown.back().isHighSurrogate())
        shown.chop(1);
    return shown + QChar(0x2026); // the ellipsis
}

} // namespace DisplayText
