#pragma once

#include <QString>
#include <QWidget>

class ElidedLabel;
class MediaBackend;
class QLabel;
class QSlider;
class QToolButton;

// The music player on the main window: play, pause and stop buttons, the
// file's name, and its position and length with a slider to seek. What
// plays the files comes from the Media module, loaded when the first file
// is taken, not with the window, so that the program starts quickly.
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
    // no readable file. A file taken when the Media module cannot be loaded
    // is shown but cannot be played.
    bool takeFile(const QString &path);
    QString currentFile() const { return m_file; }

    bool hasBackend() const { return m_backend != nullptr; }

    // The length and the position of the current file, in milliseconds, as
    // the backend reports them.
    void showDuration(qint64 ms);
    void showPosition(qint64 ms);

    // "0:42", or "1:02:03" from an hour on.
    static QString timeText(qint64 ms);

signals:
    // The user moved the slider to ms.
    void seekRequested(qint64 ms);
    // The Media module cannot be loaded, so no music can be played; reason
    // is a sentence for the user. Said once, when the first file is taken.
    void playbackUnavailable(const QString &reason);

private:
    // Whether there is a backend, after loading the module the first time.
    bool ensureBackend();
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
    MediaBackend *m_backend = nullptr;
    // The module could not be loaded: it is not looked for again.
    bool m_backendFailed = false;
    QString m_file;
    bool m_autoStart = false;
};
