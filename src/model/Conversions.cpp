// The conversions between typed texts and a character's values: rank words, whole numbers,
// and an attribute read as a number.

#include "model/Conversions.h"

#include <QLocale>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace Conversions {
namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

double roundHalfToEven(double value)
{
    const double floor = std::floor(value);
    const double fraction = value - floor;
    if (fraction > 0.5)
        return floor + 1;
    if (fraction < 0.5)
        return floor;
    return std::fmod(floor, 2.0) == 0 ? floor : floor + 1;
}

// Parses the text of a decimal number with a point, whatever the user's
// locale: strtod would follow the C locale that QApplication takes from the
// environment and stop "3.5" at the point where the decimal mark is a comma.
// Too large a number reads as an infinity, too small a one as zero.
double parseDecimal(const QString &number)
{
    return QLocale::c().toDouble(number);
}

// Where a decimal number that starts at `pos` ends: an optional sign,
// digits with at most one point among or after them, then an optional
// exponent. An exponent marker without digits is not part of the number.
struct DecimalExtent
{
    qsizetype end = 0;
    bool hasDigits = false;
    bool incompleteExponent = false;
};

DecimalExtent scanDecimal(QStringView text, qsizetype pos)
{
    const auto at = [&](qsizetype i) { return i < text.size() ? text.at(i) : QChar(); };
    DecimalExtent extent;
    const auto skipDigits = [&] {
        for (; isDigit(at(pos)); ++pos)
            extent.hasDigits = true;
    };
    if (at(pos) == u'+' || at(pos) == u'-')
        ++pos;
    skipDigits();
    if (at(pos) == u'.') {
        ++pos;
        skipDigits();
    }
    extent.end = pos;
    if (extent.hasDigits && (at(pos) == u'e' || at(pos) == u'E')) {
        qsizetype exponent = pos + 1;
        if (at(exponent) == u'+' || at(exponent) == u'-')
            ++exponent;
        if (isDigit(at(exponent))) {
            while (isDigit(at(exponent)))
                ++exponent;
            extent.end = exponent;
        } else {
            extent.incompleteExponent = true;
        }
    }
    return extent;
}

struct RankWord
{
    QStringView word;
    QStringView upperWord;
    QStringView points;
};

constexpr std::array<RankWord, 3> RankWords{{
    {u"Amber", u"AMBER", u"0"},
    {u"Chaos", u"CHAOS", u"-10"},
    {u"Human", u"HUMAN", u"-25"},
}};

} // namespace

std::optional<qint16> wholeTextInteger(const QString &text)
{
    qsizetype pos = 0;
    while (pos < text.size() && isBlank(text.at(pos)))
        ++pos;
    const qsizetype numberStart = pos;
    const DecimalExtent number = scanDecimal(text, numberStart);
    if (!number.hasDigits || number.incompleteExponent)
        return std::nullopt;
    pos = number.end;
    while (pos < text.size() && isBlank(text.at(pos)))
        ++pos;
    if (pos != text.size())
        return std::nullopt;

    const double rounded = roundHalfToEven(parseDecimal(text.mid(numberStart, number.end - numberStart)));
    if (!(rounded >= std::numeric_limits<qint16>::min() && rounded <= std::numeric_limits<qint16>::max()))
        return std::nullopt;
    return static_cast<qint16>(rounded);
}

qint16 ToInteger(const QString &text)
{
    return wholeTextInteger(text).value_or(0);
}

QString integerToText(qint16 value)
{
    return QString::number(value);
}

void RankToPoints(Attribute &attribute)
{
    if (!attribute.hasValue())
        return;
    const QString upper = attribute.text().toUpper();
    for (const RankWord &rank : RankWords) {
        if (upper == rank.upperWord) {
            attribute.setText(rank.points.toString());
            return;
        }
    }
}

void PointsToRank(Attribute &attribute)
{
    if (!attribute.hasValue())
        return;
    const QString text = attribute.text();
    for (const RankWord &rank : RankWords) {
        if (text == rank.points) {
            attribute.setText(rank.word.toString());
            return;
        }
    }
}

namespace {

// Reads a "&H" or "&O" integer; like the classic reading of such literals,
// values that fit in 16 or 32 bits are taken as two's complement.
double radixInteger(const QString &digits, int base)
{
    bool ok = false;
    const qulonglong value = digits.isEmpty() ? 0 : digits.toULongLong(&ok, base);
    if (!ok)
        return 0;
    if (value <= 0xFFFFu)
        return static_cast<qint16>(static_cast<quint16>(value));
    if (value <= 0xFFFFFFFFu)
        return static_cast<qint32>(static_cast<quint32>(value));
    return static_cast<double>(value);
}

bool isSkipped(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n';
}

// The leading number of a text without skipped characters, and where it ends.
struct LeadingNumber
{
    double value = 0;
    qsizetype end = 0;
    bool hasDigits = false;
};

LeadingNumber readLeadingNumber(const QString &squeezed)
{
    const qsizetype size = squeezed.size();
    const auto at = [&](qsizetype i) { return i < size ? squeezed.at(i) : QChar(); };

    if (at(0) == u'&') {
        const QChar radix = at(1).toUpper();
        const int base = radix == u'H' ? 16 : radix == u'O' ? 8 : 0;
        if (base == 0)
            return {};
        qsizetype end = 2;
        while (end < size && end - 2 < 16) {
            bool ok = false;
            QString(at(end)).toInt(&ok, base);
            if (!ok)
                break;
            ++end;
        }
        return {radixInteger(squeezed.mid(2, end - 2), base), end, end > 2};
    }

    const DecimalExtent number = scanDecimal(squeezed, 0);
    if (!number.hasDigits)
        return {};
    return {parseDecimal(squeezed.left(number.end)), number.end, true};
}

} // namespace

double leadingNumberValue(const QString &text)
{
    // The characters that count, with blanks, tabs and line feeds left out.
    QString squeezed;
    squeezed.reserve(text.size());
    for (QChar c : text) {
        if (!isSkipped(c))
            squeezed.append(c);
    }
    return readLeadingNumber(squeezed).value;
}

std::optional<double> wholeNumberValue(const QString &text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && isSkipped(text.at(start)))
        ++start;
    while (end > start && isSkipped(text.at(end - 1)))
        --end;
    // Blanks inside would be skipped by the leading number ("1 2" is 12),
    // but such a text is no one number.
    const QString number = text.mid(start, end - start);
    if (std::any_of(number.begin(), number.end(), isSkipped))
        return std::nullopt;
    const LeadingNumber read = readLeadingNumber(number);
    if (!read.hasDigits || read.end != number.size() || !std::isfinite(read.value))
        return std::nullopt;
    return read.value;
}

AttributeNumber AttributeNumber::of(const Attribute &attribute)
{
    Attribute points = attribute;
    RankToPoints(points);
    const QString text = points.text();
    if (text.trimmed().isEmpty())
        return {Kind::Empty, 0};
    if (const std::optional<double> number = wholeNumberValue(text))
        return {Kind::Number, *number};
    return {Kind::Text, leadingNumberValue(text)};
}

AttributeNumber AttributeNumber::of(const QString &text)
{
    return of(Attribute(text));
}

std::optional<double> AttributeNumber::number() const
{
    if (m_kind != Kind::Number)
        return std::nullopt;
    return m_sortValue;
}

} // namespace Conversions
