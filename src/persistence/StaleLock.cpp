// Whether a lock file's holder is gone, by one rule for every lock Kestrin
// takes.

#include "persistence/StaleLock.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSysInfo>

#include <cerrno>
#include <csignal>

namespace StaleLock {
namespace {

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

} // namespace

bool holderIsGone(const QString &lockPath)
{
    const QFileInfo info(lockPath);
    QFile file(lockPath);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = file.read(4096);
    if (text.isEmpty())
        return info.lastModified().msecsTo(QDateTime::currentDateTime()) > HalfWrittenLockMs;
    const QList<QByteArray> lines = text.split('\n');
    bool ok = false;
    const qint64 pid = lines.value(0).toLongLong(&ok);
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

} // namespace StaleLock
