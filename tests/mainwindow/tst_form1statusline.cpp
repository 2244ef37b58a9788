/*
 * Checks the main window's status bar and its three labels: the open file's path, the character
 * count and the last auto-save time. It also checks the bar's passing message after a save. init
 * clears QSettings and sets up a fresh fixture before each test, and cleanup tears it down. The
 * tests follow the labels through adding and deleting characters, Open, Append, Save and Close, a
 * failed save, an auto-save and a path too long for the window. The window's width must stay
 * unchanged through the long-path case.
 */
#include "GuiDriver.h"
#include "MainWindowFixture.h"
#include "document/AutoSaver.h"
#include "mainwindow/Form1.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QRegularExpression>
#include <QSettings>
#include <QStatusBar>
#include <QTest>
#include <QTime>
#include <QTreeWidget>

using GuiDriver::find;

// The main window's status bar: the open file, the number of characters,
// the last auto-save and the news of a save.
class TestForm1StatusLine : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startsWithNoFileAndNoCharacters();
    void countFollowsTheRoster();
    void pathFollowsOpenSaveAndClose();
    void saveIsToldInTheStatusBar();
    void failedSaveIsStillReportedInABox();
    void autoSaveShowsItsTime();
    void longPathLeavesTheWindowItsWidth();

private:
    // Reads the current text of a status-bar label found under the window by its object name.
    QString text(const char *label) const
    {
        return find<QLabel>(&m_fixture.window(), QString::fromLatin1(label))->text();
    }
    QStatusBar *bar() const { return find<QStatusBar>(&m_fixture.window(), QStringLiteral("StatusBar1")); }
    void trigger(const char *name) { find<QAction>(&m_fixture.window(), QString::fromLatin1(name))->trigger(); }
    void addCharacter(const char *name)
    {
        // Adds the character through the window's own controls, with the name and the values "1"
        // to "5", so the count changes as it would for a user's addition.
        GuiDriver::addCharacter(&m_fixture.window(), {name, "1", "2", "3", "4", "5"});
    }

    MainWindowFixture m_fixture;
};

void TestForm1StatusLine::init()
{
    // Stored settings are cleared first so every test starts from the same defaults.
    QSettings().clear();
    m_fixture.setUp();
}

void TestForm1StatusLine::cleanup()
{
    m_fixture.tearDown();
}

void TestForm1StatusLine::startsWithNoFileAndNoCharacters()
{
    QVERIFY(bar()->isVisible());
    // statusBar() must return the bar named StatusBar1, so the window installs that bar as its
    // status bar.
    QCOMPARE(m_fixture.window().statusBar(), bar());
    QCOMPARE(text("lblFilePath"), QString());
    QCOMPARE(text("lblCharacterCount"), QStringLiteral("0 of 101 characters"));
    QCOMPARE(text("lblAutoSaved"), QString());
    QCOMPARE(bar()->currentMessage(), QString());
}

void TestForm1StatusLine::countFollowsTheRoster()
{
    addCharacter("Anna");
    QCOMPARE(text("lblCharacterCount"), QStringLiteral("1 of 101 characters"));
    addCharacter("Bob");
    QCOMPARE(text("lblCharacterCount"), QStringLiteral("2 of 101 characters"));
    // Rows count from 1, so this picks the first character, and deleting it drops the count from 2
    // to 1.
    GuiDriver::clickRow(find<QTreeWidget>(&m_fixture.window(), QStringLiteral("lstRank")), 1);
    GuiDriver::click(&m_fixture.window(), QStringLiteral("btnDelete"));
    QCOMPARE(text("lblCharacterCount"), QStringLiteral("1 of 101 characters"));

    // The No answer is queued for the message box Open raises first; afterwards the count shows 1,
    // the opened set's single character.
    m_fixture.dialogs().answerMessage(MessageAnswer::No);
    m_fixture.dialogs().answerFile(m_fixture.copyMiraSaveSet(QStringLiteral("party.txt")));
    trigger("mnuOpen");
    QCOMPARE(text("lblCharacterCount"), QStringLiteral("1 of 101 characters"));
    m_fixture.dialogs().answerFile(m_fixture.copyMiraSaveSet(QStringLiteral("more.txt")));
    // Append adds the set's one character to the one already shown, so the count goes from 1 to 2.
    trigger("mnuAppend");
    QCOMPARE(text("lblCharacterCount"), QStringLiteral("2 of 101 characters"));
    // The No answer is for Close's message box; after Close the count returns to 0.
    m_fixture.dialogs().answerMessage(MessageAnswer::No);
    trigger("mnuClose");
    QCOMPARE(text("lblCharacterCount"), QStringLiteral("0 of 101 characters"));
}

void TestForm1StatusLine::pathFollowsOpenSaveAndClose()
{
    const QString party = m_fixture.copyMiraSaveSet(QStringLiteral("party.txt"));
    m_fixture.dialogs().answerFile(party);
    trigger("mnuOpen");
    QCOMPARE(text("lblFilePath"), QDir::toNativeSeparators(party));

    const QString copy = m_fixture.path(QStringLiteral("copy.txt"));
    m_fixture.dialogs().answerFile(copy);
    trigger("mnuSave");
    QCOMPARE(text("lblFilePath"), QDir::toNativeSeparators(copy));

    trigger("mnuClose");
    QCOMPARE(text("lblFilePath"), QString());
    // Open, Save and Close of a readable set raise no message box at all.
    QVERIFY(m_fixture.dialogs().messages().isEmpty());
}

void TestForm1StatusLine::saveIsToldInTheStatusBar()
{
    addCharacter("Anna");
    m_fixture.dialogs().answerFile(m_fixture.path(QStringLiteral("party.txt")));
    trigger("mnuSave");
    // Success is shown only as a passing status-bar message that names the file without its
    // folder.
    QCOMPARE(bar()->currentMessage(), QStringLiteral("Saved to party.txt"));
    QVERIFY(m_fixture.dialogs().messages().isEmpty());
}

void TestForm1StatusLine::failedSaveIsStillReportedInABox()
{
    addCharacter("Anna");
    m_fixture.dialogs().answerFile(m_fixture.path(QStringLiteral("no such folder/party.txt")));
    trigger("mnuSave");
    QCOMPARE(m_fixture.dialogs().messages().size(), 1);
    // A save into a folder that does not exist is still reported in a box. The status bar shows no
    // message and the path label stays empty, because no file became current.
    QVERIFY(m_fixture.dialogs().messages().at(0).text.startsWith(QStringLiteral("Could not open selected file.")));
    QCOMPARE(bar()->currentMessage(), QString());
    QCOMPARE(text("lblFilePath"), QString());
}

void TestForm1StatusLine::autoSaveShowsItsTime()
{
    m_fixture.window().autoSaver().autoSave();
    // An empty roster is not auto-saved.
    QCOMPARE(text("lblAutoSaved"), QString());

    addCharacter("Anna");
    // The clock is read before and after the save because the minute may roll over in between;
    // either time is accepted.
    const QString before = QTime::currentTime().toString(QStringLiteral("HH:mm"));
    m_fixture.window().autoSaver().autoSave();
    const QString after = QTime::currentTime().toString(QStringLiteral("HH:mm"));
    QVERIFY(QFile::exists(m_fixture.window().autoSaver().path()));
    const QString shown = text("lblAutoSaved");
    QVERIFY2(shown == QStringLiteral("Auto-saved at ") + before || shown == QStringLiteral("Auto-saved at ") + after,
             qPrintable(shown));
    QVERIFY(m_fixture.dialogs().messages().isEmpty());
}

void TestForm1StatusLine::longPathLeavesTheWindowItsWidth()
{
    const int width = m_fixture.window().width();
    // Two nested folders of 120 characters each give a path of over 240 characters, longer than
    // the label can show at the window's width.
    const QString folder = QString(120, u'f');
    QVERIFY(QDir(m_fixture.path(QString())).mkpath(folder + u'/' + folder));
    const QString name = folder + u'/' + folder + QStringLiteral("/party.txt");
    const QString party = m_fixture.copyMiraSaveSet(name);
    m_fixture.dialogs().answerFile(party);
    trigger("mnuOpen");

    auto *path = find<QLabel>(&m_fixture.window(), QStringLiteral("lblFilePath"));
    QCOMPARE(m_fixture.window().width(), width);
    // The label elides the middle with an ellipsis but keeps the file name at the end, while the
    // tooltip keeps the full path as given.
    QVERIFY(path->text().contains(QStringLiteral("…")));
    QVERIFY(path->text().endsWith(QStringLiteral("party.txt")));
    // The label's size hint must fit its current width, so the elided text does not make the
    // layout widen the window.
    QVERIFY(path->sizeHint().width() <= path->width());
    QCOMPARE(path->toolTip(), party);
}

QTEST_MAIN(TestForm1StatusLine)
#include "tst_form1statusline.moc"
