/*
 * Tests how saving and opening a set behave when its files are not plain files of the current
 * user. Each row starts from a fresh temporary folder made in init and first saves a normal set
 * there with SaveTheFile. It then changes the files or their surroundings with POSIX calls, pipes,
 * folders or a held lock. Finally it saves or opens again and checks the files, their metadata and
 * the folder listing. The set's three paths come from setFiles in a fixed order, and the lock,
 * note and temporary names come from SaveIntent.
 */
#include "LockHolder.h"
#include "SaveSetSamples.h"
#include "SilentPipe.h"

#include "persistence/SaveIntent.h"
#include "persistence/SaveSetReader.h"
#include "persistence/SaveSetWriter.h"
#include "persistence/StaleLock.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QSysInfo>

#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace SaveSetSamples;

namespace {

// A fixed token, so the temporary file names built from it are known in advance.
const QString Token = QStringLiteral("0123456789abcdef");

// Returns the permission, set-id and sticky bits of path, or 0 when stat fails, so a missing file
// never matches an expected mode.
mode_t modeOf(const QString &path)
{
    struct stat status = {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777 : 0;
}

CharacterRecord renamed(const QString &name)
{
    CharacterRecord c = mira();
    c.Name = name;
    return c;
}

// The three files of a set in the fixed order roster, details, powers; linkStaysALink counts its
// links by this order.
QStringList setFiles(const QString &roster)
{
    return {roster, roster + QStringLiteral(".dat"), roster + QStringLiteral(".apf")};
}

} // namespace

// What a save set's files may be besides plain files of the user: links,
// pipes, files of other modes and owners, very long names, and files another
// running copy is saving.
class TestSaveSetFiles : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void modeIsKept_data();
    void modeIsKept();
    void ownerAndGroupAreKept();
    void linkStaysALink_data();
    void linkStaysALink();
    void pipeIsNeverOpened_data();
    void pipeIsNeverOpened();
    void folderInTheWayIsNamed();
    void longNameSavesAndOpens_data();
    void longNameSavesAndOpens();
    void busySetIsRefusedWhole();
    void lockOfACopyThatIsGoneIsTakenOver_data();
    void lockOfACopyThatIsGoneIsTakenOver();

private:
    QString path(const QString &name) const { return m_dir->filePath(name); }

    // Replaced in init for each row; the old folder is removed when its QTemporaryDir is
    // destroyed.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestSaveSetFiles::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestSaveSetFiles::modeIsKept_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("private") << 0600;
    QTest::newRow("group reads") << 0640;
    QTest::newRow("group writes") << 0664;
}

void TestSaveSetFiles::modeIsKept()
{
    QFETCH(int, mode);
    const QString roster = path(QStringLiteral("party.txt"));
    QCOMPARE(SaveTheFile(rosterOf({mira()}), roster), std::nullopt);
    // The modes are changed after the first save, so the second save has to keep them.
    for (const QString &file : setFiles(roster))
        QCOMPARE(::chmod(QFile::encodeName(file).constData(), mode_t(mode)), 0);

    QCOMPARE(SaveTheFile(rosterOf({renamed(QStringLiteral("Second"))}), roster), std::nullopt);
    for (const QString &file : setFiles(roster))
        QCOMPARE(modeOf(file), mode_t(mode));
    // The new contents did arrive, so the kept modes cannot come from a save that wrote nothing.
    QCOMPARE(std::get<LoadedSaveSet>(openSaveSet(roster)).characters.value(0).Name, QStringLiteral("Second"));
}

void TestSaveSetFiles::ownerAndGroupAreKept()
{
    // Giving a file to another user needs the superuser, so other runs skip this test.
    if (::geteuid() != 0)
        QSKIP("Only the superuser may give files to another user");
    const QString roster = path(QStringLiteral("party.txt"));
    QCOMPARE(SaveTheFile(rosterOf({mira()}), roster), std::nullopt);
    for (const QString &file : setFiles(roster))
        QCOMPARE(::chown(QFile::encodeName(file).constData(), 65534, 65534), 0);

    QCOMPARE(SaveTheFile(rosterOf({renamed(QStringLiteral("Second"))}), roster), std::nullopt);
    for (const QString &file : setFiles(roster)) {
        struct stat status = {};
        QCOMPARE(::stat(QFile::encodeName(file).constData(), &status), 0);
        QCOMPARE(status.st_uid, uid_t(65534));
        QCOMPARE(status.st_gid, gid_t(65534));
    }
}

void TestSaveSetFiles::linkStaysALink_data()
{
    QTest::addColumn<int>("linkedFiles"); // the first so many of roster, details, powers
    QTest::newRow("the roster file") << 1;
    QTest::newRow("all three") << 3;
}

void TestSaveSetFiles::linkStaysALink()
{
    QFETCH(int, linkedFiles);
    QVERIFY(QDir().mkpath(path(QStringLiteral("real"))));
    QVERIFY(QDir().mkpath(path(QStringLiteral("links"))));
    const QString real = path(QStringLiteral("real/party.txt"));
    const QString linked = path(QStringLiteral("links/party.txt"));
    QCOMPARE(SaveTheFile(rosterOf({mira()}), real), std::nullopt);
    // Both folders get a full set first, so real/ holds the files the links will point at.
    QCOMPARE(SaveTheFile(rosterOf({mira()}), linked), std::nullopt);
    for (int i = 0; i < linkedFiles; ++i) {
        QVERIFY(QFile::remove(setFiles(linked).at(i)));
        // The link target is relative and resolved from links/, so each link points at the file
        // with the same role in real/.
        QVERIFY(QFile::link(QStringLiteral("../real/") + QFileInfo(setFiles(real).at(i)).fileName(),
                            setFiles(linked).at(i)));
    }

    const Roster second = rosterOf({renamed(QStringLiteral("Second"))});
    QCOMPARE(SaveTheFile(second, linked), std::nullopt);
    const SaveSetBytes expected = encodeSaveSet(second);
    const QList<QByteArray> bytes{expected.roster, expected.details, expected.powers};
    for (int i = 0; i < 3; ++i) {
        // Each link is still a link after the save, and reading through it gives the new bytes, so
        // the save wrote into the link's target; files that were not linked hold the new bytes
        // themselves.
        QCOMPARE(QFileInfo(setFiles(linked).at(i)).isSymLink(), i < linkedFiles);
        QCOMPARE(contents(setFiles(linked).at(i)), bytes.at(i));
    }
    // Nothing left beside the links or the targets.
    QCOMPARE(snapshot(path(QStringLiteral("real"))).keys(), QStringList({"party.txt", "party.txt.apf", "party.txt.dat"}));
    QCOMPARE(snapshot(path(QStringLiteral("links"))).keys(), QStringList({"party.txt", "party.txt.apf", "party.txt.dat"}));
    QCOMPARE(std::get<LoadedSaveSet>(openSaveSet(linked)).characters.value(0).Name, QStringLiteral("Second"));
}

void TestSaveSetFiles::pipeIsNeverOpened_data()
{
    QTest::addColumn<QString>("pipeName");
    QTest::addColumn<QString>("problem"); // the start of what the open reports; empty: read as usual

    // %1 is filled with the pipe's path. A problem with the roster file stops the open, while
    // problems with the companions are reported beside a loaded set.
    QTest::newRow("roster file") << "party.txt" << "Error: \"%1\" is a folder, a pipe or a device, not a file.";
    QTest::newRow("details file") << "party.txt.dat" << "Could not read all of the details file \"%1\". \"%1\" is a folder, a pipe or a device, not a file.";
    QTest::newRow("powers file") << "party.txt.apf" << "Could not read all of the powers file \"%1\". \"%1\" is a folder, a pipe or a device, not a file.";
    // The note and temporary names are not part of the set, so a pipe there must leave the open
    // working as usual.
    QTest::newRow("note") << ".party.txt.saving" << "";
    QTest::newRow("temporary file") << ".party.txt.dat.0123456789abcdef.new" << "";
}

void TestSaveSetFiles::pipeIsNeverOpened()
{
    QFETCH(QString, pipeName);
    QFETCH(QString, problem);
    const QString roster = path(QStringLiteral("party.txt"));
    QCOMPARE(SaveTheFile(rosterOf({mira()}), roster), std::nullopt);
    // The save left a regular file at each set name; it is removed so the pipe can take its place.
    if (QFile::exists(path(pipeName)))
        QVERIFY(QFile::remove(path(pipeName)));
    SilentPipe pipe(path(pipeName));
    QVERIFY(pipe.isValid());

    const OpenResult result = openSaveSet(roster);
    QString reported;
    if (const auto *error = std::get_if<FileError>(&result))
        reported = SaveSetFormat::openErrorMessage(*error);
    else if (const auto *loaded = std::get_if<LoadedSaveSet>(&result))
        reported = loaded->detailsProblem.value_or(QString());
    if (problem.isEmpty()) {
        QCOMPARE(reported, QString());
        QCOMPARE(std::get<LoadedSaveSet>(result).characters, QList<CharacterRecord>{mira()});
    } else {
        QVERIFY2(reported.startsWith(problem.arg(path(pipeName))), qPrintable(reported));
    }
    // This holds for every row, including those where the open fails on that very path.
    QVERIFY(!pipe.wasOpened());
}

void TestSaveSetFiles::folderInTheWayIsNamed()
{
    const QString roster = path(QStringLiteral("party.txt"));
    QCOMPARE(SaveTheFile(rosterOf({mira()}), roster), std::nullopt);
    const auto before = snapshot(m_dir->path());
    const QString note = SaveIntent::notePath(roster);
    // A folder at the note's path stops the save before any file of the set changes.
    QVERIFY(QDir().mkdir(note));

    const auto error = SaveTheFile(rosterOf({renamed(QStringLiteral("Second"))}), roster);
    QVERIFY(error);
    QCOMPARE(*error, FileError::about(FileError::NotAFile, note));
    QVERIFY(SaveSetFormat::saveErrorMessage(*error).contains(u'"' + note + u'"'));
    QVERIFY(QDir().rmdir(note));
    // The folder is as it was before the failed save.
    QCOMPARE(snapshot(m_dir->path()), before);
}

void TestSaveSetFiles::longNameSavesAndOpens_data()
{
    QTest::addColumn<QString>("name");
    // 236 bytes plus ".txt" make 240; each é takes two bytes in UTF-8, so 118 of them plus ".txt"
    // also make 240.
    QTest::newRow("240 ASCII bytes") << QString(236, u'x') + QStringLiteral(".txt");
    QTest::newRow("240 bytes of accents") << QString(118, u'\u00e9') + QStringLiteral(".txt");
}

void TestSaveSetFiles::longNameSavesAndOpens()
{
    QFETCH(QString, name);
    const QString roster = path(name);
    QCOMPARE(QFile::encodeName(name).size(), 240);
    const QString details = roster + QStringLiteral(".dat");
    // A leftover of an earlier save, to be cleaned up.
    QVERIFY(writeBytes(SaveIntent::temporaryPath(details, Token), "left over"));
    // Each name derived from the roster or details name must stay within 255 bytes, even though
    // the roster name alone already uses 240.
    for (const QString &file : {SaveIntent::notePath(roster), SaveIntent::lockPath(roster),
                                SaveIntent::temporaryPath(details, Token)})
        QVERIFY(QFile::encodeName(QFileInfo(file).fileName()).size() <= 255);
    // The temporary is recognised as belonging to the details file and not to the roster file.
    QVERIFY(SaveIntent::isTemporaryOf(QFileInfo(SaveIntent::temporaryPath(details, Token)).fileName(), details));
    QVERIFY(!SaveIntent::isTemporaryOf(QFileInfo(SaveIntent::temporaryPath(details, Token)).fileName(), roster));

    QCOMPARE(SaveTheFile(rosterOf({mira()}), roster), std::nullopt);
    QCOMPARE(std::get<LoadedSaveSet>(openSaveSet(roster)).characters, QList<CharacterRecord>{mira()});
    // Only the three set files remain, so the save removed the leftover temporary.
    QCOMPARE(snapshot(m_dir->path()).size(), 3);
}

void TestSaveSetFiles::busySetIsRefusedWhole()
{
    const QString roster = path(QStringLiteral("party.txt"));
    QCOMPARE(SaveTheFile(rosterOf({mira()}), roster), std::nullopt);
    const auto before = snapshot(m_dir->path());
    // Takes the set's lock the way another running copy would, and holds it until kill.
    LockHolder otherCopy(SaveIntent::lockPath(roster));
    QVERIFY(otherCopy.isHolding());

    const FileError busy = FileError::about(FileError::SetInUse, roster);
    QVERIFY(busy.description.contains(u'"' + roster + u'"'));
    // Saving and opening are both refused with the same error, naming the roster file.
    QCOMPARE(SaveTheFile(rosterOf({renamed(QStringLiteral("Second"))}), roster), busy);
    const OpenResult opened = openSaveSet(roster);
    QVERIFY(std::holds_alternative<FileError>(opened));
    QCOMPARE(std::get<FileError>(opened), busy);
    auto after = snapshot(m_dir->path());
    // Apart from the lock file the holder made, nothing in the folder changed.
    QVERIFY(after.remove(QFileInfo(SaveIntent::lockPath(roster)).fileName()));
    QCOMPARE(after, before);

    // A copy that is gone holds nothing.
    otherCopy.kill();
    QCOMPARE(SaveTheFile(rosterOf({renamed(QStringLiteral("Second"))}), roster), std::nullopt);
    QCOMPARE(std::get<LoadedSaveSet>(openSaveSet(roster)).characters.value(0).Name, QStringLiteral("Second"));
    // Three files remain, so no lock file is left once the save is done.
    QCOMPARE(snapshot(m_dir->path()).size(), 3);
}

void TestSaveSetFiles::lockOfACopyThatIsGoneIsTakenOver_data()
{
    QTest::addColumn<QByteArray>("lock");
    QTest::addColumn<int>("ageSeconds");
    // The trailing lines describe this machine and this boot, so the lock reads as one from a copy
    // running here.
    const QByteArray thisMachine = '\n' + QSysInfo::machineHostName().toUtf8() + '\n' + QSysInfo::machineUniqueId()
        + '\n' + QSysInfo::bootUniqueId() + '\n';
    QTest::newRow("its number now runs another program")
        << QByteArray::number(QCoreApplication::applicationPid()) + "\nkestrin-gone" + thisMachine << 0;
    // A lock cut off after part of its number.
    QTest::newRow("half written") << QByteArray("12") << 0;
    QTest::newRow("empty, left by a copy killed while taking it") << QByteArray() << 2;
}

// The set's lock is judged by the same rule as the auto-save sets' locks
// (StaleLock): a save goes ahead at once over the lock of a copy that is gone.
void TestSaveSetFiles::lockOfACopyThatIsGoneIsTakenOver()
{
    QFETCH(QByteArray, lock);
    QFETCH(int, ageSeconds);
    const QString roster = path(QStringLiteral("party.txt"));
    QFile lockFile(SaveIntent::lockPath(roster));
    QVERIFY(lockFile.open(QIODevice::WriteOnly));
    QCOMPARE(lockFile.write(lock), lock.size());
    QVERIFY(lockFile.flush());
    // Backdating the modification time gives the lock the age the row asks for.
    QVERIFY(lockFile.setFileTime(QDateTime::currentDateTime().addSecs(-ageSeconds), QFileDevice::FileModificationTime));
    lockFile.close();

    // StaleLock must judge the holder of each of these locks gone before the save is tried.
    QVERIFY(StaleLock::holderIsGone(SaveIntent::lockPath(roster)));
    QCOMPARE(SaveTheFile(rosterOf({mira()}), roster), std::nullopt);
    QCOMPARE(std::get<LoadedSaveSet>(openSaveSet(roster)).characters, QList<CharacterRecord>{mira()});
    // Only the three set files remain, so the stale lock did not stay behind.
    QCOMPARE(snapshot(m_dir->path()).size(), 3);
}

QTEST_GUILESS_MAIN(TestSaveSetFiles)
#include "tst_savesetfiles.moc"
