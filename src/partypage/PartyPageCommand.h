#pragma once

#include <QObject>

#include <functional>
#include <vector>

class Dialogs;
class FileDialog;
class LongWork;
class QAction;
class QMenu;
class QWidget;
class RosterDocument;
class RosterView;

// File > "Export Party Page...": the characters the roster list shows
// written as one web page for the players (see PartyPage), "party.html"
// beside the save set unless the user names another file. A large page is
// written off the window's thread, as the other exports are.
class PartyPageCommand : public QObject
{
    Q_OBJECT

public:
    // shownSlots answers the slots of the characters the list shows, in
    // list order. The item mnuExportPage goes into menu before the item
    // before; messages show over window.
    PartyPageCommand(RosterDocument &document, RosterView &view, Dialogs &dialogs, FileDialog &fileDialog,
                     LongWork &longWork, std::function<std::vector<int>()> shownSlots, QMenu *menu,
                     QAction *before, QWidget *window);

    void exportPage();

private:
    QString choosePath();

    RosterDocument &m_document;
    RosterView &m_view;
    Dialogs &m_dialogs;
    FileDialog &m_fileDialog;
    LongWork &m_longWork;
    std::function<std::vector<int>()> m_shownSlots;
    QWidget *m_window;
};
