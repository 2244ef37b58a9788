#pragma once

// What the commands on the roster need of the window that shows it. The
// window implements it; a command knows nothing else of the window, and
// changes the roster itself only through the document.
class RosterView
{
public:
    virtual ~RosterView() = default;

    // Stores into the roster what the window holds that the roster has not
    // taken yet (the Bio box's text), before the roster is written or
    // dropped.
    virtual void storeEdits() = 0;
    // Inside the step that empties the roster: ends a change in progress and
    // removes every character with what shows it.
    virtual void closeRoster() = 0;
    // Shows the roster just read in place of the one closed, its first
    // character selected.
    virtual void showReadRoster() = 0;
    // Around the step that adds characters after the roster's own: the list
    // is emptied before, and shown again after with the selection kept.
    virtual void beginAppend() = 0;
    virtual void endAppend() = 0;
    // FileIsOpen: Open sets it, Close and undo of Open or Close change it.
    virtual void setFileIsOpen(bool open) = 0;

};
