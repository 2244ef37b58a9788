#pragma once

#include <QObject>

class CardModel;
class CardPictures;
class CardView;
class ListView;
class QAbstractItemView;
class RosterDocument;

// Shows the roster list's rows as cards in view: a card for each row the
// list shows, in its order, and the same selection both ways. Choosing a
// card selects its row, and is told as a click on that row.
class RosterCards : public QObject
{
    Q_OBJECT

public:
    // rows is the control list works on.
    RosterCards(RosterDocument &document, ListView &list, QAbstractItemView *rows, CardView *view, QObject *parent);

    CardPictures &pictures() const { return *m_pictures; }

    // The list hid or showed rows: the cards follow.
    void followHiddenRows();

signals:
    // The user chose the card of the row at position.
    void cardClicked(int position);

private:
    void followSelection();
    void selectRowOf(const QModelIndex &card);

    ListView &m_list;
    CardView *m_view;
    CardModel *m_model;
    CardPictures *m_pictures;
    // Set while the cards' selection follows the list's.
    bool m_following = false;
};
