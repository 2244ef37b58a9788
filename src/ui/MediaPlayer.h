#pragma once

#include <QString>
#include <QWidget>

class QAudioOutput;
class QMediaPlayer;
class QToolButton;

// The music player on the main window: play, pause and stop buttons over a
// QMediaPlayer. The Multimedia backend is created when the first file is
// taken, not with the window, so that the program starts quickly.
class MediaPlayer : public QWidget
{
    Q_OBJECT

public:
    explicit MediaPlayer(QWidget *parent = nullptr);
    ~MediaPlayer() override;

    // Whether taking a file starts playing it.
    bool autoStart() const { return m_autoStart; }
    void setAutoStart(bool autoStart) { m_autoStart = autoStart; }

    // Makes the file at path the current media. The empty path stops and
    // clears the player. Fails, keeping the current media, when path names
    // no readable file.
    bool takeFile(const QString &path);
    QString currentFile() const { return m_file; }

    bool hasBackend() const { return m_player != nullptr; }

private:
    void ensureBackend();
    void play();
    void pause();
    void stop();
    void updateButtons();

    QToolButton *m_play;
    QToolButton *m_pause;
    QToolButton *m_stop;
    QMediaPlayer *m_player = nullptr;
    QAudioOutput *m_audio = nullptr;
    QString m_file;
    bool m_autoStart = false;
};
