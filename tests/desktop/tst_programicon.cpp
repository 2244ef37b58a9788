#include "desktop/ProgramIcon.h"

#include <QGuiApplication>
#include <QImage>
#include <QTest>

// The icon is drawn from the scalable picture when the program is built;
// these catch a drawing step that wrote nothing, or pixels read back in the
// wrong size or order.
class TestProgramIcon : public QObject
{
    Q_OBJECT

private slots:
    void offersTheSizesWindowSystemsAskFor();
    void showsTheShieldAtEachSize_data();
    void showsTheShieldAtEachSize();
};

void TestProgramIcon::offersTheSizesWindowSystemsAskFor()
{
    QList<QSize> sizes = programIcon().availableSizes();
    std::sort(sizes.begin(), sizes.end(), [](QSize a, QSize b) { return a.width() < b.width(); });
    QCOMPARE(sizes, (QList<QSize>{{16, 16}, {32, 32}, {64, 64}}));
}

void TestProgramIcon::showsTheShieldAtEachSize_data()
{
    QTest::addColumn<int>("size");
    QTest::newRow("16") << 16;
    QTest::newRow("32") << 32;
    QTest::newRow("64") << 64;
}

// A shield in the middle, opaque, and the corners left clear.
void TestProgramIcon::showsTheShieldAtEachSize()
{
    QFETCH(int, size);
    const QImage picture = programIcon().pixmap(QSize(size, size)).toImage();
    QCOMPARE(picture.size(), QSize(size, size));
    QCOMPARE(qAlpha(picture.pixel(size / 2, size / 2)), 255);
    QCOMPARE(qAlpha(picture.pixel(0, size - 1)), 0);
    // The shield is blue: more blue than red where it is not lettered.
    const QRgb edge = picture.pixel(size / 2, size / 8 + 1);
    QVERIFY2(qBlue(edge) > qRed(edge), qPrintable(QString::number(edge, 16)));
}

QTEST_MAIN(TestProgramIcon)
#include "tst_programicon.moc"
