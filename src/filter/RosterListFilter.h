#pragma once

#include "filter/RosterFilter.h"

#include <QObject>

#include <vector>

class FilterBox;
class ListView;
class QLabel;
class QMainWindow;
class RosterDocument;
class SummaryLabel;

// Keeps the roster list filtered by what the filter box holds: rows whose
// character does not match are hidden, never removed, so positions, slots
// and the selection stay as they are. The filter applies again after every
// change of the roster and every rebuild of the list. The summary line
// shows the figures of the rows shown, and the status bar how many of all
// characters are shown while a filter is active. Ctrl+F puts the cursor in
// the box.
class RosterListFilter : public QObject
{
    Q_OBJECT

public:
    RosterListFilter(RosterDocument &document, ListView &list, FilterBox *box, SummaryLabel *summary,
                     QMainWindow *window);

    // The slots of the characters whose rows are shown, in list order.
    const std::vector<int> &shownSlots() const { return m_shown; }

signals:
    // The filter was applied again: the rows shown may be others.
    void shownChanged();

private:
    void readFilter();
    void apply();

    RosterDocument &m_document;
    ListView &m_list;
    FilterBox *m_box;
    SummaryLabel *m_summary;
    QLabel *m_shownCount;
    RosterFilter m_filter;
    std::vector<int> m_shown;
};
