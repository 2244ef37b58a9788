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

// The value of a text that is one number as a whole, in a form the leading
// number reads: blanks, tabs and line feeds around it, then a decimal number
// or an "&H" or "&O" integer with nothing after it. Its value is always the
// leading number's. Empty for any other text ("12abc", "1,234", "1 2", "&H"),
// and for a number too large for a double.
std::optional<double> wholeNumberValue(const QString &text);

// What an attribute counts for as a number: the one reading behind the
// attribute sorts, the filter's conditions, the summary under the roster
// list, the history's chart and the entry hints, so that none of them
// takes a text as a number that another leaves out.
class AttributeNumber
{
public:
    enum class Kind {
        // No value, or a text of blanks only.
        Empty,
        // A rank word in any letter case, at its points, or a text that is
        // one number as a whole ("12", " 7.5 ", "-1e2", "&H10").
        Number,
        // Any other text ("12abc", "1,234", "P1").
        Text,
    };

    static AttributeNumber of(const Attribute &attribute);
    // The attribute holding that text.
    static AttributeNumber of(const QString &text);

    Kind kind() const { return m_kind; }
    // The number; empty for an empty attribute and for a text.
    std::optional<double> number() const;
    // Where the attribute sorts place it: the number, a text at its leading
    // number ("12abc" at 12, "P1" at 0), an empty attribute at 0.
    double sortValue() const { return m_sortValue; }

private:
    AttributeNumber(Kind kind, double sortValue) : m_kind(kind), m_sortValue(sortValue) {}

    Kind m_kind;
    double m_sortValue;
};

} // namespace Conversions
