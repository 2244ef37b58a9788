/*
 * Tests Form2, the Add Picture window, by clicking its buttons by object name. ScriptedDialogs
 * answers each file question from a queue and records the questions and messages. Each row queues
 * its file answers before clicking btnOpen. A QSignalSpy on pictureChosen checks what Ok reports.
 * cleanup requires every queued answer to be used. The window deletes itself after Ok, Cancel or
 * Esc, which the QPointer member detects once deferred deletes run.
 */
#include "windows/Form2.h"

#include "ScriptedDialogs.h"

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// This marker differs from every fixture name and tells the loop to cancel the file dialog instead
// of answering it.
const QString Cancel = QStringLiteral("<cancel>");
// One copy of this message is expected for each file that fails to load.
const QString CouldNotLoad = QStringLiteral("Could not load image");

} // namespace

// The Add Picture window: Ok stores the picture shown, none after a file that would not load, the
// next Open proposes the earlier choice, and Cancel or Esc stores nothing.
class TestForm2 : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void okStoresTheLastLoadedPicture_data();
    void okStoresTheLastLoadedPicture();
    void openProposesTheEarlierChoice();
    void cancelStoresNothing_data();
    void cancelStoresNothing();

private:
    QString fixture(const QString &name) const;
    void click(const char *button);

    QTemporaryDir m_dir;
    ScriptedDialogs m_dialogs;
    // QPointer turns null when the window deletes itself, and deleting a null pointer in cleanup
    // does nothing.
    QPointer<Form2> m_window;
};

void TestForm2::init()
{
    QVERIFY(m_dir.isValid());
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::red);
    // The fixtures are a 40x30 PNG and a 20x10 JPEG, which give the preview sizes in the data
    // rows.
    QVERIFY(picture.save(fixture("picture.png")));
    QVERIFY(picture.scaled(20, 10).save(fixture("other.jpg")));
    QFile notes(fixture("notes.png"));
    QVERIFY(notes.open(QIODevice::WriteOnly));
    // notes.png carries a picture extension but holds text, so only its content can make loading
    // fail.
    notes.write("not a picture\n");

    // Answers and records left from the previous row are dropped before the new window uses the
    // dialogs.
    m_dialogs.clear();
    m_window = new Form2(m_dialogs);
    m_window->show();
}

void TestForm2::cleanup()
{
    delete m_window;
    // A leftover answer means some Open click never asked for a file.
    QCOMPARE(m_dialogs.unusedAnswers(), 0);
}

QString TestForm2::fixture(const QString &name) const
{
    // An empty name maps to an empty path, so rows whose "stored" is "" compare against the empty
    // string that Ok reports.
    return name.isEmpty() ? QString() : m_dir.filePath(name);
}

void TestForm2::click(const char *button)
{
    auto *found = m_window->findChild<QPushButton *>(button);
    QVERIFY2(found, button);
    QTest::mouseClick(found, Qt::LeftButton);
}

void TestForm2::okStoresTheLastLoadedPicture_data()
{
    QTest::addColumn<QStringList>("opened"); // one file dialog answer per "Open file..."
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QSize>("preview");
    QTest::addColumn<int>("failures");

    // If nothing was opened, Ok still emits once, with an empty path.
    QTest::newRow("nothing opened") << QStringList{} << "" << QSize(0, 0) << 0;
    QTest::newRow("picture") << QStringList{"picture.png"} << "picture.png" << QSize(40, 30) << 0;
    QTest::newRow("second picture")
        << QStringList{"picture.png", "other.jpg"} << "other.jpg" << QSize(20, 10) << 0;
    QTest::newRow("cancelled") << QStringList{Cancel} << "" << QSize(0, 0) << 0;
    QTest::newRow("cancelled after a picture")
        << QStringList{"picture.png", Cancel} << "picture.png" << QSize(40, 30) << 0;
    QTest::newRow("missing file") << QStringList{"missing.png"} << "" << QSize(0, 0) << 1;
    QTest::newRow("not a picture") << QStringList{"notes.png"} << "" << QSize(0, 0) << 1;
    // A failed load clears the earlier picture: nothing is stored and the preview is 0x0.
    QTest::newRow("failure after a picture")
        << QStringList{"picture.png", "notes.png"} << "" << QSize(0, 0) << 1;
    // After a failure, a later good file is stored, and the one earlier failure message remains.
    QTest::newRow("picture after a failure")
        << QStringList{"missing.png", "other.jpg"} << "other.jpg" << QSize(20, 10) << 1;
}

void TestForm2::okStoresTheLastLoadedPicture()
{
    QFETCH(QStringList, opened);
    QFETCH(QString, stored);
    QFETCH(QSize, preview);
    QFETCH(int, failures);

    // The spy is set up before any click, so every emission is counted.
    QSignalSpy chosen(m_window.data(), &Form2::pictureChosen);
    for (const QString &answer : opened) {
        if (answer == Cancel)
            m_dialogs.cancelFile();
        else
            m_dialogs.answerFile(fixture(answer));
        click("btnOpen");
        // The window stays open after every Open, including failed and cancelled ones.
        QVERIFY(m_window->isVisible());
    }

    auto *image = m_window->findChild<QLabel *>("Image1");
    QVERIFY(image);
    QCOMPARE(image->pixmap().size(), preview);
    // The label is resized to its pixmap, so a cleared preview leaves it 0x0.
    QCOMPARE(image->size(), preview);
    // QStringList(failures, CouldNotLoad) is a list holding failures copies of the message.
    QCOMPARE(m_dialogs.messageTexts(), QStringList(failures, CouldNotLoad));

    click("btnOk");

    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.at(0).at(0).toString(), fixture(stored));
    QVERIFY(!m_window->isVisible());
    // deleteLater only runs when deferred deletes are processed, and this call processes them now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(m_window.isNull());
}

void TestForm2::openProposesTheEarlierChoice()
{
    m_dialogs.answerFile(fixture("picture.png"));
    click("btnOpen");
    m_dialogs.cancelFile();
    click("btnOpen");

    const QList<ScriptedDialogs::FileQuestion> &asked = m_dialogs.fileQuestions();
    QCOMPARE(asked.size(), 2);
    QCOMPARE(asked.at(0).request.mode, FileRequest::Mode::Open);
    // The first question proposes no file name.
    QCOMPARE(asked.at(0).request.fileName, QString());
    QVERIFY(asked.at(0).request.filter.contains(QStringLiteral("*.png")));
    // The second Open proposes the file chosen before it, even though that dialog is then
    // cancelled.
    QCOMPARE(asked.at(1).request.fileName, fixture("picture.png"));
}

void TestForm2::cancelStoresNothing_data()
{
    QTest::addColumn<bool>("escape");

    QTest::newRow("Cancel clicked") << false;
    QTest::newRow("Esc") << true;
}

void TestForm2::cancelStoresNothing()
{
    QFETCH(bool, escape);

    QSignalSpy chosen(m_window.data(), &Form2::pictureChosen);
    m_dialogs.answerFile(fixture("picture.png"));
    click("btnOpen");

    // Esc and the Cancel button must end the same way.
    if (escape)
        QTest::keyClick(m_window, Qt::Key_Escape);
    else
        click("btnCancel");

    // A picture was loaded, yet closing without Ok stores nothing.
    QCOMPARE(chosen.count(), 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(m_window.isNull());
}

QTEST_MAIN(TestForm2)
#include "tst_form2.moc"
