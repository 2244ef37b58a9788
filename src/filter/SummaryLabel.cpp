// The summary lines under the roster list.

#include "filter/SummaryLabel.h"

#include "filter/RosterSummary.h"

SummaryLabel::SummaryLabel(QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    // An Ignored size policy lets the layout give the label any width, even less than its text
    // needs; elide() then cuts each line to fit.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    QFont small = font();
    small.setPointSizeF(small.pointSizeF() * 0.8);
    setFont(small);
}

void SummaryLabel::showSummary(const RosterSummary &summary)
{
    // The whole lines are kept in m_lines, so each later resize elides again from the full text
    // and never from an already cut one.
    m_lines = summary.text().split(u'\n');
    setToolTip(fullText()
               + tr("\nThe lowest, mean and highest value of the characters shown; rank words "
                    "count at their points, texts that are no number and empty values are left "
                    "out and counted apart."));
    elide();
}

void SummaryLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    // The width changed, so the lines are cut again to the new contents width.
    elide();
}

void SummaryLabel::elide()
{
    QStringList shown;
    for (const QString &line : std::as_const(m_lines))
        shown << fontMetrics().elidedText(line, Qt::ElideRight, contentsRect().width());
    setText(shown.join(u'\n'));
}
