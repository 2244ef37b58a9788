// View > Cards, switching the roster between rows and cards.

#include "cards/CardSwitch.h"

#include <QAction>
#include <QSettings>
#include <QStackedWidget>

namespace {

const QString SettingsKey = QStringLiteral("view/cards");

} // namespace

CardSwitch::CardSwitch(QAction *showCards, QStackedWidget *place, QWidget *rows, QWidget *cards)
    : QObject(place), m_place(place), m_rows(rows), m_cards(cards)
{
    showCards->setCheckable(true);
    const bool chosen = QSettings().value(SettingsKey, false).toBool();
    showCards->setChecked(chosen);
    show(chosen);
    connect(showCards, &QAction::toggled, this, [this](bool cardsShown) {
        show(cardsShown);
        QSettings().setValue(SettingsKey, cardsShown);
    });
}

// The one shown takes the focus the other had.
void CardSwitch::show(bool cards)
{
    QWidget *shown = cards ? m_cards : m_rows;
    QWidget *hidden = cards ? m_rows : m_cards;
    const bool hadFocus = hidden->hasFocus();
    m_place->setCurrentWidget(shown);
    if (hadFocus)
        shown->setFocus();
}
