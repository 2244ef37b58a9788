#pragma once

#include "model/CharacterRecord.h"

#include <QString>

// Texts as long as a save set can bring, far beyond anything the form lets
// the user type, and a character of short values to carry them; the tests
// and the benchmarks of long texts share them.
namespace LongText {

constexpr qsizetype Length = 1000000;

// piece repeated up to length characters.
inline QString repeated(const QString &piece, qsizetype length = Length)
{
    QString text;
    text.reserve(length + piece.size());
    while (text.size() < length)
        text += piece;
    text.truncate(length);
    return text;
}

inline CharacterRecord shortCharacter(const QString &name)
{
    CharacterRecord c;
    c.Name = name;
    c.Psyche = Attribute(QStringLiteral("12"));
    c.Strength = Attribute(QStringLiteral("Amber"));
    c.Endurance = Attribute(QStringLiteral("3"));
    c.Warfare = Attribute(QStringLiteral("-4"));
    c.Luck = 5;
    c.BioText = QStringLiteral("A short story.");
    return c;
}

} // namespace LongText
