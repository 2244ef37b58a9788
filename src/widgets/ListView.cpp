// The list operations the windows use, over a QTreeWidget.

#include "widgets/ListView.h"

#include "widgets/DisplayText.h"
#include "widgets/Twips.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QTreeWidget>

#include <algorithm>

namespace {

// Sub-item keys live in the item's data, one per column.
constexpr int KeyRole = Qt::UserRole;
// Number of sub-items the row holds, which may be fewer than the columns.
constexpr int SubItemCountRole = Qt::UserRole + 1;
// A cell's whole text; the cell may show it shortened.
constexpr int WholeTextRole = Qt::UserRole + 2;

// Each cell shows the text as DisplayText::shortened gives it, while the whole text goes under
// WholeTextRole. itemText and subItemText read that role, so they never return the shortened form.
void setCellText(QTreeWidgetItem *row, int column, const QString &text)
{
    row->setText(column, DisplayText::shortened(text));
    row->setData(column, WholeTextRole, text);
}

// A cell that was never given text holds no WholeTextRole value, so this returns an empty string
// for it.
QString cellText(const QTreeWidgetItem *row, int column)
{
    return row->data(column, WholeTextRole).toString();
}

// Settings shared by both modes. Sorting is off, so a row's position stays its insertion place.
// Rows are flat, with no expanding. The selection is at most one whole row, and editing is off.
void setUpTree(QTreeWidget *tree)
{
    tree->setSortingEnabled(false);
    tree->setRootIsDecorated(false);
    tree->setItemsExpandable(false);
    tree->setUniformRowHeights(true);
    tree->setSelectionMode(QAbstractItemView::SingleSelection);
    tree->setSelectionBehavior(QAbstractItemView::SelectRows);
    tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tree->setAllColumnsShowFocus(true);
}

} // namespace

// Index i of m_columnKeys names column i. columnOf and onSectionClicked use this to convert
// between a key and a column.
ListView::ListView(QTreeWidget *tree, const std::vector<Column> &columns)
    : QObject(tree), m_tree(tree)
{
    setUpTree(tree);
    tree->setColumnCount(int(columns.size()));
    QStringList captions;
    for (const Column &column : columns) {
        m_columnKeys.push_back(column.key);
        captions << column.caption;
    }
    tree->setHeaderLabels(captions);
    QHeaderView *header = tree->header();
    header->setSectionsClickable(true);
    // The columns stay in the order they were designed in.
    header->setSectionsMovable(false);
    header->setSortIndicatorShown(false);
    header->setStretchLastSection(false);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Column widths are given in twips and converted to pixels here.
    for (int i = 0; i < int(columns.size()); ++i)
        tree->setColumnWidth(i, twipsToPixels(columns[std::size_t(i)].widthTwips));
    connect(header, &QHeaderView::sectionClicked, this, &ListView::onSectionClicked);
    connectTree();
}

// In list mode m_columnKeys stays empty and the header is hidden, so no column has a key.
ListView::ListView(QTreeWidget *tree) : QObject(tree), m_tree(tree)
{
    setUpTree(tree);
    tree->setColumnCount(1);
    tree->setHeaderHidden(true);
    connectTree();
}

// The filter goes on the viewport because the tree's mouse events arrive there. It is what lets
// eventFilter drop drags.
void ListView::connectTree()
{
    connect(m_tree, &QTreeWidget::itemClicked, this, &ListView::onItemClicked);
    connect(m_tree, &QTreeWidget::itemSelectionChanged, this, &ListView::onSelectionChanged);
    m_viewport = m_tree->viewport();
    m_viewport->installEventFilter(this);
}

// Clicks are reported by onItemClicked; this reports a row chosen with the
// keyboard, so the highlighted row is always the one the program acts on.
void ListView::onSelectionChanged()
{
    // The program's own changes set m_changing and must not raise itemClick. A change made with a
    // mouse button down is a click, which onItemClicked already reports, so skipping it avoids a
    // second signal. Pressing Down on row 2 selects row 3 and emits itemClick(3).
    if (m_changing || QGuiApplication::mouseButtons() != Qt::NoButton)
        return;
    // Position 0 means the selection was cleared, which is not reported.
    if (const int position = selectedIndex(); position > 0)
        emit itemClick(position);
}

// Dragging with a button held would move the selection without a click;
// the selection follows clicks and keys only.
bool ListView::eventFilter(QObject *watched, QEvent *event)
{
    // Only moves over the viewport with a button held are swallowed. Hover moves still reach the
    // tree.
    if (event->type() == QEvent::MouseMove && watched == m_viewport
        && static_cast<QMouseEvent *>(event)->buttons() != Qt::NoButton) {
        return true;
    }
    return QObject::eventFilter(watched, event);
}

// Position 0 appends: with 3 rows it becomes 4, inserted at index 3. A row added here has 0
// sub-items, so subItemText returns empty for it.
int ListView::addItem(const QString &text, int position)
{
    const int rows = count();
    if (position == 0)
        position = rows + 1;
    Q_ASSERT(position >= 1 && position <= rows + 1);
    auto *row = new QTreeWidgetItem;
    setCellText(row, 0, text);
    row->setData(0, SubItemCountRole, 0);
    // m_changing stays true until the function returns. So neither the insertion nor
    // setCurrentItem emits itemClick.
    const QScopedValueRollback changing(m_changing, true);
    m_tree->insertTopLevelItem(position - 1, row);
    if (rows == 0)
        m_tree->setCurrentItem(row);
    return position;
}

void ListView::appendRows(const std::vector<Row> &rows)
{
    // Column 0 holds the row text, so a row may have fewer sub-items than columns. With 3 columns
    // that is at most 2.
    Q_ASSERT(std::all_of(rows.begin(), rows.end(),
                         [this](const Row &row) { return int(row.subItems.size()) < m_tree->columnCount(); }));
    QList<QTreeWidgetItem *> items;
    items.reserve(qsizetype(rows.size()));
    for (const Row &row : rows) {
        auto *item = new QTreeWidgetItem;
        setCellText(item, 0, row.text);
        // Sub-item n goes into column n with its key under KeyRole. The count is kept in column 0
        // so that lookups stop before columns the row never filled.
        int number = 0;
        for (const auto &[text, key] : row.subItems) {
            ++number;
            setCellText(item, number, text);
            item->setData(number, KeyRole, key);
        }
        item->setData(0, SubItemCountRole, number);
        items << item;
    }
    // Taken before adding, since count() grows once the items are in.
    const bool wasEmpty = count() == 0;
    const QScopedValueRollback changing(m_changing, true);
    m_tree->addTopLevelItems(items);
    if (wasEmpty && !items.isEmpty())
        m_tree->setCurrentItem(items.first());
}

// Deleting the item removes it from the tree, and every later row's position drops by one.
void ListView::removeItem(int position)
{
    const QScopedValueRollback changing(m_changing, true);
    delete item(position);
}

void ListView::clearItems()
{
    const QScopedValueRollback changing(m_changing, true);
    m_tree->clear();
}

int ListView::count() const
{
    return m_tree->topLevelItemCount();
}

// The 0-based tree index plus one gives the 1-based position.
int ListView::selectedIndex() const
{
    const QList<QTreeWidgetItem *> selected = m_tree->selectedItems();
    if (selected.isEmpty())
        return 0;
    return m_tree->indexOfTopLevelItem(selected.constFirst()) + 1;
}

void ListView::selectRow(int position)
{
    const QScopedValueRollback changing(m_changing, true);
    m_tree->setCurrentItem(item(position));
}

void ListView::clearSelection()
{
    const QScopedValueRollback changing(m_changing, true);
    m_tree->clearSelection();
}

QString ListView::itemText(int position) const
{
    return cellText(item(position), 0);
}

// The number is checked against the stored count. For a row with 2 sub-items, number 3 returns
// empty even if the list has more columns.
QString ListView::subItemText(int position, int number) const
{
    const QTreeWidgetItem *row = item(position);
    if (number < 1 || number > row->data(0, SubItemCountRole).toInt())
        return QString();
    return cellText(row, number);
}

// This returns the first sub-item whose key matches, searching in order. No match returns empty.
QString ListView::subItemText(int position, const QString &key) const
{
    const QTreeWidgetItem *row = item(position);
    const int subItems = row->data(0, SubItemCountRole).toInt();
    for (int number = 1; number <= subItems; ++number) {
        if (row->data(number, KeyRole).toString() == key)
            return cellText(row, number);
    }
    return QString();
}

QString ListView::columnCaption(const QString &key) const
{
    return m_tree->headerItem()->text(columnOf(key));
}

void ListView::setColumnCaption(const QString &key, const QString &caption)
{
    m_tree->headerItem()->setText(columnOf(key), caption);
}

QTreeWidgetItem *ListView::item(int position) const
{
    Q_ASSERT(position >= 1 && position <= count());
    return m_tree->topLevelItem(position - 1);
}

// An unknown key trips the assertion and otherwise falls back to column 0.
int ListView::columnOf(const QString &key) const
{
    for (std::size_t i = 0; i < m_columnKeys.size(); ++i) {
        if (m_columnKeys[i] == key)
            return int(i);
    }
    Q_ASSERT_X(false, "ListView", "no column with that key");
    return 0;
}

// itemClicked fires even on the already selected row, so clicking it again emits itemClick again.
void ListView::onItemClicked(QTreeWidgetItem *clicked)
{
    emit itemClick(m_tree->indexOfTopLevelItem(clicked) + 1);
}

// Sections cannot be moved, so the section index is the column index into m_columnKeys.
void ListView::onSectionClicked(int section)
{
    emit columnClick(m_columnKeys[std::size_t(section)]);
}
