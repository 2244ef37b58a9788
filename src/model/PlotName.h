#pragma once

#include <QString>
#include <QStringView>

// Subplots of different characters that carry the same name are one plot:
// names are compared ignoring letter case, the blanks around them and how
// many blanks stand between their words ("The  exile " is "The Exile").
namespace PlotName {

// The form of a subplot name under which equal plots compare equal; empty
// for a name of blanks only.
QString key(QStringView subplotName);

} // namespace PlotName
