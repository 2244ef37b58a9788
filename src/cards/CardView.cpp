// The cards' view: icon mode, selected by click and keys.

#include "cards/CardView.h"

#include <QKeyEvent>
#include <QMouseEvent>

CardView::CardView(QWidget *parent) : QListView(parent)
{
    setViewMode(QListView::IconMode);
    setFlow(QListView::LeftToRight);
    setWrapping(true);
    setResizeMode(QListView::Adjust);
    setMovement(QListView::Static);
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setDragEnabled(false);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setSpacing(0);
    connect(this, &QAbstractItemView::clicked, this, &CardView::cardChosen);
}

QModelIndex CardView::selectedCard() const
{
    const QModelIndexList selected = selectionModel() ? selectionModel()->selectedIndexes() : QModelIndexList();
    return selected.isEmpty() ? QModelIndex() : selected.constFirst();
}

// The keys that move the selection choose the card they move to, as they
// choose a row in the list.
void CardView::keyPressEvent(QKeyEvent *event)
{
    const QModelIndex before = selectedCard();
    QListView::keyPressEvent(event);
    if (const QModelIndex after = selectedCard(); after.isValid() && after != before)
        emit cardChosen(after);
}

void CardView::mousePressEvent(QMouseEvent *event)
{
    QListView::mousePressEvent(event);
    if (const QModelIndex pressed = indexAt(event->position().toPoint());
        pressed.isValid() && pressed == selectedCard())
        emit cardPressed(pressed);
}

// Dragging with a button held would move the selection without a click;
// the selection follows clicks and keys only, as in the list.
void CardView::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() != Qt::NoButton)
        return;
    QListView::mouseMoveEvent(event);
}
