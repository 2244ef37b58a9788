// The roster list's rows as cards, selected together.

#include "cards/RosterCards.h"

#include "cards/CardDelegate.h"
#include "cards/CardModel.h"
#include "cards/CardPictures.h"
#include "cards/CardView.h"
#include "widgets/ListView.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScopedValueRollback>

RosterCards::RosterCards(RosterDocument &document, ListView &list, QAbstractItemView *rows, CardView *view,
                         QObject *parent)
    : QObject(parent), m_document(document), m_list(list), m_rows(rows), m_view(view)
{
    // Until the view's first Show nothing is built, and the list works alone.
    view->installEventFilter(this);
}

bool RosterCards::eventFilter(QObject *watched, QEvent *event)
{
    // The filter is removed after the first Show, and m_model guards against building twice.
    if (watched == m_view && event->type() == QEvent::Show && !m_model) {
        m_view->removeEventFilter(this);
        makeCards();
    }
    return QObject::eventFilter(watched, event);
}

// The cards as the rows are now, following them from here on.
void RosterCards::makeCards()
{
    m_model = new CardModel(m_document, m_list, m_rows->model(), this);
    // The pictures are decoded in device pixels: at a ratio of 2, each side of pictureSize
    // doubles.
    m_pictures = new CardPictures(CardDelegate::pictureSize() * qGuiApp->devicePixelRatio(), this);
    m_view->setItemDelegate(new CardDelegate(*m_pictures, m_view));
    m_view->setModel(m_model);
    // Each finished picture repaints the whole viewport, where its card may be.
    connect(m_pictures, &CardPictures::pictureReady, m_view->viewport(), qOverload<>(&QWidget::update));
    // Both a change of the selection and a change of the current row move the selected card.
    connect(m_rows->selectionModel(), &QItemSelectionModel::selectionChanged, this, &RosterCards::followSelection);
    connect(m_rows->selectionModel(), &QItemSelectionModel::currentChanged, this, &RosterCards::followSelection);
    connect(m_view, &CardView::cardPressed, this, &RosterCards::selectRowOf);
    // A click or key selects the row, and is reported only when the card maps to a list position.
    connect(m_view, &CardView::cardChosen, this, [this](const QModelIndex &card) {
        selectRowOf(card);
        if (const int position = m_model->positionOf(card); position > 0)
            emit cardClicked(position);
    });
    // Applies the rows hidden and the row selected before the cards existed.
    followHiddenRows();
}

void RosterCards::followHiddenRows()
{
    // Before the first Show there are no cards; makeCards does this when it builds them.
    if (!m_model)
        return;
    m_model->followHiddenRows();
    followSelection();
}

// The selected row's card is the selected card, and in view; with no row
// selected, or its row hidden, no card is.
void RosterCards::followSelection()
{
    // While set, selectRowOf leaves the list alone, so setting the cards' selection here does not
    // select a row in turn. The rollback clears it on either return.
    const QScopedValueRollback following(m_following, true);
    // A position of 0, one past the rows, or a hidden row gives an invalid card.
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
