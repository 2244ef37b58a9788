// The hints under the entry boxes while the user types.

#include "hints/EntryHints.h"

#include "model/Conversions.h"

#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <array>
#include <numeric>

namespace {

// These are exact, case-sensitive spellings: only a text equal to one of them needs no hint;
// "chaos" still gets one.
const std::array<QString, 3> RankWords{QStringLiteral("Amber"), QStringLiteral("Chaos"), QStringLiteral("Human")};

// The number of single-letter edits, ignoring case, that turn a into b.
int editDistance(const QString &a, const QString &b)
{
    // Case folding makes "chaos" 0 edits from "Chaos", so hintFor offers the proper spelling for
    // it.
    const QString x = a.toCaseFolded();
    const QString y = b.toCaseFolded();
    // A single row of the edit-distance table is reused. Before step i, row[j] is the distance
    // between the first i-1 letters of x and the first j letters of y. diagonal keeps the previous
    // row's value at j-1. For example, "Chaso" against "Chaos" gives 2.
    std::vector<int> row(std::size_t(y.size()) + 1);
    std::iota(row.begin(), row.end(), 0);
    for (qsizetype i = 1; i <= x.size(); ++i) {
        int diagonal = row[0];
        row[0] = int(i);
        for (qsizetype j = 1; j <= y.size(); ++j) {
            const int above = row[std::size_t(j)];
            row[std::size_t(j)] = std::min({above + 1, row[std::size_t(j - 1)] + 1,
                                            diagonal + (x.at(i - 1) == y.at(j - 1) ? 0 : 1)});
            diagonal = above;
        }
    }
    // After the last letter of x, the last cell holds the distance between the whole texts.
    return row.back();
}

// Rank words are short; a text near one is at most a few letters off.
constexpr int MaxTypos = 2;
// A trimmed text longer than 5 + 2 = 7 letters differs in length from every rank word by more than
// MaxTypos. Its distance must then exceed 2, so the comparison is skipped.
constexpr int LongestRankWord = 5;

} // namespace

// The hint label is created without a parent and then placed on the parent of the first attribute
// box. Boxes::attributes must therefore hold at least one box, because constFirst() on an empty
// list is undefined.
EntryHints::EntryHints(const Boxes &boxes, QObject *parent) : QObject(parent), m_hint(new QLabel)
{
    for (QLineEdit *box : boxes.attributes)
        watch(box, Kind::Attribute);
    for (QLineEdit *box : boxes.wholeNumbers)
        watch(box, Kind::WholeNumber);
    for (QLineEdit *box : boxes.powers)
        watch(box, Kind::Power);
    QWidget *form = boxes.attributes.constFirst()->parentWidget();
    m_hint->setParent(form);
    m_hint->setObjectName(QStringLiteral("lblEntryHint"));
    m_hint->setTextFormat(Qt::PlainText);
    m_hint->setForegroundRole(QPalette::ToolTipText);
    m_hint->setBackgroundRole(QPalette::ToolTipBase);
    // Without auto-fill, the ToolTipBase background role would not be painted, and the form would
    // show through the hint.
    m_hint->setAutoFillBackground(true);
    m_hint->setFrameShape(QFrame::Box);
    m_hint->setMargin(1);
    QFont small = m_hint->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    m_hint->setFont(small);
    // The label stays hidden until showFor() has a non-empty hint.
    m_hint->hide();
}

// The checks go from cheapest to most specific. An attribute gets no hint if it is empty, a whole
// number or an exact rank word. Otherwise it gets a spelling guess, and failing that, the value it
// sorts as.
QString EntryHints::hintFor(Kind kind, const QString &text)
{
    if (kind == Kind::Attribute) {
        // Numbers, and rank words as written, need no hint; a rank word in
        // other letters counts at its points but is shown its spelling.
        const Conversions::AttributeNumber read = Conversions::AttributeNumber::of(text);
        // AttributeNumber's Empty kind covers both no text and a text of blanks, so clearing a box
        // never shows a hint.
        if (read.kind() == Conversions::AttributeNumber::Kind::Empty
            || Conversions::wholeNumberValue(text)
            || std::find(RankWords.begin(), RankWords.end(), text) != RankWords.end())
            return QString();
        // For example, "Amberr" trims to 6 letters, which is within the limit of 7, and is 1 edit
        // from Amber, giving "did you mean Amber?".
        if (text.trimmed().size() <= LongestRankWord + MaxTypos) {
            for (const QString &rank : RankWords) {
                if (editDistance(text.trimmed(), rank) <= MaxTypos)
                    return tr("Not a rank word: did you mean %1?").arg(rank);
            }
        }
        // This is reached by texts that are too long or too far from every rank word.
        return tr("Not a number or a rank word: kept as text, sorted as %1").arg(read.sortValue());
    }
    // WholeNumber and Power boxes share this reading: empty means the text is not a whole number
    // that fits in 16 bits.
    const std::optional<qint16> value = Conversions::wholeTextInteger(text);
    if (!value) {
        // A Power box stores 0 for any unreadable text, an empty one included, so each of them
        // gets this hint.
        if (kind == Kind::Power)
            return tr("Will be stored as 0");
        // An empty WholeNumber box gets no hint; any other unreadable text is told the allowed
        // range.
        return text.isEmpty() ? QString() : tr("Not a whole number from -32768 to 32767");
    }
    const QString stored = Conversions::integerToText(*value);
    // A hint appears only when the stored text of the number differs from what was typed.
    return stored == text ? QString() : tr("Will be stored as %1").arg(stored);
}

void EntryHints::watch(QLineEdit *box, Kind kind)
{
    // textEdited fires only for the user's own typing, not for setText(), so filling the boxes
    // from a record shows no hint.
    connect(box, &QLineEdit::textEdited, this, [this, box, kind] { showFor(box, kind); });
    // Leaving the box or pressing Enter hides the hint, whichever box showed it.
    connect(box, &QLineEdit::editingFinished, m_hint, &QWidget::hide);
}

void EntryHints::showFor(QLineEdit *box, Kind kind)
{
    const QString hint = hintFor(kind, box->text());
    if (hint.isEmpty()) {
        m_hint->hide();
        return;
    }
    m_hint->setText(hint);
    // adjustSize() gives the label its width for this text before that width is used to keep the
    // hint inside the form.
    m_hint->adjustSize();
    // Below the box, kept inside the form.
    const QWidget *form = m_hint->parentWidget();
    // For example, with a form 300 wide, a hint 120 wide and a box at x 250, x is clamped to 180.
    // std::max keeps the upper bound at 0 or more when the hint is wider than the form, as
    // std::clamp requires.
    const int x = std::clamp(box->x(), 0, std::max(0, form->width() - m_hint->width()));
    // The box's geometry is in its parent's coordinates, which are the form's, because the label
    // was placed on that same parent.
    m_hint->move(x, box->geometry().bottom() + 1);
    // raise() lifts the hint above the controls it covers below the box.
    m_hint->raise();
    m_hint->show();
}
