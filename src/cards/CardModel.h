#pragma once

#include <QSortFilterProxyModel>

class ListView;
class RosterDocument;

// The roster list's rows as cards: a card for each row the list shows, in
// the list's order, so that the cards follow every sort, filter and change
// the rows follow. Row n of the list shows slot n - 1; a card's texts come
// from that character.
class CardModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    enum Role {
        // The character's picture file.
        PictureRole = Qt::UserRole + 100,
        // The values under the name: Psyche, Strength, Endurance, Warfare
        // and Luck, as texts to show.
        ValuesRole,
    };

    // rows is the model of list's control.
    CardModel(RosterDocument &document, const ListView &list, QAbstractItemModel *rows, QObject *parent);

    QVariant data(const QModelIndex &index, int role) const override;

    // The list's position of the card's row.
    int positionOf(const QModelIndex &card) const;
    // The card of the row at position; none when the row is hidden.
    QModelIndex cardAt(int position) const;

    // Hides the cards of the rows the list hides, and shows the others.
    void followHiddenRows();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    // A card is one item: the list's other columns are no cards of their
    // own, for screen readers either.
    bool filterAcceptsColumn(int sourceColumn, const QModelIndex &sourceParent) const override;

private:
    void textsChanged();

    RosterDocument &m_document;
    const ListView &m_list;
};
