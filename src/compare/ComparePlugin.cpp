// The Compare module's entry, which makes its windows for the program.

#include "compare/ComparePlugin.h"

#include "compare/CompareWindow.h"

QWidget *ComparePlugin::createCompareWindow(RosterDocument &document, Dialogs &dialogs, int selectedSlot,
                                            QWidget *parent)
{
    return new CompareWindow(document, dialogs, selectedSlot, parent);
}
