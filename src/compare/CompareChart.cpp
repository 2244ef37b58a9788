// The radar and bar charts under the comparison table.

#include "compare/CompareChart.h"

#include "widgets/DisplayText.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QEvent>
#include <QLineSeries>
#include <QPolarChart>
#include <QValueAxis>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr int Charted = Comparison::ChartedRows;

// One colour for each of the six characters that can be compared, each
// with a contrast of at least 3:1 to the chart's background: darker tones on
// the light theme, lighter ones on the dark.
constexpr std::array<QRgb, CompareChart::Colours> LightColours{0x0072B2, 0xD55E00, 0x007A5A,
                                                                0xB0307A, 0x8A6D00, 0x5E3C99};
constexpr std::array<QRgb, CompareChart::Colours> DarkColours{0x56B4E9, 0xFF8C42, 0x3DD6A0,
                                                               0xF28CC8, 0xF0E442, 0xB39DFF};

// Where a radar point stands between the centre ring, the lowest value of
// its axis, and the outer ring, its highest.
constexpr qreal LowestRing = 0;
constexpr qreal HighestRing = 1;
// A ring inside the lowest keeps a character lowest on every axis from
// shrinking to a dot.
constexpr qreal Centre = -0.25;
// The rings drawn: the centre, the lowest, two between and the highest.
constexpr int Rings = 5;

// The texts of a chart are laid out at every paint: a name of any length
// shows as the main window shows it.
QString shownName(const Comparison &comparison, qsizetype column)
{
    return DisplayText::shortened(comparison.names().at(column));
}

QString axisNumber(double value)
{
    return QString::number(value, 'g', 10);
}

// A value the chart can place: a number, and a finite one.
std::optional<double> chartedValue(const Comparison &comparison, int row, qsizetype column)
{
    const std::optional<double> number = comparison.rows().at(row).cells.at(column).number;
    if (number && std::isfinite(*number))
        return number;
    return std::nullopt;
}

// The lowest and the highest charted value of a row; none when no
// character has a number there.
std::optional<std::pair<double, double>> axisRange(const Comparison &comparison, int row)
{
    std::optional<std::pair<double, double>> range;
    for (qsizetype column = 0; column < comparison.names().size(); ++column) {
        if (const std::optional<double> value = chartedValue(comparison, row, column)) {
            range = range ? std::make_pair(std::min(range->first, *value), std::max(range->second, *value))
                          : std::make_pair(*value, *value);
        }
    }
    return range;
}

// Where a character's value stands on its radar axis: LowestRing at the
// lowest value compared, HighestRing at the highest, halfway when all are
// level; none for a text that is no number.
std::optional<qreal> radarPosition(const Comparison &comparison, int row, qsizetype column)
{
    const std::optional<double> value = chartedValue(comparison, row, column);
    if (!value)
        return std::nullopt;
    const auto [low, high] = *axisRange(comparison, row);
    if (!(high > low))
        return (LowestRing + HighestRing) / 2;
    // In halves, so that the span of the largest numbers stays finite.
    const double share = (*value / 2 - low / 2) / (high / 2 - low / 2);
    return LowestRing + (HighestRing - LowestRing) * share;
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

// One outlier would flatten every other outline against a shared scale, so
// each axis runs from the lowest value compared on it to the highest, and
// says so under its name.
QChart *CompareChart::radarChart(const Comparison &comparison) const
{
    auto *chart = new QPolarChart;
    chart->setTitle(tr("Each axis runs from the lowest value compared to the highest"));
    // The fields stand at angles 0 to 4 of 5; the last point repeats the
    // first at angle 5 to close each outline.
    auto *angles = new QCategoryAxis;
    angles->setRange(0, Charted);
    angles->setStartValue(-1);
    angles->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    for (int row = 0; row < Charted; ++row) {
        QString label = comparison.rows().at(row).field;
        if (const auto range = axisRange(comparison, row)) {
            label += range->first == range->second
                ? QStringLiteral(" (%1)").arg(axisNumber(range->first))
                : QStringLiteral(" (%1 to %2)").arg(axisNumber(range->first), axisNumber(range->second));
        }
        angles->append(label, row);
    }
    angles->setGridLineVisible(true);
    chart->addAxis(angles, QPolarChart::PolarOrientationAngular);
    // The rings mark the lowest and the highest of each axis; their numbers
    // differ from axis to axis, so the labels tell them.
    auto *rings = new QValueAxis;
    rings->setRange(Centre, HighestRing);
    rings->setTickCount(Rings + 1);
    rings->setLabelsVisible(false);
    chart->addAxis(rings, QPolarChart::PolarOrientationRadial);

    for (qsizetype column = 0; column < comparison.names().size(); ++column) {
        auto *series = new QLineSeries;
        series->setName(shownName(comparison, column));
        for (int row = 0; row < Charted; ++row) {
            if (const std::optional<qreal> position = radarPosition(comparison, row, column))
                series->append(row, *position);
        }
        if (const std::optional<qreal> first = radarPosition(comparison, 0, column))
            series->append(Charted, *first);
        chart->addSeries(series);
        series->attachAxis(angles);
        series->attachAxis(rings);
    }
    return chart;
}

QChart *CompareChart::barChart(const Comparison &comparison) const
{
    auto *chart = new QChart;
    auto *series = new QBarSeries;
    for (qsizetype column = 0; column < comparison.names().size(); ++column) {
        auto *set = new QBarSet(shownName(comparison, column));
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
    // The themes have five colours: the sixth character took the first's.
    const std::array<QRgb, Colours> &colours = dark ? DarkColours : LightColours;
    qsizetype next = 0;
    for (QAbstractSeries *series : chart->series()) {
        if (auto *line = qobject_cast<QLineSeries *>(series)) {
            QPen pen = line->pen();
            pen.setColor(QColor(colours.at(std::size_t(next++ % Colours))));
            pen.setWidthF(2);
            line->setPen(pen);
        } else if (auto *bars = qobject_cast<QBarSeries *>(series)) {
            for (QBarSet *set : bars->barSets()) {
                const QColor colour(colours.at(std::size_t(next++ % Colours)));
                set->setColor(colour);
                set->setBorderColor(colour);
            }
        }
    }
}
