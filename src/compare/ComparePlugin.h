#pragma once

#include "modules/CompareModule.h"

#include <QObject>

// The Compare module's entry: the program finds it by its interface.
class ComparePlugin : public QObject, public CompareModule
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID KestrinCompareModule_iid)
    Q_INTERFACES(CompareModule)

public:
    QWidget *createCompareWindow(RosterDocument &document, Dialogs &dialogs, int selectedSlot,
                                 QWidget *parent) override;
};
