// The 101 slots of the roster and the count of characters in them.

#include "model/Roster.h"

#include <QCoreApplication>

#include <algorithm>

RosterRangeError::RosterRangeError(int slot) : m_slot(slot) {}

QString RosterRangeError::description() const
{
    return QCoreApplication::translate("Roster", "The roster holds at most %1 characters. ").arg(Roster::SlotCount);
}

const CharacterRecord &Roster::at(int slot) const
{
    if (slot < 0 || slot > LastSlot)
        throw RosterRangeError(slot);
    // A slot never written, or cut off by a removal, reads as this one shared empty record, so the
    // const form never grows the store.
    static const CharacterRecord Empty;
    return std::size_t(slot) < m_slots.size() ? m_slots[std::size_t(slot)] : Empty;
}

CharacterRecord &Roster::at(int slot)
{
    if (slot < 0 || slot > LastSlot)
        throw RosterRangeError(slot);
    // Writing a slot grows the deque up to it. The slots in between start as empty records, and
    // references to earlier records stay valid.
    if (std::size_t(slot) >= m_slots.size())
        m_slots.resize(std::size_t(slot) + 1);
    return m_slots[std::size_t(slot)];
}

int Roster::append(CharacterRecord character)
{
    // The new slot is the count, so on a full roster this reaches at(101) and throws before the
    // count changes.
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
    // Moves the later characters up one slot each. Removing index 1 of 4 shifts slots 2 and 3 into
    // 1 and 2.
    const auto first = m_slots.begin() + index;
    const auto end = m_slots.begin() + m_count;
    std::move(first + 1, end, first);
    --m_count;
    // The vacated slot, and any spare one written beyond it, go back to the
    // empty record.
    m_slots.resize(std::size_t(m_count));
}

void Roster::removeAll()
{
    // Removing from the end each time moves nothing and leaves the store empty.
    while (m_count > 0)
        RemoveCharacter(m_count - 1);
}
