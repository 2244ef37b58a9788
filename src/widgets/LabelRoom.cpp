// The room a label's text needs, measured once.

#include "widgets/LabelRoom.h"

#include <QLabel>
#include <QtMath>
#include <QTextDocument>

QSize labelRoom(const QLabel *label, const QString &text)
{
    const bool rich = label->textFormat() == Qt::RichText || label->textFormat() == Qt::MarkdownText
                      || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
    if (label->wordWrap() || rich)
        return text == label->text() ? label->sizeHint() : QSize();
    // As the label works its size out: the text's bounds, its margins and
    // indent, and the frame, never below the label's smallest size.
    const QFontMetrics metrics = label->fontMetrics();
    const QMargins frame = label->contentsMargins();
    int across = 2 * label->margin();
    int down = across;
    int indent = label->indent();
    if (indent < 0 && label->frameWidth() > 0)
        indent = metrics.horizontalAdvance(u'x') - 2 * label->margin();
    const Qt::Alignment alignment = label->alignment();
    if (indent > 0) {
        if (alignment & (Qt::AlignLeft | Qt::AlignRight))
            across += indent;
        if (alignment & (Qt::AlignTop | Qt::AlignBottom))
            down += indent;
    }
    int flags = int(alignment & ~(Qt::AlignVCenter | Qt::AlignHCenter));
    // Only a label with a buddy takes '&' as the mark of an access key.
    if (label->buddy() && text.contains(u'&'))
        flags |= Qt::TextShowMnemonic;
    QSize bounds;
    if (!(flags & Qt::TextShowMnemonic) && !text.contains(u'\n') && !text.endsWith(u' ')) {
        // One line of text as it is: its advance and the font's height, each
        // rounded up to whole pixels as a layout rounds them.
        const QFontMetricsF exact(label->font());
        bounds = QSize(qCeil(exact.horizontalAdvance(text)), qCeil(exact.height()));
    } else {
        const int width = qMax(2000, label->minimumWidth()) - across - frame.left() - frame.right();
        bounds = metrics.boundingRect(0, 0, width, 2000, flags, text).size();
    }
    const QSize needed(bounds.width() + across + frame.left() + frame.right(),
                       bounds.height() + down + frame.top() + frame.bottom());
    return needed.expandedTo(label->minimumSize());
}

QSize LabelRooms::of(const QLabel *label, const QString &text)
{
    if (text != label->text())
        return labelRoom(label, text);
    const auto known = m_own.constFind(label);
    if (known != m_own.cend() && known->first == text)
        return known->second;
    const QSize room = labelRoom(label, text);
    m_own.insert(label, {text, room});
    return room;
}
