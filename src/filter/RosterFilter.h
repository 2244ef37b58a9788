#pragma once

#include <QString>
#include <QStringList>

#include <vector>

struct CharacterRecord;

// A filter over the roster, read from what the user typed: words and
// conditions, separated by blanks or commas, all of which must hold.
// A word holds when the character's name or any of its texts (attributes,
// bio, subplot names) contains it, ignoring letter case; "quoted words"
// stay together. A condition is a column, an operator and a number or rank
// word ("STR>20", "WAR = Amber", "Moon Stones>=3"), compared as the column
// sorts compare. A term that cannot be read holds for everyone and is named
// in problems().
class RosterFilter
{
public:
    enum class Column { Psyche, Strength, Endurance, Warfare, Luck, MoonStones, Points };
    enum class Operator { Less, LessOrEqual, Greater, GreaterOrEqual, Equal, NotEqual };

    struct Condition
    {
        Column column;
        Operator op;
        double value;
    };

    RosterFilter() = default;
    static RosterFilter parse(const QString &text);

    // True when some term was read: the filter may hide characters.
    bool isActive() const { return !m_words.isEmpty() || !m_conditions.empty(); }
    bool matches(const CharacterRecord &character) const;

    const QStringList &words() const { return m_words; }
    const std::vector<Condition> &conditions() const { return m_conditions; }
    // One sentence for each term that could not be read, saying why.
    const QStringList &problems() const { return m_problems; }

    // The value a column compares by: an attribute as its sort reads it
    // (rank words at their points), the others as stored.
    static double valueOf(const CharacterRecord &character, Column column);

private:
    QStringList m_words;
    std::vector<Condition> m_conditions;
    QStringList m_problems;
};
