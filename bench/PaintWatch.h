#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <initializer_list>
#include <vector>

// Tells when each of the widgets it watches has been painted.
class PaintWatch : public QObject
{
public:
    // A watched widget not painted within the deadline fails the wait.
    explicit PaintWatch(std::initializer_list<QWidget *> widgets,
                        std::chrono::seconds deadline = std::chrono::seconds(5))
        : m_watched(widgets.begin(), widgets.end()), m_deadlineLength(deadline)
    {
        for (QWidget *widget : widgets)
            widget->installEventFilter(this);
        m_pending = m_watched;
        m_deadline.setSingleShot(true);
        QObject::connect(&m_deadline, &QTimer::timeout, &m_loop, &QEventLoop::quit);
    }

    // Lets the events of an untimed preparation run and forgets its paints.
    void settle()
    {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        m_pending = m_watched;
    }

    // Returns once every watched widget has been painted since the last
    // call; false when one was not painted before the deadline. It sleeps while
    // it waits (for the window system, say), so the wait costs no processor
    // time of its own.
    bool waitForPaint()
    {
        if (!m_pending.empty()) {
            m_deadline.start(m_deadlineLength);
            m_loop.exec();
            m_deadline.stop();
        }
        const bool painted = m_pending.empty();
        m_pending = m_watched;
        return painted;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            std::erase(m_pending, watched);
            if (m_pending.empty())
                m_loop.quit();
        }
        return false;
    }

private:
    std::vector<QObject *> m_watched;
    std::vector<QObject *> m_pending;
    QEventLoop m_loop;
    QTimer m_deadline;
    std::chrono::seconds m_deadlineLength;
};

// Shows the window and returns after its first paint.
inline bool showAndPaint(QWidget &window)
{
    PaintWatch watch{&window};
    window.show();
    return watch.waitForPaint();
}
