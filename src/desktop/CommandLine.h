#pragma once

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QString>
#include <QStringList>

// What Kestrin was started with: "kestrin [FILE]" opens the save set whose
// roster file is FILE; --help and --version print their text instead, and
// a wrong option or a second file an error. "kestrin --check [FILE]" reads
// the set and loads the feature modules without a window (see InstallCheck).
class CommandLine
{
    Q_DECLARE_TR_FUNCTIONS(CommandLine)

public:
    enum class Outcome { Run, ShowHelp, ShowVersion, Fail };

    // The arguments as QApplication leaves them, the program's path first
    // and Qt's own options taken out.
    explicit CommandLine(const QStringList &arguments);

    Outcome outcome() const { return m_outcome; }
    // True for --version and --help, which need no window system; not for
    // --help-all, whose list names the window system's own options.
    bool answersWithoutWindows() const;
    // The roster file to open as an absolute path; empty for none.
    QString saveSet() const { return m_saveSet; }
    // Run: whether to check the installation and quit instead of showing
    // the window.
    bool checkOnly() const { return m_checkOnly; }
    // "Kestrin 1.0.0".
    static QString versionText();

    // Prints the help or the version to standard output, or the error to
    // standard error; the program's exit status: 0, or 1 after an error.
    // The help, which Qt prints, ends the program itself.
    int report();

private:
    QStringList m_arguments;
    QCommandLineParser m_parser;
    Outcome m_outcome = Outcome::Run;
    QString m_saveSet;
    bool m_checkOnly = false;
    QString m_error;
    bool m_helpAll = false;
};
