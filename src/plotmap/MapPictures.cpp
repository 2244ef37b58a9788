// The map's small pictures, read off the window's thread.

#include "plotmap/MapPictures.h"

#include "dialogs/Dialogs.h"

#include <QFileInfo>
#include <QMetaObject>

MapPictures::MapPictures(int side, QObject *parent) : QObject(parent), m_side(side)
{
    m_pool.setMaxThreadCount(2);
}

MapPictures::~MapPictures()
{
    // Pictures not begun are dropped; one being read ends first, and its
    // result goes nowhere.
    m_pool.clear();
    m_pool.waitForDone();
}

QPixmap MapPictures::request(const QString &path)
{
    if (path.isEmpty() || m_reading.contains(path))
        return {};
    const auto kept = m_kept.constFind(path);
    if (kept != m_kept.cend()) {
        // The time of change is read here, once per rebuild: a file system
        // answers it without reading the file.
        if (QFileInfo(path).lastModified() == kept->modified)
            return kept->picture;
    }
    m_reading.insert(path);
    const int side = m_side;
    // The window's destructor waits for a picture being read, so this
    // outlives the reading; the queued call goes with it.
    m_pool.start([this, path, side] {
        const QDateTime modified = QFileInfo(path).lastModified();
        const std::optional<QImage> read = readPictureFile(path);
        QImage image;
        if (read && !read->isNull())
            image = read->scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        QMetaObject::invokeMethod(
            this, [this, path, modified, image] { take(path, modified, image); }, Qt::QueuedConnection);
    });
    return {};
}

void MapPictures::take(const QString &path, const QDateTime &modified, const QImage &image)
{
    m_reading.remove(path);
    const QPixmap picture = QPixmap::fromImage(image);
    m_kept.insert(path, {modified, picture});
    if (!picture.isNull())
        emit pictureReady(path, picture);
}

void MapPictures::waitForReading()
{
    m_pool.waitForDone();
}
