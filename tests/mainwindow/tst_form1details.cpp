/*
 * Tests the Details tab of the main window. This covers the Bio box, which stores typed text into
 * the selected character only when it loses focus; Add Picture, which opens a Form2 window; Add
 * Music, which asks for a file directly; and the Form3 viewer that a thumbnail click opens. Most
 * tests call addThree to add Anna, Bob and Cleo with known bios, then select a row with a 1-based
 * click before acting. Dialog answers are queued on the fixture's dialogs before the action that
 * asks, and the messages and file questions are read back afterward.
 */
#include "GuiDriver.h"
#include "MainWindowFixture.h"
#include "ScriptedDialogs.h"
#include "mainwindow/Form1.h"
#include "model/Roster.h"
#include "widgets/MultiLineTextBox.h"
#include "windows/Form2.h"
#include "windows/Form3.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include <memory>

using GuiDriver::click;
using GuiDriver::find;

namespace {

// Compared exactly with the texts the window shows when a command needs a selected character.
const QString BioClickMessage = QStringLiteral("Please chose a character to add bio too");
const QString PictureMessage = QStringLiteral("Please selected an Amberite to associate with the picture.");
const QString MusicMessage = QStringLiteral("Please select an Amberite to associate with the music.");

} // namespace

// The Details tab: the Bio box, the thumbnail and its viewer; Add Picture
// and Add Music.
class TestForm1Details : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void bioIsStoredOnLossOfFocus();
    void bioGoesOnlyToTheCharacterItShows_data();
    void bioGoesOnlyToTheCharacterItShows();
    void bioClickRightAfterAdd();
    void bioClickWhileEnteringDoesNothing();
    void addPictureNeedsASelectedCharacter_data();
    void addPictureNeedsASelectedCharacter();
    void addPictureOkStoresThePath();
    void addPictureCancelStoresNothing();
    void addPictureReportsAnUnloadableFile();
    void addMusicStoresThePath();
    void addMusicCancelRemovesTheMusic();
    void addMusicNeedsASelectedCharacter();
    void thumbnailClickOpensOneViewer();
    void emptyThumbnailOpensAnEmptyViewer();

private:
    QTreeWidget *list() const { return find<QTreeWidget>(&m_fixture.window(), QStringLiteral("lstRank")); }
    MultiLineTextBox *bio() const { return find<MultiLineTextBox>(&m_fixture.window(), QStringLiteral("Bio")); }
    QTabWidget *tabs() const { return find<QTabWidget>(&m_fixture.window(), QStringLiteral("SSTab1")); }
    void trigger(const char *name) { find<QAction>(&m_fixture.window(), QString::fromLatin1(name))->trigger(); }
    // Index 1 of SSTab1 is the Details tab.
    void showDetails() { tabs()->setCurrentIndex(1); }
    // Clicks the text viewport, which is where a user's click reaches the box.
    void clickBio() { QTest::mouseClick(bio()->viewport(), Qt::LeftButton); }
    void addThree();
    Form2 *addPictureWindow() const;

    MainWindowFixture m_fixture;
    Roster &m_roster = m_fixture.roster();
    ScriptedDialogs &m_dialogs = m_fixture.dialogs();
};

void TestForm1Details::init()
{
    m_fixture.setUp();
}

void TestForm1Details::cleanup()
{
    m_fixture.tearDown();
}

// Right after the three adds no row is selected (CurrentIndex is -2). The bios are set on the
// roster directly, not through the box.
void TestForm1Details::addThree()
{
    GuiDriver::addCharacter(&m_fixture.window(), {"Anna", "1", "2", "3", "4", "5"});
    GuiDriver::addCharacter(&m_fixture.window(), {"Bob", "6", "7", "8", "9", "10"});
    GuiDriver::addCharacter(&m_fixture.window(), {"Cleo", "11", "12", "13", "14", "15"});
    m_roster.at(0).BioText = QStringLiteral("Anna's story");
    m_roster.at(1).BioText = QStringLiteral("Bob's story");
    m_roster.at(2).BioText = QStringLiteral("Cleo's story");
}

// Null unless exactly one Form2 exists, so a second window opened by a repeated trigger makes the
// checks fail.
Form2 *TestForm1Details::addPictureWindow() const
{
    const QList<Form2 *> windows = m_fixture.window().findChildren<Form2 *>();
    return windows.size() == 1 ? windows.first() : nullptr;
}

void TestForm1Details::bioIsStoredOnLossOfFocus()
{
    addThree();
    GuiDriver::clickRow(list(), 2);
    showDetails();
    QCOMPARE(bio()->text(), QStringLiteral("Bob's story"));

    // The roster keeps the old bio while the box has focus; the typed text is still only in the
    // box.
    clickBio();
    QCOMPARE(QApplication::focusWidget(), bio());
    bio()->moveCursor(QTextCursor::End);
    QTest::keyClicks(bio(), QStringLiteral(" goes on."));
    QTest::keyClick(bio(), Qt::Key_Return);
    QTest::keyClicks(bio(), QStringLiteral("The end."));
    QCOMPARE(m_roster.at(1).BioText, QStringLiteral("Bob's story"));

    // Switching tabs hides the box and takes its focus, which is when the bio is stored.
    tabs()->setCurrentIndex(0);
    QVERIFY(!bio()->hasFocus());
    // Stored with the line ends of a save set.
    QCOMPARE(m_roster.at(1).BioText, QStringLiteral("Bob's story goes on.\r\nThe end."));
    QCOMPARE(m_roster.at(0).BioText, QStringLiteral("Anna's story"));
    QCOMPARE(m_roster.at(2).BioText, QStringLiteral("Cleo's story"));
    QCOMPARE(m_dialogs.messages().size(), 0);
}

void TestForm1Details::bioGoesOnlyToTheCharacterItShows_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("boxAfter");
    QTest::addColumn<QStringList>("biosAfter");

    // Bob is selected, then the selection or the roster changes: the box
    // shows the character selected now, and what is typed goes to that one.
    const QString anna = QStringLiteral("Anna: Anna's story");
    const QString bob = QStringLiteral("Bob: Bob's story");
    QTest::newRow("other row clicked") << QStringLiteral("row 3") << QStringLiteral("Cleo's story")
                                       << QStringList{anna, bob, "Cleo: Cleo's story typed"};
    QTest::newRow("column sort") << QStringLiteral("sort by Luck") << QStringLiteral("Cleo's story")
                                 << QStringList{anna, bob, "Cleo: Cleo's story typed"};
    QTest::newRow("delete") << QStringLiteral("delete") << QString()
                            << QStringList{anna, "Cleo: Cleo's story"};
    QTest::newRow("delete the last") << QStringLiteral("delete the last") << QString()
                                     << QStringList{anna, bob};
    QTest::newRow("add new character") << QStringLiteral("add new") << QString()
                                       << QStringList{anna, bob, "Cleo: Cleo's story"};
}

void TestForm1Details::bioGoesOnlyToTheCharacterItShows()
{
    QFETCH(QString, change);
    QFETCH(QString, boxAfter);
    QFETCH(QStringList, biosAfter);
    addThree();
    GuiDriver::clickRow(list(), 2);

    if (change == QLatin1String("row 3")) {
        GuiDriver::clickRow(list(), 3);
    } else if (change == QLatin1String("sort by Luck")) {
        // Column 6 is the Luck column.
        GuiDriver::clickColumn(list(), 6);
    } else if (change == QLatin1String("delete")) {
        click(&m_fixture.window(), QStringLiteral("btnDelete"));
    } else if (change == QLatin1String("delete the last")) {
        GuiDriver::clickRow(list(), 3);
        click(&m_fixture.window(), QStringLiteral("btnDelete"));
    } else {
        click(&m_fixture.window(), QStringLiteral("AddNew"));
    }
    showDetails();
    QCOMPARE(bio()->text(), boxAfter);
    clickBio();
    bio()->moveCursor(QTextCursor::End);
    QTest::keyClicks(bio(), QStringLiteral(" typed"));
    tabs()->setCurrentIndex(0);
    // An explicit storeBio after the tab switch must not put the typed text on another character
    // either.
    m_fixture.window().storeBio();

    QStringList bios;
    for (int slot = 0; slot < m_roster.RosterCount(); ++slot)
        bios << m_roster.at(slot).Name + QStringLiteral(": ") + m_roster.at(slot).BioText;
    // Sorted so that the comparison does not depend on roster order after a sort or a delete.
    bios.sort();
    QCOMPARE(bios, biosAfter);
    QCOMPARE(m_dialogs.messages().size(), 0);
}

void TestForm1Details::bioClickRightAfterAdd()
{
    addThree();
    // -2 is the state right after an add, in which the Bio box refuses a click.
    QCOMPARE(m_fixture.window().CurrentIndex(), -2);
    showDetails();
    clickBio();
    QCOMPARE(m_dialogs.messageTexts(), QStringList{BioClickMessage});
    // The refused click moves back to tab 0 and puts focus on AddNew, and Cleo's bio is left
    // unchanged.
    QCOMPARE(tabs()->currentIndex(), 0);
    QCOMPARE(QApplication::focusWidget(), find<QWidget>(&m_fixture.window(), QStringLiteral("AddNew")));
    QCOMPARE(m_roster.at(2).BioText, QStringLiteral("Cleo's story"));
}

void TestForm1Details::bioClickWhileEnteringDoesNothing()
{
    addThree();
    // AddNew starts entering a new character, and the box then takes typing without storing it in
    // any existing slot.
    click(&m_fixture.window(), QStringLiteral("AddNew"));
    showDetails();
    clickBio();
    QTest::keyClicks(bio(), QStringLiteral("Dana's"));
    QTest::keyClick(bio(), Qt::Key_Return);
    QTest::keyClicks(bio(), QStringLiteral("story"));
    tabs()->setCurrentIndex(0);
    QCOMPARE(m_dialogs.messages().size(), 0);
    QCOMPARE(m_roster.at(0).BioText, QStringLiteral("Anna's story"));
    QCOMPARE(m_roster.at(2).BioText, QStringLiteral("Cleo's story"));

    // The typed bio goes with the next Add.
    for (const auto &[box, text] : {std::pair{"txtName", "Dana"}, {"txtPsyche", "1"}, {"txtStrength", "1"},
                                    {"txtEndurance", "1"}, {"txtWarfare", "1"}, {"txtLuck", "1"}})
        GuiDriver::type(&m_fixture.window(), QString::fromLatin1(box), QString::fromLatin1(text));
    click(&m_fixture.window(), QStringLiteral("btnAdd"));
    // The typed bio lands in slot 3, the fourth character, with \r\n line ends.
    QCOMPARE(m_roster.at(3).BioText, QStringLiteral("Dana's\r\nstory"));
}

void TestForm1Details::addPictureNeedsASelectedCharacter_data()
{
    QTest::addColumn<bool>("enteringNew");
    QTest::newRow("right after an add") << false;
    QTest::newRow("entering a new character") << true;
}

void TestForm1Details::addPictureNeedsASelectedCharacter()
{
    QFETCH(bool, enteringNew);
    addThree();
    if (enteringNew)
        click(&m_fixture.window(), QStringLiteral("AddNew"));
    trigger("mnuPicture");
    QCOMPARE(m_dialogs.messageTexts(), QStringList{PictureMessage});
    // The message replaces the window: no Form2 is created in either case.
    QVERIFY(m_fixture.window().findChildren<Form2 *>().isEmpty());
}

void TestForm1Details::addPictureOkStoresThePath()
{
    addThree();
    // A 30x20 picture is given to Bob before he is selected, so the thumbnail shows it; its size
    // is kept for the check after Ok.
    const QString old = m_fixture.writePicture(QStringLiteral("old.png"), {30, 20});
    m_roster.at(1).ImageFile = old;
    GuiDriver::clickRow(list(), 2);
    const QPixmap thumbnail = find<QLabel>(&m_fixture.window(), QStringLiteral("Thumbnail"))->pixmap();

    // Triggered twice; addPictureWindow then checks that only one Form2 exists.
    trigger("mnuPicture");
    trigger("mnuPicture");
    Form2 *window = addPictureWindow();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QVERIFY(window->isWindow());
    QVERIFY(!window->isModal());

    const QString chosen = m_fixture.writePicture(QStringLiteral("new.png"), {50, 40});
    // The queued file is the answer to the file prompt that btnOpen shows.
    m_dialogs.answerFile(chosen);
    click(window, QStringLiteral("btnOpen"));
    click(window, QStringLiteral("btnOk"));
    QCOMPARE(find<QLabel>(&m_fixture.window(), QStringLiteral("lblImageFile"))->text(), chosen);
    QCOMPARE(m_roster.at(1).ImageFile, chosen);
    QCOMPARE(m_roster.at(0).ImageFile, QString());
    // The thumbnail shows the new picture from the next selection on.
    QCOMPARE(find<QLabel>(&m_fixture.window(), QStringLiteral("Thumbnail"))->pixmap().size(), thumbnail.size());
    QCOMPARE(m_dialogs.messages().size(), 0);

    // Ok without opening a file removes the picture; the window closed by
    // Ok is gone by then, so the new one starts with no picture.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(m_fixture.window().findChildren<Form2 *>().isEmpty());
    trigger("mnuPicture");
    click(addPictureWindow(), QStringLiteral("btnOk"));
    QCOMPARE(m_roster.at(1).ImageFile, QString());
}

void TestForm1Details::addPictureCancelStoresNothing()
{
    addThree();
    m_roster.at(0).ImageFile = m_fixture.writePicture(QStringLiteral("anna.png"), {10, 10});
    GuiDriver::clickRow(list(), 1);
    trigger("mnuPicture");
    m_dialogs.answerFile(m_fixture.writePicture(QStringLiteral("other.png"), {20, 20}));
    click(addPictureWindow(), QStringLiteral("btnOpen"));
    click(addPictureWindow(), QStringLiteral("btnCancel"));
    // Cancel after Open leaves Anna's path and the label's text as they were.
    QCOMPARE(m_roster.at(0).ImageFile, m_fixture.path(QStringLiteral("anna.png")));
    QCOMPARE(find<QLabel>(&m_fixture.window(), QStringLiteral("lblImageFile"))->text(),
             m_fixture.path(QStringLiteral("anna.png")));
}

void TestForm1Details::addPictureReportsAnUnloadableFile()
{
    addThree();
    GuiDriver::clickRow(list(), 3);
    // A file with a .png name but text content fails to load, and so does the missing file after
    // it.
    QFile notes(m_fixture.path(QStringLiteral("notes.png")));
    QVERIFY(notes.open(QIODevice::WriteOnly));
    notes.write("not a picture");
    notes.close();

    trigger("mnuPicture");
    for (const QString &file : {notes.fileName(), m_fixture.path(QStringLiteral("missing.png"))}) {
        m_dialogs.answerFile(file);
        click(addPictureWindow(), QStringLiteral("btnOpen"));
    }
    QCOMPARE(m_dialogs.messageTexts(), (QStringList{"Could not load image", "Could not load image"}));
    // Each failure shows its own message, keeps the window open and stores nothing for Cleo.
    QVERIFY(addPictureWindow()->isVisible());
    QCOMPARE(m_roster.at(2).ImageFile, QString());
}

void TestForm1Details::addMusicStoresThePath()
{
    addThree();
    GuiDriver::clickRow(list(), 2);
    const QString song = m_fixture.path(QStringLiteral("theme.mp3"));
    m_dialogs.answerFile(song);
    trigger("mnuMusic");

    // The first recorded file question is the one Add Music asked.
    const FileRequest request = m_dialogs.fileQuestions().at(0).request;
    QCOMPARE(request.mode, FileRequest::Mode::Open);
    QCOMPARE(request.fileName, QString());
    QCOMPARE(request.filter,
             QStringLiteral("Music files (*.mp3 *.ogg *.oga *.opus *.flac *.wav *.m4a);;MP3 Files (*.mp3)"));
    QCOMPARE(request.defaultSuffix, QStringLiteral("mp3"));
    QCOMPARE(m_roster.at(1).MusicFile, song);
    QCOMPARE(m_roster.at(0).MusicFile, QString());

    // The next Save shows save sets again, not the music Add Music looked for.
    m_dialogs.cancelFile();
    trigger("mnuSave");
    QCOMPARE(m_dialogs.fileQuestions().at(1).request.filter, QStringLiteral("Text files (*.txt)"));
    QCOMPARE(m_dialogs.fileQuestions().at(1).request.defaultSuffix, QStringLiteral("txt"));
}

void TestForm1Details::addMusicCancelRemovesTheMusic()
{
    addThree();
    m_roster.at(0).MusicFile = QStringLiteral("/music/anna.mp3");
    GuiDriver::clickRow(list(), 1);
    // Earlier records are cleared and a cancel is queued; cancelling the music prompt empties
    // Anna's music path.
    m_dialogs.clear();
    m_dialogs.cancelFile();
    trigger("mnuMusic");
    QCOMPARE(m_roster.at(0).MusicFile, QString());
}

void TestForm1Details::addMusicNeedsASelectedCharacter()
{
    addThree();
    // No row is selected after the adds, so only the message appears and no file prompt opens.
    trigger("mnuMusic");
    QCOMPARE(m_dialogs.messageTexts(), QStringList{MusicMessage});
    QCOMPARE(m_dialogs.fileQuestions().size(), 0);
}

void TestForm1Details::thumbnailClickOpensOneViewer()
{
    addThree();
    m_roster.at(0).ImageFile = m_fixture.writePicture(QStringLiteral("anna.png"), {120, 90});
    GuiDriver::clickRow(list(), 1);
    showDetails();
    auto *thumbnail = find<QLabel>(&m_fixture.window(), QStringLiteral("Thumbnail"));
    // Two clicks on the thumbnail still leave a single viewer.
    QTest::mouseClick(thumbnail, Qt::LeftButton);
    QTest::mouseClick(thumbnail, Qt::LeftButton);

    const QList<Form3 *> viewers = m_fixture.window().findChildren<Form3 *>();
    QCOMPARE(viewers.size(), 1);
    QVERIFY(viewers.first()->isWindow());
    QVERIFY(viewers.first()->isVisible());
    // The full picture, not the thumbnail's scaled one.
    const auto *card = find<QLabel>(viewers.first(), QStringLiteral("TrumpCard"));
    QCOMPARE(card->pixmap().size(), QSize(120, 90));
    // The viewer window takes the picture's own size.
    QCOMPARE(viewers.first()->size(), QSize(120, 90));
}

void TestForm1Details::emptyThumbnailOpensAnEmptyViewer()
{
    // With no character at all, the empty thumbnail still opens a viewer, whose card has a null
    // pixmap.
    showDetails();
    QTest::mouseClick(find<QLabel>(&m_fixture.window(), QStringLiteral("Thumbnail")), Qt::LeftButton);
    const QList<Form3 *> viewers = m_fixture.window().findChildren<Form3 *>();
    QCOMPARE(viewers.size(), 1);
    QVERIFY(find<QLabel>(viewers.first(), QStringLiteral("TrumpCard"))->pixmap().isNull());
}

QTEST_MAIN(TestForm1Details)
#include "tst_form1details.moc"
