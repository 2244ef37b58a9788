// A multi-line box with a typing limit that takes and shows any text set whole.

#include "widgets/MultiLineTextBox.h"

#include "widgets/DisplayText.h"

#include <QCoreApplication>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace {

// The characters that end a line of the box's document; "\r\n" ends one too.
bool endsLine(QChar c)
{
    return c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator;
}

// The text in blocks of at most LongestShownBlock characters. As many of
// its lines as fit share a block, apart by line separators; a longer line
// is broken after its last blank within reach, or else between two
// characters.
QString inShortBlocks(QStringView text)
{
    constexpr qsizetype Longest = MultiLineTextBox::LongestShownBlock;
    QString shown;
    shown.reserve(text.size() + text.size() / (Longest / 2) + 1);
    qsizetype blockLength = 0;
    bool firstLine = true;
    bool lineFollows = true;
    while (lineFollows) {
        const QStringView reach = text.first(std::min(text.size(), Longest + 1));
        const auto lineEnd = std::find_if(reach.begin(), reach.end(), endsLine);
        const bool ended = lineEnd != reach.end();
        qsizetype length = lineEnd - reach.begin();
        if (!ended && text.size() > Longest) {
            length = Longest;
            const qsizetype blank = text.first(Longest).lastIndexOf(u' ');
            if (blank >= Longest / 2)
                length = blank + 1;
            else
                length = DisplayText::wholeLength(text, length);
        }
        if (!firstLine) {
            const bool fits = blockLength + 1 + length <= Longest;
            shown += fits ? QChar(QChar::LineSeparator) : QChar(u'\n');
            blockLength = fits ? blockLength + 1 : 0;
        }
        shown += text.first(length);
        blockLength += length;
        firstLine = false;
        text = text.sliced(length);
        lineFollows = !text.isEmpty();
        if (ended) // a line follows its end, if only an empty one
            text = text.sliced(text.startsWith(u"\r\n") ? 2 : 1);
    }
    return shown;
}

// A long text as the box shows it: its first LongestShownText characters
// in short blocks, followed by a line that counts the rest.
QString shownPart(const QString &text)
{
    constexpr qsizetype Longest = MultiLineTextBox::LongestShownText;
    if (text.size() <= Longest)
        return inShortBlocks(text);
    const qsizetype shown = DisplayText::wholeLength(text, Longest);
    return inShortBlocks(QStringView(text).first(shown)) + u'\n'
        + QCoreApplication::translate("MultiLineTextBox", "[%1 more characters, kept as they are but not shown]")
              .arg(text.size() - shown);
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
    if (text.size() > LongestEditableText) {
        m_longText = text;
        setReadOnly(true);
        setPlainText(shownPart(text));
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
