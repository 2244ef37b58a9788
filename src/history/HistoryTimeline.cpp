// What changed from save to save, and the chart's points.

#include "history/HistoryTimeline.h"

#include "model/Conversions.h"

#include <QHash>

namespace {

// The typographic minus, as the Compare window shows differences.
constexpr QChar Minus(0x2212);
// The arrow stands between an old and a new value, or between an old and a new name.
constexpr QChar Arrow(0x2192);

// How a change names each field: the roster list's captions for the
// attributes and Luck, the whole name for the rest.
QStringList shortFieldNames()
{
    // The index of each name must match the order of HistoryContents::values and of fieldNames(),
    // because changes() pairs them by position.
    return {QStringLiteral("PSY"),
            QStringLiteral("STR"),
            QStringLiteral("END"),
            QStringLiteral("WAR"),
            QStringLiteral("LUCK"),
            HistoryTimeline::tr("Moon Stones"),
            HistoryTimeline::tr("Points in reserve"),
            HistoryTimeline::tr("Pattern Mastery"),
            HistoryTimeline::tr("Logrus Mastery"),
            HistoryTimeline::tr("Trump Artistry"),
            HistoryTimeline::tr("Shape Shifting"),
            HistoryTimeline::tr("Power Words"),
            HistoryTimeline::tr("Sorcery"),
            HistoryTimeline::tr("Conjuration")};
}

} // namespace

// The position in this list is the field number that points() takes.
QStringList HistoryTimeline::fieldNames()
{
    return {tr("Psyche"),         tr("Strength"),       tr("Endurance"),         tr("Warfare"),
            tr("Luck"),           tr("Moon Stones"),    tr("Points in reserve"), tr("Pattern Mastery"),
            tr("Logrus Mastery"), tr("Trump Artistry"), tr("Shape Shifting"),    tr("Power Words"),
            tr("Sorcery"),        tr("Conjuration")};
}

// This is the same reading as the roster summary uses, so rank words chart at their points and any
// other text is left out.
std::optional<double> HistoryTimeline::chartedNumber(const QString &text)
{
    return Conversions::AttributeNumber::of(text).number();
}

// Each save is paired with the one before it, and every character gets a track. A character that
// follows one in the earlier save inherits that one's track. A new character gets
// "saveId:position": for example, position 2 of save 4 gets "4:2" and keeps it in every later save
// it follows into. m_trackNames is overwritten on each save, so the last name wins.
HistoryTimeline::HistoryTimeline(HistoryContents contents) : m_contents(std::move(contents))
{
    for (qsizetype index = 0; index < m_contents.saves.size(); ++index) {
        const HistorySave &save = m_contents.saves.at(index);
        // pair() reads only m_contents. Its result is appended first, because the loop below reads
        // it through m_steps.last().
        m_steps.append(pair(index));
        QStringList tracks;
        for (qsizetype position = 0; position < save.characters.size(); ++position) {
            const qsizetype from = m_steps.last().from.at(position);
            // m_tracks.last() is still the previous save's list here, since this save's list is
            // appended only after the loop. For the first save, every from is -1, so that list is
            // never read.
            tracks << (from >= 0 ? m_tracks.last().at(from) : QStringLiteral("%1:%2").arg(save.id).arg(position));
            m_trackNames.insert(tracks.last(), save.characters.at(position).name);
        }
        m_tracks.append(tracks);
    }
}

HistoryTimeline::Step HistoryTimeline::pair(qsizetype index) const
{
    const QList<HistoryCharacter> &now = m_contents.saves.at(index).characters;
    // For the first save, before is empty, so every character comes out new.
    const QList<HistoryCharacter> before =
        index > 0 ? m_contents.saves.at(index - 1).characters : QList<HistoryCharacter>();
    Step step{QList<qsizetype>(now.size(), -1), QList<bool>(now.size(), false)};
    QList<bool> taken(before.size(), false);

    // The earlier save's characters by name, in roster order.
    QHash<QString, QList<qsizetype>> earlier;
    // Positions are appended in ascending order, so each name's list is in roster order.
    for (qsizetype position = 0; position < before.size(); ++position)
        earlier[before.at(position).name].append(position);
    // take() removes the earlier position from its name's list and marks it taken, so no later
    // pass can pair it a second time.
    const auto take = [&](qsizetype position, qsizetype from) {
        step.from[position] = from;
        taken[from] = true;
        earlier[before.at(from).name].removeOne(from);
    };
    // The characters left as they were pair first, so that one of two of a
    // name that changed pairs with the other's old record, wherever each
    // stands in the roster.
    for (qsizetype position = 0; position < now.size(); ++position) {
        // earlier.value() returns a copy, so the removeOne() inside take() does not disturb this
        // loop. Equal record ids mean equal content, so this pass pairs only unchanged characters.
        for (qsizetype from : earlier.value(now.at(position).name)) {
            if (before.at(from).recordId == now.at(position).recordId) {
                take(position, from);
                break;
            }
        }
    }
    // Then the others of a name, in roster order.
    for (qsizetype position = 0; position < now.size(); ++position) {
        // For example, take two Bleys earlier, at 1 and 3. If Bleys now at 0 is unchanged from the
        // one at 3, the first pass pairs them. Bleys now at 2, which changed, then takes 1 here.
        const QList<qsizetype> same = earlier.value(now.at(position).name);
        if (step.from.at(position) < 0 && !same.isEmpty())
            take(position, same.first());
    }
    // A character that came, alike in all but the name to one that left,
    // is that one renamed.
    for (qsizetype position = 0; position < now.size(); ++position) {
        if (step.from.at(position) >= 0)
            continue;
        // An empty likeness, as every first-version record has, never makes a rename.
        const QByteArray likeness = m_contents.likeness.value(now.at(position).recordId);
        if (likeness.isEmpty())
            continue;
        // Any untaken earlier character may match, whatever its name. The first one in roster
        // order with the same likeness wins.
        for (qsizetype from = 0; from < before.size(); ++from) {
            if (!taken.at(from) && m_contents.likeness.value(before.at(from).recordId) == likeness) {
                take(position, from);
                step.renamed[position] = true;
                break;
            }
        }
    }
    return step;
}

// Names come first as added, then removed, then changed. shown is applied to every name and value
// before it enters the text.
QString HistoryTimeline::changes(qsizetype index, const std::function<QString(const QString &)> &shown) const
{
    const QList<HistoryCharacter> &now = m_contents.saves.at(index).characters;
    const QList<HistoryCharacter> before =
        index > 0 ? m_contents.saves.at(index - 1).characters : QList<HistoryCharacter>();
    const Step &step = m_steps.at(index);
    const QStringList fieldNames = shortFieldNames();

    QStringList added;
    QStringList changed;
    QList<bool> stayed(before.size(), false);
    for (qsizetype position = 0; position < now.size(); ++position) {
        const HistoryCharacter &c = now.at(position);
        const qsizetype earlier = step.from.at(position);
        if (earlier < 0) {
            added << QStringLiteral("+") + shown(c.name);
            continue;
        }
        stayed[earlier] = true;
        const HistoryCharacter &was = before.at(earlier);
        // A rename has equal likeness, so its other fields are the same, and only the old and new
        // name are listed.
        if (step.renamed.at(position)) {
            changed << QStringLiteral("%1 %2 %3").arg(shown(was.name), Arrow, shown(c.name));
            continue;
        }
        // An equal record id means identical content, so the character is left out of the text.
        if (was.recordId == c.recordId)
            continue;
        const QStringList oldValues = m_contents.values.value(was.recordId);
        const QStringList newValues = m_contents.values.value(c.recordId);
        QStringList fields;
        for (qsizetype field = 0; field < fieldNames.size(); ++field) {
            // value() gives an empty text for a missing record or field, so a missing side reads
            // as empty rather than failing.
            const QString from = oldValues.value(field);
            const QString to = newValues.value(field);
            if (from != to)
                fields << QStringLiteral("%1 %2%3%4").arg(fieldNames.at(field), shown(from), Arrow, shown(to));
        }
        // A change of the bio, the picture or the subplots only.
        if (fields.isEmpty())
            fields << tr("changed");
        changed << shown(c.name) + u' ' + fields.join(u' ');
    }
    QStringList removed;
    for (qsizetype position = 0; position < before.size(); ++position) {
        if (!stayed.at(position))
            removed << Minus + shown(before.at(position).name);
    }
    return (added + removed + changed).join(QStringLiteral(", "));
}

// value() gives an empty text for a save or position out of range, instead of asserting.
QString HistoryTimeline::track(qsizetype save, qsizetype position) const
{
    return m_tracks.value(save).value(position);
}

QString HistoryTimeline::trackName(const QString &track) const
{
    return m_trackNames.value(track);
}

// The x of each point is the save's index and y is the value. A save without the track, or with a
// value that is not a number, adds no point, so the line can have gaps.
QList<QPointF> HistoryTimeline::points(const QString &track, int field) const
{
    QList<QPointF> points;
    for (qsizetype index = 0; index < m_contents.saves.size(); ++index) {
        const qsizetype position = m_tracks.at(index).indexOf(track);
        if (position < 0)
            continue;
        const qint64 recordId = m_contents.saves.at(index).characters.at(position).recordId;
        if (std::optional<double> value = chartedNumber(m_contents.values.value(recordId).value(field)))
            points.append(QPointF(double(index), *value));
    }
    return points;
}
