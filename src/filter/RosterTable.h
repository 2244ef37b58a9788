#pragma once

#include <QString>

#include <vector>

class Roster;

// Some characters of the roster as tab-separated text for a spreadsheet to
// take from the clipboard: a header row and the columns of the CSV export,
// one row per character, rows ending in CR LF. A field holding a tab, a
// line break or a double quote stands in double quotes with its own
// double quotes doubled, as spreadsheets read pasted text; a cell that a
// spreadsheet would run as a formula is guarded as the CSV export guards it.
namespace RosterTable {

// The characters in the chosen used slots, in that order.
QString tabSeparated(const Roster &roster, const std::vector<int> &chosen);

} // namespace RosterTable
