// The auto-save sets of a folder: which one this copy writes, and which a crashed copy left.

#include "persistence/AutoSaveSets.h"

#include "persistence/SaveSetReader.h"
#include "persistence/StaleLock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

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
    return rosterPath != m_claimed && QFileInfo::exists(rosterPath + LockSuffix)
        && StaleLock::holderIsGone(rosterPath + LockSuffix);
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
    if (leftBehind && !StaleLock::holderIsGone(rosterPath + LockSuffix))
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
