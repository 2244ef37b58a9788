#include "LockHolder.h"
#include "persistence/AutoSaveSets.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Which auto-save set each running copy writes, and which sets a crash left.
class TestAutoSaveSets : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void firstCopyTakesTheFirstSet();
    void secondCopyTakesTheNextFreeSet();
    void aCrashedCopyLeavesItsSetAbandoned();
    void aDeclinedSetIsSkipped();
    void aNormalEndLeavesNothingAbandoned();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestAutoSaveSets::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestAutoSaveSets::firstCopyTakesTheFirstSet()
{
    AutoSaveSets sets(m_dir->filePath(QStringLiteral("new/folder")));
    QCOMPARE(sets.claimed(), QString());
    const QString first = m_dir->filePath(QStringLiteral("new/folder/AutoSaveFiles"));
    QCOMPARE(sets.claimFree(), first);
    QCOMPARE(sets.claimed(), first);
    QVERIFY(QFile::exists(first + QStringLiteral(".lock")));
    QCOMPARE(sets.rosterPath(3), m_dir->filePath(QStringLiteral("new/folder/AutoSaveFiles-3")));
}

void TestAutoSaveSets::secondCopyTakesTheNextFreeSet()
{
    AutoSaveSets sets(m_dir->path());
    LockHolder otherCopy(sets.rosterPath(1) + QStringLiteral(".lock"));
    QVERIFY(otherCopy.isHolding());

    QCOMPARE(sets.claimFree(), sets.rosterPath(2));
    QVERIFY(!sets.claim(sets.rosterPath(1)));
    QCOMPARE(sets.claimed(), sets.rosterPath(2));
    // A live copy's set is not abandoned.
    QCOMPARE(sets.abandoned(), QStringList());

    // A third copy in this process sees both taken.
    AutoSaveSets third(m_dir->path());
    QCOMPARE(third.claimFree(), sets.rosterPath(3));
}

void TestAutoSaveSets::aCrashedCopyLeavesItsSetAbandoned()
{
    AutoSaveSets sets(m_dir->path());
    LockHolder crashed(sets.rosterPath(1) + QStringLiteral(".lock"));
    QVERIFY(crashed.isHolding());
    crashed.kill();

    QCOMPARE(sets.abandoned(), QStringList{sets.rosterPath(1)});
    QVERIFY(sets.claim(sets.rosterPath(1)));
    QCOMPARE(sets.abandoned(), QStringList());
}

void TestAutoSaveSets::aDeclinedSetIsSkipped()
{
    AutoSaveSets sets(m_dir->path());
    LockHolder crashed(sets.rosterPath(1) + QStringLiteral(".lock"));
    QVERIFY(crashed.isHolding());
    crashed.kill();

    QCOMPARE(sets.claimFree({sets.rosterPath(1)}), sets.rosterPath(2));
    // The declined set stays for the next start.
    AutoSaveSets nextStart(m_dir->path());
    QCOMPARE(nextStart.abandoned(), QStringList{sets.rosterPath(1)});
}

void TestAutoSaveSets::aNormalEndLeavesNothingAbandoned()
{
    {
        AutoSaveSets sets(m_dir->path());
        QVERIFY(!sets.claimFree().isEmpty());
    }
    AutoSaveSets nextStart(m_dir->path());
    QCOMPARE(nextStart.abandoned(), QStringList());
    QCOMPARE(nextStart.claimFree(), nextStart.rosterPath(1));
}

QTEST_GUILESS_MAIN(TestAutoSaveSets)
#include "tst_autosavesets.moc"
