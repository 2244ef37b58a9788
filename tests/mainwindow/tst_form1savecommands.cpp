/*
 * Drives the main window's File commands (New, Save, Save As, Save to the open set) through a
 * fixture that builds a fresh window for each test and scripted dialogs that answer file and
 * message questions in the order they were queued. An answer must be queued before the command
 * that asks, and openMira's Open always counts as the first file question. Results are checked by
 * reading the written set back from disk with openSaveSet, then comparing the window's title,
 * modified flag, action captions, enabled state and status bar.
 */
#include "GuiDriver.h"
#include "MainWindowFixture.h"
#include "ScriptedDialogs.h"
#include "document/RosterDocument.h"
#include "mainwindow/Form1.h"
#include "model/Roster.h"
#include "persistence/SaveSetReader.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

using GuiDriver::find;

namespace {

// Keeps roster order, so comparing with a QStringList checks order as well as contents; an empty
// roster gives an empty list.
QStringList namesIn(const QList<CharacterRecord> &characters)
{
    QStringList names;
    for (const CharacterRecord &character : characters)
        names << character.Name;
    return names;
}

} // namespace

// File > New, Save to the open set, Save As and what follows the open set:
// the title's mark, Close and Append, and the save's news.
class TestForm1SaveCommands : public QObject
{
    Q_OBJECT

private slots:
    // Builds a new fixture before each test function and each data row, so no roster, open set or
    // queued answer carries over.
    void init();
    void cleanup();

    void saveInPlaceWritesTheOpenSetWithoutAsking();
    void saveInPlaceWithoutASetAsksAsSaveDoes();
    void askingCommandsProposeTheirName_data();
    void askingCommandsProposeTheirName();
    void saveInPlaceNamesTheSet_data();
    void saveInPlaceNamesTheSet();
    void closeAndAppendFollowTheSet();
    void newStartsAnEmptyRoster_data();
    void newStartsAnEmptyRoster();
    void untitledRosterShowsTheUnsavedMark();
    void savedNewsLeavesAtTheNextChange();
    void keys();
    void fileMenuAccessKeysAreUnique();

private:
    Form1 &window() const { return m_fixture.window(); }
    QAction *action(const char *name) const { return find<QAction>(&window(), QString::fromLatin1(name)); }
    void trigger(const char *name) { action(name)->trigger(); }
    QTreeWidget *list() const { return find<QTreeWidget>(&window(), QStringLiteral("lstRank")); }
    // Passes the name and five fixed field values, so only the name tells the added characters
    // apart.
    void addCharacter(const char *name) { GuiDriver::addCharacter(&window(), {name, "1", "2", "3", "4", "5"}); }
    // Opens a copy of the Mira save set at name; its path.
    QString openMira(const QString &name);
    // The names the save set at path holds.
    QStringList savedNames(const QString &path) const;
    // Shortcuts reach the actions only while the window is active, so this waits for activation
    // before typing; a failed wait ends only this helper, though the failure is still recorded.
    void pressKeys(const QKeySequence &keys);

    // m_dialogs below binds to this fixture, so the fixture has to stay declared first to be
    // constructed first.
    MainWindowFixture m_fixture;
    ScriptedDialogs &m_dialogs = m_fixture.dialogs();
};

void TestForm1SaveCommands::init()
{
    m_fixture.setUp();
}

void TestForm1SaveCommands::cleanup()
{
    m_fixture.tearDown();
}

QString TestForm1SaveCommands::openMira(const QString &name)
{
    // The copy keeps the fixture's original set untouched, so each test writes only to its own
    // file.
    const QString path = m_fixture.copyMiraSaveSet(name);
    // Queued before the trigger, so the Open's file question takes this path.
    m_dialogs.answerFile(path);
    trigger("mnuOpen");
    return path;
}

QStringList TestForm1SaveCommands::savedNames(const QString &path) const
{
    // Reads straight from disk, so the check sees what was really written and not what the window
    // holds.
    OpenResult read = openSaveSet(path);
    // A failed read yields a marker list, so the comparison fails and shows it instead of std::get
    // throwing.
    if (!std::holds_alternative<LoadedSaveSet>(read))
        return {QStringLiteral("<unreadable>")};
    return namesIn(std::get<LoadedSaveSet>(read).characters);
}

void TestForm1SaveCommands::pressKeys(const QKeySequence &keys)
{
    window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window()));
    QTest::keySequence(&window(), keys);
}

void TestForm1SaveCommands::saveInPlaceWritesTheOpenSetWithoutAsking()
{
    const QString party = openMira(QStringLiteral("party.txt"));
    addCharacter("Anna");
    QVERIFY(window().isWindowModified());

    // Ctrl+S is Save to the open set; with a set open it writes there with no question.
    pressKeys(QKeySequence(Qt::CTRL | Qt::Key_S));
    QCOMPARE(m_dialogs.fileQuestions().size(), 1); // the Open's
    QVERIFY(m_dialogs.messages().isEmpty());
    // Added characters follow the ones already in the set.
    QCOMPARE(savedNames(party), (QStringList{"Mira", "Anna"}));
    QCOMPARE(window().windowTitle(), QStringLiteral("party.txt[*] - Kestrin"));
    QVERIFY(!window().isWindowModified());
    QCOMPARE(window().document().filePath(), party);
    QCOMPARE(find<QStatusBar>(&window(), QStringLiteral("StatusBar1"))->currentMessage(),
             QStringLiteral("Saved to party.txt"));
}

// With no set open, Save to behaves like Save: one question in Save mode with no proposed name.
void TestForm1SaveCommands::saveInPlaceWithoutASetAsksAsSaveDoes()
{
    addCharacter("Anna");
    QCOMPARE(action("mnuSaveInPlace")->text(), QStringLiteral("Sa&ve to File..."));
    const QString party = m_fixture.path(QStringLiteral("party.txt"));
    m_dialogs.answerFile(party);
    pressKeys(QKeySequence(Qt::CTRL | Qt::Key_S));
    QCOMPARE(m_dialogs.fileQuestions().size(), 1);
    QCOMPARE(m_dialogs.fileQuestions().at(0).request.mode, FileRequest::Mode::Save);
    QCOMPARE(m_dialogs.fileQuestions().at(0).request.fileName, QString());
    QCOMPARE(savedNames(party), QStringList{"Anna"});
    QCOMPARE(action("mnuSaveInPlace")->text(), QStringLiteral("Sa&ve to party.txt"));

    // From then on the set is open: the next one asks nothing.
    addCharacter("Bob");
    pressKeys(QKeySequence(Qt::CTRL | Qt::Key_S));
    // Still one question: the first answer opened the set.
    QCOMPARE(m_dialogs.fileQuestions().size(), 1);
    QCOMPARE(savedNames(party), (QStringList{"Anna", "Bob"}));
}

void TestForm1SaveCommands::askingCommandsProposeTheirName_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("proposesTheSet");
    QTest::newRow("Save asks with an empty name") << QStringLiteral("mnuSave") << false;
    QTest::newRow("Save As proposes the open set") << QStringLiteral("mnuSaveAs") << true;
}

// For both commands, a cancelled question writes nothing, and a later answer writes to a new path
// that then becomes the open set.
void TestForm1SaveCommands::askingCommandsProposeTheirName()
{
    QFETCH(QString, command);
    QFETCH(bool, proposesTheSet);
    const QString party = openMira(QStringLiteral("party.txt"));
    addCharacter("Anna");

    // Cancelled, nothing is written and the set stays the open one.
    m_dialogs.cancelFile();
    find<QAction>(&window(), command)->trigger();
    // The Open asked first, so this command's question is at index 1.
    QCOMPARE(m_dialogs.fileQuestions().size(), 2);
    const FileRequest asked = m_dialogs.fileQuestions().at(1).request;
    QCOMPARE(asked.mode, FileRequest::Mode::Save);
    QCOMPARE(asked.fileName, proposesTheSet ? party : QString());
    QCOMPARE(savedNames(party), QStringList{"Mira"});
    QVERIFY(window().isWindowModified());

    const QString other = m_fixture.path(QStringLiteral("other.txt"));
    m_dialogs.answerFile(other);
    find<QAction>(&window(), command)->trigger();
    QCOMPARE(savedNames(other), (QStringList{"Mira", "Anna"}));
    // Writing to the other path leaves the original set as it was.
    QCOMPARE(savedNames(party), QStringList{"Mira"});
    QCOMPARE(window().windowTitle(), QStringLiteral("other.txt[*] - Kestrin"));
    QCOMPARE(action("mnuSaveInPlace")->text(), QStringLiteral("Sa&ve to other.txt"));

    // Save to now goes to the set just written.
    addCharacter("Bob");
    trigger("mnuSaveInPlace");
    // The count stays at 3 because Save to asks nothing.
    QCOMPARE(m_dialogs.fileQuestions().size(), 3);
    QCOMPARE(savedNames(other), (QStringList{"Mira", "Anna", "Bob"}));
}

void TestForm1SaveCommands::saveInPlaceNamesTheSet_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("caption");
    QTest::newRow("plain") << QStringLiteral("party.txt") << QStringLiteral("Sa&ve to party.txt");
    // The name's own ampersand is shown, not taken as an access key.
    QTest::newRow("ampersand") << QStringLiteral("R&D.txt") << QStringLiteral("Sa&ve to R&&D.txt");
}

// Close clears the caption and undoing the Close restores it, so the caption follows the
// document's path through history as well as through commands.
void TestForm1SaveCommands::saveInPlaceNamesTheSet()
{
    QFETCH(QString, fileName);
    QFETCH(QString, caption);
    openMira(fileName);
    QCOMPARE(action("mnuSaveInPlace")->text(), caption);
    trigger("mnuClose");
    QCOMPARE(action("mnuSaveInPlace")->text(), QStringLiteral("Sa&ve to File..."));
    window().document().history().undo();
    QCOMPARE(action("mnuSaveInPlace")->text(), caption);
}

void TestForm1SaveCommands::closeAndAppendFollowTheSet()
{
    // True only when Close, Append and FileIsOpen all agree with the expected state.
    const auto bothEnabled = [this](bool enabled) {
        return action("mnuClose")->isEnabled() == enabled && action("mnuAppend")->isEnabled() == enabled
               && window().FileIsOpen() == enabled;
    };
    addCharacter("Anna");
    QVERIFY(bothEnabled(false));

    // The first Save of a typed roster opens its set.
    m_dialogs.answerFile(m_fixture.path(QStringLiteral("party.txt")));
    trigger("mnuSave");
    QVERIFY(bothEnabled(true));

    // New drops the set. Undo brings it back and redo drops it again, all without a question,
    // because the roster was saved just before.
    trigger("mnuNew");
    QVERIFY(bothEnabled(false));
    window().document().history().undo();
    QVERIFY(bothEnabled(true));
    window().document().history().redo();
    QVERIFY(bothEnabled(false));
    QVERIFY(m_dialogs.messages().isEmpty());
}

void TestForm1SaveCommands::newStartsAnEmptyRoster_data()
{
    // changed adds a character first; answer replies to the save question; dropped says whether
    // New went through; saved is what the file must hold afterwards.
    QTest::addColumn<bool>("changed");
    QTest::addColumn<MessageAnswer>("answer");
    QTest::addColumn<bool>("dropped");
    QTest::addColumn<QStringList>("saved");
    // No question is asked, so the Ok answer is never queued.
    QTest::newRow("no changes, no question") << false << MessageAnswer::Ok << true << QStringList{"Mira"};
    QTest::newRow("changes dropped") << true << MessageAnswer::No << true << QStringList{"Mira"};
    QTest::newRow("changes saved first") << true << MessageAnswer::Yes << true << QStringList{"Mira", "Anna"};
    QTest::newRow("cancelled") << true << MessageAnswer::Cancel << false << QStringList{"Mira"};
}

// New asks to save only when there are unsaved changes. Yes saves and goes on, No discards and
// goes on, Cancel keeps everything, including the modified flag.
void TestForm1SaveCommands::newStartsAnEmptyRoster()
{
    QFETCH(bool, changed);
    QFETCH(MessageAnswer, answer);
    QFETCH(bool, dropped);
    QFETCH(QStringList, saved);
    const QString party = openMira(QStringLiteral("party.txt"));
    if (changed) {
        addCharacter("Anna");
        m_dialogs.answerMessage(answer);
        // Yes saves as Save does: asking for the name.
        if (answer == MessageAnswer::Yes)
            m_dialogs.answerFile(party);
    }
    // Rows are numbered from 1; the first row is selected so the snapshot below includes a
    // selection.
    GuiDriver::clickRow(list(), 1);
    const QStringList rows = GuiDriver::rowTexts(list());

    pressKeys(QKeySequence(Qt::CTRL | Qt::Key_N));
    QCOMPARE(m_dialogs.messageTexts(), changed ? QStringList{"Do you want to save?"} : QStringList());
    QCOMPARE(savedNames(party), saved);
    if (!dropped) {
        QCOMPARE(GuiDriver::rowTexts(list()), rows);
        QCOMPARE(window().document().filePath(), party);
        QVERIFY(window().isWindowModified());
        return;
    }
    // A dropped roster leaves nothing behind: no characters, no path, no name in the title, no
    // selection (-1), Edit disabled and a plain tab caption.
    QCOMPARE(m_fixture.roster().RosterCount(), 0);
    QCOMPARE(list()->topLevelItemCount(), 0);
    QCOMPARE(window().document().filePath(), QString());
    QCOMPARE(window().windowTitle(), QStringLiteral("Kestrin"));
    QVERIFY(!window().document().hasUnsavedChanges());
    QCOMPARE(window().CurrentIndex(), -1);
    QVERIFY(!find<QPushButton>(&window(), QStringLiteral("btnEdit"))->isEnabled());
    QCOMPARE(find<QTabWidget>(&window(), QStringLiteral("SSTab1"))->tabText(0), QStringLiteral("Character Entry"));

    // One step takes the roster and its set back.
    QCOMPARE(action("mnuUndo")->text(), QStringLiteral("&Undo New"));
    window().document().history().undo();
    QCOMPARE(GuiDriver::rowTexts(list()), rows);
    QCOMPARE(window().document().filePath(), party);
}

// The Untitled title appears only once there is something to save; undoing back to the empty
// roster removes it.
void TestForm1SaveCommands::untitledRosterShowsTheUnsavedMark()
{
    QCOMPARE(window().windowTitle(), QStringLiteral("Kestrin"));
    QVERIFY(!window().isWindowModified());
    addCharacter("Anna");
    QCOMPARE(window().windowTitle(), QStringLiteral("Untitled[*] - Kestrin"));
    QVERIFY(window().isWindowModified());
    window().document().history().undo();
    QCOMPARE(window().windowTitle(), QStringLiteral("Kestrin"));
    QVERIFY(!window().isWindowModified());
}

void TestForm1SaveCommands::savedNewsLeavesAtTheNextChange()
{
    // The Save to command sets this message.
    auto *bar = find<QStatusBar>(&window(), QStringLiteral("StatusBar1"));
    openMira(QStringLiteral("party.txt"));
    trigger("mnuSaveInPlace");
    QCOMPARE(bar->currentMessage(), QStringLiteral("Saved to party.txt"));
    // It stays while it is true: other commands leave it.
    GuiDriver::clickRow(list(), 1);
    QCOMPARE(bar->currentMessage(), QStringLiteral("Saved to party.txt"));
    // A change to the roster makes the message false, so it is cleared.
    addCharacter("Anna");
    QCOMPARE(bar->currentMessage(), QString());
}

void TestForm1SaveCommands::keys()
{
    QCOMPARE(action("mnuNew")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
    QCOMPARE(action("mnuSaveInPlace")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
    QCOMPARE(action("mnuSaveAs")->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    // Plain Save has no shortcut because Ctrl+S belongs to Save to.
    QCOMPARE(action("mnuSave")->shortcut(), QKeySequence());
    QCOMPARE(action("mnuNew")->text(), QStringLiteral("&New"));
    QCOMPARE(action("mnuSaveAs")->text(), QStringLiteral("Save &As..."));

    openMira(QStringLiteral("party.txt"));
    // Queues a cancel so Save As asks without writing; the Open's question makes this one the
    // second.
    m_dialogs.cancelFile();
    pressKeys(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    QCOMPARE(m_dialogs.fileQuestions().size(), 2);
    QCOMPARE(m_dialogs.fileQuestions().at(1).request.mode, FileRequest::Mode::Save);
}

void TestForm1SaveCommands::fileMenuAccessKeysAreUnique()
{
    openMira(QStringLiteral("party.txt"));
    QStringList keys;
    // Items whose text has no ampersand key are skipped; a repeated key fails and names the item.
    for (const QAction *item : find<QMenu>(&window(), QStringLiteral("mnuFile"))->actions()) {
        const QKeySequence key = QKeySequence::mnemonic(item->text());
        if (!key.isEmpty()) {
            QVERIFY2(!keys.contains(key.toString()), qPrintable(item->text()));
            keys << key.toString();
        }
    }
    // Without this lower bound, a menu whose items mostly lack keys would pass.
    QVERIFY(keys.size() >= 11);
}

QTEST_MAIN(TestForm1SaveCommands)
#include "tst_form1savecommands.moc"
