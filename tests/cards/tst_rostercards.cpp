/*
 * Drives the main window through its menus, buttons and keys to check that the card view over
 * lstRank mirrors the rows. Each test starts from empty QSettings and a fresh fixture, adds
 * characters through GuiDriver, and switches views with the mnuCards action. Results are read back
 * as card names, which cardNames() also checks against the row each card points at, and as the
 * shown row names. Picture tests paint the cards with grab() and then poll
 * CardPictures::isDecoding with QTRY_VERIFY, because decoding ends only after the paint that asked
 * for it. Settings are cleared in both init and cleanup, so the remembered choice of cards or rows
 * never passes from one test to the next.
 */
#include "GuiDriver.h"
#include "MainWindowFixture.h"
#include "ScriptedDialogs.h"
#include "SilentPipe.h"
#include "cards/CardDelegate.h"
#include "cards/CardModel.h"
#include "cards/CardPictures.h"
#include "cards/CardView.h"
#include "mainwindow/Form1.h"
#include "model/Roster.h"
#include "persistence/SaveSetWriter.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

using GuiDriver::find;

// The roster shown as cards (View > Cards): the cards follow the rows
// through every command, share their selection, tell screen readers who
// they show, draw a monogram for a picture that cannot be read without
// ever waiting for it, and the choice of cards or rows is remembered.
class TestRosterCards : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void cardsFollowTheRows_data();
    void cardsFollowTheRows();
    void selectionIsSharedBothWays();
    void cardsTellNameAndValues();
    void unreadablePictureGetsAMonogram_data();
    void unreadablePictureGetsAMonogram();
    void pictureIsScaledToTheCard();
    void monogramOfName_data();
    void monogramOfName();
    void choiceIsRemembered();

private:
    // Each accessor looks its widget up by object name on every call rather than keeping a
    // pointer, so it always reaches what the fixture's window holds at that moment.
    Form1 *window() const { return &m_fixture.window(); }
    QTreeWidget *list() const { return find<QTreeWidget>(window(), QStringLiteral("lstRank")); }
    CardView *cards() const { return find<CardView>(window(), QStringLiteral("lstCards")); }
    QAction *action(const char *name) const { return find<QAction>(window(), QString::fromLatin1(name)); }
    // Found by type alone, as the first CardPictures below the window; it answers whether a path
    // is still decoding and which picture it holds.
    CardPictures *pictures() const { return window()->findChild<CardPictures *>(); }
    void showCards(bool shown);
    void clickCard(int number);
    // The names on the cards, in order, each checked against the row its
    // card stands for.
    QStringList cardNames() const;
    // The names in the rows the list shows.
    QStringList shownRowNames() const;
    // The number (from 1) of the selected card; 0 for none.
    int selectedCard() const;
    void addFour();

    // Owns the window under test and, as used here, its roster, the scripted dialogs, a scratch
    // folder for files, and showWindow to bring the window up again.
    MainWindowFixture m_fixture;
};

void TestRosterCards::init()
{
    // Cleared before setUp so the window starts in rows; choiceIsRemembered relies on the cards
    // item starting unchecked.
    QSettings().clear();
    m_fixture.setUp();
}

void TestRosterCards::cleanup()
{
    m_fixture.tearDown();
    // Cleared again after tearDown, so nothing the window stored while the test ran reaches the
    // next one.
    QSettings().clear();
}

void TestRosterCards::addFour()
{
    // Fields run name, Psyche, Strength, Endurance, Warfare, Luck, mixing numbers and rank words.
    // Luck is 3, -2, 0 and 5, so the filter LUCK>=0 hides Fiona alone and leaves Corwin, Brand and
    // Random; most expectations below rest on that.
    GuiDriver::addCharacter(window(), {"Corwin", "Amber", "30", "12", "chaos", "3"});
    GuiDriver::addCharacter(window(), {"Fiona", "45", "Human", "20", "Amber", "-2"});
    GuiDriver::addCharacter(window(), {"Brand", "50", "chaos", "8", "15", "0"});
    GuiDriver::addCharacter(window(), {"Random", "P1", "-5", "9", "Human", "5"});
}

void TestRosterCards::showCards(bool shown)
{
    // trigger() flips a checkable action, so it is called only when the state differs; calling it
    // every time would hide the cards a test meant to show.
    QAction *cardsItem = action("mnuCards");
    if (cardsItem->isChecked() != shown)
        cardsItem->trigger();
    // The two views take turns: after the switch exactly one of cards and rows is visible.
    QCOMPARE(cards()->isVisible(), shown);
    QCOMPARE(list()->isVisible(), !shown);
}

void TestRosterCards::clickCard(int number)
{
    // Card numbers count from 1 and model rows from 0. scrollTo comes first so that the card's
    // visualRect lies inside the viewport and the click lands on it.
    const QModelIndex card = cards()->model()->index(number - 1, 0);
    QVERIFY(card.isValid());
    cards()->scrollTo(card);
    QTest::mouseClick(cards()->viewport(), Qt::LeftButton, {}, cards()->visualRect(card).center());
}

QStringList TestRosterCards::cardNames() const
{
    // positionOf gives the 1-based position of the card's row in lstRank, whose column 1 holds the
    // name. With Fiona filtered out, Brand's card is model row 1 but position 3. QTest::qFail is
    // used because QCOMPARE's bare return cannot compile in a function that returns a list; after
    // a failure the loop goes on collecting names.
    const auto *model = qobject_cast<const CardModel *>(cards()->model());
    QStringList names;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex card = model->index(row, 0);
        const int position = model->positionOf(card);
        if (list()->topLevelItem(position - 1)->text(1) != card.data().toString())
            QTest::qFail("A card shows another row's character", __FILE__, __LINE__);
        names << card.data().toString();
    }
    return names;
}

QStringList TestRosterCards::shownRowNames() const
{
    QStringList names;
    for (int row = 0; row < list()->topLevelItemCount(); ++row) {
        // Filtered rows stay in the tree and are only hidden, so they are skipped here rather than
        // left out of the count.
        if (!list()->topLevelItem(row)->isHidden())
            names << list()->topLevelItem(row)->text(1);
    }
    return names;
}

int TestRosterCards::selectedCard() const
{
    const QModelIndexList selected = cards()->selectionModel()->selectedIndexes();
    // Returns 0 for no selection and also when more than one index is selected.
    return selected.size() == 1 ? selected.constFirst().row() + 1 : 0;
}

void TestRosterCards::cardsFollowTheRows_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("status");
    QTest::addColumn<bool>("cardsFirst"); // else the cards are made after the command
    const QString luck = QStringLiteral("LUCK>=0");
    QTest::newRow("nothing") << "" << "" << QStringList{"Corwin", "Fiona", "Brand", "Random"} << "" << true;
    QTest::newRow("filter") << luck << "" << QStringList{"Corwin", "Brand", "Random"} << "3 of 4 characters shown"
                            << true;
    QTest::newRow("sort") << "" << "sort" << QStringList{"Brand", "Corwin", "Fiona", "Random"} << "" << true;
    QTest::newRow("filter and sort") << luck << "sort" << QStringList{"Brand", "Corwin", "Random"}
                                     << "3 of 4 characters shown" << true;
    // Julian has Luck 7, passes the filter and joins at the end, making 4 of 5 shown; Gerard in
    // the next row has Luck -1 and stays hidden, making 3 of 5.
    QTest::newRow("add") << luck << "add" << QStringList{"Corwin", "Brand", "Random", "Julian"}
                         << "4 of 5 characters shown" << true;
    QTest::newRow("add hidden") << luck << "add hidden" << QStringList{"Corwin", "Brand", "Random"}
                                << "3 of 5 characters shown" << true;
    // change edits card 1, Corwin, to Luck -9, which the filter then hides, leaving Brand and
    // Random of 4.
    QTest::newRow("change") << luck << "change" << QStringList{"Brand", "Random"} << "2 of 4 characters shown"
                            << true;
    // delete removes card 2, which is Fiona when there is no filter; undo brings her back in place
    // and redo removes her again.
    QTest::newRow("delete") << "" << "delete" << QStringList{"Corwin", "Brand", "Random"} << "" << true;
    QTest::newRow("undo") << "" << "undo" << QStringList{"Corwin", "Fiona", "Brand", "Random"} << "" << true;
    QTest::newRow("redo") << "" << "redo" << QStringList{"Corwin", "Brand", "Random"} << "" << true;
    // open replaces the roster with Gerard (Luck -1) and Julian (Luck 7); the filter text survives
    // the open and hides Gerard.
    QTest::newRow("open") << luck << "open" << QStringList{"Julian"} << "1 of 2 characters shown" << true;
    // The cards are made when first shown, from the rows as they are then.
    QTest::newRow("filter and sort, cards made after") << luck << "sort" << QStringList{"Brand", "Corwin", "Random"}
                                                       << "3 of 4 characters shown" << false;
    // choose clicks row 3 while only the rows show; the end of the test checks that this selection
    // carries onto the cards made afterwards.
    QTest::newRow("a row chosen, cards made after") << luck << "choose" << QStringList{"Corwin", "Brand", "Random"}
                                                    << "3 of 4 characters shown" << false;
    QTest::newRow("open, cards made after") << luck << "open" << QStringList{"Julian"} << "1 of 2 characters shown"
                                            << false;
}

// The cards are switched on first, or after the command; every command
// runs as the user gives it, the sort and the choice of a row from the
// rows, the rest on the cards.
void TestRosterCards::cardsFollowTheRows()
{
    QFETCH(QString, filter);
    QFETCH(QString, command);
    QFETCH(QStringList, names);
    QFETCH(QString, status);
    QFETCH(bool, cardsFirst);
    addFour();
    // With cardsFirst false this only checks that the rows show, so the filter and the command run
    // before any card exists.
    showCards(cardsFirst);
    GuiDriver::type(window(), QStringLiteral("txtFilter"), filter);
    // The sort is started from lstRank's column header, so the rows are shown for the click and
    // the cards are brought back after it.
    if (command == QLatin1String("sort")) {
        showCards(false);
        GuiDriver::clickColumn(list(), 1);
        showCards(true);
    } else if (command == QLatin1String("choose")) {
        GuiDriver::clickRow(list(), 3);
    } else if (command == QLatin1String("add")) {
        GuiDriver::addCharacter(window(), {"Julian", "1", "1", "1", "1", "7"});
    } else if (command == QLatin1String("add hidden")) {
        GuiDriver::addCharacter(window(), {"Gerard", "1", "1", "1", "1", "-1"});
    } else if (command == QLatin1String("change")) {
        // Card 1 under the filter is Corwin; btnEdit loads him, the new Luck is typed, and btnAdd
        // stores the change.
        clickCard(1);
        GuiDriver::click(window(), QStringLiteral("btnEdit"));
        GuiDriver::type(window(), QStringLiteral("txtLuck"), QStringLiteral("-9"));
        GuiDriver::click(window(), QStringLiteral("btnAdd"));
    } else if (command == QLatin1String("delete") || command == QLatin1String("undo")
               || command == QLatin1String("redo")) {
        clickCard(2);
        // Card 2 with no filter is Fiona, whose CurrentIndex is 1: the index counts roster rows
        // from 0.
        QCOMPARE(window()->CurrentIndex(), 1);
        GuiDriver::click(window(), QStringLiteral("btnDelete"));
        if (command != QLatin1String("delete"))
            action("mnuUndo")->trigger();
        if (command == QLatin1String("redo"))
            action("mnuRedo")->trigger();
    } else if (command == QLatin1String("open")) {
        Roster other;
        // Builds the file to open in memory: Gerard, whom the filter hides, and Julian, whom it
        // shows.
        for (const auto &[name, luck] : {std::pair{"Gerard", -1}, std::pair{"Julian", 7}}) {
            CharacterRecord character;
            character.Name = QString::fromLatin1(name);
            character.Luck = qint16(luck);
            other.append(character);
        }
        const QString file = m_fixture.path(QStringLiteral("other.txt"));
        // The test takes a false return from SaveTheFile as the file written.
        QVERIFY(!SaveTheFile(other, file));
        // The first message the open raises is answered No, and the file dialog then returns the
        // new file.
        m_fixture.dialogs().answerMessage(MessageAnswer::No);
        m_fixture.dialogs().answerFile(file);
        action("mnuOpen")->trigger();
    }
    // Shown last in every case; this is where cards made after the command are first built.
    showCards(true);
    QCOMPARE(cardNames(), names);
    QCOMPARE(shownRowNames(), names);
    const auto *shownCount = find<QLabel>(window(), QStringLiteral("lblShownCount"));
    // A hidden count label compares as empty, matching the rows whose status is empty.
    QCOMPARE(shownCount->isVisible() ? shownCount->text() : QString(), status);
    // The selected row's card is the selected card, when it has one.
    const int row = list()->currentItem() && list()->currentItem()->isSelected()
                        ? list()->indexOfTopLevelItem(list()->currentItem()) + 1
                        : 0;
    // cardAt maps the 1-based row position, or 0 for none, to its card; when it gives an invalid
    // index, no card may be selected.
    const QModelIndex card = qobject_cast<const CardModel *>(cards()->model())->cardAt(row);
    QCOMPARE(selectedCard(), card.isValid() ? card.row() + 1 : 0);
}

void TestRosterCards::selectionIsSharedBothWays()
{
    addFour();
    showCards(true);
    GuiDriver::type(window(), QStringLiteral("txtFilter"), QStringLiteral("LUCK>=0"));
    QCOMPARE(cardNames(), (QStringList{"Corwin", "Brand", "Random"}));

    // A card chosen is its row chosen: the window shows its character.
    clickCard(2);
    // CurrentIndex 2 is Brand's place in the roster, counted with the hidden Fiona, although Brand
    // is the second card.
    QCOMPARE(window()->CurrentIndex(), 2);
    QCOMPARE(list()->currentItem()->text(1), QStringLiteral("Brand"));
    QVERIFY(list()->currentItem()->isSelected());
    // Brand was added with Psyche 50.
    QCOMPARE(find<QLabel>(window(), QStringLiteral("dtaPsyche"))->text(), QStringLiteral("50"));
    QCOMPARE(find<QTabWidget>(window(), QStringLiteral("SSTab1"))->tabText(0),
             QStringLiteral("Character Entry (Brand)"));
    QVERIFY(find<QPushButton>(window(), QStringLiteral("btnDelete"))->isEnabled());

    // Ctrl+C on the cards copies the characters shown.
    cards()->setFocus();
    QTest::keyClick(cards(), Qt::Key_C, Qt::ControlModifier);
    const QString copied = QGuiApplication::clipboard()->text();
    // The copy holds a shown character and not the filtered-out one.
    QVERIFY(copied.contains(QStringLiteral("Brand")) && !copied.contains(QStringLiteral("Fiona")));

    // The arrow keys choose the next card shown, past the hidden Fiona.
    cards()->setFocus();
    QTest::keyClick(cards(), Qt::Key_Right);
    QCOMPARE(selectedCard(), 3);
    // Random is roster index 3; the two Left presses then pass Brand and reach Corwin at index 0.
    QCOMPARE(window()->CurrentIndex(), 3);
    QCOMPARE(find<QTabWidget>(window(), QStringLiteral("SSTab1"))->tabText(0),
             QStringLiteral("Character Entry (Random)"));
    QTest::keyClick(cards(), Qt::Key_Left);
    QTest::keyClick(cards(), Qt::Key_Left);
    QCOMPARE(window()->CurrentIndex(), 0);

    // A row chosen in the list is the card selected.
    showCards(false);
    // Row 4 counts the hidden Fiona, so it is Random; the card selection follows even while the
    // cards are hidden.
    GuiDriver::clickRow(list(), 4);
    QCOMPARE(window()->CurrentIndex(), 3);
    QCOMPARE(selectedCard(), 3);
    showCards(true);
    QCOMPARE(selectedCard(), 3);

    // Delete From List removes the character of the card chosen.
    clickCard(2);
    GuiDriver::click(window(), QStringLiteral("btnDelete"));
    QCOMPARE(cardNames(), (QStringList{"Corwin", "Random"}));
    // The roster keeps three characters because the hidden Fiona stays; the delete leaves no card
    // selected and CurrentIndex at -1.
    QCOMPARE(m_fixture.roster().RosterCount(), 3);
    QCOMPARE(selectedCard(), 0);
    QCOMPARE(window()->CurrentIndex(), -1);
}

void TestRosterCards::cardsTellNameAndValues()
{
    addFour();
    const QString longName = QStringLiteral("Corwin, Prince of Amber, Lord of the Black Road");
    // The long name is the fifth character, so it is accessible child 4 and model row 4; with no
    // filter all five cards show.
    GuiDriver::addCharacter(window(), {longName, "Chaos", "12", "Human", "7", "-4"});
    showCards(true);
    QAccessibleInterface *view = QAccessible::queryAccessibleInterface(cards());
    QVERIFY(view);
    QCOMPARE(view->text(QAccessible::Name), QStringLiteral("Character cards"));
    QCOMPARE(view->childCount(), 5);
    QAccessibleInterface *card = view->child(4);
    QVERIFY(card);
    QCOMPARE(card->text(QAccessible::Name), longName);
    QCOMPARE(card->text(QAccessible::Description),
             QStringLiteral("Psyche Chaos, Strength 12, Endurance Human, Warfare 7, Luck -4"));
    // The tip holds the name whole, which the card cuts short.
    const QString tip = cards()->model()->index(4, 0).data(Qt::ToolTipRole).toString();
    QVERIFY2(tip.contains(longName), qPrintable(tip));
    QVERIFY(tip.contains(QStringLiteral("Warfare: 7")));
}

void TestRosterCards::unreadablePictureGetsAMonogram_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("broken") << "broken";
    QTest::newRow("missing") << "missing";
    QTest::newRow("named pipe") << "pipe";
    QTest::newRow("folder") << "folder";
}

// The window never opens a picture that is no regular file, and a card
// whose picture cannot be read draws its monogram without a word to the
// user: nobody clicked it.
void TestRosterCards::unreadablePictureGetsAMonogram()
{
    QFETCH(QString, kind);
    // Every case uses this one path: for missing nothing is created there, and for folder a
    // directory takes the name.
    QString path = m_fixture.path(QStringLiteral("picture.png"));
    std::unique_ptr<SilentPipe> pipe;
    if (kind == QLatin1String("broken"))
        m_fixture.writeFile(QStringLiteral("picture.png"), QByteArray("\x89PNG\r\n\x1a\n broken", 16));
    else if (kind == QLatin1String("pipe"))
        pipe = std::make_unique<SilentPipe>(path);
    else if (kind == QLatin1String("folder"))
        QVERIFY(QDir(m_fixture.folder()).mkdir(QStringLiteral("picture.png")));
    // Where the file system refuses the pipe, the row is skipped rather than failed.
    if (pipe && !pipe->isValid())
        QSKIP("This file system makes no named pipes");
    addFour();
    const QString good = m_fixture.writePicture(QStringLiteral("good.png"), QSize(64, 48));
    // Fiona gets the unreadable path and Brand a readable 64x48 picture, both set straight on the
    // roster before the cards exist; the readable one shows that decoding does finish.
    m_fixture.roster().at(1).ImageFile = path;
    m_fixture.roster().at(2).ImageFile = good;
    showCards(true);
    // Painting the cards asks for their pictures.
    QVERIFY(!cards()->grab().isNull());
    // Decoding ends later than the paint that asked for it, so the state is polled until both
    // paths are done.
    QTRY_VERIFY(!pictures()->isDecoding(path) && !pictures()->isDecoding(good));
    QVERIFY(pictures()->picture(path).isNull());
    QVERIFY(!pictures()->picture(good).isNull());
    // A second paint draws with the decode results, a monogram standing where the picture is null.
    QVERIFY(!cards()->grab().isNull());
    if (pipe)
        QVERIFY(!pipe->wasOpened());
    // No message reached the scripted dialogs.
    QVERIFY(m_fixture.dialogs().messages().isEmpty());
}

void TestRosterCards::pictureIsScaledToTheCard()
{
    addFour();
    // A 4:1 picture scaled to the card bounds fills their width, and its height is a quarter of
    // that; bounds 160 wide would give 160x40.
    const QString wide = m_fixture.writePicture(QStringLiteral("wide.png"), QSize(1024, 256));
    m_fixture.roster().at(0).ImageFile = wide;
    showCards(true);
    QVERIFY(!cards()->grab().isNull());
    QTRY_VERIFY(!pictures()->isDecoding(wide));
    const QSize bounds = pictures()->bounds();
    const QPixmap picture = pictures()->picture(wide);
    QCOMPARE(picture.width(), bounds.width());
    QCOMPARE(picture.height(), bounds.width() / 4);
    // A changed file is decoded again.
    QTest::qWait(1100);
    // The wait of over a second before this rewrite lets the file's modification time change even
    // where file times keep whole seconds.
    m_fixture.writePicture(QStringLiteral("wide.png"), QSize(400, 400));
    // Straight after the rewrite the old picture is no longer handed out; picture() returns null
    // until the new decode ends.
    QVERIFY(pictures()->picture(wide).isNull());
    QTRY_VERIFY(!pictures()->isDecoding(wide));
    // The square comes back as height by height, held to the shorter side of the bounds.
    QCOMPARE(pictures()->picture(wide).size(), QSize(bounds.height(), bounds.height()));
}

void TestRosterCards::monogramOfName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("monogram");
    QTest::newRow("one word") << "corwin" << "C";
    // The first letters of the first and last words are upper-cased; runs of spaces and trailing
    // spaces make no empty words.
    QTest::newRow("first and last word") << "Corwin of  Amber " << "CA";
    // A name made only of blanks gives no monogram.
    QTest::newRow("none") << "   " << "";
    QTest::newRow("accented") << "éowyn" << "É";
    // The code point lies above U+FFFF, so QString holds it as two UTF-16 units and the monogram
    // keeps both.
    QTest::newRow("two-part character") << QString::fromUtf8("\U0001D504mber Rex") << QString::fromUtf8("\U0001D504R");
}

void TestRosterCards::monogramOfName()
{
    QFETCH(QString, name);
    QFETCH(QString, monogram);
    QCOMPARE(CardDelegate::monogramOf(name), monogram);
}

void TestRosterCards::choiceIsRemembered()
{
    QAction *cardsItem = action("mnuCards");
    QVERIFY(cardsItem->isCheckable());
    QVERIFY(!cardsItem->isChecked());
    QCOMPARE(cardsItem->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+K")));
    QVERIFY(list()->isVisible());
    showCards(true);
    // Hide hides the cards, and brings them back.
    GuiDriver::click(window(), QStringLiteral("Command5"));
    QVERIFY(!cards()->isVisible());
    QVERIFY(!list()->isVisible());
    GuiDriver::click(window(), QStringLiteral("Command5"));
    QVERIFY(cards()->isVisible());
    QVERIFY(!list()->isVisible());

    // Showing the window again brings back the last view chosen along with the menu item's check,
    // first for the cards and, after the switch back, for the rows.
    m_fixture.showWindow();
    QVERIFY(action("mnuCards")->isChecked());
    QVERIFY(cards()->isVisible());
    showCards(false);
    m_fixture.showWindow();
    QVERIFY(!action("mnuCards")->isChecked());
    QVERIFY(list()->isVisible());
}

QTEST_MAIN(TestRosterCards)
#include "tst_rostercards.moc"
