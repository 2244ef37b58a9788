// The 101 slots of the roster and the count of characters in them.

#include "model/Roster.h"

#include <algorithm>
#include <utility>

RosterRangeError::RosterRangeError(int slot) : m_slot(slot) {}

QString RosterRangeError::description() const
{
    return QStringLiteral("The roster holds at most %1 characters. ").arg(Roster::SlotCount);
}

const CharacterRecord &Roster::at(int slot) const
{
    if (slot < 0 || slot > LastSlot)
        throw RosterRangeError(slot);
    return m_slots[static_cast<std::size_t>(slot)];
}

CharacterRecord &Roster::at(int slot)
{
    return const_cast<CharacterRecord &>(std::as_const(*this).at(slot));
}

int Roster::append(CharacterRecord character)
{
    const int slot = m_count;
    at(slot) = std::move(character);
    ++m_count;
    return slot;
}

void Roster::replace(int index, CharacterRecord character)
{
    Q_ASSERT(isUsedSlot(index));
    at(index) = std::move(character);
}

void Roster::RemoveCharacter(int index)
{
    Q_ASSERT(isUsedSlot(index));
    const auto first = m_slots.begin() + index;
    const auto end = m_slots.begin() + m_count;
    std::move(first + 1, end, first);
    --m_count;
    // The vacated slot goes back to the empty record.
    m_slots[static_cast<std::size_t>(m_count)] = CharacterRecord{};
}

void Roster::removeAll()
{
    while (m_count > 0)
        RemoveCharacter(m_count - 1);
}
