#include "compare/ComparePlugin.h"

#include "compare/CompareWindow.h"

QWidget *ComparePlugin::createCompareWindow(RosterDocument &document, Dialogs &dialogs, int selectedSlot,
                                            QWidget *parent)
{
    return new CompareWindow(document, dialogs, selectedSlot, parent);
}
