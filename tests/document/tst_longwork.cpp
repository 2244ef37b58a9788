/*
 * Tests LongWork, which runs a callable either at once on the caller's thread or, when told the
 * work is large, on another thread while the window's event loop keeps running. The large-work
 * tests show this with a zero-time single-shot timer on the test's thread and a binary semaphore
 * that the work waits on. The work cannot return until the timer has fired, so a run that blocked
 * the event loop would hang rather than pass. The timer's handler records what it saw, whether
 * busy, a close or a drop, and the checks come after run returns. The last tests check isLarge and
 * areLarge against LongWork::LargeSize.
 */
#include "document/LongWork.h"
#include "model/Roster.h"

#include <QDragEnterEvent>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <atomic>
#include <semaphore>
#include <stdexcept>

// Large work done off the window's thread while the window keeps answering;
// small work done at once, as before.
class TestLongWork : public QObject
{
    Q_OBJECT

private slots:
    void smallWorkRunsAtOnce();
    void largeWorkRunsWhileTheWindowAnswers();
    void windowStaysOpenUntilTheWorkIsDone();
    void nothingIsDroppedMeanwhile();
    void whatTheWorkThrowsReachesTheCaller();
    void largeRosters_data();
    void largeRosters();
    void largeFiles();
};

void TestLongWork::smallWorkRunsAtOnce()
{
    QWidget window;
    LongWork work(&window);
    QSignalSpy started(&work, &LongWork::started);
    QThread *ranOn = nullptr;
    // false asks for the small path: run calls the work directly, returns its value and emits no
    // started signal.
    const int result = work.run<int>(false, QStringLiteral("Saving"), [&ranOn] {
        ranOn = QThread::currentThread();
        return 7;
    });
    QCOMPARE(result, 7);
    QCOMPARE(ranOn, QThread::currentThread());
    QCOMPARE(started.size(), 0);
}

// The work can only end after a timer of the window's thread has run: it
// waits for it.
void TestLongWork::largeWorkRunsWhileTheWindowAnswers()
{
    QWidget window;
    LongWork work(&window);
    QSignalSpy started(&work, &LongWork::started);
    QSignalSpy finished(&work, &LongWork::finished);
    // It starts at 0, so acquire in the work blocks until the timer's handler releases it.
    std::binary_semaphore windowAnswered(0);
    bool busyMeanwhile = false;
    // Queued before run is called; it can only fire from the event loop that run keeps going while
    // the work waits.
    QTimer::singleShot(0, &work, [&] {
        busyMeanwhile = work.isBusy();
        windowAnswered.release();
    });
    // Atomic because the work thread writes it while this thread reads it.
    std::atomic<QThread *> ranOn = nullptr;
    const QString result = work.run<QString>(true, QStringLiteral("Saving party.txt..."), [&] {
        ranOn = QThread::currentThread();
        windowAnswered.acquire();
        return QStringLiteral("written");
    });
    QCOMPARE(result, QStringLiteral("written"));
    // The large path ran the work on a thread other than the test's own.
    QVERIFY(ranOn != QThread::currentThread());
    QVERIFY(busyMeanwhile);
    QVERIFY(!work.isBusy());
    QCOMPARE(started.size(), 1);
    // started carries the text given to run as its one argument.
    QCOMPARE(started.at(0).at(0).toString(), QStringLiteral("Saving party.txt..."));
    QCOMPARE(finished.size(), 1);
}

void TestLongWork::windowStaysOpenUntilTheWorkIsDone()
{
    QWidget window;
    window.show();
    LongWork work(&window);
    std::binary_semaphore closeTried(0);
    // Starting at true means a handler that never ran would fail the check below.
    bool closed = true;
    QTimer::singleShot(0, &work, [&] {
        // The close is tried while run is still waiting for the work, and it must be refused.
        closed = window.close();
        closeTried.release();
    });
    work.run<bool>(true, QStringLiteral("Saving"), [&closeTried] {
        closeTried.acquire();
        return true;
    });
    QVERIFY(!closed);
    QVERIFY(window.isVisible());
    // Once run has returned, the same close must succeed.
    QVERIFY(window.close());
}

// A control of the window that takes every drop it is offered.
class DropTarget : public QWidget
{
public:
    using QWidget::QWidget;
    // Counts dragEnterEvent calls, so the test can tell whether an offer ever reached the control.
    int offered = 0;

protected:
    void dragEnterEvent(QDragEnterEvent *event) override
    {
        ++offered;
        event->acceptProposedAction();
    }
};

void TestLongWork::nothingIsDroppedMeanwhile()
{
    QWidget window;
    auto *target = new DropTarget(&window);
    // Without this the control would refuse drops on its own, and the refusal checked below would
    // prove nothing about LongWork.
    target->setAcceptDrops(true);
    LongWork work(&window);
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(QStringLiteral("/saves/party.txt"))});
    const auto offer = [&] {
        // sendEvent delivers the event at once, and isAccepted then tells whether anything took
        // it.
        QDragEnterEvent enter(QPoint(1, 1), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &enter);
        return enter.isAccepted();
    };
    std::binary_semaphore offered(0);
    // Starting at true means a handler that never ran would fail the check below.
    bool acceptedMeanwhile = true;
    QTimer::singleShot(0, &work, [&] {
        acceptedMeanwhile = offer();
        offered.release();
    });
    work.run<bool>(true, QStringLiteral("Saving"), [&offered] {
        offered.acquire();
        return true;
    });
    QVERIFY(!acceptedMeanwhile);
    // The control's count is still 0, so the offer was stopped before it reached the control.
    QCOMPARE(target->offered, 0);
    // Once run has returned, the same offer reaches the control and is accepted.
    QVERIFY(offer());
    QCOMPARE(target->offered, 1);
}

void TestLongWork::whatTheWorkThrowsReachesTheCaller()
{
    QWidget window;
    LongWork work(&window);
    // The exception thrown by the work on its own thread must come out of run on the caller's
    // thread, and the busy state must be reset afterwards.
    QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                             work.run<int>(true, QStringLiteral("Opening"), []() -> int {
                                 throw std::runtime_error("no such slot");
                             }));
    QVERIFY(!work.isBusy());
}

void TestLongWork::largeRosters_data()
{
    QTest::addColumn<qsizetype>("bio");
    QTest::addColumn<qsizetype>("subplot");
    QTest::addColumn<bool>("large");
    QTest::newRow("short texts") << qsizetype(100) << qsizetype(100) << false;
    // LargeSize - 1000 characters in the bio alone stays below the limit.
    QTest::newRow("a bio just short") << LongWork::LargeSize - 1000 << qsizetype(0) << false;
    QTest::newRow("a bio as large") << qsizetype(LongWork::LargeSize) << qsizetype(0) << true;
    // Half in the bio and half in a subplot add up to LargeSize, so the limit applies to the texts
    // together, not to any one of them.
    QTest::newRow("bio and subplot together") << LongWork::LargeSize / 2 << LongWork::LargeSize / 2 << true;
}

void TestLongWork::largeRosters()
{
    QFETCH(qsizetype, bio);
    QFETCH(qsizetype, subplot);
    QFETCH(bool, large);
    CharacterRecord character;
    character.Name = QStringLiteral("Mira");
    character.BioText = QString(bio, u'b');
    character.SubplotCount = 1;
    character.SubplotText[1] = QString(subplot, u's');
    Roster roster;
    roster.append(character);
    QCOMPARE(LongWork::isLarge(roster), large);
}

void TestLongWork::largeFiles()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QStringList paths;
    for (const char *name : {"a", "b"}) {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Each file is LargeSize / 2 bytes, so only both together reach the limit.
        QVERIFY(file.resize(LongWork::LargeSize / 2));
        paths << file.fileName();
    }
    // A half-size file and a missing one stay below the limit: the missing path adds nothing and
    // does not make the check fail.
    QVERIFY(!LongWork::areLarge({paths.at(0), dir.filePath(QStringLiteral("missing"))}));
    QVERIFY(LongWork::areLarge(paths));
}

QTEST_MAIN(TestLongWork)
#include "tst_longwork.moc"
