// The auto-save sets of a folder: which one this copy writes, and which a crashed copy left.

#include "persistence/AutoSaveSets.h"

#include "persistence/SaveSetReader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSysInfo>

#include <cerrno>
#include <csignal>

namespace {

const QString BaseName = QStringLiteral("AutoSaveFiles");
const QString LockSuffix = QStringLiteral(".lock");

std::unique_ptr<QLockFile> lockFor(const QString &rosterPath)
{
    auto lock = std::make_unique<QLockFile>(rosterPath + LockSuffix);
    // A lock counts as left behind only when its holder is gone, however long
    // a copy has been running.
    lock->setStaleLockTime(0);
    return lock;
}

// The name of the program running as pid, as QLockFile records it; empty
// when the system does not tell.
QString programName(qint64 pid)
{
    const QFileInfo exe(QStringLiteral("/proc/%1/exe").arg(pid));
    if (!exe.isSymLink())
        return QString();
    QString target = exe.symLinkTarget();
    target.remove(QRegularExpression(QStringLiteral(" \\(deleted\\)$")));
    return QFileInfo(target).fileName();
}

// Whether the copy that took the lock at lockPath has ended, by the rule
// QLockFile itself applies before it takes over a lock: the lock was taken
// on this machine, and either the machine has started anew since or no
// process of that program runs under that number. A lock from another
// machine (a shared home folder) is not ours to judge.
bool holderIsGone(const QString &lockPath)
{
    QFile file(lockPath);
    if (!QFileInfo(lockPath).isFile() || !file.open(QIODevice::ReadOnly))
        return false;
    const QList<QByteArray> lines = file.read(4096).split('\n');
    bool ok = false;
    const qint64 pid = lines.value(0).toLongLong(&ok);
    // Half-written by a crash while it was taken.
    if (!ok || pid <= 0 || lines.size() < 2)
        return true;
    const QString program = QString::fromUtf8(lines.value(1));
    const QString hostName = QString::fromUtf8(lines.value(2));
    const QByteArray hostId = lines.value(3);
    const QByteArray bootId = lines.value(4);

    bool sameMachine = hostName.isEmpty() || hostName == QSysInfo::machineHostName();
    const QByteArray ourHostId = QSysInfo::machineUniqueId();
    if (!hostId.isEmpty() && !ourHostId.isEmpty())
        sameMachine = hostId == ourHostId;
    if (!sameMachine)
        return false;
    if (!bootId.isEmpty() && bootId != QSysInfo::bootUniqueId())
        return true;
    if (::kill(pid_t(pid), 0) != 0 && errno == ESRCH)
        return true;
    const QString running = programName(pid);
    return !running.isEmpty() && running != QFileInfo(program).fileName();
}

// Whether the set's roster may hold characters: anything but a missing
// roster file or one read whole without characters counts.
bool holdsCharacters(const QString &rosterPath)
{
    if (!QFileInfo::exists(rosterPath))
        return false;
    const OpenResult result = openSaveSet(rosterPath);
    const auto *loaded = std::get_if<LoadedSaveSet>(&result);
    return !loaded || !loaded->characters.isEmpty();
}

} // namespace

AutoSaveSets::AutoSaveSets(const QString &folder) : m_folder(folder) {}

QString AutoSaveSets::rosterPath(int number) const
{
    const QString name = number <= 1 ? BaseName : QStringLiteral("%1-%2").arg(BaseName).arg(number);
    return QDir(m_folder).filePath(name);
}

bool AutoSaveSets::isAbandoned(const QString &rosterPath) const
{
    return rosterPath != m_claimed && QFileInfo::exists(rosterPath + LockSuffix) && holderIsGone(rosterPath + LockSuffix);
}

QStringList AutoSaveSets::abandoned() const
{
    QStringList sets;
    for (int number = 1; number <= MaxSets; ++number) {
        if (isAbandoned(rosterPath(number)))
            sets << rosterPath(number);
    }
    return sets;
}

bool AutoSaveSets::claim(const QString &rosterPath)
{
    if (rosterPath == m_claimed)
        return true;
    // Taken only by the same rule that offers a set: a lock whose holder
    // still runs is never taken over.
    const bool leftBehind = QFileInfo::exists(rosterPath + LockSuffix);
    if (leftBehind && !holderIsGone(rosterPath + LockSuffix))
        return false;
    if (!QDir().mkpath(QFileInfo(rosterPath).absolutePath()))
        return false;
    std::unique_ptr<QLockFile> lock = lockFor(rosterPath);
    // QLockFile keeps a half-written lock for ever; it fails to remove one
    // whose holder still has it open.
    if (leftBehind)
        lock->removeStaleLockFile();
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
        // A crashed copy's characters wait to be offered at the next start.
        if (skip.contains(path) || (isAbandoned(path) && holdsCharacters(path)))
            continue;
        if (claim(path))
            return path;
    }
    return QString();
}
