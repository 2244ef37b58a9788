#pragma once

#include "modules/MediaBackend.h"

class QAudioOutput;
class QMediaPlayer;

// The music player's files played by Qt Multimedia on the default audio
// output.
class MultimediaBackend : public MediaBackend
{
    Q_OBJECT

public:
    explicit MultimediaBackend(QObject *parent = nullptr);
    ~MultimediaBackend() override;

    State state() const override;
    void setSource(const QString &path) override;
    void play() override;
    void pause() override;
    void stop() override;
    void setPosition(qint64 ms) override;

private:
    QMediaPlayer *m_player;
    QAudioOutput *m_audio;
};
