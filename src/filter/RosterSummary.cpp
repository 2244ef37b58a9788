// The lowest, mean and highest values of the characters the roster list shows.

#include "filter/RosterSummary.h"

#include "model/Conversions.h"
#include "model/Roster.h"
#include "ranking/RosterSorts.h"

#include <QLocale>
#include <QStringList>

#include <cmath>
#include <optional>

namespace {

// A rank word in any letter case, or a text that is a number as a whole.
std::optional<double> numberIn(const Attribute &attribute)
{
    Attribute points = attribute;
    Conversions::RankToPoints(points);
    bool ok = false;
    QLocale::c().toDouble(points.text().trimmed(), &ok);
    if (!ok)
        return std::nullopt;
    return rankedValue(attribute);
}

QString shown(double value)
{
    return QString::number(value, 'g', 12);
}

} // namespace

const std::array<QString, RosterSummary::ColumnCount> RosterSummary::Captions{
    QStringLiteral("PSY"), QStringLiteral("STR"), QStringLiteral("END"), QStringLiteral("WAR"),
    QStringLiteral("LUCK")};

RosterSummary RosterSummary::of(const Roster &roster, const std::vector<int> &chosen)
{
    RosterSummary summary;
    std::array<double, ColumnCount> sums{};
    for (const int slot : chosen) {
        const CharacterRecord &character = roster.at(slot);
        const std::array<std::optional<double>, ColumnCount> values{
            numberIn(character.Psyche), numberIn(character.Strength), numberIn(character.Endurance),
            numberIn(character.Warfare), double(character.Luck)};
        for (std::size_t column = 0; column < values.size(); ++column) {
            Figures &figures = summary.m_columns[column];
            if (!values[column]) {
                ++figures.texts;
                continue;
            }
            const double value = *values[column];
            figures.lowest = figures.numbers == 0 ? value : std::min(figures.lowest, value);
            figures.highest = figures.numbers == 0 ? value : std::max(figures.highest, value);
            sums[column] += value;
            ++figures.numbers;
        }
        ++summary.m_count;
    }
    for (std::size_t column = 0; column < sums.size(); ++column) {
        Figures &figures = summary.m_columns[column];
        if (figures.numbers > 0)
            figures.mean = sums[column] / figures.numbers;
    }
    return summary;
}

QString RosterSummary::text() const
{
    if (m_count == 0)
        return QStringLiteral("No characters shown");
    QStringList parts{m_count == 1 ? QStringLiteral("1 character") : QStringLiteral("%1 characters").arg(m_count)};
    for (std::size_t column = 0; column < m_columns.size(); ++column) {
        const Figures &figures = m_columns[column];
        QString part = Captions[column] + u' ';
        if (figures.numbers == 0)
            part += QStringLiteral("no numbers");
        else
            part += QStringLiteral("%1/%2/%3").arg(shown(figures.lowest), shown(std::round(figures.mean * 10) / 10),
                                                   shown(figures.highest));
        if (figures.texts > 0)
            part += figures.texts == 1 ? QStringLiteral(" (1 text)") : QStringLiteral(" (%1 texts)").arg(figures.texts);
        parts << part;
    }
    // The count, PSY and STR on the first line; END, WAR and LUCK below.
    const QString separator = QStringLiteral(" \u00b7 ");
    return parts.mid(0, 3).join(separator) + u'\n' + parts.mid(3).join(separator);
}
