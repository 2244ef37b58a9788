/*
 * Drives a PlotMapWindow built over a RosterDocument, a ScriptedDialogs and a ShownRoster whose
 * three answers read and record this fixture's fields: m_shownSlots says which slots are shown,
 * clicks on characters land in m_selected, and filter texts in m_filterTexts. Each test changes
 * m_roster or m_shownSlots, calls open() or graph() (after signalling shownChanged when the shown
 * slots change), then reads the scene: MapNode items for characters and plots, and two path items
 * holding all the straight edges. ScriptedDialogs answers Save Map's file question and collects
 * messages. cleanup() waits for picture reading, tears the objects down in reverse order of
 * building and checks that every scripted answer was used.
 */
#include "ScriptedDialogs.h"
#include "SilentPipe.h"
#include "document/RosterDocument.h"
#include "document/ShownRoster.h"
#include "model/Roster.h"
#include "plotmap/MapNode.h"
#include "plotmap/PlotMapView.h"
#include "plotmap/PlotMapWindow.h"

#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QGraphicsPathItem>
#include <QGuiApplication>
#include <QImage>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Subplot arrays are filled from index 1, one entry per name and description pair.
CharacterRecord character(const QString &name, const QList<std::pair<QString, QString>> &subplots)
{
    CharacterRecord record;
    record.Name = name;
    record.SubplotCount = qint16(subplots.size());
    for (int k = 1; k <= subplots.size(); ++k) {
        record.SubplotNames[std::size_t(k)] = subplots.at(k - 1).first;
        record.SubplotText[std::size_t(k)] = subplots.at(k - 1).second;
    }
    return record;
}

} // namespace

// The Plot Map window over a roster and a list that shows some of it: the
// nodes and edges drawn, the plots of one character, the tips, clicks and
// double-clicks handed to the main window, following the roster and the
// filter, the pictures, Save Map and Copy.
class TestPlotMapWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void nodesAndEdgesOfAKnownRoster();
    void plotsOfOneCharacterLighterAndHidden();
    void plotTipTellsTheDescriptionsCut();
    void clickSelectsTheCharacter();
    void doubleClickFiltersToThePlot_data();
    void doubleClickFiltersToThePlot();
    void followsTheFilterAndTheRoster();
    void nodesThatStayKeepTheirPlaces();
    void picturesThatCannotBeReadLeaveTheMonogram();
    void millionCharacterNamesAreCut();
    void saveMap_data();
    void saveMap();
    void copyPutsThePictureOnTheClipboard();
    void zoomAndFit();
    void aLargeMapOpensReadable();

private:
    void open();
    QList<MapNode *> nodes() const;
    MapNode *node(const QString &label) const;
    // The straight lines drawn: shared plots' first, then the lighter ones.
    std::pair<int, int> edgeCounts() const;
    // Found by object name each time, so it stays valid after the window rebuilds its contents.
    PlotMapView *view() const { return m_window->findChild<PlotMapView *>(QStringLiteral("viewPlotMap")); }
    QStringList labels() const;

    Roster m_roster;
    std::unique_ptr<RosterDocument> m_document;
    ScriptedDialogs m_dialogs;
    // Returned by the ShownRoster's first answer whenever the window asks which slots are shown.
    std::vector<int> m_shownSlots;
    // Slots the window asked to select, in call order.
    QList<int> m_selected;
    // Texts the window asked to filter by, in call order.
    QStringList m_filterTexts;
    std::unique_ptr<ShownRoster> m_shown;
    std::unique_ptr<PlotMapWindow> m_window;
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestPlotMapWindow::init()
{
    // Anna and Bram share The Exile, Anna and Cleo The Black Road, and Bram alone has Feud.
    m_roster = Roster();
    m_roster.append(character("Anna", {{"The Exile", "Sent away"}, {"The Black Road", "Walked it"}}));
    m_roster.append(character("Bram", {{"the  exile ", "Followed her"}, {"Feud", "With Cleo"}}));
    m_roster.append(character("Cleo", {{"The Black Road ", "Guards it"}}));
    m_shownSlots = {0, 1, 2};
    m_selected.clear();
    m_filterTexts.clear();
    m_dialogs.clear();
    m_document = std::make_unique<RosterDocument>(m_roster);
    // The three answers are the shown slots, a slot to select and a filter text.
    m_shown = std::make_unique<ShownRoster>(
        ShownRoster::Answers{[this] { return m_shownSlots; }, [this](int slot) { m_selected << slot; },
                             [this](const QString &text) { m_filterTexts << text; }},
        nullptr);
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestPlotMapWindow::cleanup()
{
    // Waiting first means no picture read is still running when the window goes.
    if (m_window)
        m_window->pictures().waitForReading();
    // The window was built over the shown roster and the document, so it is destroyed before them.
    m_window.reset();
    m_shown.reset();
    m_document.reset();
    // Every scripted answer must have been used by the test.
    QCOMPARE(m_dialogs.unusedAnswers(), 0);
}

void TestPlotMapWindow::open()
{
    m_window = std::make_unique<PlotMapWindow>(*m_document, m_dialogs, *m_shown);
    // With delete-on-close off, only the unique_ptr ever deletes the window.
    m_window->setAttribute(Qt::WA_DeleteOnClose, false);
    m_window->show();
    // Waiting for exposure lets the view get its real size before tests read zoom or map clicks.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

QList<MapNode *> TestPlotMapWindow::nodes() const
{
    QList<MapNode *> found;
    for (QGraphicsItem *item : m_window->scene().items(Qt::AscendingOrder)) {
        // The type check lets the static_cast be used; edges and other items are skipped.
        if (item->type() == MapNode::Type)
            found << static_cast<MapNode *>(item);
    }
    return found;
}

MapNode *TestPlotMapWindow::node(const QString &label) const
{
    for (MapNode *found : nodes()) {
        if (found->label() == label)
            return found;
    }
    return nullptr;
}

QStringList TestPlotMapWindow::labels() const
{
    QStringList found;
    for (MapNode *each : nodes())
        found << QStringLiteral("%1 %2").arg(each->kind() == MapNode::Kind::Character ? "character" : "plot",
                                             each->label());
    // Sorted so comparisons do not depend on scene order.
    found.sort();
    return found;
}

std::pair<int, int> TestPlotMapWindow::edgeCounts() const
{
    QList<int> counts;
    for (QGraphicsItem *item : m_window->scene().items(Qt::AscendingOrder)) {
        if (auto *path = qgraphicsitem_cast<QGraphicsPathItem *>(item))
            counts << path->path().elementCount() / 2;
    }
    // Anything other than exactly two path items is reported as -1, -1 so the comparison fails
    // visibly.
    if (counts.size() != 2)
        return {-1, -1};
    // The lighter edges are dashed.
    const auto *first = qgraphicsitem_cast<QGraphicsPathItem *>(m_window->scene().items(Qt::AscendingOrder).first());
    // If the first item is dashed it holds the lighter edges, so the counts are swapped to keep
    // shared edges first.
    return first && first->pen().style() == Qt::DashLine ? std::pair(counts[1], counts[0])
                                                          : std::pair(counts[0], counts[1]);
}

void TestPlotMapWindow::nodesAndEdgesOfAKnownRoster()
{
    open();
    QCOMPARE(labels(), QStringList({"character Anna", "character Bram", "character Cleo", "plot Feud",
                                    "plot The Black Road", "plot The Exile"}));
    // Four shared edges, Anna and Bram to The Exile and Anna and Cleo to The Black Road, and one
    // light edge, Bram to Feud.
    QCOMPARE(edgeCounts(), std::pair(4, 1));
    QCOMPARE(node("Bram")->index(), 1);
    // No node on another.
    const QList<MapNode *> all = nodes();
    for (qsizetype i = 0; i < all.size(); ++i) {
        for (qsizetype j = i + 1; j < all.size(); ++j)
            QVERIFY2(!all[i]->sceneBoundingRect().adjusted(1, 1, -1, -1).intersects(all[j]->sceneBoundingRect()),
                     qPrintable(all[i]->label() + u'/' + all[j]->label()));
    }
}

void TestPlotMapWindow::plotsOfOneCharacterLighterAndHidden()
{
    open();
    // Feud has one character and is drawn light; The Exile has two.
    QVERIFY(node("Feud")->isLight());
    QVERIFY(!node("The Exile")->isLight());
    // Toggling the lone-plots box removes Feud once the map is rebuilt.
    m_window->findChild<QCheckBox *>(QStringLiteral("chkLonePlots"))->click();
    m_window->graph();
    QVERIFY(!node("Feud"));
    // Three characters and two plots remain; Bram stays even though his lone plot is gone.
    QCOMPARE(nodes().size(), 5);
    QCOMPARE(edgeCounts(), std::pair(4, 0));
}

void TestPlotMapWindow::plotTipTellsTheDescriptionsCut()
{
    // The expected tip drops the empty line and stops after three lines with an ellipsis, so the
    // 300 x's never show.
    m_roster.at(0).SubplotText[1] = QStringLiteral("One\nTwo\n\nThree\nFour\n") + QString(300, u'x');
    open();
    const QString tip = node("The Exile")->toolTip();
    QCOMPARE(tip, QStringLiteral("The Exile\n\nAnna: One\nTwo\nThree\u2026\n\nBram: Followed her"));
    m_roster.at(1).SubplotText[1] = QString(500, u'y');
    // The text was changed on m_roster directly; this edit changes an unrelated field so the
    // document reports a change.
    m_document->edit(QStringLiteral("Change Bram"), [](Roster &roster) { roster.at(1).Luck = 1; });
    m_window->graph();
    // A single long line is cut to 100 characters followed by an ellipsis.
    QVERIFY(node("The Exile")->toolTip().endsWith(QStringLiteral("Bram: ") + QString(100, u'y') + QChar(0x2026)));
}

void TestPlotMapWindow::clickSelectsTheCharacter()
{
    open();
    // Node positions are scene points, mapped to viewport points for the mouse.
    for (const QString &name : {QStringLiteral("Cleo"), QStringLiteral("Anna")})
        QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, view()->mapFromScene(node(name)->pos()));
    // A plot is no character.
    QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, view()->mapFromScene(node("Feud")->pos()));
    // Slots come in click order, 2 then 0; the click on Feud selected nothing.
    QCOMPARE(m_selected, QList<int>({2, 0}));
    // A drag pans and selects nothing.
    const QPoint from = view()->mapFromScene(node("Bram")->pos());
    QTest::mousePress(view()->viewport(), Qt::LeftButton, {}, from);
    QTest::mouseMove(view()->viewport(), from + QPoint(40, 30));
    // The press and release are 40 by 30 pixels apart, which counts as a drag.
    QTest::mouseRelease(view()->viewport(), Qt::LeftButton, {}, from + QPoint(40, 30));
    QCOMPARE(m_selected, QList<int>({2, 0}));
}

void TestPlotMapWindow::doubleClickFiltersToThePlot_data()
{
    QTest::addColumn<QString>("plot");
    QTest::addColumn<QString>("term");
    // The term quotes the plot's simplified name, doubling any quote inside it.
    QTest::newRow("plain") << "The Exile" << "Subplot=\"The Exile\"";
    QTest::newRow("quotes doubled") << "Say \"Hi\" twice" << "Subplot=\"Say \"\"Hi\"\" twice\"";
    QTest::newRow("blanks as one") << "  Black   Road " << "Subplot=\"Black Road\"";
}

void TestPlotMapWindow::doubleClickFiltersToThePlot()
{
    QFETCH(QString, plot);
    QFETCH(QString, term);
    // Cleo's first subplot takes the row's name, so that plot exists under its simplified name.
    m_roster.at(2).SubplotNames[1] = plot;
    open();
    MapNode *target = node(plot.simplified());
    QVERIFY(target);
    QTest::mouseDClick(view()->viewport(), Qt::LeftButton, {}, view()->mapFromScene(target->pos()));
    QCOMPARE(m_filterTexts, QStringList{term});
    // A character's node filters nothing.
    QTest::mouseDClick(view()->viewport(), Qt::LeftButton, {}, view()->mapFromScene(node("Anna")->pos()));
    QCOMPARE(m_filterTexts.size(), 1);
}

void TestPlotMapWindow::followsTheFilterAndTheRoster()
{
    open();
    // With Bram hidden, The Exile has only Anna and turns light, and Feud disappears.
    m_shownSlots = {0, 2};
    emit m_shown->shownChanged();
    m_window->graph();
    QCOMPARE(labels(), QStringList({"character Anna", "character Cleo", "plot The Black Road", "plot The Exile"}));
    QVERIFY(node("The Exile")->isLight());

    m_document->edit(QStringLiteral("Add Dara"), [](Roster &roster) {
        // "THE EXILE" matches The Exile, so with Dara shown it is shared again: Anna and Dara to
        // The Exile, Anna and Cleo to The Black Road, four shared edges and none light.
        roster.append(character("Dara", {{"THE EXILE", "Returned"}}));
    });
    m_shownSlots = {0, 2, 3};
    emit m_shown->shownChanged();
    m_window->graph();
    QVERIFY(node("Dara"));
    QVERIFY(!node("The Exile")->isLight());
    QCOMPARE(edgeCounts(), std::pair(4, 0));

    // Undo removes Dara; the shown slots are reset by hand because they come from the fixture.
    m_document->history().undo();
    m_shownSlots = {0, 2};
    emit m_shown->shownChanged();
    m_window->graph();
    QVERIFY(!node("Dara"));
}

void TestPlotMapWindow::nodesThatStayKeepTheirPlaces()
{
    // Thirty extras spread over seven plots by i % 7, with every one of the 33 characters shown.
    for (int i = 0; i < 30; ++i)
        m_roster.append(character(QStringLiteral("Extra %1").arg(i), {{QStringLiteral("Plot %1").arg(i % 7), "x"}}));
    m_shownSlots.clear();
    for (int slot = 0; slot < m_roster.RosterCount(); ++slot)
        m_shownSlots.push_back(slot);
    open();
    QHash<QString, QPointF> before;
    // Positions are keyed by node key, which stays the same between rebuilds.
    for (MapNode *each : nodes())
        before.insert(each->key(), each->pos());
    // A change that leaves the map as it was moves nothing.
    m_document->edit(QStringLiteral("Change Anna"), [](Roster &roster) { roster.at(0).Luck = 3; });
    m_window->graph();
    for (MapNode *each : nodes())
        QCOMPARE(each->pos(), before.value(each->key()));
    // One more character: the others stay near where they were.
    m_document->edit(QStringLiteral("Add Dara"), [](Roster &roster) {
        roster.append(character("Dara", {{"Plot 1", "y"}}));
    });
    // Dara is the last slot after the edit, so her slot is RosterCount() - 1.
    m_shownSlots.push_back(m_roster.RosterCount() - 1);
    emit m_shown->shownChanged();
    m_window->graph();
    double moved = 0;
    for (MapNode *each : nodes()) {
        if (before.contains(each->key()))
            moved += QLineF(each->pos(), before.value(each->key())).length();
    }
    // The nodes that were already there move less than one character node's width on average.
    QVERIFY2(moved / before.size() < MapNode::sizeOf(MapNode::Kind::Character).width(), qPrintable(QString::number(moved)));
}

void TestPlotMapWindow::picturesThatCannotBeReadLeaveTheMonogram()
{
    // Four pictures: a valid PNG, a file whose first bytes look like a JPEG but hold text, a pipe
    // that the reader must never open, and a file that does not exist.
    const QString good = m_dir->filePath(QStringLiteral("anna.png"));
    QImage picture(120, 90, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    QVERIFY(picture.save(good));
    const QString broken = m_dir->filePath(QStringLiteral("bram.jpg"));
    QFile file(broken);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("\xff\xd8\xff\xe0 not a picture after all");
    file.close();
    SilentPipe pipe(m_dir->filePath(QStringLiteral("cleo.png")));
    QVERIFY(pipe.isValid());
    m_roster.append(character("Dara", {}));
    m_roster.at(0).ImageFile = good;
    m_roster.at(1).ImageFile = broken;
    m_roster.at(2).ImageFile = m_dir->filePath(QStringLiteral("cleo.png"));
    m_roster.at(3).ImageFile = m_dir->filePath(QStringLiteral("missing.png"));
    m_shownSlots = {0, 1, 2, 3};
    open();
    m_window->pictures().waitForReading();
    // The read result may arrive through the event loop, so the check retries until it does.
    QTRY_VERIFY(node("Anna")->hasPicture());
    QVERIFY(!node("Bram")->hasPicture());
    QVERIFY(!node("Cleo")->hasPicture());
    QVERIFY(!node("Dara")->hasPicture());
    // Nothing was opened on the pipe, so reading never tried to consume it.
    QVERIFY(!pipe.wasOpened());
    // Kept: a rebuild shows it at once.
    m_document->edit(QStringLiteral("Change Anna"), [](Roster &roster) { roster.at(0).Luck = 3; });
    m_window->graph();
    QVERIFY(node("Anna")->hasPicture());
}

void TestPlotMapWindow::millionCharacterNamesAreCut()
{
    const QString longName = QString(1'000'000, u'n');
    // Anna's name and the plot name shared by Anna and Bram are each a million characters.
    const QString longPlot = QString(1'000'000, u'p');
    m_roster.at(0).Name = longName;
    m_roster.at(0).SubplotNames[1] = longPlot;
    m_roster.at(1).SubplotNames[1] = longPlot;
    open();
    QList<MapNode *> cut;
    for (MapNode *each : nodes()) {
        QVERIFY(each->label().size() < 1000);
        if (each->label().endsWith(QChar(0x2026)))
            cut << each;
    }
    // Two labels end in an ellipsis: Anna's node and the shared plot's node.
    QCOMPARE(cut.size(), 2);
    for (MapNode *each : cut)
        QVERIFY(each->toolTip().size() < 3000);
}

void TestPlotMapWindow::saveMap_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("PNG") << "map.png";
    QTest::newRow("SVG") << "map.svg";
}

void TestPlotMapWindow::saveMap()
{
    QFETCH(QString, name);
    open();
    const QString path = m_dir->filePath(name);
    // The scripted answer to the save dialog's file question.
    m_dialogs.answerFile(path);
    m_window->findChild<QPushButton *>(QStringLiteral("cmdSaveMap"))->click();
    QCOMPARE(m_dialogs.fileQuestions().size(), 1);
    QCOMPARE(m_dialogs.fileQuestions().first().request.mode, FileRequest::Mode::Save);
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    if (name.endsWith(QStringLiteral(".svg"))) {
        QVERIFY(bytes.contains("<svg"));
        QVERIFY(bytes.contains("The Exile"));
    } else {
        const QImage image = QImage::fromData(bytes, "PNG");
        // The PNG has the size of the scene rectangle.
        QCOMPARE(image.size(), m_window->scene().sceneRect().size().toSize());
    }
    QVERIFY(m_dialogs.messages().isEmpty());

    // A folder that is not there: the user is told, naming the file.
    const QString nowhere = m_dir->filePath(QStringLiteral("gone/") + name);
    m_dialogs.answerFile(nowhere);
    m_window->findChild<QPushButton *>(QStringLiteral("cmdSaveMap"))->click();
    QCOMPARE(m_dialogs.messages().size(), 1);
    QVERIFY(m_dialogs.messages().first().text.startsWith(QStringLiteral("The map could not be saved to ") + nowhere));
}

void TestPlotMapWindow::copyPutsThePictureOnTheClipboard()
{
    open();
    // Cleared first so an image can only have come from the Copy button.
    QGuiApplication::clipboard()->clear();
    m_window->findChild<QPushButton *>(QStringLiteral("cmdCopy"))->click();
    const QImage copied = QGuiApplication::clipboard()->image();
    QCOMPARE(copied.size(), m_window->scene().sceneRect().size().toSize());
}

void TestPlotMapWindow::zoomAndFit()
{
    open();
    const double fitted = view()->zoom();
    // The map opens fitted, never enlarged past full size.
    QVERIFY(fitted > 0 && fitted <= 1);
    view()->setFocus();
    QTest::keyClick(view(), Qt::Key_Plus, Qt::ControlModifier);
    // One Ctrl++ multiplies the zoom by 1.25; two Ctrl+- then give fitted / 1.25.
    QCOMPARE(view()->zoom(), fitted * 1.25);
    QTest::keyClick(view(), Qt::Key_Minus, Qt::ControlModifier);
    QTest::keyClick(view(), Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(view()->zoom(), fitted / 1.25);
    // An angle delta of 240 is two wheel notches of 120, each one step of 1.25: fitted / 1.25 ×
    // 1.25 × 1.25 = fitted × 1.25.
    QWheelEvent wheel(QPointF(10, 10), view()->viewport()->mapToGlobal(QPointF(10, 10)), {}, {0, 240},
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(view()->viewport(), &wheel);
    QCOMPARE(view()->zoom(), fitted * 1.25);
    QTest::keyClick(view(), Qt::Key_0, Qt::ControlModifier);
    // Ctrl+0 returns to the fitted zoom.
    QCOMPARE(view()->zoom(), fitted);
}

// A map too large to fit readably opens at the smallest readable scale,
// its middle in view; Ctrl+0 still shows all of it.
void TestPlotMapWindow::aLargeMapOpensReadable()
{
    // Sixty extras over nine plots by i % 9, making 63 characters, all shown.
    for (int i = 0; i < 60; ++i)
        m_roster.append(character(QStringLiteral("Extra %1").arg(i), {{QStringLiteral("Plot %1").arg(i % 9), "x"}}));
    m_shownSlots.clear();
    for (int slot = 0; slot < m_roster.RosterCount(); ++slot)
        m_shownSlots.push_back(slot);
    open();
    QCOMPARE(view()->zoom(), 0.6);
    const QRectF map = m_window->scene().itemsBoundingRect();
    QVERIFY(view()->mapToScene(view()->viewport()->rect()).boundingRect().contains(map.center()));
    view()->setFocus();
    QTest::keyClick(view(), Qt::Key_0, Qt::ControlModifier);
    // Fitting the whole map needs a zoom below the readable minimum.
    QVERIFY(view()->zoom() < 0.6);
    // A pixel of slack on each side allows for rounding between view and scene.
    QVERIFY(view()->mapToScene(view()->viewport()->rect()).boundingRect().adjusted(-1, -1, 1, 1).contains(map));
}

QTEST_MAIN(TestPlotMapWindow)
#include "tst_plotmapwindow.moc"
