// Large reads and writes done off the window's thread while it waits.

#include "document/LongWork.h"

#include "model/Roster.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFileInfo>
#include <QWidget>

#include <exception>
#include <thread>
#include <utility>

LongWork::LongWork(QWidget *window) : QObject(window), m_window(window) {}

bool LongWork::isLarge(const Roster &roster)
{
    qint64 size = 0;
    for (int slot = 0; slot < roster.RosterCount(); ++slot) {
        const CharacterRecord &c = roster.at(slot);
        size += c.Name.size() + c.Psyche.text().size() + c.Strength.text().size() + c.Endurance.text().size()
            + c.Warfare.text().size() + c.ImageFile.size() + c.BioText.size();
        for (int subplot = 1; subplot <= c.SubplotCount && subplot < int(c.SubplotNames.size()); ++subplot)
            size += c.SubplotNames[std::size_t(subplot)].size() + c.SubplotText[std::size_t(subplot)].size();
    }
    return size >= LargeSize;
}

bool LongWork::areLarge(const QStringList &paths)
{
    qint64 size = 0;
    for (const QString &path : paths)
        size += QFileInfo(path).size();
    return size >= LargeSize;
}

std::optional<FileError> LongWork::write(const Roster &roster, const QString &what, const RosterWriter &writer,
                                         bool mayWait)
{
    if (!mayWait && !isLarge(roster))
        return writer(roster);
    const Roster copy = roster;
    return run<std::optional<FileError>>(true, what, [&copy, &writer] { return writer(copy); });
}

// While the work runs, the window stays open, and files dropped on any of
// its controls are turned away like the user's clicks and keys: a drop
// opens a save set or takes a picture.
bool LongWork::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Close:
        if (watched != m_window)
            break;
        [[fallthrough]];
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        event->ignore();
        return true;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void LongWork::waitFor(const QString &what, const std::function<void()> &work)
{
    const bool busyBefore = std::exchange(m_busy, true);
    qApp->installEventFilter(this);
    emit started(what);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QEventLoop waiting;
    std::exception_ptr failure;
    // The quit is queued to the waiting loop: it ends the loop even when the
    // work is done before the loop has started.
    std::thread worker([&] {
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
        QMetaObject::invokeMethod(&waiting, &QEventLoop::quit, Qt::QueuedConnection);
    });
    waiting.exec(QEventLoop::ExcludeUserInputEvents);
    worker.join();
    QApplication::restoreOverrideCursor();
    qApp->removeEventFilter(this);
    m_busy = busyBefore;
    emit finished();
    // What the work threw, the caller meets as if it had run here.
    if (failure)
        std::rethrow_exception(failure);
}
