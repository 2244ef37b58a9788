/*
 * Checks that RosterCsv turns a roster into CSV that CsvReader parses back to the expected rows,
 * and that exportRoster writes that CSV to disk. Format tests cover the header, the byte-order
 * mark, CR LF row ends, one pair of subplot columns per subplot of the widest character, and an
 * apostrophe in front of cells a spreadsheet would read as formulas. Export tests take a snapshot
 * of the folder before a failed export and require it unchanged afterwards. Failures come from bad
 * paths, a read-only file, a write callback that stops halfway, and a tiny tmpfs. Each test runs
 * in its own temporary folder from init, which cleanup unmounts and removes.
 */
#include "CsvReader.h"
#include "SaveSetSamples.h"

#include "persistence/RosterCsv.h"

#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_LINUX
#include <sys/mount.h>
#include <unistd.h>
#endif

using namespace SaveSetSamples;

namespace {

// The 17 fixed columns that start every row. Subplot pairs follow them, so Bio is column 16 and
// the first subplot name is column 17.
const QStringList CharacterHeader = {
    "Name", "Psyche", "Strength", "Endurance", "Warfare", "Luck", "Moon Stones", "Points in reserve",
    "Pattern Mastery", "Logrus Mastery", "Trump Artistry", "Shape Shifting", "Power Words", "Sorcery",
    "Conjuration", "Picture", "Bio"};

// Commas, double quotes, CR LF and lone line ends, accents, a missing
// attribute and characters with different numbers of subplots.
Roster awkwardRoster()
{
    // The values -32768 and 32767 are the two ends of the signed 16-bit range. Attribute text such
    // as "12.7" or "Amber" must come back exactly as set. Negative numbers like -3 and -7 must not
    // get the formula apostrophe.
    CharacterRecord corwin;
    corwin.Name = QStringLiteral("Corwin, Prince of Amber");
    corwin.Psyche = Attribute(QStringLiteral("Amber"));
    corwin.Strength = Attribute(QStringLiteral("12.7"));
    corwin.Endurance = Attribute(QStringLiteral("-3"));
    corwin.Warfare = Attribute(QStringLiteral("Chaos"));
    corwin.Luck = -7;
    corwin.MoonStones = 3;
    corwin.PointsInReserve = -32768;
    corwin.Pattern = 1;
    corwin.Logrus = 2;
    corwin.Trump = 3;
    corwin.ShapeShift = 4;
    corwin.PowerWords = 5;
    corwin.Sorcery = 6;
    corwin.Conjuration = 32767;
    corwin.ImageFile = QStringLiteral("/pictures/corwin, young.png");
    corwin.BioText = QStringLiteral("Raised in exile.\r\nHe said \"I walk\", and walked.\r\n");
    // Subplots are indexed from 1, and the two pairs appear in index order after Bio.
    corwin.SubplotCount = 2;
    corwin.SubplotNames[1] = QStringLiteral("Exile, again");
    corwin.SubplotText[1] = QStringLiteral("Left the \"court\"\r\nfor good");
    corwin.SubplotNames[2] = QStringLiteral("Rebma");
    corwin.SubplotText[2] = QStringLiteral("Under the sea");

    // Has no subplots, but her row still gets four empty subplot cells because the widest
    // character has two. Unset numbers read back as "0".
    CharacterRecord fiona;
    fiona.Name = QString::fromUtf8("Fiona Ærindóttir");
    // Her Psyche has no value, as an empty field of a save set gives.
    fiona.Strength = Attribute(QStringLiteral("Human"));
    fiona.Endurance = Attribute(QStringLiteral("chaos"));
    // The spaces around the value must survive, so the writer must not trim cells.
    fiona.Warfare = Attribute(QStringLiteral("  5 "));
    fiona.BioText = QString::fromUtf8("Crème brûlée, s'il vous plaît");

    // Has cells that are a lone quote and a lone comma, a null Endurance that must read as an
    // empty cell, and lone LF and lone CR line ends kept inside quoted cells.
    CharacterRecord bleys;
    bleys.Name = QStringLiteral("Bleys \"the Bold\"");
    bleys.Psyche = Attribute(QStringLiteral("\""));
    bleys.Strength = Attribute(QStringLiteral(","));
    bleys.Endurance = Attribute(QString());
    bleys.Warfare = Attribute(QStringLiteral("x"));
    bleys.BioText = QStringLiteral("one line\ntwo lines\rthree");
    bleys.SubplotCount = 1;
    bleys.SubplotNames[1] = QStringLiteral("lone\nline feed");
    bleys.SubplotText[1] = QStringLiteral("lone\rreturn");

    // The rows follow this list order, which is the order awkwardRows expects.
    return rosterOf({corwin, fiona, bleys});
}

// The header has two subplot pairs because the widest character has two, so every row has 17 + 4 =
// 21 cells. Characters with fewer subplots are padded with empty strings.
CsvReader::Rows awkwardRows()
{
    return {
        CharacterHeader + QStringList{"Subplot 1 Name", "Subplot 1 Text", "Subplot 2 Name", "Subplot 2 Text"},
        {"Corwin, Prince of Amber", "Amber", "12.7", "-3", "Chaos", "-7", "3", "-32768", "1", "2", "3", "4", "5",
         "6", "32767", "/pictures/corwin, young.png", "Raised in exile.\r\nHe said \"I walk\", and walked.\r\n",
         "Exile, again", "Left the \"court\"\r\nfor good", "Rebma", "Under the sea"},
        {QString::fromUtf8("Fiona Ærindóttir"), "", "Human", "chaos", "  5 ", "0", "0", "0", "0", "0", "0",
         "0", "0", "0", "0", "", QString::fromUtf8("Crème brûlée, s'il vous plaît"), "", "", "", ""},
        {"Bleys \"the Bold\"", "\"", ",", "", "x", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "",
         "one line\ntwo lines\rthree", "lone\nline feed", "lone\rreturn", "", ""},
    };
}

} // namespace

// Exporting the roster as CSV: every field read back as it was, the bytes and columns spreadsheets
// expect, cells that look like formulas kept as text, and an earlier file left whole when the
// export fails.
class TestRosterCsv : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void readsBackEveryField();
    void bytesForSpreadsheets();
    void subplotColumns_data();
    void subplotColumns();
    void formulaCellsStayText_data();
    void formulaCellsStayText();
    void exportReplacesAnEarlierFile();
    void failuresLeaveTheFolderAsItWas_data();
    void failuresLeaveTheFolderAsItWas();
    void readOnlyFileIsNotReplaced();
    void failingWriteKeepsTheEarlierFile();
    void fullDiskKeepsTheEarlierFile();
    void errorMessage();

private:
    // Only valid between init and cleanup, since cleanup resets m_dir.
    QString csvPath() const { return m_dir->filePath(QStringLiteral("roster.csv")); }

    // Held by pointer so that init can make a fresh folder for each test function and cleanup can
    // delete it, after any unmount.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Set only by fullDiskKeepsTheEarlierFile after its mount succeeds, so that cleanup unmounts
    // only what was mounted.
    bool m_mounted = false;
};

void TestRosterCsv::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestRosterCsv::cleanup()
{
#ifdef Q_OS_LINUX
    // The detaching unmount has to come before the reset, so the temporary folder is an ordinary
    // directory again when it is removed.
    if (m_mounted)
        ::umount2(qPrintable(m_dir->path()), MNT_DETACH);
#endif
    m_mounted = false;
    m_dir.reset();
}

void TestRosterCsv::readsBackEveryField()
{
    // This is a full round trip: bytes, then CsvReader, then rows. Quoting, line ends and accents
    // all have to survive both sides.
    const auto rows = CsvReader::readBytes(RosterCsv::formatRoster(awkwardRoster()));
    QVERIFY(rows);
    QCOMPARE(*rows, awkwardRows());
}

void TestRosterCsv::bytesForSpreadsheets()
{
    CharacterRecord mira = SaveSetSamples::mira();
    mira.Name = QString::fromUtf8("Mirà");
    mira.BioText = QStringLiteral("Exile.\r\nPattern.");
    const QByteArray bytes = RosterCsv::formatRoster(rosterOf({mira}));

    // A byte-order mark, a header row of plain names, every row ending in CR
    // LF, accents in UTF-8 and line ends kept inside quotes.
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"
                             "Name,Psyche,Strength,Endurance,Warfare,Luck,Moon Stones,Points in reserve,"
                             "Pattern Mastery,Logrus Mastery,Trump Artistry,Shape Shifting,Power Words,"
                             "Sorcery,Conjuration,Picture,Bio,Subplot 1 Name,Subplot 1 Text\r\n"));
    // The Bio is quoted because it holds CR LF. The subplot cells have no quotes because they need
    // none. The file ends in CR LF after the last row, too.
    QVERIFY(bytes.endsWith(",\"Exile.\r\nPattern.\",Exile,Left the court\r\n"));
    // The first data row starts right after the header's CR LF. The name's accent appears as its
    // UTF-8 bytes.
    QVERIFY(bytes.contains("\r\nMir\xC3\xA0,Amber,12,-3,Chaos,5,2,0,10,0,"));
    // The byte-order mark starts the file only, not each row.
    QCOMPARE(bytes.count("\xEF\xBB\xBF"), 1);
}

void TestRosterCsv::subplotColumns_data()
{
    // The expected column count is 17 + 2 × the largest subplot count. For {1, 3, 0} that is 17 +
    // 6 = 23, and for {20, 2} it is 17 + 40 = 57. With no characters the header alone still has 17
    // columns.
    QTest::addColumn<QList<int>>("subplotCounts");
    QTest::addColumn<int>("columns");

    QTest::newRow("no characters") << QList<int>{} << 17;
    QTest::newRow("no subplots") << QList<int>{0, 0} << 17;
    QTest::newRow("the largest count") << QList<int>{1, 3, 0} << 23;
    QTest::newRow("all twenty") << QList<int>{20, 2} << 57;
}

void TestRosterCsv::subplotColumns()
{
    QFETCH(QList<int>, subplotCounts);
    QFETCH(int, columns);

    QList<CharacterRecord> characters;
    for (const int count : subplotCounts) {
        CharacterRecord c;
        c.Name = QStringLiteral("c%1").arg(characters.size());
        c.SubplotCount = qint16(count);
        // Every character fills subplots 1 to count, so the cells after its count must come out
        // empty.
        for (int k = 1; k <= count; ++k) {
            c.SubplotNames[k] = QStringLiteral("name %1").arg(k);
            c.SubplotText[k] = QStringLiteral("text %1").arg(k);
        }
        characters << c;
    }

    const auto rows = CsvReader::readBytes(RosterCsv::formatRoster(rosterOf(characters)));
    QVERIFY(rows);
    // One header row plus one row per character.
    QCOMPARE(rows->size(), characters.size() + 1);
    for (const QStringList &row : *rows)
        QCOMPARE(row.size(), columns);
    // The last header cell names the highest subplot. For 57 columns that is (57 − 17) / 2 = 20,
    // giving "Subplot 20 Text".
    if (columns > 17) {
        const int last = (columns - 17) / 2;
        QCOMPARE(rows->first().last(), QStringLiteral("Subplot %1 Text").arg(last));
    }
    for (qsizetype i = 0; i < characters.size(); ++i) {
        const int count = subplotCounts.at(i);
        const QStringList &row = rows->at(i + 1);
        for (int k = 1; k <= (columns - 17) / 2; ++k) {
            const QString name = k <= count ? QStringLiteral("name %1").arg(k) : QString();
            const QString text = k <= count ? QStringLiteral("text %1").arg(k) : QString();
            // Subplot k's name sits at 15 + 2k and its text next to it. For k = 1 that is columns
            // 17 and 18.
            QCOMPARE(row.at(15 + 2 * k), name);
            QCOMPARE(row.at(16 + 2 * k), text);
        }
    }
}

void TestRosterCsv::formulaCellsStayText_data()
{
    // A leading =, +, -, @, tab or CR gets an apostrophe in front. Text that reads as a signed
    // number, such as "-10" or "+12.5", does not, but a lone "-" does. A typed "'=1" gets a second
    // apostrophe so that unguarding gives it back. "'tis" is left as it is.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("cell");

    QTest::newRow("formula") << "=HYPERLINK(\"http://x\")" << "'=HYPERLINK(\"http://x\")";
    QTest::newRow("plus") << "+1+cmd|' /C calc'!A0" << "'+1+cmd|' /C calc'!A0";
    QTest::newRow("minus") << "-2+3" << "'-2+3";
    QTest::newRow("at") << "@SUM(A1)" << "'@SUM(A1)";
    QTest::newRow("tab") << "\t=1" << "'\t=1";
    QTest::newRow("carriage return") << "\r=1" << "'\r=1";
    QTest::newRow("negative number") << "-10" << "-10";
    QTest::newRow("signed decimal") << "+12.5" << "+12.5";
    QTest::newRow("lone minus") << "-" << "'-";
    QTest::newRow("formula later in the cell") << "a=1" << "a=1";
    QTest::newRow("typed as if guarded") << "'=1" << "''=1";
    QTest::newRow("apostrophe before a word") << "'tis" << "'tis";
}

void TestRosterCsv::formulaCellsStayText()
{
    QFETCH(QString, typed);
    QFETCH(QString, cell);

    // The same text goes into Name, Psyche, Bio and the first subplot name, which are columns 0,
    // 1, 16 and 17.
    CharacterRecord c = mira();
    c.Name = typed;
    c.Psyche = Attribute(typed);
    c.BioText = typed;
    c.SubplotNames[1] = typed;
    const auto rows = CsvReader::readBytes(RosterCsv::formatRoster(rosterOf({c})));
    QVERIFY(rows);
    const QStringList &row = rows->at(1);
    for (const int column : {0, 1, 16, 17})
        QCOMPARE(row.at(column), cell);
    // Strength and Endurance keep the sample's plain numbers, so the guard does not touch numeric
    // cells next to guarded ones.
    QCOMPARE(row.at(2), QStringLiteral("12"));
    QCOMPARE(row.at(3), QStringLiteral("-3"));
    // unguardedText must undo the guard for every row, including the doubled apostrophe and the
    // unchanged "'tis".
    QCOMPARE(RosterCsv::unguardedText(cell), typed);
}

void TestRosterCsv::exportReplacesAnEarlierFile()
{
    // The earlier file is far longer than the new export, so any bytes left from it would show up
    // as extra rows.
    QVERIFY(writeBytes(csvPath(), "an earlier export, much longer than the new one will be\r\n"
                                  + QByteArray(4000, 'x')));

    // exportRoster gives std::nullopt on success and a FileError otherwise.
    QCOMPARE(RosterCsv::exportRoster(awkwardRoster(), csvPath()), std::nullopt);

    const auto rows = CsvReader::readBytes(contents(csvPath()));
    QVERIFY(rows);
    QCOMPARE(*rows, awkwardRows());
    // Only roster.csv remains, so the export leaves no other file behind in the folder.
    QCOMPARE(snapshot(m_dir->path()).keys(), QStringList{"roster.csv"});
}

void TestRosterCsv::failuresLeaveTheFolderAsItWas_data()
{
    // A missing parent folder gives PathNotFound. A target that is an existing folder gives
    // AccessFailed. A name ending in a slash gives BadFileName.
    QTest::addColumn<QString>("target"); // relative to the folder
    QTest::addColumn<int>("error");

    QTest::newRow("folder missing") << "missing/roster.csv" << int(FileError::PathNotFound);
    QTest::newRow("name is a folder") << "taken" << int(FileError::AccessFailed);
    QTest::newRow("name ends in a slash") << "roster.csv/" << int(FileError::BadFileName);
}

void TestRosterCsv::failuresLeaveTheFolderAsItWas()
{
    QFETCH(QString, target);
    QFETCH(int, error);

    // The "taken" folder lets one row aim the export at a directory. The earlier roster.csv must
    // survive every row.
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("taken")));
    QVERIFY(writeBytes(csvPath(), "earlier"));
    const auto before = snapshot(m_dir->path());

    const auto result = RosterCsv::exportRoster(awkwardRoster(), m_dir->filePath(target));

    QVERIFY(result);
    QCOMPARE(result->number, error);
    QCOMPARE(snapshot(m_dir->path()), before);
    // The folder named as the target is still a folder and was not replaced by a file.
    QVERIFY(QFileInfo(m_dir->filePath(QStringLiteral("taken"))).isDir());
}

void TestRosterCsv::readOnlyFileIsNotReplaced()
{
    QVERIFY(writeBytes(csvPath(), "earlier"));
    QVERIFY(QFile::setPermissions(csvPath(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    // Root ignores permission bits, so there is nothing to test in that case.
    if (QFileInfo(csvPath()).isWritable())
        QSKIP("Read-only files are writable for this user (root)");
    const auto before = snapshot(m_dir->path());

    // The folder itself stays writable, so the refusal depends on the file's own read-only
    // permission.
    QCOMPARE(RosterCsv::exportRoster(awkwardRoster(), csvPath()), FileError::of(FileError::PermissionDenied));
    QCOMPARE(snapshot(m_dir->path()), before);
}

void TestRosterCsv::failingWriteKeepsTheEarlierFile()
{
    QVERIFY(writeBytes(csvPath(), "earlier"));
    const auto before = snapshot(m_dir->path());

    // Half the bytes reach the file, then the device fails.
    const auto halfThenFail = [](QIODevice &device, QByteArrayView bytes) {
        device.write(bytes.data(), bytes.size() / 2);
        return std::optional(FileError::of(FileError::WriteFailed));
    };
    const auto result = RosterCsv::exportRoster(awkwardRoster(), csvPath(), halfThenFail);

    QCOMPARE(result, FileError::of(FileError::WriteFailed));
    // The half-written data must not replace the earlier file or stay behind in the folder.
    QCOMPARE(snapshot(m_dir->path()), before);
}

void TestRosterCsv::fullDiskKeepsTheEarlierFile()
{
#ifdef Q_OS_LINUX
    if (::geteuid() != 0)
        QSKIP("Mounting a small file system needs root");
    // Mounts a 64 KiB tmpfs over the temporary folder, so the earlier file written next lives on
    // it.
    if (::mount("tmpfs", qPrintable(m_dir->path()), "tmpfs", 0, "size=64k") != 0)
        QSKIP("Could not mount a small tmpfs");
    // Set right after mounting, so cleanup unmounts even if a later check fails.
    m_mounted = true;

    QVERIFY(writeBytes(csvPath(), "earlier"));
    const auto before = snapshot(m_dir->path());
    CharacterRecord talker = mira();
    // The test expects the export to run out of space. Every slot carries a 10,000-character bio.
    talker.BioText = QString(10000, u'x');
    const Roster full = rosterOf(QList<CharacterRecord>(Roster::SlotCount, talker));

    const auto result = RosterCsv::exportRoster(full, csvPath());

    QVERIFY(result);
    // Running out of space is reported as WriteFailed, like any other failed write.
    QCOMPARE(result->number, int(FileError::WriteFailed));
    QCOMPARE(snapshot(m_dir->path()), before);
#else
    QSKIP("Needs Linux to mount a small file system");
#endif
}

void TestRosterCsv::errorMessage()
{
    // The message names only the file, not its folder, and then adds a sentence for the error
    // code.
    QCOMPARE(RosterCsv::exportErrorMessage(QStringLiteral("/home/mira/party.csv"),
                                           FileError::of(FileError::PathNotFound)),
             QStringLiteral("The roster could not be exported to \"party.csv\". The folder was not found."));
}

QTEST_GUILESS_MAIN(TestRosterCsv)
#include "tst_rostercsv.moc"
