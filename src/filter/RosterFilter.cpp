// A filter text read into words and column conditions, and the test of a character against them.

#include "filter/RosterFilter.h"

#include "model/CharacterRecord.h"
#include "model/Conversions.h"
#include "ranking/RosterSorts.h"

#include <QLocale>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace {

struct Token
{
    enum class Kind { Word, Quoted, Operator };
    Kind kind;
    QString text;
};

bool isOperatorChar(QChar c)
{
    return c == u'<' || c == u'>' || c == u'=' || c == u'!';
}

bool separates(QChar c)
{
    return c.isSpace() || c == u',';
}

std::vector<Token> tokenize(const QString &text)
{
    std::vector<Token> tokens;
    qsizetype i = 0;
    const qsizetype size = text.size();
    while (i < size) {
        const QChar c = text.at(i);
        if (separates(c)) {
            ++i;
        } else if (c == u'"') {
            // An unclosed quote takes the rest of the text.
            const qsizetype close = text.indexOf(u'"', i + 1);
            const qsizetype end = close < 0 ? size : close;
            tokens.push_back({Token::Kind::Quoted, text.mid(i + 1, end - i - 1)});
            i = end + 1;
        } else if (isOperatorChar(c)) {
            qsizetype end = i + 1;
            while (end < size && isOperatorChar(text.at(end)))
                ++end;
            tokens.push_back({Token::Kind::Operator, text.mid(i, end - i)});
            i = end;
        } else {
            qsizetype end = i + 1;
            while (end < size && !separates(text.at(end)) && text.at(end) != u'"'
                   && !isOperatorChar(text.at(end)))
                ++end;
            tokens.push_back({Token::Kind::Word, text.mid(i, end - i)});
            i = end;
        }
    }
    return tokens;
}

using Column = RosterFilter::Column;
using Operator = RosterFilter::Operator;

struct ColumnName
{
    QStringView name;
    Column column;
};

constexpr std::array<ColumnName, 13> ColumnNames{{
    {u"PSY", Column::Psyche},
    {u"Psyche", Column::Psyche},
    {u"STR", Column::Strength},
    {u"Strength", Column::Strength},
    {u"END", Column::Endurance},
    {u"Endurance", Column::Endurance},
    {u"WAR", Column::Warfare},
    {u"Warfare", Column::Warfare},
    {u"LUCK", Column::Luck},
    {u"Luck", Column::Luck},
    {u"MoonStones", Column::MoonStones},
    {u"Moon Stones", Column::MoonStones},
    {u"Points", Column::Points},
}};

const QString ColumnChoice = QStringLiteral("PSY, STR, END, WAR, LUCK, Moon Stones or Points");

std::optional<Column> columnNamed(const QString &name)
{
    for (const ColumnName &known : ColumnNames) {
        if (name.compare(known.name, Qt::CaseInsensitive) == 0)
            return known.column;
    }
    return std::nullopt;
}

struct OperatorText
{
    QStringView text;
    Operator op;
};

constexpr std::array<OperatorText, 7> Operators{{
    {u">", Operator::Greater},
    {u">=", Operator::GreaterOrEqual},
    {u"<", Operator::Less},
    {u"<=", Operator::LessOrEqual},
    {u"=", Operator::Equal},
    {u"==", Operator::Equal},
    {u"!=", Operator::NotEqual},
}};

std::optional<Operator> operatorOf(const QString &text)
{
    for (const OperatorText &known : Operators) {
        if (text == known.text)
            return known.op;
    }
    return std::nullopt;
}

// A number, or a rank word in any letter case at its points, as the sorts
// read rank words.
std::optional<double> boundOf(const QString &text)
{
    Attribute points(text);
    Conversions::RankToPoints(points);
    bool ok = false;
    const double number = QLocale::c().toDouble(points.text().trimmed(), &ok);
    if (!ok || !std::isfinite(number))
        return std::nullopt;
    return number;
}

bool holds(double value, Operator op, double bound)
{
    switch (op) {
    case Operator::Less: return value < bound;
    case Operator::LessOrEqual: return value <= bound;
    case Operator::Greater: return value > bound;
    case Operator::GreaterOrEqual: return value >= bound;
    case Operator::Equal: return value == bound;
    case Operator::NotEqual: return value != bound;
    }
    return false;
}

bool containsWord(const CharacterRecord &character, const QString &word)
{
    const auto has = [&word](const QString &text) { return text.contains(word, Qt::CaseInsensitive); };
    if (has(character.Name) || has(character.Psyche.text()) || has(character.Strength.text())
        || has(character.Endurance.text()) || has(character.Warfare.text()) || has(character.BioText))
        return true;
    const int subplots = std::clamp(int(character.SubplotCount), 0, CharacterRecord::MaxSubplots);
    for (int k = 1; k <= subplots; ++k) {
        if (has(character.SubplotNames[std::size_t(k)]))
            return true;
    }
    return false;
}

} // namespace

RosterFilter RosterFilter::parse(const QString &text)
{
    RosterFilter filter;
    const std::vector<Token> tokens = tokenize(text);
    const auto kindAt = [&tokens](std::size_t i) {
        return i < tokens.size() ? std::optional<Token::Kind>(tokens[i].kind) : std::nullopt;
    };
    std::size_t i = 0;
    while (i < tokens.size()) {
        const Token &token = tokens[i];
        // A column is one word, or two ("Moon Stones"), before an operator.
        std::size_t columnWords = 0;
        if (token.kind == Token::Kind::Word) {
            if (kindAt(i + 1) == Token::Kind::Operator)
                columnWords = 1;
            else if (kindAt(i + 1) == Token::Kind::Word && kindAt(i + 2) == Token::Kind::Operator
                     && columnNamed(token.text + u' ' + tokens[i + 1].text))
                columnWords = 2;
        }
        if (token.kind != Token::Kind::Operator && columnWords == 0) {
            if (!filter.m_words.contains(token.text, Qt::CaseInsensitive) && !token.text.isEmpty())
                filter.m_words << token.text;
            ++i;
            continue;
        }
        QString columnText;
        for (std::size_t k = 0; k < columnWords; ++k)
            columnText += (k > 0 ? QStringLiteral(" ") : QString()) + tokens[i + k].text;
        const QString opText = tokens[i + columnWords].text;
        const std::size_t valueAt = i + columnWords + 1;
        const bool hasValue = kindAt(valueAt) && kindAt(valueAt) != Token::Kind::Operator;
        const QString valueText = hasValue ? tokens[valueAt].text : QString();
        const QString term = columnText + opText + valueText;
        i = hasValue ? valueAt + 1 : valueAt;

        const std::optional<Column> column = columnNamed(columnText);
        const std::optional<Operator> op = operatorOf(opText);
        const std::optional<double> value = boundOf(valueText);
        if (columnText.isEmpty()) {
            filter.m_problems << QStringLiteral("\"%1\" needs a column before %2: %3.").arg(term, opText, ColumnChoice);
        } else if (!column) {
            filter.m_problems << QStringLiteral("\"%1\": %2 is not a column; use %3.").arg(term, columnText, ColumnChoice);
        } else if (!op) {
            filter.m_problems
                << QStringLiteral("\"%1\": %2 is not a comparison; use >, >=, <, <=, = or !=.").arg(term, opText);
        } else if (!hasValue) {
            filter.m_problems << QStringLiteral("\"%1\" needs a number or a rank word after %2.").arg(term, opText);
        } else if (!value) {
            filter.m_problems << QStringLiteral("\"%1\": %2 is neither a number nor a rank word (Amber, Chaos, Human).")
                                     .arg(term, valueText);
        } else {
            filter.m_conditions.push_back({*column, *op, *value});
        }
    }
    return filter;
}

bool RosterFilter::matches(const CharacterRecord &character) const
{
    for (const Condition &condition : m_conditions) {
        if (!holds(valueOf(character, condition.column), condition.op, condition.value))
            return false;
    }
    return std::all_of(m_words.begin(), m_words.end(),
                       [&character](const QString &word) { return containsWord(character, word); });
}

double RosterFilter::valueOf(const CharacterRecord &character, Column column)
{
    switch (column) {
    case Column::Psyche: return rankedValue(character.Psyche);
    case Column::Strength: return rankedValue(character.Strength);
    case Column::Endurance: return rankedValue(character.Endurance);
    case Column::Warfare: return rankedValue(character.Warfare);
    case Column::Luck: return character.Luck;
    case Column::MoonStones: return character.MoonStones;
    case Column::Points: return character.PointsInReserve;
    }
    return 0;
}
