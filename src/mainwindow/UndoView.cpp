// Puts the selection and the sort back with the roster on undo and redo.

#include "mainwindow/UndoView.h"

#include "document/RosterDocument.h"
#include "mainwindow/RosterList.h"

#include <any>

UndoView::UndoView(RosterDocument &document, RosterList &list, std::function<int()> selection,
                   std::function<void(int)> showSelection, QObject *parent)
    : QObject(parent), m_list(list), m_selection(std::move(selection)), m_showSelection(std::move(showSelection))
{
    // The state travels as std::any; any_cast gives null for any other contents, and then nothing
    // is restored.
    document.setViewKeeper([this] { return std::any(capture()); },
                           [this](const std::any &view) {
                               if (const auto *state = std::any_cast<State>(&view))
                                   restore(*state);
                           });
}

UndoView::State UndoView::capture() const
{
    return {m_selection(), m_list.SortedBy(), m_list.LastSortKey()};
}

void UndoView::restore(const State &state)
{
    // The rebuild comes first because the sort mark and the selection are applied to the rows it
    // makes.
    m_list.rebuild();
    m_list.MarkSortColumn(state.sortMark);
    m_list.setSortedBy(state.sortedBy);
    m_showSelection(state.selection);
}
