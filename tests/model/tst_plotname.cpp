/*
 * Checks PlotName::key by comparing the keys of two subplot names. Each data row gives two names
 * and whether their keys must be equal.
 */
#include "model/PlotName.h"

#include <QTest>

// Which subplot names name one plot: equal but for letter case, the blanks
// around them and the number of blanks between their words.
class TestPlotName : public QObject
{
    Q_OBJECT

private slots:
    void samePlot_data();
    void samePlot();
};

void TestPlotName::samePlot_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("same");

    QTest::newRow("identical") << "The Exile" << "The Exile" << true;
    QTest::newRow("letter case") << "The Exile" << "the EXILE" << true;
    QTest::newRow("blanks around") << "  The Exile\t" << "The Exile" << true;
    QTest::newRow("blanks between") << "The   Exile" << "The Exile" << true;
    // A line break counts as a blank between words, like runs of spaces or tabs.
    QTest::newRow("line break between") << "The\nExile" << "The Exile" << true;
    // Letter case folds beyond plain ASCII, so accented capitals match their small letters. The
    // accents themselves are kept, which is why "Merida" and "Mérida" stay different.
    QTest::newRow("accented capital") << "ÉTÉ" << "été" << true;
    QTest::newRow("other words") << "The Exile" << "The Exiles" << false;
    // Blanks between words may differ in number, but they may not vanish.
    QTest::newRow("joined words") << "The Exile" << "TheExile" << false;
    QTest::newRow("accents kept") << "Merida" << "Mérida" << false;
}

void TestPlotName::samePlot()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, same);
    QCOMPARE(PlotName::key(first) == PlotName::key(second), same);
}

QTEST_GUILESS_MAIN(TestPlotName)
#include "tst_plotname.moc"
