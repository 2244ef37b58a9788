#pragma once

#include "modules/HistoryModule.h"

#include <QObject>

// The History module's entry: the program finds it by its interface.
class HistoryPlugin : public QObject, public HistoryModule
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID KestrinHistoryModule_iid)
    Q_INTERFACES(HistoryModule)

public:
    QWidget *createHistoryWindow(RosterDocument &document, Dialogs &dialogs, HistoryCommands &commands,
                                 QWidget *parent) override;
};
