/*
 * Tests that SaveTheFile writes a set as three files (the set path plus siblings ending in ".dat"
 * and ".apf"), replaces an earlier set, and on any failure returns an error while the folder stays
 * byte for byte as it was. Each test gets a fresh temporary folder from init(), and most first
 * call savePreviousSet() to write a one-character set and snapshot the folder as file names mapped
 * to contents. Write failures are injected through SaveTheFile's write callback, which wraps each
 * open file in a FailDevice. A full disk comes from a 64 KiB tmpfs mounted over the folder, which
 * cleanup() unmounts before the folder is deleted. Oversize sets are caught by oversizeFile()
 * before anything is written.
 */
#include "SaveSetSamples.h"

#include "persistence/SaveSetFiles.h"
#include "persistence/SaveSetWriter.h"

#include <QBuffer>
#include <QDir>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_LINUX
#include <sys/mount.h>
#include <unistd.h>
#endif

using namespace SaveSetSamples;

namespace {

// Passes writes on to the target device until its budget of bytes is spent,
// then fails, or writes what is left of the budget and reports that short
// count without an error, as a full disk can.
class FailDevice : public QIODevice
{
public:
    // Fail returns -1 once a write no longer fits the budget; Short writes what is left of the
    // budget and returns that smaller count.
    enum class Mode { Fail, Short };

    // The budget is held by reference, so several devices built over one counter share it; the
    // device opens itself so writes are accepted at once.
    FailDevice(QIODevice &target, qint64 &budget, Mode mode) : m_target(target), m_budget(budget), m_mode(mode)
    {
        open(QIODevice::WriteOnly);
    }

protected:
    // Reading always fails; only writes are ever exercised.
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 size) override
    {
        // A write that fits passes whole. With a budget of 10, a 4-byte write leaves 6; a 12-byte
        // write then either fails or, in Short mode, writes 6, returns 6 and leaves 0. Later
        // writes of any size above 0 write nothing.
        if (size <= m_budget) {
            m_budget -= size;
            // The target's own result is returned, so a failure of the real file still shows
            // through.
            return m_target.write(data, size);
        }
        if (m_mode == Mode::Fail)
            return -1;
        const qint64 written = m_target.write(data, m_budget);
        m_budget = 0;
        return written;
    }

private:
    // Both are references, so the caller must keep the target and the budget alive for as long as
    // the device is used.
    QIODevice &m_target;
    qint64 &m_budget;
    Mode m_mode;
};

// Eight characters whose bios, or whose twenty subplot texts, share one
// string of length characters: memory for one text, files of eight times
// (or 160 times) that length.
Roster sharedTexts(qsizetype length, bool inSubplots)
{
    // SubplotText is indexed from 1 to MaxSubplots inclusive, so twenty texts go into each
    // character in the subplot case.
    const QString text(length, u'x');
    Roster roster;
    for (int i = 0; i < 8; ++i) {
        CharacterRecord c = mira();
        if (inSubplots) {
            c.SubplotCount = CharacterRecord::MaxSubplots;
            for (int k = 1; k <= CharacterRecord::MaxSubplots; ++k)
                c.SubplotText[k] = text;
        } else {
            c.BioText = text;
        }
        roster.append(c);
    }
    return roster;
}

// Fills all SlotCount slots with the same character, so the bios alone come to SlotCount times
// 10,000 characters, for the save onto the 64 KiB tmpfs.
Roster bigRoster()
{
    CharacterRecord c = mira();
    c.BioText = QString(10000, u'x');
    return rosterOf(QList<CharacterRecord>(Roster::SlotCount, c));
}

} // namespace

// Registers the enum with the meta-type system so it can be a QTest data column and be read back
// by QFETCH.
Q_DECLARE_METATYPE(FailDevice::Mode)

// A save replacing the files of an earlier set: a failure of any kind, from a bad path, a failing
// or short-writing device or a full disk, leaves the earlier set exactly as it was.
class TestSaveSetWriting : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void replacesPreviousSet();
    void failsWithoutTouchingPreviousSet_data();
    void failsWithoutTouchingPreviousSet();
    void failingDeviceLeavesPreviousSet_data();
    void failingDeviceLeavesPreviousSet();
    void writeFullyNoticesShortWrites_data();
    void writeFullyNoticesShortWrites();
    void fullDiskLeavesPreviousSet();
    void saveErrorMessage();
    void setPastTheLimitIsNotWritten_data();
    void setPastTheLimitIsNotWritten();

private:
    // The roster file; the details and ".apf" files are this path with ".dat" and ".apf" appended.
    QString setPath() const { return m_folder + QStringLiteral("/set.txt"); }
    void savePreviousSet();

    // Held by pointer so init() makes a new folder for every test function and cleanup() deletes
    // it.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_folder;
    QMap<QString, QByteArray> m_before;
    // Set only after the tmpfs mount succeeds, so cleanup() unmounts only what this test mounted.
    bool m_mounted = false;
};

void TestSaveSetWriting::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_folder = m_dir->path();
}

void TestSaveSetWriting::cleanup()
{
#ifdef Q_OS_LINUX
    // Unmounting first makes m_dir.reset() remove the real folder, not the tmpfs contents laid
    // over it; MNT_DETACH lets the unmount go through even while the mount is still busy.
    if (m_mounted)
        ::umount2(qPrintable(m_folder), MNT_DETACH);
#endif
    m_mounted = false;
    m_dir.reset();
}

void TestSaveSetWriting::savePreviousSet()
{
    // std::nullopt is the success result; any error would make this comparison fail.
    QCOMPARE(SaveTheFile(rosterOf({mira()}), setPath()), std::nullopt);
    m_before = snapshot(m_folder);
    // Three entries: the roster, details and ".apf" files.
    QCOMPARE(m_before.size(), 3);
}

void TestSaveSetWriting::replacesPreviousSet()
{
    savePreviousSet();
    CharacterRecord other = mira();
    other.Name = QStringLiteral("Corin");
    QCOMPARE(SaveTheFile(rosterOf({other}), setPath()), std::nullopt);
    const auto after = snapshot(m_folder);
    // Same names as before, so the replacing save left no extra or temporary files behind.
    QCOMPARE(after.keys(), m_before.keys());
    QVERIFY(after.value("set.txt").contains("\"Corin\"\r\n"));
    // Only the name changed, so the details file is expected to come out identical.
    QCOMPARE(after.value("set.txt.dat"), m_before.value("set.txt.dat"));

    // An empty roster still writes all three files: a header with a count of 0, and two empty
    // files.
    QCOMPARE(SaveTheFile(Roster(), setPath()), std::nullopt);
    QCOMPARE(contents(setPath()), QByteArray("Kestrin Version 1.0\r\n 0 \r\n"));
    QCOMPARE(contents(setPath() + ".dat"), QByteArray(""));
    QCOMPARE(contents(setPath() + ".apf"), QByteArray(""));
}

void TestSaveSetWriting::failsWithoutTouchingPreviousSet_data()
{
    QTest::addColumn<QString>("target"); // relative to the folder
    QTest::addColumn<int>("error");

    QTest::newRow("folder missing") << "missing/set.txt" << int(FileError::PathNotFound);
    QTest::newRow("name is the folder") << "." << int(FileError::AccessFailed);
    QTest::newRow("name ends in a slash") << "set.txt/" << int(FileError::BadFileName);
    // The set name "blocked" is free, but its details name "blocked.dat" is a folder made below;
    // the save must still leave no "blocked" file behind.
    QTest::newRow("details name taken by a folder") << "blocked" << int(FileError::AccessFailed);
}

void TestSaveSetWriting::failsWithoutTouchingPreviousSet()
{
    QFETCH(QString, target);
    QFETCH(int, error);

    savePreviousSet();
    // Made before the snapshot is retaken, so the comparison below measures only what the failing
    // save does.
    QVERIFY(QDir(m_folder).mkdir(QStringLiteral("blocked.dat")));
    m_before = snapshot(m_folder);
    // Two characters, so a set that was wrongly written would differ from the saved one.
    const auto result = SaveTheFile(rosterOf({mira(), mira()}), m_folder + u'/' + target);
    QVERIFY(result.has_value());
    QCOMPARE(result->number, error);
    QCOMPARE(snapshot(m_folder), m_before);
    // The blocking folder is still there and no other folder was created.
    QVERIFY(QDir(m_folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot) == QStringList{"blocked.dat"});
}

void TestSaveSetWriting::failingDeviceLeavesPreviousSet_data()
{
    QTest::addColumn<FailDevice::Mode>("mode");
    QTest::addColumn<qint64>("budget");

    // The new files are 162, 36 and 22 bytes long: the budgets end in each
    // of them and right at the end of the first.
    for (const auto mode : {FailDevice::Mode::Fail, FailDevice::Mode::Short}) {
        const char *name = mode == FailDevice::Mode::Fail ? "fails" : "writes short";
        // The files end at running totals 162, 198 and 220: 0 fails at once, 10 and 161 inside the
        // first file, 162 finishes the first file exactly and fails on the second, 180 and 197
        // fall in the second, 219 is one byte short of the third.
        for (const qint64 budget : {0, 10, 161, 162, 180, 197, 219}) {
            QTest::addRow("%s after %lld bytes", name, static_cast<long long>(budget)) << mode << budget;
        }
    }
}

void TestSaveSetWriting::failingDeviceLeavesPreviousSet()
{
    QFETCH(FailDevice::Mode, mode);
    QFETCH(qint64, budget);

    savePreviousSet();
    CharacterRecord other = mira();
    other.Name = QStringLiteral("Corin of the long name");
    const Roster roster = rosterOf({other});
    // Each file's write builds a new FailDevice, but all of them spend this one counter, so the
    // budget runs across all three files in turn.
    qint64 left = budget;
    // The callback takes the place of the plain write: it is handed each open file and the bytes
    // meant for it.
    const auto result = SaveTheFile(roster, setPath(), [&](QIODevice &file, QByteArrayView bytes) {
        FailDevice device(file, left, mode);
        return SaveSetFiles::writeFully(device, bytes);
    });
    // Both modes must give WriteFailed; a short count without an error has to be caught by
    // writeFully too.
    QCOMPARE(result, FileError::of(FileError::WriteFailed));
    QCOMPARE(snapshot(m_folder), m_before);

    // A save that can finish afterwards writes the new set.
    QCOMPARE(SaveTheFile(roster, setPath()), std::nullopt);
    QVERIFY(contents(setPath()).contains("\"Corin of the long name\""));
    QCOMPARE(snapshot(m_folder).size(), 3);
}

void TestSaveSetWriting::writeFullyNoticesShortWrites_data()
{
    QTest::addColumn<FailDevice::Mode>("mode");
    QTest::addColumn<qint64>("budget");
    QTest::addColumn<bool>("succeeds");

    // "abcde" is 5 bytes: a budget of 5 fits exactly because the check is size <= budget; 4 writes
    // "abcd" and returns 4; 0 writes nothing. Each short or failing case must come back as
    // WriteFailed.
    QTest::newRow("room for all") << FailDevice::Mode::Short << qint64(5) << true;
    QTest::newRow("short by one") << FailDevice::Mode::Short << qint64(4) << false;
    QTest::newRow("nothing written") << FailDevice::Mode::Short << qint64(0) << false;
    QTest::newRow("failing") << FailDevice::Mode::Fail << qint64(4) << false;
}

void TestSaveSetWriting::writeFullyNoticesShortWrites()
{
    QFETCH(FailDevice::Mode, mode);
    QFETCH(qint64, budget);
    QFETCH(bool, succeeds);

    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    FailDevice device(buffer, budget, mode);
    const auto result = SaveSetFiles::writeFully(device, "abcde");
    QCOMPARE(result.has_value(), !succeeds);
    if (!succeeds)
        QCOMPARE(result->number, int(FileError::WriteFailed));
}

void TestSaveSetWriting::fullDiskLeavesPreviousSet()
{
#ifdef Q_OS_LINUX
    // Mounting needs root, so the test is skipped rather than failed for other users.
    if (::geteuid() != 0)
        QSKIP("Mounting a small file system needs root");
    // The 64 KiB tmpfs is mounted over the empty temporary folder, so the previous set and the
    // failing save both live inside it.
    if (::mount("tmpfs", qPrintable(m_folder), "tmpfs", 0, "size=64k") != 0)
        QSKIP("Could not mount a small tmpfs");
    m_mounted = true;

    savePreviousSet();
    const auto result = SaveTheFile(bigRoster(), setPath());
    QVERIFY(result.has_value());
    QCOMPARE(result->number, int(FileError::WriteFailed));
    QCOMPARE(snapshot(m_folder), m_before);
#else
    QSKIP("Needs Linux to mount a small file system");
#endif
}

void TestSaveSetWriting::saveErrorMessage()
{
    QCOMPARE(SaveSetFormat::saveErrorMessage(FileError::of(FileError::PathNotFound)),
             QStringLiteral("Could not open selected file.  Error #76"));
}

void TestSaveSetWriting::setPastTheLimitIsNotWritten_data()
{
    QTest::addColumn<qsizetype>("length");
    QTest::addColumn<bool>("inSubplots");
    QTest::addColumn<bool>("fits");
    QTest::addColumn<int>("kind");
    // With Limit at 67,108,864, Limit / 8 is 8,388,608. Eight bios of 8,388,408 characters total
    // 67,107,264, which is 1,600 under the limit for everything else. Eight of exactly Limit / 8
    // reach the limit by themselves. The details row uses 8 × 20 = 160 subplot texts of Limit /
    // 160 characters each.
    constexpr qsizetype Limit = SaveSetFiles::MaxFileSize;
    QTest::newRow("roster file under the limit") << Limit / 8 - 200 << false << true << 0;
    QTest::newRow("roster file past the limit") << Limit / 8 << false << false << int(OversizeFile::RosterFile);
    QTest::newRow("details file past the limit") << Limit / 160 << true << false << int(OversizeFile::DetailsFile);
}

void TestSaveSetWriting::setPastTheLimitIsNotWritten()
{
    QFETCH(qsizetype, length);
    QFETCH(bool, inSubplots);
    QFETCH(bool, fits);
    QFETCH(int, kind);
    const Roster roster = sharedTexts(length, inSubplots);
    // oversizeFile() works on the roster alone and touches no file.
    const std::optional<OversizeFile> oversize = oversizeFile(roster);
    if (fits) {
        QCOMPARE(oversize.has_value(), false);
        // One more character, from a file to append, takes it past.
        CharacterRecord wordy = mira();
        wordy.BioText = QString(4096, u'y');
        // The second argument holds characters about to be appended; one 4,096-character bio is
        // enough to pass the limit.
        QVERIFY(oversizeFile(roster, {wordy}).has_value());
        return;
    }
    QVERIFY(oversize.has_value());
    QCOMPARE(int(oversize->kind), kind);
    const SaveSetBytes bytes = encodeSaveSet(roster);
    // The reported size must be the encoded size of the file that is too large.
    QCOMPARE(oversize->size, kind == OversizeFile::RosterFile ? bytes.roster.size() : bytes.details.size());

    savePreviousSet();
    const auto error = SaveTheFile(roster, setPath());
    QVERIFY(error.has_value());
    QCOMPARE(error->number, int(FileError::TooLarge));
    // The check comes before any file is opened, so the previous set stays untouched.
    QCOMPARE(snapshot(m_folder), m_before);
    const QString file = oversizePath(setPath(), *oversize);
    QCOMPARE(file, kind == OversizeFile::RosterFile ? setPath() : setPath() + QStringLiteral(".dat"));
    // The size is formatted with English digit grouping and the path with native separators, to
    // match the message.
    QCOMPARE(saveFailureMessage(*error),
             QStringLiteral("The roster was not saved: \"%1\" would be %2 bytes, past the 67,108,864 bytes (64 MiB) "
                            "that Kestrin reads back. Shorten some bios or subplots, or save part of the roster as "
                            "another set.")
                 .arg(QDir::toNativeSeparators(file), QLocale(QLocale::English).toString(oversize->size)));
}

QTEST_GUILESS_MAIN(TestSaveSetWriting)
#include "tst_savesetwriting.moc"
