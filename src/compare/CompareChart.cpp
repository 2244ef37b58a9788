// The radar and bar charts under the comparison table.

#include "compare/CompareChart.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QEvent>
#include <QLineSeries>
#include <QPolarChart>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace {

constexpr int Charted = Comparison::ChartedRows;

// A value the chart can place: a number, and a finite one.
std::optional<double> chartedValue(const Comparison &comparison, int row, qsizetype column)
{
    const std::optional<double> number = comparison.rows().at(row).cells.at(column).number;
    if (number && std::isfinite(*number))
        return number;
    return std::nullopt;
}

QValueAxis *valueAxis(const Comparison &comparison)
{
    auto *axis = new QValueAxis;
    const auto [low, high] = CompareChart::valueRange(comparison);
    axis->setRange(low, high);
    // Round numbers with a tick at each.
    axis->applyNiceNumbers();
    axis->setLabelFormat(QStringLiteral("%g"));
    return axis;
}

} // namespace

CompareChart::CompareChart(QWidget *parent) : QChartView(parent)
{
    setRenderHint(QPainter::Antialiasing);
    redraw();
}

void CompareChart::setKind(Kind kind)
{
    if (kind == m_kind)
        return;
    m_kind = kind;
    scheduleRedraw();
}

void CompareChart::showComparison(const Comparison &comparison)
{
    m_comparison = comparison;
    scheduleRedraw();
}

void CompareChart::redrawNow()
{
    if (m_redrawPending)
        redraw();
}

std::pair<double, double> CompareChart::valueRange(const Comparison &comparison)
{
    double low = 0;
    double high = 0;
    for (int row = 0; row < Charted; ++row) {
        for (qsizetype column = 0; column < comparison.names().size(); ++column) {
            if (const std::optional<double> value = chartedValue(comparison, row, column)) {
                low = std::min(low, *value);
                high = std::max(high, *value);
            }
        }
    }
    if (high == low)
        high = low + 10;
    return {low, high};
}

void CompareChart::changeEvent(QEvent *event)
{
    QChartView::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        scheduleRedraw();
}

// Building a chart costs more than the rest of the window's work for a
// change; the queued call runs after the changes of the moment and before
// the paint they lead to.
void CompareChart::scheduleRedraw()
{
    if (m_redrawPending)
        return;
    m_redrawPending = true;
    QMetaObject::invokeMethod(this, &CompareChart::redrawNow, Qt::QueuedConnection);
}

void CompareChart::redraw()
{
    m_redrawPending = false;
    QChart *chart = m_kind == Kind::Radar ? radarChart(m_comparison) : barChart(m_comparison);
    followPalette(chart);
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->legend()->setVisible(true);
    // The view owns its chart and deletes the one it showed before.
    QChart *previous = this->chart();
    setChart(chart);
    delete previous;
}

QChart *CompareChart::radarChart(const Comparison &comparison) const
{
    auto *chart = new QPolarChart;
    // The fields stand at angles 0 to 4 of 5; the last point repeats the
    // first at angle 5 to close each outline.
    auto *angles = new QCategoryAxis;
    angles->setRange(0, Charted);
    angles->setStartValue(-1);
    angles->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    for (int row = 0; row < Charted; ++row)
        angles->append(comparison.rows().at(row).field, row);
    angles->setGridLineVisible(true);
    chart->addAxis(angles, QPolarChart::PolarOrientationAngular);
    QValueAxis *values = valueAxis(comparison);
    chart->addAxis(values, QPolarChart::PolarOrientationRadial);

    for (qsizetype column = 0; column < comparison.names().size(); ++column) {
        auto *series = new QLineSeries;
        series->setName(comparison.names().at(column));
        for (int row = 0; row < Charted; ++row) {
            if (const std::optional<double> value = chartedValue(comparison, row, column))
                series->append(row, *value);
        }
        if (const std::optional<double> first = chartedValue(comparison, 0, column))
            series->append(Charted, *first);
        chart->addSeries(series);
        series->attachAxis(angles);
        series->attachAxis(values);
    }
    return chart;
}

QChart *CompareChart::barChart(const Comparison &comparison) const
{
    auto *chart = new QChart;
    auto *series = new QBarSeries;
    for (qsizetype column = 0; column < comparison.names().size(); ++column) {
        auto *set = new QBarSet(comparison.names().at(column));
        for (int row = 0; row < Charted; ++row)
            *set << chartedValue(comparison, row, column).value_or(0);
        series->append(set);
    }
    chart->addSeries(series);
    auto *fields = new QBarCategoryAxis;
    for (int row = 0; row < Charted; ++row)
        fields->append(comparison.rows().at(row).field);
    chart->addAxis(fields, Qt::AlignBottom);
    series->attachAxis(fields);
    QValueAxis *values = valueAxis(comparison);
    chart->addAxis(values, Qt::AlignLeft);
    series->attachAxis(values);
    return chart;
}

void CompareChart::followPalette(QChart *chart) const
{
    const bool dark = palette().color(QPalette::Window).lightness() < 128;
    chart->setTheme(dark ? QChart::ChartThemeDark : QChart::ChartThemeLight);
}
