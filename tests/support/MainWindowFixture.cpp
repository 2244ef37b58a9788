/*
 * Builds and tears down the setting that main-window tests share: a roster, scripted dialogs, a
 * shown window and a fresh temporary folder. prepare resets all of these. showWindow builds the
 * window over the roster and points its auto-saver at an "auto" path in the folder. tearDown ends
 * the window before removing the folder.
 */
#include "MainWindowFixture.h"

#include "GuiDriver.h"
#include "document/AutoSaver.h"
#include "mainwindow/Form1.h"

#include <QFile>
#include <QImage>
#include <QTest>

void MainWindowFixture::setUp()
{
    prepare();
    showWindow();
}

void MainWindowFixture::prepare()
{
    // The old window is destroyed before the roster is emptied, so no window is left showing a
    // cleared roster.
    m_window.reset();
    m_roster.removeAll();
    m_dialogs.clear();
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void MainWindowFixture::showWindow()
{
    m_window.reset();
    m_window = GuiDriver::showMainWindow(m_roster, m_dialogs);
    QVERIFY(m_window);
    m_window->autoSaver().setFolder(path(QStringLiteral("auto")));
}

void MainWindowFixture::tearDown()
{
    // The window goes first because its auto-saver points into the temporary folder that is
    // removed next.
    m_window.reset();
    m_dir.reset();
    QCOMPARE(m_dialogs.unusedAnswers(), 0);
}

QString MainWindowFixture::folder() const
{
    return m_dir->path();
}

QString MainWindowFixture::path(const QString &name) const
{
    return m_dir->filePath(name);
}

QString MainWindowFixture::writeFile(const QString &name, const QByteArray &bytes) const
{
    QFile file(path(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        QTest::qFail(qPrintable(QStringLiteral("Could not write %1").arg(file.fileName())), __FILE__, __LINE__);
    return file.fileName();
}

QString MainWindowFixture::copyMiraSaveSet(const QString &name) const
{
    const QString from = QStringLiteral(KESTRIN_TEST_DATA_DIR "/persistence/worked-example/mira.txt");
    // The save set is three files, the roster file plus its .dat and .apf companions, each copied
    // under the same base name.
    for (const QString &suffix : {QString(), QStringLiteral(".dat"), QStringLiteral(".apf")}) {
        if (!QFile::copy(from + suffix, path(name + suffix)))
            QTest::qFail(qPrintable(QStringLiteral("Could not copy %1").arg(from + suffix)), __FILE__, __LINE__);
    }
    return path(name);
}

QString MainWindowFixture::writePicture(const QString &name, QSize size) const
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    if (!image.save(path(name), "PNG"))
        QTest::qFail(qPrintable(QStringLiteral("Could not write %1").arg(path(name))), __FILE__, __LINE__);
    return path(name);
}
