#pragma once

#include "ranking/RosterSorts.h"
#include "widgets/ListView.h"

#include <QObject>
#include <QString>

class QTreeWidget;
class RosterDocument;

// The main window's roster list: a row per character in the roster's order,
// row n showing slot n - 1, and the sort the user chose by a click on a
// column, marked in the column's caption.
class RosterList : public QObject
{
    Q_OBJECT

public:
    RosterList(RosterDocument &document, QTreeWidget *list, QObject *parent);

    // The list's rows, for the parts that show them in other ways.
    ListView &view() const { return *m_view; }
    int count() const { return m_view->count(); }
    // The slot of the selected row; -1 when none is selected.
    int selectedSlot() const { return m_view->selectedIndex() - 1; }
    // The name the row at position shows.
    QString nameAt(int position) const { return m_view->subItemText(position, 1); }

    // Empties the list; it must hold a row for each character.
    void ClearList();
    // Fills the empty list; the first row becomes the selected one.
    void UpdateList();
    // Empties and fills the list, whatever it held.
    void rebuild();
    void addRow(int slot);
    // Removes the row of slot; the rows below keep their texts until the
    // next rebuild.
    void removeRow(int slot);
    // Selects the row of slot without a click, or none when slot names no
    // character.
    void highlight(int slot);

    // The last sort chosen, and the key of the column that bears the sort
    // mark (empty until the first column click).
    SortKey SortedBy() const { return m_sortedBy; }
    void setSortedBy(SortKey sort) { m_sortedBy = sort; }
    QString LastSortKey() const { return m_lastSortKey; }
    // Moves the sort mark to the column of key; an empty key leaves none.
    void MarkSortColumn(const QString &key);
    // Sorts the roster by the column of key as one step; nothing for a
    // column that does not sort.
    void sortBy(const QString &key);

signals:
    // The user selected the row at position: a click, the arrow keys, or a
    // right-click.
    void rowClicked(int position);
    void columnClicked(const QString &key);
    // The user asked for the list's context menu at globalPos: a
    // right-click, after selecting its row, or the menu key.
    void contextMenuRequested(const QPoint &globalPos);

private:
    ListView::Row row(int slot) const;
    void onContextMenu(const QPoint &pos);

    RosterDocument &m_document;
    QTreeWidget *m_list;
    ListView *m_view;
    SortKey m_sortedBy = SortKey::Name;
    QString m_lastSortKey;
};
