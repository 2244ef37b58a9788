// Enter and Escape on the main window's forms.

#include "mainwindow/EntryKeys.h"

#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>

namespace {

// Escape anywhere on the tab presses its cancel button, which shows only
// while a change is open.
void cancelOnEscape(QWidget *tab, QPushButton *cancel)
{
    auto *escape = new QShortcut(QKeySequence::Cancel, tab);
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(escape, &QShortcut::activated, cancel, [cancel] {
        if (!cancel->isHidden())
            cancel->click();
    });
}

} // namespace

EntryKeys::EntryKeys(const Controls &controls, QObject *parent) : QObject(parent), m_ui(controls)
{
    for (QLineEdit *box : m_ui.entryBoxes)
        connect(box, &QLineEdit::returnPressed, m_ui.btnAdd, &QPushButton::click);
    connect(m_ui.SubplotName, &QLineEdit::returnPressed, this, &EntryKeys::enterInSubplotName);
    cancelOnEscape(m_ui.entryTab, m_ui.btnCancel);
    cancelOnEscape(m_ui.subplotsTab, m_ui.CancelSP);
}

// "Change >>" stores an open subplot change; "&Add >>" a new subplot.
void EntryKeys::enterInSubplotName()
{
    (m_ui.CancelSP->isHidden() ? m_ui.Command3 : m_ui.SubplotEdit)->click();
}
