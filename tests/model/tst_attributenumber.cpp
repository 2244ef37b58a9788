/*
 * Checks how AttributeNumber reads a text as one of three kinds and gives it a sort value. The
 * text can come wrapped in an Attribute or as a bare string. One data table pairs each text with
 * its expected kind and sort value, and a single test runs every row. A further test covers an
 * attribute that holds no value at all.
 */
#include "model/Attribute.h"
#include "model/Conversions.h"

#include <QTest>

#include <limits>

using Conversions::AttributeNumber;
using Kind = AttributeNumber::Kind;

// How an attribute counts as a number wherever the program reads one: empty,
// a number (rank words at their points), or a text, and where each sorts.
class TestAttributeNumber : public QObject
{
    Q_OBJECT

private slots:
    void readsOneWay_data();
    void readsOneWay();
    void noValueIsEmpty();
};

void TestAttributeNumber::readsOneWay_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Kind>("kind");
    // For a text that is not a number, the sort value is the number the text begins with. That
    // lets it sort among numbers: "12abc" sorts as 12, "1 2" as 12 because the inner blank is
    // skipped, "1,234" as 1 because the comma stops the reading, and "1.2.3" as 1.2.
    QTest::addColumn<double>("sortValue");

    QTest::newRow("whole number") << "12" << Kind::Number << 12.0;
    QTest::newRow("blanks around") << " \t12 \n" << Kind::Number << 12.0;
    QTest::newRow("negative fraction") << "-7.5" << Kind::Number << -7.5;
    QTest::newRow("point first") << ".5" << Kind::Number << 0.5;
    QTest::newRow("exponent") << "1e2" << Kind::Number << 100.0;
    QTest::newRow("beyond 16 bits") << "40000" << Kind::Number << 40000.0;
    // The hexadecimal prefix takes either letter case, as the next row shows: "&h1f" reads as 31.
    QTest::newRow("hexadecimal") << "&H10" << Kind::Number << 16.0;
    QTest::newRow("hexadecimal in small letters") << "&h1f" << Kind::Number << 31.0;
    QTest::newRow("octal") << "&O17" << Kind::Number << 15.0;
    // Rank words count as numbers at their points in any letter case: Amber is 0, Chaos -10 and
    // Human -25. A blank before the word makes it a text, although blanks around a plain number
    // are allowed.
    QTest::newRow("rank word") << "Amber" << Kind::Number << 0.0;
    QTest::newRow("rank word in any case") << "cHaOs" << Kind::Number << -10.0;
    QTest::newRow("rank word Human") << "Human" << Kind::Number << -25.0;
    QTest::newRow("thousands separator") << "1,234" << Kind::Text << 1.0;
    QTest::newRow("inner blank") << "1 2" << Kind::Text << 12.0;
    QTest::newRow("trailing letters") << "12abc" << Kind::Text << 12.0;
    QTest::newRow("code") << "P1" << Kind::Text << 0.0;
    QTest::newRow("rank word with a blank") << " Chaos" << Kind::Text << 0.0;
    QTest::newRow("dangling exponent") << "3e" << Kind::Text << 3.0;
    QTest::newRow("second point") << "1.2.3" << Kind::Text << 1.2;
    QTest::newRow("prefix without digits") << "&H" << Kind::Text << 0.0;
    QTest::newRow("octal digit 8") << "&O18" << Kind::Text << 1.0;
    // Seventeen hexadecimal digits make the text no number. Its sort value equals the value of its
    // first sixteen digits.
    QTest::newRow("hexadecimal past 16 digits") << "&H10000000000000000" << Kind::Text
                                                << double(0x1000000000000000ULL);
    QTest::newRow("sign alone") << "-" << Kind::Text << 0.0;
    // A value past the range of a double is a text, and it sorts as infinity.
    QTest::newRow("beyond a double") << "1e400" << Kind::Text << std::numeric_limits<double>::infinity();
    QTest::newRow("empty") << "" << Kind::Empty << 0.0;
    QTest::newRow("blanks") << "  \t " << Kind::Empty << 0.0;
}

void TestAttributeNumber::readsOneWay()
{
    QFETCH(QString, text);
    QFETCH(Kind, kind);
    QFETCH(double, sortValue);
    // number() holds a value only for the Number kind, and then it equals sortValue. Reading the
    // bare string must give the same kind as reading the Attribute.
    const AttributeNumber read = AttributeNumber::of(Attribute(text));
    QCOMPARE(read.kind(), kind);
    QCOMPARE(read.sortValue(), sortValue);
    QCOMPARE(read.number(), kind == Kind::Number ? std::optional(sortValue) : std::nullopt);
    QCOMPARE(AttributeNumber::of(text).kind(), kind);
}

void TestAttributeNumber::noValueIsEmpty()
{
    // An attribute with no value reads exactly like an empty text: Empty kind, no number, sort
    // value 0.
    const AttributeNumber read = AttributeNumber::of(Attribute::none());
    QCOMPARE(read.kind(), Kind::Empty);
    QCOMPARE(read.number(), std::nullopt);
    QCOMPARE(read.sortValue(), 0.0);
}

QTEST_GUILESS_MAIN(TestAttributeNumber)
#include "tst_attributenumber.moc"
