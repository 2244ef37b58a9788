/*
 * Drives the main window through a fixture and checks the features that come from modules loaded
 * on first use: the Compare window, PDF export and printing, the History window, the Plot Map and
 * music playback. Each test adds characters through the GUI and queues answers for message boxes
 * and file dialogs in ScriptedDialogs before triggering an action. It then inspects the windows,
 * messages and files that result. init reads KESTRIN_MODULE_PATH and sets up a fresh fixture, and
 * cleanup restores that variable and tears the fixture down. This lets tests redirect the path to
 * a folder without modules and check the "not found" messages.
 */
#include "GuiDriver.h"
#include "MainWindowFixture.h"
#include "ScriptedDialogs.h"
#include "document/RosterDocument.h"
#include "mainwindow/Form1.h"
#include "model/Roster.h"
#include "modules/MediaBackend.h"
#include "widgets/ElidedLabel.h"
#include "widgets/MediaPlayer.h"

#include <QAction>
#include <QApplication>
#include <QDataStream>
#include <QFile>
#include <QGraphicsItem>
#include <QGraphicsView>
#include <QLineEdit>
#include <QLabel>
#include <QListWidget>
#include <QMediaPlayer>
#include <QPdfDocument>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <memory>

using GuiDriver::find;

namespace {

// Field lists for the three characters. The tests rely on rank position 2 showing Bram, roster
// slot 1, which is why the export question names Bram after selectRow(2).
const QStringList Anna{"Anna", "3", "Amber", "10", "-2", "4"};
const QStringList Bram{"Bram", "7", "Chaos", "12", "Human", "-1"};
const QStringList Cleo{"Cleo", "strong", "Human", "12", "4", "9"};

// Names the environment variable the window reads to find its module folder. CTest sets it to the
// built modules.
const char ModulePath[] = "KESTRIN_MODULE_PATH";

// Seconds of silence as a WAV file: 8 kHz, 8-bit samples, one channel.
bool writeSilence(const QString &path, int seconds)
{
    // At 8000 one-byte samples a second the data is seconds × 8000 bytes. For example, 10 s gives
    // 80000 bytes and a RIFF size of 80036: 4 for "WAVE", 24 for the fmt chunk and 8 for the data
    // chunk header.
    const quint32 samples = 8000 * seconds;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << quint32(36 + samples);
    out.writeRawData("WAVEfmt ", 8);
    // These are the fmt chunk fields in WAV order: chunk size 16, PCM format 1, one channel, 8000
    // Hz, 8000 bytes a second, block align 1 and 8 bits per sample.
    out << quint32(16) << quint16(1) << quint16(1) << quint32(8000) << quint32(8000) << quint16(1) << quint16(8);
    out.writeRawData("data", 4);
    out << quint32(samples);
    // 8-bit WAV samples are unsigned, so 0x80 is the zero line, which is silence.
    out.writeRawData(QByteArray(qsizetype(samples), char(0x80)).constData(), int(samples));
    // A write that failed partway, such as on a full disk, shows up in the stream's status.
    return out.status() == QDataStream::Ok;
}

} // namespace

// The Compare, Print, History and Plot Map modules loaded by the main window as the program
// loads them, on first use: this test links the window library whole and
// exports it, as the program does, and not the modules' code. CTest points
// KESTRIN_MODULE_PATH at the built modules.
class TestModules : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void compareOpensOnce_data();
    void compareOpensOnce();
    void compareWindowFollowsTheMainWindow();
    void compareWindowClosesWithTheMainWindow();
    void exportPdf_data();
    void exportPdf();
    void exportPdfProposesANameAnyFolderTakes();
    void exportCancelled_data();
    void exportCancelled();
    void nothingToPutOnPaper_data();
    void nothingToPutOnPaper();
    void printAsksForAPrinter();
    void missingModulesAreReported();
    void historyOpensOnceAndClosesWithTheMainWindow();
    void missingHistoryModuleIsReported();
    void plotMapReachesTheMainWindow();
    void missingPlotMapModuleIsReported();
    void musicPlays();
    void missingMediaModuleIsReportedOnce();

private:
    void addThree();
    void selectRow(int position);
    // Fires the main window's action with the given object name directly, so no menu has to be
    // opened.
    void trigger(const char *name) { find<QAction>(&m_fixture.window(), QString::fromLatin1(name))->trigger(); }
    // The Compare windows the main window owns.
    QList<QWidget *> compareWindows() const;
    MediaPlayer *player() const { return find<MediaPlayer>(&m_fixture.window(), QStringLiteral("MediaPlayer1")); }
    QToolButton *playerButton(const char *name) const
    {
        return find<QToolButton>(player(), QString::fromLatin1(name));
    }
    // The music file's name, whole.
    QString musicFileName() const { return find<ElidedLabel>(player(), QStringLiteral("lblMusicFile"))->fullText(); }

    MainWindowFixture m_fixture;
    Roster &m_roster = m_fixture.roster();
    ScriptedDialogs &m_dialogs = m_fixture.dialogs();
    // Holds KESTRIN_MODULE_PATH as it was before the test, so cleanup can undo tests that point it
    // elsewhere.
    QByteArray m_modulePath;
};

void TestModules::init()
{
    m_modulePath = qgetenv(ModulePath);
    // Stops every test early when the variable is unset, as happens outside CTest, since no module
    // could be found.
    QVERIFY(!m_modulePath.isEmpty());
    m_fixture.setUp();
}

void TestModules::cleanup()
{
    // QTest calls cleanup after each test even when it failed, so a redirected module path never
    // leaks into the next test.
    qputenv(ModulePath, m_modulePath);
    m_fixture.tearDown();
}

void TestModules::addThree()
{
    for (const QStringList &character : {Anna, Bram, Cleo})
        GuiDriver::addCharacter(&m_fixture.window(), character);
}

void TestModules::selectRow(int position)
{
    GuiDriver::clickRow(find<QTreeWidget>(&m_fixture.window(), QStringLiteral("lstRank")), position);
}

QList<QWidget *> TestModules::compareWindows() const
{
    // The Compare windows are top-level windows but are still QObject children of the main window,
    // so findChildren finds them by object name.
    return m_fixture.window().findChildren<QWidget *>(QStringLiteral("CompareWindow"));
}

void TestModules::compareOpensOnce_data()
{
    QTest::addColumn<QString>("way");
    // Each row opens Compare a different way, and every way must yield exactly one window.
    QTest::newRow("View menu") << "menu";
    QTest::newRow("button") << "button";
    QTest::newRow("Ctrl+K") << "shortcut";
}

void TestModules::compareOpensOnce()
{
    QFETCH(QString, way);
    addThree();
    selectRow(2);
    const auto ask = [&] {
        if (way == QStringLiteral("menu"))
            trigger("mnuCompare");
        else if (way == QStringLiteral("button"))
            GuiDriver::click(&m_fixture.window(), QStringLiteral("btnCompare"));
        else
            QTest::keyClick(&m_fixture.window(), Qt::Key_K, Qt::ControlModifier);
    };
    ask();
    // No message means the module was found and loaded.
    QCOMPARE(m_dialogs.messageTexts(), QStringList());
    QCOMPARE(compareWindows().size(), 1);
    QWidget *compare = compareWindows().first();
    // The class is checked through the meta-object because the test does not link the module's
    // code.
    QCOMPARE(compare->metaObject()->className(), "CompareWindow");
    QVERIFY(compare->isWindow());
    QVERIFY(compare->isVisible());
    auto *list = find<QListWidget>(compare, QStringLiteral("lstCharacters"));
    QCOMPARE(list->count(), 3);
    // The selected character at rank position 2 is list item 1, and it arrives ticked.
    QCOMPARE(list->item(1)->checkState(), Qt::Checked);

    // A second request reuses the open window rather than adding another.
    ask();
    QCOMPARE(compareWindows(), QList<QWidget *>{compare});
}

// The window from the module observes the very document the main window
// edits: one roster document class, one set of signals.
void TestModules::compareWindowFollowsTheMainWindow()
{
    addThree();
    selectRow(2);
    trigger("mnuCompare");
    QWidget *compare = compareWindows().first();
    auto *table = find<QTableWidget>(compare, QStringLiteral("tblComparison"));
    // One column is shown for the one ticked character. Deleting that character in the main window
    // removes the column and shrinks the list from 3 to 2.
    QCOMPARE(table->columnCount(), 1);
    GuiDriver::click(&m_fixture.window(), QStringLiteral("btnDelete"));
    QCOMPARE(table->columnCount(), 0);
    QCOMPARE(find<QListWidget>(compare, QStringLiteral("lstCharacters"))->count(), 2);
}

void TestModules::compareWindowClosesWithTheMainWindow()
{
    addThree();
    trigger("mnuCompare");
    // The QPointer turns null when the window is destroyed, so the check below never touches a
    // dangling pointer.
    const QPointer<QWidget> compare = compareWindows().first();
    // This queues No for the question the main window asks as it closes, so close() goes ahead and
    // returns true.
    m_dialogs.answerMessage(MessageAnswer::No);
    QVERIFY(m_fixture.window().close());
    // QTRY_VERIFY polls until the window is gone, in case its deletion happens after close()
    // returns.
    QTRY_VERIFY(compare.isNull());
}

void TestModules::exportPdf_data()
{
    // An answer of 0 means no question is expected: with nothing selected, the export goes
    // straight to the file dialog with all sheets.
    QTest::addColumn<int>("selectedRow");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("proposed");
    QTest::addColumn<QStringList>("sheets");
    QTest::newRow("the selected character") << 2 << int(MessageAnswer::Yes) << "Bram.pdf" << QStringList{"Bram"};
    QTest::newRow("the whole roster") << 2 << int(MessageAnswer::No) << "Character sheets.pdf"
                                      << QStringList{"Anna", "Bram", "Cleo"};
    QTest::newRow("none selected") << 0 << 0 << "Character sheets.pdf" << QStringList{"Anna", "Bram", "Cleo"};
}

void TestModules::exportPdf()
{
    QFETCH(int, selectedRow);
    QFETCH(int, answer);
    QFETCH(QString, proposed);
    QFETCH(QStringList, sheets);
    addThree();
    if (selectedRow > 0)
        selectRow(selectedRow);
    // Answers are queued before the trigger because the dialogs open and are answered inside the
    // action.
    if (answer != 0)
        m_dialogs.answerMessage(MessageAnswer(answer));
    const QString path = m_fixture.path(QStringLiteral("sheets.pdf"));
    m_dialogs.answerFile(path);
    trigger("mnuExportPdf");

    if (answer != 0) {
        QCOMPARE(m_dialogs.messages().size(), 1);
        const ScriptedDialogs::Message question = m_dialogs.messages().first();
        // The question counts the whole roster, 3 here, for the No choice.
        QCOMPARE(question.text, QStringLiteral("Export only the sheet of Bram?\n\nYes: only Bram's sheet.\n"
                                               "No: the sheets of all 3 characters of the roster."));
        QCOMPARE(question.buttons, MessageButtons::YesNoCancel);
    } else {
        QCOMPARE(m_dialogs.messages().size(), 0);
    }
    const FileRequest request = m_dialogs.fileQuestions().at(0).request;
    QCOMPARE(request.mode, FileRequest::Mode::Save);
    QCOMPARE(request.fileName, proposed);
    QCOMPARE(request.filter, QStringLiteral("PDF files (*.pdf)"));
    QCOMPARE(request.defaultSuffix, QStringLiteral("pdf"));

    // The written file is read back: one page per sheet in roster order, each starting with the
    // character's name.
    QPdfDocument pdf;
    QCOMPARE(pdf.load(path), QPdfDocument::Error::None);
    QCOMPARE(pdf.pageCount(), sheets.size());
    for (int page = 0; page < sheets.size(); ++page)
        QVERIFY(pdf.getAllText(page).text().startsWith(sheets.at(page)));
}

// Only a save set brings a name longer than the entry form takes; the
// proposed file name is cut to that length.
void TestModules::exportPdfProposesANameAnyFolderTakes()
{
    addThree();
    // 300 characters set directly in the roster, bypassing the entry form. The proposal is cut to
    // 50, which is 100 UTF-8 bytes plus ".pdf", within the usual 255-byte limit on a file name.
    m_roster.at(1).Name = QString(300, u'é');
    selectRow(2);
    m_dialogs.answerMessage(MessageAnswer::Yes);
    // Cancelling the file dialog means no PDF is written, and only the proposed name is checked.
    m_dialogs.cancelFile();
    trigger("mnuExportPdf");
    QCOMPARE(m_dialogs.fileQuestions().at(0).request.fileName, QString(50, u'é') + QStringLiteral(".pdf"));
}

void TestModules::exportCancelled_data()
{
    QTest::addColumn<bool>("atTheQuestion");
    QTest::newRow("at the question") << true;
    QTest::newRow("in the file dialog") << false;
}

void TestModules::exportCancelled()
{
    QFETCH(bool, atTheQuestion);
    addThree();
    selectRow(1);
    if (atTheQuestion) {
        m_dialogs.answerMessage(MessageAnswer::Cancel);
    } else {
        m_dialogs.answerMessage(MessageAnswer::Yes);
        m_dialogs.cancelFile();
    }
    trigger("mnuExportPdf");
    // A cancel at the question means the file dialog never appears, and a cancel in the dialog
    // means it appeared once. Either way only the question was shown and no PDF exists.
    QCOMPARE(m_dialogs.fileQuestions().size(), atTheQuestion ? 0 : 1);
    QCOMPARE(m_dialogs.messages().size(), 1);
    QVERIFY(QDir(m_fixture.folder()).entryList({QStringLiteral("*.pdf")}).isEmpty());
}

void TestModules::nothingToPutOnPaper_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("message");
    QTest::newRow("print") << "mnuPrint" << "There are no characters to print.";
    QTest::newRow("export") << "mnuExportPdf" << "There are no characters to export.";
}

void TestModules::nothingToPutOnPaper()
{
    QFETCH(QString, command);
    QFETCH(QString, message);
    // With an empty roster both commands refuse with a message before asking for a file.
    trigger(command.toLatin1().constData());
    QCOMPARE(m_dialogs.messageTexts(), QStringList{message});
    QVERIFY(m_dialogs.fileQuestions().isEmpty());
}

// Print shows Qt's print dialog; cancelling it prints nothing and says
// nothing.
void TestModules::printAsksForAPrinter()
{
    addThree();
    QString asked;
    // The print dialog is modal and blocks inside trigger(). This zero-delay timer runs from that
    // dialog's event loop, records its title and closes it, which cancels printing. If no modal
    // dialog appeared, asked stays empty.
    QTimer::singleShot(0, this, [&asked] {
        if (QWidget *dialog = QApplication::activeModalWidget()) {
            asked = dialog->windowTitle();
            dialog->close();
        }
    });
    trigger("mnuPrint");
    QCOMPARE(asked, QStringLiteral("Print Character Sheets"));
    QCOMPARE(m_dialogs.messages().size(), 0);
}

void TestModules::missingModulesAreReported()
{
    addThree();
    // The fixture's folder holds no modules, so each command reports the module by file name and
    // the folder it searched.
    qputenv(ModulePath, m_fixture.folder().toLocal8Bit());
    trigger("mnuCompare");
    trigger("mnuPrint");
    const QStringList messages = m_dialogs.messageTexts();
    QCOMPARE(messages.size(), 2);
    QVERIFY2(messages.at(0).startsWith(QStringLiteral(
                 "The Compare window cannot be opened. The module libkestrin_compare.so was not found in ")),
             qPrintable(messages.at(0)));
    // The folder appears with native separators and a closing period.
    QVERIFY(messages.at(0).endsWith(QDir::toNativeSeparators(m_fixture.folder()) + u'.'));
    QVERIFY2(messages.at(1).startsWith(QStringLiteral(
                 "Character sheets cannot be made. The module libkestrin_print.so was not found in ")),
             qPrintable(messages.at(1)));
    QVERIFY(compareWindows().isEmpty());
}

// The History module, with the history of the set just saved.
void TestModules::historyOpensOnceAndClosesWithTheMainWindow()
{
    addThree();
    // The queued file answers the save dialog. Saving first gives the History window one save to
    // show.
    m_dialogs.answerFile(m_fixture.path(QStringLiteral("party.txt")));
    trigger("mnuSave");
    trigger("mnuHistory");
    // The second trigger must reuse the open History window.
    trigger("mnuHistory");
    const QList<QWidget *> windows = m_fixture.window().findChildren<QWidget *>(QStringLiteral("HistoryWindow"));
    QCOMPARE(windows.size(), 1);
    const QPointer<QWidget> history = windows.first();
    QVERIFY(history->isWindow());
    QVERIFY(history->isVisible());
    QCOMPARE(find<QListWidget>(history, QStringLiteral("lstSaves"))->count(), 1);
    QCOMPARE(find<QListWidget>(history, QStringLiteral("lstHistoryCharacters"))->count(), 3);
    m_dialogs.answerMessage(MessageAnswer::No);
    QVERIFY(m_fixture.window().close());
    QTRY_VERIFY(history.isNull());
}

void TestModules::missingHistoryModuleIsReported()
{
    qputenv(ModulePath, m_fixture.folder().toLocal8Bit());
    trigger("mnuHistory");
    const QStringList messages = m_dialogs.messageTexts();
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages.at(0).startsWith(QStringLiteral(
                 "The History window cannot be opened. The module libkestrin_historywindow.so was not found in ")),
             qPrintable(messages.at(0)));
    QVERIFY(m_fixture.window().findChildren<QWidget *>(QStringLiteral("HistoryWindow")).isEmpty());
}

// The map's nodes reach the main window: a click on a character selects
// it, a double-click on a plot puts its term into the filter box.
void TestModules::plotMapReachesTheMainWindow()
{
    addThree();
    // The roster is changed through the document's edit, so the change goes out as a document
    // change. Slots 0 and 2, Anna and Cleo, share the subplot "The Exile".
    m_fixture.window().document().edit(QStringLiteral("Subplots"), [](Roster &roster) {
        for (int slot : {0, 2}) {
            roster.at(slot).SubplotCount = 1;
            roster.at(slot).SubplotNames[1] = QStringLiteral("The Exile");
        }
    });
    trigger("mnuPlotMap");
    // Triggered twice, yet only one frmPlotMap may exist.
    trigger("mnuPlotMap");
    QCOMPARE(m_dialogs.messageTexts(), QStringList());
    const QList<QWidget *> windows = m_fixture.window().findChildren<QWidget *>(QStringLiteral("frmPlotMap"));
    QCOMPARE(windows.size(), 1);
    QVERIFY(windows.first()->isVisible());
    auto *view = find<QGraphicsView>(windows.first(), QStringLiteral("viewPlotMap"));
    // Returns the first scene item whose tooltip starts with the text, or nullptr. A null result
    // is how a node's absence is checked.
    const auto nodeTold = [view](const QString &tip) -> QGraphicsItem * {
        for (QGraphicsItem *item : view->scene()->items())
            if (item->toolTip().startsWith(tip))
                return item;
        return nullptr;
    };
    QVERIFY(nodeTold(QStringLiteral("Bram")));
    // mapFromScene converts the node's scene position into viewport coordinates for the click.
    // Cleo's node selects rank position 2.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->mapFromScene(nodeTold(QStringLiteral("Cleo"))->pos()));
    QCOMPARE(m_fixture.window().CurrentIndex(), 2);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {},
                       view->mapFromScene(nodeTold(QStringLiteral("The Exile"))->pos()));
    QCOMPARE(find<QLineEdit>(&m_fixture.window(), QStringLiteral("txtFilter"))->text(),
             QStringLiteral("Subplot=\"The Exile\""));

    // The map follows the filter as it is typed.
    find<QLineEdit>(&m_fixture.window(), QStringLiteral("txtFilter"))->setText(QStringLiteral("Anna"));
    // QTRY_VERIFY waits for the map to drop Bram's node after the filter text changes.
    QTRY_VERIFY(!nodeTold(QStringLiteral("Bram")));
    QVERIFY(nodeTold(QStringLiteral("Anna")));
}

void TestModules::missingPlotMapModuleIsReported()
{
    qputenv(ModulePath, m_fixture.folder().toLocal8Bit());
    trigger("mnuPlotMap");
    const QStringList messages = m_dialogs.messageTexts();
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages.at(0).startsWith(QStringLiteral(
                 "The plot map is not installed. The module libkestrin_plotmap.so was not found in ")),
             qPrintable(messages.at(0)));
    QVERIFY(m_fixture.window().findChildren<QWidget *>(QStringLiteral("frmPlotMap")).isEmpty());
}

// Selecting a character plays its music through the Media module: the
// buttons, the time and the slider follow the real player.
void TestModules::musicPlays()
{
    addThree();
    const QString song = m_fixture.path(QStringLiteral("theme.wav"));
    QVERIFY(writeSilence(song, 10));
    // Roster slot 1 is the character shown at rank position 2.
    m_roster.at(1).MusicFile = song;
    // No backend exists until a character with music is first selected.
    QVERIFY(!player()->hasBackend());

    selectRow(2);
    QCOMPARE(m_dialogs.messageTexts(), QStringList());
    QVERIFY(player()->hasBackend());
    const auto backends = player()->findChildren<MediaBackend *>();
    QCOMPARE(backends.size(), 1);
    // The class name shows the backend comes from the Media module.
    QCOMPARE(backends.first()->metaObject()->className(), "MultimediaBackend");
    QCOMPARE(musicFileName(), QStringLiteral("theme.wav"));
    // Playback starts asynchronously, so the test waits. While playing, Pause and Stop are enabled
    // and Play is not.
    QTRY_VERIFY(playerButton("btnPause")->isEnabled());
    QVERIFY(!playerButton("btnPlay")->isEnabled());
    QVERIFY(playerButton("btnStop")->isEnabled());
    // The 10-second file shows as " / 0:10", and the slider counts milliseconds up to 10000.
    QTRY_VERIFY(find<QLabel>(player(), QStringLiteral("lblMusicTime"))->text().endsWith(QStringLiteral(" / 0:10")));
    auto *slider = find<QSlider>(player(), QStringLiteral("sldMusicPosition"));
    QVERIFY(slider->isEnabled());
    QCOMPARE(slider->maximum(), 10000);

    GuiDriver::click(player(), QStringLiteral("btnPause"));
    QTRY_VERIFY(playerButton("btnPlay")->isEnabled());
    QVERIFY(!playerButton("btnPause")->isEnabled());
    QVERIFY(playerButton("btnStop")->isEnabled());

    // Letting go of the slider half-way moves the music there.
    const auto *music = backends.first()->findChild<QMediaPlayer *>();
    QVERIFY(music);
    const QPoint middle = slider->rect().center();
    // A press near the left edge, a drag to the centre and a release. On a 10000 ms slider the
    // centre is about 5000, so held above 2000 shows the drag moved it, and the player must come
    // within 500 ms of that value.
    QTest::mousePress(slider, Qt::LeftButton, {}, QPoint(2, middle.y()));
    QTest::mouseMove(slider, middle);
    QTest::mouseRelease(slider, Qt::LeftButton, {}, middle);
    const int held = slider->sliderPosition();
    QVERIFY(held > 2000);
    QTRY_VERIFY2(qAbs(music->position() - held) < 500, qPrintable(QString::number(music->position())));

    // Stop disables itself and enables Play again.
    GuiDriver::click(player(), QStringLiteral("btnStop"));
    QTRY_VERIFY(!playerButton("btnStop")->isEnabled());
    QVERIFY(playerButton("btnPlay")->isEnabled());
}

// Without the module the program goes on: the character is selected as any
// other and its music shown, but it cannot be played, and the user is told
// why once.
void TestModules::missingMediaModuleIsReportedOnce()
{
    addThree();
    // Slots 0 and 1 each get a one-second file, at positions 1 and 2.
    for (int slot : {0, 1}) {
        m_roster.at(slot).MusicFile = m_fixture.path(QStringLiteral("song%1.wav").arg(slot));
        QVERIFY(writeSilence(m_roster.at(slot).MusicFile, 1));
    }
    qputenv(ModulePath, m_fixture.folder().toLocal8Bit());

    selectRow(1);
    const QStringList messages = m_dialogs.messageTexts();
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages.at(0).startsWith(
                 QStringLiteral("Music cannot be played. The module libkestrin_media.so was not found in ")),
             qPrintable(messages.at(0)));
    QVERIFY(messages.at(0).endsWith(QDir::toNativeSeparators(m_fixture.folder()) + u'.'));
    // The window stays usable: Delete is enabled for the selected character.
    QVERIFY(find<QPushButton>(&m_fixture.window(), QStringLiteral("btnDelete"))->isEnabled());
    QCOMPARE(musicFileName(), QStringLiteral("song0.wav"));
    QVERIFY(!playerButton("btnPlay")->isEnabled());
    QVERIFY(!player()->hasBackend());

    selectRow(2);
    // The second selection adds no message, so the list still holds the single message from the
    // first.
    QCOMPARE(m_dialogs.messageTexts(), messages);
    QCOMPARE(musicFileName(), QStringLiteral("song1.wav"));
}

QTEST_MAIN(TestModules)
#include "tst_modules.moc"
