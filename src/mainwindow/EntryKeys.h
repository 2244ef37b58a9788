#pragma once

#include <QList>
#include <QObject>

class QLineEdit;
class QPushButton;
class QWidget;

// Keys on the main window's forms. Enter in a one-line box presses the
// button that stores the form: "Add" (or "Change") on the Character Entry
// tab, "&Add >>" (or "Change >>") in the subplot name box. Escape cancels a
// change on the tab that has the focus. The multi-line boxes keep Enter for
// new lines.
class EntryKeys : public QObject
{
    Q_OBJECT

public:
    struct Controls
    {
        QWidget *entryTab;
        QList<QLineEdit *> entryBoxes;
        QPushButton *btnAdd; // "Add", or "Change" while a character is changed
        QPushButton *btnCancel;
        QWidget *subplotsTab;
        QLineEdit *SubplotName;
        QPushButton *Command3; // "&Add >>"
        QPushButton *SubplotEdit; // "Change >>" while a subplot is changed
        QPushButton *CancelSP;
    };

    EntryKeys(const Controls &controls, QObject *parent);

private:
    void enterInSubplotName();

    Controls m_ui;
};
