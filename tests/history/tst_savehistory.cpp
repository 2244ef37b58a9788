/*
 * Exercises SaveHistory, which keeps a SQLite file beside a save file and records each save as its
 * list of characters. It also exercises HistoryTimeline, which turns what SaveHistory::read
 * returns into change texts and chart points. Each test works in a fresh temporary folder made by
 * init. Results are checked through the class itself, through direct SQL with connections of the
 * test's own, and through the file's raw bytes to show it was left untouched. SaveHistory reports
 * a problem as a returned message, std::nullopt on success, or as the QString alternative of a
 * variant, and some tests fork or start python3 to put another process on the same file.
 */
#include "history/HistoryTimeline.h"
#include "history/SaveHistory.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <thread>
#include <sys/stat.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Every field other than Name and Strength is always the same, so two calls with equal arguments
// make equal records. The record sharing by content relies on this.
CharacterRecord character(const QString &name, const QString &strength = QStringLiteral("12"))
{
    CharacterRecord c;
    c.Name = name;
    c.Psyche = Attribute(QStringLiteral("Amber"));
    c.Strength = Attribute(strength);
    c.Endurance = Attribute(QStringLiteral("10"));
    c.Warfare = Attribute(QStringLiteral("10"));
    c.Luck = 3;
    c.BioText = QStringLiteral("Born in Amber.");
    return c;
}

// The saves start at this local time. Tests step from it with addSecs or addDays, so each save
// gets a distinct, ordered time.
const QDateTime Start(QDate(2026, 3, 1), QTime(20, 0));

HistoryContents readAll(SaveHistory &history)
{
    std::variant<HistoryContents, QString> read = history.read();
    // qFatal aborts the whole test run, not just the current test, when a read fails.
    if (const auto *problem = std::get_if<QString>(&read))
        qFatal("history not read: %s", qPrintable(*problem));
    return std::get<HistoryContents>(read);
}

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened, a missing one included, reads as no bytes.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs one statement on the file through a connection of the test's own.
void runSql(const QString &path, const QStringList &statements)
{
    {
        // The statements run in order on one query of the connection named test. The inner braces
        // end db and query before removeDatabase, which Qt needs to drop a connection that is no
        // longer in use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("test"));
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QSqlQuery query(db);
        for (const QString &statement : statements)
            QVERIFY2(query.exec(statement), qPrintable(statement));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("test"));
}

// The first column of each row a query gives, through a connection of the
// test's own.
QStringList queried(const QString &path, const QString &statement)
{
    QStringList column;
    {
        // A failure comes back as a one-item list holding its reason, so a QCOMPARE against the
        // expected rows prints what went wrong.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("query"));
        db.setDatabaseName(path);
        if (!db.open())
            return {QStringLiteral("not opened")};
        QSqlQuery query(db);
        if (!query.exec(statement))
            return {query.lastError().text()};
        while (query.next())
            column << query.value(0).toString();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("query"));
    return column;
}

} // namespace

// The history file kept beside a save set: each save recorded with its characters, a record stored
// once however many saves list it, the changes and chart points read from it, older saves forgotten,
// a damaged or newer file left as it is, and a kill in mid-save losing only that save.
class TestSaveHistory : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void eachRecordIsOneSave();
    void unchangedCharactersAreStoredOnce();
    void aRecordComesBackWhole();
    void changesSinceTheSaveBefore_data();
    void changesSinceTheSaveBefore();
    void chartPointsReadRankWordsAndSkipOtherTexts();
    void chartFollowsARename();
    void forgettingOlderSavesKeepsTheRest();
    void aHistoryItCannotReadIsLeftAsItIs_data();
    void aHistoryItCannotReadIsLeftAsItIs();
    void aSchemaItDidNotWriteIsLeftAsItIs_data();
    void aSchemaItDidNotWriteIsLeftAsItIs();
    void aHistoryItMayNotWriteIsReadAsItIs_data();
    void aHistoryItMayNotWriteIsReadAsItIs();
    void aFirstVersionHistoryIsReadThenMigratedOnWriting();
    void aSaveIsRowsAndTextsAnyoneCanQuery();
    void aFolderInItsPlaceIsReported();
    void noFileIsNoSavesAndIsNotCreated();
    void aKillDuringRecordingLosesOnlyThatSave();
    void aBusyHistoryIsLeftOnTheWindowsThreadAndWaitedForOffIt();

private:
    // The name is party.txt followed by .history. It matches the file name passed to record and
    // the name quoted at the start of each problem message.
    QString historyPath() const { return m_dir->filePath(QStringLiteral("party.txt.history")); }

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestSaveHistory::init()
{
    // Replacing the pointer deletes the previous QTemporaryDir, and with it the previous test's
    // folder.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestSaveHistory::eachRecordIsOneSave()
{
    SaveHistory history(historyPath());
    // record returns std::nullopt on success and a message otherwise.
    QCOMPARE(history.record({character("Mira"), character("Bleys")}, "party.txt", Start), std::nullopt);
    QCOMPARE(history.record({character("Mira")}, "party.txt", Start.addSecs(60)), std::nullopt);

    // A second SaveHistory on the same path shows that the saves are on disk, not held in the
    // first object.
    SaveHistory again(historyPath());
    const HistoryContents contents = readAll(again);
    QCOMPARE(contents.saves.size(), 2);
    QCOMPARE(contents.saves.at(0).time, Start);
    QCOMPARE(contents.saves.at(0).fileName, QStringLiteral("party.txt"));
    QCOMPARE(contents.saves.at(0).characters.size(), 2);
    QCOMPARE(contents.saves.at(0).characters.at(1).name, QStringLiteral("Bleys"));
    QCOMPARE(contents.saves.at(1).time, Start.addSecs(60));
    QCOMPARE(contents.saves.at(1).characters.size(), 1);
}

void TestSaveHistory::unchangedCharactersAreStoredOnce()
{
    QList<CharacterRecord> roster{character("Mira"), character("Bleys"), character("Corwin")};
    {
        SaveHistory history(historyPath());
        QCOMPARE(history.record(roster, "party.txt", Start), std::nullopt);
        // Only Corwin's Strength changes for the second save; the third save repeats the second.
        roster[2].Strength = Attribute(QStringLiteral("15"));
        QCOMPARE(history.record(roster, "party.txt", Start.addSecs(60)), std::nullopt);
    }
    // A new run knows nothing of the records but finds them by content.
    SaveHistory later(historyPath());
    QCOMPARE(later.record(roster, "party.txt", Start.addSecs(120)), std::nullopt);
    const HistoryContents contents = readAll(later);
    QCOMPARE(contents.saves.size(), 3);
    // Four stored records: Mira, Bleys, Corwin with 12 and Corwin with 15.
    QCOMPARE(contents.values.size(), 4);
    // Mira shares one record across saves 0 and 2, and the stronger Corwin shares one across saves
    // 1 and 2, while Corwin's two versions differ.
    QCOMPARE(contents.saves.at(0).characters.at(0).recordId, contents.saves.at(2).characters.at(0).recordId);
    QCOMPARE(contents.saves.at(1).characters.at(2).recordId, contents.saves.at(2).characters.at(2).recordId);
    QVERIFY(contents.saves.at(0).characters.at(2).recordId != contents.saves.at(1).characters.at(2).recordId);
}

void TestSaveHistory::aRecordComesBackWhole()
{
    // Mira covers edge values: a none Warfare beside a null Endurance text, CRLF and non-ASCII in
    // the bio, a 100000-character subplot, and both ends of the qint16 range.
    CharacterRecord mira = character("Mira");
    mira.Warfare = Attribute::none();
    mira.Endurance = Attribute(QString());
    mira.ImageFile = QStringLiteral("/pictures/mira.png");
    mira.BioText = QStringLiteral("Line one\r\nLine two, \"quoted\", ünïcödé ✓");
    mira.SubplotCount = 2;
    mira.SubplotNames[1] = QStringLiteral("The Pattern");
    mira.SubplotText[1] = QStringLiteral("Walked it.");
    mira.SubplotNames[2] = QStringLiteral("Rebma");
    mira.SubplotText[2] = QString(100000, u'x');
    mira.MoonStones = -7;
    mira.PointsInReserve = 32767;
    mira.Pattern = 1;
    mira.Logrus = 2;
    mira.Trump = 3;
    mira.ShapeShift = 4;
    mira.PowerWords = 5;
    mira.Sorcery = 6;
    mira.Conjuration = -32768;
    // withMusic differs from mira only in MusicFile, so an equal read-back shows that every other
    // field survives.
    CharacterRecord withMusic = mira;
    withMusic.MusicFile = QStringLiteral("/music/theme.ogg");

    SaveHistory history(historyPath());
    QCOMPARE(history.record({character("Bleys"), withMusic}, "party.txt", Start), std::nullopt);
    const HistoryContents contents = readAll(history);

    // The music path is not part of a save.
    std::variant<QList<CharacterRecord>, QString> roster = history.roster(contents.saves.at(0).id);
    QCOMPARE(std::get<QList<CharacterRecord>>(roster), (QList<CharacterRecord>{character("Bleys"), mira}));
    // character() fetches one record by its id and must agree with the roster read.
    std::variant<CharacterRecord, QString> one = history.character(contents.saves.at(0).characters.at(1).recordId);
    QCOMPARE(std::get<CharacterRecord>(one), mira);
}

void TestSaveHistory::changesSinceTheSaveBefore_data()
{
    QTest::addColumn<QList<CharacterRecord>>("before");
    QTest::addColumn<QList<CharacterRecord>>("after");
    QTest::addColumn<QString>("changes");

    CharacterRecord stronger = character("Corwin", QStringLiteral("15"));
    stronger.Luck = 4;
    CharacterRecord newBio = character("Corwin");
    newBio.BioText = QStringLiteral("Lost his memory.");

    // Each row records before and then after, and expects the text of save 1, the change since
    // save 0. An empty before still records a save, one with no characters.
    QTest::newRow("first save") << QList<CharacterRecord>() << QList<CharacterRecord>{character("Mira")}
                                << QStringLiteral("+Mira");
    // Added names come first with +, then removed names with a minus sign (not a hyphen), then
    // changed characters with each field as old→new. Mira counts as added because no Mira stood
    // before.
    QTest::newRow("added, removed, changed")
        << QList<CharacterRecord>{character("Bleys"), character("Corwin")}
        << QList<CharacterRecord>{character("Corwin", QStringLiteral("15")), character("Mira", QStringLiteral("9"))}
        << QStringLiteral("+Mira, −Bleys, Corwin STR 12→15");
    QTest::newRow("two values") << QList<CharacterRecord>{character("Corwin")} << QList<CharacterRecord>{stronger}
                                << QStringLiteral("Corwin STR 12→15 LUCK 3→4");
    // A change to the bio alone is reported only as changed, with no fields listed.
    QTest::newRow("bio only") << QList<CharacterRecord>{character("Corwin")} << QList<CharacterRecord>{newBio}
                              << QStringLiteral("Corwin changed");
    // Reordering alone is no change.
    QTest::newRow("moved only") << QList<CharacterRecord>{character("Bleys"), character("Corwin")}
                                << QList<CharacterRecord>{character("Corwin"), character("Bleys")} << QString();
    // With two of a name, the unchanged one is matched by content, so the one reported removed is
    // the one with Strength 12.
    QTest::newRow("one of two of a name kept")
        << QList<CharacterRecord>{character("Guard"), character("Guard", QStringLiteral("5"))}
        << QList<CharacterRecord>{character("Guard", QStringLiteral("5"))} << QStringLiteral("−Guard");
    // Neither Guard survives unchanged, so one is removed and the other is paired with the first
    // of the name, giving 12→7.
    QTest::newRow("one of two of a name changed")
        << QList<CharacterRecord>{character("Guard"), character("Guard", QStringLiteral("5"))}
        << QList<CharacterRecord>{character("Guard", QStringLiteral("7"))}
        << QStringLiteral("−Guard, Guard STR 12→7");
    QTest::newRow("one of two of a name changed, the other kept")
        << QList<CharacterRecord>{character("Corwin", QStringLiteral("13")), character("Corwin", QStringLiteral("21"))}
        << QList<CharacterRecord>{character("Corwin", QStringLiteral("14")), character("Corwin", QStringLiteral("21"))}
        << QStringLiteral("Corwin STR 13→14");
    // An exact match is taken first wherever it stood, so Corwin 21 is kept and 13→14 is found in
    // either order.
    QTest::newRow("the kept one of a name stood first")
        << QList<CharacterRecord>{character("Corwin", QStringLiteral("21")), character("Corwin", QStringLiteral("13"))}
        << QList<CharacterRecord>{character("Corwin", QStringLiteral("14")), character("Corwin", QStringLiteral("21"))}
        << QStringLiteral("Corwin STR 13→14");
    // The same content under a new name is a rename.
    QTest::newRow("a rename") << QList<CharacterRecord>{character("Bleys"), character("Mira")}
                              << QList<CharacterRecord>{character("Bleys"), character("Mirabel")}
                              << QStringLiteral("Mira → Mirabel");
    // A rename together with any other change reads as one character removed and another added.
    QTest::newRow("a rename and a change are a new character")
        << QList<CharacterRecord>{character("Mira")} << QList<CharacterRecord>{character("Mirabel", QStringLiteral("13"))}
        << QStringLiteral("+Mirabel, −Mira");
    CharacterRecord nullBio = character("Corwin");
    nullBio.BioText = QString();
    CharacterRecord emptyBio = character("Corwin");
    emptyBio.BioText = QStringLiteral("");
    // A null bio and an empty one compare equal once read back.
    QTest::newRow("an empty bio read back") << QList<CharacterRecord>{nullBio} << QList<CharacterRecord>{emptyBio}
                                            << QString();
    // A second Guard identical to the first counts as an addition.
    QTest::newRow("a second of a name")
        << QList<CharacterRecord>{character("Guard")}
        << QList<CharacterRecord>{character("Guard"), character("Guard")} << QStringLiteral("+Guard");
}

void TestSaveHistory::changesSinceTheSaveBefore()
{
    QFETCH(QList<CharacterRecord>, before);
    QFETCH(QList<CharacterRecord>, after);
    QFETCH(QString, changes);

    SaveHistory history(historyPath());
    QCOMPARE(history.record(before, "party.txt", Start), std::nullopt);
    QCOMPARE(history.record(after, "party.txt", Start.addSecs(60)), std::nullopt);
    const HistoryTimeline timeline(readAll(history));
    // asIs hands each text back unchanged, so the expected strings are compared as written.
    const auto asIs = [](const QString &text) { return text; };
    QCOMPARE(timeline.changes(1, asIs), changes);
}

void TestSaveHistory::chartPointsReadRankWordsAndSkipOtherTexts()
{
    SaveHistory history(historyPath());
    // Mira's Strength in each save: a number, a capitalised rank word, a word that is no rank, a
    // lower-case rank word, and a number with spaces.
    const QStringList strengths{QStringLiteral("12"), QStringLiteral("Chaos"), QStringLiteral("strong"),
                                QStringLiteral("human"), QStringLiteral(" 20 ")};
    for (int i = 0; i < strengths.size(); ++i)
        QCOMPARE(history.record({character("Bleys"), character("Mira", strengths.at(i))}, "party.txt",
                                Start.addDays(i)),
                 std::nullopt);
    // A save without Mira has no point for her.
    QCOMPARE(history.record({character("Bleys")}, "party.txt", Start.addDays(9)), std::nullopt);

    const HistoryTimeline timeline(readAll(history));
    const int strength = int(HistoryTimeline::fieldNames().indexOf(QStringLiteral("Strength")));
    // Each save at its place: 0 for the first.
    const auto at = [](int save, double value) { return QPointF(save, value); };
    // track takes a save index and a position in that save's roster, so Mira is found at position
    // 1 of save 0.
    const QString mira = timeline.track(0, 1);
    QCOMPARE(timeline.trackName(mira), QStringLiteral("Mira"));
    // The expected points are 12, -10 for Chaos, -25 for human and 20 for " 20 ". strong at save 2
    // gives no point, so its place is a gap.
    QCOMPARE(timeline.points(mira, strength), (QList<QPointF>{at(0, 12), at(1, -10), at(3, -25), at(4, 20)}));
    const int luck = int(HistoryTimeline::fieldNames().indexOf(QStringLiteral("Luck")));
    const QString bleys = timeline.track(5, 0);
    // Bleys stands in all six saves, so his Luck track has six points, the last at save 5 with
    // value 3.
    QCOMPARE(timeline.points(bleys, luck).size(), 6);
    QCOMPARE(timeline.points(bleys, luck).last(), at(5, 3));
}

// A renamed character is the same character to the chart.
void TestSaveHistory::chartFollowsARename()
{
    SaveHistory history(historyPath());
    QCOMPARE(history.record({character("Bleys"), character("Mira", "12")}, "party.txt", Start), std::nullopt);
    QCOMPARE(history.record({character("Bleys"), character("Mira", "14")}, "party.txt", Start.addDays(1)),
             std::nullopt);
    // The third save renames Mira and moves her to the front, with Strength as in the second save.
    // So the pair reads as a rename, not as a new character.
    QCOMPARE(history.record({character("Mirabel", "14"), character("Bleys")}, "party.txt", Start.addDays(2)),
             std::nullopt);
    const HistoryTimeline timeline(readAll(history));
    const int strength = int(HistoryTimeline::fieldNames().indexOf(QStringLiteral("Strength")));
    QCOMPARE(timeline.changes(2, [](const QString &text) { return text; }), QStringLiteral("Mira → Mirabel"));
    const QString mira = timeline.track(0, 1);
    QCOMPARE(timeline.track(2, 0), mira);
    // The track takes the latest name.
    QCOMPARE(timeline.trackName(mira), QStringLiteral("Mirabel"));
    QCOMPARE(timeline.points(mira, strength), (QList<QPointF>{{0, 12}, {1, 14}, {2, 14}}));
    // Bleys moves from position 0 to 1 and keeps his track.
    QCOMPARE(timeline.track(2, 1), timeline.track(0, 0));
}

void TestSaveHistory::forgettingOlderSavesKeepsTheRest()
{
    SaveHistory history(historyPath());
    CharacterRecord bleys = character("Bleys");
    for (int i = 0; i < 5; ++i) {
        // Each save gives Bleys a different 20000-character bio, all a up to all e, so every save
        // adds a large record while Mira's record is shared.
        bleys.BioText = QString(20000, QChar(u'a' + i));
        QCOMPARE(history.record({character("Mira"), bleys}, "party.txt", Start.addDays(i)), std::nullopt);
    }
    const qint64 sizeBefore = history.fileSize();
    const HistoryContents before = readAll(history);
    // Keeps the saves from index 3 on. The saves with bios a, b and c go, and their three Bleys
    // records with them, about 60000 characters in all, hence the 40000 margin on the file size.
    QCOMPARE(history.forgetOlderThan(before.saves.at(3).id), std::nullopt);

    const HistoryContents after = readAll(history);
    QCOMPARE(after.saves.size(), 2);
    QCOMPARE(after.saves.at(0).time, Start.addDays(3));
    // Mira, kept by the saves left, and the two Bleys they list.
    QCOMPARE(after.values.size(), 3);
    QVERIFY2(history.fileSize() < sizeBefore - 40000, "the space was not given back");
    const auto roster = history.roster(after.saves.at(0).id);
    // Save 3, now the first, still has its own bio of d's.
    QCOMPARE(std::get<QList<CharacterRecord>>(roster).at(1).BioText, QString(20000, u'd'));
    // The history goes on.
    QCOMPARE(history.record({character("Mira")}, "party.txt", Start.addDays(6)), std::nullopt);
    QCOMPARE(readAll(history).saves.size(), 3);
}

void TestSaveHistory::aHistoryItCannotReadIsLeftAsItIs_data()
{
    // With no statements, bytes is written as the raw file; otherwise runSql builds a SQLite file
    // from the statements and bytes is unused.
    QTest::addColumn<QStringList>("statements");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("problem");

    QTest::newRow("not a database") << QStringList() << QByteArray("Kestrin Version 1.0\r\n\"Mira\"\r\n")
                                    << QStringLiteral("party.txt.history is damaged and was left as it is");
    QTest::newRow("another database") << QStringList{QStringLiteral("CREATE TABLE notes(text)")} << QByteArray()
                                      << QStringLiteral("party.txt.history is damaged and was left as it is");
    // Version 1, which is read elsewhere, still counts as damaged when the tables are missing.
    QTest::newRow("tables missing") << QStringList{QStringLiteral("CREATE TABLE saves(id)"),
                                                   QStringLiteral("PRAGMA user_version = 1")}
                                    << QByteArray()
                                    << QStringLiteral("party.txt.history is damaged and was left as it is");
    // A version number above what the reader knows gives the newer-version message instead.
    QTest::newRow("newer") << QStringList{QStringLiteral("CREATE TABLE future(x)"), QStringLiteral("PRAGMA user_version = 3")}
                           << QByteArray()
                           << QStringLiteral(
                                  "party.txt.history was written by a newer version of Kestrin and was left as it is");
}

void TestSaveHistory::aHistoryItCannotReadIsLeftAsItIs()
{
    QFETCH(QStringList, statements);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, problem);

    if (statements.isEmpty()) {
        QFile file(historyPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    } else {
        runSql(historyPath(), statements);
    }
    // The bytes are taken before any call, so the last check can show that neither record nor read
    // changed the file.
    const QByteArray original = bytesOf(historyPath());

    SaveHistory history(historyPath());
    const std::optional<QString> recorded = history.record({character("Mira")}, "party.txt", Start);
    QVERIFY(recorded);
    // Only the start of each message is fixed; more text may follow.
    QVERIFY2(recorded->startsWith(problem), qPrintable(*recorded));
    std::variant<HistoryContents, QString> read = history.read();
    QVERIFY(std::holds_alternative<QString>(read));
    QVERIFY2(std::get<QString>(read).startsWith(problem), qPrintable(std::get<QString>(read)));
    QCOMPARE(bytesOf(historyPath()), original);
}

void TestSaveHistory::aSchemaItDidNotWriteIsLeftAsItIs_data()
{
    QTest::addColumn<QString>("statement");
    QTest::addColumn<QString>("object");

    // Were it run, the trigger would hold the recording for minutes.
    QTest::newRow("a trigger") << QStringLiteral(
        "CREATE TRIGGER slow AFTER INSERT ON saves BEGIN SELECT count(*) FROM records a, records b, records c,"
        " records d, records e, records f, records g, records h; END")
                               << QStringLiteral("a trigger slow");
    QTest::newRow("a view") << QStringLiteral("CREATE VIEW everyone AS SELECT name FROM records")
                            << QStringLiteral("a view everyone");
    QTest::newRow("another table") << QStringLiteral("CREATE TABLE notes(text)") << QStringLiteral("a table notes");
    // An added column counts as a changed table, not as a new object.
    QTest::newRow("another column") << QStringLiteral("ALTER TABLE saves ADD COLUMN note TEXT")
                                    << QStringLiteral("a changed table saves");
    QTest::newRow("an index") << QStringLiteral("CREATE INDEX by_name ON records(name)")
                              << QStringLiteral("a index by_name");
}

// A history that came with a set from elsewhere may hold what this program
// never wrote; it is neither run nor written.
void TestSaveHistory::aSchemaItDidNotWriteIsLeftAsItIs()
{
    QFETCH(QString, statement);
    QFETCH(QString, object);
    QList<CharacterRecord> roster;
    // Twenty records, so the trigger's eight-way cross join of records would count 20^8, about
    // 2.6e10 rows.
    for (int i = 0; i < 20; ++i)
        roster.append(character(QStringLiteral("Character %1").arg(i), QString::number(i)));
    {
        SaveHistory first(historyPath());
        QCOMPARE(first.record(roster, "party.txt", Start), std::nullopt);
    }
    // The foreign object is added after a normal first recording, so the rest of the schema is as
    // this program wrote it.
    runSql(historyPath(), {statement});
    const QByteArray original = bytesOf(historyPath());

    SaveHistory history(historyPath());
    const QString problem =
        QStringLiteral("party.txt.history holds %1 that Kestrin did not write and was left as it is").arg(object);
    // The second roster drops the first character, so recording it would have to write.
    QCOMPARE(history.record(roster.mid(1), "party.txt", Start.addSecs(60)), problem);
    // Unlike a refusal on a busy file, this refusal is not marked as cut short.
    QVERIFY(!history.wasCutShort());
    QCOMPARE(std::get<QString>(history.read()), problem);
    // forgetOlderThan is refused the same way.
    QCOMPARE(history.forgetOlderThan(1), problem);
    QCOMPARE(bytesOf(historyPath()), original);
    // Nor is anything waiting in the log to be folded in.
    QCOMPARE(QFileInfo(historyPath() + QStringLiteral("-wal")).size(), 0);
}

void TestSaveHistory::aHistoryItMayNotWriteIsReadAsItIs_data()
{
    QTest::addColumn<bool>("folderWritable");

    QTest::newRow("a read-only folder") << false;
    QTest::newRow("a read-only file") << true;
}

// Write-ahead logging needs its -shm file beside the history; where the
// user may not write, the history is still read as it is.
void TestSaveHistory::aHistoryItMayNotWriteIsReadAsItIs()
{
    QFETCH(bool, folderWritable);
    // Only root can take on another user's identity and change ownership, and both are needed
    // below.
    if (geteuid() != 0)
        QSKIP("Needs root: the history is read by another user, whom the test becomes.");
    constexpr uid_t Nobody = 65534;

    {
        SaveHistory history(historyPath());
        QCOMPARE(history.record({character("Mira"), character("Bleys")}, "party.txt", Start), std::nullopt);
        QCOMPARE(history.record({character("Mira")}, "party.txt", Start.addSecs(60)), std::nullopt);
    }
    // Once the writer is closed no -wal file remains, so the history holds both saves by itself.
    QVERIFY(!QFile::exists(historyPath() + QStringLiteral("-wal")));
    // Folder and file become readable but not writable by others. With folderWritable the folder
    // is handed to Nobody, who may then create files beside the history but still may not write
    // the root-owned history itself.
    QCOMPARE(chmod(QFile::encodeName(m_dir->path()).constData(), 0755), 0);
    QCOMPARE(chmod(QFile::encodeName(historyPath()).constData(), 0644), 0);
    if (folderWritable)
        QCOMPARE(chown(QFile::encodeName(m_dir->path()).constData(), Nobody, Nobody), 0);
    const QByteArray original = bytesOf(historyPath());

    // The checks run in a child that becomes Nobody, so the parent keeps its own rights.
    const pid_t child = fork();
    QVERIFY(child >= 0);
    // _exit ends the child at once without running the test framework's exit handling. setgid
    // comes before setuid because a process that has dropped root can no longer change its group.
    if (child == 0) {
        // What the child finds, as its exit status: 0 when all is as it
        // should be.
        if (setgid(Nobody) != 0 || setuid(Nobody) != 0)
            _exit(10);
        SaveHistory history(historyPath());
        std::variant<HistoryContents, QString> read = history.read();
        if (!std::holds_alternative<HistoryContents>(read))
            _exit(11);
        if (std::get<HistoryContents>(read).saves.size() != 2 || !history.isReadOnly())
            _exit(12);
        if (std::get<QList<CharacterRecord>>(history.roster(std::get<HistoryContents>(read).saves.at(1).id))
            != QList<CharacterRecord>{character("Mira")})
            _exit(13);
        // A write attempt gets the read-only message rather than an error from the database.
        if (history.record({character("Mira")}, "party.txt", Start.addSecs(120))
            != QStringLiteral("party.txt.history is read-only"))
            _exit(14);
        _exit(0);
    }
    int status = 0;
    // The parent reaps the child and needs a normal exit with status 0. The history's bytes must
    // then be as they were before the fork.
    QCOMPARE(waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0);
    QCOMPARE(bytesOf(historyPath()), original);
}

// A history of Kestrin's first version (a save's characters packed in one
// value, each record in one) is read as it is and left so, until the next
// save is recorded in it: then all of it moves to rows and texts.
void TestSaveHistory::aFirstVersionHistoryIsReadThenMigratedOnWriting()
{
    // The data file is copied so that the stored one stays as it is. The copy is then made
    // writable by its owner, whatever permissions it came with.
    QVERIFY(QFile::copy(QStringLiteral(KESTRIN_TEST_DATA_DIR "/history/party-v1.txt.history"), historyPath()));
    QVERIFY(QFile::setPermissions(historyPath(), QFile::ReadOwner | QFile::WriteOwner));
    const QByteArray original = bytesOf(historyPath());
    const auto asIs = [](const QString &text) { return text; };

    CharacterRecord mira;
    mira.Name = QStringLiteral("Mira");
    mira.Psyche = Attribute(QStringLiteral("Amber"));
    mira.Strength = Attribute(QStringLiteral("12"));
    mira.Endurance = Attribute(QStringLiteral("10"));
    mira.Luck = 3;
    mira.MoonStones = 2;
    mira.BioText = QStringLiteral("Born in Amber.");
    mira.SubplotCount = 1;
    mira.SubplotNames[1] = QStringLiteral("The Pattern");
    mira.SubplotText[1] = QStringLiteral("Walked it.");
    mira.Pattern = 1;
    CharacterRecord stronger = mira;
    stronger.Strength = Attribute(QStringLiteral("15"));
    CharacterRecord bleys;
    bleys.Name = QStringLiteral("Bleys");
    bleys.Psyche = Attribute(QStringLiteral("Chaos"));
    bleys.Strength = Attribute(QStringLiteral("20"));
    // Bleys's Endurance is a null text, and this is what makes the first version report Bleys as
    // changed in save 1.
    bleys.Endurance = Attribute(QString());
    bleys.Warfare = Attribute(QStringLiteral("Human"));
    bleys.Luck = 1;
    bleys.PointsInReserve = 5;
    bleys.Logrus = 2;
    // The three saves in the file: Mira and Bleys, then Mira with Strength 15 and Bleys, then the
    // same two in reverse order.
    const QList<QList<CharacterRecord>> rosters{{mira, bleys}, {stronger, bleys}, {bleys, stronger}};
    // The file's saves are a minute apart, starting from this UTC time.
    const QDateTime first = QDateTime(QDate(2026, 3, 1), QTime(20, 0), Qt::UTC);

    // Checks each save's time, file name and roster. It then checks that save 0 adds both
    // characters and that save 2, a reorder only, changes nothing.
    const auto checkSaves = [&](SaveHistory &history, const HistoryContents &contents) {
        QCOMPARE(contents.saves.size(), rosters.size());
        for (qsizetype save = 0; save < rosters.size(); ++save) {
            QCOMPARE(contents.saves.at(save).time, first.addSecs(60 * save));
            QCOMPARE(contents.saves.at(save).fileName, QStringLiteral("party.txt"));
            QCOMPARE(std::get<QList<CharacterRecord>>(history.roster(contents.saves.at(save).id)), rosters.at(save));
        }
        const HistoryTimeline timeline(contents);
        QCOMPARE(timeline.changes(0, asIs), QStringLiteral("+Mira, +Bleys"));
        QCOMPARE(timeline.changes(2, asIs), QString());
    };
    {
        SaveHistory history(historyPath());
        const HistoryContents contents = readAll(history);
        checkSaves(history, contents);
        // The first version told an empty text from a null one.
        QCOMPARE(HistoryTimeline(contents).changes(1, asIs), QStringLiteral("Mira STR 12→15, Bleys changed"));
    }
    // Reading alone leaves the file byte for byte as copied, still at version 1.
    QCOMPARE(bytesOf(historyPath()), original);
    QCOMPARE(queried(historyPath(), QStringLiteral("PRAGMA user_version")), QStringList{"1"});

    SaveHistory history(historyPath());
    // Recording one save moves the whole file to the current schema and adds the save.
    QCOMPARE(history.record({bleys}, "party.txt", first.addDays(1)), std::nullopt);
    HistoryContents contents = readAll(history);
    QCOMPARE(contents.saves.size(), 4);
    QCOMPARE(contents.saves.last().time, first.addDays(1));
    // The new fourth save is dropped from the contents, so checkSaves, which expects three saves,
    // can run again.
    contents.saves.removeLast();
    checkSaves(history, contents);
    const HistoryTimeline timeline(contents);
    // After the move, null and empty Endurance compare equal, so Bleys no longer shows as changed.
    QCOMPARE(timeline.changes(1, asIs), QStringLiteral("Mira STR 12→15"));
    // The file now carries the current schema version. Its records are Mira, the stronger Mira and
    // one Bleys, three in all.
    QCOMPARE(queried(historyPath(), QStringLiteral("PRAGMA user_version")),
             QStringList{QString::number(SaveHistory::SchemaVersion)});
    // The two Bleys of the first version are one record now.
    QCOMPARE(queried(historyPath(), QStringLiteral("SELECT count(*) FROM records")), QStringList{"3"});
}

// Who was in a save, and a character's bio, for anyone with sqlite3.
void TestSaveHistory::aSaveIsRowsAndTextsAnyoneCanQuery()
{
    CharacterRecord mira = character("Mira");
    mira.SubplotCount = 1;
    mira.SubplotNames[1] = QStringLiteral("Rebma");
    mira.SubplotText[1] = QStringLiteral("Under the sea.");
    SaveHistory history(historyPath());
    QCOMPARE(history.record({character("Bleys")}, "party.txt", Start), std::nullopt);
    QCOMPARE(history.record({character("Bleys"), character("Corwin")}, "party.txt", Start.addSecs(60)), std::nullopt);
    QCOMPARE(history.record({character("Corwin"), mira, character("Bleys")}, "party.txt", Start.addSecs(120)),
             std::nullopt);

    // Save ids start at 1 in a fresh file, so save = 3 is the third save, and position keeps its
    // roster order.
    QCOMPARE(queried(historyPath(), QStringLiteral("SELECT records.name FROM save_characters JOIN records"
                                                   " ON records.id = save_characters.record"
                                                   " WHERE save_characters.save = 3 ORDER BY position")),
             (QStringList{"Corwin", "Mira", "Bleys"}));
    QCOMPARE(queried(historyPath(), QStringLiteral("SELECT bio FROM records WHERE name = 'Mira'")),
             QStringList{"Born in Amber."});
    QCOMPARE(queried(historyPath(), QStringLiteral("SELECT subplots.text FROM subplots JOIN records"
                                                   " ON records.id = subplots.record WHERE records.name = 'Mira'")),
             QStringList{"Under the sea."});
    // The numeric-looking Strength 12 and the bio are both stored with SQLite type text.
    QCOMPARE(queried(historyPath(), QStringLiteral("SELECT typeof(strength) || typeof(bio) FROM records"
                                                   " WHERE name = 'Mira'")),
             QStringList{"texttext"});
}

void TestSaveHistory::aFolderInItsPlaceIsReported()
{
    // A folder takes the history's path, so the file can be neither opened nor created.
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("party.txt.history")));
    SaveHistory history(historyPath());
    QCOMPARE(history.record({character("Mira")}, "party.txt", Start), QStringLiteral("party.txt.history is not a file"));
    QCOMPARE(std::get<QString>(history.read()), QStringLiteral("party.txt.history is not a file"));
}

void TestSaveHistory::noFileIsNoSavesAndIsNotCreated()
{
    SaveHistory history(historyPath());
    QVERIFY(readAll(history).saves.isEmpty());
    // Reading must not create the file as a side effect.
    QVERIFY(!QFile::exists(historyPath()));
}

void TestSaveHistory::aKillDuringRecordingLosesOnlyThatSave()
{
    // Long transactions, so that the kill comes in the middle of one.
    QList<CharacterRecord> roster;
    // 101 characters with 10000-character bios, so each save writes about a million characters.
    for (int i = 0; i < 101; ++i) {
        CharacterRecord c = character(QStringLiteral("Character %1").arg(i));
        c.BioText = QString(10000, u'b');
        roster.append(c);
    }
    {
        SaveHistory first(historyPath());
        QCOMPARE(first.record(roster, "party.txt", Start), std::nullopt);
    }

    // The child records saves in an endless loop until it is killed; it never returns into the
    // test code.
    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        // Gone with the test, whatever becomes of it.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        SaveHistory history(historyPath());
        // Luck changes every round, so each save stores 101 new records instead of reusing earlier
        // ones.
        for (int i = 1;; ++i) {
            for (CharacterRecord &c : roster)
                c.Luck = qint16(i);
            history.record(roster, "party.txt", Start.addSecs(i));
        }
    }
    // Wait for the child to have written a few saves, then kill it.
    {
        // The watcher polls for up to 60 seconds until three saves are readable, and it is closed
        // before the kill.
        SaveHistory watcher(historyPath());
        QTRY_VERIFY_WITH_TIMEOUT(readAll(watcher).saves.size() >= 3, 60000);
    }
    QCOMPARE(kill(child, SIGKILL), 0);
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    QVERIFY(WIFSIGNALED(status));

    // A fresh object must read what survived and record on top of it. roster here is the parent's
    // copy, untouched by the child's Luck changes.
    SaveHistory after(historyPath());
    const qsizetype saves = readAll(after).saves.size();
    QCOMPARE(after.record(roster, "party.txt", Start.addDays(1)), std::nullopt);
    const HistoryContents contents = readAll(after);
    QCOMPARE(contents.saves.size(), saves + 1);
    QCOMPARE(std::get<QList<CharacterRecord>>(after.roster(contents.saves.last().id)), roster);

    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
        db.setDatabaseName(historyPath());
        QVERIFY(db.open());
        QSqlQuery check(db);
        // SQLite's integrity_check returns the single row ok for a sound file.
        QVERIFY(check.exec(QStringLiteral("PRAGMA integrity_check")) && check.next());
        QCOMPARE(check.value(0).toString(), QStringLiteral("ok"));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("check"));
}

// While another process writes the history, a recording on the window's
// thread gives up at once and says so; run again on a thread of its own, it
// waits its turn.
void TestSaveHistory::aBusyHistoryIsLeftOnTheWindowsThreadAndWaitedForOffIt()
{
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty())
        QSKIP("Needs python3, whose sqlite3 module holds the history from another process.");
    SaveHistory history(historyPath());
    QCOMPARE(history.record({character("Mira")}, "party.txt", Start), std::nullopt);

    QProcess writer;
    // The script opens the file in autocommit mode, takes the write lock with BEGIN IMMEDIATE,
    // announces it, holds the lock for 1.5 seconds and then commits.
    writer.start(python, {QStringLiteral("-c"),
                          QStringLiteral("import sqlite3, sys, time\n"
                                         "db = sqlite3.connect(sys.argv[1], isolation_level=None)\n"
                                         "db.execute('BEGIN IMMEDIATE')\n"
                                         "print('writing', flush=True)\n"
                                         "time.sleep(1.5)\n"
                                         "db.execute('COMMIT')\n"),
                          historyPath()});
    // Waiting for the printed word makes sure the lock is held before the recording is tried.
    QVERIFY(writer.waitForReadyRead(30000));
    QCOMPARE(writer.readAllStandardOutput().trimmed(), QByteArray("writing"));

    // On the window's thread the recording may not wait for the lock.
    history.limitOnWindowThread();
    const std::optional<QString> refused = history.record({character("Mira", "13")}, "party.txt", Start.addSecs(60));
    QVERIFY(refused);
    // The busy refusal is marked as cut short, unlike the refusals of a foreign schema.
    QVERIFY(history.wasCutShort());

    // recorded starts as a message, so a worker that never ran would still fail the comparison
    // with nullopt.
    std::optional<QString> recorded = QStringLiteral("not run");
    // letThreadGo and takeThread hand the history to the worker thread and back around its use
    // there.
    history.letThreadGo();
    std::thread worker([&] {
        history.takeThread();
        // Off the window's thread the same recording waits until the writer commits, and then
        // succeeds.
        recorded = history.record({character("Mira", "13")}, "party.txt", Start.addSecs(60));
        history.letThreadGo();
    });
    worker.join();
    history.takeThread();
    QCOMPARE(recorded, std::nullopt);
    QVERIFY(writer.waitForFinished(30000));
    QCOMPARE(writer.exitCode(), 0);
    // Two saves: the first one and the one the worker made; the refused attempt left nothing
    // behind.
    QCOMPARE(readAll(history).saves.size(), 2);
}

// Runs without a GUI application, since no widget is shown here.
QTEST_GUILESS_MAIN(TestSaveHistory)
#include "tst_savehistory.moc"
