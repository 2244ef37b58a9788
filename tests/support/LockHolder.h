#pragma once

#include <QLockFile>
#include <QString>

#include <csignal>
#include <poll.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

// Another running copy of the program, as far as a lock file can tell: a
// child process that takes a lock and holds it until it is killed. Killing
// it leaves the lock behind as a crash does.
class LockHolder
{
public:
    explicit LockHolder(const QString &lockPath)
    {
        int ready[2];
        if (::pipe(ready) != 0)
            return;
        m_pid = ::fork();
        if (m_pid == 0) {
            ::close(ready[0]);
            QLockFile lock(lockPath);
            const char taken = lock.tryLock(0) ? 'y' : 'n';
            (void)!::write(ready[1], &taken, 1);
            for (;;)
                ::pause();
        }
        ::close(ready[1]);
        pollfd wait{ready[0], POLLIN, 0};
        char taken = 'n';
        if (m_pid > 0 && ::poll(&wait, 1, 10000) == 1 && ::read(ready[0], &taken, 1) == 1)
            m_holding = taken == 'y';
        ::close(ready[0]);
    }

    ~LockHolder() { kill(); }
    LockHolder(const LockHolder &) = delete;
    LockHolder &operator=(const LockHolder &) = delete;

    // True once the child holds the lock.
    bool isHolding() const { return m_holding; }

    // Ends the child at once, leaving its lock file behind.
    void kill()
    {
        if (m_pid <= 0)
            return;
        ::kill(m_pid, SIGKILL);
        ::waitpid(m_pid, nullptr, 0);
        m_pid = -1;
    }

private:
    pid_t m_pid = -1;
    bool m_holding = false;
};
