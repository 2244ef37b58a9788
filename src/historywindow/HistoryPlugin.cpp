// The History module's entry.

#include "historywindow/HistoryPlugin.h"

#include "historywindow/HistoryWindow.h"

// Hands back a new window; its constructor sets WA_DeleteOnClose, so closing the window deletes
// it.
QWidget *HistoryPlugin::createHistoryWindow(RosterDocument &document, Dialogs &dialogs, HistoryCommands &commands,
                                            QWidget *parent)
{
    return new HistoryWindow(document, dialogs, commands, parent);
}
