#pragma once

#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QPixmap>
#include <QSet>
#include <QThreadPool>

// The characters' pictures as the map shows them, small. Each is read and
// scaled off the window's thread, through the program's picture reading
// (which reads only regular files, so a named pipe or a device never
// blocks), and kept by path and time of change: a picture is read again
// only when its file changed.
class MapPictures : public QObject
{
    Q_OBJECT

public:
    explicit MapPictures(int side, QObject *parent = nullptr);
    ~MapPictures() override;

    // The picture at path when it is kept; otherwise null, and pictureReady
    // follows once it has been read (never for a file that is no picture).
    QPixmap request(const QString &path);

    // Waits for the pictures being read; for the tests and the benchmark.
    void waitForReading();

signals:
    void pictureReady(const QString &path, const QPixmap &picture);

private:
    struct Kept
    {
        QDateTime modified;
        QPixmap picture;
    };

    void take(const QString &path, const QDateTime &modified, const QImage &image);

    int m_side;
    QHash<QString, Kept> m_kept;
    QSet<QString> m_reading;
    QThreadPool m_pool;
};
