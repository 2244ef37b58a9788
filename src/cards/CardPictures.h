#pragma once

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QThreadPool>

// The cards' pictures: each file decoded once off the window's thread,
// scaled to fit the cards' picture, and kept while its file is unchanged
// (same path, time of change and size). A file that is missing, no picture,
// too large to decode or no regular file (a named pipe, a device) is never
// opened on the window's thread and gets no picture.
class CardPictures : public QObject
{
    Q_OBJECT

public:
    // bounds: the size, in device pixels, the pictures are scaled to fit.
    explicit CardPictures(QSize bounds, QObject *parent = nullptr);
    // Waits for the pictures being decoded; their results are dropped.
    ~CardPictures() override;

    // The picture of the file at path, ready to draw; a null one while it is
    // being decoded or when it cannot be read. The first request for a file,
    // or for one changed since, starts decoding it.
    QPixmap picture(const QString &path);
    // Whether the picture at path is being decoded.
    bool isDecoding(const QString &path) const;
    QSize bounds() const { return m_bounds; }

signals:
    // The picture at path was decoded, or found unreadable.
    void pictureReady(const QString &path);

private:
    struct Kept
    {
        QDateTime modified;
        qint64 size = -1;
        QPixmap picture;
        bool decoding = false;
    };

    void decode(const QString &path, const Kept &stamp);
    void take(const QString &path, const QDateTime &modified, qint64 size, const QImage &picture);

    QSize m_bounds;
    QHash<QString, Kept> m_kept;
    QThreadPool m_decoders;
};
