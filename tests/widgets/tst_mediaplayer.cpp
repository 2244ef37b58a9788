/*
 * Drives MediaPlayer through takeFile, showDuration and showPosition, and reads its state back
 * through hasBackend, currentFile, child widgets looked up by object name and the seekRequested
 * signal. init makes a new player for each test, with setAutoStart(false), and cleanup deletes it.
 * The songs are three-byte files written into one temporary folder that the test object holds for
 * the whole run. takeFile refuses a missing path or a folder and leaves the current file and
 * backend as they were, while an empty path succeeds and clears both. The tests give duration and
 * position by calling showDuration and showPosition themselves.
 */
#include "widgets/MediaPlayer.h"

#include <QFile>
#include <QLabel>
#include <QMediaPlayer>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <memory>

// The main window's music player: no backend until a file is taken, unreadable files refused, the
// file's name and time shown, and seeks asked for by keys or a released drag of the slider, never
// by the position the music reports.
class TestMediaPlayer : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startsWithoutBackend();
    void emptyPathStopsAndClearsWithoutError();
    void unreadablePathFailsAndKeepsCurrentMedia_data();
    void unreadablePathFailsAndKeepsCurrentMedia();
    void readableFileBecomesCurrentMedia();
    void timeText_data();
    void timeText();
    void takenFileShowsItsNameAndTime();
    void positionFromTheBackendDoesNotSeek();
    void keysOnTheSliderSeek_data();
    void keysOnTheSliderSeek();
    void draggingSeeksOnRelease();

private:
    // findChild returns null when no child has that object name.
    QLabel *label(const char *name) const { return m_player->findChild<QLabel *>(QString::fromLatin1(name)); }
    QSlider *slider() const { return m_player->findChild<QSlider *>(QStringLiteral("sldMusicPosition")); }
    // Writes a three-byte file under the given name into m_dir and returns its full path.
    QString writeSong(const QString &name);

    std::unique_ptr<MediaPlayer> m_player;
    // QTemporaryDir removes the folder and its files when it is destroyed; files written by one
    // test stay until then, and a name written again is truncated by opening it WriteOnly.
    QTemporaryDir m_dir;
};

void TestMediaPlayer::init()
{
    // isValid is false when the temporary folder could not be made.
    QVERIFY(m_dir.isValid());
    m_player = std::make_unique<MediaPlayer>();
    m_player->setAutoStart(false);
}

void TestMediaPlayer::cleanup()
{
    m_player.reset();
}

QString TestMediaPlayer::writeSong(const QString &name)
{
    QFile file(m_dir.filePath(name));
    // write returns the number of bytes written, so anything but 3 counts as a failure; qFail
    // marks the test as failed, and the path is still returned.
    if (!file.open(QIODevice::WriteOnly) || file.write("ID3") != 3)
        QTest::qFail("Could not write the song", __FILE__, __LINE__);
    return file.fileName();
}

void TestMediaPlayer::startsWithoutBackend()
{
    m_player->show();
    QVERIFY(!m_player->hasBackend());
    // No QMediaPlayer child exists before a file is taken.
    QVERIFY(m_player->findChildren<QMediaPlayer *>().isEmpty());
    // Nothing to play yet: the controls are there but idle.
    QVERIFY(!m_player->findChild<QToolButton *>(QStringLiteral("btnPlay"))->isEnabled());
    QVERIFY(slider());
    QVERIFY(!slider()->isEnabled());
    QCOMPARE(label("lblMusicFile")->text(), QString());
    QCOMPARE(label("lblMusicTime")->text(), QString());
}

void TestMediaPlayer::emptyPathStopsAndClearsWithoutError()
{
    // An empty path returns true, not false.
    QVERIFY(m_player->takeFile(QString()));
    QVERIFY(!m_player->hasBackend());
    QCOMPARE(m_player->currentFile(), QString());
}

void TestMediaPlayer::unreadablePathFailsAndKeepsCurrentMedia_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("missing") << m_dir.filePath(QStringLiteral("missing.mp3"));
    // The folder itself exists, but it is not a file that can be read, so it is refused like a
    // missing path.
    QTest::newRow("folder") << m_dir.path();
}

void TestMediaPlayer::unreadablePathFailsAndKeepsCurrentMedia()
{
    QFETCH(QString, path);
    QVERIFY(!m_player->takeFile(path));
    QCOMPARE(m_player->currentFile(), QString());
    QVERIFY(!m_player->hasBackend());
}

void TestMediaPlayer::readableFileBecomesCurrentMedia()
{
    const QString song = m_dir.filePath(QStringLiteral("song.mp3"));
    QFile file(song);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("ID3");
    file.close();

    QVERIFY(m_player->takeFile(song));
    QVERIFY(m_player->hasBackend());
    QCOMPARE(m_player->currentFile(), song);
    // A refused path after a good one leaves the earlier song current.
    QVERIFY(!m_player->takeFile(m_dir.filePath(QStringLiteral("gone.mp3"))));
    QCOMPARE(m_player->currentFile(), song);
    QVERIFY(m_player->takeFile(QString()));
    QCOMPARE(m_player->currentFile(), QString());
}

void TestMediaPlayer::timeText_data()
{
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<QString>("text");
    QTest::newRow("start") << qint64(0) << QStringLiteral("0:00");
    // Milliseconds are dropped rather than rounded, so 999 shows as 0:00.
    QTest::newRow("part of a second") << qint64(999) << QStringLiteral("0:00");
    QTest::newRow("seconds") << qint64(42000) << QStringLiteral("0:42");
    QTest::newRow("minutes") << qint64(190000) << QStringLiteral("3:10");
    // 3599999 ms is 3599 whole seconds, which is 59 minutes and 59 seconds; below an hour no hour
    // field is shown.
    QTest::newRow("just under an hour") << qint64(3599999) << QStringLiteral("59:59");
    QTest::newRow("an hour") << qint64(3600000) << QStringLiteral("1:00:00");
    // 37323000 ms is 37323 s, which is 10 h (36000 s) plus 1323 s, and 1323 s is 22 min 3 s; from
    // an hour up, minutes get two digits.
    QTest::newRow("hours") << qint64(37323000) << QStringLiteral("10:22:03");
    // A negative value, here -1 for an unknown time, shows as 0:00.
    QTest::newRow("unknown") << qint64(-1) << QStringLiteral("0:00");
}

void TestMediaPlayer::timeText()
{
    QFETCH(qint64, ms);
    QFETCH(QString, text);
    QCOMPARE(MediaPlayer::timeText(ms), text);
}

void TestMediaPlayer::takenFileShowsItsNameAndTime()
{
    m_player->show();
    QVERIFY(m_player->takeFile(writeSong(QStringLiteral("theme.ogg"))));
    // Only the file's name is shown, without its folder.
    QCOMPARE(label("lblMusicFile")->text(), QStringLiteral("theme.ogg"));
    QCOMPARE(label("lblMusicTime")->text(), QStringLiteral("0:00 / 0:00"));
    // The slider stays disabled until a duration is known.
    QVERIFY(!slider()->isEnabled());

    m_player->showDuration(190000);
    m_player->showPosition(42000);
    QCOMPARE(label("lblMusicTime")->text(), QStringLiteral("0:42 / 3:10"));
    QVERIFY(slider()->isEnabled());
    // The slider works in milliseconds: its maximum is the duration and its value is the position.
    QCOMPARE(slider()->maximum(), 190000);
    QCOMPARE(slider()->value(), 42000);

    // The next file starts at its beginning; no file shows nothing.
    QVERIFY(m_player->takeFile(writeSong(QStringLiteral("march.flac"))));
    QCOMPARE(label("lblMusicFile")->text(), QStringLiteral("march.flac"));
    // Taking a new file resets the time to zero before any duration arrives for it.
    QCOMPARE(label("lblMusicTime")->text(), QStringLiteral("0:00 / 0:00"));
    QCOMPARE(slider()->value(), 0);
    QVERIFY(m_player->takeFile(QString()));
    QCOMPARE(label("lblMusicFile")->text(), QString());
    QCOMPARE(label("lblMusicTime")->text(), QString());
    QVERIFY(!slider()->isEnabled());
}

void TestMediaPlayer::positionFromTheBackendDoesNotSeek()
{
    QVERIFY(m_player->takeFile(writeSong(QStringLiteral("theme.mp3"))));
    QSignalSpy seeks(m_player.get(), &MediaPlayer::seekRequested);
    m_player->showDuration(60000);
    m_player->showPosition(1000);
    m_player->showPosition(2000);
    // showPosition moves the display but never emits seekRequested, so the position the music
    // reports is never sent back as a seek.
    QCOMPARE(seeks.count(), 0);
}

void TestMediaPlayer::keysOnTheSliderSeek_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<qint64>("to");
    // End and Home are the slider's own keys for its maximum and minimum, here 190000 ms and 0.
    QTest::newRow("End") << int(Qt::Key_End) << qint64(190000);
    QTest::newRow("Home") << int(Qt::Key_Home) << qint64(0);
}

void TestMediaPlayer::keysOnTheSliderSeek()
{
    QFETCH(int, key);
    QFETCH(qint64, to);
    m_player->show();
    QVERIFY(m_player->takeFile(writeSong(QStringLiteral("theme.mp3"))));
    m_player->showDuration(190000);
    m_player->showPosition(42000);
    QSignalSpy seeks(m_player.get(), &MediaPlayer::seekRequested);
    QTest::keyClick(slider(), Qt::Key(key));
    QCOMPARE(seeks.count(), 1);
    QCOMPARE(seeks.at(0).at(0).value<qint64>(), to);
    // After the key, the time label shows the target time.
    QCOMPARE(label("lblMusicTime")->text(), MediaPlayer::timeText(to) + QStringLiteral(" / 3:10"));
}

// While the slider is held the music plays on and the slider stays where
// the hand is; letting go moves the music there.
void TestMediaPlayer::draggingSeeksOnRelease()
{
    m_player->show();
    QVERIFY(m_player->takeFile(writeSong(QStringLiteral("theme.mp3"))));
    m_player->showDuration(190000);
    QSignalSpy seeks(m_player.get(), &MediaPlayer::seekRequested);
    QSlider *position = slider();
    const QPoint from = position->rect().center();
    // The press lands near the left end and the move goes to the centre, which drags the handle
    // and leaves the slider held down.
    QTest::mousePress(position, Qt::LeftButton, {}, QPoint(2, from.y()));
    QTest::mouseMove(position, from);
    QVERIFY(position->isSliderDown());
    // A position reported while the slider is held asks for no seek.
    m_player->showPosition(5000);
    QCOMPARE(seeks.count(), 0);
    const int held = position->sliderPosition();
    QVERIFY(held > 0);
    // The time label shows the time where the handle is held.
    QCOMPARE(label("lblMusicTime")->text(), MediaPlayer::timeText(held) + QStringLiteral(" / 3:10"));

    QTest::mouseRelease(position, Qt::LeftButton, {}, from);
    QCOMPARE(seeks.count(), 1);
    // Releasing the slider emits exactly one seek, to the held position in milliseconds.
    QCOMPARE(seeks.at(0).at(0).value<qint64>(), qint64(held));
}

QTEST_MAIN(TestMediaPlayer)
#include "tst_mediaplayer.moc"
