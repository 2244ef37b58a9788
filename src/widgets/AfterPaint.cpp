// Work held back until a widget has painted.

#include "widgets/AfterPaint.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <utility>

namespace {

// Long enough for a paint that is on its way, short enough that nobody
// waits for the work when none comes.
constexpr int LongestWaitForPaintMs = 200;

// Watches the widget for its next paint; lives until the work has run.
class PaintWaiter : public QObject
{
public:
    PaintWaiter(QWidget *widget, QObject *context, std::function<void()> work)
        : QObject(context), m_widget(widget), m_work(std::move(work))
    {
        widget->installEventFilter(this);
        QTimer::singleShot(LongestWaitForPaintMs, this, &PaintWaiter::run);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The filter sees the paint before the widget draws: the work waits
        // for the next turn of the event loop, after the whole paint.
        if (watched == m_widget && event->type() == QEvent::Paint)
            QTimer::singleShot(0, this, &PaintWaiter::run);
        return false;
    }

private:
    void run()
    {
        if (!m_work)
            return;
        if (m_widget)
            m_widget->removeEventFilter(this);
        const std::function<void()> work = std::exchange(m_work, nullptr);
        deleteLater();
        work();
    }

    QPointer<QWidget> m_widget;
    std::function<void()> m_work;
};

} // namespace

void runAfterNextPaint(QWidget *widget, QObject *context, std::function<void()> work)
{
    if (!widget->isVisible()) {
        QTimer::singleShot(0, context, std::move(work));
        return;
    }
    new PaintWaiter(widget, context, std::move(work));
}
