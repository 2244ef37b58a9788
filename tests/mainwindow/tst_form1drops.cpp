/*
 * Tests what the main window does with things dragged onto it from outside, driving real widgets
 * through GuiDriver on a window built by MainWindowFixture. Each row builds drag data with
 * filesData and drops it on a control found by object name, then checks the fixture's roster,
 * document path, recorded dialogs and widget texts. A single save set dropped on any tab replaces
 * the roster, asking first when there are unsaved changes. A picture dropped on the details tab
 * goes to the selected character, while a picture dropped elsewhere is read as a save set and
 * refused. Several files, a folder, a web address or plain text are refused by the window and left
 * to the controls.
 */
#include "GuiDriver.h"
#include "MainWindowFixture.h"
#include "desktop/RecentFiles.h"
#include "document/RosterDocument.h"
#include "mainwindow/Form1.h"

#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QSettings>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <QUrl>

using GuiDriver::find;

namespace {

const QString PictureMessage = QStringLiteral("Please selected an Amberite to associate with the picture.");
const QString WrongHeader = QStringLiteral("File is not a correctly formated Kestrin save file");

// Files as a file manager drags them: their addresses, and their paths as
// text for programs that take only text.
QMimeData *filesData(const QStringList &paths)
{
    // The caller owns the returned object; dropFile frees it through a unique_ptr.
    auto *data = new QMimeData;
    QList<QUrl> urls;
    for (const QString &path : paths)
        urls << QUrl::fromLocalFile(path);
    data->setUrls(urls);
    // One path per line, so {"/a", "/b"} gives the text "/a\n/b".
    data->setText(paths.join(u'\n'));
    return data;
}

} // namespace

// Files dragged from another program onto the main window.
class TestForm1Drops : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void saveSetDroppedAnywhereOpens_data();
    void saveSetDroppedAnywhereOpens();
    void droppedSaveSetAsksAboutUnsavedChanges();
    void pictureDroppedOnTheDetailsTab_data();
    void pictureDroppedOnTheDetailsTab();
    void pictureDropNeedsASelectedCharacter();
    void pictureDroppedOutsideTheDetailsTabIsNoSaveSet();
    void otherDragsAreLeftToTheControls_data();
    void otherDragsAreLeftToTheControls();

private:
    QWidget *control(const QString &name) const { return find<QWidget>(&m_fixture.window(), name); }
    QTabWidget *tabs() const { return find<QTabWidget>(&m_fixture.window(), QStringLiteral("SSTab1")); }
    // Returns what GuiDriver::drop returns: the tests expect true where the window takes a single
    // local file and false where it refuses the drag.
    bool dropFile(const QString &onto, const QString &path);
    // Anna and Bob, with Bob selected and nothing left unsaved.
    void addTwoAndSelectBob();

    // Built fresh by setUp in init and released by tearDown in cleanup, so no roster, dialog
    // answer or window state carries over between test rows.
    MainWindowFixture m_fixture;
};

void TestForm1Drops::init()
{
    // Wiped before each row so stored settings from an earlier row cannot affect this row's
    // checks, such as the recent-files list.
    QSettings().clear();
    m_fixture.setUp();
}

void TestForm1Drops::cleanup()
{
    m_fixture.tearDown();
}

bool TestForm1Drops::dropFile(const QString &onto, const QString &path)
{
    const std::unique_ptr<QMimeData> data(filesData({path}));
    return GuiDriver::drop(control(onto), *data);
}

void TestForm1Drops::addTwoAndSelectBob()
{
    GuiDriver::addCharacter(&m_fixture.window(), {"Anna", "1", "2", "3", "4", "5"});
    GuiDriver::addCharacter(&m_fixture.window(), {"Bob", "6", "7", "8", "9", "10"});
    // Rows given to clickRow count from 1, so 2 is Bob, who sits at roster index 1.
    GuiDriver::clickRow(find<QTreeWidget>(&m_fixture.window(), QStringLiteral("lstRank")), 2);
    // Marks the document clean, so a later save-set drop does not prompt to save and any unsaved
    // change found afterwards comes from the drop itself.
    m_fixture.window().document().history().setClean();
}

void TestForm1Drops::saveSetDroppedAnywhereOpens_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("onto");
    // Rows cover tabs 0, 1 and 2, and include controls that take text, a disabled box and a plain
    // frame, so no control should keep the drop for itself.
    QTest::newRow("roster list") << 0 << QStringLiteral("lstRank");
    QTest::newRow("a box that takes text") << 0 << QStringLiteral("txtPattern");
    QTest::newRow("a locked box") << 0 << QStringLiteral("txtName");
    QTest::newRow("the frame") << 0 << QStringLiteral("Characterdata");
    QTest::newRow("Bio box") << 1 << QStringLiteral("Bio");
    QTest::newRow("subplot description") << 2 << QStringLiteral("Subplottext");
}

void TestForm1Drops::saveSetDroppedAnywhereOpens()
{
    QFETCH(int, tab);
    QFETCH(QString, onto);
    const QString party = m_fixture.copyMiraSaveSet(QStringLiteral("party.txt"));
    tabs()->setCurrentIndex(tab);
    QVERIFY(dropFile(onto, party));

    QVERIFY(m_fixture.dialogs().messages().isEmpty());
    QCOMPARE(m_fixture.roster().RosterCount(), 1);
    QCOMPARE(m_fixture.roster().at(0).Name, QStringLiteral("Mira"));
    QCOMPARE(m_fixture.window().document().filePath(), party);
    QCOMPARE(RecentFiles().paths(), QStringList{party});
    // The path did not go into the box as text.
    QCOMPARE(find<QLineEdit>(&m_fixture.window(), QStringLiteral("txtPattern"))->text(), QStringLiteral("0"));
    QVERIFY(m_fixture.roster().at(0).BioText.startsWith(QStringLiteral("Raised in exile")));
}

void TestForm1Drops::droppedSaveSetAsksAboutUnsavedChanges()
{
    const QString party = m_fixture.copyMiraSaveSet(QStringLiteral("party.txt"));
    GuiDriver::addCharacter(&m_fixture.window(), {"Anna", "1", "2", "3", "4", "5"});
    // Cancel must leave the current roster and the empty path as they are; the second drop below
    // answers No and discards the changes.
    m_fixture.dialogs().answerMessage(MessageAnswer::Cancel);
    QVERIFY(dropFile(QStringLiteral("lstRank"), party));
    QCOMPARE(m_fixture.dialogs().messageTexts(), QStringList{QStringLiteral("Do you want to save?")});
    QCOMPARE(m_fixture.roster().at(0).Name, QStringLiteral("Anna"));
    QCOMPARE(m_fixture.window().document().filePath(), QString());

    m_fixture.dialogs().answerMessage(MessageAnswer::No);
    QVERIFY(dropFile(QStringLiteral("lstRank"), party));
    QCOMPARE(m_fixture.roster().at(0).Name, QStringLiteral("Mira"));
}

void TestForm1Drops::pictureDroppedOnTheDetailsTab_data()
{
    QTest::addColumn<QString>("onto");
    QTest::newRow("thumbnail") << QStringLiteral("Thumbnail");
    QTest::newRow("Bio box") << QStringLiteral("Bio");
}

// As a picture chosen in Add Picture and confirmed with Ok.
void TestForm1Drops::pictureDroppedOnTheDetailsTab()
{
    QFETCH(QString, onto);
    addTwoAndSelectBob();
    tabs()->setCurrentIndex(1);
    const QString picture = m_fixture.writePicture(QStringLiteral("bob.png"), {40, 30});
    // The roster is marked clean beforehand, so the unsaved-changes check at the end shows that
    // attaching the picture counts as an edit.
    QVERIFY(dropFile(onto, picture));

    QVERIFY(m_fixture.dialogs().messages().isEmpty());
    // The picture goes through the same loading step as one chosen in Add Picture, and the dropped
    // path is the last one loaded.
    QCOMPARE(m_fixture.dialogs().pictureLoads().constLast(), picture);
    QCOMPARE(m_fixture.roster().at(1).ImageFile, picture);
    QCOMPARE(m_fixture.roster().at(0).ImageFile, QString());
    QCOMPARE(find<QLabel>(&m_fixture.window(), QStringLiteral("lblImageFile"))->text(), picture);
    // The Bio box is a drop target here, but the path must not end up in the character's bio text.
    QCOMPARE(m_fixture.roster().at(1).BioText, QString());
    QVERIFY(m_fixture.window().document().hasUnsavedChanges());
}

void TestForm1Drops::pictureDropNeedsASelectedCharacter()
{
    GuiDriver::addCharacter(&m_fixture.window(), {"Anna", "1", "2", "3", "4", "5"});
    // Anna is added but not selected, so the drop has no character to attach the picture to and
    // must show PictureMessage.
    tabs()->setCurrentIndex(1);
    QVERIFY(dropFile(QStringLiteral("Thumbnail"), m_fixture.writePicture(QStringLiteral("a.png"), {8, 8})));
    QCOMPARE(m_fixture.dialogs().messageTexts(), QStringList{PictureMessage});
    QCOMPARE(m_fixture.roster().at(0).ImageFile, QString());
}

void TestForm1Drops::pictureDroppedOutsideTheDetailsTabIsNoSaveSet()
{
    addTwoAndSelectBob();
    // Dropped on the roster list rather than the details tab, the picture is read as a save set;
    // its header does not match, so the two characters stay.
    QVERIFY(dropFile(QStringLiteral("lstRank"), m_fixture.writePicture(QStringLiteral("b.png"), {8, 8})));
    QCOMPARE(m_fixture.dialogs().messageTexts(), QStringList{WrongHeader});
    QCOMPARE(m_fixture.roster().at(1).ImageFile, QString());
    QCOMPARE(m_fixture.roster().RosterCount(), 2);
}

void TestForm1Drops::otherDragsAreLeftToTheControls_data()
{
    QTest::addColumn<QString>("what");
    QTest::newRow("two files") << QStringLiteral("two files");
    QTest::newRow("a folder") << QStringLiteral("folder");
    QTest::newRow("a web address") << QStringLiteral("web");
    QTest::newRow("text") << QStringLiteral("text");
}

void TestForm1Drops::otherDragsAreLeftToTheControls()
{
    QFETCH(QString, what);
    const QString party = m_fixture.copyMiraSaveSet(QStringLiteral("party.txt"));
    // Opens the entry boxes, so the disabled name box becomes able to take the text drop checked
    // at the end.
    GuiDriver::click(&m_fixture.window(), QStringLiteral("AddNew"));
    // This drag data lives on the stack because the helper's single-file form cannot express these
    // cases; the ".dat" file is never created.
    QMimeData data;
    if (what == QStringLiteral("two files"))
        data.setUrls({QUrl::fromLocalFile(party), QUrl::fromLocalFile(party + QStringLiteral(".dat"))});
    else if (what == QStringLiteral("folder"))
        data.setUrls({QUrl::fromLocalFile(m_fixture.path(QString()))});
    else if (what == QStringLiteral("web"))
        data.setUrls({QUrl(QStringLiteral("https://example.org/party.txt"))});
    else
        data.setText(QStringLiteral("Anna"));

    // The window takes none of them; a name box takes text as it always did.
    QCOMPARE(GuiDriver::drop(control(QStringLiteral("lstRank")), data), false);
    // The return value is not checked: a file or folder address may be refused or taken as text by
    // the box, but it must never open a save set.
    GuiDriver::drop(control(QStringLiteral("txtName")), data);
    QVERIFY(m_fixture.dialogs().messages().isEmpty());
    QVERIFY(m_fixture.roster().isEmpty());
    QCOMPARE(m_fixture.window().document().filePath(), QString());
    if (what == QStringLiteral("text"))
        QCOMPARE(find<QLineEdit>(&m_fixture.window(), QStringLiteral("txtName"))->text(), QStringLiteral("Anna"));
}

QTEST_MAIN(TestForm1Drops)
#include "tst_form1drops.moc"
