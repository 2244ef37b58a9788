#pragma once

#include <QtPlugin>

class Dialogs;
class QWidget;
class RosterDocument;
class ShownRoster;

// What the Plot Map module offers the program. The module, with Graphviz's
// layout library, is loaded only when the user first opens the map.
class PlotMapModule
{
public:
    virtual ~PlotMapModule() = default;

    // A new Plot Map window over the characters the main window's list
    // shows: a window of its own that closes with parent and is deleted
    // when closed.
    virtual QWidget *createPlotMapWindow(RosterDocument &document, Dialogs &dialogs, ShownRoster &shown,
                                         QWidget *parent) = 0;
};

#define KestrinPlotMapModule_iid "org.kestrin.PlotMapModule/1.0"
Q_DECLARE_INTERFACE(PlotMapModule, KestrinPlotMapModule_iid)
