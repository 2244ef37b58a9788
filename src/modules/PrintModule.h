#pragma once

#include <QList>
#include <QString>
#include <QtPlugin>

struct CharacterRecord;
class Dialogs;
class QWidget;

// What the Print module offers the program: character sheets, one or more
// pages per character, on a printer or in a PDF file. The module, with the
// print support library it needs, is loaded only when the user first asks
// to print or export.
class PrintModule
{
public:
    virtual ~PrintModule() = default;

    // Asks for a printer and prints the sheets; pictures are read through
    // dialogs. Nothing is printed when the user cancels. Empty on success or
    // cancel, else a sentence for the user.
    virtual QString printSheets(const QList<CharacterRecord> &characters, Dialogs &dialogs,
                                QWidget *parent) = 0;

    // Writes the sheets into a PDF file at path, on A4 paper or, where the
    // user's locale measures in inches, on Letter. Empty on success, else a
    // sentence for the user.
    virtual QString exportSheets(const QList<CharacterRecord> &characters, Dialogs &dialogs,
                                 const QString &path) = 0;
};

#define KestrinPrintModule_iid "org.kestrin.PrintModule/1.0"
Q_DECLARE_INTERFACE(PrintModule, KestrinPrintModule_iid)
