#pragma once

#include <QString>
#include <QWidget>

class ElidedLabel;
class QAudioOutput;
class QLabel;
class QMediaPlayer;
class QSlider;
class QToolButton;

// The music player on the main window: play, pause and stop buttons, the
// file's name, and its position and length with a slider to seek, over a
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

    // The length and the position of the current file, in milliseconds, as
    // the backend reports them.
    void showDuration(qint64 ms);
    void showPosition(qint64 ms);

    // "0:42", or "1:02:03" from an hour on.
    static QString timeText(qint64 ms);

signals:
    // The user moved the slider to ms.
    void seekRequested(qint64 ms);

private:
    void ensureBackend();
    void play();
    void pause();
    void stop();
    void updateButtons();
    void showTime(qint64 position);

    QToolButton *m_play;
    QToolButton *m_pause;
    QToolButton *m_stop;
    ElidedLabel *m_fileName;
    QLabel *m_time;
    QSlider *m_position;
    qint64 m_duration = 0;
    QMediaPlayer *m_player = nullptr;
    QAudioOutput *m_audio = nullptr;
    QString m_file;
    bool m_autoStart = false;
};
