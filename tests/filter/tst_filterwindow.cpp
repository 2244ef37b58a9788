/*
 * Drives the main window as a user would, through GuiDriver and a MainWindowFixture, to check the
 * roster filter box, the status-bar count and problem labels, the summary label and copying shown
 * rows. init sets up the fixture and cleanup tears it down. Every test starts from the same four
 * characters that init types into the window, so rows and slots match on entry. The helpers look
 * widgets up by object name on every call rather than holding pointers. shownNames cross-checks
 * each visible row against the roster slot at its index, which is how the tests see that filtering
 * hides rows without moving them.
 */
#include "GuiDriver.h"
#include "MainWindowFixture.h"
#include "ScriptedDialogs.h"
#include "filter/FilterBox.h"
#include "filter/SummaryLabel.h"
#include "model/Roster.h"
#include "widgets/ElidedLabel.h"
#include "persistence/RosterCsv.h"
#include "persistence/SaveSetWriter.h"
#include "mainwindow/Form1.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QTest>
#include <QToolTip>
#include <QTreeWidget>

#include <algorithm>

using GuiDriver::find;

// The filter over the roster list, the summary line under it and copying
// the shown rows, through the main window as a user drives it.
class TestFilterWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void termsShowMatchingRows_data();
    void termsShowMatchingRows();
    void filterStaysThroughCommands_data();
    void filterStaysThroughCommands();
    void hiddenRowsKeepSlotsAndSelection();
    void findAndEscape();
    void mendedTermLeavesNoReason();
    void summaryFollowsShownRows();
    void copyPutsShownRowsOnTheClipboard();
    void copyKeyInABoxCopiesTheBox();

private:
    // The fixture owns the window, so this address is valid only between init and cleanup.
    Form1 *window() const { return &m_fixture.window(); }
    QTreeWidget *list() const { return find<QTreeWidget>(window(), QStringLiteral("lstRank")); }
    FilterBox *filterBox() const { return find<FilterBox>(window(), QStringLiteral("txtFilter")); }
    // An empty result means the count label is hidden, which is how an inactive filter shows; the
    // label's text is not read then.
    QString statusCount() const
    {
        const auto *label = find<QLabel>(window(), QStringLiteral("lblShownCount"));
        return label->isVisible() ? label->text() : QString();
    }
    // The reasons the status bar gives for terms that cannot be read.
    QString statusProblems() const
    {
        const auto *label = find<ElidedLabel>(window(), QStringLiteral("lblFilterProblems"));
        return label->isVisible() ? label->fullText() : QString();
    }
    QString summary() const { return find<SummaryLabel>(window(), QStringLiteral("lblSummary"))->fullText(); }
    // Typed key by key; letters no key gives come as a paste or a compose key gives them.
    void setFilter(const QString &text)
    {
        // Only text made entirely of code points below 0x80 is typed. A single non-ASCII letter,
        // as in "rándom", makes type get an empty string, and the whole text then goes in through
        // insert.
        const bool keys = std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
        GuiDriver::type(window(), QStringLiteral("txtFilter"), keys ? text : QString());
        if (!keys)
            filterBox()->insert(text);
    }
    // Names in the rows the list shows, each checked against the slot its
    // position names.
    QStringList shownNames();

    // Set up afresh by init for each test. Tests also write straight to its roster, as init does
    // for Corwin's Pattern.
    MainWindowFixture m_fixture;
};

void TestFilterWindow::init()
{
    m_fixture.setUp();
    // The six fields are name, then PSY, STR, END, WAR and LUCK, as the filter rows bear out:
    // PSY>40 finds Fiona's 45 and Brand's 50. The rank words Amber, chaos and Human and the code
    // P1 are entered as text.
    GuiDriver::addCharacter(window(), {"Corwin", "Amber", "30", "12", "chaos", "3"});
    GuiDriver::addCharacter(window(), {"Fiona", "45", "Human", "20", "Amber", "-2"});
    GuiDriver::addCharacter(window(), {"Brand", "50", "chaos", "8", "15", "0"});
    GuiDriver::addCharacter(window(), {"Random", "P1", "-5", "9", "Human", "5"});
    QCOMPARE(m_fixture.roster().RosterCount(), 4);
    // Set on the model after the adds, so Corwin is the only one with a power for the Pattern
    // Mastery rows to find.
    m_fixture.roster().at(0).Pattern = 3;
}

void TestFilterWindow::cleanup()
{
    m_fixture.tearDown();
}

QStringList TestFilterWindow::shownNames()
{
    QStringList names;
    // Every top-level item is walked, hidden or not, so row is the slot index. A filter that
    // removed or reordered items instead of hiding them would fail the name check.
    for (int row = 0; row < list()->topLevelItemCount(); ++row) {
        const QTreeWidgetItem *item = list()->topLevelItem(row);
        if (item->isHidden())
            continue;
        // Column 1 holds the name; column 0 holds the slot number counted from 1, as
        // hiddenRowsKeepSlotsAndSelection checks.
        if (m_fixture.roster().at(row).Name != item->text(1))
            QTest::qFail("A row shows another slot's character", __FILE__, __LINE__);
        names << item->text(1);
    }
    return names;
}

void TestFilterWindow::termsShowMatchingRows_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<bool>("unreadable");
    QTest::addColumn<QString>("status");
    const QStringList everyone{"Corwin", "Fiona", "Brand", "Random"};
    const auto row = [](const char *name, const char *text, const QStringList &names, bool unreadable = false) {
        // The status bar counts while some term was read.
        const bool active = !QByteArray(text).isEmpty() && !(unreadable && names.size() == 4);
        // For example, "bad column" is unreadable yet shows 2 names, so it expects "2 of 4
        // characters shown". "bad value" shows all 4 and expects an empty status, and "no match"
        // expects "0 of 4".
        QTest::newRow(name) << QString::fromUtf8(text) << names << unreadable
                            << (active ? QStringLiteral("%1 of 4 characters shown").arg(names.size()) : QString());
    };
    row("none", "", everyone);
    row("word in a name", "fio", {"Fiona"});
    row("word anywhere", "AND", {"Brand", "Random"});
    row(">", "PSY>40", {"Fiona", "Brand"});
    row(">=", "PSY>=45", {"Fiona", "Brand"});
    // "P1" is no number: it meets only !=.
    row("<", "PSY<45", {"Corwin"});
    // Corwin's PSY is the rank word Amber, which compares as 0, so only he meets <= 0.
    row("<=", "Psyche <= 0", {"Corwin"});
    row("no number", "PSY!=0", {"Fiona", "Brand", "Random"});
    row("=", "END=20", {"Fiona"});
    row("!=", "STR!=chaos", {"Corwin", "Fiona", "Random"});
    row("rank word", "WAR=Amber", {"Fiona"});
    // Fiona's STR is Human and Brand's is chaos; only Human ranks below Chaos.
    row("rank word bound", "Strength<Chaos", {"Fiona"});
    row("luck", "LUCK>0", {"Corwin", "Random"});
    row("power", "Pattern Mastery>0", {"Corwin"});
    // This text goes in through insert, since á is not ASCII; the match ignores the accent.
    row("accent", "rándom", {"Random"});
    // END>9 keeps Corwin (12) and Fiona (20), and LUCK>=0 drops Fiona (-2): terms split by a comma
    // must all hold.
    row("two terms", "END>9, LUCK>=0", {"Corwin"});
    // The term is readable, so the status reads "4 of 4 characters shown", unlike the unreadable
    // rows that also show everyone.
    row("every row", "Moon Stones=0", everyone);
    row("no match", "Benedict", {});
    row("bad value", "STR>x", everyone, true);
    // The readable LUCK>0 still hides rows while AGE<3 is reported.
    row("bad column", "LUCK>0 AGE<3", {"Corwin", "Random"}, true);
    row("unfinished", "WAR>=", everyone, true);
    // A misspelt power name is reported as unreadable rather than searched as words, so every row
    // stays.
    row("mistyped power", "Pattern Mastry>0", everyone, true);
}

void TestFilterWindow::termsShowMatchingRows()
{
    QFETCH(QString, text);
    QFETCH(QStringList, names);
    QFETCH(bool, unreadable);
    QFETCH(QString, status);
    setFilter(text);
    QCOMPARE(shownNames(), names);
    // All four items stay in the list; filtering only hides them.
    QCOMPARE(list()->topLevelItemCount(), 4);
    QCOMPARE(filterBox()->showsProblems(), unreadable);
    // The tip names the term it could not read.
    QCOMPARE(filterBox()->toolTip().startsWith(u'"'), unreadable);
    // And so does the status bar.
    QCOMPARE(statusProblems(), unreadable ? filterBox()->toolTip().replace(u'\n', u' ') : QString());
    QCOMPARE(statusCount(), status);
}

void TestFilterWindow::filterStaysThroughCommands_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("status");
    // Each row is one command run after LUCK>=0 hides Fiona, with the names and count expected
    // after it.
    QTest::newRow("sort by name") << "sort" << QStringList{"Brand", "Corwin", "Random"} << "3 of 4 characters shown";
    // Gerard's luck of -1 keeps him hidden while the total grows to 5.
    QTest::newRow("add a hidden one") << "add hidden" << QStringList{"Corwin", "Brand", "Random"}
                                      << "3 of 5 characters shown";
    QTest::newRow("add a shown one") << "add shown" << QStringList{"Corwin", "Brand", "Random", "Julian"}
                                     << "4 of 5 characters shown";
    // Slot 1, Corwin, is edited to luck -9, which hides him.
    QTest::newRow("change") << "change" << QStringList{"Brand", "Random"} << "2 of 4 characters shown";
    QTest::newRow("delete") << "delete" << QStringList{"Brand", "Random"} << "2 of 3 characters shown";
    // Undo puts Corwin back in slot 1 under the filter; redo removes him again.
    QTest::newRow("undo delete") << "undo" << QStringList{"Corwin", "Brand", "Random"} << "3 of 4 characters shown";
    QTest::newRow("redo delete") << "redo" << QStringList{"Brand", "Random"} << "2 of 3 characters shown";
    // Open replaces the four with Gerard and Julian; append adds them after the four.
    QTest::newRow("open") << "open" << QStringList{"Julian"} << "1 of 2 characters shown";
    QTest::newRow("append") << "append" << QStringList{"Corwin", "Brand", "Random", "Julian"}
                            << "4 of 6 characters shown";
    QTest::newRow("rankings") << "rankings" << QStringList{"Brand", "Corwin", "Random"}
                              << "3 of 4 characters shown";
}

// Fiona (Luck -2) stays hidden by "LUCK>=0" whatever rebuilds the list.
void TestFilterWindow::filterStaysThroughCommands()
{
    QFETCH(QString, command);
    QFETCH(QStringList, names);
    QFETCH(QString, status);
    setFilter(QStringLiteral("LUCK>=0"));
    QCOMPARE(shownNames(), (QStringList{"Corwin", "Brand", "Random"}));
    auto action = [this](const char *name) { return find<QAction>(window(), QLatin1String(name)); };
    if (command == QLatin1String("sort")) {
        GuiDriver::clickColumn(list(), 1);
    } else if (command == QLatin1String("add hidden")) {
        GuiDriver::addCharacter(window(), {"Gerard", "1", "1", "1", "1", "-1"});
    } else if (command == QLatin1String("add shown")) {
        GuiDriver::addCharacter(window(), {"Julian", "1", "1", "1", "1", "7"});
    } else if (command == QLatin1String("change")) {
        // clickRow counts rows from 1, so row 1 is slot index 0, Corwin.
        GuiDriver::clickRow(list(), 1);
        GuiDriver::click(window(), QStringLiteral("btnEdit"));
        GuiDriver::type(window(), QStringLiteral("txtLuck"), QStringLiteral("-9"));
        // btnAdd stores the edit back into the selected slot, since the total stays at 4.
        GuiDriver::click(window(), QStringLiteral("btnAdd"));
    } else if (command == QLatin1String("delete") || command == QLatin1String("undo")
               || command == QLatin1String("redo")) {
        GuiDriver::clickRow(list(), 1);
        GuiDriver::click(window(), QStringLiteral("btnDelete"));
        // Undo and redo both follow the same delete.
        if (command != QLatin1String("delete"))
            action("mnuUndo")->trigger();
        if (command == QLatin1String("redo"))
            action("mnuRedo")->trigger();
    } else if (command == QLatin1String("open") || command == QLatin1String("append")) {
        Roster more;
        // Only Name and Luck are set, and Luck alone decides LUCK>=0: Gerard (-1) stays hidden and
        // Julian (7) is shown.
        for (const auto &[name, luck] : {std::pair{"Gerard", -1}, std::pair{"Julian", 7}}) {
            CharacterRecord character;
            character.Name = QString::fromLatin1(name);
            character.Luck = qint16(luck);
            more.append(character);
        }
        const QString file = m_fixture.path(QStringLiteral("more.txt"));
        QVERIFY(!SaveTheFile(more, file));
        // The four typed in are not saved: Open asks, and is told not to.
        m_fixture.dialogs().answerMessage(MessageAnswer::No);
        if (command == QLatin1String("append")) {
            // Append is offered once a save set is open.
            QVERIFY(!SaveTheFile(m_fixture.roster(), m_fixture.path(QStringLiteral("four.txt"))));
            // Each answerFile comes before the command whose file dialog it answers.
            m_fixture.dialogs().answerFile(m_fixture.path(QStringLiteral("four.txt")));
            action("mnuOpen")->trigger();
        }
        m_fixture.dialogs().answerFile(file);
        // After append, Julian is the fourth of six rows shown, behind the three from four.txt
        // that pass.
        action(command == QLatin1String("open") ? "mnuOpen" : "mnuAppend")->trigger();
    } else if (command == QLatin1String("rankings")) {
        GuiDriver::click(window(), QStringLiteral("Command1"));
        // Form4 is found by object name after Command1 on the main window; the test stops if it is
        // absent.
        auto *rankings = find<QWidget>(window(), QStringLiteral("Form4"));
        QVERIFY(rankings);
        GuiDriver::click(rankings, QStringLiteral("Command1"));
    }
    QCOMPARE(shownNames(), names);
    QCOMPARE(statusCount(), status);
    // Every roster slot still has exactly one list item after the command, hidden or shown.
    QCOMPARE(list()->topLevelItemCount(), m_fixture.roster().RosterCount());
}

// Hiding rows changes no position: a click on a shown row selects the
// character in its slot, and Delete removes that one.
void TestFilterWindow::hiddenRowsKeepSlotsAndSelection()
{
    // Only Fiona has a PSY of 45, so only she is hidden.
    setFilter(QStringLiteral("PSY!=45"));
    QCOMPARE(shownNames(), (QStringList{"Corwin", "Brand", "Random"}));
    // The third item still reads slot 3 though the second is hidden: slot numbers are not closed
    // up.
    QCOMPARE(list()->topLevelItem(2)->text(0), QStringLiteral("3"));
    // Row 3 is slot index 2, Brand, just as with no filter.
    GuiDriver::clickRow(list(), 3);
    QCOMPARE(window()->CurrentIndex(), 2);
    GuiDriver::click(window(), QStringLiteral("btnDelete"));
    QCOMPARE(m_fixture.roster().RosterCount(), 3);
    // Random moves up to index 2 once Brand is gone.
    QCOMPARE(m_fixture.roster().at(2).Name, QStringLiteral("Random"));
    QCOMPARE(shownNames(), (QStringList{"Corwin", "Random"}));
    // Emptying the filter shows every row again, in the same places.
    setFilter(QString());
    // Fiona comes back in slot 2, and Random is now third.
    QCOMPARE(shownNames(), (QStringList{"Corwin", "Fiona", "Random"}));
}

void TestFilterWindow::findAndEscape()
{
    // A row is selected and the list is focused first, so Ctrl+F is seen to move the focus away
    // from the list.
    GuiDriver::clickRow(list(), 1);
    list()->setFocus();
    QTest::keyClick(list(), Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(QApplication::focusWidget(), filterBox());
    QTest::keyClicks(filterBox(), QStringLiteral("brand"));
    QCOMPARE(shownNames(), QStringList{"Brand"});
    // Escape empties the box, which brings back all four rows.
    QTest::keyClick(filterBox(), Qt::Key_Escape);
    QCOMPARE(filterBox()->text(), QString());
    QCOMPARE(shownNames().size(), 4);
    QCOMPARE(filterBox()->placeholderText(), QStringLiteral("Filter: a name or a word, or STR>20, WAR=Amber"));
}

// Mending a term takes its reason away at once: from the frame, the status
// bar and a tip already showing.
void TestFilterWindow::mendedTermLeavesNoReason()
{
    setFilter(QStringLiteral("STR>x"));
    QVERIFY(filterBox()->showsProblems());
    QCOMPARE(statusProblems(),
             QStringLiteral("\"STR>x\": x is neither a number nor a rank word (Amber, Chaos, Human)."));
    // The tip is shown by hand so that its hiding can be checked. QTRY_VERIFY processes events and
    // retries until the condition holds or it times out.
    QToolTip::showText(filterBox()->mapToGlobal(QPoint(4, 4)), filterBox()->toolTip(), filterBox());
    QTRY_VERIFY(QToolTip::isVisible());
    // STR>5 keeps only Corwin's 30; Random's -5 and the rank words Human and chaos all fall below
    // 5.
    setFilter(QStringLiteral("STR>5"));
    QVERIFY(!filterBox()->showsProblems());
    QCOMPARE(statusProblems(), QString());
    QTRY_VERIFY(!QToolTip::isVisible());
    QCOMPARE(shownNames(), (QStringList{"Corwin"}));
}

void TestFilterWindow::summaryFollowsShownRows()
{
    // Means leave out text that is no number and are given to one decimal. PSY averages Amber as 0
    // with 45 and 50 to 31.7, with P1 counted as text. END averages 12, 20, 8 and 9 to 12.25,
    // shown as 12.3.
    QCOMPARE(summary(), QStringLiteral("4 characters \u00b7 low/mean/high: PSY 0/31.7/50 (1 text) \u00b7 STR -25/-2.5/30"
                                       "\nEND 8/12.3/20 \u00b7 WAR -25/-5/15 \u00b7 LUCK -2/1.5/5"));
    // Only Fiona (45) and Brand (50) pass, so STR covers Human and chaos, which read as -25 and
    // -10.
    setFilter(QStringLiteral("PSY>0"));
    QCOMPARE(summary(), QStringLiteral("2 characters \u00b7 low/mean/high: PSY 45/47.5/50 \u00b7 STR -25/-17.5/-10"
                                       "\nEND 8/14/20 \u00b7 WAR 0/7.5/15 \u00b7 LUCK -2/-1/0"));
    // Row 2 is Fiona. Typing 25 over her Human gives STR -10/7.5/25, and both rows stay shown.
    GuiDriver::clickRow(list(), 2);
    GuiDriver::click(window(), QStringLiteral("btnEdit"));
    GuiDriver::type(window(), QStringLiteral("txtStrength"), QStringLiteral("25"));
    GuiDriver::click(window(), QStringLiteral("btnAdd"));
    QCOMPARE(summary(), QStringLiteral("2 characters \u00b7 low/mean/high: PSY 45/47.5/50 \u00b7 STR -10/7.5/25"
                                       "\nEND 8/14/20 \u00b7 WAR 0/7.5/15 \u00b7 LUCK -2/-1/0"));
    setFilter(QStringLiteral("nobody"));
    QCOMPARE(summary(), QStringLiteral("No characters shown"));
}

void TestFilterWindow::copyPutsShownRowsOnTheClipboard()
{
    // Brand's bio holds a quote, CR LF and a tab, which the copied text must quote to keep them in
    // one field.
    m_fixture.roster().at(2).BioText = QStringLiteral("Said \"no\"\r\nthen\tleft");
    setFilter(QStringLiteral("LUCK>=0"));
    // The clipboard is cleared first so that earlier contents cannot pass the checks.
    QApplication::clipboard()->clear();
    list()->setFocus();
    QTest::keyClick(list(), Qt::Key_C, Qt::ControlModifier);
    const QString copied = QApplication::clipboard()->text();

    // Read back as a spreadsheet reads pasted text.
    QList<QStringList> rows{{}};
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < copied.size(); ++i) {
        const QChar c = copied.at(i);
        // Inside quotes, a doubled quote is one literal quote. Any other quote toggles quoting,
        // even partway through a field.
        if (quoted && c == u'"' && i + 1 < copied.size() && copied.at(i + 1) == u'"') {
            field += c;
            ++i;
        } else if (c == u'"') {
            quoted = !quoted;
        } else if (!quoted && c == u'\t') {
            rows.last() << field;
            field.clear();
        } else if (!quoted && c == u'\r' && copied.mid(i, 2) == QStringLiteral("\r\n")) {
            rows.last() << field;
            field.clear();
            rows << QStringList();
            ++i;
        } else {
            field += c;
        }
    }
    QVERIFY(!quoted);
    // The text must end with CR LF, which leaves one last empty row.
    QCOMPARE(rows.takeLast(), QStringList());
    // That is the header plus the three rows LUCK>=0 shows, without Fiona.
    QCOMPARE(rows.size(), 4);
    QCOMPARE(rows[0], RosterCsv::headerRow(0));
    QStringList names;
    for (const QStringList &row : rows.mid(1)) {
        QCOMPARE(row.size(), rows[0].size());
        names << row[0];
    }
    QCOMPARE(names, (QStringList{"Corwin", "Brand", "Random"}));
    // Row 2 is Brand, the second shown and roster index 2, so his copy must equal characterRow
    // field for field.
    QCOMPARE(rows[2], RosterCsv::characterRow(m_fixture.roster().at(2), 0));
    // Field 16 is the bio, which must come back whole, with its CR LF and tab inside one field.
    QCOMPARE(rows[2][16], QStringLiteral("Said \"no\"\r\nthen\tleft"));

    // The menu command copies the same.
    QApplication::clipboard()->clear();
    auto *copy = find<QAction>(window(), QStringLiteral("mnuCopyRoster"));
    QCOMPARE(copy->text(), QStringLiteral("&Copy Roster"));
    copy->trigger();
    // The menu command must give exactly the same text as Ctrl+C in the list.
    QCOMPARE(QApplication::clipboard()->text(), copied);
}

void TestFilterWindow::copyKeyInABoxCopiesTheBox()
{
    QApplication::clipboard()->clear();
    setFilter(QStringLiteral("Corwin"));
    filterBox()->selectAll();
    // With focus in the box, Ctrl+C copies the box's selection rather than the roster rows.
    QTest::keyClick(filterBox(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Corwin"));
}

QTEST_MAIN(TestFilterWindow)
#include "tst_filterwindow.moc"
