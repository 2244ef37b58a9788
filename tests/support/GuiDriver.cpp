/*
 * Helpers that drive the main window and its controls with QTest events, as a user would, and fail
 * the running test when a control is missing, hidden or disabled. Controls are looked up by
 * objectName through find(), then clicked, typed into or dragged at points computed from their
 * geometry. clickRow takes 1-based row positions, while the column helpers take 0-based header
 * sections. drop sends drag events to the top-level window, so Qt's normal delivery chooses the
 * control that receives them.
 */
#include "GuiDriver.h"

#include "mainwindow/Form1.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDropEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QTreeWidget>
#include <QWindow>

namespace GuiDriver {

std::unique_ptr<Form1> showMainWindow(Roster &roster, Dialogs &dialogs)
{
    auto window = std::make_unique<Form1>(roster, dialogs);
    window->show();
    window->activateWindow();
    // A window that never becomes active yields null, which the fixture's QVERIFY then reports.
    if (!QTest::qWaitForWindowActive(window.get()))
        return nullptr;
    return window;
}

void click(const QObject *root, const QString &buttonName)
{
    auto *button = find<QAbstractButton>(root, buttonName);
    // find has already failed the test, so returning here avoids using a null button.
    if (!button)
        return;
    if (!button->isVisible() || !button->isEnabled())
        QTest::qFail(qPrintable(QStringLiteral("%1 cannot be clicked").arg(buttonName)), __FILE__, __LINE__);
    QTest::mouseClick(button, Qt::LeftButton);
}

void type(const QObject *root, const QString &boxName, const QString &text)
{
    auto *box = find<QLineEdit>(root, boxName);
    if (!box)
        return;
    // Select-all followed by Delete empties the box before typing, so the box ends up holding
    // exactly text, even when text is empty.
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
}

void clickRow(QTreeWidget *list, int position)
{
    // position is 1-based, so position 1 is topLevelItem(0); a position out of range gives null
    // and fails the test.
    QTreeWidgetItem *row = list->topLevelItem(position - 1);
    if (!row) {
        QTest::qFail("No such row", __FILE__, __LINE__);
        return;
    }
    // Scrolling first keeps the row's rectangle inside the viewport, so the click at its centre
    // lands on that row.
    list->scrollToItem(row);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(row).center());
}

void clickColumn(QTreeWidget *list, int column)
{
    QHeaderView *header = list->header();
    // Clicks the middle of the section in viewport coordinates, which takes the header's scrolling
    // and any moved sections into account.
    const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                    header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
}

void dragColumn(QTreeWidget *list, int from, int to)
{
    QHeaderView *header = list->header();
    const int y = header->height() / 2;
    const QPoint start(header->sectionViewportPosition(from) + header->sectionSize(from) / 2, y);
    // Dropped just inside the far edge of the other column, the dragged one
    // takes its place.
    const int left = header->sectionViewportPosition(to);
    // Dragging column 3 onto column 1 ends 2 pixels inside column 1's left edge; dragging 1 onto 3
    // ends 2 pixels inside column 3's right edge.
    const QPoint end(to < from ? left + 2 : left + header->sectionSize(to) - 2, y);
    QTest::mousePress(header->viewport(), Qt::LeftButton, {}, start);
    // In steps, as a hand moves, so the header sees the drag begin.
    constexpr int Steps = 8;
    // Each step covers one eighth of the way, so step 4 lands at the midpoint and step 8 exactly
    // on end, where the release happens.
    for (int step = 1; step <= Steps; ++step)
        QTest::mouseMove(header->viewport(), start + (end - start) * step / Steps);
    QTest::mouseRelease(header->viewport(), Qt::LeftButton, {}, end);
}

void addCharacter(const QObject *window, const QStringList &fields)
{
    static const QStringList boxes{QStringLiteral("txtName"),      QStringLiteral("txtPsyche"),
                                   QStringLiteral("txtStrength"),  QStringLiteral("txtEndurance"),
                                   QStringLiteral("txtWarfare"),   QStringLiteral("txtLuck")};
    click(window, QStringLiteral("AddNew"));
    // Fields fill the boxes in order; fields past the sixth are ignored, and with fewer fields the
    // later boxes are left untouched.
    for (qsizetype i = 0; i < boxes.size() && i < fields.size(); ++i)
        type(window, boxes[i], fields[i]);
    click(window, QStringLiteral("btnAdd"));
}

bool drop(QWidget *onto, const QMimeData &data)
{
    // The events go to the window handle and not to the widget, as the window system would deliver
    // them.
    QWindow *window = onto->window()->windowHandle();
    if (!window) {
        QTest::qFail("The control is not shown", __FILE__, __LINE__);
        return false;
    }
    // The control's centre in the top-level widget's coordinates, which are also the window
    // handle's coordinates.
    const QPoint at = onto->mapTo(onto->window(), onto->rect().center());
    const Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;
    QDragEnterEvent enter(at, offered, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(window, &enter);
    QDragMoveEvent move(at, offered, &data, Qt::LeftButton, {});
    // A move is sent only after an accepted enter; a refusal at either stage ends with a leave, so
    // the window drops its drag state.
    if (enter.isAccepted())
        QCoreApplication::sendEvent(window, &move);
    if (!enter.isAccepted() || !move.isAccepted()) {
        QDragLeaveEvent leave;
        QCoreApplication::sendEvent(window, &leave);
        return false;
    }
    QDropEvent dropped(at, offered, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(window, &dropped);
    // Queued calls posted while the drop was handled are delivered here, so their effects can be
    // seen once drop returns.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    return dropped.isAccepted();
}

QStringList rowTexts(QTreeWidget *list)
{
    QStringList rows;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *row = list->topLevelItem(i);
        QStringList texts;
        // Column 0 is the item text and the others are its sub-item texts; Mira's row gives
        // "1|Mira|Amber|12|-3|Chaos|5".
        for (int column = 0; column < list->columnCount(); ++column)
            texts << row->text(column);
        rows << texts.join(u'|');
    }
    return rows;
}

} // namespace GuiDriver
