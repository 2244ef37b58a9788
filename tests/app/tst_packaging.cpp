/*
 * Checks what cmake --install puts on a system. The AppStream metainfo must validate with
 * appstreamcli and name the current version as its newest release, and the desktop entry must pass
 * a file path. A full install into a temporary prefix must contain every expected file, and the
 * installed program must find its modules and translations there. run starts a process and
 * collects its merged output, install runs cmake --install into a prefix through run, and
 * appstreamcli locates the validator. Each test that installs makes its own QTemporaryDir, which
 * is deleted when the test returns.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <utility>

namespace {

const QString MetainfoName = QStringLiteral("io.github.kestrin.Kestrin.metainfo.xml");
// The module folder is given relative to the prefix and is joined onto each temporary prefix
// below.
const QString ModuleFolder = QStringLiteral(KESTRIN_MODULE_INSTALL_DIR);

// Runs a program to its end; its exit code, or -1 when it did not run, with
// what it printed. The language is the tests' unless one is given.
int run(const QString &program, const QStringList &arguments, QString *output = nullptr,
        const QString &language = QString())
{
    QProcess process;
    // Merged channels put stdout and stderr into one text, in the order they were written.
    process.setProcessChannelMode(QProcess::MergedChannels);
    if (!language.isEmpty()) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // LANGUAGE takes a colon-separated list in priority order, as in the "en:de" row.
        environment.insert(QStringLiteral("LANGUAGE"), language);
        process.setProcessEnvironment(environment);
    }
    process.start(program, arguments);
    // -1 covers a program that did not start, did not end in time or crashed. The output is left
    // untouched in that case.
    if (!process.waitForFinished() || process.exitStatus() != QProcess::NormalExit)
        return -1;
    if (output)
        *output = QString::fromUtf8(process.readAll());
    return process.exitCode();
}

// Installs the build into prefix.
bool install(const QTemporaryDir &prefix)
{
    QString output;
    const int exitCode =
        run(QStringLiteral(KESTRIN_CMAKE), {"--install", KESTRIN_BUILD_DIR, "--prefix", prefix.path()}, &output);
    if (exitCode != 0)
        qWarning("%s", qPrintable(output));
    return exitCode == 0;
}

QString appstreamcli()
{
    const QString found = QStandardPaths::findExecutable(QStringLiteral("appstreamcli"));
    // qFail records the failure but does not return from the calling test, so callers check for an
    // empty result and stop with QVERIFY.
    if (found.isEmpty())
        QTest::qFail("appstreamcli is missing: ./build.sh install appstream", __FILE__, __LINE__);
    return found;
}

} // namespace

// What "cmake --install" puts on a system for desktops and software centres.
class TestPackaging : public QObject
{
    Q_OBJECT

private slots:
    void metainfoIsValid();
    void metainfoNamesTheProjectVersion();
    void desktopEntryPassesTheFile();
    void installedTreeIsComplete();
    void installedProgramLoadsTheInstalledModules();
    void installedProgramSpeaksTheInstalledTranslations_data();
    void installedProgramSpeaksTheInstalledTranslations();
};

void TestPackaging::metainfoIsValid()
{
    const QString validator = appstreamcli();
    QVERIFY(!validator.isEmpty());
    QString output;
    // The configured copy of the metainfo, with its placeholders filled, is validated, and
    // --no-net keeps validation offline.
    const int exitCode = run(validator, {"validate", "--no-net", KESTRIN_CONFIGURED_PACKAGING_DIR "/" + MetainfoName}, &output);
    QVERIFY2(exitCode == 0, qPrintable(output));
}

// A new version needs a release entry, or software centres show the old one.
void TestPackaging::metainfoNamesTheProjectVersion()
{
    QFile file(KESTRIN_CONFIGURED_PACKAGING_DIR "/" + MetainfoName);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    // Releases are listed newest first.
    QString newest;
    // Reading stops at the first release element, since the newest release is listed first.
    while (!xml.atEnd() && newest.isEmpty()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"release")
            newest = xml.attributes().value(QStringLiteral("version")).toString();
    }
    // Malformed XML before any release leaves newest empty, so the parser's error is checked first
    // to explain such a failure.
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QCOMPARE(newest, QStringLiteral(KESTRIN_PROJECT_VERSION));
}

// The file manager's "Open with Kestrin" hands over the file's path.
void TestPackaging::desktopEntryPassesTheFile()
{
    QFile file(KESTRIN_PACKAGING_DIR "/kestrin.desktop");
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    // Lines are compared whole. %f is the desktop entry code for one file path.
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    QVERIFY(lines.contains(QStringLiteral("Exec=kestrin %f")));
    QVERIFY(lines.contains(QStringLiteral("Icon=kestrin")));
}

void TestPackaging::installedTreeIsComplete()
{
    const QString validator = appstreamcli();
    QVERIFY(!validator.isEmpty());
    QTemporaryDir prefix;
    QVERIFY(prefix.isValid());
    QVERIFY(install(prefix));
    QString output;

    const QDir root(prefix.path());
    QVERIFY(QFileInfo(root.filePath(QStringLiteral("bin/kestrin"))).isExecutable());
    for (const QString &installed : {QStringLiteral("share/applications/kestrin.desktop"),
                                     QStringLiteral("share/icons/hicolor/scalable/apps/kestrin.svg"),
                                     QStringLiteral("share/metainfo/") + MetainfoName,
                                     // The modules, where the program looks for them
                                     ModuleFolder + QStringLiteral("/libkestrin_compare.so"),
                                     ModuleFolder + QStringLiteral("/libkestrin_print.so"),
                                     ModuleFolder + QStringLiteral("/libkestrin_media.so"),
                                     ModuleFolder + QStringLiteral("/libkestrin_historywindow.so"),
                                     ModuleFolder + QStringLiteral("/libkestrin_plotmap.so"),
                                     // The icon theme's fixed sizes
                                     QStringLiteral("share/icons/hicolor/16x16/apps/kestrin.png"),
                                     QStringLiteral("share/icons/hicolor/32x32/apps/kestrin.png"),
                                     QStringLiteral("share/icons/hicolor/48x48/apps/kestrin.png"),
                                     QStringLiteral("share/icons/hicolor/64x64/apps/kestrin.png"),
                                     QStringLiteral("share/icons/hicolor/128x128/apps/kestrin.png"),
                                     QStringLiteral("share/icons/hicolor/256x256/apps/kestrin.png"),
                                     QStringLiteral("share/man/man1/kestrin.1.gz"),
                                     QStringLiteral("share/kestrin/translations/kestrin_de.qm"),
                                     QStringLiteral("share/kestrin/translations/kestrin_fr.qm"),
                                     QStringLiteral("share/doc/kestrin/copyright"),
                                     QStringLiteral("share/doc/kestrin/changelog.Debian.gz")})
        QVERIFY2(QFileInfo(root.filePath(installed)).isFile(), qPrintable(installed));
    // Each size drawn at its size.
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        // A missing or unreadable PNG loads as a null image of size 0×0, so it fails this
        // comparison too.
        const QImage icon(root.filePath(QStringLiteral("share/icons/hicolor/%1x%1/apps/kestrin.png").arg(size)));
        QCOMPARE(icon.size(), QSize(size, size));
    }
    // The maintainer and the release date filled in everywhere, from the
    // changelog's newest entry.
    QFile copyright(root.filePath(QStringLiteral("share/doc/kestrin/copyright")));
    QVERIFY(copyright.open(QIODevice::ReadOnly));
    QVERIFY(copyright.readAll().contains("Upstream-Contact: " KESTRIN_MAINTAINER "\n"));
    for (const QString &filled : {QStringLiteral("share/doc/kestrin/copyright"), QStringLiteral("share/metainfo/") + MetainfoName}) {
        QFile file(root.filePath(filled));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Any remaining "@KESTRIN" marks a placeholder that was left unfilled.
        QVERIFY2(!file.readAll().contains("@KESTRIN"), qPrintable(filled));
    }
    // The metainfo with the desktop entry it launches, as a software centre
    // finds them.
    const int exitCode = run(validator, {"validate-tree", "--no-net", prefix.path()}, &output);
    QVERIFY2(exitCode == 0, qPrintable(output));
}

// Installed elsewhere than it was built, the program still finds its
// modules: in their folder of the same installation.
void TestPackaging::installedProgramLoadsTheInstalledModules()
{
    QTemporaryDir prefix;
    QVERIFY(prefix.isValid());
    QVERIFY(install(prefix));
    QString output;

    const QDir modules(prefix.filePath(ModuleFolder));
    // With --check the program must exit 0 and print, for each module below, the line naming the
    // file it loaded.
    QCOMPARE(run(prefix.filePath(QStringLiteral("bin/kestrin")), {"--check"}, &output), 0);
    const QList<std::pair<QString, QString>> loaded{{QStringLiteral("Compare"), QStringLiteral("libkestrin_compare.so")},
                                                    {QStringLiteral("print"), QStringLiteral("libkestrin_print.so")},
                                                    {QStringLiteral("music"), QStringLiteral("libkestrin_media.so")},
                                                    {QStringLiteral("Plot Map"), QStringLiteral("libkestrin_plotmap.so")}};
    for (const auto &[title, file] : loaded) {
        // The expected path is inside the temporary install, so a module loaded from the build
        // tree would not match.
        const QString line = QStringLiteral("Loaded the %1 module from %2.").arg(title, modules.filePath(file));
        QVERIFY2(output.contains(line), qPrintable(output));
    }
}

void TestPackaging::installedProgramSpeaksTheInstalledTranslations_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("description");
    QTest::newRow("German") << QStringLiteral("de")
                            << QStringLiteral("Führt eine Liste von Rollenspielcharakteren und ordnet sie nach ihren "
                                              "Attributen.");
    QTest::newRow("French") << QStringLiteral("fr")
                            << QStringLiteral("Tient la liste des personnages d’un jeu de rôle et les classe selon "
                                              "leurs attributs.");
    // English is listed before German, so the English description is expected even though a German
    // translation is installed.
    QTest::newRow("English first") << QStringLiteral("en:de")
                                   << QStringLiteral("Keeps a roster of role-playing game characters and ranks them "
                                                     "by their attributes.");
}

// Installed elsewhere than it was built, the program finds its
// translations in the same installation.
void TestPackaging::installedProgramSpeaksTheInstalledTranslations()
{
    QFETCH(QString, language);
    QFETCH(QString, description);
    QTemporaryDir prefix;
    QVERIFY(prefix.isValid());
    QVERIFY(install(prefix));
    QString output;
    QCOMPARE(run(prefix.filePath(QStringLiteral("bin/kestrin")), {"--help"}, &output, language), 0);
    // The description must appear as a whole line of the help output.
    QVERIFY2(output.split(u'\n').contains(description), qPrintable(output));
}

QTEST_GUILESS_MAIN(TestPackaging)
#include "tst_packaging.moc"
