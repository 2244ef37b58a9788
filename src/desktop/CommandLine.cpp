// What Kestrin was started with (a file, --check), and the answers to --help and --version.

#include "desktop/CommandLine.h"

#include <QFileInfo>

#include <cstdio>

CommandLine::CommandLine(const QStringList &arguments) : m_arguments(arguments)
{
    m_parser.setApplicationDescription(
        tr("Keeps a roster of role-playing game characters and ranks them by their attributes."));
    const QCommandLineOption help = m_parser.addHelpOption();
    const QCommandLineOption version = m_parser.addVersionOption();
    const QCommandLineOption check(
        QStringLiteral("check"),
        tr("Open the file, if one is given, and load the feature modules without showing a window; "
           "report what was found and quit."));
    m_parser.addOption(check);
    m_parser.addPositionalArgument(QStringLiteral("file"), tr("The roster file of a save set to open."), tr("[file]"));

    // Only one outcome is chosen, in this order: a parse error, help (also --help-all), version,
    // too many files, and otherwise a run. A parse error therefore wins over --help.
    if (!m_parser.parse(arguments)) {
        m_outcome = Outcome::Fail;
        m_error = m_parser.errorText();
    } else if (m_parser.isSet(help) || m_parser.isSet(QStringLiteral("help-all"))) {
        m_outcome = Outcome::ShowHelp;
        m_helpAll = m_parser.isSet(QStringLiteral("help-all"));
    } else if (m_parser.isSet(version)) {
        m_outcome = Outcome::ShowVersion;
    } else if (m_parser.positionalArguments().size() > 1) {
        m_outcome = Outcome::Fail;
        m_error = tr("Kestrin opens one save set at a time; %1 were given.").arg(m_parser.positionalArguments().size());
    } else {
        m_checkOnly = m_parser.isSet(check);
        if (!m_parser.positionalArguments().isEmpty())
            m_saveSet = QFileInfo(m_parser.positionalArguments().constFirst()).absoluteFilePath();
    }
}

bool CommandLine::answersWithoutWindows() const
{
    // --help-all is answered later, by report, because Qt's own help is what lists Qt's options.
    return m_outcome == Outcome::ShowVersion || (m_outcome == Outcome::ShowHelp && !m_helpAll);
}

QString CommandLine::versionText()
{
    return QStringLiteral("Kestrin %1.%2.%3")
        .arg(KESTRIN_VERSION_MAJOR)
        .arg(KESTRIN_VERSION_MINOR)
        .arg(KESTRIN_VERSION_PATCH);
}

int CommandLine::report()
{
    switch (m_outcome) {
    case Outcome::Run:
        return 0;
    case Outcome::ShowHelp:
        // Only Qt's own help lists Qt's options for --help-all.
        m_parser.process(m_arguments);
        return 0;
    case Outcome::ShowVersion:
        std::fputs(qPrintable(versionText() + u'\n'), stdout);
        return 0;
    case Outcome::Fail:
        std::fputs(qPrintable(m_error + tr("\nTry \"kestrin --help\".\n")), stderr);
        return 1;
    }
    // This is reached only for a value outside the enumeration, which is reported as a failure.
    return 1;
}
