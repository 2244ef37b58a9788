// What changed from save to save, and the chart's points.

#include "history/HistoryTimeline.h"

#include "model/Conversions.h"

#include <QHash>

namespace {

// The typographic minus, as the Compare window shows differences.
constexpr QChar Minus(0x2212);
constexpr QChar Arrow(0x2192);

// How a change names each field: the roster list's captions for the
// attributes and Luck, the whole name for the rest.
const QStringList &shortFieldNames()
{
    static const QStringList names{
        QStringLiteral("PSY"), QStringLiteral("STR"), QStringLiteral("END"), QStringLiteral("WAR"),
        QStringLiteral("LUCK"), QStringLiteral("Moon Stones"), QStringLiteral("Points in reserve"),
        QStringLiteral("Pattern Mastery"), QStringLiteral("Logrus Mastery"), QStringLiteral("Trump Artistry"),
        QStringLiteral("Shape Shifting"), QStringLiteral("Power Words"), QStringLiteral("Sorcery"),
        QStringLiteral("Conjuration")};
    return names;
}

} // namespace

const QStringList &HistoryTimeline::fieldNames()
{
    static const QStringList names{
        QStringLiteral("Psyche"), QStringLiteral("Strength"), QStringLiteral("Endurance"), QStringLiteral("Warfare"),
        QStringLiteral("Luck"), QStringLiteral("Moon Stones"), QStringLiteral("Points in reserve"),
        QStringLiteral("Pattern Mastery"), QStringLiteral("Logrus Mastery"), QStringLiteral("Trump Artistry"),
        QStringLiteral("Shape Shifting"), QStringLiteral("Power Words"), QStringLiteral("Sorcery"),
        QStringLiteral("Conjuration")};
    return names;
}

std::optional<double> HistoryTimeline::chartedNumber(const QString &text)
{
    Attribute value(text);
    Conversions::RankToPoints(value);
    if (std::optional<qint16> number = Conversions::wholeTextInteger(value.text()))
        return *number;
    return std::nullopt;
}

HistoryTimeline::HistoryTimeline(HistoryContents contents) : m_contents(std::move(contents)) {}

QString HistoryTimeline::changes(qsizetype index, const std::function<QString(const QString &)> &shown) const
{
    const QList<HistoryCharacter> &now = m_contents.saves.at(index).characters;
    const QList<HistoryCharacter> before =
        index > 0 ? m_contents.saves.at(index - 1).characters : QList<HistoryCharacter>();

    // The earlier save's characters by name, in roster order.
    QHash<QString, QList<qint64>> earlier;
    for (const HistoryCharacter &c : before)
        earlier[c.name].append(c.recordId);

    // The characters left as they were pair first, so that one of two of a
    // name that changed pairs with the other's old record, wherever each
    // stands in the roster.
    QList<bool> unchanged(now.size(), false);
    for (qsizetype i = 0; i < now.size(); ++i)
        unchanged[i] = earlier[now.at(i).name].removeOne(now.at(i).recordId);

    QStringList added;
    QStringList changed;
    for (qsizetype i = 0; i < now.size(); ++i) {
        if (unchanged.at(i))
            continue;
        const HistoryCharacter &c = now.at(i);
        QList<qint64> &same = earlier[c.name];
        if (same.isEmpty()) {
            added << QStringLiteral("+") + shown(c.name);
            continue;
        }
        const qint64 was = same.takeFirst();
        const QStringList oldValues = m_contents.values.value(was);
        const QStringList newValues = m_contents.values.value(c.recordId);
        QStringList fields;
        for (qsizetype field = 0; field < shortFieldNames().size(); ++field) {
            const QString from = oldValues.value(field);
            const QString to = newValues.value(field);
            if (from != to)
                fields << QStringLiteral("%1 %2%3%4").arg(shortFieldNames().at(field), shown(from), Arrow, shown(to));
        }
        // A change of the bio, the picture or the subplots only.
        if (fields.isEmpty())
            fields << QStringLiteral("changed");
        changed << shown(c.name) + u' ' + fields.join(u' ');
    }
    QStringList removed;
    for (const HistoryCharacter &c : before) {
        QList<qint64> &left = earlier[c.name];
        if (!left.isEmpty()) {
            left.removeFirst();
            removed << Minus + shown(c.name);
        }
    }
    return (added + removed + changed).join(QStringLiteral(", "));
}

QList<QPointF> HistoryTimeline::points(const QString &name, int field) const
{
    QList<QPointF> points;
    for (const HistorySave &save : m_contents.saves) {
        for (const HistoryCharacter &c : save.characters) {
            if (c.name != name)
                continue;
            if (std::optional<double> value = chartedNumber(m_contents.values.value(c.recordId).value(field)))
                points.append(QPointF(double(save.time.toMSecsSinceEpoch()), *value));
            break;
        }
    }
    return points;
}
