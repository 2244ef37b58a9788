// The list of recent save sets, kept in the user's settings.

#include "desktop/RecentFiles.h"

#include <QFileInfo>
#include <QSettings>

namespace {

const QString SettingsKey = QStringLiteral("recent/saveSets");

QString absolute(const QString &path)
{
    return QFileInfo(path).absoluteFilePath();
}

} // namespace

// The settings file may have been edited by hand: what it holds is cleaned
// up on reading.
QStringList RecentFiles::paths() const
{
    QStringList paths;
    for (const QString &path : QSettings().value(SettingsKey).toStringList()) {
        if (!path.isEmpty() && !paths.contains(absolute(path)))
            paths << absolute(path);
    }
    return paths.mid(0, Limit);
}

void RecentFiles::add(const QString &path)
{
    if (path.isEmpty())
        return;
    QStringList recent = paths();
    recent.removeAll(absolute(path));
    recent.prepend(absolute(path));
    store(recent.mid(0, Limit));
}

void RecentFiles::remove(const QString &path)
{
    QStringList recent = paths();
    recent.removeAll(absolute(path));
    store(recent);
}

void RecentFiles::store(const QStringList &paths)
{
    QSettings().setValue(SettingsKey, paths);
}
