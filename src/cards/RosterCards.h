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
// card selects its row, and is told as a click on that row. The cards are
// made when the view is first shown: most starts show the rows alone.
class RosterCards : public QObject
{
    Q_OBJECT

public:
    // rows is the control list works on.
    RosterCards(RosterDocument &document, ListView &list, QAbstractItemView *rows, CardView *view, QObject *parent);

    // The list hid or showed rows: the cards follow.
    void followHiddenRows();

signals:
    // The user chose the card of the row at position.
    void cardClicked(int position);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void makeCards();
    void followSelection();
    void selectRowOf(const QModelIndex &card);

    RosterDocument &m_document;
    ListView &m_list;
    QAbstractItemView *m_rows;
    CardView *m_view;
    // Made with the cards.
    CardModel *m_model = nullptr;
    CardPictures *m_pictures = nullptr;
    // Set while the cards' selection follows the list's.
    bool m_following = false;
};
