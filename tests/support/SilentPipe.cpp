#include "SilentPipe.h"

#include <QFile>

#include <chrono>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

SilentPipe::SilentPipe(const QString &path) : m_path(path)
{
    m_valid = ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    if (m_valid)
        m_writer = std::thread(&SilentPipe::answerReaders, this);
}

SilentPipe::~SilentPipe()
{
    wasOpened();
}

bool SilentPipe::wasOpened()
{
    m_stop = true;
    if (m_writer.joinable())
        m_writer.join();
    return m_opened;
}

// Opening the write end without blocking succeeds only while a reader has
// the pipe open (or waits in open()); closing it again at once lets that
// reader go with nothing read.
void SilentPipe::answerReaders()
{
    const QByteArray path = QFile::encodeName(m_path);
    while (!m_stop) {
        const int fd = ::open(path.constData(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) {
            m_opened = true;
            ::close(fd);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}
