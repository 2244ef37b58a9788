#pragma once

#include <QtPlugin>

class Dialogs;
class QWidget;
class RosterDocument;

// What the Compare module offers the program. The module, with the chart
// library it needs, is loaded only when the user first asks to compare.
class CompareModule
{
public:
    virtual ~CompareModule() = default;

    // A new Compare window over the document: a window of its own that
    // closes with parent and is deleted when closed. The character in
    // selectedSlot, when that names one, starts checked.
    virtual QWidget *createCompareWindow(RosterDocument &document, Dialogs &dialogs, int selectedSlot,
                                         QWidget *parent) = 0;
};

#define KestrinCompareModule_iid "org.kestrin.CompareModule/1.0"
Q_DECLARE_INTERFACE(CompareModule, KestrinCompareModule_iid)
