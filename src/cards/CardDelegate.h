#pragma once

#include <QStyledItemDelegate>

class CardPictures;

// Draws a card: the character's picture scaled to fit, kept in proportion
// (a monogram of the name while there is none to show), the name, and
// Psyche, Strength, Endurance, Warfare and Luck under it. Texts too long for
// the card end in "…"; the card's tip shows them whole.
class CardDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    CardDelegate(CardPictures &pictures, QObject *parent);

    // The room a card's picture takes, in the card's own pixels.
    static QSize pictureSize();

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // The letters a monogram shows for name: the first of its first and of
    // its last word, in capitals ("Corwin of Amber" gives "CA").
    static QString monogramOf(const QString &name);

private:
    void paintPicture(QPainter *painter, const QRect &room, const QModelIndex &index) const;
    void paintValues(QPainter *painter, const QStyleOptionViewItem &option, QRect room,
                     const QModelIndex &index) const;

    CardPictures &m_pictures;
};
