/*
 * Exercises ListView, which wraps a QTreeWidget it is given along with column definitions of key,
 * caption and width. init builds a fresh three-column list in a shown 400 by 300 tree before each
 * test, and cleanup deletes the tree. Rows are addressed from 1, and a selectedIndex of 0 means
 * nothing is selected. Sub-items are addressed by column number from 1 or by their own key. User
 * actions go through GuiDriver on the tree, and results are read back both through ListView and
 * straight from the tree's items and header.
 */
#include "GuiDriver.h"
#include "widgets/DisplayText.h"
#include "widgets/ListView.h"

#include <QHeaderView>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>

#include <memory>

// The list operations over a QTreeWidget: rows by 1-based position, sub-items and column captions
// by key, clicks reported without sorting, and long texts shown shortened but read back whole.
class TestListView : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void addAppendsOrInsertsAtPosition();
    void removeMovesLaterRowsUp();
    void firstRowAddedToEmptyListIsSelected();
    void subItemsAreReadByNumberAndKey();
    void columnCaptionsAreAddressedByKey();
    void rowClickSelectsAndReportsPosition();
    void columnClickReportsKeyAndNeverSorts();
    void columnsCannotBeDraggedIntoAnotherOrder();
    void listModeShowsRowTextsWithoutHeader();
    void longTextIsShownShortenedAndReadWhole_data();
    void longTextIsShownShortenedAndReadWhole();

private:
    // Reset in cleanup, so each test starts from a new widget.
    std::unique_ptr<QTreeWidget> m_tree;
    // Set anew in init to the list built over the current tree.
    ListView *m_list = nullptr;
};

void TestListView::init()
{
    m_tree = std::make_unique<QTreeWidget>();
    m_tree->resize(400, 300);
    // Each column is given a key, a caption and a width in twips. "STRE" is given as the key and
    // "STR" as the caption, so the tests can tell a key from a caption.
    m_list = new ListView(m_tree.get(), {{QStringLiteral("Rank"), QStringLiteral("Rank"), 600},
                                         {QStringLiteral("Name"), QStringLiteral("Name"), 1440},
                                         {QStringLiteral("STRE"), QStringLiteral("STR"), 750}});
    // The tree is shown and exposed so the rows and header that GuiDriver clicks and drags are
    // laid out.
    m_tree->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_tree.get()));
}

void TestListView::cleanup()
{
    m_tree.reset();
}

void TestListView::addAppendsOrInsertsAtPosition()
{
    QCOMPARE(m_list->addItem(QStringLiteral("a")), 1);
    // A position of count + 1, here 2 on a one-row list, appends; addItem returns the position the
    // row ends up at.
    QCOMPARE(m_list->addItem(QStringLiteral("c"), 2), 2); // count + 1 appends
    QCOMPARE(m_list->addItem(QStringLiteral("b"), 2), 2);
    // Trace: "a", "c", then "b" inserted at 2 gives a, b, c, and "first" at 1 gives first, a, b,
    // c, the four texts checked below.
    QCOMPARE(m_list->addItem(QStringLiteral("first"), 1), 1);
    QCOMPARE(m_list->count(), 4);
    QCOMPARE(m_list->itemText(1), QStringLiteral("first"));
    QCOMPARE(m_list->itemText(2), QStringLiteral("a"));
    QCOMPARE(m_list->itemText(3), QStringLiteral("b"));
    QCOMPARE(m_list->itemText(4), QStringLiteral("c"));
}

void TestListView::removeMovesLaterRowsUp()
{
    for (const char *text : {"1", "2", "3"})
        m_list->addItem(QString::fromLatin1(text));
    m_list->removeItem(2);
    QCOMPARE(m_list->count(), 2);
    QCOMPARE(m_list->itemText(1), QStringLiteral("1"));
    QCOMPARE(m_list->itemText(2), QStringLiteral("3")); // keeps its text at its new position
    m_list->clearItems();
    QCOMPARE(m_list->count(), 0);
    // clearItems leaves no selection, reported as 0.
    QCOMPARE(m_list->selectedIndex(), 0);
}

void TestListView::firstRowAddedToEmptyListIsSelected()
{
    QCOMPARE(m_list->selectedIndex(), 0);
    m_list->addItem(QStringLiteral("x"));
    m_list->addItem(QStringLiteral("y"));
    QCOMPARE(m_list->selectedIndex(), 1);
    m_list->clearSelection();
    m_list->addItem(QStringLiteral("z"));
    // After clearSelection the list still has rows, so the added row does not select anything.
    QCOMPARE(m_list->selectedIndex(), 0); // only an empty list selects its first row

    m_list->clearItems();
    // A list emptied by clearItems counts as empty again, so the next row added is selected.
    m_list->addItem(QStringLiteral("again"));
    QCOMPARE(m_list->selectedIndex(), 1);
}

void TestListView::subItemsAreReadByNumberAndKey()
{
    // Each row is a text plus sub-items given as text and key pairs. Sub-item n lands in column n
    // of the tree, as the check on column 2 below shows.
    m_list->appendRows({{QStringLiteral("1"), {{QStringLiteral("Bob"), QString()},
                                               {QStringLiteral("-10"), QStringLiteral("STRE")}}}});
    const int row = 1;
    // Added to an empty list, the first row is the selected one.
    QCOMPARE(m_list->selectedIndex(), row);
    QCOMPARE(m_list->subItemText(row, 1), QStringLiteral("Bob"));
    QCOMPARE(m_list->subItemText(row, 2), QStringLiteral("-10"));
    QCOMPARE(m_list->subItemText(row, QStringLiteral("STRE")), QStringLiteral("-10"));
    // "Name" is the key of column 1, yet the lookup finds nothing, because the sub-item there was
    // given an empty key; key lookups go by the sub-item's own key.
    QCOMPARE(m_list->subItemText(row, QStringLiteral("Name")), QString()); // the first has no key
    QCOMPARE(m_tree->topLevelItem(0)->text(2), QStringLiteral("-10"));
}

void TestListView::columnCaptionsAreAddressedByKey()
{
    QCOMPARE(m_list->columnCaption(QStringLiteral("STRE")), QStringLiteral("STR"));
    m_list->setColumnCaption(QStringLiteral("STRE"), QStringLiteral("STR ^"));
    // setColumnCaption finds the column by its key and writes the header item's text.
    QCOMPARE(m_tree->headerItem()->text(2), QStringLiteral("STR ^"));
    // At 15 twips to a pixel, the 600 twips given for "Rank" come to 40 pixels.
    QCOMPARE(m_tree->columnWidth(0), 40); // 600 twips
}

void TestListView::rowClickSelectsAndReportsPosition()
{
    for (const char *text : {"1", "2", "3"})
        m_list->addItem(QString::fromLatin1(text));
    QSignalSpy clicks(m_list, &ListView::itemClick);
    GuiDriver::clickRow(m_tree.get(), 3);
    QCOMPARE(clicks.count(), 1);
    // The signal carries the clicked row's 1-based position, 3, not the tree's 0-based index.
    QCOMPARE(clicks.at(0).at(0).toInt(), 3);
    QCOMPARE(m_list->selectedIndex(), 3);
}

void TestListView::columnClickReportsKeyAndNeverSorts()
{
    m_list->appendRows({{QStringLiteral("1"), {{QStringLiteral("b"), QString()}}},
                        {QStringLiteral("2"), {{QStringLiteral("c"), QString()}}},
                        {QStringLiteral("3"), {{QStringLiteral("a"), QString()}}}});
    QSignalSpy clicks(m_list, &ListView::columnClick);
    // Clicking header column 2, then column 1, reports the keys "STRE" and "Name" in that order.
    GuiDriver::clickColumn(m_tree.get(), 2);
    GuiDriver::clickColumn(m_tree.get(), 1);
    QCOMPARE(clicks.count(), 2);
    QCOMPARE(clicks.at(0).at(0).toString(), QStringLiteral("STRE"));
    QCOMPARE(clicks.at(1).at(0).toString(), QStringLiteral("Name"));
    // rowTexts joins each row's columns with '|'; the empty STRE column gives the trailing '|',
    // and the order b, c, a left as added shows that no sort happened.
    QCOMPARE(GuiDriver::rowTexts(m_tree.get()), (QStringList{"1|b|", "2|c|", "3|a|"}));
}

void TestListView::columnsCannotBeDraggedIntoAnotherOrder()
{
    // The drag is made between the later columns; afterwards every visual index must still equal
    // its logical index.
    GuiDriver::dragColumn(m_tree.get(), 2, 1); // a tree's first column never moves
    QHeaderView *header = m_tree->header();
    for (int column = 0; column < header->count(); ++column)
        QCOMPARE(header->visualIndex(column), column);
}

void TestListView::listModeShowsRowTextsWithoutHeader()
{
    QTreeWidget tree;
    // A ListView built with no column definitions runs as a plain list with a single column and no
    // header.
    ListView list(&tree);
    QVERIFY(tree.isHeaderHidden());
    QCOMPARE(tree.columnCount(), 1);
    list.addItem(QStringLiteral("second"));
    // Inserted at position 1, "first" goes ahead of the row added before it.
    list.addItem(QStringLiteral("first"), 1);
    QCOMPARE(GuiDriver::rowTexts(&tree), (QStringList{"first", "second"}));
}

void TestListView::longTextIsShownShortenedAndReadWhole_data()
{
    QTest::addColumn<QString>("text");
    // 16 characters repeated 62500 times make exactly one million.
    QTest::newRow("a million characters") << QStringLiteral("Corwin of Amber ").repeated(62500);
    // The shortest text that gets shortened.
    QTest::newRow("one more than is shown whole") << QString(DisplayText::LongestWholeText + 1, u'W');
}

// The list shows a text only a save set can make that long shortened, in
// a row's text and in its sub-items, and gives it back whole, also after
// the row moved down.
void TestListView::longTextIsShownShortenedAndReadWhole()
{
    QFETCH(QString, text);
    const QString shown = DisplayText::shortened(text);
    // If the text were not shortened, the display and the stored text would be the same and the
    // test would prove nothing.
    QVERIFY(shown.size() < text.size());
    m_list->appendRows({{text, {{text, QString()}, {text, QStringLiteral("STRE")}}}});
    const int row = 1;
    // Inserting at 1 moves the long row down to position 2; addItem returns 1 for the new row.
    const int next = m_list->addItem(QStringLiteral("2"), 1);

    // The tree shows the shortened form in the row text and in both sub-item columns, while the
    // new row's empty sub-items give "2||".
    QCOMPARE(GuiDriver::rowTexts(m_tree.get()),
             (QStringList{QStringLiteral("2||"), QStringList{shown, shown, shown}.join(u'|')}));
    // Read at its new position, the row still gives its whole text, so the full text moved along
    // with the row rather than staying at the old position.
    QCOMPARE(m_list->itemText(row + 1), text);
    QCOMPARE(m_list->subItemText(row + 1, 1), text);
    QCOMPARE(m_list->subItemText(row + 1, 2), text);
    QCOMPARE(m_list->subItemText(row + 1, QStringLiteral("STRE")), text);
    QCOMPARE(m_list->itemText(next), QStringLiteral("2"));
}

QTEST_MAIN(TestListView)
#include "tst_listview.moc"
