// A character or a plot on the map.

#include "plotmap/MapNode.h"

#include "plotmap/MapColours.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPalette>

namespace {

// A character node is 170 by 50 points and a plot node 160 by 38; sizeOf hands these to the
// layout, so the sizes Graphviz keeps apart are the shapes drawn here.
constexpr qreal CharacterWidth = 170;
constexpr qreal CharacterHeight = 50;
constexpr qreal PlotWidth = 160;
constexpr qreal PlotHeight = 38;
// Points between the frame, the picture and the text; a plot's name keeps three times this from
// each end of its ellipse.
constexpr int Margin = 5;

// How much of a name is kept at all: Qt measures a text in time that grows
// with its length, and no node is wide enough for more.
constexpr qsizetype LongestLabel = 200;

// A name of 300 characters keeps its first 200, or 199 when the 200th is the first half of a
// surrogate pair, and then gets an ellipsis.
QString cut(const QString &text)
{
    if (text.size() <= LongestLabel)
        return text;
    qsizetype length = LongestLabel;
    if (text.at(length - 1).isHighSurrogate())
        --length;
    return text.left(length) + QChar(0x2026);
}

} // namespace

MapNode::MapNode(Kind kind, const QString &key, const QString &label, int index)
    : m_kind(kind), m_key(key), m_label(cut(label)), m_index(index)
{
    // The first letter of each of the first two words, when there is no picture.
    const QStringList words = m_label.left(LongestLabel).split(u' ', Qt::SkipEmptyParts);
    // SkipEmptyParts leaves no empty word, so at(0) always exists; "anna bell cole" gives "AB",
    // and a one-word name gives one letter.
    for (qsizetype i = 0; i < words.size() && m_monogram.size() < 2; ++i)
        m_monogram += words.at(i).at(0).toUpper();
    setAcceptHoverEvents(true);
    setCursor(Qt::PointingHandCursor);
}

QSizeF MapNode::sizeOf(Kind kind)
{
    return kind == Kind::Character ? QSizeF(CharacterWidth, CharacterHeight) : QSizeF(PlotWidth, PlotHeight);
}

// One point wider on every side than the frame, so the outline, whose 1-point pen is drawn centred
// on the frame's edge, lies inside the area Qt repaints.
QRectF MapNode::boundingRect() const
{
    const QSizeF size = sizeOf(m_kind);
    return QRectF(-size.width() / 2 - 1, -size.height() / 2 - 1, size.width() + 2, size.height() + 2);
}

void MapNode::setLight(bool light)
{
    m_light = light;
    update();
}

void MapNode::setPicture(const QPixmap &picture)
{
    m_picture = picture;
    update();
}

// The elided text is kept and measured again only when a width other than the last one is asked
// for.
QString MapNode::shownLabel(const QFontMetrics &metrics, int width) const
{
    if (width != m_elidedWidth) {
        m_elided = metrics.elidedText(m_label, Qt::ElideRight, width);
        m_elidedWidth = width;
    }
    return m_elided;
}

void MapNode::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const QPalette colours = QApplication::palette();
    const QColor base = colours.color(QPalette::Base);
    const QColor ink = colours.color(QPalette::Text);
    const QSizeF size = sizeOf(m_kind);
    const QRectF frame(-size.width() / 2, -size.height() / 2, size.width(), size.height());
    const QFontMetrics metrics(painter->font());
    painter->setRenderHint(QPainter::Antialiasing);

    if (m_kind == Kind::Plot) {
        // A lone plot is filled only 12% of the way to the highlight and outlined in a lighter
        // ink; a shared one is filled 35% of the way.
        const QColor fill = blend(base, colours.color(QPalette::Highlight), m_light ? 0.12 : 0.35);
        painter->setPen(QPen(m_light ? blend(ink, base, 0.6) : ink, 1));
        painter->setBrush(fill);
        painter->drawEllipse(frame);
        painter->setPen(m_light ? blend(ink, base, 0.5) : ink);
        // The ellipse narrows towards its ends, so the text keeps 15 points from each: a plot's
        // 160 points leave 130 for the name.
        const QRectF room = frame.adjusted(Margin * 3, 0, -Margin * 3, 0);
        painter->drawText(room, Qt::AlignCenter, shownLabel(metrics, int(room.width())));
        return;
    }

    painter->setPen(QPen(ink, 1));
    painter->setBrush(blend(base, colours.color(QPalette::Button), 0.5));
    painter->drawRoundedRect(frame, 6, 6);
    // A 40-point square 5 points in from the left edge and centred vertically, from -80 to -40
    // across the 170-wide frame.
    const QRectF pictureRoom(frame.left() + Margin, -PictureSide / 2.0, PictureSide, PictureSide);
    if (!m_picture.isNull()) {
        // Fitted to the square without distortion and centred in it: an 80 by 40 picture is drawn
        // 40 by 20.
        const QSizeF shown = QSizeF(m_picture.size()).scaled(pictureRoom.size(), Qt::KeepAspectRatio);
        QRectF target(QPointF(), shown);
        target.moveCenter(pictureRoom.center());
        painter->drawPixmap(target, m_picture, QRectF(m_picture.rect()));
    } else {
        painter->setBrush(blend(base, colours.color(QPalette::Highlight), 0.25));
        painter->drawEllipse(pictureRoom);
        painter->drawText(pictureRoom, Qt::AlignCenter, m_monogram);
    }
    // What is right of the picture, less a margin on each side: from -35 to 80, 115 points wide.
    const QRectF textRoom(pictureRoom.right() + Margin, frame.top(), frame.right() - pictureRoom.right() - 2 * Margin,
                          frame.height());
    painter->setPen(ink);
    painter->drawText(textRoom, Qt::AlignVCenter | Qt::AlignLeft, shownLabel(metrics, int(textRoom.width())));
}
