/*
 * Tests Form3, the picture viewer. The window should take the picture's size, bounded by the
 * screen's available area, or 331x227 when the pixmap is empty. The label TrumpCard sits at the
 * origin with the pixmap's size. Closing the window or pressing Esc should delete it, which a
 * QPointer shows once deferred deletes are processed.
 */
#include "windows/Form3.h"

#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QTest>

// The picture viewer: sized to its picture within the screen, or to its own
// size without one, and discarded when closed or on Esc.
class TestForm3 : public QObject
{
    Q_OBJECT

private slots:
    void sizedToThePicture_data();
    void sizedToThePicture();
    void closingDiscardsTheWindow();
    void escapeClosesTheWindow();
};

void TestForm3::sizedToThePicture_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSize>("window");

    QTest::newRow("small") << QSize(48, 32) << QSize(48, 32);
    QTest::newRow("large") << QSize(700, 500) << QSize(700, 500);
    // An invalid size builds no pixmap, so the viewer gets an empty one.
    QTest::newRow("empty") << QSize() << QSize(331, 227);
    // As large as the screen has room for.
    QTest::newRow("larger than the screen") << QSize(5000, 4000) << QSize();
}

void TestForm3::sizedToThePicture()
{
    QFETCH(QSize, picture);
    QFETCH(QSize, window);

    QPixmap pixmap;
    // Only a valid size gets a filled pixmap of that size.
    if (picture.isValid()) {
        pixmap = QPixmap(picture);
        pixmap.fill(Qt::blue);
    }
    Form3 viewer(pixmap);
    viewer.show();

    QCOMPARE(viewer.windowTitle(), QStringLiteral("Form3"));
    const QSize room = viewer.screen()->availableGeometry().size();
    // An invalid expected size means the picture bounded by the screen room; for example,
    // 5000x4000 on a 1920x1040 area gives 1920x1040.
    QCOMPARE(viewer.size(), window.isValid() ? window : picture.boundedTo(room));
    // The large row only tests the bound if the screen really is smaller than the picture.
    QVERIFY(room.width() < 5000 && room.height() < 4000);
    auto *card = viewer.findChild<QLabel *>("TrumpCard");
    QVERIFY(card);
    QCOMPARE(card->pixmap().size(), pixmap.size());
    QCOMPARE(card->pos(), QPoint(0, 0));
    QCOMPARE(card->size(), pixmap.size());
}

void TestForm3::closingDiscardsTheWindow()
{
    QPointer<Form3> viewer = new Form3(QPixmap());
    viewer->show();
    QVERIFY(viewer->close());
    // The deferred delete must run before the pointer can turn null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(viewer.isNull());
}

void TestForm3::escapeClosesTheWindow()
{
    QPixmap pixmap(40, 30);
    pixmap.fill(Qt::blue);
    QPointer<Form3> viewer = new Form3(pixmap);
    viewer->show();
    viewer->activateWindow();
    // The window must be active for the Esc key click to reach it.
    QVERIFY(QTest::qWaitForWindowActive(viewer));
    QTest::keyClick(viewer, Qt::Key_Escape);
    QVERIFY(!viewer->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(viewer.isNull());
}

QTEST_MAIN(TestForm3)
#include "tst_form3.moc"
