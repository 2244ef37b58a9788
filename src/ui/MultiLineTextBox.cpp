#include "ui/MultiLineTextBox.h"

#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace {

// The characters that end a paragraph of the box's document.
bool endsParagraph(QChar c)
{
    return c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator;
}

qsizetype paragraphEnd(QStringView text)
{
    const auto end = std::find_if(text.begin(), text.end(), endsParagraph);
    return end == text.end() ? -1 : end - text.begin();
}

bool hasLongParagraph(QStringView text)
{
    while (text.size() > MultiLineTextBox::LongestEditableParagraph) {
        const qsizetype end = paragraphEnd(text.first(MultiLineTextBox::LongestEditableParagraph + 1));
        if (end < 0)
            return true;
        text = text.sliced(end + 1);
    }
    return false;
}

// The text with a line break put into every paragraph wherever it grows
// longer than a shown line: after the last blank within reach, or else
// between two characters.
QString inShortLines(QStringView text)
{
    constexpr qsizetype Longest = MultiLineTextBox::LongestShownLine;
    QString shown;
    shown.reserve(text.size() + text.size() / (Longest / 2) + 1);
    while (!text.isEmpty()) {
        const qsizetype end = paragraphEnd(text.first(std::min(text.size(), Longest + 1)));
        qsizetype length = end >= 0 ? end + 1 : std::min(text.size(), Longest);
        const bool broken = end < 0 && text.size() > Longest;
        if (broken) {
            const qsizetype blank = text.first(Longest).lastIndexOf(u' ');
            if (blank >= Longest / 2)
                length = blank + 1;
            else if (text.at(length - 1).isHighSurrogate())
                --length;
        }
        shown += text.first(length);
        if (broken)
            shown += u'\n';
        text = text.sliced(length);
    }
    return shown;
}

} // namespace

MultiLineTextBox::MultiLineTextBox(QWidget *parent) : QPlainTextEdit(parent)
{
    setTabChangesFocus(true);
    connect(document(), &QTextDocument::contentsChange, this, &MultiLineTextBox::limitInsertion);
}

QString MultiLineTextBox::text() const
{
    if (m_pendingText)
        return *m_pendingText;
    if (m_longText)
        return *m_longText;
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
    if (hasLongParagraph(text)) {
        m_longText = text;
        setReadOnly(true);
        setPlainText(inShortLines(text));
    } else {
        if (std::exchange(m_longText, std::nullopt))
            setReadOnly(false);
        setPlainText(text);
    }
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
