#pragma once

#include "persistence/FileError.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>

class QWidget;
class Roster;

// Reading or writing a save set near the readers' size cap takes seconds.
// Such work runs off the window's thread while the window waits for it: it
// keeps painting and answering the window system, the status bar says what
// it waits for, and the user's clicks and keys wait until the work is done,
// so no command runs on a roster half written or half read. Work on the
// sizes people keep runs at once, as before.
class LongWork : public QObject
{
    Q_OBJECT

public:
    // Texts and files from this many characters or bytes on count as large:
    // above them writing or reading a set takes longer than a glance.
    static constexpr qint64 LargeSize = 8 * 1024 * 1024;

    // While work runs, window stays open: closing it would end the program
    // under the work; and nothing is dropped on it.
    explicit LongWork(QWidget *window);

    // Whether the roster's texts together are large.
    static bool isLarge(const Roster &roster);
    // Whether the files at these paths together are large.
    static bool areLarge(const QStringList &paths);

    // Whether large work is under way; other work that could touch the
    // roster or the files waits for it.
    bool isBusy() const { return m_busy; }

    // work's result. When large, work runs on a thread of its own and must
    // touch nothing the window's thread uses but through copies; the
    // status bar says what, "Saving party.txt..." say, while it runs.
    template <typename Result>
    Result run(bool large, const QString &what, const std::function<Result()> &work)
    {
        if (!large)
            return work();
        std::optional<Result> result;
        waitFor(what, [&] { result = work(); });
        return std::move(*result);
    }

    using RosterWriter = std::function<std::optional<FileError>(const Roster &)>;
    // What writer gives writing roster: on a copy, which shares its texts,
    // off the window's thread when the roster is large or the writer may
    // wait (for another running copy, say).
    std::optional<FileError> write(const Roster &roster, const QString &what, const RosterWriter &writer,
                                   bool mayWait = false);

signals:
    void started(const QString &what);
    void finished();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void waitFor(const QString &what, const std::function<void()> &work);

    QWidget *m_window;
    bool m_busy = false;
};
