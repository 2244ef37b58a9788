#pragma once

#include <QObject>
#include <QString>

#include <vector>

class QTreeWidget;
class QWidget;
class QTreeWidgetItem;

// The list operations the windows use, over a QTreeWidget. Rows have 1-based
// positions that always equal their place; a row holds a text and ordered
// sub-items, each with an optional key. In report mode the list has column
// headers addressed by key; in list mode it shows the row texts only. The
// list never sorts itself. A text too long to show quickly is shown
// shortened (DisplayText); the list keeps it whole for itemText and
// subItemText.
class ListView : public QObject
{
    Q_OBJECT

public:
    struct Column
    {
        QString key;
        QString caption;
        int widthTwips;
    };

    // Report mode with the given columns.
    ListView(QTreeWidget *tree, const std::vector<Column> &columns);
    // List mode: one column of row texts, no header.
    explicit ListView(QTreeWidget *tree);

    // A row's text and its sub-items' texts with their keys.
    struct Row
    {
        QString text;
        std::vector<std::pair<QString, QString>> subItems;
    };

    // Adds a row at position (1 to count + 1), or at the end when position is
    // 0; returns the row's position. Added to an empty list, the first row
    // becomes the selected row.
    int addItem(const QString &text, int position = 0);
    // Adds the rows at the end, with one change of the list instead of one
    // per row and cell. Added to an empty list, the first row becomes the
    // selected row.
    void appendRows(const std::vector<Row> &rows);
    // Removes the row at position; the later rows move up.
    void removeItem(int position);
    void clearItems();
    int count() const;

    // Position of the selected row, 0 when no row is selected.
    int selectedIndex() const;
    // Makes the row at position the selected one, without an itemClick.
    void selectRow(int position);
    void clearSelection();

    QString itemText(int position) const;
    // The text of sub-item number (1-based), empty when the row has fewer.
    QString subItemText(int position, int number) const;
    QString subItemText(int position, const QString &key) const;

    QString columnCaption(const QString &key) const;
    void setColumnCaption(const QString &key, const QString &caption);

signals:
    // The user selected the row at position: a click, or the arrow keys.
    void itemClick(int position);
    void columnClick(const QString &key);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QTreeWidgetItem *item(int position) const;
    int columnOf(const QString &key) const;
    void connectTree();
    void onItemClicked(QTreeWidgetItem *clicked);
    void onSelectionChanged();
    void onSectionClicked(int section);

    QTreeWidget *m_tree;
    // Kept apart: while the tree is being destroyed it is no longer one.
    QWidget *m_viewport = nullptr;
    std::vector<QString> m_columnKeys;
    // Set while the program itself changes rows or the selection.
    bool m_changing = false;
};
