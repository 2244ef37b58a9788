// A character's card: picture or monogram, name and values.

#include "cards/CardDelegate.h"

#include "cards/CardModel.h"
#include "cards/CardPictures.h"

#include <QPainter>

#include <array>

namespace {

// Room between two cards, and inside a card around what it shows.
constexpr int Gap = 4;
constexpr int Padding = 6;
constexpr int PictureWidth = 160;
constexpr int PictureHeight = 120;
constexpr int Corner = 5;

// The list's captions of the values, in the order the card shows them:
// two a line.
constexpr std::array<const char *, 5> Captions{"PSY", "STR", "END", "WAR", "LUCK"};
constexpr int ValueLines = 3;

// Both sizeHint and paint take the name's font from here, so the height reserved for the name row
// matches the height it is drawn with.
QFont nameFont(const QFont &font)
{
    QFont bold = font;
    bold.setBold(true);
    return bold;
}

// The first letter of a word, a character made of two kept whole.
QString firstLetter(QStringView word)
{
    // The word is never empty, because monogramOf splits with SkipEmptyParts. Taking both halves
    // of a surrogate pair keeps a letter outside the basic plane from being cut in half.
    if (word.size() >= 2 && word.at(0).isHighSurrogate() && word.at(1).isLowSurrogate())
        return word.first(2).toString();
    return word.first(1).toString();
}

} // namespace

CardDelegate::CardDelegate(CardPictures &pictures, QObject *parent)
    : QStyledItemDelegate(parent), m_pictures(pictures)
{
}

QSize CardDelegate::pictureSize()
{
    return QSize(PictureWidth, PictureHeight);
}

QString CardDelegate::monogramOf(const QString &name)
{
    // Only the ends of a long name matter.
    const QStringView shown = QStringView(name).trimmed();
    // Only the first 200 code units are split, so the last word is the last one within that span.
    // For example, "  ada  lovelace " trims and splits to "ada" and "lovelace", which gives "AL".
    const QList<QStringView> words = shown.first(qMin<qsizetype>(shown.size(), 200)).split(u' ', Qt::SkipEmptyParts);
    // An empty name, or one made only of spaces, gets an empty monogram.
    if (words.isEmpty())
        return QString();
    QString letters = firstLetter(words.constFirst());
    if (words.size() > 1)
        letters += firstLetter(words.constLast());
    return letters.toUpper();
}

QSize CardDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    const int nameHeight = QFontMetrics(nameFont(option.font)).height();
    const int lineHeight = option.fontMetrics.height();
    // With a name height of 17 and a line height of 16, the size is 180 wide and 20+120+6+17+48 =
    // 211 high.
    return QSize(PictureWidth + 2 * (Padding + Gap),
                 2 * (Padding + Gap) + PictureHeight + Padding + nameHeight + ValueLines * lineHeight);
}

void CardDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // Saving and restoring keeps this item's pen, brush, font and render hints from reaching the
    // next item the view paints.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QRect card = option.rect.adjusted(Gap, Gap, -Gap, -Gap);
    const QPalette &palette = option.palette;
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    painter->setPen(selected || option.state.testFlag(QStyle::State_HasFocus) ? palette.color(QPalette::Highlight)
                                                                              : palette.color(QPalette::Mid));
    painter->setBrush(selected ? palette.color(QPalette::Highlight) : palette.color(QPalette::Base));
    // The half-pixel inset keeps the antialiased outline inside the card rectangle.
    painter->drawRoundedRect(QRectF(card).adjusted(0.5, 0.5, -0.5, -0.5), Corner, Corner);

    const QRect inside = card.adjusted(Padding, Padding, -Padding, -Padding);
    // The picture box has a fixed size of 160 x 120 at the top left of the card's inside, whatever
    // the card's width.
    paintPicture(painter, QRect(inside.topLeft(), pictureSize()), index);

    painter->setPen(palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    const QFont bold = nameFont(option.font);
    const QFontMetrics boldMetrics(bold);
    const QRect name(inside.left(), inside.top() + PictureHeight + Padding, inside.width(), boldMetrics.height());
    painter->setFont(bold);
    painter->drawText(name, Qt::AlignHCenter | Qt::AlignVCenter,
                      boldMetrics.elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideRight, name.width()));
    painter->setFont(option.font);
    // The values get the room from just below the name row down to the bottom of the card's
    // inside.
    paintValues(painter, option, QRect(name.left(), name.bottom() + 1, name.width(), inside.bottom() - name.bottom()),
                index);
    painter->restore();
}

void CardDelegate::paintPicture(QPainter *painter, const QRect &room, const QModelIndex &index) const
{
    const QPixmap picture = m_pictures.picture(index.data(CardModel::PictureRole).toString());
    if (!picture.isNull()) {
        // The picture is scaled to fit the box with its proportions kept, then centred. A 1024 x
        // 768 picture fills 160 x 120, and an 800 x 800 picture becomes 120 x 120.
        QRect shown(QPoint(), picture.size().scaled(room.size(), Qt::KeepAspectRatio));
        shown.moveCenter(room.center());
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        painter->drawPixmap(shown, picture);
        return;
    }
    // A monogram in a colour the name always gets.
    const QString name = index.data(Qt::DisplayRole).toString();
    // For the usual 160 x 120 box the side is 120 - 12 = 108.
    const int side = qMin(room.width(), room.height()) - 2 * Padding;
    QRect circle(0, 0, side, side);
    circle.moveCenter(room.center());
    painter->setPen(Qt::NoPen);
    // qHash with seed 0 gives the same name the same hue from 0 to 359 on every paint.
    painter->setBrush(QColor::fromHsv(int(qHash(name, 0) % 360), 110, 190));
    painter->drawEllipse(circle);
    QFont letters = painter->font();
    letters.setBold(true);
    // The letters are two fifths of the circle: 108 * 2 / 5 = 43 px. qMax keeps the size at least
    // 1 when the side is tiny or negative.
    letters.setPixelSize(qMax(1, side * 2 / 5));
    painter->setFont(letters);
    painter->setPen(Qt::white);
    painter->drawText(circle, Qt::AlignCenter, monogramOf(name));
}

void CardDelegate::paintValues(QPainter *painter, const QStyleOptionViewItem &option, QRect room,
                               const QModelIndex &index) const
{
    const QStringList values = index.data(CardModel::ValuesRole).toStringList();
    const QFontMetrics &metrics = option.fontMetrics;
    const int columnWidth = (room.width() - Padding) / 2;
    const QColor captionColour = painter->pen().color();
    QColor faint = captionColour;
    // Captions are drawn in the current text colour at 60% opacity, and values in the full colour.
    faint.setAlphaF(0.6f);
    // The loop stops at whichever runs out first, values or captions, so extra values are not
    // shown.
    for (qsizetype i = 0; i < values.size() && i < qsizetype(Captions.size()); ++i) {
        const QRect cell(room.left() + int(i % 2) * (columnWidth + Padding), room.top() + int(i / 2) * metrics.height(),
                         columnWidth, metrics.height());
        const QString caption = QString::fromLatin1(Captions[std::size_t(i)]) + u' ';
        painter->setPen(faint);
        painter->drawText(cell, Qt::AlignLeft | Qt::AlignVCenter, caption);
        const int captionWidth = metrics.horizontalAdvance(caption);
        painter->setPen(captionColour);
        // The value is elided to whatever width the caption leaves in its cell.
        painter->drawText(cell.adjusted(captionWidth, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                          metrics.elidedText(values.at(i), Qt::ElideRight, cell.width() - captionWidth));
    }
}
