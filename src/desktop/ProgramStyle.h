#pragma once

#include <QProxyStyle>

// The platform's style with two pictures drawn instead of read from image
// files: finding the format of such a file makes Qt load every image plugin,
// which would cost start-up time for a menu-bar arrow and a frame.
class ProgramStyle : public QProxyStyle
{
public:
    QIcon standardIcon(StandardPixmap which, const QStyleOption *option,
                       const QWidget *widget) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override;
};
