#include "SaveSetSamples.h"

#include "persistence/SaveIntent.h"
#include "persistence/SaveSetReader.h"
#include "persistence/SaveSetWriter.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <functional>

#include <grp.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace SaveSetSamples;

namespace {

// The interrupted-save fixture: an old save set of "Old" and the three new
// files of a save of "New" under their temporary names; with one of the
// notes of that save in save-notes, each named after the kind of its
// digests: "xxh3-128" as this version writes it, "blake2b-256" as earlier
// versions did.
const QString Token = QStringLiteral("0123456789abcdef");
const QStringList SetFiles{"party.txt", "party.txt.apf", "party.txt.dat"};
const QString Note = QStringLiteral(".party.txt.saving");
const QString ThisVersionsNote = QStringLiteral("xxh3-128");
const QStringList NoteKinds{"blake2b-256", ThisVersionsNote};

QByteArray noteOfKind(const QString &kind)
{
    return contents(fixture(QStringLiteral("save-notes/%1.saving").arg(kind)));
}

// A note's body with the end line that makes it whole.
QByteArray sealed(const QByteArray &body)
{
    return body + "end " + QByteArray::number(qChecksum(body)) + '\n';
}

QString temporaryOf(const QString &file)
{
    return u'.' + file + u'.' + Token + QStringLiteral(".new");
}

// Files that look like the temporary files or the note but belong to the
// user or to other save sets.
const QStringList Bystanders{"party.txt.0123456789abcdef.new",   ".party.txt.0123456789ABCDEF.new",
                             ".party.txt.0123456789abcde.new",   ".party.txt.0123456789abcdef.new.txt",
                             ".other.txt.0123456789abcdef.new",  ".party.txt.dat.dat.0123456789abcdef.new",
                             ".party.txt.dat.0123456789abcdef.bak", "party.txt.saving",
                             ".party.txt.saving.bak"};

CharacterRecord oldCharacter()
{
    CharacterRecord c;
    c.Name = QStringLiteral("Old");
    c.Psyche = Attribute(QStringLiteral("1"));
    c.Strength = Attribute(QStringLiteral("2"));
    c.Endurance = Attribute(QStringLiteral("3"));
    c.Warfare = Attribute(QStringLiteral("4"));
    c.MoonStones = 1;
    c.Pattern = 1;
    return c;
}

CharacterRecord newCharacter()
{
    CharacterRecord c;
    c.Name = QStringLiteral("New");
    c.Psyche = Attribute(QStringLiteral("Amber"));
    c.Strength = Attribute(QStringLiteral("12"));
    c.Endurance = Attribute(QStringLiteral("-3"));
    c.Warfare = Attribute(QStringLiteral("Chaos"));
    c.Luck = 5;
    c.BioText = QStringLiteral("bio");
    c.MoonStones = 2;
    c.SubplotCount = 1;
    c.SubplotNames[1] = QStringLiteral("Plot");
    c.SubplotText[1] = QStringLiteral("New");
    c.Pattern = 22;
    c.Conjuration = 7;
    return c;
}

// The roster of save number g: how many characters it has and what they
// hold in each of the three files follow from g, so files of two saves never
// read as one.
Roster generation(int g)
{
    Roster roster;
    for (int i = 0; i <= g % 3; ++i) {
        CharacterRecord c = mira();
        c.Name = QStringLiteral("Generation %1").arg(g);
        c.BioText = QStringLiteral("Saved as number %1").arg(g);
        c.MoonStones = static_cast<qint16>(g);
        c.SubplotNames[1] = QString::number(g);
        c.Pattern = static_cast<qint16>(g);
        roster.append(c);
    }
    return roster;
}

QList<CharacterRecord> charactersOf(const Roster &roster)
{
    QList<CharacterRecord> characters;
    for (int i = 0; i < roster.RosterCount(); ++i)
        characters << roster.at(i);
    return characters;
}

// Users and a group of a shared party folder, for the tests that run parts
// of themselves as other users.
constexpr uid_t Alder = 4201;
constexpr uid_t Birch = 4202;
constexpr gid_t Players = 4242;
constexpr uid_t Nobody = 65534;

// What a save or an open in another process came to, as text to compare:
// "saved", the error, or the first character's name.
QByteArray outcomeOf(const std::optional<FileError> &error)
{
    return error ? QByteArray::number(error->number) + ' ' + error->description.toUtf8() : QByteArray("saved");
}

QByteArray openedOf(const OpenResult &result)
{
    if (const auto *error = std::get_if<FileError>(&result))
        return outcomeOf(std::optional<FileError>(*error));
    if (const auto *set = std::get_if<LoadedSaveSet>(&result))
        return set->characters.value(0).Name.toUtf8();
    return "wrong header";
}

// Runs work in a child process as the user uid, whose group is gid and who
// is a member of groups, and returns what it returned.
QByteArray asUser(uid_t uid, gid_t gid, const QList<gid_t> &groups, const std::function<QByteArray()> &work)
{
    int answer[2];
    if (::pipe(answer) != 0)
        return "no pipe";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(answer[0]);
        QByteArray result = "could not become the user";
        if (::setgroups(groups.size(), groups.constData()) == 0 && ::setresgid(gid, gid, gid) == 0
            && ::setresuid(uid, uid, uid) == 0) {
            ::umask(022);
            result = work();
        }
        (void)!::write(answer[1], result.constData(), result.size());
        ::_exit(0);
    }
    ::close(answer[1]);
    QByteArray result;
    char buffer[4096];
    ssize_t read = 0;
    while ((read = ::read(answer[0], buffer, sizeof buffer)) > 0)
        result.append(buffer, read);
    ::close(answer[0]);
    ::waitpid(child, nullptr, 0);
    return result;
}

struct Ownership
{
    uid_t owner;
    gid_t group;
    mode_t mode;
    friend bool operator==(const Ownership &, const Ownership &) = default;
};

Ownership ownershipOf(const QString &path)
{
    struct stat status = {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return {};
    return {status.st_uid, status.st_gid, mode_t(status.st_mode & 07777)};
}

QStringList setFilesOf(const QString &roster)
{
    return {roster, roster + QStringLiteral(".dat"), roster + QStringLiteral(".apf")};
}

} // namespace

// A save stopped at any moment leaves one whole save set: the next open or
// save finishes it from its note or drops its temporary files.
class TestCrashSafeSave : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void killedSavesLeaveOneWholeSave();
    void noteIsReadAsEachVersionWroteIt_data();
    void noteIsReadAsEachVersionWroteIt();
    void wholeNoteIsFinished_data();
    void wholeNoteIsFinished();
    void unfinishableSaveIsDropped_data();
    void unfinishableSaveIsDropped();
    void appendAndSaveFinishFirst();
    void twoCopiesSaveOneSetInTurn();
    void unwritableFolderReadsTheDecidedSave();
    void longNameIsRefusedWhole_data();
    void longNameIsRefusedWhole();
    void stickyFolderKeepsAnotherUsersSet_data();
    void stickyFolderKeepsAnotherUsersSet();
    void noteNobodyHereMayClearIsReported();
    void groupSharedSetKeepsItsGroup();
    void readingWithoutTheLockIsOneWholeSave_data();
    void readingWithoutTheLockIsOneWholeSave();

private:
    QString path(const QString &name) const { return m_dir->filePath(name); }
    void copyFixture(const QString &noteKind = ThisVersionsNote);
    void openWholeGeneration(const QString &target, int &g);
    void renameOver(const QString &from, const QString &to);
    QString sharedFolder(mode_t mode, uid_t owner, gid_t group);

    std::unique_ptr<QTemporaryDir> m_dir;
    bool m_mounted = false;
};

void TestCrashSafeSave::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestCrashSafeSave::cleanup()
{
    if (m_mounted)
        ::umount2(QFile::encodeName(m_dir->path()).constData(), MNT_DETACH);
    m_mounted = false;
    m_dir.reset();
}

void TestCrashSafeSave::copyFixture(const QString &noteKind)
{
    const QDir source(fixture(QStringLiteral("interrupted-save")));
    const QStringList names = source.entryList(QDir::Files | QDir::Hidden);
    QCOMPARE(names.size(), 6);
    for (const QString &name : names)
        QVERIFY(QFile::copy(source.filePath(name), path(name)));
    QVERIFY(writeBytes(path(Note), noteOfKind(noteKind)));
}

// Opens the set at target, which must be one whole save of generation(g).
void TestCrashSafeSave::openWholeGeneration(const QString &target, int &g)
{
    const OpenResult result = openSaveSet(target);
    if (const auto *error = std::get_if<FileError>(&result))
        QFAIL(qPrintable(error->description));
    QVERIFY(std::holds_alternative<LoadedSaveSet>(result));
    const LoadedSaveSet &set = std::get<LoadedSaveSet>(result);
    QCOMPARE(set.detailsProblem, std::nullopt);
    g = set.characters.value(0).MoonStones;
    QCOMPARE(set.characters, charactersOf(generation(g)));
}

void TestCrashSafeSave::renameOver(const QString &from, const QString &to)
{
    QVERIFY(QFile::remove(path(to)));
    QVERIFY(QFile::rename(path(from), path(to)));
}

void TestCrashSafeSave::killedSavesLeaveOneWholeSave()
{
    constexpr int Rounds = 40;
    constexpr int SavesPerRound = 500; // keeps every generation within 16 bits
    const QString target = path(QStringLiteral("party.txt"));
    QCOMPARE(SaveTheFile(generation(SavesPerRound), target), std::nullopt);

    int interrupted = 0;
    for (int round = 1; round <= Rounds; ++round) {
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            for (int k = 1; k < SavesPerRound; ++k)
                SaveTheFile(generation(round * SavesPerRound + k), target);
            ::_exit(0);
        }
        ::usleep(QRandomGenerator::global()->bounded(20001));
        ::kill(child, SIGKILL);
        QCOMPARE(::waitpid(child, nullptr, 0), child);
        if (snapshot(m_dir->path()).size() > 3)
            ++interrupted;

        int g = -1;
        openWholeGeneration(target, g);
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(g >= round * SavesPerRound, "an open went back to an older save");
        QCOMPARE(snapshot(m_dir->path()).keys(), SetFiles);

        QCOMPARE(SaveTheFile(generation((round + 1) * SavesPerRound), target), std::nullopt);
        QCOMPARE(snapshot(m_dir->path()).keys(), SetFiles);
    }
    qInfo("%d of %d saves were killed halfway", interrupted, Rounds);
}

void TestCrashSafeSave::noteIsReadAsEachVersionWroteIt_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<SaveIntent::DigestKind>("digests");

    QTest::newRow("earlier versions: BLAKE2b-256, no kind line") << "blake2b-256" << SaveIntent::DigestKind::Blake2b_256;
    QTest::newRow("this version: XXH3-128") << ThisVersionsNote << SaveIntent::DigestKind::Xxh3_128;
}

void TestCrashSafeSave::noteIsReadAsEachVersionWroteIt()
{
    QFETCH(QString, kind);
    QFETCH(SaveIntent::DigestKind, digests);

    const QByteArray note = noteOfKind(kind);
    SaveIntent::Intent written{Token, {77, 24, 22}, {}, digests};
    for (const QString file : {"party.txt", "party.txt.dat", "party.txt.apf"}) {
        written.digests << SaveIntent::digestOf(contents(fixture(QStringLiteral("interrupted-save/") + temporaryOf(file))),
                                                digests);
    }
    const auto read = SaveIntent::decode(note, 3);
    QVERIFY(read);
    QCOMPARE(read->token, Token);
    QCOMPARE(read->sizes, written.sizes);
    QCOMPARE(read->kind, digests);
    QCOMPARE(read->digests, written.digests);
    if (kind == ThisVersionsNote)
        QCOMPARE(SaveIntent::encode(written), note);
    QCOMPARE(SaveIntent::temporaryPath(QStringLiteral("/saves/party.txt.dat"), Token),
             QStringLiteral("/saves/.party.txt.dat.0123456789abcdef.new"));
    QCOMPARE(SaveIntent::notePath(QStringLiteral("/saves/party.txt")), QStringLiteral("/saves/.party.txt.saving"));
}

void TestCrashSafeSave::wholeNoteIsFinished_data()
{
    QTest::addColumn<QString>("noteKind");
    QTest::addColumn<int>("alreadyInPlace"); // files renamed before the save stopped

    for (const QString &kind : NoteKinds) {
        const QByteArray note = kind.toLatin1() + " note, ";
        QTest::newRow(note + "stopped before the first rename") << kind << 0;
        QTest::newRow(note + "stopped after the roster file") << kind << 1;
        QTest::newRow(note + "stopped after the details file") << kind << 2;
        QTest::newRow(note + "stopped before removing the note") << kind << 3;
    }
}

void TestCrashSafeSave::wholeNoteIsFinished()
{
    QFETCH(QString, noteKind);
    QFETCH(int, alreadyInPlace);

    copyFixture(noteKind);
    const QStringList inSavingOrder{"party.txt", "party.txt.dat", "party.txt.apf"};
    for (int i = 0; i < alreadyInPlace; ++i)
        renameOver(temporaryOf(inSavingOrder.at(i)), inSavingOrder.at(i));

    const OpenResult result = openSaveSet(path(QStringLiteral("party.txt")));
    QVERIFY(std::holds_alternative<LoadedSaveSet>(result));
    QCOMPARE(std::get<LoadedSaveSet>(result).characters, QList<CharacterRecord>{newCharacter()});
    QCOMPARE(std::get<LoadedSaveSet>(result).detailsProblem, std::nullopt);
    QCOMPARE(snapshot(m_dir->path()).keys(), SetFiles);
}

void TestCrashSafeSave::unfinishableSaveIsDropped_data()
{
    QTest::addColumn<QByteArray>("note"); // null: no note
    QTest::addColumn<QString>("lostTemporary");
    QTest::addColumn<QString>("grownTemporary");
    QTest::addColumn<QString>("alteredTemporary"); // same size, other bytes

    const QByteArray whole = noteOfKind(ThisVersionsNote);
    QVERIFY(whole.endsWith("\nend 36555\n"));
    const QByteArray body = whole.left(whole.indexOf("end "));
    const QString none;
    QTest::newRow("no note") << QByteArray() << none << none << none;
    QTest::newRow("note empty") << QByteArray("") << none << none << none;
    QTest::newRow("note cut in the token") << whole.left(30) << none << none << none;
    QTest::newRow("note without its end line") << body << none << none << none;
    QTest::newRow("note without its last line end") << whole.chopped(1) << none << none << none;
    QTest::newRow("checksum wrong") << whole.chopped(2) + "9\n" << none << none << none;
    QTest::newRow("note without digests")
        << QByteArray("Kestrin save in progress\n0123456789abcdef\n77 24 22\nend 7148\n") << none << none << none;
    QTest::newRow("digests of an unknown kind")
        << sealed(QByteArray(body).replace("xxh3-128", "xxh3-127")) << none << none << none;
    QTest::newRow("digests too long for their kind")
        << sealed(QByteArray(body).replace(" 756b", " 00756b")) << none << none << none;
    for (const QString &kind : NoteKinds) {
        const QByteArray note = noteOfKind(kind);
        const QByteArray row = kind.toLatin1() + " note, ";
        QTest::newRow(row + "a new file lost") << note << temporaryOf(QStringLiteral("party.txt")) << none << none;
        QTest::newRow(row + "a new file of another size")
            << note << none << temporaryOf(QStringLiteral("party.txt.dat")) << none;
        QTest::newRow(row + "a new file of other bytes")
            << note << none << none << temporaryOf(QStringLiteral("party.txt.apf"));
    }
}

void TestCrashSafeSave::unfinishableSaveIsDropped()
{
    QFETCH(QByteArray, note);
    QFETCH(QString, lostTemporary);
    QFETCH(QString, grownTemporary);
    QFETCH(QString, alteredTemporary);

    copyFixture();
    for (const QString &name : Bystanders)
        QVERIFY(writeBytes(path(name), "not ours"));
    QVERIFY(QFile::remove(path(Note)));
    if (!note.isNull())
        QVERIFY(writeBytes(path(Note), note));
    if (!lostTemporary.isEmpty())
        QVERIFY(QFile::remove(path(lostTemporary)));
    if (!grownTemporary.isEmpty())
        QVERIFY(writeBytes(path(grownTemporary), contents(path(grownTemporary)) + "x"));
    if (!alteredTemporary.isEmpty()) {
        QByteArray bytes = contents(path(alteredTemporary));
        bytes[bytes.size() - 3] = '9';
        QVERIFY(writeBytes(path(alteredTemporary), bytes));
    }

    const OpenResult result = openSaveSet(path(QStringLiteral("party.txt")));
    QVERIFY(std::holds_alternative<LoadedSaveSet>(result));
    QCOMPARE(std::get<LoadedSaveSet>(result).characters, QList<CharacterRecord>{oldCharacter()});
    QCOMPARE(std::get<LoadedSaveSet>(result).detailsProblem, std::nullopt);
    QStringList left = SetFiles + Bystanders;
    left.sort();
    QCOMPARE(snapshot(m_dir->path()).keys(), left);
    for (const QString &name : Bystanders)
        QCOMPARE(contents(path(name)), QByteArray("not ours"));
}

void TestCrashSafeSave::appendAndSaveFinishFirst()
{
    copyFixture();
    const AppendResult appended = readForAppend(path(QStringLiteral("party.txt")), 0);
    QVERIFY(std::holds_alternative<LoadedSaveSet>(appended));
    QCOMPARE(std::get<LoadedSaveSet>(appended).characters, QList<CharacterRecord>{newCharacter()});
    QCOMPARE(snapshot(m_dir->path()).keys(), SetFiles);

    m_dir = std::make_unique<QTemporaryDir>();
    copyFixture();
    QCOMPARE(SaveTheFile(rosterOf({mira()}), path(QStringLiteral("party.txt"))), std::nullopt);
    QCOMPARE(snapshot(m_dir->path()).keys(), SetFiles);
    QCOMPARE(contents(path(QStringLiteral("party.txt.dat"))), contents(fixture("worked-example/mira.txt.dat")));
}

void TestCrashSafeSave::twoCopiesSaveOneSetInTurn()
{
    constexpr int Copies = 2;
    constexpr int SavesPerCopy = 40;
    const QString target = path(QStringLiteral("party.txt"));
    QCOMPARE(SaveTheFile(generation(0), target), std::nullopt);

    QList<pid_t> copies;
    for (int copy = 1; copy <= Copies; ++copy) {
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            int failed = 0;
            for (int k = 1; k <= SavesPerCopy; ++k) {
                if (const std::optional<FileError> error = SaveTheFile(generation(copy * 100 + k), target)) {
                    qWarning("copy %d, save %d: error %d %s", copy, k, int(error->number),
                             qPrintable(error->description));
                    ++failed;
                }
                // Some time between saves, as a user gives.
                ::usleep(QRandomGenerator::global()->bounded(20001));
            }
            ::_exit(failed);
        }
        copies << child;
    }
    // A third copy opens the set while the two save it.
    int opens = 0;
    QList<pid_t> running = copies;
    while (!running.isEmpty()) {
        int g = -1;
        openWholeGeneration(target, g);
        if (QTest::currentTestFailed())
            return;
        ++opens;
        for (qsizetype i = running.size() - 1; i >= 0; --i) {
            int status = 0;
            if (::waitpid(running.at(i), &status, WNOHANG) == running.at(i)) {
                QVERIFY(WIFEXITED(status));
                QCOMPARE(WEXITSTATUS(status), 0); // every save of that copy succeeded
                running.removeAt(i);
            }
        }
    }
    qInfo("%d opens while two copies saved", opens);
    const int last = std::get<LoadedSaveSet>(openSaveSet(target)).characters.value(0).MoonStones;
    QVERIFY(last == 100 + SavesPerCopy || last == 200 + SavesPerCopy);
    QCOMPARE(snapshot(m_dir->path()).keys(), SetFiles);
}

// Runs openSaveSet in a child process that cannot write the folder (as
// another user when the test runs as the superuser, who may write anywhere):
// whether it read the fixture's new save whole, without a problem.
void TestCrashSafeSave::unwritableFolderReadsTheDecidedSave()
{
    copyFixture();
    renameOver(temporaryOf(QStringLiteral("party.txt")), QStringLiteral("party.txt"));
    const auto before = snapshot(m_dir->path());
    QCOMPARE(::chmod(QFile::encodeName(m_dir->path()).constData(), 0555), 0);

    int answer[2];
    QCOMPARE(::pipe(answer), 0);
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        ::close(answer[0]);
        constexpr uid_t Nobody = 65534;
        char verdict = 'x';
        if (::geteuid() == 0 && (::setgid(Nobody) != 0 || ::setuid(Nobody) != 0))
            verdict = 'u';
        else if (::access(QFile::encodeName(m_dir->path()).constData(), W_OK) == 0)
            verdict = 'w';
        else {
            const OpenResult result = openSaveSet(path(QStringLiteral("party.txt")));
            const auto *set = std::get_if<LoadedSaveSet>(&result);
            if (set && !set->detailsProblem && set->characters == QList<CharacterRecord>{newCharacter()})
                verdict = 'y';
            else
                verdict = 'n';
        }
        (void)!::write(answer[1], &verdict, 1);
        ::_exit(0);
    }
    ::close(answer[1]);
    char verdict = 0;
    const bool answered = ::read(answer[0], &verdict, 1) == 1;
    ::close(answer[0]);
    ::waitpid(child, nullptr, 0);
    QCOMPARE(::chmod(QFile::encodeName(m_dir->path()).constData(), 0700), 0);
    QVERIFY(answered);
    if (verdict == 'u' || verdict == 'w')
        QSKIP("No user here is kept from writing the folder");
    QCOMPARE(verdict, 'y');
    // Nothing could be finished, so all stays for an open that can.
    QCOMPARE(snapshot(m_dir->path()), before);
}

// A folder under the test's own for other users to work in.
QString TestCrashSafeSave::sharedFolder(mode_t mode, uid_t owner, gid_t group)
{
    const QString folder = path(QStringLiteral("shared"));
    if (!QDir().mkdir(folder) || ::chmod(QFile::encodeName(m_dir->path()).constData(), 0755) != 0
        || ::chown(QFile::encodeName(folder).constData(), owner, group) != 0
        || ::chmod(QFile::encodeName(folder).constData(), mode) != 0)
        return QString();
    return folder;
}

void TestCrashSafeSave::longNameIsRefusedWhole_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("252 ASCII bytes") << QString(248, u'x') + QStringLiteral(".txt");
    QTest::newRow("255 ASCII bytes") << QString(251, u'x') + QStringLiteral(".txt");
    QTest::newRow("252 bytes of accents") << QString(124, u'\u00e9') + QStringLiteral(".txt");
}

// A name the folder takes, beside which ".dat" does not fit: the save is
// refused before anything is written, again and again, and the folder's
// other sets save and open as before.
void TestCrashSafeSave::longNameIsRefusedWhole()
{
    QFETCH(QString, name);
    const QString party = path(QStringLiteral("party.txt"));
    QCOMPARE(SaveTheFile(generation(1), party), std::nullopt);
    const auto before = snapshot(m_dir->path());
    const QString roster = path(name);

    const FileError tooLong = FileError::about(FileError::NameTooLong, roster + QStringLiteral(".dat"));
    QVERIFY(SaveSetFormat::saveErrorMessage(tooLong).contains(u'"' + roster + QStringLiteral(".dat\"")));
    for (int attempt = 0; attempt < 2; ++attempt) {
        QCOMPARE(SaveTheFile(rosterOf({newCharacter()}), roster), tooLong);
        QCOMPARE(snapshot(m_dir->path()), before);
    }
    const OpenResult opened = openSaveSet(roster);
    QVERIFY(std::holds_alternative<FileError>(opened));
    QCOMPARE(std::get<FileError>(opened).number, int(FileError::FileNotFound));

    QCOMPARE(SaveTheFile(generation(2), party), std::nullopt);
    int g = -1;
    openWholeGeneration(party, g);
    QCOMPARE(g, 2);
    QCOMPARE(snapshot(m_dir->path()).keys(), SetFiles);
}

void TestCrashSafeSave::stickyFolderKeepsAnotherUsersSet_data()
{
    QTest::addColumn<uid_t>("folderOwner");
    QTest::addColumn<bool>("alderMaySave");
    QTest::newRow("Alder saves Birch's set") << uid_t(0) << false;
    QTest::newRow("the folder's owner saves it") << Alder << true;
}

// In a folder with the sticky bit only a file's owner (or the folder's)
// may replace it: another user's save is refused before anything is
// written, and the owner saves on as before.
void TestCrashSafeSave::stickyFolderKeepsAnotherUsersSet()
{
    QFETCH(uid_t, folderOwner);
    QFETCH(bool, alderMaySave);
    if (::geteuid() != 0)
        QSKIP("Saving as other users needs the superuser");
    const QString folder = sharedFolder(01777, folderOwner, 0);
    QVERIFY(!folder.isEmpty());
    const QString party = folder + QStringLiteral("/party.txt");
    const auto save = [&](const Roster &roster) {
        return [&, roster] { return outcomeOf(SaveTheFile(roster, party)); };
    };
    const auto open = [&] { return openedOf(openSaveSet(party)); };

    QCOMPARE(asUser(Birch, Birch, {}, save(rosterOf({mira()}))), QByteArray("saved"));
    // Birch lets everyone write the files; the folder still keeps them his.
    for (const QString &file : setFilesOf(party))
        QCOMPARE(::chmod(QFile::encodeName(file).constData(), 0666), 0);
    const auto before = snapshot(folder);
    const QByteArray alders = asUser(Alder, Alder, {}, save(rosterOf({newCharacter()})));
    if (alderMaySave) {
        QCOMPARE(alders, QByteArray("saved"));
        QCOMPARE(asUser(Birch, Birch, {}, open), QByteArray("New"));
        return;
    }
    QCOMPARE(alders, outcomeOf(std::optional<FileError>(FileError::about(FileError::OwnedByAnother, party))));
    QCOMPARE(snapshot(folder), before);
    QCOMPARE(asUser(Alder, Alder, {}, open), QByteArray("Mira"));

    CharacterRecord second = mira();
    second.Name = QStringLiteral("Second");
    QCOMPARE(asUser(Birch, Birch, {}, save(rosterOf({second}))), QByteArray("saved"));
    QCOMPARE(asUser(Birch, Birch, {}, open), QByteArray("Second"));
    QCOMPARE(snapshot(folder).keys(), SetFiles);
}

// A save another user's copy decided and could not put in place (as an
// earlier Kestrin left them in a sticky folder): the set's owner may neither
// finish nor remove its note, so an open or a save names it and reads or
// writes nothing; the user who left it clears it by opening the set.
void TestCrashSafeSave::noteNobodyHereMayClearIsReported()
{
    if (::geteuid() != 0)
        QSKIP("Saving as other users needs the superuser");
    const QString folder = sharedFolder(01777, 0, 0);
    QVERIFY(!folder.isEmpty());
    const QString party = folder + QStringLiteral("/party.txt");
    QCOMPARE(asUser(Birch, Birch, {}, [&] { return outcomeOf(SaveTheFile(rosterOf({mira()}), party)); }),
             QByteArray("saved"));
    const QByteArray leftBehind = asUser(Alder, Alder, {}, [&] {
        const SaveSetBytes bytes = encodeSaveSet(rosterOf({newCharacter()}));
        const QList<QByteArray> files{bytes.roster, bytes.details, bytes.powers};
        SaveIntent::Intent intent{Token, {}, {}};
        for (qsizetype i = 0; i < files.size(); ++i) {
            if (!writeBytes(SaveIntent::temporaryPath(setFilesOf(party).at(i), Token), files.at(i)))
                return QByteArray("not written");
            intent.sizes << files.at(i).size();
            intent.digests << SaveIntent::digestOf(files.at(i));
        }
        return writeBytes(SaveIntent::notePath(party), SaveIntent::encode(intent)) ? QByteArray("left")
                                                                                  : QByteArray("not written");
    });
    QCOMPARE(leftBehind, QByteArray("left"));
    const auto before = snapshot(folder);

    const QByteArray stuck =
        outcomeOf(std::optional<FileError>(FileError::about(FileError::StuckNote, SaveIntent::notePath(party))));
    QCOMPARE(asUser(Birch, Birch, {}, [&] { return openedOf(openSaveSet(party)); }), stuck);
    QCOMPARE(asUser(Birch, Birch, {}, [&] { return outcomeOf(SaveTheFile(generation(1), party)); }), stuck);
    QCOMPARE(snapshot(folder), before);

    QCOMPARE(asUser(Alder, Alder, {}, [&] { return openedOf(openSaveSet(party)); }), QByteArray("Mira"));
    QCOMPARE(snapshot(folder).keys(), SetFiles);
    QCOMPARE(asUser(Birch, Birch, {}, [&] { return outcomeOf(SaveTheFile(generation(1), party)); }),
             QByteArray("saved"));
}

// Birch's set, group players and writable by the group, saved by Alder, a
// member of players: the new files keep the group (not the owner, which only
// the superuser may give), so that Birch can save after Alder.
void TestCrashSafeSave::groupSharedSetKeepsItsGroup()
{
    if (::geteuid() != 0)
        QSKIP("Saving as other users needs the superuser");
    const QString folder = sharedFolder(0775, 0, Players);
    QVERIFY(!folder.isEmpty());
    const QString party = folder + QStringLiteral("/party.txt");
    const auto save = [&](const QString &name) {
        return [&, name] {
            CharacterRecord c = mira();
            c.Name = name;
            return outcomeOf(SaveTheFile(rosterOf({c}), party));
        };
    };
    QCOMPARE(asUser(Birch, Birch, {Players}, save(QStringLiteral("Birch's"))), QByteArray("saved"));
    for (const QString &file : setFilesOf(party)) {
        QCOMPARE(::chown(QFile::encodeName(file).constData(), uid_t(-1), Players), 0);
        QCOMPARE(::chmod(QFile::encodeName(file).constData(), 0664), 0);
    }

    QCOMPARE(asUser(Alder, Alder, {Players}, save(QStringLiteral("Alder's"))), QByteArray("saved"));
    for (const QString &file : setFilesOf(party))
        QCOMPARE(ownershipOf(file), (Ownership{Alder, Players, 0664}));
    QCOMPARE(asUser(Birch, Birch, {Players}, save(QStringLiteral("Birch's again"))), QByteArray("saved"));
    for (const QString &file : setFilesOf(party))
        QCOMPARE(ownershipOf(file), (Ownership{Birch, Players, 0664}));
    QCOMPARE(asUser(Alder, Alder, {Players}, [&] { return openedOf(openSaveSet(party)); }),
             QByteArray("Birch's again"));
}

void TestCrashSafeSave::readingWithoutTheLockIsOneWholeSave_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("a save set") << "party.txt";
    QTest::newRow("an auto-save set") << "AutoSaveFiles";
}

// A user who may read the folder but not write it takes no lock: while the
// folder's owner saves one generation after another, each with its number
// in all three files, every reading is one whole save or says the set is
// busy.
void TestCrashSafeSave::readingWithoutTheLockIsOneWholeSave()
{
    QFETCH(QString, name);
    if (::geteuid() != 0)
        QSKIP("Reading as another user while this one saves needs the superuser");
    // In memory, where syncing costs nothing, a save's renames come soon
    // after it takes the lock, well within a reading.
    m_mounted = ::mount("tmpfs", QFile::encodeName(m_dir->path()).constData(), "tmpfs", 0, "size=16m") == 0;
    QCOMPARE(::chmod(QFile::encodeName(m_dir->path()).constData(), 0755), 0);
    const QString target = path(name);
    ::umask(022);
    QCOMPARE(SaveTheFile(generation(0), target), std::nullopt);

    const pid_t writer = ::fork();
    QVERIFY(writer >= 0);
    if (writer == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        // With some time between saves, as a user gives, the reader finds
        // the lock free and reads unlocked as often as not.
        for (int g = 1;; g = g % 30000 + 1) {
            SaveTheFile(generation(g), target);
            ::usleep(QRandomGenerator::global()->bounded(5001));
        }
    }
    const QByteArray counts = asUser(Nobody, Nobody, {}, [&] {
        if (::access(QFile::encodeName(m_dir->path()).constData(), W_OK) == 0)
            return QByteArray("writable");
        int whole = 0;
        int busy = 0;
        int mixed = 0;
        QByteArray firstProblem = "none";
        QElapsedTimer reading;
        reading.start();
        while (reading.elapsed() < 3000) {
            const OpenResult result = openSaveSet(target);
            const auto *set = std::get_if<LoadedSaveSet>(&result);
            const auto *error = std::get_if<FileError>(&result);
            if (set && !set->detailsProblem
                && set->characters == charactersOf(generation(set->characters.value(0).MoonStones)))
                ++whole;
            else if (error && error->number == FileError::SetInUse)
                ++busy;
            else if (++mixed == 1)
                firstProblem = error ? error->description.toUtf8() : QByteArray("a mixed save");
        }
        return QByteArray::number(whole) + ' ' + QByteArray::number(busy) + ' ' + QByteArray::number(mixed) + ' '
               + firstProblem;
    });
    ::kill(writer, SIGKILL);
    ::waitpid(writer, nullptr, 0);
    const QList<QByteArray> numbers = counts.split(' ');
    QVERIFY2(numbers.size() >= 4, counts.constData());
    qInfo("%s whole, %s busy, %s mixed or failed readings while another copy saved", numbers.at(0).constData(),
          numbers.at(1).constData(), numbers.at(2).constData());
    QVERIFY2(numbers.at(2) == "0", counts.constData());
    QVERIFY(numbers.at(0).toInt() > 0);
}

QTEST_GUILESS_MAIN(TestCrashSafeSave)
#include "tst_crashsafesave.moc"
