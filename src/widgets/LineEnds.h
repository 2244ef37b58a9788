#pragma once

#include <QString>

// Bios and subplot descriptions are kept with CR LF line ends, as save sets
// hold them; the boxes and labels that show them work with LF.
namespace LineEnds {

// A shown text as it is kept: every line ends in CR LF.
QString toStored(const QString &shown);
// A kept text as it is shown: CR LF, and a lone CR or LF, end a line as LF.
QString toShown(const QString &stored);

} // namespace LineEnds
