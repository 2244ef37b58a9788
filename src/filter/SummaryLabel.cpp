#include "filter/SummaryLabel.h"

#include "filter/RosterSummary.h"

SummaryLabel::SummaryLabel(QWidget *parent) : ElidedLabel(Qt::ElideRight, parent) {}

void SummaryLabel::showSummary(const RosterSummary &summary)
{
    setFullText(summary.text());
    setToolTip(summary.text()
               + QStringLiteral("\nLowest/mean/highest of the characters shown; rank words count at their "
                                "points, texts that are no number are left out."));
}
