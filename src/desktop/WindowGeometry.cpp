// Stores a window's size and place and gives them back at the next run.

#include "desktop/WindowGeometry.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QWidget>

// A window that was never stored keeps the size and place it was given; one
// left to the window system's placing stays so.
WindowGeometry::WindowGeometry(QWidget *window) : QObject(window), m_window(window)
{
    const QByteArray stored = QSettings().value(settingsKey()).toByteArray();
    const bool restored = !stored.isEmpty() && window->restoreGeometry(stored);
    m_keepOnScreenWhenShown = restored || window->testAttribute(Qt::WA_Moved);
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
        if (event->type() == QEvent::Show && m_keepOnScreenWhenShown) {
            m_keepOnScreenWhenShown = false;
            keepOnScreen();
        } else if (event->type() == QEvent::Hide) {
            store();
        }
    }
    return QObject::eventFilter(watched, event);
}

// The screen may have shrunk, or gone, since the place was stored.
void WindowGeometry::keepOnScreen()
{
    if (m_window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return;
    const QRect frame = m_window->frameGeometry();
    const QScreen *screen = QGuiApplication::screenAt(frame.center());
    if (!screen)
        screen = m_window->screen();
    const QRect inner = m_window->geometry();
    const QMargins border(inner.left() - frame.left(), inner.top() - frame.top(),
                          frame.right() - inner.right(), frame.bottom() - inner.bottom());
    const QSize smallest = m_window->minimumSize().grownBy(border);
    const QRect kept = keptOnScreen(frame, smallest, screen->availableGeometry());
    if (kept != frame)
        m_window->setGeometry(kept.marginsRemoved(border));
}

void WindowGeometry::store() const
{
    QSettings().setValue(settingsKey(), m_window->saveGeometry());
}

QString WindowGeometry::settingsKey() const
{
    return QStringLiteral("%1/geometry").arg(m_window->objectName());
}
