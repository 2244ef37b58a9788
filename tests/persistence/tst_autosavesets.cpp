/*
 * Tests for AutoSaveSets, which picks the numbered auto-save set that a running copy writes by way
 * of a lock file beside each set path. init gives each test a fresh temporary folder. Other copies
 * are played by a LockHolder, which takes a set's lock; its kill() stands for a crash. The tests
 * check that claimFree returns the first set that is neither held nor declined, that claim refuses
 * a live lock, that abandoned() lists sets whose holder is gone, and that characters saved in such
 * a set are never overwritten. A data-driven test writes lock files by hand in the QLockFile text
 * layout and checks whether each one is judged held or left behind.
 */
#include "LockHolder.h"
#include "SaveSetSamples.h"
#include "persistence/AutoSaveSets.h"
#include "persistence/SaveSetWriter.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace SaveSetSamples;

namespace {

// A lock file as QLockFile writes one, for the process pid of the program
// named, taken on the machine and in the start of it given.
QByteArray lockText(qint64 pid, const QString &program, const QString &host, const QByteArray &hostId,
                    const QByteArray &bootId)
{
    // Five lines, each ending in a newline: pid, program file name, host name, machine id, boot
    // id. Empty ids give empty lines.
    return QByteArray::number(pid) + '\n' + program.toUtf8() + '\n' + host.toUtf8() + '\n' + hostId + '\n' + bootId
        + '\n';
}

QString thisProgram()
{
    // Only the file name, matching the program line in a lock.
    return QFileInfo(QCoreApplication::applicationFilePath()).fileName();
}

} // namespace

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
    void aCrashedCopysCharactersAreNeverTaken();
    void lockJudgedAsQLockFileDoes_data();
    void lockJudgedAsQLockFileDoes();

private:
    // Replaced in each init, which deletes the previous folder with its contents.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestAutoSaveSets::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestAutoSaveSets::firstCopyTakesTheFirstSet()
{
    // The folder does not exist yet, so claimFree must create it for the lock file to appear.
    // Before any claim, claimed() is empty.
    AutoSaveSets sets(m_dir->filePath(QStringLiteral("new/folder")));
    QCOMPARE(sets.claimed(), QString());
    const QString first = m_dir->filePath(QStringLiteral("new/folder/AutoSaveFiles"));
    QCOMPARE(sets.claimFree(), first);
    QCOMPARE(sets.claimed(), first);
    QVERIFY(QFile::exists(first + QStringLiteral(".lock")));
    // Set 1 has no suffix and set n gets "-n", so rosterPath(3) is AutoSaveFiles-3.
    QCOMPARE(sets.rosterPath(3), m_dir->filePath(QStringLiteral("new/folder/AutoSaveFiles-3")));
}

void TestAutoSaveSets::secondCopyTakesTheNextFreeSet()
{
    AutoSaveSets sets(m_dir->path());
    LockHolder otherCopy(sets.rosterPath(1) + QStringLiteral(".lock"));
    QVERIFY(otherCopy.isHolding());

    QCOMPARE(sets.claimFree(), sets.rosterPath(2));
    // A failed claim leaves the earlier claim in place.
    QVERIFY(!sets.claim(sets.rosterPath(1)));
    QCOMPARE(sets.claimed(), sets.rosterPath(2));
    // A live copy's set is not abandoned.
    QCOMPARE(sets.abandoned(), QStringList());

    // A third copy in this process sees both taken.
    AutoSaveSets third(m_dir->path());
    // Set 1 is held by otherCopy and set 2 by sets in this same process, so the third copy gets
    // set 3.
    QCOMPARE(third.claimFree(), sets.rosterPath(3));
}

void TestAutoSaveSets::aCrashedCopyLeavesItsSetAbandoned()
{
    AutoSaveSets sets(m_dir->path());
    LockHolder crashed(sets.rosterPath(1) + QStringLiteral(".lock"));
    QVERIFY(crashed.isHolding());
    crashed.kill();

    QCOMPARE(sets.abandoned(), QStringList{sets.rosterPath(1)});
    // Claiming an abandoned set takes it over, after which it is no longer listed.
    QVERIFY(sets.claim(sets.rosterPath(1)));
    QCOMPARE(sets.abandoned(), QStringList());
}

void TestAutoSaveSets::aDeclinedSetIsSkipped()
{
    AutoSaveSets sets(m_dir->path());
    LockHolder crashed(sets.rosterPath(1) + QStringLiteral(".lock"));
    QVERIFY(crashed.isHolding());
    crashed.kill();

    // The declined set 1 is passed over, and set 2 is taken.
    QCOMPARE(sets.claimFree({sets.rosterPath(1)}), sets.rosterPath(2));
    // The declined set stays for the next start.
    AutoSaveSets nextStart(m_dir->path());
    // Declining neither claims set 1 nor clears its stale lock.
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

void TestAutoSaveSets::aCrashedCopysCharactersAreNeverTaken()
{
    AutoSaveSets sets(m_dir->path());
    LockHolder crashed(sets.rosterPath(1) + QStringLiteral(".lock"));
    QVERIFY(crashed.isHolding());
    // Saves into set 1 while the other holder still has it, as a copy would before crashing.
    // nullopt means the save succeeded.
    QCOMPARE(SaveTheFile(rosterOf({mira()}), sets.rosterPath(1)), std::nullopt);
    const QByteArray saved = contents(sets.rosterPath(1));
    crashed.kill();

    QCOMPARE(sets.claimFree(), sets.rosterPath(2));
    QCOMPARE(sets.abandoned(), QStringList{sets.rosterPath(1)});
    // Another copy starting later sees the same.
    AutoSaveSets other(m_dir->path());
    // Set 1 is abandoned and set 2 is held by sets, so this copy gets set 3.
    QCOMPARE(other.claimFree(), sets.rosterPath(3));
    QCOMPARE(other.abandoned(), QStringList{sets.rosterPath(1)});
    QCOMPARE(contents(sets.rosterPath(1)), saved);
}

void TestAutoSaveSets::lockJudgedAsQLockFileDoes_data()
{
    QTest::addColumn<QByteArray>("lock");
    QTest::addColumn<bool>("holderGone");
    QTest::addColumn<int>("ageSeconds");

    // Each row uses this process's pid, which is alive, and changes one other line so that only
    // that line decides the verdict.
    const qint64 self = QCoreApplication::applicationPid();
    const QString host = QSysInfo::machineHostName();
    const QByteArray hostId = QSysInfo::machineUniqueId();
    const QByteArray bootId = QSysInfo::bootUniqueId();
    QTest::newRow("a running copy") << lockText(self, thisProgram(), host, hostId, bootId) << false << 0;
    QTest::newRow("a lock from before Qt wrote ids") << lockText(self, thisProgram(), host, {}, {}) << false << 0;
    QTest::newRow("its number now runs another program")
        << lockText(self, QStringLiteral("kestrin-gone"), host, hostId, bootId) << true << 0;
    QTest::newRow("the machine started anew")
        << lockText(self, thisProgram(), host, hostId, QByteArrayLiteral("another-start")) << true << 0;
    // A lock cut short after the pid counts as gone.
    QTest::newRow("half written") << QByteArray("12") << true << 0;
    QTest::newRow("another machine")
        << lockText(self, QStringLiteral("kestrin-gone"), QStringLiteral("elsewhere"), QByteArrayLiteral("other-id"),
                    QByteArrayLiteral("another-start"))
        << false << 0;
    // A copy taking the lock has created it and not yet written it; one
    // killed then left it so.
    QTest::newRow("empty, just taken") << QByteArray() << false << 0;
    // The same empty lock counts as being taken while fresh, and as left by a killed copy once it
    // is two seconds old.
    QTest::newRow("empty, left by a copy killed while taking it") << QByteArray() << true << 2;
}

void TestAutoSaveSets::lockJudgedAsQLockFileDoes()
{
    QFETCH(QByteArray, lock);
    QFETCH(bool, holderGone);
    QFETCH(int, ageSeconds);

    AutoSaveSets sets(m_dir->path());
    // The set already holds characters before its lock is written, so claimFree must skip it
    // whether it is held or abandoned.
    QCOMPARE(SaveTheFile(rosterOf({mira()}), sets.rosterPath(1)), std::nullopt);
    const QByteArray saved = contents(sets.rosterPath(1));
    QFile lockFile(sets.rosterPath(1) + QStringLiteral(".lock"));
    QVERIFY(lockFile.open(QIODevice::WriteOnly));
    QCOMPARE(lockFile.write(lock), lock.size());
    QVERIFY(lockFile.flush());
    // Flushing first means close writes nothing that would refresh the back-dated modification
    // time.
    QVERIFY(lockFile.setFileTime(QDateTime::currentDateTime().addSecs(-ageSeconds), QFileDevice::FileModificationTime));
    lockFile.close();

    QCOMPARE(sets.abandoned(), holderGone ? QStringList{sets.rosterPath(1)} : QStringList());
    // Held or left with characters: either way not this copy's to write.
    QCOMPARE(sets.claimFree(), sets.rosterPath(2));
    QCOMPARE(contents(sets.rosterPath(1)), saved);
    // Taking it back on purpose follows the same rule.
    QCOMPARE(sets.claim(sets.rosterPath(1)), holderGone);
}

// Creates the QCoreApplication that applicationPid and applicationFilePath need.
QTEST_GUILESS_MAIN(TestAutoSaveSets)
#include "tst_autosavesets.moc"
