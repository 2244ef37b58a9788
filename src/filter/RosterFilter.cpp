// A filter text read into words, column conditions and plots, and the test of a character against them.

#include "filter/RosterFilter.h"

#include "model/CharacterRecord.h"
#include "model/Conversions.h"
#include "model/PlotName.h"

#include <algorithm>
#include <array>

namespace {

// A piece of the filter text: a run of word characters, a quoted text without its quotes, or a run
// of operator characters.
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

// Blanks and commas both end a term, so "STR>20,WAR>10" reads as two conditions.
bool separates(QChar c)
{
    return c.isSpace() || c == u',';
}

// A quoted text from the quote at `open`: two quotes in a row stand for
// one, and an unclosed quote takes the rest of the text. Returns where
// reading goes on.
qsizetype readQuoted(const QString &text, qsizetype open, QString &out)
{
    const qsizetype size = text.size();
    qsizetype from = open + 1;
    // For the text "a""b" c with the quote at 0: "a" is taken, the doubled quote adds one quote,
    // "b" follows, and the lone quote at 5 ends it; reading goes on at 6 with the value a"b.
    for (;;) {
        const qsizetype quote = text.indexOf(u'"', from);
        if (quote < 0) {
            out += QStringView(text).mid(from);
            return size;
        }
        out += QStringView(text).mid(from, quote - from);
        if (quote + 1 < size && text.at(quote + 1) == u'"') {
            out += u'"';
            from = quote + 2;
        } else {
            return quote + 1;
        }
    }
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
            QString quoted;
            i = readQuoted(text, i, quoted);
            tokens.push_back({Token::Kind::Quoted, quoted});
        } else if (isOperatorChar(c)) {
            qsizetype end = i + 1;
            while (end < size && isOperatorChar(text.at(end)))
                ++end;
            tokens.push_back({Token::Kind::Operator, text.mid(i, end - i)});
            i = end;
        } else {
            qsizetype end = i + 1;
            // A word also stops at a quote or an operator character, so "STR>20" splits into STR,
            // > and 20 without blanks between them.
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

// What a condition compares: one of the numeric columns, or the subplots.
struct Target
{
    // No column means the condition is about the subplots.
    std::optional<Column> column;
};

struct ColumnName
{
    QStringView name;
    Target target;
};

// Each column has several spellings, compared ignoring case; names of more words match after
// columnWordsAt joins the typed words with one blank.
constexpr std::array<ColumnName, 29> ColumnNames{{
    {u"PSY", {Column::Psyche}},
    {u"Psyche", {Column::Psyche}},
    {u"STR", {Column::Strength}},
    {u"Strength", {Column::Strength}},
    {u"END", {Column::Endurance}},
    {u"Endurance", {Column::Endurance}},
    {u"WAR", {Column::Warfare}},
    {u"Warfare", {Column::Warfare}},
    {u"LUCK", {Column::Luck}},
    {u"Luck", {Column::Luck}},
    {u"MoonStones", {Column::MoonStones}},
    {u"Moon Stones", {Column::MoonStones}},
    {u"Points", {Column::Points}},
    {u"Points in reserve", {Column::Points}},
    {u"Pattern", {Column::Pattern}},
    {u"Pattern Mastery", {Column::Pattern}},
    {u"Logrus", {Column::Logrus}},
    {u"Logrus Mastery", {Column::Logrus}},
    {u"Trump", {Column::Trump}},
    {u"Trump Artistry", {Column::Trump}},
    {u"ShapeShift", {Column::ShapeShift}},
    {u"ShapeShifting", {Column::ShapeShift}},
    {u"Shape Shifting", {Column::ShapeShift}},
    {u"PowerWords", {Column::PowerWords}},
    {u"Power Words", {Column::PowerWords}},
    {u"Sorcery", {Column::Sorcery}},
    {u"Conjuration", {Column::Conjuration}},
    {u"Subplot", {std::nullopt}},
    {u"Subplots", {std::nullopt}},
}};

// The longest column name, in words.
constexpr std::size_t MostColumnWords = 3;

const char ColumnChoice[] = QT_TRANSLATE_NOOP(
    "RosterFilter",
    "PSY, STR, END, WAR, LUCK, Moon Stones, Points, a power (Pattern, Logrus, Trump, Shape Shifting, "
    "Power Words, Sorcery, Conjuration) or Subplot");

std::optional<Target> columnNamed(const QString &name)
{
    for (const ColumnName &known : ColumnNames) {
        if (name.compare(known.name, Qt::CaseInsensitive) == 0)
            return known.target;
    }
    return std::nullopt;
}

// True when the words are the first words of a column name of more words
// ("Pattern" of "Pattern Mastery").
bool beginsColumnName(const QString &words)
{
    // The trailing blank makes a whole word count: "Moon" begins "Moon Stones", "Moo" begins
    // nothing.
    const QString start = words + u' ';
    return std::any_of(ColumnNames.begin(), ColumnNames.end(),
                       [&start](const ColumnName &known) { return known.name.startsWith(start, Qt::CaseInsensitive); });
}

struct OperatorText
{
    QStringView text;
    Operator op;
};

// The lookup is exact, so "==" reads as "=", while "=>" or "<>" are not comparisons.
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
    // Reached only for a value outside the enum.
    return false;
}

// Appends a character beyond ASCII as words compare it: in small letters,
// accents dropped and compatibility forms written plainly ("É" reads "e",
// "ﬁ" "fi").
void appendFolded(QString &out, QChar c)
{
    // Combining accents are dropped, so a decomposed "e" plus accent and a precomposed "é" fold
    // alike.
    if (c.category() == QChar::Mark_NonSpacing)
        return;
    if (c.decompositionTag() == QChar::NoDecomposition) {
        out.append(c.unicode() < 0x80 ? QChar(QChar::toLower(c.unicode())) : c.toCaseFolded());
        return;
    }
    // Each part of the decomposition is folded again, so a letter that decomposes in steps ends as
    // plain small letters.
    for (QChar part : c.decomposition())
        appendFolded(out, part);
}

// The Latin letters that European names use, folded once.
constexpr char16_t LatinEnd = 0x250;

const std::array<QString, LatinEnd> &foldedLatin()
{
    // Built on the first call only; indexed by the UTF-16 unit, for every unit below LatinEnd.
    static const std::array<QString, LatinEnd> table = [] {
        std::array<QString, LatinEnd> folds;
        for (char16_t u = 0; u < LatinEnd; ++u)
            appendFolded(folds[u], QChar(u));
        return folds;
    }();
    return table;
}

// The text as words compare it. Most of any text is ASCII or Latin, written
// from a table, so that a long bio costs little more than a copy.
QString folded(const QString &text)
{
    const std::array<QString, LatinEnd> &latin = foldedLatin();
    // The output starts as long as the input, enough while each unit folds to at most one; longer
    // pieces grow it below, and pieces that fold to nothing make it shorter, hence the truncate at
    // the end.
    QString out(text.size(), Qt::Uninitialized);
    QChar *to = out.data();
    qsizetype length = 0;
    QString other;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x80) {
            // ASCII capitals are lowered inline: 'A' (0x41) plus 0x20 gives 'a'.
            to[length++] = QChar(u >= u'A' && u <= u'Z' ? char16_t(u + (u'a' - u'A')) : u);
            continue;
        }
        const QString *piece = &other;
        if (u < LatinEnd) {
            piece = &latin[u];
        } else {
            // Characters beyond the table reuse one buffer, folded one at a time.
            other.resize(0);
            appendFolded(other, c);
        }
        if (length + piece->size() > out.size()) {
            // Growth at least doubles, so a text full of letters that fold to two units is not
            // copied again and again.
            out.resize(std::max(out.size() * 2, length + piece->size()));
            to = out.data();
        }
        std::copy(piece->cbegin(), piece->cend(), to + length);
        length += piece->size();
    }
    out.truncate(length);
    return out;
}

int subplotCount(const CharacterRecord &character)
{
    // A stored count outside 0..MaxSubplots is clamped, so the loops over SubplotNames stay within
    // that range.
    return std::clamp(int(character.SubplotCount), 0, CharacterRecord::MaxSubplots);
}

// True when the character's name or texts hold every folded word, each
// text folded once.
bool containsWords(const CharacterRecord &character, const QStringList &foldedWords)
{
    // Each word needs to be found in some text, not all in the same one: "merida exile" holds for
    // a character named Mérida with a subplot named Exile.
    std::vector<bool> found(std::size_t(foldedWords.size()), false);
    qsizetype missing = foldedWords.size();
    const auto search = [&](const QString &text) {
        const QString folding = folded(text);
        for (qsizetype w = 0; w < foldedWords.size(); ++w) {
            if (!found[std::size_t(w)] && folding.contains(foldedWords[w])) {
                found[std::size_t(w)] = true;
                --missing;
            }
        }
        return missing == 0;
    };
    // The texts are folded in this order and only until every word is found; with no words the
    // character matches at once, without folding anything.
    if (missing == 0 || search(character.Name) || search(character.Psyche.text())
        || search(character.Strength.text()) || search(character.Endurance.text())
        || search(character.Warfare.text()) || search(character.BioText))
        return true;
    for (int k = 1; k <= subplotCount(character); ++k) {
        if (search(character.SubplotNames[std::size_t(k)]))
            return true;
    }
    return false;
}

bool hasPlot(const CharacterRecord &character, const QString &key)
{
    for (int k = 1; k <= subplotCount(character); ++k) {
        // Compared by PlotName::key, in the same way parse made the condition's key.
        if (PlotName::key(character.SubplotNames[std::size_t(k)]) == key)
            return true;
    }
    return false;
}

// How many words from `i` name the column of a condition: up to three
// words right before an operator, when they name a column or begin the name
// of one whose last word was mistyped ("Pattern Mastry>0" is one term that
// cannot be read, not the word "Pattern" and a term). None when the token at
// `i` starts no condition.
std::size_t columnWordsAt(const std::vector<Token> &tokens, std::size_t i)
{
    // Longer names are tried first: for Moon, Stones, >, 3 at 0, n=3 is refused since 3 is no
    // operator, and n=2 gives "Moon Stones".
    for (std::size_t n = MostColumnWords; n >= 1; --n) {
        if (i + n >= tokens.size() || tokens[i + n].kind != Token::Kind::Operator)
            continue;
        QStringList words;
        for (std::size_t k = i; k < i + n; ++k) {
            if (tokens[k].kind != Token::Kind::Word)
                break;
            words << tokens[k].text;
        }
        if (std::size_t(words.size()) != n)
            continue;
        // One word before an operator always starts a condition, even an unknown one, so it is
        // reported. "Pattern Luck>3" stays the word Pattern and the condition Luck>3, since Luck
        // is itself a column.
        if (n == 1 || columnNamed(words.join(u' '))
            || (beginsColumnName(words.mid(0, qsizetype(n) - 1).join(u' ')) && !columnNamed(words.last())))
            return n;
    }
    return 0;
}

} // namespace

RosterFilter RosterFilter::parse(const QString &text)
{
    RosterFilter filter;
    const std::vector<Token> tokens = tokenize(text);
    // None past the last token.
    const auto kindAt = [&tokens](std::size_t i) {
        return i < tokens.size() ? std::optional<Token::Kind>(tokens[i].kind) : std::nullopt;
    };
    std::size_t i = 0;
    while (i < tokens.size()) {
        const Token &token = tokens[i];
        const std::size_t columnWords = token.kind == Token::Kind::Word ? columnWordsAt(tokens, i) : 0;
        // A quoted text or a word that starts no condition becomes a search word.
        if (token.kind != Token::Kind::Operator && columnWords == 0) {
            const QString word = folded(token.text);
            // Duplicates are dropped by their folded form, keeping the first spelling: "Mérida
            // merida" keeps one word; a word that folds to nothing, such as "", is skipped.
            if (!word.isEmpty() && !filter.m_foldedWords.contains(word)) {
                filter.m_words << token.text;
                filter.m_foldedWords << word;
            }
            ++i;
            continue;
        }
        QStringList columnParts;
        for (std::size_t k = 0; k < columnWords; ++k)
            columnParts << tokens[i + k].text;
        const QString columnText = columnParts.join(u' ');
        // When the token is an operator with no column before it, columnWords is 0, the column
        // text is empty, and the first problem below is reported.
        const QString opText = tokens[i + columnWords].text;
        const std::size_t valueAt = i + columnWords + 1;
        // Only a word or quoted text can be the value. Without one, reading goes on at the
        // operator or the end: "STR> <5" gives STR> without a value and then "<5" without a
        // column.
        const bool hasValue = kindAt(valueAt) && kindAt(valueAt) != Token::Kind::Operator;
        const QString valueText = hasValue ? tokens[valueAt].text : QString();
        // The term as named in messages, without blanks or quotes: "STR > 20" becomes "STR>20".
        const QString term = columnText + opText + valueText;
        i = hasValue ? valueAt + 1 : valueAt;

        const std::optional<Target> target = columnNamed(columnText);
        const std::optional<Operator> op = operatorOf(opText);
        // Checks go in this order, and each term gets at most one problem: the first that applies.
        if (columnText.isEmpty()) {
            filter.m_problems << tr("\"%1\" needs a column before %2: %3.").arg(term, opText, tr(ColumnChoice));
        } else if (!target) {
            filter.m_problems << tr("\"%1\": %2 is not a column; use %3.").arg(term, columnText, tr(ColumnChoice));
        } else if (!op) {
            filter.m_problems << tr("\"%1\": %2 is not a comparison; use >, >=, <, <=, = or !=.").arg(term, opText);
        } else if (!target->column) {
            // The key of the value typed, which the character's subplot names are compared with in
            // hasPlot.
            const QString key = PlotName::key(valueText);
            if (*op != Operator::Equal && *op != Operator::NotEqual)
                filter.m_problems << tr("\"%1\": a subplot is found with = or !=.").arg(term);
            else if (key.isEmpty())
                filter.m_problems << tr("\"%1\" needs a subplot name after %2, in quotes when it has "
                                        "blanks: Subplot=\"The Exile\".")
                                         .arg(term, opText);
            else
                filter.m_plots.push_back({key, *op == Operator::Equal});
        } else if (!hasValue) {
            filter.m_problems << tr("\"%1\" needs a number or a rank word after %2.").arg(term, opText);
        } else if (const std::optional<double> bound = Conversions::AttributeNumber::of(valueText).number()) {
            // The value may be a number or a rank word, whichever AttributeNumber reads.
            filter.m_conditions.push_back({*target->column, *op, *bound});
        } else {
            filter.m_problems
                << tr("\"%1\": %2 is neither a number nor a rank word (Amber, Chaos, Human).").arg(term, valueText);
        }
    }
    return filter;
}

bool RosterFilter::matches(const CharacterRecord &character) const
{
    for (const Condition &condition : m_conditions) {
        const std::optional<double> value = valueOf(character, condition.column);
        // Without a number there is nothing to compare: only "is not" holds.
        if (!(value ? holds(*value, condition.op, condition.value) : condition.op == Operator::NotEqual))
            return false;
    }
    // With = the character must have the plot, with != it must not.
    for (const PlotCondition &plot : m_plots) {
        if (hasPlot(character, plot.key) != plot.has)
            return false;
    }
    // Words come last: they fold whole texts, while the conditions and plots before them can turn
    // a character away without that.
    return containsWords(character, m_foldedWords);
}

std::optional<double> RosterFilter::valueOf(const CharacterRecord &character, Column column)
{
    using Conversions::AttributeNumber;
    switch (column) {
    // The four attributes are read through AttributeNumber and may have no number; the other
    // columns are stored numbers.
    case Column::Psyche: return AttributeNumber::of(character.Psyche).number();
    case Column::Strength: return AttributeNumber::of(character.Strength).number();
    case Column::Endurance: return AttributeNumber::of(character.Endurance).number();
    case Column::Warfare: return AttributeNumber::of(character.Warfare).number();
    case Column::Luck: return character.Luck;
    case Column::MoonStones: return character.MoonStones;
    case Column::Points: return character.PointsInReserve;
    case Column::Pattern: return character.Pattern;
    case Column::Logrus: return character.Logrus;
    case Column::Trump: return character.Trump;
    case Column::ShapeShift: return character.ShapeShift;
    case Column::PowerWords: return character.PowerWords;
    case Column::Sorcery: return character.Sorcery;
    case Column::Conjuration: return character.Conjuration;
    }
    // Reached only for a value outside the enum.
    return std::nullopt;
}

QString RosterFilter::subplotTerm(QStringView plotName)
{
    // Blanks are trimmed and runs of them made one: "  The   Exile " becomes "The Exile".
    const QString name = plotName.toString().simplified();
    // Plain only when tokenize would read the name back as one word.
    const bool plain = !name.isEmpty() && std::none_of(name.begin(), name.end(), [](QChar c) {
        return separates(c) || c == u'"' || isOperatorChar(c);
    });
    if (plain)
        return QStringLiteral("Subplot=") + name;
    QString quoted = name;
    // Quotes are doubled for readQuoted to read back: the name Say "No" gives Subplot="Say
    // ""No""".
    quoted.replace(u'"', QStringLiteral("\"\""));
    return QStringLiteral("Subplot=\"%1\"").arg(quoted);
}
