/*
 * Checks the conversions between typed texts and numbers. Each check is a data table of texts and
 * expected results, plus a test that runs every row. main runs the whole set twice: once under the
 * test's own locale, and once with the C locale switched to German, where the decimal mark is a
 * comma. Every row must pass both times, so no result may depend on the process locale.
 */
#include "model/Conversions.h"

#include <QTest>

#include <clocale>
#include <limits>

using namespace Conversions;

// Conversions of typed texts to numbers and back: a whole text to a 16-bit integer, rounded half
// to even and zero when it fails, rank words to their points and back, and the leading number of
// any text, hexadecimal and octal included.
class TestConversions : public QObject
{
    Q_OBJECT

private slots:
    void wholeTextInteger_data();
    void wholeTextInteger();
    void toIntegerGivesZeroOnFailure_data();
    void toIntegerGivesZeroOnFailure();
    void integerToText_data();
    void integerToText();
    void rankToPoints_data();
    void rankToPoints();
    void pointsToRank_data();
    void pointsToRank();
    void noValueStaysNoValue();
    void leadingNumberValue_data();
    void leadingNumberValue();
};

void TestConversions::wholeTextInteger_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("converts");
    QTest::addColumn<int>("value");

    // Rows with converts false carry a value of 0 that is never checked. Only whether a value came
    // back is compared for them.
    QTest::newRow("blanks around") << " 12 " << true << 12;
    QTest::newRow("tabs around") << "\t7\t" << true << 7;
    QTest::newRow("zero") << "0" << true << 0;
    QTest::newRow("minus zero") << "-0" << true << 0;
    QTest::newRow("plus sign") << "+5" << true << 5;
    QTest::newRow("leading zeros") << "00" << true << 0;
    // Exact halves round to the even neighbour: 2.5 gives 2, 3.5 gives 4, -2.5 gives -2, -3.5
    // gives -4 and 0.5 gives 0. Other fractions go to the nearest whole number, so .6 gives 1 and
    // 2.49 gives 2.
    QTest::newRow("half down to even") << "2.5" << true << 2;
    QTest::newRow("half up to even") << "3.5" << true << 4;
    QTest::newRow("negative half to even") << "-2.5" << true << -2;
    QTest::newRow("negative half away") << "-3.5" << true << -4;
    QTest::newRow("one and a half") << "1.5" << true << 2;
    QTest::newRow("a half") << "0.5" << true << 0;
    QTest::newRow("below half") << "2.49" << true << 2;
    QTest::newRow("trailing point") << "7." << true << 7;
    QTest::newRow("leading point") << ".6" << true << 1;
    QTest::newRow("exponent") << "1e2" << true << 100;
    // The exponent is applied before rounding. 25E-1 is 2.5, which rounds to 2, while 2.5e1 is
    // exactly 25.
    QTest::newRow("signed exponent") << "25E-1" << true << 2;
    QTest::newRow("exponent after a fraction") << "2.5e1" << true << 25;
    QTest::newRow("largest") << "32767" << true << 32767;
    QTest::newRow("smallest") << "-32768" << true << -32768;
    // The range is checked after rounding. 32767.4 rounds to 32767 and fits. 32767.5 rounds to the
    // even 32768, one past the largest 16-bit value, so it fails.
    QTest::newRow("rounds into range") << "32767.4" << true << 32767;
    QTest::newRow("rounds out of range") << "32767.5" << false << 0;
    QTest::newRow("too large") << "40000" << false << 0;
    QTest::newRow("too small") << "-32769" << false << 0;
    QTest::newRow("huge exponent") << "1e400" << false << 0;
    QTest::newRow("empty") << "" << false << 0;
    QTest::newRow("blanks only") << "   " << false << 0;
    QTest::newRow("word") << "abc" << false << 0;
    QTest::newRow("trailing letters") << "12abc" << false << 0;
    QTest::newRow("inner blank") << "1 2" << false << 0;
    QTest::newRow("sign alone") << "-" << false << 0;
    QTest::newRow("point alone") << "." << false << 0;
    QTest::newRow("two points") << "1.2.3" << false << 0;
    QTest::newRow("exponent without digits") << "1e" << false << 0;
    // Unlike AttributeNumber, the whole-text conversion does not read rank words.
    QTest::newRow("rank word") << "Amber" << false << 0;
    // A comma is never taken as a decimal mark, even in the run under the German locale.
    QTest::newRow("comma decimal") << "2,5" << false << 0;
}

void TestConversions::wholeTextInteger()
{
    QFETCH(QString, text);
    QFETCH(bool, converts);
    QFETCH(int, value);

    const std::optional<qint16> result = Conversions::wholeTextInteger(text);
    QCOMPARE(result.has_value(), converts);
    if (converts)
        QCOMPARE(int(*result), value);
}

// ToInteger uses the same rounding and range as wholeTextInteger. Every failing text gives 0, the
// same value the text "0" gives, so a caller cannot tell the two apart.
void TestConversions::toIntegerGivesZeroOnFailure_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");

    QTest::newRow("number") << "7" << 7;
    QTest::newRow("blanks") << " 12 " << 12;
    QTest::newRow("half") << "2.5" << 2;
    QTest::newRow("negative half") << "-3.5" << -4;
    QTest::newRow("smallest") << "-32768" << -32768;
    QTest::newRow("largest") << "32767" << 32767;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("word") << "abc" << 0;
    QTest::newRow("trailing letters") << "12abc" << 0;
    QTest::newRow("out of range") << "40000" << 0;
    QTest::newRow("rounds out of range") << "32767.5" << 0;
}

void TestConversions::toIntegerGivesZeroOnFailure()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    QCOMPARE(int(ToInteger(text)), value);
}

void TestConversions::integerToText_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("zero") << 0 << "0";
    QTest::newRow("negative") << -25 << "-25";
    QTest::newRow("positive") << 12 << "12";
    // -32768 is the smallest 16-bit value, and it is written with its sign.
    QTest::newRow("smallest") << -32768 << "-32768";
}

void TestConversions::integerToText()
{
    QFETCH(int, value);
    QFETCH(QString, text);
    QCOMPARE(Conversions::integerToText(qint16(value)), text);
}

void TestConversions::rankToPoints_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("converted");

    // Only a text that is exactly a rank word, in any letter case, is replaced by its points. A
    // leading blank, a longer word, a number or an empty text stays as it was.
    QTest::newRow("Amber") << "Amber" << "0";
    QTest::newRow("amber") << "amber" << "0";
    QTest::newRow("AMBER") << "AMBER" << "0";
    QTest::newRow("chaos") << "chaos" << "-10";
    QTest::newRow("hUmAn") << "hUmAn" << "-25";
    QTest::newRow("leading blank") << " Amber" << " Amber";
    QTest::newRow("longer word") << "Amberite" << "Amberite";
    QTest::newRow("number") << "12" << "12";
    QTest::newRow("empty") << "" << "";
}

void TestConversions::rankToPoints()
{
    QFETCH(QString, text);
    QFETCH(QString, converted);
    Attribute attribute(text);
    RankToPoints(attribute);
    QCOMPARE(attribute, Attribute(converted));
}

void TestConversions::pointsToRank_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("converted");

    // Only the exact texts "0", "-10" and "-25" become the capitalised rank words. Other spellings
    // of the same numbers ("00", "0.0", "-10.0", " 0") and texts with other points stay as typed.
    QTest::newRow("0") << "0" << "Amber";
    QTest::newRow("-10") << "-10" << "Chaos";
    QTest::newRow("-25") << "-25" << "Human";
    QTest::newRow("-26") << "-26" << "-26";
    QTest::newRow("amber stays") << "amber" << "amber";
    QTest::newRow("00") << "00" << "00";
    QTest::newRow("0.0") << "0.0" << "0.0";
    QTest::newRow("-10.0") << "-10.0" << "-10.0";
    QTest::newRow("blank 0") << " 0" << " 0";
    QTest::newRow("empty") << "" << "";
}

void TestConversions::pointsToRank()
{
    QFETCH(QString, text);
    QFETCH(QString, converted);
    Attribute attribute(text);
    PointsToRank(attribute);
    QCOMPARE(attribute, Attribute(converted));
}

void TestConversions::noValueStaysNoValue()
{
    // A default Attribute has no value. Neither conversion gives it one, and its text stays a null
    // QString.
    Attribute attribute;
    RankToPoints(attribute);
    PointsToRank(attribute);
    QVERIFY(!attribute.hasValue());
    QCOMPARE(attribute.text(), QString());
}

void TestConversions::leadingNumberValue_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");

    QTest::newRow("number") << "12" << 12.0;
    QTest::newRow("trailing letters") << "12abc" << 12.0;
    QTest::newRow("word") << "Amber" << 0.0;
    QTest::newRow("negative") << "-10" << -10.0;
    QTest::newRow("inner blank") << "1 2" << 12.0;
    // Blanks, tabs and line feeds inside the leading number are skipped, so "\t1\n2" reads as 12.
    QTest::newRow("tab and line feed") << "\t1\n2" << 12.0;
    QTest::newRow("fraction") << "12.5" << 12.5;
    QTest::newRow("fraction above a half") << "12.7" << 12.7;
    QTest::newRow("exponent after a fraction") << "2.5e1" << 25.0;
    QTest::newRow("beyond a double") << "1e400" << std::numeric_limits<double>::infinity();
    // A value too small for a double reads as 0. One too large reads as infinity.
    QTest::newRow("below a double") << "1e-400" << 0.0;
    QTest::newRow("second point stops") << "1.2.3" << 1.2;
    QTest::newRow("exponent") << "1e2" << 100.0;
    QTest::newRow("dangling exponent") << "3e" << 3.0;
    QTest::newRow("hexadecimal") << "&H1F" << 31.0;
    // "&HFFFF" reads as -1, the 16-bit value with every bit set, not as 65535.
    QTest::newRow("hexadecimal 16-bit") << "&HFFFF" << -1.0;
    QTest::newRow("octal") << "&O17" << 15.0;
    // Octal reading stops at the first digit that is not octal, so "&O18" is 1. A lone "&", an
    // empty text and a lone sign all give 0.
    QTest::newRow("octal stops at 8") << "&O18" << 1.0;
    QTest::newRow("ampersand alone") << "&" << 0.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("sign alone") << "-" << 0.0;
    QTest::newRow("blanks before sign") << "  -3" << -3.0;
}

void TestConversions::leadingNumberValue()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    QCOMPARE(Conversions::leadingNumberValue(text), value);
}

// The same checks with the process locale set as QApplication sets it for a
// German user, whose decimal mark is a comma: typed numbers still take a
// point.
class TestConversionsUnderDecimalComma : public TestConversions
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

private:
    // Holds a copy of the locale name. The string that setlocale returns may be overwritten by its
    // next call, so the pointer itself cannot be kept.
    QByteArray m_previousLocale;
};

void TestConversionsUnderDecimalComma::initTestCase()
{
    // Passing a null name only queries the current locale and changes nothing.
    m_previousLocale = std::setlocale(LC_ALL, nullptr);
    // QSKIP in initTestCase skips every test of this class. The run under the test's own locale
    // still counts.
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
        QSKIP("The de_DE.UTF-8 locale is not installed (localedef -i de_DE -f UTF-8 de_DE.UTF-8 "
              "adds it), so the conversions were not checked under a decimal comma.");
    // Confirms that the switch really gave a comma as decimal mark. Without that, a passing run
    // would prove nothing about commas.
    QCOMPARE(QByteArray(std::localeconv()->decimal_point), QByteArray(","));
}

void TestConversionsUnderDecimalComma::cleanupTestCase()
{
    // Puts back the locale found at the start, so later code in the process runs under the usual
    // locale.
    std::setlocale(LC_ALL, m_previousLocale.constData());
}

// A hand-written main is needed because QTEST_GUILESS_MAIN runs only one test object. Both runs
// share the command-line arguments. The failure counts are added, so the exit code is non-zero if
// either run fails. The subclass's run also executes every test slot it inherits.
int main(int argc, char *argv[])
{
    // QTest needs a core application to exist before qExec. No GUI application is needed.
    QCoreApplication app(argc, argv);
    TestConversions underTestLocale;
    TestConversionsUnderDecimalComma underDecimalComma;
    const int failures = QTest::qExec(&underTestLocale, argc, argv);
    return failures + QTest::qExec(&underDecimalComma, argc, argv);
}

#include "tst_conversions.moc"
