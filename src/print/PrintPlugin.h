#pragma once

#include "modules/PrintModule.h"

#include <QObject>

// The Print module's entry: the program finds it by its interface.
class PrintPlugin : public QObject, public PrintModule
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID KestrinPrintModule_iid)
    Q_INTERFACES(PrintModule)

public:
    QString printSheets(const QList<CharacterRecord> &characters, Dialogs &dialogs, QWidget *parent) override;
    QString exportSheets(const QList<CharacterRecord> &characters, Dialogs &dialogs,
                         const QString &path) override;
};
