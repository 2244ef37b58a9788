#pragma once

#include <QString>

// Texts that only a save set can make long. Qt lays out and measures a text
// on every show and paint in time that grows faster than its length: a
// million-character name or path froze the window for seconds in each list
// cell, label and box that showed it. Display-only places show such a text
// shortened; the roster keeps it whole, and saves it whole.
namespace DisplayText {

// The longest text shown whole: far beyond anything the user can type into
// a box of the program (the bio, with 10000 characters, takes the most).
constexpr qsizetype LongestWholeText = 20000;
// How much of a longer text is shown, before an ellipsis.
constexpr qsizetype ShownBeginning = 500;

// The text itself up to LongestWholeText characters; a longer one as its
// first ShownBeginning characters, never half of a character made of two,
// followed by an ellipsis.
QString shortened(const QString &text);

} // namespace DisplayText
