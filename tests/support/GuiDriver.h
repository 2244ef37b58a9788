#pragma once

#include <QString>
#include <QTest>
#include <QWidget>

#include <memory>

class Dialogs;
class Form1;
class QMimeData;
class QTreeWidget;
class Roster;

// Drives windows as a user would: finds controls by objectName and clicks,
// types and picks rows with QTest.
namespace GuiDriver {

// The child of root with that objectName and type; fails the running test
// when there is none.
template <typename T>
T *find(const QObject *root, const QString &name)
{
    T *child = root->findChild<T *>(name);
    if (!child)
        QTest::qFail(qPrintable(QStringLiteral("No control named %1").arg(name)), __FILE__, __LINE__);
    return child;
}

// A new main window over the roster, shown and active; null when it did not
// become active.
std::unique_ptr<Form1> showMainWindow(Roster &roster, Dialogs &dialogs);

void click(const QObject *root, const QString &buttonName);
// Replaces the text of an enabled line edit by typing.
void type(const QObject *root, const QString &boxName, const QString &text);
// Clicks the row at a 1-based position of a list.
void clickRow(QTreeWidget *list, int position);
void clickColumn(QTreeWidget *list, int column);
// Drags the header of a column onto the place of another, as a user
// reordering the columns would.
void dragColumn(QTreeWidget *list, int from, int to);
// On the main window: "Add new Character", type the six required boxes
// (name, psyche, strength, endurance, warfare, luck) and press "Add".
void addCharacter(const QObject *window, const QStringList &fields);
// Drags data from another program over the middle of a control and drops it
// there. The events go to the control's window as the window system sends
// them, so the window picks the control that receives them. True when the
// drop was taken. What the window does after a drop has run on return.
bool drop(QWidget *onto, const QMimeData &data);
// Texts of every row: the row text and the sub-items, joined by "|".
QStringList rowTexts(QTreeWidget *list);

} // namespace GuiDriver
