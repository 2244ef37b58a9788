/*
 * Runs the built kestrin executable as a child process and checks its exit code and printed text
 * for options that must be answered without any window. Each test has a _data function that adds
 * one row per case, and the test itself fetches the row, starts the program, waits for it to end
 * and compares. The last pair also strips the display variables from the environment, so the
 * program runs as it would from a bare terminal.
 */
#include <QProcess>
#include <QTest>

// The kestrin executable's answers on its command line.
class TestKestrinProgram : public QObject
{
    Q_OBJECT

private slots:
    void answersWithoutOpeningAWindow_data();
    void answersWithoutOpeningAWindow();
    void helpNamesTheFileAndTheOptions_data();
    void helpNamesTheFileAndTheOptions();
    void answersWithoutADisplay_data();
    void answersWithoutADisplay();
};

void TestKestrinProgram::answersWithoutOpeningAWindow_data()
{
    // Output and error are compared exactly, so a changed wording or a missing trailing newline
    // fails the row.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("error");

    // The preprocessor joins the adjacent string literals, so the expected text follows whatever
    // version the build defines.
    QTest::newRow("--version") << QStringList{"--version"} << 0
                               << QStringLiteral("Kestrin " KESTRIN_PROJECT_VERSION "\n") << QString();
    // Two file arguments are refused with exit code 1 and text only on stderr, and the message
    // gives the count of files that were passed.
    QTest::newRow("two files") << QStringList{"a.txt", "b.txt"} << 1 << QString()
                               << QStringLiteral("Kestrin opens one save set at a time; 2 were given.\n"
                                                 "Try \"kestrin --help\".\n");
    // The message names the option without its leading dashes, so "--open" appears as 'open'.
    QTest::newRow("unknown option") << QStringList{"--open"} << 1 << QString()
                                    << QStringLiteral("Unknown option 'open'.\nTry \"kestrin --help\".\n");
}

void TestKestrinProgram::answersWithoutOpeningAWindow()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, output);
    QFETCH(QString, error);

    QProcess kestrin;
    kestrin.start(QStringLiteral(KESTRIN_PROGRAM), arguments);
    // waitForFinished gives up after QProcess's default 30 seconds, for example if the program
    // opened a window and stayed in its event loop.
    QVERIFY(kestrin.waitForFinished());
    // A crash also ends the process but gives no meaningful exit code, so NormalExit is checked
    // first.
    QCOMPARE(kestrin.exitStatus(), QProcess::NormalExit);
    QCOMPARE(kestrin.exitCode(), exitCode);
    QCOMPARE(QString::fromUtf8(kestrin.readAllStandardOutput()), output);
    QCOMPARE(QString::fromUtf8(kestrin.readAllStandardError()), error);
}

void TestKestrinProgram::helpNamesTheFileAndTheOptions_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QStringList>("shown");
    // Every help variant must contain these texts. --help-all must also include Qt's generic
    // options, which are checked through -platform.
    const QStringList own{"[options] [file]", "-v, --version", "The roster file of a save set to open."};
    QTest::newRow("--help") << QStringLiteral("--help") << own;
    QTest::newRow("-h") << QStringLiteral("-h") << own;
    QTest::newRow("--help-all") << QStringLiteral("--help-all") << own + QStringList{"-platform"};
}

void TestKestrinProgram::helpNamesTheFileAndTheOptions()
{
    QFETCH(QString, option);
    QFETCH(QStringList, shown);

    QProcess kestrin;
    kestrin.start(QStringLiteral(KESTRIN_PROGRAM), {option});
    QVERIFY(kestrin.waitForFinished());
    QCOMPARE(kestrin.exitCode(), 0);
    const QString help = QString::fromUtf8(kestrin.readAllStandardOutput());
    // Containment rather than equality leaves the help layout free, and QVERIFY2 names the text
    // that is missing.
    for (const QString &text : shown)
        QVERIFY2(help.contains(text), qPrintable(text));
}

void TestKestrinProgram::answersWithoutADisplay_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("shown");
    // The long and short forms of each option are both checked.
    QTest::newRow("--version") << QStringLiteral("--version") << QStringLiteral("Kestrin " KESTRIN_PROJECT_VERSION "\n");
    QTest::newRow("-v") << QStringLiteral("-v") << QStringLiteral("Kestrin " KESTRIN_PROJECT_VERSION "\n");
    QTest::newRow("--help") << QStringLiteral("--help") << QStringLiteral("[options] [file]");
    QTest::newRow("-h") << QStringLiteral("-h") << QStringLiteral("The roster file of a save set to open.");
}

// From a terminal with no window system, as over ssh or in a build script.
void TestKestrinProgram::answersWithoutADisplay()
{
    QFETCH(QString, option);
    QFETCH(QString, shown);

    // QT_QPA_PLATFORM, DISPLAY and WAYLAND_DISPLAY are removed so the child finds no window
    // system. An empty stderr then shows the option was answered before a display was needed.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString &name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(name);
    QProcess kestrin;
    kestrin.setProcessEnvironment(environment);
    kestrin.start(QStringLiteral(KESTRIN_PROGRAM), {option});
    QVERIFY(kestrin.waitForFinished());
    QCOMPARE(kestrin.exitStatus(), QProcess::NormalExit);
    QCOMPARE(kestrin.exitCode(), 0);
    QVERIFY(QString::fromUtf8(kestrin.readAllStandardOutput()).contains(shown));
    QCOMPARE(QString::fromUtf8(kestrin.readAllStandardError()), QString());
}

// QTEST_GUILESS_MAIN starts the test with a QCoreApplication, so the test itself also runs without
// a display.
QTEST_GUILESS_MAIN(TestKestrinProgram)
#include "tst_kestrinprogram.moc"
