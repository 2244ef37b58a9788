/*
 * Tests the recent-files submenu in the main window's File menu. Each test clears the default
 * QSettings and then sets up a fresh MainWindowFixture, so the list that RecentFiles stores starts
 * empty. Tests queue dialog answers on the fixture's scripted dialogs, trigger actions found by
 * object name, and then read the submenu through shownPaths. Paths added straight through
 * RecentFiles only reach the menu once the File menu is shown, so those tests call
 * lookIntoFileMenu before reading or choosing an item.
 */
#include "GuiDriver.h"
#include "MainWindowFixture.h"
#include "desktop/RecentFiles.h"
#include "document/RosterDocument.h"
#include "mainwindow/Form1.h"

#include <QAction>
#include <QMenu>
#include <QSettings>
#include <QTest>

using GuiDriver::find;

namespace {

// Exact text of the unsaved-changes question, compared against the recorded message texts.
const QString SaveQuestion = QStringLiteral("Do you want to save?");

} // namespace

// File > Open Recent on the main window.
class TestForm1RecentFiles : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void sitsAfterOpenAndStartsEmpty();
    void openAndSavePutTheirSetFirst();
    void failedOpenAddsNothing();
    void listOfAnotherRunShowsWhenTheFileMenuOpens();
    void choosingASetOpensItAsOpenDoes_data();
    void choosingASetOpensItAsOpenDoes();
    void missingSetIsReportedAndTakenOff();

private:
    QMenu *recentMenu() const { return find<QMenu>(&m_fixture.window(), QStringLiteral("mnuOpenRecent")); }
    QAction *action(const QString &name) const { return find<QAction>(&m_fixture.window(), name); }
    // The paths the visible items name, in their order.
    QStringList shownPaths() const;
    // Opens and closes the File menu, as a user looking into it does.
    void lookIntoFileMenu();
    void addUnsavedCharacter();

    MainWindowFixture m_fixture;
};

void TestForm1RecentFiles::init()
{
    // Clearing settings before setUp stops one test function's stored list from reaching the next,
    // since several tests expect an empty list at the start.
    QSettings().clear();
    m_fixture.setUp();
}

void TestForm1RecentFiles::cleanup()
{
    m_fixture.tearDown();
}

QStringList TestForm1RecentFiles::shownPaths() const
{
    // Only visible items count, and their numbers must run 1, 2, 3 in order; for example "&2
    // /tmp/a.txt" gives prefix "&2 " and path "/tmp/a.txt".
    QStringList paths;
    int number = 1;
    for (QAction *item : recentMenu()->actions()) {
        if (!item->isVisible())
            continue;
        const QString prefix = QStringLiteral("&%1 ").arg(number++);
        if (!item->text().startsWith(prefix))
            return {QStringLiteral("unnumbered item: ") + item->text()};
        paths << item->text().mid(prefix.size());
    }
    return paths;
}

void TestForm1RecentFiles::lookIntoFileMenu()
{
    auto *file = find<QMenu>(&m_fixture.window(), QStringLiteral("mnuFile"));
    // Actually showing the menu, rather than only reading its actions, is what the tests below
    // rely on to refresh the recent list.
    file->popup(m_fixture.window().geometry().center());
    QVERIFY(file->isVisible());
    file->hide();
}

void TestForm1RecentFiles::addUnsavedCharacter()
{
    GuiDriver::addCharacter(&m_fixture.window(), {"Anna", "1", "2", "3", "4", "5"});
    // Confirms the document has an unsaved change, so the commands that follow have something to
    // ask about.
    QVERIFY(m_fixture.window().document().hasUnsavedChanges());
}

void TestForm1RecentFiles::sitsAfterOpenAndStartsEmpty()
{
    auto *file = find<QMenu>(&m_fixture.window(), QStringLiteral("mnuFile"));
    const QList<QAction *> items = file->actions();
    // The submenu's action must come directly after Open; QList::value returns nullptr past the
    // end, so a missing successor fails the compare.
    QCOMPARE(items.value(items.indexOf(action(QStringLiteral("mnuOpen"))) + 1), recentMenu()->menuAction());
    QCOMPARE(recentMenu()->title(), QStringLiteral("Open &Recent"));
    // With an empty list the submenu is disabled and no item is visible.
    QVERIFY(!recentMenu()->menuAction()->isEnabled());
    QCOMPARE(shownPaths(), QStringList());
}

void TestForm1RecentFiles::openAndSavePutTheirSetFirst()
{
    const QString party = m_fixture.copyMiraSaveSet(QStringLiteral("party.txt"));
    // The next file dialog returns this path, so Open reads the copied save set without user
    // input.
    m_fixture.dialogs().answerFile(party);
    action(QStringLiteral("mnuOpen"))->trigger();
    QVERIFY(recentMenu()->menuAction()->isEnabled());
    QCOMPARE(shownPaths(), QStringList{party});

    const QString copy = m_fixture.path(QStringLiteral("copy.txt"));
    m_fixture.dialogs().answerFile(copy);
    action(QStringLiteral("mnuSave"))->trigger();
    // Saving under a new name puts that path first, with newest first, and keeps the opened one
    // after it.
    QCOMPARE(shownPaths(), (QStringList{copy, party}));
    // A fresh RecentFiles reads the stored list, which shows the order was persisted and not only
    // shown.
    QCOMPARE(RecentFiles().paths(), (QStringList{copy, party}));
}

void TestForm1RecentFiles::failedOpenAddsNothing()
{
    const QString notASaveSet = m_fixture.writeFile(QStringLiteral("notes.txt"), "Shopping list\r\n");
    m_fixture.dialogs().answerFile(notASaveSet);
    action(QStringLiteral("mnuOpen"))->trigger();
    // The error text is compared exactly as the window shows it.
    QCOMPARE(m_fixture.dialogs().messageTexts(),
             QStringList{QStringLiteral("File is not a correctly formated Kestrin save file")});
    QCOMPARE(shownPaths(), QStringList());
    QVERIFY(!recentMenu()->menuAction()->isEnabled());
}

void TestForm1RecentFiles::listOfAnotherRunShowsWhenTheFileMenuOpens()
{
    const QString party = m_fixture.copyMiraSaveSet(QStringLiteral("party & friends.txt"));
    // Adding through a separate RecentFiles object stands for a list written by another run; the
    // menu stays disabled until the File menu is shown.
    RecentFiles().add(party);
    QVERIFY(!recentMenu()->menuAction()->isEnabled());
    lookIntoFileMenu();
    // An "&" in a path is shown, not taken for an access key.
    QCOMPARE(action(QStringLiteral("mnuRecent1"))->text(),
             QStringLiteral("&1 ") + QString(party).replace(u'&', QStringLiteral("&&")));
    QVERIFY(recentMenu()->menuAction()->isEnabled());
}

void TestForm1RecentFiles::choosingASetOpensItAsOpenDoes_data()
{
    QTest::addColumn<MessageAnswer>("answer");
    QTest::addColumn<bool>("opened");
    // No drops the unsaved character and opens the set; Cancel keeps the unsaved roster and opens
    // nothing.
    QTest::newRow("No: opened") << MessageAnswer::No << true;
    QTest::newRow("Cancel: kept") << MessageAnswer::Cancel << false;
}

// The same question about unsaved changes, the same reading and menu states.
void TestForm1RecentFiles::choosingASetOpensItAsOpenDoes()
{
    QFETCH(MessageAnswer, answer);
    QFETCH(bool, opened);
    const QString party = m_fixture.copyMiraSaveSet(QStringLiteral("party.txt"));
    RecentFiles().add(party);
    lookIntoFileMenu();
    // The character is added after the menu is refreshed, so the unsaved change exists when the
    // item is chosen.
    addUnsavedCharacter();
    m_fixture.dialogs().answerMessage(answer);
    // The menu is rebuilt while its first item is being chosen.
    action(QStringLiteral("mnuRecent1"))->trigger();

    QCOMPARE(m_fixture.dialogs().messageTexts(), QStringList{SaveQuestion});
    // Choosing a recent item opens its path directly, so no file dialog is asked, unlike Open.
    QVERIFY(m_fixture.dialogs().fileQuestions().isEmpty());
    // The first character's name shows whether the set from disk or the unsaved roster is in the
    // window.
    QCOMPARE(m_fixture.roster().at(0).Name, opened ? QStringLiteral("Mira") : QStringLiteral("Anna"));
    QCOMPARE(m_fixture.window().document().filePath(), opened ? party : QString());
    QCOMPARE(action(QStringLiteral("mnuClose"))->isEnabled(), opened);
    QCOMPARE(action(QStringLiteral("mnuAppend"))->isEnabled(), opened);
    // "[*]" is Qt's placeholder for the window-modified mark; a kept roster stays untitled.
    QCOMPARE(m_fixture.window().windowTitle(), opened ? QStringLiteral("party.txt[*] - Kestrin") : QStringLiteral("Untitled[*] - Kestrin"));
    // In both rows the list holds the path once, so reopening a path already in the list does not
    // add a duplicate.
    QCOMPARE(shownPaths(), QStringList{party});
}

void TestForm1RecentFiles::missingSetIsReportedAndTakenOff()
{
    const QString kept = m_fixture.copyMiraSaveSet(QStringLiteral("kept.txt"));
    // This path is never written, so it names a set that no longer exists.
    const QString gone = m_fixture.path(QStringLiteral("gone.txt"));
    RecentFiles().add(kept);
    // Added last, so it is shown first and is the item behind mnuRecent1.
    RecentFiles().add(gone);
    addUnsavedCharacter();
    lookIntoFileMenu();
    QCOMPARE(shownPaths(), (QStringList{gone, kept}));

    action(QStringLiteral("mnuRecent1"))->trigger();
    // Nothing to open, so nothing to ask about the unsaved character.
    QCOMPARE(m_fixture.dialogs().messageTexts(),
             QStringList{QStringLiteral("The save set %1 no longer exists. It is taken off the list of recent files.").arg(gone)});
    // The missing path is removed from both the menu and the stored list, while the existing one
    // stays.
    QCOMPARE(shownPaths(), QStringList{kept});
    QCOMPARE(RecentFiles().paths(), QStringList{kept});
    // The unsaved roster is untouched because nothing was opened.
    QCOMPARE(m_fixture.roster().at(0).Name, QStringLiteral("Anna"));
}

QTEST_MAIN(TestForm1RecentFiles)
#include "tst_form1recentfiles.moc"
