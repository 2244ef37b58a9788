#pragma once

#include <QCoreApplication>
#include <QString>

class QTextStream;

// "kestrin --check [FILE]": proves an installation works without a window.
// It reads the save set, when one is given, as File > Open does, and loads
// each feature module from where the program finds it, as its first use
// does; a line on out for each that worked, the sentence the user would see
// on err for each that did not.
class InstallCheck
{
    Q_DECLARE_TR_FUNCTIONS(InstallCheck)

public:
    InstallCheck(QTextStream &out, QTextStream &err);

    // Reads the save set whose roster file is saveSet; none when empty.
    bool checkSaveSet(const QString &saveSet);
    // Loads the Compare, print, music and History modules.
    bool checkModules();
    // Both; the program's exit status: 0 when everything worked, 1 otherwise.
    int run(const QString &saveSet);

private:
    QTextStream &m_out;
    QTextStream &m_err;
};
