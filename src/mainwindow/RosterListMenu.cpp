// The roster list's context menu.

#include "mainwindow/RosterListMenu.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenu>

// The widget passed in parents both this object and the menu, so Qt deletes them with it; items
// added later all belong to this one menu.
RosterListMenu::RosterListMenu(QWidget *list) : QObject(list), m_menu(new QMenu(list))
{
    m_menu->setObjectName(QStringLiteral("mnuRosterList"));
}

void RosterListMenu::addButton(const QString &caption, const QString &name, QAbstractButton *button)
{
    // Clicking the button runs the button's own handlers, and QAbstractButton::click does nothing
    // while the button is disabled.
    QAction *item = addItem(caption, name, [button] { return button->isEnabled(); });
    connect(item, &QAction::triggered, button, &QAbstractButton::click);
}

void RosterListMenu::addCommand(const QString &caption, const QString &name, QAction *command)
{
    QAction *item = addItem(caption, name, [command] { return command->isEnabled(); });
    connect(item, &QAction::triggered, command, &QAction::trigger);
}

QAction *RosterListMenu::addItem(const QString &caption, const QString &name, std::function<bool()> enabled)
{
    QAction *item = m_menu->addAction(caption);
    item->setObjectName(name);
    // Each item's state is read again at every aboutToShow, so the menu matches its buttons and
    // commands when it opens, not when the item was added.
    connect(m_menu, &QMenu::aboutToShow, item, [item, enabled] { item->setEnabled(enabled()); });
    return item;
}

void RosterListMenu::popup(const QPoint &globalPos)
{
    m_menu->popup(globalPos);
}
