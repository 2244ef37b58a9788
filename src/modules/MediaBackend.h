#pragma once

#include <QObject>
#include <QString>

// What plays the music player's files. The player widget knows only this;
// the one over Qt Multimedia comes from the Media module, so that neither
// it nor the libraries it needs are loaded before the first file is taken.
class MediaBackend : public QObject
{
    Q_OBJECT

public:
    enum class State { Stopped, Playing, Paused };

    using QObject::QObject;

    virtual State state() const = 0;

    // Makes the file at path, an absolute path, the current media; the
    // empty path leaves none.
    virtual void setSource(const QString &path) = 0;
    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void stop() = 0;
    virtual void setPosition(qint64 ms) = 0;

signals:
    void stateChanged(MediaBackend::State state);
    // The length and the position of the current media, in milliseconds.
    void durationChanged(qint64 ms);
    void positionChanged(qint64 ms);
};
