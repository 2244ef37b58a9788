// The main window's extra room, handed to the controls that hold the most text.

#include "mainwindow/MainWindowRoom.h"

#include "mainwindow/ExtraRoom.h"
#include "widgets/TextRoom.h"
#include "widgets/Twips.h"
#include "ui_Form1.h"

#include <QCoreApplication>

void shareMainWindowRoom(Ui::Form1 &ui, LabelRooms &rooms)
{
    // Where the desktop's font or style needs more room for the captions than
    // the design gives them, the design grows as a whole first.
    TextRoom texts({ui.entryForm, ui.tabDetails, ui.tabSubplots}, rooms);
    for (QWidget *button : std::initializer_list<QWidget *>{ui.Command5, ui.btnCompare, ui.Command1, ui.btnDelete})
        texts.addLaidOut(button);
    texts.alsoFits(ui.btnAdd, QCoreApplication::translate("Form1", "Change"));
    texts.alsoFits(ui.SubplotEdit, QCoreApplication::translate("SubplotsTab", "Change >>"));
    texts.alsoFits(ui.SubplotEdit, QCoreApplication::translate("SubplotsTab", "<< Edit"));
    for (QWidget *value : std::initializer_list<QWidget *>{ui.dtaPsyche, ui.dtaMoonStones, ui.dtaPointsInReserve})
        texts.alsoFits(value, QStringLiteral("-32768"));
    const QSizeF scale = texts.grow();
    // The client area is never smaller than its design; the roster list takes
    // whatever room the window has beyond it. Hidden by "Hide", the list, its
    // filter box and its summary keep their room, so the buttons around them
    // stay where they are.
    ui.centralwidget->setMinimumSize(
        TextRoom::scaled(QSize(twipsToPixels(13695), twipsToPixels(8400)), scale));
    for (QWidget *rosterPart : std::initializer_list<QWidget *>{ui.rosterViews, ui.txtFilter, ui.lblSummary}) {
        QSizePolicy room = rosterPart->sizePolicy();
        room.setRetainSizeWhenHidden(true);
        rosterPart->setSizePolicy(room);
    }
    // The list's columns take that room too, half of it the Name column's, and
    // so do the Bio box and the subplot boxes.
    auto *room = new ExtraRoom(ui.centralwidget);
    room->giveColumn(ui.lstRank, 1, 0.5);
    for (int attribute = 2; attribute < ui.lstRank->columnCount(); ++attribute)
        room->giveColumn(ui.lstRank, attribute, 0.5 / (ui.lstRank->columnCount() - 2));
    room->give(ui.Label7, {0, 0, 1, 0});
    room->give(ui.Bio, {0, 0, 1, 1});
    room->give(ui.Label14, {1, 0, 0, 0});
    room->give(ui.Thumbnail, {1, 0, 0, 0});
    room->give(ui.Label30, {0, 0, 1, 0});
    room->give(ui.Subplottext, {0, 0, 0.5, 1});
    for (QWidget *button : {ui.Command3, ui.btnSubplotDelete, ui.SubplotEdit, ui.CancelSP})
        room->give(button, {0.5, 0, 0, 0});
    room->give(ui.lstSubplots, {0.5, 0, 0.5, 1});
    room->give(ui.cptSubplot, {0, 1, 1, 0});
}
