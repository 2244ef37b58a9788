#pragma once

#include <QObject>

class QAction;
class QStackedWidget;
class QWidget;

// View > Cards: the roster's place shows its rows or its cards, as the
// checkable action says; the choice is remembered for the next start.
class CardSwitch : public QObject
{
    Q_OBJECT

public:
    // place holds rows and cards.
    CardSwitch(QAction *showCards, QStackedWidget *place, QWidget *rows, QWidget *cards);

private:
    void show(bool cards);

    QStackedWidget *m_place;
    QWidget *m_rows;
    QWidget *m_cards;
};
