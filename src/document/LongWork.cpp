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

std::optional<FileError> LongWork::write(const Roster &roster, const QString &what, const RosterWriter &writer)
{
    if (!isLarge(roster))
        return writer(roster);
    const Roster copy = roster;
    return run<std::optional<FileError>>(true, what, [&copy, &writer] { return writer(copy); });
}

bool LongWork::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::Close) {
        event->ignore();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void LongWork::waitFor(const QString &what, const std::function<void()> &work)
{
    m_busy = true;
    m_window->installEventFilter(this);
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
    m_window->removeEventFilter(this);
    m_busy = false;
    emit finished();
    // What the work threw, the caller meets as if it had run here.
    if (failure)
        std::rethrow_exception(failure);
}
