#include "widgets/CaptionRoom.h"

#include <QLabel>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// Hand-placed captions that do not fit take the free room beside them, and
// only they move.
class TestCaptionRoom : public QObject
{
    Q_OBJECT

private slots:
    void captionTakesTheFreeRoom_data();
    void captionTakesTheFreeRoom();
    void fixedWidthInALayoutGrows();
};

void TestCaptionRoom::captionTakesTheFreeRoom_data()
{
    QTest::addColumn<QString>("caption");
    // Where the box on the right starts, and the text of the label on the left.
    QTest::addColumn<int>("boxAt");
    QTest::addColumn<QString>("leftText");
    // Where the caption ends up: "designed", "right" (grown to the right),
    // "left" (grown to the left).
    QTest::addColumn<QString>("place");
    QTest::newRow("fits") << QStringLiteral("Luck") << 150 << QStringLiteral("Name") << QStringLiteral("designed");
    QTest::newRow("free on the right") << QStringLiteral("Pierres de lune") << 400 << QStringLiteral("Name")
                                       << QStringLiteral("right");
    QTest::newRow("free on the left, past the text of the label there")
        << QStringLiteral("Pierres de lune") << 150 << QStringLiteral("Nom") << QStringLiteral("left");
    QTest::newRow("no room") << QStringLiteral("Pierres de lune") << 150
                             << QStringLiteral("Maîtrise de la Marelle et du Logrus") << QStringLiteral("designed");
}

void TestCaptionRoom::captionTakesTheFreeRoom()
{
    QFETCH(QString, caption);
    QFETCH(int, boxAt);
    QFETCH(QString, leftText);
    QFETCH(QString, place);
    QWidget form;
    form.resize(500, 40);
    // A label on the left, its place wider than its text; a box on the right.
    auto *left = new QLabel(leftText, &form);
    left->setGeometry(0, 10, 99, 17);
    auto *label = new QLabel(caption, &form);
    const QRect designed(100, 10, 48, 17);
    label->setGeometry(designed);
    auto *box = new QLineEdit(&form);
    box->setGeometry(boxAt, 8, 60, 22);

    giveCaptionsRoom(&form);

    if (place == u"designed") {
        QCOMPARE(label->geometry(), designed);
    } else {
        QCOMPARE(label->width(), label->sizeHint().width());
        if (place == u"right")
            QCOMPARE(label->pos(), designed.topLeft());
        else
            QCOMPARE(label->geometry().right(), designed.right());
    }
    QCOMPARE(left->geometry(), QRect(0, 10, 99, 17));
    QCOMPARE(box->geometry(), QRect(boxAt, 8, 60, 22));
}

void TestCaptionRoom::fixedWidthInALayoutGrows()
{
    QWidget form;
    auto *layout = new QHBoxLayout(&form);
    auto *fits = new QPushButton(QStringLiteral("Update"), &form);
    auto *longer = new QPushButton(QStringLiteral("Mettre à jour les classements"), &form);
    for (QPushButton *button : {fits, longer}) {
        button->setFixedWidth(121);
        layout->addWidget(button);
    }
    giveCaptionsRoom(&form);
    QCOMPARE(fits->width(), 121);
    QCOMPARE(fits->maximumWidth(), 121);
    QVERIFY(longer->maximumWidth() > 121);
    QCOMPARE(longer->minimumWidth(), longer->maximumWidth());
    QVERIFY(longer->fontMetrics().horizontalAdvance(longer->text()) < longer->maximumWidth());
}

QTEST_MAIN(TestCaptionRoom)
#include "tst_captionroom.moc"
