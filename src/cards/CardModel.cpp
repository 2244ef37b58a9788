// The roster list's shown rows as cards.

#include "cards/CardModel.h"

#include "document/RosterDocument.h"
#include "model/Conversions.h"
#include "model/Roster.h"
#include "widgets/DisplayText.h"
#include "widgets/ListView.h"

#include <QStringList>

#include <array>

namespace {

// One value under a card's name: caption is the translated label, text the value as shown.
struct Value
{
    QString caption;
    QString text;
};

// The order is fixed (Psyche, Strength, Endurance, Warfare, Luck), and the tip, the screen-reader
// sentence and ValuesRole all follow it. Luck is a number turned to text; the other four are texts
// shortened as the list shortens them.
std::array<Value, 5> valuesOf(const CharacterRecord &character)
{
    return {{{CardModel::tr("Psyche"), DisplayText::shortened(character.Psyche.text())},
             {CardModel::tr("Strength"), DisplayText::shortened(character.Strength.text())},
             {CardModel::tr("Endurance"), DisplayText::shortened(character.Endurance.text())},
             {CardModel::tr("Warfare"), DisplayText::shortened(character.Warfare.text())},
             {CardModel::tr("Luck"), Conversions::integerToText(character.Luck)}}};
}

// "Psyche: Amber", one value a line, for the tip.
QString valueLines(const std::array<Value, 5> &values)
{
    QStringList lines;
    for (const Value &value : values)
        lines << CardModel::tr("%1: %2").arg(value.caption, value.text);
    return lines.join(u'\n');
}

// "Psyche Amber, Strength 30, ...", for screen readers.
QString valueSentence(const std::array<Value, 5> &values)
{
    QStringList parts;
    // An empty value is read out as "none", so a caption is never followed by nothing.
    for (const Value &value : values)
        parts << QStringLiteral("%1 %2").arg(value.caption, value.text.isEmpty() ? CardModel::tr("none") : value.text);
    return parts.join(QStringLiteral(", "));
}

} // namespace

CardModel::CardModel(RosterDocument &document, const ListView &list, QAbstractItemModel *rows, QObject *parent)
    : QSortFilterProxyModel(parent), m_document(document), m_list(list)
{
    setSourceModel(rows);
    // A picture chosen for a character changes no row of the list.
    connect(&document, &RosterDocument::rosterChanged, this, &CardModel::textsChanged);
}

QVariant CardModel::data(const QModelIndex &index, int role) const
{
    const Roster &roster = m_document.roster();
    // positionOf is 1-based and gives 0 for a card with no row, so slot is -1 then. Example: a
    // card on source row 2 is position 3, slot 2.
    const int slot = positionOf(index) - 1;
    // Any column but the first, or a row whose slot holds no character, shows what the list's own
    // model gives.
    if (index.column() != 0 || !roster.isUsedSlot(slot))
        return QSortFilterProxyModel::data(index, role);
    const CharacterRecord &character = roster.at(slot);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return DisplayText::shortened(character.Name);
    case Qt::ToolTipRole:
        // Marked up, so that a name that looks like markup shows as typed.
        return QStringLiteral("<p>%1<br>%2</p>")
            .arg(DisplayText::shortened(character.Name).toHtmlEscaped(),
                 valueLines(valuesOf(character)).toHtmlEscaped().replace(u'\n', QStringLiteral("<br>")));
    case Qt::AccessibleDescriptionRole:
        return valueSentence(valuesOf(character));
    // Only the path: the file is read and decoded elsewhere.
    case PictureRole:
        return character.ImageFile;
    // The texts alone, without their captions, in valuesOf's order.
    case ValuesRole: {
        QStringList texts;
        for (const Value &value : valuesOf(character))
            texts << value.text;
        return texts;
    }
    default:
        return QSortFilterProxyModel::data(index, role);
    }
}

int CardModel::positionOf(const QModelIndex &card) const
{
    const QModelIndex row = mapToSource(card);
    // Example: source row 0 is position 1; a card that maps to no source row gives 0.
    return row.isValid() ? row.row() + 1 : 0;
}

QModelIndex CardModel::cardAt(int position) const
{
    // Positions outside 1 to the list's row count give no card; a row the filter rejects maps back
    // to an invalid index.
    if (position < 1 || position > sourceModel()->rowCount())
        return QModelIndex();
    return mapFromSource(sourceModel()->index(position - 1, 0));
}

void CardModel::followHiddenRows()
{
    // Runs filterAcceptsRow again for every source row, so rows newly hidden or shown add or
    // remove cards.
    invalidateFilter();
}

bool CardModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    // Source row r is list position r + 1. Only top-level rows, and only positions the list
    // counts, become cards.
    const int position = sourceRow + 1;
    return !sourceParent.isValid() && position <= m_list.count() && !m_list.isRowHidden(position);
}

bool CardModel::filterAcceptsColumn(int sourceColumn, const QModelIndex &) const
{
    return sourceColumn == 0;
}

void CardModel::textsChanged()
{
    // Any character's texts may have changed, so the whole card column is reported. With no cards
    // nothing is emitted, since index(-1, 0) would be invalid.
    if (const int cards = rowCount(); cards > 0)
        emit dataChanged(index(0, 0), index(cards - 1, 0));
}
