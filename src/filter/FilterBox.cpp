// The filter box above the roster list.

#include "filter/FilterBox.h"

#include <QKeyEvent>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolTip>

namespace {

const char UsualTip[] = QT_TRANSLATE_NOOP(
    "FilterBox",
    "Shows the characters whose name or texts hold every word, ignoring case and accents, and whose columns "
    "meet every condition: PSY, STR, END, WAR, LUCK, Moon Stones, Points or a power such as Pattern Mastery, "
    "then >, >=, <, <=, = or !=, then a number or Amber, Chaos, Human. Subplot=\"The Exile\" shows those "
    "with that subplot.");

} // namespace

FilterBox::FilterBox(QWidget *parent) : QLineEdit(parent)
{
    setToolTip(tr(UsualTip));
}

void FilterBox::showProblems(const QStringList &problems)
{
    m_showsProblems = !problems.isEmpty();
    setStyleSheet(m_showsProblems ? QStringLiteral("FilterBox { border: 2px solid #d01010; }") : QString());
    const QString tip = m_showsProblems ? problems.join(u'\n') : tr(UsualTip);
    // A tip showing over the box would go on naming a term already mended.
    if (tip != toolTip() && QToolTip::isVisible() && QToolTip::text() == toolTip())
        QToolTip::hideText();
    setToolTip(tip);
}

void FilterBox::takeFocus()
{
    for (QWidget *widget = this; widget; widget = widget->parentWidget()) {
        auto *pages = qobject_cast<QStackedWidget *>(widget->parentWidget());
        if (auto *tabs = pages ? qobject_cast<QTabWidget *>(pages->parentWidget()) : nullptr)
            tabs->setCurrentWidget(widget);
    }
    setFocus(Qt::ShortcutFocusReason);
    selectAll();
}

namespace {

bool empties(const QKeyEvent *event, const QLineEdit *box)
{
    return event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && !box->text().isEmpty();
}

} // namespace

// Escape in a box that holds a filter empties it, before the tab's Escape
// shortcut can take the key; in an empty box it goes on to that shortcut.
bool FilterBox::event(QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride && empties(static_cast<QKeyEvent *>(event), this)) {
        event->accept();
        return true;
    }
    return QLineEdit::event(event);
}

void FilterBox::keyPressEvent(QKeyEvent *event)
{
    if (empties(event, this)) {
        clear();
        return;
    }
    QLineEdit::keyPressEvent(event);
}
