#include "MainWindowFixture.h"

#include "GuiDriver.h"

#include <QTest>

void MainWindowFixture::setUp()
{
    roster.removeAll();
    dialogs.clear();
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    window = GuiDriver::showMainWindow(roster, dialogs);
    QVERIFY(window);
}

void MainWindowFixture::tearDown()
{
    window.reset();
    dir.reset();
    QCOMPARE(dialogs.unusedAnswers(), 0);
}
