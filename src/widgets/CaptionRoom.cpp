// Widens the hand-placed labels and buttons whose translated captions do not fit.

#include "widgets/CaptionRoom.h"

#include "widgets/LabelRoom.h"

#include <QLabel>
#include <QPushButton>

namespace {

// Room a push button's caption needs beside its text, as the layout tests
// measure it.
constexpr int ButtonPadding = 8;

QString withoutAccessMark(QString text)
{
    return text.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(u'&').replace(u'\x01', u'&');
}

// The width the control's caption needs; 0 for a control this does not widen.
int neededWidth(const QWidget *control, LabelRooms &rooms)
{
    if (const auto *label = qobject_cast<const QLabel *>(control)) {
        if (label->wordWrap() || label->text().isEmpty() || label->textFormat() == Qt::RichText)
            return 0;
        return rooms.of(label, label->text()).width();
    }
    if (const auto *button = qobject_cast<const QPushButton *>(control)) {
        if (button->text().isEmpty())
            return 0;
        return button->fontMetrics().horizontalAdvance(withoutAccessMark(button->text())) + ButtonPadding;
    }
    return 0;
}

// The part of a control's place that shows something: a left-aligned label
// only as far as its text.
QRect shownPart(const QWidget *control, LabelRooms &rooms)
{
    QRect place = control->geometry();
    const auto *label = qobject_cast<const QLabel *>(control);
    if (label && !label->wordWrap() && (label->alignment() & Qt::AlignHorizontal_Mask) == Qt::AlignLeft)
        place.setWidth(std::min(place.width(), rooms.of(label, label->text()).width()));
    return place;
}

bool isFree(const QWidget *control, const QRect &room, LabelRooms &rooms)
{
    const QWidget *parent = control->parentWidget();
    if (!parent->rect().contains(room))
        return false;
    for (const QObject *child : parent->children()) {
        const auto *other = qobject_cast<const QWidget *>(child);
        if (other && other != control && !other->isWindow() && shownPart(other, rooms).intersects(room))
            return false;
    }
    return true;
}

} // namespace

void giveCaptionsRoom(QWidget *form)
{
    LabelRooms rooms;
    giveCaptionsRoom(form, rooms);
}

void giveCaptionsRoom(QWidget *form, LabelRooms &rooms)
{
    QList<QWidget *> controls;
    for (QLabel *label : form->findChildren<QLabel *>())
        controls << label;
    for (QPushButton *button : form->findChildren<QPushButton *>())
        controls << button;
    for (QWidget *control : std::as_const(controls)) {
        if (!control->parentWidget())
            continue;
        const QRect place = control->geometry();
        const int needed = neededWidth(control, rooms);
        const int extra = needed - place.width();
        if (extra <= 0)
            continue;
        // In a layout, a width the design fixed grows; any other the layout gives.
        if (control->parentWidget()->layout()) {
            if (control->minimumWidth() == control->maximumWidth())
                control->setFixedWidth(needed);
            continue;
        }
        const QRect right(place.right() + 1, place.top(), extra, place.height());
        const QRect left(place.left() - extra, place.top(), extra, place.height());
        if (isFree(control, right, rooms))
            control->setGeometry(place.adjusted(0, 0, extra, 0));
        else if (isFree(control, left, rooms))
            control->setGeometry(place.adjusted(-extra, 0, 0, 0));
    }
}
