#pragma once

#include "model/Attribute.h"

#include <QString>

#include <optional>

// Conversions between the texts the user types and the values a character
// record stores, and between rank words and points.
namespace Conversions {

// The whole text as one decimal number (blanks around it, a sign, at most one
// decimal point, an exponent), rounded to the nearest integer with halves to
// even. Empty when the text is not such a number or the rounded value does
// not fit in 16 bits.
std::optional<qint16> wholeTextInteger(const QString &text);

// The whole-text integer, or 0 when there is none.
qint16 ToInteger(const QString &text);

QString integerToText(qint16 value);

// "Amber", "Chaos" and "Human" in any letter case become "0", "-10", "-25".
void RankToPoints(Attribute &attribute);
// Exactly "0", "-10" and "-25" become "Amber", "Chaos", "Human".
void PointsToRank(Attribute &attribute);

// The value of the longest leading part of the text that reads as a number,
// 0 when there is none. Blanks, tabs and line feeds are skipped wherever they
// stand; "&H" and "&O" introduce hexadecimal and octal integers.
double leadingNumberValue(const QString &text);

} // namespace Conversions
