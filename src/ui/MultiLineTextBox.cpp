#include "ui/MultiLineTextBox.h"

#include <QTextCursor>
#include <QTextDocument>

MultiLineTextBox::MultiLineTextBox(QWidget *parent) : QPlainTextEdit(parent)
{
    setTabChangesFocus(true);
    connect(document(), &QTextDocument::contentsChange, this, &MultiLineTextBox::limitInsertion);
}

QString MultiLineTextBox::text() const
{
    if (m_pendingText)
        return *m_pendingText;
    // toPlainText() would turn no-break spaces into plain ones.
    QString text = document()->toRawText();
    text.replace(QChar::ParagraphSeparator, u'\n').replace(QChar::LineSeparator, u'\n');
    return text;
}

void MultiLineTextBox::setText(const QString &text)
{
    if (isVisible()) {
        m_pendingText.reset();
        applyText(text);
    } else {
        m_pendingText = text;
    }
}

// The waiting text goes into the box before the box is shown or takes any
// input, so the user always sees and edits the current text.
bool MultiLineTextBox::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::FocusIn:
    case QEvent::KeyPress:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::Drop:
        applyPendingText();
        break;
    default:
        break;
    }
    return QPlainTextEdit::event(event);
}

void MultiLineTextBox::applyPendingText()
{
    if (m_pendingText)
        applyText(*std::exchange(m_pendingText, std::nullopt));
}

void MultiLineTextBox::applyText(const QString &text)
{
    m_settingText = true;
    setPlainText(text);
    m_settingText = false;
}

// Cuts what goes beyond the limit from the text just inserted, which ends
// where the cursor now stands.
void MultiLineTextBox::limitInsertion(int position, int, int charsAdded)
{
    if (m_settingText || charsAdded <= 0)
        return;
    const int length = document()->characterCount() - 1; // without the final separator
    const int excess = length - m_maxLength;
    if (excess <= 0)
        return;
    const int end = textCursor().position();
    QTextCursor cursor(document());
    cursor.setPosition(qMax(position, end - excess));
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
}
