/*
 * Checks the save-set writer and reader through their public calls. A roster is saved with
 * SaveTheFile into a roster file and its ".dat" details and ".apf" powers companions, read back
 * with openSaveSet or readForAppend, and compared field by field or byte by byte with the sample
 * fixtures. Each test row runs in a fresh temporary folder that init makes and cleanup removes, so
 * no file passes from one row to the next. Random rosters from fixed seeds carry texts in either
 * encoding through a round trip. Hand-written byte strings drive the errors the reader reports and
 * the ways a companion file can be missing or cut short.
 */
#include "SaveSetSamples.h"

#include "persistence/SaveSetFiles.h"
#include "persistence/SaveSetReader.h"
#include "persistence/SaveSetWriter.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using namespace SaveSetSamples;
using SaveSetFormat::WrongHeader;

// Lets Roster serve as a column type in the data-driven rows below, which QTest keeps in QVariant.
Q_DECLARE_METATYPE(Roster)

// Saving and opening a save set with its details and powers files: the bytes of the sample sets,
// rosters that come back whole, the choice between Windows-1252 and UTF-8, open and append errors,
// missing or damaged companion files, and the cap on a file's size.
class TestSaveSet : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void writesFixtureBytes_data();
    void writesFixtureBytes();
    void readsFixture_data();
    void readsFixture();
    void randomRostersComeBack_data();
    void randomRostersComeBack();
    void rosterIsEncodedAsItsTextsWhole_data();
    void rosterIsEncodedAsItsTextsWhole();
    void textOutsideWindows1252IsSavedAsUtf8();
    void windows1252ThatLooksLikeUtf8IsSavedAsUtf8();
    void detailsFileDecidesForTheWholeSet_data();
    void detailsFileDecidesForTheWholeSet();
    void readsOlderWindows1252Files();
    void openErrors_data();
    void openErrors();
    void openErrorMessage();
    void appendBound_data();
    void appendBound();
    void appendTakesWholeCharacters();
    void companionFileProblems_data();
    void companionFileProblems();
    void companionFileProblemMessage();
    void sizeCap_data();
    void sizeCap();

private:
    // Every file a test makes goes under the current row's own temporary folder.
    QString path(const QString &name) const { return m_dir->filePath(name); }
    // Writes the three files of a set by hand, naming the companions as the roster name plus
    // ".dat" and ".apf", so the reader can be fed exact bytes.
    void writeSet(const QString &name, const QByteArray &roster, const QByteArray &details,
                  const QByteArray &powers);

    // Made afresh in init before each row and dropped in cleanup; dropping it removes the folder
    // and everything in it, as QTemporaryDir does by default.
    std::unique_ptr<QTemporaryDir> m_dir;
};

namespace {

// A roster file of one record, in the order the reader expects: header line, count, then a quoted
// name, four quoted attributes, unquoted luck (5), a quoted image file (empty here) and a quoted
// bio. The companion-file tests pair it with hand-made details and powers bytes.
const QByteArray MiraRoster = "Kestrin Version 1.0\r\n 1 \r\n\"Mira\"\r\n\"Amber\"\r\n\"12\"\r\n\"-3\"\r\n\"Chaos\"\r\n"
                              "5\r\n\"\"\r\n\"bio\"\r\n";

// Characters the random texts are made of: the field separators of the
// format, Western-European letters, and letters only UTF-8 can hold.
const QStringList WesternPieces{"a", "Z", "7", " ", "\t", ",", "\"", "\"\"", "\r", "\n", "\r\n",
                                "é", "ß", "€", "Œ", "\u0081", "ÿ", "Ã", "©"};
// Characters Windows-1252 cannot hold. The emoji also lies beyond the Basic Multilingual Plane and
// takes two UTF-16 units.
const QStringList WorldPieces{"Ω", "ж", "中", "😀", "ἀ", "\u0100"};

// Builds a text of 0 to maxLength pieces rather than characters, because pieces such as "\"\"" or
// "\r\n" are two units long. Each piece comes from WorldPieces with a chance of one in eight,
// unless westernOnly is set; in that case WorldPieces is never picked.
QString randomText(QRandomGenerator &random, int maxLength, bool westernOnly)
{
    const int pieces = random.bounded(maxLength + 1);
    QString text;
    for (int i = 0; i < pieces; ++i) {
        const bool world = !westernOnly && random.bounded(8) == 0;
        const QStringList &pool = world ? WorldPieces : WesternPieces;
        text += pool.at(random.bounded(int(pool.size())));
    }
    return text;
}

qint16 randomNumber(QRandomGenerator &random)
{
    // QRandomGenerator::bounded excludes its upper bound, so the result spans the whole qint16
    // range from -32768 through 32767, both extremes included.
    return static_cast<qint16>(random.bounded(-32768, 32768));
}

Attribute randomAttribute(QRandomGenerator &random, bool westernOnly)
{
    // One attribute in five is left as Attribute::none(); the others get a text of up to 6 pieces.
    return random.bounded(5) == 0 ? Attribute::none() : Attribute(randomText(random, 6, westernOnly));
}

// Seeding the generator makes each seed give the same roster on every run, so a failing row can be
// rerun unchanged. The roster fills anywhere from no slots to all Roster::SlotCount slots, with
// every field a set keeps.
Roster randomRoster(quint32 seed, bool westernOnly)
{
    QRandomGenerator random(seed);
    Roster roster;
    const int count = random.bounded(Roster::SlotCount + 1);
    for (int i = 0; i < count; ++i) {
        CharacterRecord c;
        c.Name = randomText(random, 12, westernOnly);
        c.Psyche = randomAttribute(random, westernOnly);
        c.Strength = randomAttribute(random, westernOnly);
        c.Endurance = randomAttribute(random, westernOnly);
        c.Warfare = randomAttribute(random, westernOnly);
        c.Luck = randomNumber(random);
        c.PointsInReserve = randomNumber(random);
        c.MoonStones = randomNumber(random);
        c.ImageFile = randomText(random, 10, westernOnly);
        c.BioText = randomText(random, 200, westernOnly);
        // Subplots are stored from index 1, so a count of k fills SubplotNames and SubplotText at
        // 1 through k; this loop never touches index 0.
        c.SubplotCount = static_cast<qint16>(random.bounded(CharacterRecord::MaxSubplots + 1));
        for (int k = 1; k <= c.SubplotCount; ++k) {
            c.SubplotNames[k] = randomText(random, 8, westernOnly);
            c.SubplotText[k] = randomText(random, 40, westernOnly);
        }
        for (qint16 *power : {&c.Pattern, &c.Logrus, &c.Trump, &c.ShapeShift, &c.PowerWords, &c.Sorcery,
                              &c.Conjuration})
            *power = randomNumber(random);
        roster.append(c);
    }
    return roster;
}

// Keeps only the fields the roster file itself holds: name, four attributes, luck, image file and
// bio. Moon stones, reserve, subplots and powers stay at their defaults, which is how a character
// comes back when neither companion file could be read.
CharacterRecord rosterFieldsOnly(const CharacterRecord &c)
{
    CharacterRecord fields;
    fields.Name = c.Name;
    fields.Psyche = c.Psyche;
    fields.Strength = c.Strength;
    fields.Endurance = c.Endurance;
    fields.Warfare = c.Warfare;
    fields.Luck = c.Luck;
    fields.ImageFile = c.ImageFile;
    fields.BioText = c.BioText;
    return fields;
}

// The characters of the twenty-subplots fixture: every subplot slot in use,
// the last one spanning two lines, and a character after it.
QList<CharacterRecord> twentySubplots()
{
    CharacterRecord plotter;
    plotter.Name = QStringLiteral("Plotter");
    plotter.Psyche = Attribute(QStringLiteral("Amber"));
    plotter.Strength = Attribute(QStringLiteral("3"));
    plotter.Endurance = Attribute(QStringLiteral("4"));
    plotter.Warfare = Attribute(QStringLiteral("Human"));
    plotter.Luck = 2;
    plotter.BioText = QStringLiteral("Twenty threads");
    plotter.MoonStones = 3;
    plotter.PointsInReserve = -2;
    plotter.SubplotCount = CharacterRecord::MaxSubplots;
    for (int k = 1; k <= CharacterRecord::MaxSubplots; ++k) {
        plotter.SubplotNames[k] = QStringLiteral("Plot %1").arg(k);
        plotter.SubplotText[k] = QStringLiteral("Step %1").arg(k);
    }
    // Set after the loop so that it replaces "Step 20". The comma and the CR LF must travel inside
    // the quoted field.
    plotter.SubplotText[20] = QStringLiteral("Last one,\r\nat last");
    plotter.Pattern = 1;
    plotter.Logrus = 2;
    plotter.Trump = 3;
    plotter.ShapeShift = 4;
    plotter.PowerWords = 5;
    plotter.Sorcery = 6;
    plotter.Conjuration = 7;

    CharacterRecord next;
    next.Name = QStringLiteral("Next");
    next.Psyche = Attribute(QStringLiteral("1"));
    next.Strength = Attribute(QStringLiteral("2"));
    next.Endurance = Attribute(QStringLiteral("3"));
    next.Warfare = Attribute(QStringLiteral("4"));
    next.PointsInReserve = 1;
    next.SubplotCount = 1;
    next.SubplotNames[1] = QStringLiteral("Tail");
    next.SubplotText[1] = QStringLiteral("Follows the twentieth");
    return {plotter, next};
}

// Unwraps a successful open. For any other result it logs a FileError if there is one and returns
// an empty set, so the comparison that follows fails with a readable message instead of std::get
// throwing std::bad_variant_access.
LoadedSaveSet loaded(const OpenResult &result)
{
    if (const auto *set = std::get_if<LoadedSaveSet>(&result))
        return *set;
    if (const auto *error = std::get_if<FileError>(&result))
        qWarning() << "open failed:" << error->number << error->description;
    return {};
}

} // namespace

void TestSaveSet::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // The row fails at once when the temporary folder cannot be made.
    QVERIFY(m_dir->isValid());
}

void TestSaveSet::cleanup()
{
    m_dir.reset();
}

void TestSaveSet::writeSet(const QString &name, const QByteArray &roster, const QByteArray &details,
                           const QByteArray &powers)
{
    // QVERIFY returns only from this helper, so the caller keeps running after a failed write; the
    // row is still marked failed.
    QVERIFY(writeBytes(path(name), roster));
    QVERIFY(writeBytes(path(name + ".dat"), details));
    QVERIFY(writeBytes(path(name + ".apf"), powers));
}

void TestSaveSet::writesFixtureBytes_data()
{
    QTest::addColumn<Roster>("roster");
    QTest::addColumn<QString>("fixtureFile");

    // Each row names a fixture roster file; its ".dat" and ".apf" companions sit beside it under
    // the same name.
    QTest::newRow("worked example") << rosterOf({mira()}) << QStringLiteral("worked-example/mira.txt");
    // An empty roster still writes all three files, as the folder listing checked below requires.
    QTest::newRow("empty roster") << Roster() << QStringLiteral("empty-roster/empty.txt");
    QTest::newRow("twenty subplots") << rosterOf(twentySubplots()) << QStringLiteral("twenty-subplots/twenty.txt");
}

void TestSaveSet::writesFixtureBytes()
{
    QFETCH(Roster, roster);
    QFETCH(QString, fixtureFile);

    // The music path is not part of the save set.
    if (!roster.isEmpty())
        roster.at(0).MusicFile = QStringLiteral("/music/theme.ogg");
    const QString target = path(QStringLiteral("set.txt"));
    // SaveTheFile returns an empty optional on success and an error otherwise, so nullopt means
    // all three files were written.
    QCOMPARE(SaveTheFile(roster, target), std::nullopt);

    QCOMPARE(contents(target), contents(fixture(fixtureFile)));
    QCOMPARE(contents(target + ".dat"), contents(fixture(fixtureFile + ".dat")));
    QCOMPARE(contents(target + ".apf"), contents(fixture(fixtureFile + ".apf")));
    // After the save the folder holds the three set files and nothing else.
    QCOMPARE(snapshot(m_dir->path()).keys(), QStringList({"set.txt", "set.txt.apf", "set.txt.dat"}));
}

void TestSaveSet::readsFixture_data()
{
    QTest::addColumn<QString>("fixtureFile");
    QTest::addColumn<QList<CharacterRecord>>("characters");

    QTest::newRow("worked example") << QStringLiteral("worked-example/mira.txt") << QList<CharacterRecord>{mira()};
    QTest::newRow("empty roster") << QStringLiteral("empty-roster/empty.txt") << QList<CharacterRecord>{};
    QTest::newRow("twenty subplots") << QStringLiteral("twenty-subplots/twenty.txt") << twentySubplots();
}

void TestSaveSet::readsFixture()
{
    QFETCH(QString, fixtureFile);
    QFETCH(QList<CharacterRecord>, characters);

    const OpenResult result = openSaveSet(fixture(fixtureFile));
    QVERIFY(std::holds_alternative<LoadedSaveSet>(result));
    QCOMPARE(std::get<LoadedSaveSet>(result).characters, characters);
    // detailsProblem stays empty only when both companion files were read whole, so a fixture must
    // give exactly its characters and no problem.
    QCOMPARE(std::get<LoadedSaveSet>(result).detailsProblem, std::nullopt);
}

void TestSaveSet::randomRostersComeBack_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<bool>("westernOnly");
    // Twelve seeds, each tried with and without characters outside Windows-1252, make 24 rows.
    for (quint32 seed = 1; seed <= 12; ++seed) {
        QTest::addRow("seed %u, world letters", seed) << seed << false;
        QTest::addRow("seed %u, western letters", seed) << seed << true;
    }
}

void TestSaveSet::randomRostersComeBack()
{
    QFETCH(quint32, seed);
    QFETCH(bool, westernOnly);

    const Roster roster = randomRoster(seed, westernOnly);
    const QString target = path(QStringLiteral("random.txt"));
    QCOMPARE(SaveTheFile(roster, target), std::nullopt);

    const LoadedSaveSet set = loaded(openSaveSet(target));
    QCOMPARE(set.detailsProblem, std::nullopt);
    QCOMPARE(set.characters.size(), roster.RosterCount());
    // Compared one record at a time, so a failure names the first character that differs.
    for (int i = 0; i < roster.RosterCount(); ++i)
        QCOMPARE(set.characters.at(i), roster.at(i));

    // Appending into an empty roster, with no slots taken, must read the same files the same way
    // as opening them.
    const LoadedSaveSet appended = loaded(readForAppend(target, 0));
    QCOMPARE(appended.detailsProblem, std::nullopt);
    QCOMPARE(appended.characters, set.characters);
}

void TestSaveSet::rosterIsEncodedAsItsTextsWhole_data()
{
    QTest::addColumn<Roster>("roster");
    QTest::addColumn<bool>("windows1252");

    // Texts past the blocks of 32 units the writer narrows at once, with
    // what it must write unit by unit or double at their edges.
    const QString run(31, u'a');
    // Puts the text both in the bio, which goes to the roster file, and in the first subplot text,
    // which goes to the details file. A second character follows so the text is not at the end of
    // either file.
    const auto withBio = [](const QString &bio) {
        CharacterRecord c = mira();
        c.BioText = bio;
        c.SubplotText[1] = bio;
        return rosterOf({c, mira()});
    };
    // The run fills units 0 to 30, so the doubled quote takes units 31 and 32, one on each side of
    // the edge of the first 32-unit block.
    QTest::newRow("quotes around a block's edge") << withBio(run + "\"\"" + run + u'"') << true;
    QTest::newRow("only quotes") << withBio(QString(70, u'"')) << true;
    QTest::newRow("typographic quotes and the euro past a block")
        << withBio(run + QStringLiteral("a’“€”") + run) << true;
    QTest::newRow("control characters with a byte of their own")
        << withBio(run + QStringLiteral("")) << true;
    QTest::newRow("Latin-1 letters, NUL and C1 with no byte") << withBio(run + QStringLiteral("é\0")) << false;
    // Two runs fill units 0 to 61, so U+FFFF is unit 62, the text's last, inside the second block.
    QTest::newRow("a character past Windows-1252 at the very end") << withBio(run + run + u'\uFFFF') << false;
    QTest::newRow("Windows-1252 that reads as UTF-8") << withBio(run + QStringLiteral("Ã©")) << false;
    for (quint32 seed = 1; seed <= 8; ++seed) {
        QTest::addRow("random roster %u, western letters", seed) << randomRoster(seed, true) << false;
        QTest::addRow("random roster %u, world letters", seed) << randomRoster(seed, false) << false;
    }
}

// The files are written field by field straight into bytes; they must be
// exactly the bytes of the files' whole texts encoded as the set is.
void TestSaveSet::rosterIsEncodedAsItsTextsWhole()
{
    QFETCH(Roster, roster);
    QFETCH(bool, windows1252);

    const SaveSetBytes written = encodeSaveSet(roster);
    const SaveSetBytes whole = encodeSaveSet(SaveSetFormat::formatSaveSet(roster));
    // The encodings are compared too, so both paths must make the same choice between Windows-1252
    // and UTF-8.
    QCOMPARE(written.encoding, whole.encoding);
    QCOMPARE(written.roster, whole.roster);
    QCOMPARE(written.details, whole.details);
    QCOMPARE(written.powers, whole.powers);
    // Rows marked false may end up in either encoding; only rows marked true must be Windows-1252.
    if (windows1252)
        QCOMPARE(written.encoding, TextEncoding::Encoding::Windows1252);
}

void TestSaveSet::textOutsideWindows1252IsSavedAsUtf8()
{
    CharacterRecord greek = mira();
    greek.Name = QStringLiteral("Ἀλέξανδρα");
    CharacterRecord western = mira();
    western.BioText = QStringLiteral("Née à Rebma – 5 €");
    const QString target = path(QStringLiteral("utf8.txt"));
    QCOMPARE(SaveTheFile(rosterOf({greek, western}), target), std::nullopt);

    // Every file of the set is UTF-8, also the Western-European bio and the
    // files that hold no letter at all.
    const QByteArray bytes = contents(target);
    // UTF-8 files are written without a byte-order mark.
    QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));
    QVERIFY(bytes.contains(QStringLiteral("\"Ἀλέξανδρα\"\r\n").toUtf8()));
    QVERIFY(bytes.contains(QStringLiteral("\"Née à Rebma – 5 €\"\r\n").toUtf8()));
    // The set still opens to the same characters, so the reader recognises UTF-8 without a mark.
    QCOMPARE(loaded(openSaveSet(target)).characters, QList<CharacterRecord>({greek, western}));

    // With the Greek name gone, the same path is now saved as Windows-1252, one byte per
    // character; the en dash and the euro sign of the bio take a single byte each.
    western.Name = QStringLiteral("René");
    QCOMPARE(SaveTheFile(rosterOf({western}), target), std::nullopt);
    QVERIFY(contents(target).contains("\"Ren\xE9\"\r\n"));
    QVERIFY(contents(target).contains("\"N\xE9\x65 \xE0 Rebma \x96 5 \x80\"\r\n"));
}

void TestSaveSet::windows1252ThatLooksLikeUtf8IsSavedAsUtf8()
{
    CharacterRecord c = mira();
    c.Name = QStringLiteral("Ã©");
    const QString target = path(QStringLiteral("mojibake.txt"));
    QCOMPARE(SaveTheFile(rosterOf({c}), target), std::nullopt);
    // The name is written as the UTF-8 bytes of "Ã©". Its two Windows-1252 bytes would form a
    // valid UTF-8 sequence and reopen as a different text, so the writer picks UTF-8 for the set.
    QVERIFY(contents(target).contains("\"\xC3\x83\xC2\xA9\"\r\n"));
    QCOMPARE(loaded(openSaveSet(target)).characters, QList<CharacterRecord>{c});
}

void TestSaveSet::detailsFileDecidesForTheWholeSet_data()
{
    QTest::addColumn<QString>("subplotName");
    QTest::newRow("outside Windows-1252") << QStringLiteral("Ἀλέξανδρα");
    QTest::newRow("Windows-1252 that looks like UTF-8") << QStringLiteral("Ã©");
}

// The files are encoded one after the other; when only the details file
// cannot be Windows-1252, the roster file written before it must not be
// either.
void TestSaveSet::detailsFileDecidesForTheWholeSet()
{
    QFETCH(QString, subplotName);
    CharacterRecord c = mira();
    // The bio goes to the roster file and fits Windows-1252; only the subplot name, in the details
    // file, needs UTF-8.
    c.BioText = QStringLiteral("Née à Rebma");
    c.SubplotCount = 1;
    c.SubplotNames[1] = subplotName;
    const QString target = path(QStringLiteral("details.txt"));
    QCOMPARE(SaveTheFile(rosterOf({c}), target), std::nullopt);

    // The roster file carries its bio in UTF-8 bytes, not in Windows-1252.
    QVERIFY(contents(target).contains(QStringLiteral("\"Née à Rebma\"\r\n").toUtf8()));
    QVERIFY(contents(SaveSetFormat::detailsFileName(target)).contains((u'"' + subplotName + u'"').toUtf8()));
    QCOMPARE(loaded(openSaveSet(target)).characters, QList<CharacterRecord>{c});
}

void TestSaveSet::readsOlderWindows1252Files()
{
    // A set written in single bytes: the name, the bio and the subplot name hold bytes above 0x7F,
    // and the quotes inside the bio are not doubled. The details give moon stones 0, reserve 0 and
    // one subplot with an empty text; the powers run 1 to 7.
    writeSet(QStringLiteral("old.txt"),
             "Kestrin Version 1.0\r\n 1 \r\n\"Ren\xE9\"\r\n\"Amber\"\r\n\"1\"\r\n\"2\"\r\n\"3\"\r\n0\r\n\"\"\r\n"
             "\"He said \"go\" \x93now\x94\"\r\n",
             "0\r\n0\r\n1\r\n\"\x80 plot\"\r\n\"\"\r\n", "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n");
    const LoadedSaveSet set = loaded(openSaveSet(path(QStringLiteral("old.txt"))));
    QCOMPARE(set.characters.size(), 1);
    QCOMPARE(set.characters.at(0).Name, QStringLiteral("René"));
    // A quote followed by more text on its line stays part of the bio. The single high bytes read
    // as Windows-1252 characters because they do not form UTF-8.
    QCOMPARE(set.characters.at(0).BioText, QStringLiteral("He said \"go\" “now”"));
    QCOMPARE(set.characters.at(0).SubplotNames[1], QStringLiteral("€ plot"));
    // Conjuration is the last of the seven power lines, so it reads 7.
    QCOMPARE(set.characters.at(0).Conjuration, qint16(7));
}

void TestSaveSet::openErrors_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("roster");
    QTest::addColumn<int>("error"); // 0: wrong header

    const QByteArray header = "Kestrin Version 1.0\r\n";
    // One roster record of eight lines; each row below builds a roster from the header, a count
    // line and copies or cuts of this record.
    const QByteArray record = "\"A\"\r\n\"1\"\r\n\"2\"\r\n\"3\"\r\n\"4\"\r\n5\r\n\"\"\r\n\"bio\"\r\n";

    QTest::newRow("file missing") << "r.txt" << QByteArray() << int(FileError::FileNotFound);
    QTest::newRow("folder missing") << "no/such/r.txt" << QByteArray() << int(FileError::PathNotFound);
    // An empty name reaches the reader as an empty path (see openErrors) and is refused as a bad
    // file name.
    QTest::newRow("name empty") << "" << QByteArray() << int(FileError::BadFileName);
    // The temporary folder itself: it exists, but it cannot be read as a file.
    QTest::newRow("name is a folder") << "." << QByteArray() << int(FileError::AccessFailed);
    // A zero-byte file ends before its header, which counts as running past the end rather than as
    // a wrong header.
    QTest::newRow("empty file") << "r.txt" << QByteArray("") << int(FileError::PastEndOfFile);
    QTest::newRow("other version") << "r.txt" << QByteArray("Kestrin Version 2.0\r\n 0 \r\n") << 0;
    // The header is matched case by case, so a lower-case header counts as a wrong one.
    QTest::newRow("header in other case") << "r.txt" << QByteArray("kestrin version 1.0\r\n 0 \r\n") << 0;
    QTest::newRow("a picture") << "r.txt" << QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16) << 0;
    QTest::newRow("header only") << "r.txt" << header << int(FileError::PastEndOfFile);
    QTest::newRow("count above the records") << "r.txt" << header + " 2 \r\n" + record
                                             << int(FileError::PastEndOfFile);
    // Each field line here is five bytes long, so the first 20 bytes hold the name and three
    // attributes, and the record stops before the fourth.
    QTest::newRow("record cut short") << "r.txt" << header + " 1 \r\n" + record.left(20)
                                      << int(FileError::PastEndOfFile);
    QTest::newRow("count 102") << "r.txt" << header + " 102 \r\n" + record.repeated(102)
                               << int(FileError::RosterFull);
    // No records follow, yet the error is RosterFull and not PastEndOfFile, because the count is
    // checked against the roster's size before any record is read.
    QTest::newRow("count 32767, no records") << "r.txt" << header + " 32767 \r\n" << int(FileError::RosterFull);
    QTest::newRow("negative count") << "r.txt" << header + "-1 \r\n" << int(FileError::NegativeCount);
    // 32767 passes the range check and 40000 does not, so this count is refused as an overflow.
    QTest::newRow("count beyond 16 bits") << "r.txt" << header + " 40000 \r\n" << int(FileError::Overflow);
    QTest::newRow("count not a number") << "r.txt" << header + " three \r\n" << int(FileError::NotANumber);
    QTest::newRow("luck not a number") << "r.txt" << header + " 1 \r\n" + QByteArray(record).replace("5\r\n", "lucky\r\n")
                                       << int(FileError::NotANumber);
    // Dropping the last three bytes removes the bio's closing quote and its line end, leaving the
    // quote open at the end of the file.
    QTest::newRow("bio never closed") << "r.txt" << header + " 1 \r\n" + record.chopped(3)
                                      << int(FileError::UnclosedQuote);
}

void TestSaveSet::openErrors()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, roster);
    QFETCH(int, error);

    // An empty name stays an empty path instead of becoming the temporary folder's own path, so
    // the bad-name case is reached.
    const QString target = fileName.isEmpty() ? QString() : path(fileName);
    // A null array means no file is written at all. QByteArray("") is empty but not null, so the
    // empty-file row does write a zero-byte file.
    if (!roster.isNull())
        QVERIFY(writeBytes(target, roster));

    const OpenResult opened = openSaveSet(target);
    // readForAppend must fail on the same files with the very same error as openSaveSet.
    const AppendResult appended = readForAppend(target, 0);
    if (error == 0) {
        QVERIFY(std::holds_alternative<WrongHeader>(opened));
        QVERIFY(std::holds_alternative<WrongHeader>(appended));
        return;
    }
    QVERIFY(std::holds_alternative<FileError>(opened));
    QCOMPARE(std::get<FileError>(opened).number, error);
    // FileError::of builds the standard error for a number; comparing against it checks the
    // description as well as the number.
    QCOMPARE(std::get<FileError>(opened), FileError::of(FileError::Number(error)));
    QVERIFY(std::holds_alternative<FileError>(appended));
    QCOMPARE(std::get<FileError>(appended), std::get<FileError>(opened));
}

void TestSaveSet::openErrorMessage()
{
    // openErrorMessage puts the description between "Error: " and "File was not opened"; the
    // description itself ends in ". ".
    QCOMPARE(SaveSetFormat::openErrorMessage(FileError::of(FileError::PastEndOfFile)),
             QStringLiteral("Error: The file ended before all its records were read. File was not opened"));
    QCOMPARE(SaveSetFormat::openErrorMessage(FileError::of(FileError::RosterFull)),
             QStringLiteral("Error: The roster holds at most 101 characters. File was not opened"));
    QCOMPARE(SaveSetFormat::wrongHeaderMessage(),
             QStringLiteral("File is not a correctly formated Kestrin save file"));
}

void TestSaveSet::appendBound_data()
{
    QTest::addColumn<int>("firstSlot");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("fits");

    // firstSlot counts the slots already filled, and a set fits when firstSlot plus count is at
    // most 101: 98 + 3 fits, while 99 + 3 does not.
    QTest::newRow("fills the last slot") << 98 << 3 << true;
    QTest::newRow("one too many") << 99 << 3 << false;
    QTest::newRow("nothing to a full roster") << 101 << 0 << true;
    QTest::newRow("one to a full roster") << 101 << 1 << false;
    QTest::newRow("101 to an empty roster") << 0 << 101 << true;
}

void TestSaveSet::appendBound()
{
    QFETCH(int, firstSlot);
    QFETCH(int, count);
    QFETCH(bool, fits);

    const QString target = path(QStringLiteral("many.txt"));
    // Saves count copies of mira() and then appends them after firstSlot filled slots.
    QCOMPARE(SaveTheFile(rosterOf(QList<CharacterRecord>(count, mira())), target), std::nullopt);
    const AppendResult result = readForAppend(target, firstSlot);
    if (fits) {
        QVERIFY(std::holds_alternative<LoadedSaveSet>(result));
        QCOMPARE(std::get<LoadedSaveSet>(result).characters, QList<CharacterRecord>(count, mira()));
        QCOMPARE(std::get<LoadedSaveSet>(result).detailsProblem, std::nullopt);
    } else {
        QVERIFY(std::holds_alternative<FileError>(result));
        // The refusal carries the bare description, without the "Error: " prefix and "File was not
        // opened" ending that openErrorMessage adds.
        QCOMPARE(std::get<FileError>(result).description,
                 QStringLiteral("The roster holds at most 101 characters. "));
    }
}

void TestSaveSet::appendTakesWholeCharacters()
{
    // Moon stones, points in reserve, subplots and powers come along, so the
    // next save keeps them.
    CharacterRecord other = mira();
    other.Name = QStringLiteral("Corin");
    other.PointsInReserve = 4;
    other.SubplotCount = 2;
    other.SubplotNames[2] = QStringLiteral("Duel");
    other.SubplotText[2] = QStringLiteral("At dawn");
    other.Sorcery = -3;
    const QString target = path(QStringLiteral("mira.txt"));
    QCOMPARE(SaveTheFile(rosterOf({mira(), other}), target), std::nullopt);
    // Five slots taken leave room for both characters.
    const LoadedSaveSet set = loaded(readForAppend(target, 5));
    QCOMPARE(set.characters, QList<CharacterRecord>({mira(), other}));
    QCOMPARE(set.detailsProblem, std::nullopt);
}

void TestSaveSet::companionFileProblems_data()
{
    QTest::addColumn<QByteArray>("details"); // null: missing
    QTest::addColumn<QByteArray>("powers");
    QTest::addColumn<QList<int>>("errors"); // details, powers; 0 when read whole
    QTest::addColumn<CharacterRecord>("expected");

    // The details give one character moon stones 2, then 0, a subplot count of 1 and that
    // subplot's name and text; the powers give Pattern 10 and six zeros.
    const QByteArray details = "2\r\n0\r\n1\r\n\"Exile\"\r\n\"Left the court\"\r\n";
    const QByteArray powers = "10\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n";
    // rosterOnly is what the roster file alone gives, with MiraRoster's "bio" as its bio; whole
    // adds both companions, withoutPowers drops Pattern and withoutDetails adds only Pattern.
    CharacterRecord rosterOnly = rosterFieldsOnly(mira());
    rosterOnly.BioText = QStringLiteral("bio");
    CharacterRecord whole = mira();
    whole.BioText = rosterOnly.BioText;
    CharacterRecord withoutPowers = whole;
    withoutPowers.Pattern = 0;
    CharacterRecord withoutDetails = rosterOnly;
    withoutDetails.Pattern = 10;

    QTest::newRow("both read") << details << powers << QList<int>{0, 0} << whole;
    QTest::newRow("details missing") << QByteArray() << powers << QList<int>{FileError::FileNotFound, 0}
                                     << withoutDetails;
    QTest::newRow("powers missing") << details << QByteArray() << QList<int>{0, FileError::FileNotFound}
                                    << withoutPowers;
    QTest::newRow("both missing") << QByteArray() << QByteArray()
                                  << QList<int>{FileError::FileNotFound, FileError::FileNotFound} << rosterOnly;
    CharacterRecord nameOnly = withoutDetails;
    nameOnly.MoonStones = 2;
    nameOnly.SubplotCount = 1;
    nameOnly.SubplotNames[1] = QStringLiteral("Exile");
    // left(17) keeps "2", "0", "1" and the quoted "Exile" but not its final LF, so the name is
    // read, the subplot's text is missing and the count of 1 stays.
    QTest::newRow("details end inside a subplot")
        << details.left(17) << powers << QList<int>{FileError::PastEndOfFile, 0} << nameOnly;
    CharacterRecord tooMany = withoutDetails;
    tooMany.MoonStones = 2;
    // 21 is one past the twenty subplots a character can hold. Moon stones read before the count
    // are kept; the subplots are not read.
    QTest::newRow("21 subplots") << QByteArray("2\r\n0\r\n21\r\n") << powers
                                 << QList<int>{FileError::SubplotCountOutOfRange, 0} << tooMany;
    QTest::newRow("negative subplots") << QByteArray("2\r\n0\r\n-1\r\n\"Exile\"\r\n\"x\"\r\n") << powers
                                       << QList<int>{FileError::SubplotCountOutOfRange, 0} << tooMany;
    CharacterRecord somePowers = whole;
    somePowers.Pattern = 10;
    // Pattern 10 and a second 0 are read before the file ends, and values read before the failure
    // stay.
    QTest::newRow("powers cut short") << details << QByteArray("10\r\n0\r\n") << QList<int>{0, FileError::PastEndOfFile}
                                      << somePowers;
    // 99999 does not fit a qint16 power, so reading stops there with Pattern already kept.
    QTest::newRow("power out of range") << details << QByteArray("10\r\n99999\r\n")
                                        << QList<int>{0, FileError::Overflow} << somePowers;
}

void TestSaveSet::companionFileProblems()
{
    QFETCH(QByteArray, details);
    QFETCH(QByteArray, powers);
    QFETCH(QList<int>, errors);
    QFETCH(CharacterRecord, expected);

    const QString target = path(QStringLiteral("set.txt"));
    // Only MiraRoster is written here; each row adds or leaves out the companion files.
    QVERIFY(writeBytes(target, MiraRoster));
    if (!details.isNull())
        QVERIFY(writeBytes(target + ".dat", details));
    if (!powers.isNull())
        QVERIFY(writeBytes(target + ".apf", powers));

    const OpenResult result = openSaveSet(target);
    QVERIFY(std::holds_alternative<LoadedSaveSet>(result));
    const LoadedSaveSet &set = std::get<LoadedSaveSet>(result);
    QCOMPARE(set.characters, QList<CharacterRecord>{expected});

    // Append reads the same files the same way, whatever slot it fills from.
    const AppendResult appended = readForAppend(target, 100);
    QVERIFY(std::holds_alternative<LoadedSaveSet>(appended));
    QCOMPARE(std::get<LoadedSaveSet>(appended).characters, set.characters);
    QCOMPARE(std::get<LoadedSaveSet>(appended).detailsProblem, set.detailsProblem);

    const QString problem = set.detailsProblem.value_or(QString());
    // A problem is reported exactly when at least one companion file failed. It names each failed
    // file along with its error's description, and it names no file that was read whole.
    QCOMPARE(set.detailsProblem.has_value(), errors != QList<int>({0, 0}));
    const QStringList files{target + ".dat", target + ".apf"};
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(problem.contains(files.at(i)), errors.at(i) != 0);
        if (errors.at(i) != 0)
            QVERIFY(problem.contains(FileError::of(FileError::Number(errors.at(i))).description));
    }
}

void TestSaveSet::companionFileProblemMessage()
{
    const QString target = path(QStringLiteral("set.txt"));
    QVERIFY(writeBytes(target, MiraRoster));
    // With the details missing and a powers file of one line, the message gives one sentence per
    // file, separated by a line break. Each sentence names the file, the error's description and
    // what is left empty.
    QVERIFY(writeBytes(target + ".apf", "1\r\n"));
    const OpenResult result = openSaveSet(target);
    QVERIFY(std::holds_alternative<LoadedSaveSet>(result));
    QCOMPARE(std::get<LoadedSaveSet>(result).detailsProblem,
             QStringLiteral("Could not read all of the details file \"%1.dat\". The file was not found. "
                            "Moon stones, points in reserve and subplots not read from it are left empty.\n"
                            "Could not read all of the powers file \"%1.apf\". The file ended before all its "
                            "records were read. Powers not read from it are left empty.")
                 .arg(target));
}

void TestSaveSet::sizeCap_data()
{
    QTest::addColumn<qint64>("size"); // -1: a special file that never ends
    QTest::addColumn<bool>("read");

    // 64 MiB, pinned here so that the two rows straddle the limit the code really uses.
    constexpr qint64 Cap = 64 * 1024 * 1024;
    QCOMPARE(SaveSetFiles::MaxFileSize, Cap);
    QTest::newRow("exactly the cap") << Cap << true;
    QTest::newRow("one byte over the cap") << Cap + 1 << false;
    // Refused before any reading, as it is no file at all.
    QTest::newRow("endless special file") << qint64(-1) << false;
}

void TestSaveSet::sizeCap()
{
    QFETCH(qint64, size);
    QFETCH(bool, read);

    // /dev/zero is a character device that never ends.
    QString target = QStringLiteral("/dev/zero");
    if (size >= 0) {
        // A sparse file: its size costs no disk.
        target = path(QStringLiteral("large.txt"));
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(size));
    } else if (!QFile::exists(target)) {
        QSKIP("Needs /dev/zero");
    }

    const auto bytes = SaveSetFiles::readWholeFile(target);
    if (read) {
        QVERIFY(std::holds_alternative<QByteArray>(bytes));
        // The size alone decides: a file of exactly the cap is read, all of it.
        QCOMPARE(std::get<QByteArray>(bytes).size(), size);
    } else {
        QVERIFY(std::holds_alternative<FileError>(bytes));
        // TooLarge carries no path, while the error for something that is not a regular file names
        // its path through FileError::about.
        QCOMPARE(std::get<FileError>(bytes), size >= 0 ? FileError::of(FileError::TooLarge)
                                                       : FileError::about(FileError::NotAFile, target));
    }
}

QTEST_GUILESS_MAIN(TestSaveSet)
#include "tst_saveset.moc"
