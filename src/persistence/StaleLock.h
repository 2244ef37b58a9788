#pragma once

#include <QString>

// The one rule by which a lock file counts as left behind by a running copy
// of Kestrin that is gone, used for the save sets' locks and the auto-save
// sets' alike.
namespace StaleLock {

// An empty lock must be this old before it counts as left by a copy killed
// while taking it: a younger one may be a copy writing it now.
inline constexpr qint64 HalfWrittenLockMs = 1000;

// Whether the copy that took the lock at lockPath has ended. QLockFile's own
// rule first: the lock was taken on this machine, and either the machine has
// started anew since or no process of that program runs under that number.
// A lock from another machine (a shared home folder) is not ours to judge.
// Besides, a lock without the record QLockFile writes in one go counts as
// left by a copy killed while taking it: at once when it holds something
// else, and when older than HalfWrittenLockMs when it is empty.
bool holderIsGone(const QString &lockPath);

} // namespace StaleLock
