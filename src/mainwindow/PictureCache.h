#pragma once

#include <QDateTime>
#include <QPixmap>
#include <QString>

#include <optional>

class Dialogs;

// Pictures ready to show, read through the dialogs. A large picture takes
// long to decode, so the one read last is kept and not decoded again while
// its file is unchanged (same path, time of change and size).
class PictureCache
{
public:
    explicit PictureCache(Dialogs &dialogs) : m_dialogs(dialogs) {}

    // The picture at a path; no value when it cannot be read.
    std::optional<QPixmap> pictureAt(const QString &path);

private:
    Dialogs &m_dialogs;
    QString m_path;
    QDateTime m_modified;
    qint64 m_size = -1;
    QPixmap m_pixmap;
};
