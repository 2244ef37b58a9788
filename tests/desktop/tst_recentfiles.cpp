/*
 * Checks the recent save-set list through RecentFiles alone. Most tests write with one RecentFiles
 * object and read back with a fresh one, so what is checked is what reached QSettings, not a copy
 * held in memory. init clears the settings before every test function, so each one starts from an
 * empty list. The data rows set the rules add must keep: newest first, one entry per file even
 * when it is written two ways, empty paths ignored, relative paths made absolute, and at most
 * eight entries. The last test writes the settings key directly to check that reading cleans a
 * list the same way.
 */
#include "desktop/RecentFiles.h"

#include <QDir>
#include <QSettings>
#include <QTest>

// The list of recent save sets kept in the user's settings.
class TestRecentFiles : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void addPutsTheNewestFirstOnce_data();
    void addPutsTheNewestFirstOnce();
    void removeTakesOffOnlyThatSet();
    void relativePathIsKeptAbsolute();
    void handEditedListIsCleanedUp();
};

void TestRecentFiles::init()
{
    // Clearing the default QSettings store before each test keeps one test's entries out of the
    // next.
    QSettings().clear();
}

void TestRecentFiles::addPutsTheNewestFirstOnce_data()
{
    QTest::addColumn<QStringList>("added");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("one") << QStringList{"/games/a.txt"} << QStringList{"/games/a.txt"};
    QTest::newRow("newest first") << QStringList{"/games/a.txt", "/games/b.txt", "/games/c.txt"}
                                  << QStringList{"/games/c.txt", "/games/b.txt", "/games/a.txt"};
    QTest::newRow("again comes first") << QStringList{"/games/a.txt", "/games/b.txt", "/games/a.txt"}
                                       << QStringList{"/games/a.txt", "/games/b.txt"};
    // '/games/old/../a.txt' names the same file as '/games/a.txt' once cleaned, so add must
    // compare cleaned paths rather than raw strings.
    QTest::newRow("one set written two ways") << QStringList{"/games/a.txt", "/games/old/../a.txt"}
                                              << QStringList{"/games/a.txt"};
    QTest::newRow("empty path") << QStringList{"/games/a.txt", ""} << QStringList{"/games/a.txt"};
    QStringList ten;
    for (int n = 1; n <= 10; ++n)
        ten << QStringLiteral("/games/%1.txt").arg(n);
    QStringList newestEight;
    for (int n = 10; n >= 3; --n)
        newestEight << QStringLiteral("/games/%1.txt").arg(n);
    // Ten adds with a limit of eight drop the two oldest, 1 and 2, which leaves 10 down to 3.
    QTest::newRow("ten keep the newest eight") << ten << newestEight;
}

void TestRecentFiles::addPutsTheNewestFirstOnce()
{
    QFETCH(QStringList, added);
    QFETCH(QStringList, expected);
    for (const QString &path : added)
        RecentFiles().add(path);
    QCOMPARE(RecentFiles().paths(), expected);
}

void TestRecentFiles::removeTakesOffOnlyThatSet()
{
    RecentFiles recent;
    for (const char *path : {"/games/a.txt", "/games/b.txt", "/games/c.txt"})
        recent.add(QString::fromLatin1(path));
    recent.remove(QStringLiteral("/games/b.txt"));
    QCOMPARE(recent.paths(), (QStringList{"/games/c.txt", "/games/a.txt"}));
    // Removing a path that is not in the list leaves the list unchanged rather than failing.
    recent.remove(QStringLiteral("/games/none.txt"));
    QCOMPARE(recent.paths(), (QStringList{"/games/c.txt", "/games/a.txt"}));
}

void TestRecentFiles::relativePathIsKeptAbsolute()
{
    RecentFiles().add(QStringLiteral("party.txt"));
    // The expected path is built from the process's current directory, so add resolves a relative
    // path against QDir::current at the time of the call.
    QCOMPARE(RecentFiles().paths(), QStringList{QDir::current().absoluteFilePath(QStringLiteral("party.txt"))});
}

// The list lives in the settings file, which the user may edit.
void TestRecentFiles::handEditedListIsCleanedUp()
{
    // The edited list holds a.txt, an empty entry, a.txt again, then 1 to 9: twelve raw entries.
    QStringList edited{"/games/a.txt", "", "/games/a.txt"};
    for (int n = 1; n <= 9; ++n)
        edited << QStringLiteral("/games/%1.txt").arg(n);
    // Writing the key directly skips the cleaning that add does, so only the reading side can
    // clean this list.
    QSettings().setValue(QStringLiteral("recent/saveSets"), edited);
    // Dropping the empty entry and the second a.txt leaves ten entries; keeping the first eight
    // gives a.txt then 1 to 7, so 8 and 9 are cut.
    QStringList expected{"/games/a.txt"};
    for (int n = 1; n <= 7; ++n)
        expected << QStringLiteral("/games/%1.txt").arg(n);
    QCOMPARE(RecentFiles().paths(), expected);
}

QTEST_GUILESS_MAIN(TestRecentFiles)
#include "tst_recentfiles.moc"
