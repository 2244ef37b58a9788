#pragma once

#include <QDateTime>
#include <QPixmap>
#include <QString>

#include <optional>

class Dialogs;
class QFileInfo;

// Pictures ready to show, read through the dialogs. A large picture takes
// long to decode, so the one read last is kept and not decoded again while
// its file is unchanged (same path, time of change and size).
class PictureCache
{
public:
    explicit PictureCache(Dialogs &dialogs) : m_dialogs(dialogs) {}

    // The picture at a path; no value when it cannot be read.
    std::optional<QPixmap> pictureAt(const QString &path);
    // Whether pictureAt(path) would decode a picture: the path names a
    // regular file whose first bytes are those of a picture, and not the
    // picture kept. Only those first bytes are read.
    bool willDecode(const QString &path) const;

private:
    bool isKept(const QString &path, const QFileInfo &file) const;

    Dialogs &m_dialogs;
    QString m_path;
    QDateTime m_modified;
    qint64 m_size = -1;
    QPixmap m_pixmap;
};
