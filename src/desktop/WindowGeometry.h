#pragma once

#include <QMargins>
#include <QObject>
#include <QRect>
#include <QSize>

class QWidget;

// Keeps a window's size and place from one run of the program to the next,
// in the program's settings under the window's objectName. Created when the
// window has its start-up size and place, it puts back what was stored and
// keeps the window on the screen when it is first shown, no larger than the
// screen has room for; the window's hiding (its closing) stores it again.
class WindowGeometry : public QObject
{
    Q_OBJECT

public:
    explicit WindowGeometry(QWidget *window);

    // Where a window's frame goes so that the available area shows it: no
    // larger than that area unless its smallest size is, and moved in from
    // every edge, the top-left last so that the title bar stays in reach.
    static QRect keptOnScreen(QRect frame, const QSize &smallest, const QRect &available);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void keepOnScreen();
    QMargins frameBorder() const;
    void store() const;
    QString settingsKey() const;

    QWidget *m_window;
    // A place that was stored or given, which may lie off today's screen;
    // otherwise the window system places the window.
    bool m_placed = false;
    bool m_shownBefore = false;
};
