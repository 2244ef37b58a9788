#include "persistence/AutoSaveSets.h"

#include <QDir>
#include <QFileInfo>
#include <QSysInfo>

#include <cerrno>
#include <csignal>

namespace {

const QString BaseName = QStringLiteral("AutoSaveFiles");
const QString LockSuffix = QStringLiteral(".lock");

std::unique_ptr<QLockFile> lockFor(const QString &rosterPath)
{
    auto lock = std::make_unique<QLockFile>(rosterPath + LockSuffix);
    // A lock counts as abandoned only when its holder is gone, however long
    // a copy has been running.
    lock->setStaleLockTime(0);
    return lock;
}

bool isRunning(qint64 pid)
{
    return pid > 0 && (::kill(pid_t(pid), 0) == 0 || errno == EPERM);
}

} // namespace

AutoSaveSets::AutoSaveSets(const QString &folder) : m_folder(folder) {}

QString AutoSaveSets::rosterPath(int number) const
{
    const QString name = number <= 1 ? BaseName : QStringLiteral("%1-%2").arg(BaseName).arg(number);
    return QDir(m_folder).filePath(name);
}

QStringList AutoSaveSets::abandoned() const
{
    QStringList sets;
    for (int number = 1; number <= MaxSets; ++number) {
        const QString path = rosterPath(number);
        if (path == m_claimed || !QFileInfo::exists(path + LockSuffix))
            continue;
        qint64 pid = 0;
        QString hostName;
        QString appName;
        // A lock from another machine (a shared home folder) is not ours to
        // judge; an unreadable one was left half-written by a crash.
        if (!lockFor(path)->getLockInfo(&pid, &hostName, &appName)) {
            sets << path;
            continue;
        }
        const bool sameMachine = hostName.isEmpty() || hostName == QSysInfo::machineHostName();
        if (sameMachine && !isRunning(pid))
            sets << path;
    }
    return sets;
}

bool AutoSaveSets::claim(const QString &rosterPath)
{
    if (rosterPath == m_claimed)
        return true;
    if (!QDir().mkpath(QFileInfo(rosterPath).absolutePath()))
        return false;
    std::unique_ptr<QLockFile> lock = lockFor(rosterPath);
    if (!lock->tryLock(0))
        return false;
    m_lock = std::move(lock);
    m_claimed = rosterPath;
    return true;
}

QString AutoSaveSets::claimFree(const QStringList &skip)
{
    for (int number = 1; number <= MaxSets; ++number) {
        const QString path = rosterPath(number);
        if (!skip.contains(path) && claim(path))
            return path;
    }
    return QString();
}
