#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <vector>

struct CharacterRecord;

// A filter over the roster, read from what the user typed: words and
// conditions, separated by blanks or commas, all of which must hold.
// A word holds when the character's name or any of its texts (attributes,
// bio, subplot names) contains it, ignoring letter case and accents
// ("merida" finds "Mérida"); "quoted words" stay together, and a quote
// inside them is written twice. A condition is a column, an operator and a
// number or rank word ("STR>20", "WAR = Amber", "Moon Stones>=3",
// "Pattern Mastery>0"); an attribute compares by its number
// (Conversions::AttributeNumber), and one that is empty or no number meets
// only !=. "Subplot=Exile" or Subplot="The Exile" holds for characters
// with a subplot of that plot (PlotName::key). A term that cannot be read
// holds for everyone and is named in problems().
class RosterFilter
{
    Q_DECLARE_TR_FUNCTIONS(RosterFilter)

public:
    enum class Column {
        Psyche, Strength, Endurance, Warfare, Luck, MoonStones, Points,
        Pattern, Logrus, Trump, ShapeShift, PowerWords, Sorcery, Conjuration
    };
    enum class Operator { Less, LessOrEqual, Greater, GreaterOrEqual, Equal, NotEqual };

    struct Condition
    {
        Column column;
        Operator op;
        double value;
    };

    // A plot the character must have, or with != must not have.
    struct PlotCondition
    {
        // PlotName::key of the name typed.
        QString key;
        bool has;
    };

    RosterFilter() = default;
    static RosterFilter parse(const QString &text);

    // True when some term was read: the filter may hide characters.
    bool isActive() const { return !m_words.isEmpty() || !m_conditions.empty() || !m_plots.empty(); }
    bool matches(const CharacterRecord &character) const;

    const QStringList &words() const { return m_words; }
    const std::vector<Condition> &conditions() const { return m_conditions; }
    const std::vector<PlotCondition> &plots() const { return m_plots; }
    // One sentence for each term that could not be read, saying why.
    const QStringList &problems() const { return m_problems; }

    // The number a column compares by: an attribute's number, rank words at
    // their points, none for an empty attribute or a text; the other
    // columns as stored.
    static std::optional<double> valueOf(const CharacterRecord &character, Column column);

    // The term that keeps the characters with that plot: Subplot=Exile, or
    // Subplot="The Exile" for a name that is not one plain word, with a
    // quote inside written twice.
    static QString subplotTerm(QStringView plotName);

private:
    QStringList m_words;
    // The words in small letters without accents, as they are compared.
    QStringList m_foldedWords;
    std::vector<Condition> m_conditions;
    std::vector<PlotCondition> m_plots;
    QStringList m_problems;
};
