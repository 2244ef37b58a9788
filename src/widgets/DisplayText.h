#pragma once

#include <QString>

// Texts that only a save set can make long. Qt lays out and measures a text
// on every show and paint in time that grows faster than its length: a
// million-character name or path froze the window for seconds in each list
// cell, label and box that showed it. Display-only places show such a text
// shortened; the roster keeps it whole, and saves it whole.
namespace DisplayText {

// The longest text shown whole: well beyond what the user can type into a
// box whose text is shown in a list, a label or the name box (a subplot
// description takes at most 1000 characters, a name 50), and short enough
// that a full list of such texts paints in a fraction of a second.
constexpr qsizetype LongestWholeText = 2000;
// How much of a longer text is shown, before an ellipsis.
constexpr qsizetype ShownBeginning = 500;

// How many of text's first length characters can be kept without parting
// the two halves of a character made of two: length, or one less.
qsizetype wholeLength(QStringView text, qsizetype length);

// The text itself up to LongestWholeText characters; a longer one as its
// first ShownBeginning characters, never half of a character made of two,
// followed by an ellipsis.
QString shortened(const QString &text);

} // namespace DisplayText
