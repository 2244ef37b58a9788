// The characters checked for comparison, followed through every change of the roster.

#include "compare/ComparedCharacters.h"

#include "model/Roster.h"

#include <QSet>

#include <functional>
#include <optional>

namespace {

// The first slot not yet taken whose character passes the test, trying the
// given slot before the others.
std::optional<int> findSlot(const Roster &roster, int preferred, const QSet<int> &taken,
                            const std::function<bool(const CharacterRecord &)> &matches)
{
    if (roster.isUsedSlot(preferred) && !taken.contains(preferred) && matches(roster.at(preferred)))
        return preferred;
    for (int slot = 0; slot < roster.RosterCount(); ++slot) {
        if (!taken.contains(slot) && matches(roster.at(slot)))
            return slot;
    }
    return std::nullopt;
}

} // namespace

QList<int> ComparedCharacters::checkedSlots() const
{
    QList<int> result;
    for (const Checked &entry : m_checked)
        result << entry.slot;
    return result;
}

bool ComparedCharacters::contains(int slot) const
{
    return checkedSlots().contains(slot);
}

bool ComparedCharacters::check(const Roster &roster, int slot)
{
    if (contains(slot))
        return true;
    if (isFull() || !roster.isUsedSlot(slot))
        return false;
    m_checked.append({slot, roster.at(slot)});
    return true;
}

void ComparedCharacters::uncheck(int slot)
{
    m_checked.removeIf([slot](const Checked &checked) { return checked.slot == slot; });
}

void ComparedCharacters::follow(const Roster &roster)
{
    QSet<int> taken;
    QList<std::optional<int>> found(m_checked.size());
    // Unchanged characters are found first, so that a changed one cannot
    // take the slot of another of the same name.
    for (qsizetype i = 0; i < m_checked.size(); ++i) {
        const Checked &checked = m_checked.at(i);
        found[i] = findSlot(roster, checked.slot, taken,
                            [&](const CharacterRecord &other) { return other == checked.record; });
        if (found[i])
            taken.insert(*found[i]);
    }
    for (qsizetype i = 0; i < m_checked.size(); ++i) {
        if (found[i])
            continue;
        const Checked &checked = m_checked.at(i);
        found[i] = findSlot(roster, checked.slot, taken, [&](const CharacterRecord &other) {
            return other.Name == checked.record.Name;
        });
        if (found[i])
            taken.insert(*found[i]);
    }
    QList<Checked> followed;
    for (qsizetype i = 0; i < m_checked.size(); ++i) {
        if (found[i])
            followed.append({*found[i], roster.at(*found[i])});
    }
    m_checked = std::move(followed);
}

QList<CharacterRecord> ComparedCharacters::characters() const
{
    QList<CharacterRecord> characters;
    for (const Checked &checked : m_checked)
        characters << checked.record;
    return characters;
}
