#include "widgets/AfterPaint.h"

#include <QLabel>
#include <QTest>

#include <memory>

// Work held back until a widget has painted: after the whole paint of a
// shown widget, at the next turn of the event loop for a hidden one, and
// never once its context is gone.
class TestAfterPaint : public QObject
{
    Q_OBJECT

private slots:
    void shownWidgetPaintsFirst();
    void hiddenWidgetDoesNotHoldTheWorkBack();
    void paintThatNeverComesHoldsTheWorkBackBriefly();
    void nothingRunsOnceTheContextIsGone();

private:
    // Counts the label's finished paints.
    class CountedLabel : public QLabel
    {
    public:
        int paints = 0;

    protected:
        void paintEvent(QPaintEvent *event) override
        {
            QLabel::paintEvent(event);
            ++paints;
        }
    };
};

void TestAfterPaint::shownWidgetPaintsFirst()
{
    CountedLabel label;
    label.setText(QStringLiteral("Mira"));
    label.show();
    QVERIFY(QTest::qWaitForWindowExposed(&label));
    QTRY_VERIFY(label.paints > 0);
    const int paintsBefore = label.paints;

    int paintsWhenRun = -1;
    label.setText(QStringLiteral("Bleys"));
    runAfterNextPaint(&label, &label, [&] { paintsWhenRun = label.paints; });
    QCOMPARE(paintsWhenRun, -1);
    QTRY_COMPARE(paintsWhenRun, paintsBefore + 1);
}

void TestAfterPaint::hiddenWidgetDoesNotHoldTheWorkBack()
{
    QLabel label;
    bool ran = false;
    runAfterNextPaint(&label, &label, [&] { ran = true; });
    QVERIFY(!ran);
    QCoreApplication::processEvents();
    QVERIFY(ran);
}

// A shown window that gets no paint (one the window system keeps covered,
// or no update asked for) still gets its work done.
void TestAfterPaint::paintThatNeverComesHoldsTheWorkBackBriefly()
{
    CountedLabel label;
    label.show();
    QVERIFY(QTest::qWaitForWindowExposed(&label));
    QTRY_VERIFY(label.paints > 0);

    int runs = 0;
    runAfterNextPaint(&label, &label, [&] { ++runs; });
    QTRY_COMPARE(runs, 1);
    label.update();
    QTest::qWait(300);
    QCOMPARE(runs, 1);
}

void TestAfterPaint::nothingRunsOnceTheContextIsGone()
{
    CountedLabel label;
    label.show();
    QVERIFY(QTest::qWaitForWindowExposed(&label));
    bool ran = false;
    auto context = std::make_unique<QObject>();
    runAfterNextPaint(&label, context.get(), [&] { ran = true; });
    context.reset();
    label.update();
    QTest::qWait(300);
    QVERIFY(!ran);
}

QTEST_MAIN(TestAfterPaint)
#include "tst_afterpaint.moc"
