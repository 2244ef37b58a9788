#pragma once

class Dialogs;
class QWidget;
class RosterDocument;
class ShownRoster;

// A new Plot Map window from the Plot Map module, which is loaded the first
// time; null after telling the user why the map cannot be opened (it is not
// installed, or it cannot be loaded).
QWidget *createPlotMapWindow(RosterDocument &document, Dialogs &dialogs, ShownRoster &shown, QWidget *parent);
