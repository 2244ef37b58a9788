/*
 * Tests InstallCheck, which writes its report to two QTextStreams; each test builds a fresh
 * InstallCheck over streams into m_out and m_err and compares the captured text. checkSaveSet
 * reads a three-file save set (the roster path plus ".dat" and ".apf") and returns whether it was
 * read. checkModules looks for five module libraries in the folder named by KESTRIN_MODULE_PATH.
 * run takes an optional save-set path and returns 0 only when everything it checked passed. init
 * points that variable at the build's module folder, and some tests point it at the empty
 * temporary folder so that every module is missing.
 */
#include "check/InstallCheck.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include <memory>

namespace {

// The variable InstallCheck takes its module folder from; the tests only set and unset it.
const char ModulePath[] = "KESTRIN_MODULE_PATH";

// Mira and Bram, with their details and powers.
const QByteArray PartyRoster = "Kestrin Version 1.0\r\n 2 \r\n"
                               "\"Mira\"\r\n\"Amber\"\r\n\"12\"\r\n\"-3\"\r\n\"Chaos\"\r\n5\r\n\"\"\r\n\"Exile\"\r\n"
                               "\"Bram\"\r\n\"7\"\r\n\"Human\"\r\n\"4\"\r\n\"2\"\r\n-1\r\n\"\"\r\n\"\"\r\n";
const QByteArray PartyDetails = "2\r\n0\r\n1\r\n\"Exile\"\r\n\"Left the court\"\r\n0\r\n3\r\n0\r\n";
const QByteArray PartyPowers = "10\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n";
// Mira alone, so the report uses the singular.
const QByteArray SoloRoster = "Kestrin Version 1.0\r\n 1 \r\n"
                              "\"Mira\"\r\n\"Amber\"\r\n\"12\"\r\n\"-3\"\r\n\"Chaos\"\r\n5\r\n\"\"\r\n\"\"\r\n";
const QByteArray SoloDetails = "0\r\n0\r\n0\r\n";
const QByteArray SoloPowers = "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n";

// True only when the file opens and every byte is written; WriteOnly truncates a file already
// there.
bool write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The three files of a save set whose roster file is path.
bool writeSet(const QString &path, const QByteArray &roster, const QByteArray &details, const QByteArray &powers)
{
    // The other two files are named by adding .dat and .apf to the roster path; && stops at the
    // first write that fails.
    return write(path, roster) && write(path + QStringLiteral(".dat"), details)
           && write(path + QStringLiteral(".apf"), powers);
}

} // namespace

// "kestrin --check": the save set read and the modules loaded as the program
// does, with what it reports. The test keeps the window library whole and
// exports it, as the program does, so that the modules load.
class TestInstallCheck : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void saveSet_data();
    void saveSet();
    void modulesLoadFromWhereTheyAreFound();
    void eachMissingModuleIsReported();
    void exitStatus_data();
    void exitStatus();

private:
    // Everything InstallCheck writes lands in these strings through the two streams; init empties
    // them for each test.
    QString m_out;
    QString m_err;
    QTextStream m_outStream{&m_out};
    QTextStream m_errStream{&m_err};
    // A fresh folder for each test; replacing the pointer deletes the previous QTemporaryDir,
    // which removes its folder.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestInstallCheck::init()
{
    m_out.clear();
    m_err.clear();
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // Points the module search at the build's own output, where checkModules finds all five.
    qputenv(ModulePath, KESTRIN_BUILT_MODULES);
}

void TestInstallCheck::cleanup()
{
    qunsetenv(ModulePath);
}

void TestInstallCheck::saveSet_data()
{
    QTest::addColumn<QByteArray>("roster");
    QTest::addColumn<QByteArray>("details");
    QTest::addColumn<QByteArray>("powers");
    QTest::addColumn<bool>("read");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");

    // %1 stands for the roster file's path.
    QTest::newRow("two characters") << PartyRoster << PartyDetails << PartyPowers << true
                                    << QStringLiteral("Opened %1: 2 characters.\n") << QString();
    QTest::newRow("one character") << SoloRoster << SoloDetails << SoloPowers << true
                                   << QStringLiteral("Opened %1: 1 character.\n") << QString();
    // Only the header line differs; empty details and powers files are written beside it.
    QTest::newRow("wrong header") << QByteArray("Kestrel Version 1.0\r\n 0 \r\n") << QByteArray() << QByteArray()
                                  << false << QString()
                                  << QStringLiteral("%1: File is not a correctly formated Kestrin save file\n");
}

void TestInstallCheck::saveSet()
{
    QFETCH(QByteArray, roster);
    QFETCH(QByteArray, details);
    QFETCH(QByteArray, powers);
    QFETCH(bool, read);
    QFETCH(QString, out);
    QFETCH(QString, err);

    const QString path = m_dir->filePath(QStringLiteral("party.txt"));
    QVERIFY(writeSet(path, roster, details, powers));
    QCOMPARE(InstallCheck(m_outStream, m_errStream).checkSaveSet(path), read);
    // arg() is applied only to non-empty expectations, since an empty string has no %1 to fill.
    QCOMPARE(m_out, out.isEmpty() ? out : out.arg(path));
    QCOMPARE(m_err, err.isEmpty() ? err : err.arg(path));
}

void TestInstallCheck::modulesLoadFromWhereTheyAreFound()
{
    QVERIFY(InstallCheck(m_outStream, m_errStream).checkModules());
    const QDir built(QStringLiteral(KESTRIN_BUILT_MODULES));
    // One line for each module, in this order; the music module comes from libkestrin_media.so.
    QCOMPARE(m_out, QStringLiteral("Loaded the Compare module from %1.\n"
                                   "Loaded the print module from %2.\n"
                                   "Loaded the music module from %3.\n"
                                   "Loaded the History module from %4.\n"
                                   "Loaded the Plot Map module from %5.\n")
                        .arg(built.filePath(QStringLiteral("libkestrin_compare.so")),
                             built.filePath(QStringLiteral("libkestrin_print.so")),
                             built.filePath(QStringLiteral("libkestrin_media.so")),
                             built.filePath(QStringLiteral("libkestrin_historywindow.so")),
                             built.filePath(QStringLiteral("libkestrin_plotmap.so"))));
    QCOMPARE(m_err, QString());
}

void TestInstallCheck::eachMissingModuleIsReported()
{
    // An empty temporary folder leaves all five modules missing.
    qputenv(ModulePath, QFile::encodeName(m_dir->path()));
    QVERIFY(!InstallCheck(m_outStream, m_errStream).checkModules());
    QCOMPARE(m_out, QString());
    const QStringList errors = m_err.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(errors.size(), 5);
    const QStringList files{"libkestrin_compare.so", "libkestrin_print.so", "libkestrin_media.so",
                            "libkestrin_historywindow.so", "libkestrin_plotmap.so"};
    for (int i = 0; i < files.size(); ++i) {
        // Each line names the module file, in the same order as the report of loaded modules, and
        // ends with the folder searched and a full stop.
        QVERIFY2(errors.at(i).startsWith(QStringLiteral("The module %1 was not found in ").arg(files.at(i))),
                 qPrintable(errors.at(i)));
        QVERIFY2(errors.at(i).endsWith(m_dir->path() + u'.'), qPrintable(errors.at(i)));
    }
}

void TestInstallCheck::exitStatus_data()
{
    QTest::addColumn<QString>("saveSet");
    QTest::addColumn<bool>("modulesFound");
    QTest::addColumn<int>("status");

    QTest::newRow("no file, modules found") << QString() << true << 0;
    QTest::newRow("the set read, modules found") << QStringLiteral("party.txt") << true << 0;
    QTest::newRow("the set read, modules missing") << QStringLiteral("party.txt") << false << 1;
    QTest::newRow("a missing file") << QStringLiteral("missing.txt") << true << 1;
    QTest::newRow("a folder") << QStringLiteral("folder") << true << 1;
}

void TestInstallCheck::exitStatus()
{
    QFETCH(QString, saveSet);
    QFETCH(bool, modulesFound);
    QFETCH(int, status);

    // Every row writes the same set and an empty folder, so the rows differ only in the path given
    // and the module folder.
    QVERIFY(writeSet(m_dir->filePath(QStringLiteral("party.txt")), PartyRoster, PartyDetails, PartyPowers));
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("folder")));
    if (!modulesFound)
        qputenv(ModulePath, QFile::encodeName(m_dir->path()));
    // An empty path asks for no save set, so only the modules are checked.
    const QString path = saveSet.isEmpty() ? saveSet : m_dir->filePath(saveSet);
    QCOMPARE(InstallCheck(m_outStream, m_errStream).run(path), status);
    // Whatever failed is told.
    QCOMPARE(m_err.isEmpty(), status == 0);
}

QTEST_MAIN(TestInstallCheck)
#include "tst_installcheck.moc"
