#include "widgets/DisplayText.h"

#include <QTest>

// A text too long to show quickly is shown cut short with an ellipsis, never between the two
// halves of a character.
class TestDisplayText : public QObject
{
    Q_OBJECT

private slots:
    void shortened_data();
    void shortened();
};

void TestDisplayText::shortened_data()
{
    const QString ellipsis(QChar(0x2026));
    const QString die = QStringLiteral("\U0001F3B2"); // one character of two halves
    const qsizetype whole = DisplayText::LongestWholeText;
    const qsizetype beginning = DisplayText::ShownBeginning;
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("a name") << QStringLiteral("Corwin & Deirdre") << QStringLiteral("Corwin & Deirdre");
    QTest::newRow("as long as is shown whole") << QString(whole, u'x') << QString(whole, u'x');
    QTest::newRow("one more") << QString(whole + 1, u'x') << QString(beginning, u'x') + ellipsis;
    QTest::newRow("a million") << QString(1000000, u'y') << QString(beginning, u'y') + ellipsis;
    // The cut never leaves half a character before the ellipsis.
    QTest::newRow("cut between two halves")
        << QString(beginning - 1, u'x') + die.repeated(whole) << QString(beginning - 1, u'x') + ellipsis;
    QTest::newRow("cut after two halves")
        << QString(beginning - 2, u'x') + die.repeated(whole) << QString(beginning - 2, u'x') + die + ellipsis;
}

void TestDisplayText::shortened()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(DisplayText::shortened(text), shown);
}

QTEST_GUILESS_MAIN(TestDisplayText)
#include "tst_displaytext.moc"
