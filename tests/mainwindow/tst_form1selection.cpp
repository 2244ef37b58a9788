/*
 * Checks how the main window's roster list shows and sorts characters. A row click or arrow key
 * selects a character and fills the entry tab's labels, fields, bio, thumbnail, subplot list and
 * buttons; a header click sorts the roster and marks that column with " ^". Tests change records
 * directly through m_roster for fields the GUI helper cannot set, and the window reads them on the
 * next selection. ScriptedDialogs records messages and picture loads so the tests can count them.
 * GuiDriver::clickRow numbers rows from 1, while CurrentIndex is 0-based and -1 means no
 * selection.
 */
#include "GuiDriver.h"
#include "MainWindowFixture.h"
#include "ScriptedDialogs.h"
#include "SilentPipe.h"
#include "mainwindow/Form1.h"
#include "model/Roster.h"
#include "widgets/MultiLineTextBox.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include <memory>

using GuiDriver::click;
using GuiDriver::find;

// Selecting a character by its row, and sorting the roster by a column.
class TestForm1Selection : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void rowClickShowsTheCharacter();
    void arrowKeysSelectLikeAClick();
    void deleteLeavesNoCharacterSelected();
    void unloadablePictureOrMusicIsReported_data();
    void unloadablePictureOrMusicIsReported();
    void pictureIsDecodedAgainOnlyWhenItsFileChanged();
    void userTextIsShownAsWritten_data();
    void userTextIsShownAsWritten();
    void columnClickSortsAndMarks_data();
    void columnClickSortsAndMarks();
    void secondClickKeepsOneMark();
    void markMovesToTheClickedColumn();
    void rankColumnRebuildsWithoutSorting();
    void columnClickOnEmptyRosterOnlyMovesTheMark();
    void rosterReorderedSelectsTheFirstRow();

private:
    QTreeWidget *list() const { return find<QTreeWidget>(&m_fixture.window(), QStringLiteral("lstRank")); }
    QString label(const char *name) const { return find<QLabel>(&m_fixture.window(), QString::fromLatin1(name))->text(); }
    bool enabled(const char *name) const
    {
        return find<QPushButton>(&m_fixture.window(), QString::fromLatin1(name))->isEnabled();
    }
    QString bio() const { return find<MultiLineTextBox>(&m_fixture.window(), QStringLiteral("Bio"))->text(); }
    QString entryTabCaption() const
    {
        return find<QTabWidget>(&m_fixture.window(), QStringLiteral("SSTab1"))->tabText(0);
    }
    // Reads column 1 (the name) of each row in display order.
    QStringList names() const;
    void addThree();

    MainWindowFixture m_fixture;
    // Both references bind from m_fixture, so they must stay declared after it.
    Roster &m_roster = m_fixture.roster();
    ScriptedDialogs &m_dialogs = m_fixture.dialogs();
};

void TestForm1Selection::init()
{
    m_fixture.setUp();
}

void TestForm1Selection::cleanup()
{
    m_fixture.tearDown();
}

QStringList TestForm1Selection::names() const
{
    QStringList result;
    for (int row = 0; row < list()->topLevelItemCount(); ++row)
        result << list()->topLevelItem(row)->text(1);
    return result;
}

// Cleo, Anna, Bob: the name, Psyche and Luck orders all differ.
void TestForm1Selection::addThree()
{
    // The values after the name fill PSY, STR, END, WAR and LUCK in that order; Anna's "amber"
    // puts a rank word into a numeric column.
    GuiDriver::addCharacter(&m_fixture.window(), {"Cleo", "-5", "1", "9", "2", "7"});
    GuiDriver::addCharacter(&m_fixture.window(), {"Anna", "amber", "3", "8", "3", "-3"});
    GuiDriver::addCharacter(&m_fixture.window(), {"Bob", "3", "2", "7", "1", "5"});
    // Indices follow insertion order. The bio is set directly because the GUI helper takes only
    // the six fields.
    m_roster.at(0).BioText = QStringLiteral("Cleo's story");
    m_roster.at(1).BioText = QStringLiteral("Anna's story");
    m_roster.at(2).BioText = QStringLiteral("Bob's story");
}

void TestForm1Selection::rowClickShowsTheCharacter()
{
    addThree();
    // Extra fields are set on the record itself and shown when row 3 is clicked.
    CharacterRecord &bob = m_roster.at(2);
    bob.ImageFile = m_fixture.writePicture(QStringLiteral("bob.png"), {8, 6});
    bob.PointsInReserve = 11;
    bob.MoonStones = -2;
    bob.Sorcery = 6;
    bob.SubplotCount = 2;
    // Subplot names are indexed from 1 up to SubplotCount.
    bob.SubplotNames[1] = QStringLiteral("Quest");
    bob.SubplotNames[2] = QStringLiteral("Feud");

    // Row 3 is Bob, index 2.
    GuiDriver::clickRow(list(), 3);
    QCOMPARE(m_dialogs.messages().size(), 0);
    QCOMPARE(m_fixture.window().CurrentIndex(), 2);
    // While a character is shown, the name field is locked.
    QVERIFY(!find<QLineEdit>(&m_fixture.window(), QStringLiteral("txtName"))->isEnabled());
    QCOMPARE(label("dtaPsyche"), QStringLiteral("3"));
    QCOMPARE(label("dtaWarfare"), QStringLiteral("1"));
    QCOMPARE(label("dtaPointsInReserve"), QStringLiteral("11"));
    QCOMPARE(label("dtaMoonStones"), QStringLiteral("-2"));
    QCOMPARE(find<QLineEdit>(&m_fixture.window(), QStringLiteral("dtaSorcery"))->text(), QStringLiteral("6"));
    QVERIFY(find<QLineEdit>(&m_fixture.window(), QStringLiteral("dtaSorcery"))->isReadOnly());
    QCOMPARE(bio(), QStringLiteral("Bob's story"));
    QCOMPARE(label("lblImageFile"), bob.ImageFile);
    QCOMPARE(find<QTabWidget>(&m_fixture.window(), QStringLiteral("SSTab1"))->tabText(0),
             QStringLiteral("Character Entry (Bob)"));
    QVERIFY(!find<QLabel>(&m_fixture.window(), QStringLiteral("Thumbnail"))->pixmap().isNull());
    QCOMPARE(GuiDriver::rowTexts(find<QTreeWidget>(&m_fixture.window(), QStringLiteral("lstSubplots"))),
             (QStringList{"Quest", "Feud"}));
    QVERIFY(enabled("btnEdit"));
    QVERIFY(enabled("btnDelete"));
    QVERIFY(enabled("Command3"));

    // The next click renames the tab after that character; an empty picture
    // path clears the thumbnail.
    GuiDriver::clickRow(list(), 1);
    QCOMPARE(find<QTabWidget>(&m_fixture.window(), QStringLiteral("SSTab1"))->tabText(0),
             QStringLiteral("Character Entry (Cleo)"));
    QVERIFY(find<QLabel>(&m_fixture.window(), QStringLiteral("Thumbnail"))->pixmap().isNull());
    QCOMPARE(find<QTreeWidget>(&m_fixture.window(), QStringLiteral("lstSubplots"))->topLevelItemCount(), 0);
}

void TestForm1Selection::arrowKeysSelectLikeAClick()
{
    addThree();
    GuiDriver::clickRow(list(), 1);
    // Two Down presses from row 1 reach Bob. Delete then removes Bob, which proves the keys moved
    // the selection the Delete button acts on.
    QTest::keyClick(list(), Qt::Key_Down);
    QTest::keyClick(list(), Qt::Key_Down);
    QCOMPARE(m_fixture.window().CurrentIndex(), 2);
    QCOMPARE(entryTabCaption(), QStringLiteral("Character Entry (Bob)"));
    QCOMPARE(bio(), QStringLiteral("Bob's story"));
    click(&m_fixture.window(), QStringLiteral("btnDelete"));
    QCOMPARE(names(), (QStringList{"Cleo", "Anna"}));
}

void TestForm1Selection::deleteLeavesNoCharacterSelected()
{
    addThree();
    // Anna gets every kind of shown data, so the checks below prove that each one is cleared after
    // her deletion.
    m_roster.at(1).ImageFile = m_fixture.writePicture(QStringLiteral("anna.png"), {8, 6});
    m_roster.at(1).Sorcery = 4;
    m_roster.at(1).SubplotCount = 1;
    m_roster.at(1).SubplotNames[1] = QStringLiteral("Quest");
    const QString bobsPicture = m_fixture.writePicture(QStringLiteral("bob.png"), {8, 6});
    m_roster.at(2).ImageFile = bobsPicture;
    // A copy taken before the delete, to show that moving Bob into Anna's slot leaves his record
    // unchanged.
    const CharacterRecord bob = m_roster.at(2);
    GuiDriver::clickRow(list(), 2);
    click(&m_fixture.window(), QStringLiteral("btnDelete"));

    // Bob moved into Anna's slot, but neither is selected or shown.
    QCOMPARE(m_fixture.window().CurrentIndex(), -1);
    // Every read-only label and every power field is emptied, not left showing Anna or Bob.
    for (const char *name : {"dtaPsyche", "dtaStrength", "dtaEndurance", "dtaWarfare", "dtaMoonStones",
                             "dtaPointsInReserve", "lblImageFile"})
        QCOMPARE(label(name), QString());
    for (const char *name : {"dtaPattern", "dtaLogrus", "dtaTrump", "dtaShapeShift", "dtaPowerWords",
                             "dtaSorcery", "dtaConjuration"})
        QCOMPARE(find<QLineEdit>(&m_fixture.window(), QString::fromLatin1(name))->text(), QString());
    QCOMPARE(entryTabCaption(), QStringLiteral("Character Entry"));
    QCOMPARE(bio(), QString());
    QVERIFY(find<QLabel>(&m_fixture.window(), QStringLiteral("Thumbnail"))->pixmap().isNull());
    QCOMPARE(find<QTreeWidget>(&m_fixture.window(), QStringLiteral("lstSubplots"))->topLevelItemCount(), 0);
    QVERIFY(!enabled("btnEdit"));
    QVERIFY(!enabled("btnDelete"));
    QVERIFY(!enabled("Command3"));
    QVERIFY(list()->selectedItems().isEmpty());
    // The rows keep their texts until the next rebuild; Bob is untouched.
    QCOMPARE(GuiDriver::rowTexts(list()), (QStringList{"1|Cleo|-5|1|9|2|7", "3|Bob|3|2|7|1|5"}));
    QVERIFY(m_roster.at(1) == bob);
    QCOMPARE(m_dialogs.messages().size(), 0);
}

void TestForm1Selection::unloadablePictureOrMusicIsReported_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("music");
    // Every row, including the missing music one, must produce the single message "Could not load
    // image".
    QTest::newRow("missing picture") << "missing.png" << "";
    QTest::newRow("not a picture") << "notes.txt" << "";
    // A named pipe that no one writes to; the test checks below that it is never opened.
    QTest::newRow("pipe no one writes to") << "pipe.png" << "";
    QTest::newRow("missing music") << "" << "missing.mp3";
}

void TestForm1Selection::unloadablePictureOrMusicIsReported()
{
    QFETCH(QString, picture);
    QFETCH(QString, music);
    QFile notes(m_fixture.path(QStringLiteral("notes.txt")));
    QVERIFY(notes.open(QIODevice::WriteOnly));
    notes.write("text");
    notes.close();
    // Created in every row, so the wasOpened check holds even when another case is tested.
    SilentPipe pipe(m_fixture.path(QStringLiteral("pipe.png")));
    QVERIFY(pipe.isValid());
    addThree();
    // Cleo's picture loads, so a later failure can be seen leaving the earlier thumbnail in place.
    m_roster.at(0).ImageFile = m_fixture.writePicture(QStringLiteral("cleo.png"), {8, 6});
    m_roster.at(1).ImageFile = picture.isEmpty() ? QString() : m_fixture.path(picture);
    m_roster.at(1).MusicFile = music.isEmpty() ? QString() : m_fixture.path(music);

    GuiDriver::clickRow(list(), 1); // a character whose picture loads
    // Even when loading fails, the selection still moves to Anna and Edit is enabled.
    GuiDriver::clickRow(list(), 2);
    QCOMPARE(m_dialogs.messageTexts(), QStringList{"Could not load image"});
    QCOMPARE(m_fixture.window().CurrentIndex(), 1);
    QCOMPARE(find<QTabWidget>(&m_fixture.window(), QStringLiteral("SSTab1"))->tabText(0),
             QStringLiteral("Character Entry (Anna)"));
    QVERIFY(enabled("btnEdit"));
    if (!picture.isEmpty()) // the previous picture stays
        QVERIFY(!find<QLabel>(&m_fixture.window(), QStringLiteral("Thumbnail"))->pixmap().isNull());

    // Selected first, the failing character enables only Edit.
    m_dialogs.clear();
    m_fixture.showWindow();
    GuiDriver::clickRow(list(), 2);
    QCOMPARE(m_dialogs.messageTexts(), QStringList{"Could not load image"});
    QVERIFY(enabled("btnEdit"));
    // A character whose picture or music failed and was selected first gets only Edit, not Delete
    // or Command3.
    QVERIFY(!enabled("btnDelete"));
    QVERIFY(!enabled("Command3"));
    QVERIFY(!pipe.wasOpened());
}

void TestForm1Selection::pictureIsDecodedAgainOnlyWhenItsFileChanged()
{
    addThree();
    const QString cleo = m_fixture.writePicture(QStringLiteral("cleo.png"), {8, 6});
    m_roster.at(0).ImageFile = cleo;
    // Cleo, Anna, Cleo, then a rank rebuild that reselects Cleo: four times shown, but one decode.
    GuiDriver::clickRow(list(), 1);
    GuiDriver::clickRow(list(), 2);
    GuiDriver::clickRow(list(), 1);
    GuiDriver::clickColumn(list(), 0); // the rebuilt list selects Cleo again
    QCOMPARE(m_dialogs.pictureLoads().count(cleo), 1);
    QCOMPARE(find<QLabel>(&m_fixture.window(), QStringLiteral("Thumbnail"))->pixmap().size(), QSize(8, 6));

    // Rewrites the file at a new size, 20 by 10.
    m_fixture.writePicture(QStringLiteral("cleo.png"), {20, 10});
    QFile changed(cleo);
    QVERIFY(changed.open(QIODevice::ReadWrite));
    // Moves the modification time 60 seconds ahead so that it differs from the first write's, even
    // where file times are coarse.
    QVERIFY(changed.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
    changed.close();
    GuiDriver::clickRow(list(), 1);
    // The changed time causes exactly one more decode, which shows the new size.
    QCOMPARE(m_dialogs.pictureLoads().count(cleo), 2);
    QCOMPARE(find<QLabel>(&m_fixture.window(), QStringLiteral("Thumbnail"))->pixmap().size(), QSize(20, 10));
    QCOMPARE(m_dialogs.messages().size(), 0);
}

void TestForm1Selection::userTextIsShownAsWritten_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("shown");
    // Each text starts with a tag, which a label would otherwise draw.
    QTest::newRow("psyche") << "dtaPsyche" << "<b>Amber";
    QTest::newRow("strength") << "dtaStrength" << "<i>12";
    QTest::newRow("endurance") << "dtaEndurance" << "<u>Chaos";
    QTest::newRow("warfare") << "dtaWarfare" << "<s>3";
    QTest::newRow("picture path") << "lblImageFile" << "<b>x.png";
    QTest::newRow("subplot description") << "cptSubplot" << "<b>x";
}

void TestForm1Selection::userTextIsShownAsWritten()
{
    QFETCH(QString, label);
    QFETCH(QString, shown);
    // Built directly and appended, so its fields keep the tags that the GUI entry path would
    // receive.
    CharacterRecord character;
    character.Name = QStringLiteral("Tagged");
    character.Psyche = Attribute(QStringLiteral("<b>Amber"));
    character.Strength = Attribute(QStringLiteral("<i>12"));
    character.Endurance = Attribute(QStringLiteral("<u>Chaos"));
    character.Warfare = Attribute(QStringLiteral("<s>3"));
    character.ImageFile = QStringLiteral("<b>x.png");
    character.SubplotCount = 1;
    // Subplot texts are indexed from 1, like SubplotNames.
    character.SubplotText[1] = QStringLiteral("<b>x");
    m_roster.append(character);
    m_fixture.showWindow();

    GuiDriver::clickRow(list(), 1);
    QCOMPARE(m_dialogs.messageTexts(), QStringList{"Could not load image"}); // no such picture
    // Tab 2 holds the subplot list; clicking its row 1 fills cptSubplot.
    find<QTabWidget>(&m_fixture.window(), QStringLiteral("SSTab1"))->setCurrentIndex(2);
    GuiDriver::clickRow(find<QTreeWidget>(&m_fixture.window(), QStringLiteral("lstSubplots")), 1);
    auto *shownIn = find<QLabel>(&m_fixture.window(), label);
    QCOMPARE(shownIn->text(), shown);
    // Plain text format is what stops the label from drawing the tag instead of showing it.
    QCOMPARE(shownIn->textFormat(), Qt::PlainText);
}

void TestForm1Selection::columnClickSortsAndMarks_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QStringList>("order");
    QTest::addColumn<SortKey>("sortedBy");
    // Worked from addThree: names sort A to Z, while numbers sort highest first. STR 3,2,1 gives
    // Anna, Bob, Cleo; LUCK 7,5,-3 gives Cleo, Bob, Anna; PSY puts Bob's 3 before Anna's amber
    // before Cleo's -5.
    QTest::newRow("Name") << 1 << QStringList{"Anna", "Bob", "Cleo"} << SortKey::Name;
    QTest::newRow("PSY") << 2 << QStringList{"Bob", "Anna", "Cleo"} << SortKey::Psyche;
    QTest::newRow("STR") << 3 << QStringList{"Anna", "Bob", "Cleo"} << SortKey::Strength;
    QTest::newRow("END") << 4 << QStringList{"Cleo", "Anna", "Bob"} << SortKey::Endurance;
    QTest::newRow("WAR") << 5 << QStringList{"Anna", "Cleo", "Bob"} << SortKey::Warfare;
    QTest::newRow("LUCK") << 6 << QStringList{"Cleo", "Bob", "Anna"} << SortKey::Luck;
}

void TestForm1Selection::columnClickSortsAndMarks()
{
    QFETCH(int, column);
    QFETCH(QStringList, order);
    QFETCH(SortKey, sortedBy);
    addThree();
    if (sortedBy == SortKey::Name) // start from another order than the sorted one
        GuiDriver::clickColumn(list(), 6);
    GuiDriver::clickColumn(list(), column);
    QCOMPARE(names(), order);
    QCOMPARE(m_fixture.window().SortedBy(), sortedBy);
    // The rank column is renumbered from 1 in the new order.
    QCOMPARE(list()->topLevelItem(0)->text(0), QStringLiteral("1"));
    QCOMPARE(list()->topLevelItem(2)->text(0), QStringLiteral("3"));
    QVERIFY(list()->headerItem()->text(column).endsWith(QStringLiteral(" ^")));
    // The roster itself is reordered, so index 0 is the first row shown and is the one selected.
    QCOMPARE(m_fixture.window().CurrentIndex(), 0);
    QCOMPARE(m_roster.at(0).Name, order.constFirst());
    QCOMPARE(label("dtaPsyche"), m_roster.at(0).Psyche.text());
    QCOMPARE(bio(), m_roster.at(0).BioText);
    // Nothing on screen names another character than the one Delete acts on.
    QCOMPARE(entryTabCaption(), QStringLiteral("Character Entry (%1)").arg(order.constFirst()));
    QCOMPARE(list()->selectedItems().size(), 1);
    QCOMPARE(list()->selectedItems().constFirst(), list()->topLevelItem(0));
}

void TestForm1Selection::secondClickKeepsOneMark()
{
    addThree();
    GuiDriver::clickColumn(list(), 2);
    const QStringList once = GuiDriver::rowTexts(list());
    // The attribute sort writes rank words in their normal form.
    QCOMPARE(list()->topLevelItem(1)->text(2), QStringLiteral("Amber"));
    // Clicking the same column again keeps the order and keeps a single mark, not " ^ ^".
    GuiDriver::clickColumn(list(), 2);
    QCOMPARE(GuiDriver::rowTexts(list()), once);
    QCOMPARE(list()->headerItem()->text(2), QStringLiteral("PSY ^"));
    QCOMPARE(m_fixture.window().LastSortKey(), QStringLiteral("PSY"));
}

void TestForm1Selection::markMovesToTheClickedColumn()
{
    addThree();
    GuiDriver::clickColumn(list(), 2);
    GuiDriver::clickColumn(list(), 3);
    QCOMPARE(list()->headerItem()->text(2), QStringLiteral("PSY"));
    QCOMPARE(list()->headerItem()->text(3), QStringLiteral("STR ^"));
    // The stored key reads STRE while the header shows STR.
    QCOMPARE(m_fixture.window().LastSortKey(), QStringLiteral("STRE"));
}

void TestForm1Selection::rankColumnRebuildsWithoutSorting()
{
    addThree();
    // The LUCK order is Cleo, Bob, Anna, so row 2 is Bob.
    GuiDriver::clickColumn(list(), 6);
    GuiDriver::clickRow(list(), 2);
    click(&m_fixture.window(), QStringLiteral("btnDelete")); // leaves rows "1" and "3"
    // The rank column only renumbers: Anna keeps her place and becomes rank 2, and the sort key
    // stays Luck while the mark moves.
    GuiDriver::clickColumn(list(), 0);
    QCOMPARE(names(), (QStringList{"Cleo", "Anna"}));
    QCOMPARE(list()->topLevelItem(1)->text(0), QStringLiteral("2"));
    QCOMPARE(m_fixture.window().SortedBy(), SortKey::Luck);
    QCOMPARE(list()->headerItem()->text(0), QStringLiteral("Rank ^"));
    QCOMPARE(list()->headerItem()->text(6), QStringLiteral("LUCK"));
    QCOMPARE(m_fixture.window().CurrentIndex(), 0);
}

void TestForm1Selection::columnClickOnEmptyRosterOnlyMovesTheMark()
{
    // With no rows, nothing is selected or shown; only the header mark changes.
    GuiDriver::clickColumn(list(), 1);
    QCOMPARE(list()->topLevelItemCount(), 0);
    QCOMPARE(list()->headerItem()->text(1), QStringLiteral("Name ^"));
    QCOMPARE(m_fixture.window().CurrentIndex(), -1);
    QCOMPARE(label("dtaPsyche"), QString());
}

void TestForm1Selection::rosterReorderedSelectsTheFirstRow()
{
    addThree();
    m_roster.at(0).ImageFile = m_fixture.writePicture(QStringLiteral("cleo.png"), {8, 6});
    // Bob is selected before the reorder, so the checks show that selection moves to the first row
    // and does not follow him.
    GuiDriver::clickRow(list(), 3);
    // The model is sorted directly, and rosterReordered then tells the window to rebuild the list
    // and show the first character, Cleo.
    sortRoster(m_roster, SortKey::Luck);
    m_fixture.window().rosterReordered();
    QCOMPARE(names(), (QStringList{"Cleo", "Bob", "Anna"}));
    QCOMPARE(m_fixture.window().CurrentIndex(), 0);
    QCOMPARE(bio(), QStringLiteral("Cleo's story"));
    QCOMPARE(label("dtaPsyche"), QStringLiteral("-5"));
    QCOMPARE(label("lblImageFile"), m_roster.at(0).ImageFile);
    QCOMPARE(entryTabCaption(), QStringLiteral("Character Entry (Cleo)"));
    QVERIFY(!find<QLabel>(&m_fixture.window(), QStringLiteral("Thumbnail"))->pixmap().isNull());
    QCOMPARE(m_fixture.window().LastSortKey(), QString()); // the mark stays where it was
}

// Creates the application object the widgets need and runs each private slot, each data row
// separately.
QTEST_MAIN(TestForm1Selection)
#include "tst_form1selection.moc"
