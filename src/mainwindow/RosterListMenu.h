#pragma once

#include <QObject>

#include <functional>

class QAbstractButton;
class QAction;
class QMenu;
class QPoint;
class QWidget;

// The roster list's context menu: items that do what a button or a menu
// command of the window does, each enabled as its button or command is
// when the menu opens.
class RosterListMenu : public QObject
{
    Q_OBJECT

public:
    explicit RosterListMenu(QWidget *list);

    // An item named name with caption that presses button.
    void addButton(const QString &caption, const QString &name, QAbstractButton *button);
    // An item named name with caption that triggers command.
    void addCommand(const QString &caption, const QString &name, QAction *command);

    QMenu *menu() const { return m_menu; }
    // Opens the menu at globalPos, without waiting for a choice.
    void popup(const QPoint &globalPos);

private:
    QAction *addItem(const QString &caption, const QString &name, std::function<bool()> enabled);

    QMenu *m_menu;
};
