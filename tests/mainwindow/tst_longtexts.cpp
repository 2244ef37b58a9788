/*
 * Fills the roster with very long names, attributes, bios and subplots and drives the main window
 * over them. List rows, labels, the tab caption and locked boxes show the text from
 * DisplayText::shortened, while Edit, Change, Save and Open carry the full text. Each test appends
 * its characters to m_roster and then calls showWindow, so the window is built over that roster.
 * savedAndReadBack saves through File > Save and reads the set with openSaveSet. The last test
 * follows the LongWork jobs through their started signal.
 */
#include "GuiDriver.h"
#include "LongText.h"
#include "MainWindowFixture.h"
#include "ScriptedDialogs.h"
#include "document/AutoSaver.h"
#include "document/LongWork.h"
#include "document/RosterDocument.h"
#include "history/SaveHistory.h"
#include "mainwindow/Form1.h"
#include "model/Roster.h"
#include "persistence/SaveSetReader.h"
#include "widgets/DisplayText.h"
#include "widgets/LineEnds.h"
#include "widgets/MultiLineTextBox.h"
#include "widgets/TabControl.h"
#include "windows/Form4.h"

#include <QAction>
#include <QLabel>
#include <QFileInfo>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include <array>
#include <memory>

using GuiDriver::click;
using GuiDriver::find;

// The main window with a name, a bio or a subplot of a million characters:
// each is shown, and goes back into the roster and the save set whole.
class TestLongTexts : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void longBioIsShownReadOnlyAndSavedWhole();
    void longNameIsKeptWholeByEditAndChange();
    void entryTabFollowsEverySelection_data();
    void entryTabFollowsEverySelection();
    void longSubplotIsKeptWholeByEditAndChange();
    void longAttributeIsHeldByEditUntilReplaced_data();
    void longAttributeIsHeldByEditUntilReplaced();
    void longTextsAreShownShortenedWhereOnlyShown();
    void largeRosterIsWrittenAndReadOffTheWindowThread();

private:
    QTreeWidget *list() const { return find<QTreeWidget>(&m_fixture.window(), QStringLiteral("lstRank")); }
    QTabWidget *tabs() const { return find<QTabWidget>(&m_fixture.window(), QStringLiteral("SSTab1")); }
    QLineEdit *box(const char *name) const
    {
        return find<QLineEdit>(&m_fixture.window(), QString::fromLatin1(name));
    }
    MultiLineTextBox *textBox(const char *name) const
    {
        return find<MultiLineTextBox>(&m_fixture.window(), QString::fromLatin1(name));
    }
    void showWindow();
    bool everyTabInView() const;
    // Saves the roster through File > Save and reads the save set back.
    QList<CharacterRecord> savedAndReadBack();

    MainWindowFixture m_fixture;
    Roster &m_roster = m_fixture.roster();
    ScriptedDialogs &m_dialogs = m_fixture.dialogs();
};

void TestLongTexts::init()
{
    // prepare is used instead of setUp, so no window exists until a test has filled the roster.
    m_fixture.prepare();
}

void TestLongTexts::cleanup()
{
    m_fixture.tearDown();
}

// The window over the roster as the test filled it.
void TestLongTexts::showWindow()
{
    m_fixture.showWindow();
}

bool TestLongTexts::everyTabInView() const
{
    // Pending events are processed first, so the tab rectangles reflect the current captions.
    QCoreApplication::processEvents();
    const QTabBar *bar = tabs()->tabBar();
    for (int i = 0; i < bar->count(); ++i) {
        if (!bar->rect().contains(bar->tabRect(i)))
            return false;
    }
    // Every tab must lie inside the bar, and the bar must be no wider than the tab widget.
    return bar->width() <= tabs()->width();
}

void TestLongTexts::longBioIsShownReadOnlyAndSavedWhole()
{
    const QString bio = LongText::repeated(QStringLiteral("Née à Rebma, elle a gardé l'Atout. "));
    m_roster.append(LongText::shortCharacter(QStringLiteral("Anna")));
    CharacterRecord bob = LongText::shortCharacter(QStringLiteral("Bob"));
    bob.BioText = bio;
    m_roster.append(bob);
    showWindow();

    // Row 2 is Bob, and tab 1 holds the Bio box.
    GuiDriver::clickRow(list(), 2);
    tabs()->setCurrentIndex(1);
    QVERIFY(QTest::qWaitForWindowExposed(&m_fixture.window()));
    MultiLineTextBox *box = textBox("Bio");
    QVERIFY(box->isVisible());
    QVERIFY(box->isReadOnly());
    QVERIFY(box->document()->blockCount() > 1);

    // Losing the focus stores the box's text as Bob's bio.
    box->setFocus();
    QTRY_VERIFY(box->hasFocus());
    box->clearFocus();
    // The box holds the whole bio even though it is read-only, so storing it on focus loss changes
    // nothing.
    QCOMPARE(m_roster.at(1).BioText, bio);

    const QString file = m_fixture.path(QStringLiteral("party.txt"));
    m_dialogs.answerFile(file);
    find<QAction>(&m_fixture.window(), QStringLiteral("mnuSave"))->trigger();
    QCOMPARE(m_dialogs.messages().size(), 0);
    const OpenResult saved = openSaveSet(file);
    QVERIFY(std::holds_alternative<LoadedSaveSet>(saved));
    // The read-back set holds Bob's bio at index 1, whole.
    QCOMPARE(std::get<LoadedSaveSet>(saved).characters.at(1).BioText, bio);

    // The next character's short bio can be edited again.
    GuiDriver::clickRow(list(), 1);
    QVERIFY(!box->isReadOnly());
    QCOMPARE(box->text(), QStringLiteral("A short story."));
}

QList<CharacterRecord> TestLongTexts::savedAndReadBack()
{
    const QString file = m_fixture.path(QStringLiteral("party.txt"));
    m_dialogs.answerFile(file);
    find<QAction>(&m_fixture.window(), QStringLiteral("mnuSave"))->trigger();
    const OpenResult saved = openSaveSet(file);
    // A failed read gives an empty list, which then fails the size checks of the callers.
    if (!std::holds_alternative<LoadedSaveSet>(saved))
        return {};
    return std::get<LoadedSaveSet>(saved).characters;
}

// The list and the locked name box of change mode show the name shortened;
// the window acts on it whole.
void TestLongTexts::longNameIsKeptWholeByEditAndChange()
{
    const QString name = LongText::repeated(QStringLiteral("Corwin of Amber "));
    const QString shown = DisplayText::shortened(name);
    m_roster.append(LongText::shortCharacter(name));
    showWindow();

    GuiDriver::clickRow(list(), 1);
    // The list cell shows only the shortened name.
    QCOMPARE(list()->topLevelItem(0)->text(1), shown);
    // The tab is named after the name the list gives back.
    QCOMPARE(TabControl(tabs()).caption(), QStringLiteral("Character Entry (%1)").arg(name));
    click(&m_fixture.window(), QStringLiteral("btnEdit"));
    // In change mode the name box is disabled and holds the shortened text. Change must still
    // store the full name, not the text in the box.
    QVERIFY(!box("txtName")->isEnabled());
    QCOMPARE(box("txtName")->text(), shown);
    GuiDriver::type(&m_fixture.window(), QStringLiteral("txtPsyche"), QStringLiteral("Chaos"));
    click(&m_fixture.window(), QStringLiteral("btnAdd"));

    // Only Psyche changed, and the name stays whole.
    QCOMPARE(m_roster.at(0).Name, name);
    QCOMPARE(m_roster.at(0).Psyche.text(), QStringLiteral("Chaos"));
    QCOMPARE(list()->topLevelItem(0)->text(1), shown);
    GuiDriver::clickRow(list(), 1);
    QCOMPARE(TabControl(tabs()).caption(), QStringLiteral("Character Entry (%1)").arg(name));

    const QList<CharacterRecord> saved = savedAndReadBack();
    QCOMPARE(m_dialogs.messages().size(), 0);
    QCOMPARE(saved.size(), 1);
    QCOMPARE(saved.at(0).Name, name);
    QCOMPARE(saved.at(0).Psyche.text(), QStringLiteral("Chaos"));
}

void TestLongTexts::entryTabFollowsEverySelection_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown"); // the tab's text; none when shortened
    QTest::newRow("a million characters") << LongText::repeated(QStringLiteral("Oberon")) << QString();
    // The doubled "&" shows as one.
    QTest::newRow("an ampersand") << QStringLiteral("Tom & Jerry")
                                  << QStringLiteral("Character Entry (Tom && Jerry)");
}

// Whatever the caption before, a click on a row renames the first tab after
// that character, and every tab stays in view.
void TestLongTexts::entryTabFollowsEverySelection()
{
    QFETCH(QString, name);
    QFETCH(QString, shown);
    m_roster.append(LongText::shortCharacter(name));
    m_roster.append(LongText::shortCharacter(QStringLiteral("Bob")));
    showWindow();

    // Two rounds check that going back to the first character renames the tab each time, not just
    // the first time.
    for (int round = 0; round < 2; ++round) {
        GuiDriver::clickRow(list(), 1);
        const QString caption = tabs()->tabText(0);
        // With no expected caption, the check is that the caption starts with the prefix and is
        // shorter than the name, which shows it was shortened.
        if (shown.isEmpty()) {
            QVERIFY(caption.startsWith(QStringLiteral("Character Entry (")));
            QVERIFY(caption.size() < name.size());
        } else {
            QCOMPARE(caption, shown);
        }
        QVERIFY(everyTabInView());

        GuiDriver::clickRow(list(), 2);
        QCOMPARE(tabs()->tabText(0), QStringLiteral("Character Entry (Bob)"));
    }
}

void TestLongTexts::longSubplotIsKeptWholeByEditAndChange()
{
    const QString story = LongText::repeated(QStringLiteral("Across the Shadow, in one breath; "));
    CharacterRecord anna = LongText::shortCharacter(QStringLiteral("Anna"));
    // Subplots are numbered from 1.
    anna.SubplotCount = 1;
    anna.SubplotNames[1] = QStringLiteral("Exile");
    anna.SubplotText[1] = story;
    m_roster.append(anna);
    showWindow();
    GuiDriver::clickRow(list(), 1);
    // Tab 2 holds the subplot list.
    tabs()->setCurrentIndex(2);
    QVERIFY(QTest::qWaitForWindowExposed(&m_fixture.window()));

    GuiDriver::clickRow(find<QTreeWidget>(&m_fixture.window(), QStringLiteral("lstSubplots")), 1);
    click(&m_fixture.window(), QStringLiteral("SubplotEdit"));
    MultiLineTextBox *text = textBox("Subplottext");
    // Edit shows the long story read-only and whole. Renaming keeps the story, and the second
    // SubplotEdit makes the box editable again.
    QVERIFY(text->isReadOnly());
    QCOMPARE(text->text(), story);
    GuiDriver::type(&m_fixture.window(), QStringLiteral("SubplotName"), QStringLiteral("Exile, long"));
    click(&m_fixture.window(), QStringLiteral("SubplotEdit"));

    QCOMPARE(m_roster.at(0).SubplotNames[1], QStringLiteral("Exile, long"));
    QCOMPARE(m_roster.at(0).SubplotText[1], story);
    QVERIFY(!text->isReadOnly());
}

void TestLongTexts::longAttributeIsHeldByEditUntilReplaced_data()
{
    QTest::addColumn<QString>("boxName");
    QTest::addColumn<int>("field"); // Psyche, Strength, Endurance, Warfare
    QTest::newRow("Psyche") << QStringLiteral("txtPsyche") << 0;
    QTest::newRow("Strength") << QStringLiteral("txtStrength") << 1;
    QTest::newRow("Endurance") << QStringLiteral("txtEndurance") << 2;
    QTest::newRow("Warfare") << QStringLiteral("txtWarfare") << 3;
}

// Edit shows an attribute too long to edit shortened and read-only; Change
// writes it back whole, and Delete in its box lets the user type another.
void TestLongTexts::longAttributeIsHeldByEditUntilReplaced()
{
    QFETCH(QString, boxName);
    QFETCH(int, field);
    // Returns a reference to Psyche, Strength, Endurance or Warfare by index 0 to 3, for a const
    // or non-const record alike.
    const auto attribute = [field](auto &c) -> auto & {
        const std::array attributes{&c.Psyche, &c.Strength, &c.Endurance, &c.Warfare};
        return *attributes[std::size_t(field)];
    };
    const QString value = LongText::repeated(QStringLiteral("Trained in Rebma; "));
    CharacterRecord anna = LongText::shortCharacter(QStringLiteral("Anna"));
    attribute(anna) = Attribute(value);
    m_roster.append(anna);
    showWindow();
    QLineEdit *held = find<QLineEdit>(&m_fixture.window(), boxName);
    // The typing limit is read before Edit, so the checks below show it comes back unchanged.
    const int typingLimit = held->maxLength();

    GuiDriver::clickRow(list(), 1);
    click(&m_fixture.window(), QStringLiteral("btnEdit"));
    // The held box shows the shortened value and is locked against typing.
    QCOMPARE(held->text(), DisplayText::shortened(value));
    QVERIFY(held->isReadOnly());
    // Only Luck is changed, to 9. The held attribute must still be written back whole.
    GuiDriver::type(&m_fixture.window(), QStringLiteral("txtLuck"), QStringLiteral("9"));
    click(&m_fixture.window(), QStringLiteral("btnAdd"));
    QCOMPARE(attribute(m_roster.at(0)).text(), value);
    QCOMPARE(m_roster.at(0).Luck, 9);
    QVERIFY(!held->isReadOnly());
    QCOMPARE(held->maxLength(), typingLimit);

    click(&m_fixture.window(), QStringLiteral("btnEdit"));
    held->setFocus();
    // Delete in the locked box clears it and unlocks it, keeping the typing limit, so a short
    // value can be typed in its place.
    QTest::keyClick(held, Qt::Key_Delete);
    QVERIFY(!held->isReadOnly());
    QVERIFY(held->text().isEmpty());
    QCOMPARE(held->maxLength(), typingLimit);
    QTest::keyClicks(held, QStringLiteral("Chaos"));
    click(&m_fixture.window(), QStringLiteral("btnAdd"));
    QCOMPARE(attribute(m_roster.at(0)).text(), QStringLiteral("Chaos"));

    const QList<CharacterRecord> saved = savedAndReadBack();
    QCOMPARE(saved.size(), 1);
    // The next save carries the value now in the roster.
    QCOMPARE(attribute(m_roster.at(0)).text(), attribute(saved[0]).text());
}

// Every text of a character a million characters long: the data frame,
// the picture path, the subplot description and every list show it
// shortened, and the roster and the next save keep it whole.
void TestLongTexts::longTextsAreShownShortenedWhereOnlyShown()
{
    CharacterRecord anna = LongText::shortCharacter(LongText::repeated(QStringLiteral("Anna ")));
    anna.Psyche = Attribute(LongText::repeated(QStringLiteral("Psyche ")));
    anna.Strength = Attribute(LongText::repeated(QStringLiteral("Strength ")));
    anna.Endurance = Attribute(LongText::repeated(QStringLiteral("Endurance ")));
    anna.Warfare = Attribute(LongText::repeated(QStringLiteral("Warfare ")));
    anna.ImageFile = LongText::repeated(QStringLiteral("/pictures/anna"));
    anna.BioText = LongText::repeated(QStringLiteral("Bio "));
    anna.SubplotCount = 1;
    anna.SubplotNames[1] = LongText::repeated(QStringLiteral("Exile "));
    anna.SubplotText[1] = LongText::repeated(QStringLiteral("Across the Shadow,\r\nin one breath; "));
    m_roster.append(anna);
    m_roster.append(LongText::shortCharacter(QStringLiteral("Bob")));
    showWindow();

    GuiDriver::clickRow(list(), 1);
    // The long ImageFile cannot be loaded, which gives exactly this one message.
    QCOMPARE(m_dialogs.messageTexts(), QStringList{QStringLiteral("Could not load image")});
    const auto label = [this](const char *name) {
        return find<QLabel>(&m_fixture.window(), QString::fromLatin1(name))->text();
    };
    QCOMPARE(label("dtaPsyche"), DisplayText::shortened(anna.Psyche.text()));
    QCOMPARE(label("dtaStrength"), DisplayText::shortened(anna.Strength.text()));
    QCOMPARE(label("dtaEndurance"), DisplayText::shortened(anna.Endurance.text()));
    QCOMPARE(label("dtaWarfare"), DisplayText::shortened(anna.Warfare.text()));
    QCOMPARE(label("lblImageFile"), DisplayText::shortened(anna.ImageFile));
    // The last column is Luck, left as shortCharacter set it.
    const QStringList firstRow{QStringLiteral("1"),
                               DisplayText::shortened(anna.Name),
                               DisplayText::shortened(anna.Psyche.text()),
                               DisplayText::shortened(anna.Strength.text()),
                               DisplayText::shortened(anna.Endurance.text()),
                               DisplayText::shortened(anna.Warfare.text()),
                               QStringLiteral("5")};
    QCOMPARE(GuiDriver::rowTexts(list()).at(0), firstRow.join(u'|'));

    tabs()->setCurrentIndex(2);
    auto *subplots = find<QTreeWidget>(&m_fixture.window(), QStringLiteral("lstSubplots"));
    QCOMPARE(GuiDriver::rowTexts(subplots), QStringList{DisplayText::shortened(anna.SubplotNames[1])});
    GuiDriver::clickRow(subplots, 1);
    // The subplot caption shows the text after LineEnds::toShown converts its line ends, and then
    // shortened.
    QCOMPARE(label("cptSubplot"), DisplayText::shortened(LineEnds::toShown(anna.SubplotText[1])));

    tabs()->setCurrentIndex(0);
    click(&m_fixture.window(), QStringLiteral("Command1"));
    auto *rankings = m_fixture.window().findChild<Form4 *>();
    QVERIFY(rankings);
    click(rankings, QStringLiteral("Command1"));
    // Only the name column is taken and sorted, so the check covers the names and not their order
    // in the ranking.
    QStringList ranked;
    for (const QString &row : GuiDriver::rowTexts(find<QTreeWidget>(rankings, QStringLiteral("lstPsycheRankings"))))
        ranked << row.section(u'|', 1, 1);
    ranked.sort();
    QCOMPARE(ranked, (QStringList{DisplayText::shortened(anna.Name), QStringLiteral("Bob")}));

    // After all the viewing, the record in the roster and the one in the next save both equal the
    // record first appended.
    QCOMPARE(m_roster.at(0), anna);
    const QList<CharacterRecord> saved = savedAndReadBack();
    QCOMPARE(saved.size(), 2);
    QCOMPARE(saved.at(0), anna);
}

// A roster whose texts are large is auto-saved, saved, exported and read
// back by a thread of its own, told in the status bar; it arrives whole.
void TestLongTexts::largeRosterIsWrittenAndReadOffTheWindowThread()
{
    CharacterRecord anna = LongText::shortCharacter(QStringLiteral("Anna"));
    // The bio is built with LongWork::LargeSize as its size, so the writes and reads below go
    // through LongWork.
    anna.BioText = LongText::repeated(QStringLiteral("Née à Rebma. "), LongWork::LargeSize);
    m_roster.append(anna);
    showWindow();
    auto *work = m_fixture.window().findChild<LongWork *>();
    QVERIFY(work);
    // Each started signal carries the status text as its first argument, and toldTexts collects
    // them in order.
    QSignalSpy told(work, &LongWork::started);
    const auto toldTexts = [&told] {
        QStringList texts;
        for (const QList<QVariant> &arguments : told)
            texts << arguments.at(0).toString();
        return texts;
    };

    // A change since the roster was last written, for the auto-save.
    m_fixture.window().document().edit(QStringLiteral("Luck of Anna"), [](Roster &roster) { roster.at(0).Luck = 6; });
    // The auto-save is called directly, so it runs at this point in the sequence.
    m_fixture.window().autoSaver().autoSave();
    const QList<CharacterRecord> saved = savedAndReadBack();
    QCOMPARE(saved.size(), 1);
    QCOMPARE(saved.at(0).BioText, anna.BioText);
    m_dialogs.answerFile(m_fixture.path(QStringLiteral("party.csv")));
    find<QAction>(&m_fixture.window(), QStringLiteral("mnuExportCsv"))->trigger();
    m_dialogs.answerFile(m_fixture.path(QStringLiteral("party.txt")));
    find<QAction>(&m_fixture.window(), QStringLiteral("mnuOpen"))->trigger();

    QCOMPARE(m_dialogs.messages().size(), 0);
    // Five jobs are listed in call order. Saving party.txt is followed by a second job that
    // records the save in its history file.
    QCOMPARE(toldTexts(), (QStringList{QStringLiteral("Auto-saving..."), QStringLiteral("Saving party.txt..."),
                                       QStringLiteral("Recording party.txt in its history..."),
                                       QStringLiteral("Exporting party.csv..."),
                                       QStringLiteral("Opening party.txt...")}));
    QCOMPARE(m_roster.RosterCount(), 1);
    QCOMPARE(m_roster.at(0).BioText, anna.BioText);
    const OpenResult autoSaved = openSaveSet(m_fixture.window().autoSaver().path());
    QVERIFY(std::holds_alternative<LoadedSaveSet>(autoSaved));
    QCOMPARE(std::get<LoadedSaveSet>(autoSaved).characters.at(0).BioText, anna.BioText);
    // The CSV holds the whole bio, so it is larger than LargeSize.
    QVERIFY(QFileInfo(m_fixture.path(QStringLiteral("party.csv"))).size() > LongWork::LargeSize);
    // The history file holds exactly one save, whose first character is Anna.
    const auto history = SaveHistory(m_fixture.path(QStringLiteral("party.txt.history"))).read();
    QVERIFY(std::holds_alternative<HistoryContents>(history));
    QCOMPARE(std::get<HistoryContents>(history).saves.size(), 1);
    QCOMPARE(std::get<HistoryContents>(history).saves.at(0).characters.at(0).name, QStringLiteral("Anna"));
}

QTEST_MAIN(TestLongTexts)
#include "tst_longtexts.moc"
