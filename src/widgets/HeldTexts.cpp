// One-line boxes that keep a text too long to edit, shown shortened.

#include "widgets/HeldTexts.h"

#include "widgets/DisplayText.h"

#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>

HeldTexts::HeldTexts(QObject *parent) : QObject(parent) {}

bool HeldTexts::tooLongToEdit(const QString &text)
{
    // The threshold is the one DisplayText shortens at: 2001 characters is held, 2000 is not.
    return text.size() > DisplayText::LongestWholeText;
}

void HeldTexts::hold(QLineEdit *box, const QString &text)
{
    // Only the first hold saves the box's own tip and limit. A second hold replaces just the text,
    // so the held tip is never saved as the original.
    if (!m_held.contains(box)) {
        m_held.insert(box, Held{text, box->toolTip(), box->maxLength()});
        box->installEventFilter(this);
    } else {
        m_held[box].text = text;
    }
    const QString shown = DisplayText::shortened(text);
    // The limit is raised so that setText does not cut the shortened text. For example, a limit of
    // 50 becomes 501 for the 500 shown characters plus the ellipsis.
    box->setMaxLength(std::max(box->maxLength(), int(shown.size())));
    box->setText(shown);
    box->setCursorPosition(0);
    box->setReadOnly(true);
    box->setToolTip(tr("Kept as it is: %1 characters, too long to edit here. "
                       "Press Delete to type a new value instead.")
                        .arg(text.size()));
}

void HeldTexts::releaseAll()
{
    // The keys are copied first because release removes entries from m_held.
    const QList<QLineEdit *> boxes = m_held.keys();
    for (QLineEdit *box : boxes)
        release(box);
}

void HeldTexts::release(QLineEdit *box)
{
    const Held held = m_held.take(box);
    box->removeEventFilter(this);
    box->setReadOnly(false);
    box->setToolTip(held.toolTip);
    box->setMaxLength(held.maxLength);
}

QString HeldTexts::text(QLineEdit *box) const
{
    const auto held = m_held.constFind(box);
    return held != m_held.cend() ? held->text : box->text();
}

bool HeldTexts::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        auto *box = qobject_cast<QLineEdit *>(watched);
        // The key is consumed after the box is released and emptied, so it does not then edit the
        // empty box. Other keys pass on to the read-only box.
        if (box && m_held.contains(box) && (key == Qt::Key_Delete || key == Qt::Key_Backspace)) {
            release(box);
            box->clear();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
