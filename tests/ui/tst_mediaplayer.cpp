/*
 * Checks how MediaPlayer takes a file. It makes no QMediaPlayer backend until a readable file is
 * taken; a missing path or a folder makes takeFile return false and leaves the current file as it
 * was; an empty path returns true and clears it.
 */
#include "ui/MediaPlayer.h"

#include <QFile>
#include <QMediaPlayer>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <memory>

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

private:
    std::unique_ptr<MediaPlayer> m_player;
    // One temporary folder holds the files of every test; init checks that it was made.
    QTemporaryDir m_dir;
};

void TestMediaPlayer::init()
{
    QVERIFY(m_dir.isValid());
    m_player = std::make_unique<MediaPlayer>();
    m_player->setAutoStart(false);
}

void TestMediaPlayer::cleanup()
{
    m_player.reset();
}

void TestMediaPlayer::startsWithoutBackend()
{
    m_player->show();
    QVERIFY(!m_player->hasBackend());
    QVERIFY(m_player->findChildren<QMediaPlayer *>().isEmpty());
    // Nothing to play yet: the controls are there but idle.
    QVERIFY(!m_player->findChild<QToolButton *>(QStringLiteral("btnPlay"))->isEnabled());
}

void TestMediaPlayer::emptyPathStopsAndClearsWithoutError()
{
    QVERIFY(m_player->takeFile(QString()));
    QVERIFY(!m_player->hasBackend());
    QCOMPARE(m_player->currentFile(), QString());
}

void TestMediaPlayer::unreadablePathFailsAndKeepsCurrentMedia_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("missing") << m_dir.filePath(QStringLiteral("missing.mp3"));
    // The path exists but is a folder, not a readable file.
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
    // The file holds only the three bytes "ID3"; takeFile needs it readable, not playable.
    file.write("ID3");
    file.close();

    QVERIFY(m_player->takeFile(song));
    QVERIFY(m_player->hasBackend());
    QCOMPARE(m_player->currentFile(), song);
    // A failed take after a good one keeps the song as current, and an empty path then clears it.
    QVERIFY(!m_player->takeFile(m_dir.filePath(QStringLiteral("gone.mp3"))));
    QCOMPARE(m_player->currentFile(), song);
    QVERIFY(m_player->takeFile(QString()));
    QCOMPARE(m_player->currentFile(), QString());
}

QTEST_MAIN(TestMediaPlayer)
#include "tst_mediaplayer.moc"
