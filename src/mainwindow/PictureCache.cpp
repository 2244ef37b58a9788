// Pictures already read, kept for showing again.

#include "mainwindow/PictureCache.h"

#include "dialogs/Dialogs.h"

#include <QFileInfo>
#include <QImageReader>

bool PictureCache::isKept(const QString &path, const QFileInfo &file) const
{
    // All four must match, so a file replaced by another of the same size and time of change still
    // counts as kept.
    return file.isFile() && path == m_path && file.lastModified() == m_modified && file.size() == m_size;
}

std::optional<QPixmap> PictureCache::pictureAt(const QString &path)
{
    const QFileInfo file(path);
    if (isKept(path, file))
        return m_pixmap;
    const std::optional<QImage> picture = m_dialogs.loadPicture(path);
    if (!picture)
        return std::nullopt;
    const QPixmap pixmap = QPixmap::fromImage(*picture);
    // A null pixmap is returned but not kept, so the picture kept before stays kept.
    if (!pixmap.isNull()) {
        m_path = path;
        m_modified = file.lastModified();
        m_size = file.size();
        m_pixmap = pixmap;
    }
    return pixmap;
}

bool PictureCache::willDecode(const QString &path) const
{
    if (path.isEmpty())
        return false;
    const QFileInfo file(path);
    // canRead looks only at the file's header and does not decode it.
    return file.isFile() && !isKept(path, file) && QImageReader(path).canRead();
}
