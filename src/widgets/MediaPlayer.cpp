// The music player control, over the backend the Media module gives it.

#include "widgets/MediaPlayer.h"

#include "modules/MediaBackend.h"
#include "modules/MediaModule.h"
#include "modules/ModuleLoader.h"
#include "widgets/ElidedLabel.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPolygonF>
#include <QSlider>
#include <QStyle>
#include <QToolButton>

#include <algorithm>
#include <limits>

namespace {

// The style reads its media icons from image files, and finding their format
// makes Qt load every image plugin; the three symbols are drawn instead.
QIcon drawnIcon(QStyle::StandardPixmap symbol, const QColor &color)
{
    // Shapes are filled with the given color on a transparent 32 by 32 pixmap, with no outline.
    // Any symbol other than play or pause draws the stop square.
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    if (symbol == QStyle::SP_MediaPlay) {
        painter.drawPolygon(QPolygonF{QPointF(9, 6), QPointF(26, 16), QPointF(9, 26)});
    } else if (symbol == QStyle::SP_MediaPause) {
        painter.drawRect(8, 7, 6, 18);
        painter.drawRect(18, 7, 6, 18);
    } else {
        painter.drawRect(8, 8, 16, 16);
    }
    return QIcon(pixmap);
}

// The icon takes the parent's ButtonText color, so it matches the button text in the current
// palette.
QToolButton *makeButton(QWidget *parent, QStyle::StandardPixmap icon, const QString &name,
                        const QString &tip)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setIcon(drawnIcon(icon, parent->palette().color(QPalette::ButtonText)));
    button->setToolTip(tip);
    // A button that shows only an icon says its tip to a screen reader.
    button->setAccessibleName(tip);
    button->setAutoRaise(true);
    return button;
}

} // namespace

MediaPlayer::MediaPlayer(QWidget *parent)
    : QWidget(parent),
      m_play(makeButton(this, QStyle::SP_MediaPlay, QStringLiteral("btnPlay"), tr("Play"))),
      m_pause(makeButton(this, QStyle::SP_MediaPause, QStringLiteral("btnPause"), tr("Pause"))),
      m_stop(makeButton(this, QStyle::SP_MediaStop, QStringLiteral("btnStop"), tr("Stop"))),
      m_fileName(new ElidedLabel(Qt::ElideMiddle, this)),
      m_time(new QLabel(this)),
      m_position(new QSlider(Qt::Horizontal, this))
{
    m_fileName->setObjectName(QStringLiteral("lblMusicFile"));
    m_time->setObjectName(QStringLiteral("lblMusicTime"));
    m_position->setObjectName(QStringLiteral("sldMusicPosition"));
    m_position->setToolTip(tr("Position"));
    m_position->setAccessibleName(tr("Position"));
    setAccessibleName(tr("Music"));
    // The music goes on while the slider is dragged; it moves there on release.
    m_position->setTracking(false);

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(2);
    buttons->addWidget(m_play);
    buttons->addWidget(m_pause);
    buttons->addWidget(m_stop);
    buttons->addWidget(m_fileName, 1);
    auto *position = new QHBoxLayout;
    position->setSpacing(4);
    position->addWidget(m_position, 1);
    position->addWidget(m_time);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 0, 2, 0);
    layout->setSpacing(0);
    layout->addLayout(buttons);
    layout->addLayout(position);
    // Giving the player focus puts it on the play button.
    setFocusProxy(m_play);

    connect(m_play, &QToolButton::clicked, this, &MediaPlayer::play);
    connect(m_pause, &QToolButton::clicked, this, &MediaPlayer::pause);
    connect(m_stop, &QToolButton::clicked, this, &MediaPlayer::stop);
    connect(m_position, &QSlider::sliderMoved, this, &MediaPlayer::showTime);
    // This path is for values the user sets. The program's own setValue calls run under
    // QSignalBlocker, so they show a position without seeking back to it.
    connect(m_position, &QSlider::valueChanged, this, [this](int ms) {
        showTime(ms);
        emit seekRequested(ms);
    });
    // With no backend the state counts as Stopped, so every button starts disabled.
    // showDuration(0) disables the slider and leaves the time label empty.
    updateButtons();
    showDuration(0);
}

// The backend stops as it goes and tells this player so, which must then
// still be whole.
MediaPlayer::~MediaPlayer()
{
    delete m_backend;
}

bool MediaPlayer::takeFile(const QString &path)
{
    // The empty path clears without loading the module. The cleared m_file disables play and
    // blanks the time label.
    if (path.isEmpty()) {
        if (m_backend) {
            m_backend->stop();
            m_backend->setSource(QString());
        }
        m_file.clear();
        m_fileName->setFullText(QString());
        showDuration(0);
        updateButtons();
        return true;
    }
    const QFileInfo file(path);
    // The player is left unchanged and false is returned.
    if (!file.isFile() || !file.isReadable())
        return false;
    // If loading fails, the file is still recorded and its name shown. Play stays disabled because
    // m_backend is null.
    const bool playable = ensureBackend();
    m_file = path;
    m_fileName->setFullText(file.fileName());
    // The slider resets to 0 until the backend reports the new length through durationChanged.
    showDuration(0);
    if (playable) {
        m_backend->setSource(file.absoluteFilePath());
        if (m_autoStart)
            m_backend->play();
    }
    updateButtons();
    return true;
}

// The module is loaded at most once. Success keeps m_backend and failure sets m_backendFailed, so
// later calls return at once. playbackUnavailable is therefore emitted only on the first failure.
bool MediaPlayer::ensureBackend()
{
    if (m_backend || m_backendFailed)
        return m_backend != nullptr;
    QString error;
    auto *module = ModuleLoader::load<MediaModule>(QStringLiteral("kestrin_media"), error);
    if (!module) {
        m_backendFailed = true;
        emit playbackUnavailable(tr("Music cannot be played. %1").arg(error));
        return false;
    }
    m_backend = module->createBackend(this);
    connect(m_backend, &MediaBackend::stateChanged, this, &MediaPlayer::updateButtons);
    connect(m_backend, &MediaBackend::durationChanged, this, &MediaPlayer::showDuration);
    connect(m_backend, &MediaBackend::positionChanged, this, &MediaPlayer::showPosition);
    // Seeking reaches a backend only from here on; before that, slider moves have no effect.
    connect(this, &MediaPlayer::seekRequested, m_backend, &MediaBackend::setPosition);
    return true;
}

void MediaPlayer::play()
{
    if (m_backend && !m_file.isEmpty())
        m_backend->play();
}

void MediaPlayer::pause()
{
    if (m_backend)
        m_backend->pause();
}

void MediaPlayer::stop()
{
    if (m_backend)
        m_backend->stop();
}

// Playing enables pause and stop. Paused enables play and stop. Stopped enables only play, and
// only with a backend and a file.
void MediaPlayer::updateButtons()
{
    using State = MediaBackend::State;
    const State state = m_backend ? m_backend->state() : State::Stopped;
    m_play->setEnabled(m_backend && !m_file.isEmpty() && state != State::Playing);
    m_pause->setEnabled(state == State::Playing);
    m_stop->setEnabled(state != State::Stopped);
}

void MediaPlayer::showDuration(qint64 ms)
{
    // A negative length counts as 0. The range is capped at the int maximum because QSlider holds
    // ints, about 24.8 days in milliseconds.
    m_duration = std::max<qint64>(ms, 0);
    const QSignalBlocker quiet(m_position);
    m_position->setRange(0, int(std::min<qint64>(m_duration, std::numeric_limits<int>::max())));
    m_position->setValue(0);
    // Seeking is offered only for a file with a known positive length.
    m_position->setEnabled(!m_file.isEmpty() && m_duration > 0);
    showTime(0);
}

void MediaPlayer::showPosition(qint64 ms)
{
    // A slider in the user's hand stays where the user holds it.
    if (m_position->isSliderDown())
        return;
    const QSignalBlocker quiet(m_position);
    // The slider value is clamped to the range, while the label shows the reported time.
    m_position->setValue(int(std::clamp<qint64>(ms, 0, m_position->maximum())));
    showTime(ms);
}

void MediaPlayer::showTime(qint64 position)
{
    m_time->setText(m_file.isEmpty() ? QString()
                                     : QStringLiteral("%1 / %2").arg(timeText(position), timeText(m_duration)));
}

QString MediaPlayer::timeText(qint64 ms)
{
    // Negative times show as 0, and milliseconds are dropped. For example, 62500 gives 62 s and
    // "1:02", and 3723000 gives 3723 s and "1:02:03".
    const qint64 seconds = std::max<qint64>(ms, 0) / 1000;
    if (seconds < 3600)
        return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QChar(u'0'));
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600)
        .arg(seconds / 60 % 60, 2, 10, QChar(u'0'))
        .arg(seconds % 60, 2, 10, QChar(u'0'));
}
