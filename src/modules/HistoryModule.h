#pragma once

#include <QtPlugin>

class Dialogs;
class HistoryCommands;
class QWidget;
class RosterDocument;

// What the History module offers the program. The module, with the chart
// library it needs, is loaded only when the user first opens the window.
class HistoryModule
{
public:
    virtual ~HistoryModule() = default;

    // A new History window over the document's save set: a window of its
    // own that closes with parent and is deleted when closed.
    virtual QWidget *createHistoryWindow(RosterDocument &document, Dialogs &dialogs, HistoryCommands &commands,
                                         QWidget *parent) = 0;
};

#define KestrinHistoryModule_iid "org.kestrin.HistoryModule/1.0"
Q_DECLARE_INTERFACE(HistoryModule, KestrinHistoryModule_iid)
