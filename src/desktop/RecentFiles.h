#pragma once

#include <QString>
#include <QStringList>

// The save sets opened or saved last, newest first. They are kept in the
// user's settings, so every run of Kestrin shares one list.
class RecentFiles
{
public:
    static constexpr int Limit = 8;

    // At most Limit absolute paths, each once.
    QStringList paths() const;
    // Puts path first; the oldest beyond the limit drop off.
    void add(const QString &path);
    void remove(const QString &path);

private:
    void store(const QStringList &paths);
};
