// The Plot Map module's entry, which makes its windows for the program.

#include "plotmap/PlotMapPlugin.h"

#include "plotmap/PlotMapWindow.h"

QWidget *PlotMapPlugin::createPlotMapWindow(RosterDocument &document, Dialogs &dialogs, ShownRoster &shown,
                                            QWidget *parent)
{
    return new PlotMapWindow(document, dialogs, shown, parent);
}
