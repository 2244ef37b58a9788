// Shortens, for display only, texts too long for Qt to lay out quickly.

#include "widgets/DisplayText.h"

namespace DisplayText {

qsizetype wholeLength(QStringView text, qsizetype length)
{
    return length > 0 && length <= text.size() && text.at(length - 1).isHighSurrogate() ? length - 1 : length;
}

QString shortened(const QString &text)
{
    if (text.size() <= LongestWholeText)
        return text;
    return text.first(wholeLength(text, ShownBeginning)) + QChar(0x2026); // the ellipsis
}

} // namespace DisplayText
