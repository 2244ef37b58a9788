#pragma once

#include "modules/PlotMapModule.h"

#include <QObject>

// The Plot Map module's entry: the program finds it by its interface.
class PlotMapPlugin : public QObject, public PlotMapModule
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID KestrinPlotMapModule_iid)
    Q_INTERFACES(PlotMapModule)

public:
    QWidget *createPlotMapWindow(RosterDocument &document, Dialogs &dialogs, ShownRoster &shown,
                                 QWidget *parent) override;
};
