// The roster list's rows as cards, selected together.

#include "cards/RosterCards.h"

#include "cards/CardDelegate.h"
#include "cards/CardModel.h"
#include "cards/CardPictures.h"
#include "cards/CardView.h"
#include "widgets/ListView.h"

#include <QGuiApplication>
#include <QScopedValueRollback>

RosterCards::RosterCards(RosterDocument &document, ListView &list, QAbstractItemView *rows, CardView *view,
                         QObject *parent)
    : QObject(parent),
      m_list(list),
      m_view(view),
      m_model(new CardModel(document, list, rows->model(), this)),
      m_pictures(new CardPictures(CardDelegate::pictureSize() * qGuiApp->devicePixelRatio(), this))
{
    view->setItemDelegate(new CardDelegate(*m_pictures, view));
    view->setModel(m_model);
    connect(m_pictures, &CardPictures::pictureReady, view->viewport(), qOverload<>(&QWidget::update));
    connect(rows->selectionModel(), &QItemSelectionModel::selectionChanged, this, &RosterCards::followSelection);
    connect(rows->selectionModel(), &QItemSelectionModel::currentChanged, this, &RosterCards::followSelection);
    connect(view, &CardView::cardPressed, this, &RosterCards::selectRowOf);
    connect(view, &CardView::cardChosen, this, [this](const QModelIndex &card) {
        selectRowOf(card);
        if (const int position = m_model->positionOf(card); position > 0)
            emit cardClicked(position);
    });
}

void RosterCards::followHiddenRows()
{
    m_model->followHiddenRows();
    followSelection();
}

// The selected row's card is the selected card, and in view; with no row
// selected, or its row hidden, no card is.
void RosterCards::followSelection()
{
    const QScopedValueRollback following(m_following, true);
    const QModelIndex card = m_model->cardAt(m_list.selectedIndex());
    if (!card.isValid()) {
        m_view->selectionModel()->clear();
        return;
    }
    m_view->selectionModel()->setCurrentIndex(card, QItemSelectionModel::ClearAndSelect);
    m_view->scrollTo(card);
}

void RosterCards::selectRowOf(const QModelIndex &card)
{
    if (const int position = m_model->positionOf(card); position > 0 && !m_following)
        m_list.selectRow(position);
}
