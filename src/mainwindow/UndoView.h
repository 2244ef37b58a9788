#pragma once

#include "ranking/RosterSorts.h"

#include <QObject>
#include <QString>

#include <functional>

class RosterDocument;
class RosterList;

// What undo and redo put back in the main window with the roster: the
// selection and the sort, as the list showed them. The list is rebuilt from
// the roster put back, with the sort mark it had then.
class UndoView : public QObject
{
    Q_OBJECT

public:
    // selection answers the selected slot; showSelection shows a slot as
    // the selected one once the list is rebuilt, or no selection for a slot
    // that holds no character.
    UndoView(RosterDocument &document, RosterList &list, std::function<int()> selection,
             std::function<void(int)> showSelection, QObject *parent);

private:
    struct State
    {
        int selection;
        SortKey sortedBy;
        QString sortMark;
    };
    State capture() const;
    void restore(const State &state);

    RosterList &m_list;
    std::function<int()> m_selection;
    std::function<void(int)> m_showSelection;
};
