#pragma once

#include "filter/RosterFilter.h"

#include <QObject>

#include <vector>

class FilterBox;
class ElidedLabel;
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
// characters are shown while a filter is active, and why a term could not
// be read while one cannot. Ctrl+F puts the cursor in the box.
class RosterListFilter : public QObject
{
    Q_OBJECT

public:
    RosterListFilter(RosterDocument &document, ListView &list, FilterBox *box, SummaryLabel *summary,
                     QMainWindow *window);

    // The slots of the characters whose rows are shown, in list order.
    const std::vector<int> &shownSlots() const { return m_shown; }

signals:
    // The rows were filtered again: after a change of the filter, of the
    // roster or of the list's rows.
    void applied();

private:
    void readFilter();
    void apply();

    RosterDocument &m_document;
    ListView &m_list;
    FilterBox *m_box;
    SummaryLabel *m_summary;
    ElidedLabel *m_problems;
    QLabel *m_shownCount;
    RosterFilter m_filter;
    std::vector<int> m_shown;
};
