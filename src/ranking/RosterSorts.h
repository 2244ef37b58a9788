#pragma once

class Roster;

// The six orders the roster can be sorted in. Every sort is stable and works
// in place on the used slots: names ascending without regard to letter case,
// everything else descending.
enum class SortKey { Name, Psyche, Strength, Endurance, Warfare, Luck };

// Moves the record in slot src to slot dst (dst <= src); the records between
// move up one slot. Nothing happens when src <= dst.
void MoveRecord(Roster &roster, int src, int dst);

void SortByName(Roster &roster);
// The attribute sorts read rank words at their points ("Amber" 0, "Chaos"
// -10, "Human" -25), any other text at its leading number, 0 when it has
// none (Conversions::AttributeNumber::sortValue), and leave that attribute in its normal
// form afterwards: rank words capitalised, and exactly "0", "-10", "-25" as
// rank words.
void SortByPsyche(Roster &roster);
void SortByStrength(Roster &roster);
void SortByEndurance(Roster &roster);
void SortByWarfare(Roster &roster);
void SortByLuck(Roster &roster);

void sortRoster(Roster &roster, SortKey key);
