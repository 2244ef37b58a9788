// Converts texts between the CR LF line ends they are kept with and the LF the boxes show.

#include "widgets/LineEnds.h"

namespace LineEnds {

QString toStored(const QString &shown)
{
    return toShown(shown).replace(u'\n', QStringLiteral("\r\n"));
}

QString toShown(const QString &stored)
{
    QString text = stored;
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
}

} // namespace LineEnds
