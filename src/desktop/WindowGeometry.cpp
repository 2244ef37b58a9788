// Stores a window's size and place and gives them back at the next run.

#include "desktop/WindowGeometry.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QWidget>

// A window that was never stored keeps the place it was given, and one left
// to the window system's placing stays so; either keeps the size it was
// given where the screen has room for it.
WindowGeometry::WindowGeometry(QWidget *window) : QObject(window), m_window(window)
{
    const QByteArray stored = QSettings().value(settingsKey()).toByteArray();
    const bool restored = !stored.isEmpty() && window->restoreGeometry(stored);
    m_placed = restored || window->testAttribute(Qt::WA_Moved);
    window->installEventFilter(this);
}

QRect WindowGeometry::keptOnScreen(QRect frame, const QSize &smallest, const QRect &available)
{
    frame.setSize(frame.size().boundedTo(available.size()).expandedTo(smallest));
    frame.moveRight(qMin(frame.right(), available.right()));
    frame.moveBottom(qMin(frame.bottom(), available.bottom()));
    frame.moveLeft(qMax(frame.left(), available.left()));
    frame.moveTop(qMax(frame.top(), available.top()));
    return frame;
}

// The window's frame is known once it is shown; its closing hides it.
bool WindowGeometry::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && !event->spontaneous()) {
        if (event->type() == QEvent::Show && !m_shownBefore) {
            m_shownBefore = true;
            keepOnScreen();
        } else if (event->type() == QEvent::Hide) {
            store();
        }
    }
    return QObject::eventFilter(watched, event);
}

// The screen may have shrunk, or gone, since the place was stored, and a
// window designed for a large screen may open on a small one.
void WindowGeometry::keepOnScreen()
{
    if (m_window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return;
    const QMargins border = frameBorder();
    const QRect frame = m_window->geometry().marginsAdded(border);
    const QScreen *screen = m_placed ? QGuiApplication::screenAt(frame.center()) : nullptr;
    if (!screen)
        screen = m_window->screen();
    const QSize smallest = m_window->minimumSize().grownBy(border);
    const QRect kept = keptOnScreen(frame, smallest, screen->availableGeometry());
    // Where the window system places the window, it finds room for the size.
    if (!m_placed) {
        if (kept.size() != frame.size())
            m_window->resize(kept.size().shrunkBy(border));
    } else if (kept != frame) {
        m_window->setGeometry(kept.marginsRemoved(border));
    }
}

// Before a window is first shown the window system has not framed it yet;
// it frames it as it framed the window it belongs to.
QMargins WindowGeometry::frameBorder() const
{
    const QWidget *framed = m_window;
    if (m_window->frameGeometry() == m_window->geometry() && m_window->parentWidget())
        framed = m_window->parentWidget()->window();
    const QRect frame = framed->frameGeometry();
    const QRect inner = framed->geometry();
    return {inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
            frame.bottom() - inner.bottom()};
}

void WindowGeometry::store() const
{
    QSettings().setValue(settingsKey(), m_window->saveGeometry());
}

QString WindowGeometry::settingsKey() const
{
    return QStringLiteral("%1/geometry").arg(m_window->objectName());
}
