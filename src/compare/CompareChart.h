#pragma once

#include "compare/Comparison.h"

#include <QChartView>

#include <utility>

// The chart under the comparison table: Psyche, Strength, Endurance,
// Warfare and Luck of each compared character, one series each in a colour
// of its own, as a radar or as grouped bars. Rank words stand at their
// points; a value that is no number is left out of the radar and stands at
// 0 among the bars. Each radar axis is scaled to the values compared on it,
// the bars share one scale.
class CompareChart : public QChartView
{
    Q_OBJECT

public:
    enum class Kind { Radar, Bars };

    // As many colours as characters can be compared.
    static constexpr int Colours = 6;

    explicit CompareChart(QWidget *parent = nullptr);

    Kind kind() const { return m_kind; }
    void setKind(Kind kind);
    // Draws the comparison anew in the current kind. The chart is built once
    // the changes of the moment are done (several characters checked at
    // once build it once), before it is next painted; redrawNow builds it
    // at once when a change is waiting.
    void showComparison(const Comparison &comparison);
    void redrawNow();

    // The range the value axis must show: from the lowest charted value (or
    // 0, when none is below) to the highest. The axis widens it to round
    // numbers.
    static std::pair<double, double> valueRange(const Comparison &comparison);

protected:
    void changeEvent(QEvent *event) override;

private:
    QChart *radarChart(const Comparison &comparison) const;
    QChart *barChart(const Comparison &comparison) const;
    // Colours the chart after the window's palette, so that it stays
    // readable under a dark theme.
    void followPalette(QChart *chart) const;
    void scheduleRedraw();
    void redraw();

    Kind m_kind = Kind::Radar;
    bool m_redrawPending = false;
    Comparison m_comparison{{}};
};
