/*
 * Checks that CommandLine turns an argument list, program name first, into an outcome and a
 * save-set path, and checks the version text. A single file is made absolute against the current
 * directory, and "--" lets a file name start with a dash. Help and version options win over a
 * file. Two files or an unknown option fail, and every outcome other than Run leaves the save set
 * empty.
 */
#include "desktop/CommandLine.h"

#include <QDir>
#include <QTest>

// Reading "kestrin [FILE]", --help and --version.
class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void outcome_data();
    void outcome();
    void versionIsTheProjectVersion();
};

void TestCommandLine::outcome_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<CommandLine::Outcome>("outcome");
    QTest::addColumn<QString>("saveSet");

    // Read when the data is built; the test does not change the directory, so it matches the
    // parse.
    const QString here = QDir::currentPath();
    QTest::newRow("nothing") << QStringList{"kestrin"} << CommandLine::Outcome::Run << QString();
    QTest::newRow("absolute file") << QStringList{"kestrin", "/games/party.txt"} << CommandLine::Outcome::Run
                                   << QStringLiteral("/games/party.txt");
    QTest::newRow("relative file") << QStringList{"kestrin", "party.txt"} << CommandLine::Outcome::Run
                                   << here + QStringLiteral("/party.txt");
    // After "--", "-v.txt" is a file name and not the -v option.
    QTest::newRow("file named like an option") << QStringList{"kestrin", "--", "-v.txt"}
                                               << CommandLine::Outcome::Run << here + QStringLiteral("/-v.txt");
    QTest::newRow("--help") << QStringList{"kestrin", "--help"} << CommandLine::Outcome::ShowHelp << QString();
    // -h wins even after a file, and the file is then not reported.
    QTest::newRow("-h with a file") << QStringList{"kestrin", "party.txt", "-h"} << CommandLine::Outcome::ShowHelp
                                    << QString();
    QTest::newRow("--help-all") << QStringList{"kestrin", "--help-all"} << CommandLine::Outcome::ShowHelp
                                << QString();
    QTest::newRow("--version") << QStringList{"kestrin", "--version"} << CommandLine::Outcome::ShowVersion
                               << QString();
    QTest::newRow("-v") << QStringList{"kestrin", "-v"} << CommandLine::Outcome::ShowVersion << QString();
    // Only one file is taken; a second positional argument fails.
    QTest::newRow("two files") << QStringList{"kestrin", "a.txt", "b.txt"} << CommandLine::Outcome::Fail
                               << QString();
    QTest::newRow("unknown option") << QStringList{"kestrin", "--open", "a.txt"} << CommandLine::Outcome::Fail
                                    << QString();
}

void TestCommandLine::outcome()
{
    QFETCH(QStringList, arguments);
    QFETCH(CommandLine::Outcome, outcome);
    QFETCH(QString, saveSet);
    const CommandLine commandLine(arguments);
    QCOMPARE(commandLine.outcome(), outcome);
    QCOMPARE(commandLine.saveSet(), saveSet);
}

void TestCommandLine::versionIsTheProjectVersion()
{
    // The macro is a string literal joined to the prefix at compile time.
    QCOMPARE(CommandLine::versionText(), QStringLiteral("Kestrin " KESTRIN_PROJECT_VERSION));
}

// No widgets here, so only a core application is created.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
