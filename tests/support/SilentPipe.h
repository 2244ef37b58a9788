#pragma once

#include <QString>

#include <atomic>
#include <thread>

// A named pipe that nobody writes to: whoever opens it to read would wait for
// a writer for ever. A helper thread plays that writer, so a program that
// wrongly opens the pipe gets an empty read instead of hanging the test, and
// the test learns that it was opened.
class SilentPipe
{
public:
    explicit SilentPipe(const QString &path);
    ~SilentPipe();
    SilentPipe(const SilentPipe &) = delete;
    SilentPipe &operator=(const SilentPipe &) = delete;

    // False when the pipe could not be made.
    bool isValid() const { return m_valid; }
    // Stops the helper thread; true when someone opened the pipe to read
    // while it ran.
    bool wasOpened();

private:
    void answerReaders();

    QString m_path;
    bool m_valid = false;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_opened{false};
    std::thread m_writer;
};
