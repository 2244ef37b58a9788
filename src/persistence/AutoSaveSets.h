#pragma once

#include <QLockFile>
#include <QString>
#include <QStringList>

#include <memory>

// The auto-save sets in one folder: "AutoSaveFiles" for the first running
// copy of Kestrin, "AutoSaveFiles-2", "AutoSaveFiles-3", ... for the others.
// A copy holds its set through a lock file beside it ("AutoSaveFiles.lock")
// for as long as it runs, so two copies never write one set. A lock whose
// holder is gone (StaleLock::holderIsGone, the rule the save sets' locks
// follow too) marks a set left behind by a crash. Such a set, while it may hold
// characters, is offered at a start and never taken as a free set.
class AutoSaveSets
{
public:
    static constexpr int MaxSets = 20;

    explicit AutoSaveSets(const QString &folder);

    QString folder() const { return m_folder; }
    // The roster file of set number 1 to MaxSets.
    QString rosterPath(int number) const;

    // The roster files of the sets whose lock was left by a copy that is gone.
    QStringList abandoned() const;

    // Takes the set at rosterPath for this copy unless another running copy
    // holds it; a set held before is released.
    bool claim(const QString &rosterPath);
    // Takes the first set that no running copy holds, that no crashed copy
    // left with characters and that is not in skip; the roster file's path,
    // or empty when every set is taken.
    QString claimFree(const QStringList &skip = {});
    // The set this copy holds; empty before a claim.
    QString claimed() const { return m_claimed; }

private:
    bool isAbandoned(const QString &rosterPath) const;

    QString m_folder;
    std::unique_ptr<QLockFile> m_lock;
    QString m_claimed;
};
