// Edit > Copy Roster: the shown rows to the clipboard.

#include "filter/RosterCopy.h"

#include "filter/RosterListFilter.h"
#include "filter/RosterTable.h"
#include "document/RosterDocument.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QWidget>

RosterCopy::RosterCopy(RosterDocument &document, const RosterListFilter &filter, QWidget *list, QMenu *editMenu)
    : QObject(list), m_action(new QAction(tr("&Copy Roster"), this)), m_document(document), m_filter(filter)
{
    QAction *action = m_action;
    action->setObjectName(QStringLiteral("mnuCopyRoster"));
    action->setShortcut(QKeySequence::Copy);
    // Ctrl+C copies the roster only where the list has the focus; the boxes
    // copy their own text.
    action->setShortcutContext(Qt::WidgetShortcut);
    connect(action, &QAction::triggered, this, &RosterCopy::copy);
    editMenu->addSeparator();
    editMenu->addAction(action);
    list->addAction(action);
}

void RosterCopy::copyFrom(QWidget *view)
{
    view->addAction(m_action);
}

void RosterCopy::copy() const
{
    QGuiApplication::clipboard()->setText(RosterTable::tabSeparated(m_document.roster(), m_filter.shownSlots()));
}
