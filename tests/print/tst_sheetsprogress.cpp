/*
 * Runs a real export through the SheetsProgress window: writeSheetsPdf reports each step to
 * progress.advance, and the value it returns decides whether the export goes on. A delay of 0ms
 * makes the dialog appear at once. The dialog is found by its object name "prgSheets" under the
 * test's window. init makes a fresh shown window and folder for each test, and cleanup deletes the
 * window, which also deletes the child dialog.
 */
#include "model/CharacterRecord.h"
#include "print/SheetsPdf.h"
#include "print/SheetsProgress.h"

#include <QDir>
#include <QFile>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <memory>

namespace {

using namespace std::chrono_literals;

// A long bio with no blanks keeps the export busy over many pages.
CharacterRecord talker()
{
    CharacterRecord record;
    record.Name = QStringLiteral("Talker");
    while (record.BioText.size() < 60000)
        record.BioText += QStringLiteral("ÉléonoreRebmaAmberTrump");
    return record;
}

} // namespace

// The progress window of an export, shown at once here rather than after
// half a second: its bar moves, and its Cancel stops the export.
class TestSheetsProgress : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void cancelLeavesNoFile();
    void runsToTheEndWithoutCancel();

private:
    // Looked up by name each time, so the pointer is never kept across a test.
    QProgressDialog *dialog() const { return m_window->findChild<QProgressDialog *>(QStringLiteral("prgSheets")); }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QWidget> m_window;
};

void TestSheetsProgress::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_window = std::make_unique<QWidget>();
    m_window->show();
}

void TestSheetsProgress::cleanup()
{
    m_window.reset();
    m_dir.reset();
}

void TestSheetsProgress::cancelLeavesNoFile()
{
    const QString path = m_dir->filePath(QStringLiteral("sheets.pdf"));
    SheetsProgress progress(QStringLiteral("Writing the character sheets..."), m_window.get(), 0ms);
    QVERIFY(dialog());
    bool cancelled = false;
    // Runs once the window shows and lets events through.
    QTimer::singleShot(0, m_window.get(), [&] {
        QProgressDialog *shown = dialog();
        QVERIFY(shown->isVisible());
        QVERIFY(shown->isModal());
        QCOMPARE(shown->labelText(), QStringLiteral("Writing the character sheets..."));
        // The bar has already moved before Cancel is clicked.
        QVERIFY(shown->value() > 0);
        auto *cancel = shown->findChild<QPushButton *>();
        QVERIFY(cancel);
        QCOMPARE(cancel->text(), QStringLiteral("&Cancel"));
        // After this click the export is expected to stop at its next step.
        QTest::mouseClick(cancel, Qt::LeftButton);
        cancelled = true;
    });
    const QString error = writeSheetsPdf({talker()}, {}, path, QPageSize::A4,
                                         [&](double done) { return progress.advance(done); });
    QVERIFY(cancelled);
    // A cancelled export is not an error.
    QCOMPARE(error, QString());
    QVERIFY(!QFile::exists(path));
    // The folder is empty, so no partial file is left behind.
    QVERIFY(QDir(m_dir->path()).isEmpty());
    QVERIFY(dialog()->wasCanceled());
    // Stopped at the next step after Cancel, not at the end.
    QVERIFY(dialog()->value() < dialog()->maximum());
}

void TestSheetsProgress::runsToTheEndWithoutCancel()
{
    const QString path = m_dir->filePath(QStringLiteral("sheets.pdf"));
    SheetsProgress progress(QStringLiteral("Writing the character sheets..."), m_window.get(), 0ms);
    const QString error = writeSheetsPdf({talker()}, {}, path, QPageSize::A4,
                                         [&](double done) { return progress.advance(done); });
    QCOMPARE(error, QString());
    QVERIFY(QFile::exists(path));
    // A finished export leaves the bar at its maximum.
    QCOMPARE(dialog()->value(), dialog()->maximum());
    QVERIFY(!dialog()->wasCanceled());
}

QTEST_MAIN(TestSheetsProgress)
#include "tst_sheetsprogress.moc"
