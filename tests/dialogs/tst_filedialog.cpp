/*
 * Tests FileDialog against ScriptedDialogs, which takes queued file answers or cancels in advance
 * and records each file request it receives. The free functions qtNameFilter and qtDefaultSuffix,
 * which turn the pipe-separated filter and the star-dot default extension into the forms Qt's file
 * dialog takes, are tested on their own. The object tests call ShowSave or ShowOpen and then read
 * back both FileName and the recorded FileRequest to check mode, filter, suffix and starting name.
 * init clears the queued answers and recorded requests, so each test counts requests from zero.
 */
#include "ScriptedDialogs.h"
#include "dialogs/FileDialog.h"

#include <QTest>

// The shared open/save dialog: filters and default extensions turned into Qt's form, the chosen
// path kept as FileName, a cancel leaving it as it was, and settings carried over between uses.
class TestFileDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void filterBecomesQtForm_data();
    void filterBecomesQtForm();
    void defaultExtBecomesSuffix_data();
    void defaultExtBecomesSuffix();
    void chosenPathBecomesFileName();
    void cancelLeavesFileNameAsItWas();
    void settingsPersistBetweenUses();

private:
    ScriptedDialogs m_dialogs;
};

void TestFileDialog::init()
{
    m_dialogs.clear();
}

void TestFileDialog::filterBecomesQtForm_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("expected");
    QTest::newRow("text files") << "Text files (*.txt)|*.txt" << "Text files (*.txt)";
    // The pattern decides, not the description's own parenthesis.
    QTest::newRow("mp3") << "MP3 Files (*.MP3)|*.mp3" << "MP3 Files (*.mp3)";
    // A description without its own parenthesis gets the patterns added, and the ';' between
    // patterns becomes a space.
    QTest::newRow("no parenthesis") << "Pictures|*.png;*.jpg" << "Pictures (*.png *.jpg)";
    // Each description|pattern pair becomes one Qt filter, and the filters are joined by ';;'.
    QTest::newRow("two pairs") << "Text files (*.txt)|*.txt|All files|*.*"
                               << "Text files (*.txt);;All files (*.*)";
    QTest::newRow("empty") << "" << "";
}

void TestFileDialog::filterBecomesQtForm()
{
    QFETCH(QString, filter);
    QFETCH(QString, expected);
    QCOMPARE(qtNameFilter(filter), expected);
}

void TestFileDialog::defaultExtBecomesSuffix_data()
{
    QTest::addColumn<QString>("defaultExt");
    QTest::addColumn<QString>("suffix");
    // A leading '*.' or '.' is removed, which leaves the bare suffix Qt adds to names typed
    // without one.
    QTest::newRow("star dot") << "*.txt" << "txt";
    QTest::newRow("dot") << ".mp3" << "mp3";
    QTest::newRow("bare") << "txt" << "txt";
    QTest::newRow("empty") << "" << "";
}

void TestFileDialog::defaultExtBecomesSuffix()
{
    QFETCH(QString, defaultExt);
    QFETCH(QString, suffix);
    QCOMPARE(qtDefaultSuffix(defaultExt), suffix);
}

void TestFileDialog::chosenPathBecomesFileName()
{
    FileDialog dialog(m_dialogs, nullptr);
    dialog.setDefaultExt(QStringLiteral("*.txt"));
    dialog.setFilter(QStringLiteral("Text files (*.txt)|*.txt"));
    // An empty FileName before the show gives an empty starting name in the request.
    dialog.setFileName(QString());
    // The answer is queued before ShowSave, because the show takes the next queued reply from
    // ScriptedDialogs.
    m_dialogs.answerFile(QStringLiteral("/tmp/roster.txt"));
    dialog.ShowSave();
    QCOMPARE(dialog.FileName(), QStringLiteral("/tmp/roster.txt"));
    QCOMPARE(m_dialogs.fileQuestions().size(), 1);
    const FileRequest &request = m_dialogs.fileQuestions().constFirst().request;
    QCOMPARE(request.mode, FileRequest::Mode::Save);
    QCOMPARE(request.filter, QStringLiteral("Text files (*.txt)"));
    QCOMPARE(request.defaultSuffix, QStringLiteral("txt"));
    QCOMPARE(request.fileName, QString());
}

void TestFileDialog::cancelLeavesFileNameAsItWas()
{
    FileDialog dialog(m_dialogs, nullptr);
    m_dialogs.answerFile(QStringLiteral("/tmp/first.txt"));
    dialog.ShowOpen();
    m_dialogs.cancelFile();
    dialog.ShowOpen();
    QCOMPARE(dialog.FileName(), QStringLiteral("/tmp/first.txt"));
    // The second request starts from the path chosen the first time, so FileName carries into the
    // next show.
    QCOMPARE(m_dialogs.fileQuestions().at(1).request.fileName, QStringLiteral("/tmp/first.txt"));

    // With FileName cleared first, a cancel has no earlier path to fall back to.
    dialog.setFileName(QString());
    m_dialogs.cancelFile();
    dialog.ShowOpen();
    QCOMPARE(dialog.FileName(), QString()); // how a command tells a cancel
}

void TestFileDialog::settingsPersistBetweenUses()
{
    FileDialog dialog(m_dialogs, nullptr);
    dialog.setDefaultExt(QStringLiteral("*.mp3"));
    dialog.setFilter(QStringLiteral("MP3 Files (*.MP3)|*.mp3"));
    m_dialogs.cancelFile();
    dialog.ShowOpen();
    // The next command sets only the name and meets the filter left behind.
    dialog.setFileName(QString());
    m_dialogs.cancelFile();
    dialog.ShowSave();
    // Request 1 is the Save; its filter and suffix come from the setFilter and setDefaultExt calls
    // made before the first show, which the object keeps across shows.
    const FileRequest &request = m_dialogs.fileQuestions().at(1).request;
    QCOMPARE(request.filter, QStringLiteral("MP3 Files (*.mp3)"));
    QCOMPARE(request.defaultSuffix, QStringLiteral("mp3"));
    QCOMPARE(request.mode, FileRequest::Mode::Save);
}

QTEST_MAIN(TestFileDialog)
#include "tst_filedialog.moc"
