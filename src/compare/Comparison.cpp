// The table of values compared side by side, with the best of each row.

#include "compare/Comparison.h"

#include "model/CharacterRecord.h"
#include "model/Conversions.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <QCoreApplication>

namespace {

// The typographic minus sets a difference apart from the values, which,
// like what the user types and what a spreadsheet reads, take the ASCII one.
constexpr QChar TypographicMinus(0x2212);
constexpr QChar AsciiMinus(u'-');

using AttributeField = Attribute CharacterRecord::*;
using NumberField = qint16 CharacterRecord::*;

constexpr std::array<std::pair<const char *, AttributeField>, 4> AttributeFields{{
    {QT_TRANSLATE_NOOP("Comparison", "Psyche"), &CharacterRecord::Psyche},
    {QT_TRANSLATE_NOOP("Comparison", "Strength"), &CharacterRecord::Strength},
    {QT_TRANSLATE_NOOP("Comparison", "Endurance"), &CharacterRecord::Endurance},
    {QT_TRANSLATE_NOOP("Comparison", "Warfare"), &CharacterRecord::Warfare},
}};

constexpr std::array<std::pair<const char *, NumberField>, 10> NumberFields{{
    {QT_TRANSLATE_NOOP("Comparison", "Luck"), &CharacterRecord::Luck},
    {QT_TRANSLATE_NOOP("Comparison", "Moon Stones"), &CharacterRecord::MoonStones},
    {QT_TRANSLATE_NOOP("Comparison", "Points in reserve"), &CharacterRecord::PointsInReserve},
    {QT_TRANSLATE_NOOP("Comparison", "Pattern Mastery"), &CharacterRecord::Pattern},
    {QT_TRANSLATE_NOOP("Comparison", "Logrus Mastery"), &CharacterRecord::Logrus},
    {QT_TRANSLATE_NOOP("Comparison", "Trump Artistry"), &CharacterRecord::Trump},
    {QT_TRANSLATE_NOOP("Comparison", "Shape Shifting"), &CharacterRecord::ShapeShift},
    {QT_TRANSLATE_NOOP("Comparison", "Power Words"), &CharacterRecord::PowerWords},
    {QT_TRANSLATE_NOOP("Comparison", "Sorcery"), &CharacterRecord::Sorcery},
    {QT_TRANSLATE_NOOP("Comparison", "Conjuration"), &CharacterRecord::Conjuration},
}};

bool isDigitIn(QChar c, int base)
{
    bool ok = false;
    QString(c).toInt(&ok, base);
    return ok;
}

// Whether the leading-number reading finds a number at the start of the
// text at all, rather than giving 0 for a text without one.
bool startsWithNumber(const QString &text)
{
    QString squeezed = text;
    squeezed.remove(u' ').remove(u'\t').remove(u'\n');
    const auto at = [&](qsizetype i) { return i < squeezed.size() ? squeezed.at(i) : QChar(); };
    if (at(0) == u'&') {
        const QChar radix = at(1).toUpper();
        const int base = radix == u'H' ? 16 : radix == u'O' ? 8 : 0;
        return base != 0 && isDigitIn(at(2), base);
    }
    qsizetype pos = at(0) == u'+' || at(0) == u'-' ? 1 : 0;
    if (at(pos) == u'.')
        ++pos;
    return isDigitIn(at(pos), 10);
}

// A rank word in any letter case gives the word as the sorts write it and
// its points; no value for any other text.
std::optional<std::pair<QString, QString>> rankWord(const Attribute &attribute)
{
    Attribute points = attribute;
    Conversions::RankToPoints(points);
    if (points == attribute)
        return std::nullopt;
    Attribute word = points;
    Conversions::PointsToRank(word);
    return std::make_pair(word.text(), points.text());
}

// A number as the comparison shows it: at most ten significant digits, so
// that 12.3 - 10.1 reads 2.2; a negative one with the given minus.
QString shownNumber(double value, QChar minus)
{
    const QString digits = QString::number(std::abs(value), 'g', 10);
    return value < 0 ? minus + digits : digits;
}

Comparison::Cell attributeCell(const Attribute &attribute)
{
    if (const auto rank = rankWord(attribute)) {
        const double points = Conversions::leadingNumberValue(rank->second);
        return {QStringLiteral("%1 (%2)").arg(rank->first, shownNumber(points, AsciiMinus)), {}, points};
    }
    return {attribute.text(), {}, comparedNumber(attribute.text())};
}

QString difference(double value, double reference)
{
    const double delta = value - reference;
    if (!std::isfinite(delta))
        return {};
    if (delta == 0)
        return QStringLiteral("±0");
    return delta > 0 ? u'+' + shownNumber(delta, TypographicMinus) : shownNumber(delta, TypographicMinus);
}

// Marks the highest value and writes each difference from the first column.
void compareAcross(QList<Comparison::Cell> &cells)
{
    std::optional<double> highest;
    std::optional<double> lowest;
    for (const Comparison::Cell &cell : cells) {
        if (!cell.number)
            continue;
        highest = std::max(highest.value_or(*cell.number), *cell.number);
        lowest = std::min(lowest.value_or(*cell.number), *cell.number);
    }
    // Where every value is the same, no one is ahead.
    const bool valuesDiffer = highest && *highest != *lowest;
    const std::optional<double> reference = cells.isEmpty() ? std::nullopt : cells.first().number;
    for (qsizetype column = 0; column < cells.size(); ++column) {
        Comparison::Cell &cell = cells[column];
        cell.best = valuesDiffer && cell.number == highest;
        if (column > 0 && cell.number && reference)
            cell.difference = difference(*cell.number, *reference);
    }
}

// Tabs and line ends inside a value would start a new cell or row.
QString asSpreadsheetCell(QString text)
{
    text.replace(u'\t', u' ').replace(u'\r', u' ').replace(u'\n', u' ');
    return text;
}

} // namespace

std::optional<double> comparedNumber(const QString &text)
{
    Attribute attribute(text);
    Conversions::RankToPoints(attribute);
    if (attribute.text() != text || startsWithNumber(text))
        return Conversions::leadingNumberValue(attribute.text());
    return std::nullopt;
}

QString Comparison::Cell::text() const
{
    return difference.isEmpty() ? value : QStringLiteral("%1  \u0394 %2").arg(value, difference);
}

Comparison::Comparison(const QList<CharacterRecord> &characters)
{
    for (const CharacterRecord &character : characters)
        m_names << character.Name;
    for (const auto &[field, member] : AttributeFields) {
        Row row{QCoreApplication::translate("Comparison", field), {}};
        for (const CharacterRecord &character : characters)
            row.cells << attributeCell(character.*member);
        m_rows << row;
    }
    for (const auto &[field, member] : NumberFields) {
        Row row{QCoreApplication::translate("Comparison", field), {}};
        for (const CharacterRecord &character : characters) {
            const qint16 value = character.*member;
            row.cells << Cell{Conversions::integerToText(value), {}, double(value)};
        }
        m_rows << row;
    }
    for (Row &row : m_rows)
        compareAcross(row.cells);
}

QStringList Comparison::fieldNames()
{
    QStringList names;
    for (const auto &field : AttributeFields)
        names << QCoreApplication::translate("Comparison", field.first);
    for (const auto &field : NumberFields)
        names << QCoreApplication::translate("Comparison", field.first);
    return names;
}

QString Comparison::tabSeparated() const
{
    QStringList lines;
    QStringList header{QString()};
    for (const QString &name : m_names)
        header << asSpreadsheetCell(name);
    lines << header.join(u'\t');
    for (const Row &row : m_rows) {
        QStringList line{row.field};
        for (const Cell &cell : row.cells)
            line << asSpreadsheetCell(cell.value);
        lines << line.join(u'\t');
    }
    return lines.join(u'\n') + u'\n';
}
