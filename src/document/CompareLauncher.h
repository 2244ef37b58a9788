#pragma once

class Dialogs;
class QWidget;
class RosterDocument;

// A new Compare window from the Compare module, which is loaded the first
// time; null after telling the user why the window cannot be opened. The
// character in selectedSlot, when that names one, starts checked.
QWidget *createCompareWindow(RosterDocument &document, Dialogs &dialogs, int selectedSlot, QWidget *parent);
