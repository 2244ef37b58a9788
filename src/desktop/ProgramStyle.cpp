// The platform's style with two pictures drawn instead of read from files.

#include "desktop/ProgramStyle.h"

#include <QPainter>
#include <QPixmap>
#include <QStyleOption>

// Only the toolbar's overflow buttons get a drawn icon; every other standard icon still comes from
// the base style.
QIcon ProgramStyle::standardIcon(StandardPixmap which, const QStyleOption *option,
                                 const QWidget *widget) const
{
    if (which != SP_ToolBarHorizontalExtensionButton && which != SP_ToolBarVerticalExtensionButton)
        return QProxyStyle::standardIcon(which, option, widget);
    // The pixmap is cleared to transparent before painting, because a new QPixmap's pixels are not
    // set; the character is centred in the 16-pixel square with the painter's default font and
    // pen.
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.drawText(pixmap.rect(), Qt::AlignCenter, QStringLiteral("\u00bb"));
    return QIcon(pixmap);
}

void ProgramStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                                 QPainter *painter, const QWidget *widget) const
{
    if (element != PE_FrameGroupBox) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // The frame starts below the title line, as the base style's does.
    constexpr int TitleGap = 3;
    // With an indicator height of 13 and a font height of 17, for example, the frame starts 17 + 3
    // = 20 pixels below the box's top.
    const int top = qMax(pixelMetric(PM_ExclusiveIndicatorHeight, option, widget),
                         option->fontMetrics.height())
                    + TitleGap;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(option->palette.color(QPalette::Mid));
    painter->setBrush(Qt::NoBrush);
    // The half-pixel insets put the one-pixel antialiased line on pixel centres so that it stays
    // sharp; save and restore give the caller its painter back unchanged.
    painter->drawRoundedRect(QRectF(option->rect).adjusted(0.5, top + 0.5, -0.5, -0.5), 2, 2);
    painter->restore();
}
