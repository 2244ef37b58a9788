#pragma once

#include <QHash>
#include <QSize>
#include <QString>

#include <utility>

class QLabel;

// The size a plain one-line label needs to show a text (not empty) whole: the size hint
// it would have with that text, worked out from one measure of the text,
// where the label's own size hint lays its text out three times over. A
// window measures every caption it has this way. A label that wraps its
// text or shows rich text gives its own size hint for its own text, and an
// empty size for any other.
QSize labelRoom(const QLabel *label, const QString &text);

// The rooms of labels' own captions, each measured once while a window is
// set up: the translations' room (giveCaptionsRoom) and the fonts' room
// (TextRoom) both ask for them. Any other text is measured at each asking.
class LabelRooms
{
public:
    QSize of(const QLabel *label, const QString &text);

private:
    QHash<const QLabel *, std::pair<QString, QSize>> m_own;
};
