#pragma once

#include <QSize>
#include <QString>

class QLabel;

// The size a plain one-line label needs to show a text (not empty) whole: the size hint
// it would have with that text, worked out from one measure of the text,
// where the label's own size hint lays its text out three times over. A
// window measures every caption it has this way. A label that wraps its
// text or shows rich text gives its own size hint for its own text, and an
// empty size for any other.
QSize labelRoom(const QLabel *label, const QString &text);
