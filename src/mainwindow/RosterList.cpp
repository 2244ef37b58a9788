// The main window's roster list and its column sort.

#include "mainwindow/RosterList.h"

#include "document/RosterDocument.h"
#include "model/Conversions.h"
#include "model/Roster.h"

#include <QHeaderView>
#include <QTreeWidget>

#include <array>

namespace {

// remove(SortMark) takes out every copy of the mark, so a caption is restored even when marked
// twice.
const QString SortMark = QStringLiteral(" ^");

struct SortColumn
{
    QStringView key;
    SortKey sort;
};

// Rank has no entry here, so a click on its column finds no match in sortBy and the roster stays
// as it is.
constexpr std::array<SortColumn, 6> SortColumns{{
    {u"Name", SortKey::Name},
    {u"PSY", SortKey::Psyche},
    {u"STRE", SortKey::Strength},
    {u"ENDU", SortKey::Endurance},
    {u"WAR", SortKey::Warfare},
    {u"LUC", SortKey::Luck},
}};

// Keys stay fixed while captions may differ or be translated. STRE shows as STR and LUC as LUCK,
// so lookups by key do not depend on captions.
std::vector<ListView::Column> rosterColumns()
{
    return {
        {QStringLiteral("Rank"), RosterList::tr("Rank"), 600}, {QStringLiteral("Name"), RosterList::tr("Name"), 1440},
        {QStringLiteral("PSY"), QStringLiteral("PSY"), 750},   {QStringLiteral("STRE"), QStringLiteral("STR"), 750},
        {QStringLiteral("ENDU"), QStringLiteral("END"), 750},  {QStringLiteral("WAR"), QStringLiteral("WAR"), 750},
        {QStringLiteral("LUC"), QStringLiteral("LUCK"), 600},
    };
}

// Widens each column of the list to show its caption with the sort mark;
// the Name column gives back what the others then take beyond the list's
// narrowest width, the one it has at the window's design size.
void fitColumnsToMarkedCaptions(QTreeWidget *list)
{
    QHeaderView *header = list->header();
    QTreeWidgetItem *captions = list->headerItem();
    const int nameColumn = 1;
    int total = 0;
    for (int column = 0; column < header->count(); ++column) {
        const QString caption = captions->text(column);
        // The marked caption is set only to measure the header's size hint, then the plain caption
        // is put back.
        captions->setText(column, caption + SortMark);
        const int needed = header->sectionSizeHint(column);
        captions->setText(column, caption);
        list->setColumnWidth(column, qMax(needed, list->columnWidth(column)));
        total += list->columnWidth(column);
    }
    // For example, with a minimum width of 500, a frame of 2 and a 16-pixel scroll bar, room is
    // 478. If the columns total 520, Name gives up 42.
    const int room = list->minimumWidth() - 2 * list->frameWidth()
                     - list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
    if (total > room)
        list->setColumnWidth(nameColumn, list->columnWidth(nameColumn) - (total - room));
}

} // namespace

RosterList::RosterList(RosterDocument &document, QTreeWidget *list, QObject *parent)
    : QObject(parent), m_document(document), m_list(list), m_view(new ListView(list, rosterColumns()))
{
    fitColumnsToMarkedCaptions(list);
    connect(m_view, &ListView::itemClick, this, &RosterList::rowClicked);
    connect(m_view, &ListView::columnClick, this, &RosterList::columnClicked);
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(list, &QWidget::customContextMenuRequested, this, &RosterList::onContextMenu);
}

// The menu's commands act on the selected character, so a right-click
// selects its row first, as a click does; on no row the selection stays.
void RosterList::onContextMenu(const QPoint &pos)
{
    if (QTreeWidgetItem *item = m_list->itemAt(pos)) {
        // Positions are 1-based, matching the Rank text slot + 1: the first row is position 1.
        const int position = m_list->indexOfTopLevelItem(item) + 1;
        m_view->selectRow(position);
        emit rowClicked(position);
    }
    // The menu is requested even when the click hits no row.
    emit contextMenuRequested(m_list->viewport()->mapToGlobal(pos));
}

void RosterList::ClearList()
{
    // Rows are removed from the last up so that removing one never shifts the positions still to
    // be removed. The list must hold one row per character.
    const int rows = m_document.roster().RosterCount();
    Q_ASSERT(m_view->count() == rows);
    for (int row = rows; row >= 1; --row)
        m_view->removeItem(row);
}

void RosterList::UpdateList()
{
    // All rows are built in slot order first and appended in one call.
    Q_ASSERT(m_view->count() == 0);
    const Roster &roster = m_document.roster();
    std::vector<ListView::Row> rows;
    rows.reserve(std::size_t(roster.RosterCount()));
    for (int slot = 0; slot < roster.RosterCount(); ++slot)
        rows.push_back(row(slot));
    m_view->appendRows(rows);
}

void RosterList::rebuild()
{
    // clearItems needs no match with RosterCount, so rebuild still works after the roster's size
    // has changed.
    m_view->clearItems();
    UpdateList();
}

void RosterList::addRow(int slot)
{
    m_view->appendRows({row(slot)});
}

void RosterList::removeRow(int slot)
{
    m_view->removeItem(slot + 1);
}

void RosterList::highlight(int slot)
{
    // A slot holding no character, such as -1 or -2, leaves no row selected.
    if (m_document.roster().isUsedSlot(slot))
        m_view->selectRow(slot + 1);
    else
        m_view->clearSelection();
}

ListView::Row RosterList::row(int slot) const
{
    const CharacterRecord &character = m_document.roster().at(slot);
    return {QString::number(slot + 1),
            {{character.Name, QString()},
             {character.Psyche.text(), QStringLiteral("PSY")},
             {character.Strength.text(), QStringLiteral("STRE")},
             {character.Endurance.text(), QStringLiteral("ENDU")},
             {character.Warfare.text(), QStringLiteral("WAR")},
             {Conversions::integerToText(character.Luck), QStringLiteral("LUC")}}};
}

void RosterList::MarkSortColumn(const QString &key)
{
    // The mark leaves the old column before it goes on the new one. An empty key only removes the
    // mark.
    if (!m_lastSortKey.isEmpty()) {
        QString caption = m_view->columnCaption(m_lastSortKey);
        m_view->setColumnCaption(m_lastSortKey, caption.remove(SortMark));
    }
    if (!key.isEmpty())
        m_view->setColumnCaption(key, m_view->columnCaption(key) + SortMark);
    m_lastSortKey = key;
}

void RosterList::sortBy(const QString &key)
{
    for (const SortColumn &column : SortColumns) {
        if (column.key == key) {
            // The undo name uses the caption without the mark, as in "Sort by PSY". Sorting goes
            // through the document like every other roster change.
            m_document.edit(tr("Sort by %1").arg(m_view->columnCaption(key).remove(SortMark)),
                            [&column](Roster &roster) { sortRoster(roster, column.sort); });
            // The sort is recorded only for known keys and only after the edit was made.
            m_sortedBy = column.sort;
            return;
        }
    }
}
