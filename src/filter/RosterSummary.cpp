// The lowest, mean and highest values of the characters the roster list shows.

#include "filter/RosterSummary.h"

#include "language/ProgramLanguage.h"
#include "model/Conversions.h"
#include "model/Roster.h"

#include <QStringList>

#include <cmath>
#include <optional>

namespace {

// The legend is only marked for translation here; text() translates it with tr(Legend) in the
// RosterSummary context each time it builds the first line.
const char Legend[] = QT_TRANSLATE_NOOP("RosterSummary", "low/mean/high: ");

// An attribute's number, or whether it is counted apart as empty or as a text.
struct Reading
{
    std::optional<double> number;
    // Looked at only when number is empty: true counts the attribute under Figures::empty, false
    // under Figures::texts.
    bool empty;
};

// The number and the empty flag both come from one AttributeNumber reading, so a rank word arrives
// here already as its points.
Reading readingOf(const Attribute &attribute)
{
    using Conversions::AttributeNumber;
    const AttributeNumber read = AttributeNumber::of(attribute);
    return {read.number(), read.kind() == AttributeNumber::Kind::Empty};
}

QString shown(double value)
{
    return ProgramLanguage::decimal(value, 12);
}

} // namespace

const std::array<QString, RosterSummary::ColumnCount> RosterSummary::Captions{
    QStringLiteral("PSY"), QStringLiteral("STR"), QStringLiteral("END"), QStringLiteral("WAR"),
    QStringLiteral("LUCK")};

// One pass over the chosen slots fills each column's counts, bounds and sum; the means are divided
// out afterwards. A column with no numbers keeps mean 0, and text() shows "no numbers" for it
// instead of figures.
RosterSummary RosterSummary::of(const Roster &roster, const std::vector<int> &chosen)
{
    RosterSummary summary;
    std::array<double, ColumnCount> sums{};
    for (const int slot : chosen) {
        const CharacterRecord &character = roster.at(slot);
        // Luck is a plain integer, so it is always a number and never counts as empty or as a
        // text.
        const std::array<Reading, ColumnCount> values{readingOf(character.Psyche), readingOf(character.Strength),
                                                      readingOf(character.Endurance), readingOf(character.Warfare),
                                                      Reading{double(character.Luck), false}};
        for (std::size_t column = 0; column < values.size(); ++column) {
            Figures &figures = summary.m_columns[column];
            if (!values[column].number) {
                ++(values[column].empty ? figures.empty : figures.texts);
                continue;
            }
            const double value = *values[column].number;
            // The first number of a column sets both bounds, since lowest and highest start at 0.
            // For the values 3 and 7, min(0, 3) would give a lowest of 0; this gives 3.
            figures.lowest = figures.numbers == 0 ? value : std::min(figures.lowest, value);
            figures.highest = figures.numbers == 0 ? value : std::max(figures.highest, value);
            sums[column] += value;
            ++figures.numbers;
        }
        // Every chosen character counts here, including one whose columns are all texts or empty.
        ++summary.m_count;
    }
    for (std::size_t column = 0; column < sums.size(); ++column) {
        Figures &figures = summary.m_columns[column];
        // For example, the numbers 2 and 5 give a sum of 7 and a mean of 7 / 2 = 3.5. A column
        // without numbers is skipped, so no division by zero happens.
        if (figures.numbers > 0)
            figures.mean = sums[column] / figures.numbers;
    }
    return summary;
}

QString RosterSummary::text() const
{
    if (m_count == 0)
        return tr("No characters shown");
    // parts[0] holds the count, and parts[1] to parts[5] hold PSY, STR, END, WAR and LUCK in the
    // order of m_columns.
    QStringList parts{m_count == 1 ? tr("1 character") : tr("%1 characters").arg(ProgramLanguage::number(m_count))};
    for (std::size_t column = 0; column < m_columns.size(); ++column) {
        const Figures &figures = m_columns[column];
        QString part = Captions[column] + u' ';
        // The mean is rounded to one decimal by scaling: 8.25 × 10 = 82.5, std::round gives 83,
        // and dividing by 10 gives 8.3. Halves round away from zero.
        if (figures.numbers == 0)
            part += tr("no numbers");
        else
            part += QStringLiteral("%1/%2/%3").arg(shown(figures.lowest), shown(std::round(figures.mean * 10) / 10),
                                                   shown(figures.highest));
        QStringList apart;
        if (figures.texts > 0)
            apart << (figures.texts == 1 ? tr("1 text") : tr("%1 texts").arg(ProgramLanguage::number(figures.texts)));
        if (figures.empty > 0)
            apart << tr("%1 empty").arg(ProgramLanguage::number(figures.empty));
        if (!apart.isEmpty())
            part += QStringLiteral(" (%1)").arg(apart.join(QStringLiteral(", ")));
        parts << part;
    }
    // The count, what the figures are, PSY and STR on the first line; END,
    // WAR and LUCK below.
    const QString separator = QStringLiteral(" \u00b7 ");
    // parts.mid(1, 2) is PSY and STR, and parts.mid(3) is END, WAR and LUCK. The legend appears
    // only once, on the first line.
    return parts.at(0) + separator + tr(Legend) + parts.mid(1, 2).join(separator) + u'\n'
        + parts.mid(3).join(separator);
}
