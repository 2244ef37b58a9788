#include "ui/MultiLineTextBox.h"

#include <QTextCursor>
#include <QTextDocument>

MultiLineTextBox::MultiLineTextBox(QWidget *parent) : QPlainTextEdit(parent)
{
    setTabChangesFocus(true);
    connect(document(), &QTextDocument::contentsChange, this, &MultiLineTextBox::limitInsertion);
}

void MultiLineTextBox::setText(const QString &text)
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
