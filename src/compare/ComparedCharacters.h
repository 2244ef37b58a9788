#pragma once

#include "model/CharacterRecord.h"

#include <QList>

class Roster;

// The characters checked for comparison, in the order they were checked,
// followed through every change of the roster: a character stays checked
// when sorting, adding or deleting others moves it to another slot, and
// leaves the comparison when it leaves the roster.
class ComparedCharacters
{
public:
    static constexpr int Limit = 6;

    // The checked slots, the first checked first.
    QList<int> checkedSlots() const;
    bool contains(int slot) const;
    bool isFull() const { return m_checked.size() >= Limit; }

    // Checks the character in a used slot; false when Limit are checked.
    bool check(const Roster &roster, int slot);
    void uncheck(int slot);

    // Finds each checked character again after the roster changed: the same
    // record first, then the same name (a changed character keeps its name),
    // each slot taken once. One found in neither way is unchecked.
    void follow(const Roster &roster);

    QList<CharacterRecord> characters() const;

private:
    struct Checked
    {
        int slot;
        CharacterRecord record;
    };

    QList<Checked> m_checked;
};
