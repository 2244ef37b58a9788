#pragma once

// The roster: 101 slots of characters and the count of those in use.

#include "model/CharacterRecord.h"

#include <QString>

#include <deque>
#include <exception>

// Raised when a slot outside 0 to 100 is addressed; only loading a save set
// can get there, and the load reports it to the user.
class RosterRangeError : public std::exception
{
public:
    static constexpr int Number = 9;

    explicit RosterRangeError(int slot);

    int number() const { return Number; }
    // Ends with a blank so that it can lead a longer message.
    QString description() const;
    int slot() const { return m_slot; }
    const char *what() const noexcept override { return "roster slot out of range"; }

private:
    int m_slot;
};

// The roster store: 101 slots of which the first RosterCount hold the
// characters in list order. Slots beyond the count are spare; a character
// placed in one starts from the empty record, so nothing of a removed
// character ever shows again. Spare slots take no memory until written: a
// record is over a kilobyte, and most rosters are far from full.
class Roster
{
public:
    static constexpr int SlotCount = 101;
    static constexpr int LastSlot = SlotCount - 1;

    int RosterCount() const { return m_count; }
    bool isEmpty() const { return m_count == 0; }
    bool isFull() const { return m_count >= SlotCount; }
    // A character is selected when 0 <= index < RosterCount.
    bool isUsedSlot(int index) const { return index >= 0 && index < m_count; }

    // Any slot 0 to 100; throws RosterRangeError outside that range.
    const CharacterRecord &at(int slot) const;
    CharacterRecord &at(int slot);

    // Places the character in slot RosterCount and counts it in; returns the
    // slot. Throws RosterRangeError when all 101 slots are used.
    int append(CharacterRecord character);
    // Replaces the character in a used slot.
    void replace(int index, CharacterRecord character);
    // Removes the character in a used slot; the following ones move up.
    void RemoveCharacter(int index);
    void removeAll();

private:
    // The records of slot 0 up to the highest slot written since it was
    // last vacated; slots beyond are empty. Growing a deque at its end
    // keeps references to the records already there.
    std::deque<CharacterRecord> m_slots;
    qint16 m_count = 0;
};
