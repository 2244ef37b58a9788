/*
 * Checks the About window through child widgets found by object name. Each test gets a freshly
 * shown window and deletes it afterwards. The close test runs once per data row: a zero key means
 * clicking OK, and any other value is sent to the window as a key press. It then flushes deferred
 * deletions to confirm that closing made the window delete itself.
 */
#include "windows/frmAbout.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

// The About box: its texts, its fixed size and icon, and closing by OK, Enter or Esc, which
// discards it.
class TestFrmAbout : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void showsTitleVersionAndDescription();
    void isAFixedDialogWithTheProgramIcon();
    void closesAndIsDiscarded_data();
    void closesAndIsDiscarded();

private:
    QString labelText(const char *name) const;

    // QPointer becomes null once the window deletes itself, so the delete in cleanup does nothing
    // after a close test.
    QPointer<frmAbout> m_about;
};

void TestFrmAbout::init()
{
    m_about = new frmAbout;
    m_about->show();
    // Waiting for exposure means the later mouse and key events reach a window that is actually on
    // screen.
    QVERIFY(QTest::qWaitForWindowExposed(m_about));
}

void TestFrmAbout::cleanup()
{
    delete m_about;
}

QString TestFrmAbout::labelText(const char *name) const
{
    auto *label = m_about->findChild<QLabel *>(name);
    // A missing label gives text such as "<no lblTitle>", so the comparison fails and names the
    // label instead of dereferencing null.
    return label ? label->text() : QStringLiteral("<no %1>").arg(name);
}

void TestFrmAbout::showsTitleVersionAndDescription()
{
    QCOMPARE(m_about->windowTitle(), QStringLiteral("About Kestrin"));
    QCOMPARE(labelText("lblTitle"), QStringLiteral("Kestrin"));
    QCOMPARE(labelText("lblVersion"), QStringLiteral("Version 1.0.0"));
    QCOMPARE(labelText("lblDescription"),
             QStringLiteral("This application version is the first release of the Kestrin "
                            "software.  The application is still not fully bug free, use with "
                            "cation."));
    QVERIFY(labelText("lblDisclaimer").contains(QStringLiteral("@")));
}

void TestFrmAbout::isAFixedDialogWithTheProgramIcon()
{
    // Equal minimum and maximum sizes mean the user cannot resize the window.
    QCOMPARE(m_about->minimumSize(), QSize(382, 237)); // 5730 x 3555 twips
    QCOMPARE(m_about->maximumSize(), QSize(382, 237));
    QVERIFY(!(m_about->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(!m_about->isModal());

    auto *icon = m_about->findChild<QLabel *>("picIcon");
    QVERIFY(icon);
    QVERIFY(!icon->pixmap().isNull());
    QVERIFY(!m_about->windowIcon().isNull());
}

void TestFrmAbout::closesAndIsDiscarded_data()
{
    QTest::addColumn<int>("key"); // 0: click OK instead

    QTest::newRow("OK clicked") << 0;
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Esc") << int(Qt::Key_Escape);
}

void TestFrmAbout::closesAndIsDiscarded()
{
    QFETCH(int, key);

    auto *ok = m_about->findChild<QPushButton *>("cmdOK");
    QVERIFY(ok);
    QCOMPARE(ok->text(), QStringLiteral("&OK"));
    if (key == 0)
        QTest::mouseClick(ok, Qt::LeftButton);
    else
        QTest::keyClick(m_about, Qt::Key(key));

    QVERIFY(!m_about->isVisible());
    // Objects scheduled with deleteLater are only destroyed when posted DeferredDelete events run,
    // so this forces that step before checking the pointer.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(m_about.isNull());
}

QTEST_MAIN(TestFrmAbout)
#include "tst_frmabout.moc"
