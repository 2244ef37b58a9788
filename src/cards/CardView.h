#pragma once

#include <QListView>

// A view of cards, laid out in rows that wrap with the view's width. The
// user selects a card as a row of a list: by a click, or by the arrow keys;
// the cards stay where they are laid out and cannot be dragged.
class CardView : public QListView
{
    Q_OBJECT

public:
    explicit CardView(QWidget *parent = nullptr);

signals:
    // A press showed card selected; a click, or a key, chose it.
    void cardPressed(const QModelIndex &card);
    void cardChosen(const QModelIndex &card);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    QModelIndex selectedCard() const;
};
