// A design at fixed places grown to the room its texts need.

#include "widgets/TextRoom.h"

#include "widgets/LabelRoom.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QtMath>

#include <algorithm>

namespace {

// Room around a push button's caption that every style draws it within.
constexpr int ButtonPadding = 8;
constexpr int ButtonBorders = 4;
// A box of at most this many characters takes numbers, shown whole.
constexpr int ShortBox = 5;

// The scale each way never exceeds this: a design three times its size no
// longer fits any screen, and the text is then better cut than the window.
constexpr double LargestScale = 3.0;

QSize textSize(const QWidget *control, const QString &text)
{
    return control->fontMetrics().size(Qt::TextShowMnemonic, text);
}

QRect scaledPlace(const QRect &place, QSizeF scale)
{
    // Edges, not sizes, are scaled, so that controls that touched still do.
    const int left = qRound(place.x() * scale.width());
    const int top = qRound(place.y() * scale.height());
    const int right = qRound((place.x() + place.width()) * scale.width());
    const int bottom = qRound((place.y() + place.height()) * scale.height());
    return {left, top, right - left, bottom - top};
}

// A limit of the largest size is scaled where one was set.
QSize scaledLimit(QSize limit, QSizeF scale)
{
    const QSize grown = TextRoom::scaled(limit, scale);
    return {limit.width() == QWIDGETSIZE_MAX ? limit.width() : grown.width(),
            limit.height() == QWIDGETSIZE_MAX ? limit.height() : grown.height()};
}

void scaleLimits(QWidget *widget, QSizeF scale)
{
    widget->setMaximumSize(scaledLimit(widget->maximumSize(), scale));
    widget->setMinimumSize(TextRoom::scaled(widget->minimumSize(), scale));
}

} // namespace

TextRoom::TextRoom(QList<QWidget *> containers)
    : m_containers(std::move(containers)), m_ownRooms(std::make_unique<LabelRooms>()), m_rooms(*m_ownRooms)
{
}

TextRoom::TextRoom(QList<QWidget *> containers, LabelRooms &rooms)
    : m_containers(std::move(containers)), m_rooms(rooms)
{
}

TextRoom::~TextRoom() = default;

void TextRoom::addLaidOut(QWidget *control)
{
    m_laidOut << control;
}

void TextRoom::alsoFits(QWidget *control, const QString &text)
{
    m_otherTexts[control] << text;
}

QSize TextRoom::scaled(QSize size, QSizeF scale)
{
    return scaledPlace(QRect(QPoint(0, 0), size), scale).size();
}

QList<QWidget *> TextRoom::fixedControls() const
{
    QList<QWidget *> controls;
    QList<QWidget *> pending = m_containers;
    while (!pending.isEmpty()) {
        QWidget *container = pending.takeFirst();
        for (QWidget *child : container->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (child->isWindow())
                continue;
            controls << child;
            if (!child->layout())
                pending << child;
        }
    }
    return controls;
}

QList<QWidget *> TextRoom::measuredControls() const
{
    return fixedControls() + m_laidOut;
}

QSize TextRoom::roomFor(const QWidget *control, const QString &text) const
{
    if (qobject_cast<const QPushButton *>(control))
        return {textSize(control, text).width() + ButtonPadding, control->fontMetrics().height() + ButtonBorders};
    if (const auto *label = qobject_cast<const QLabel *>(control)) {
        if (label->wordWrap() || label->textFormat() == Qt::RichText)
            return {};
        return m_rooms.of(label, text);
    }
    if (const auto *button = qobject_cast<const QAbstractButton *>(control)) {
        // The size hint, which the button keeps, already holds its own
        // caption; only other texts are measured.
        if (text == button->text())
            return button->sizeHint();
        return button->sizeHint() - textSize(button, button->text()) + textSize(button, text);
    }
    if (const auto *box = qobject_cast<const QLineEdit *>(control)) {
        // A short box shows its widest value whole.
        const int widest = box->maxLength() <= ShortBox
                               ? box->fontMetrics().horizontalAdvance(QString(box->maxLength(), u'8')) + ButtonPadding
                               : 0;
        return {widest, box->minimumSizeHint().height()};
    }
    if (const auto *group = qobject_cast<const QGroupBox *>(control))
        return {group->minimumSizeHint().width(), 0};
    return {};
}

QSizeF TextRoom::neededScale() const
{
    double across = 1;
    double down = 1;
    for (QWidget *control : measuredControls()) {
        QStringList texts = m_otherTexts.value(control);
        if (const auto *label = qobject_cast<const QLabel *>(control); label && !label->text().isEmpty())
            texts << label->text();
        else if (const auto *button = qobject_cast<const QAbstractButton *>(control); button && !button->text().isEmpty())
            texts << button->text();
        else if (qobject_cast<const QGroupBox *>(control) || qobject_cast<const QLineEdit *>(control))
            texts << QString();
        for (const QString &text : std::as_const(texts)) {
            const QSize room = roomFor(control, text);
            if (control->width() > 0)
                across = std::max(across, double(room.width()) / control->width());
            if (control->height() > 0)
                down = std::max(down, double(room.height()) / control->height());
        }
    }
    return {std::min(across, LargestScale), std::min(down, LargestScale)};
}

QSizeF TextRoom::grow()
{
    const QSizeF scale = neededScale();
    if (scale == QSizeF(1, 1))
        return scale;
    // Places first, from the design as it stands; then the containers.
    for (QWidget *control : fixedControls()) {
        const QRect place = scaledPlace(control->geometry(), scale);
        scaleLimits(control, scale);
        control->setGeometry(place);
    }
    for (QWidget *control : std::as_const(m_laidOut))
        scaleLimits(control, scale);
    for (QWidget *container : std::as_const(m_containers)) {
        const QSize size = scaled(container->size(), scale);
        scaleLimits(container, scale);
        if (container->isWindow())
            container->resize(size);
    }
    return scale;
}
