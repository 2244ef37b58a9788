#pragma once

#include "compare/ComparedCharacters.h"
#include "compare/Comparison.h"

#include <QWidget>

#include <memory>

class Dialogs;
class QListWidgetItem;
class RosterDocument;

namespace Ui {
class CompareWindow;
}

// The Compare window: up to six characters of the roster side by side, with
// the highest value of each field marked and each value's difference from
// the first character's, and a chart of their attributes and Luck. It
// follows the roster document: every change of the roster shows at once,
// and a character that leaves the roster leaves the comparison.
class CompareWindow : public QWidget
{
    Q_OBJECT

public:
    // The character in selectedSlot, when that names one, starts checked.
    CompareWindow(RosterDocument &document, Dialogs &dialogs, int selectedSlot,
                  QWidget *parent = nullptr);
    ~CompareWindow() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    void onItemChanged(QListWidgetItem *item);
    void followRoster();
    void showCharacters();
    // Only unchecked characters are locked, so one can always be unchecked.
    void lockCharactersWhenFull();
    void showComparison();
    void copyTable();
    void saveChart();

    std::unique_ptr<Ui::CompareWindow> ui;
    RosterDocument &m_document;
    Dialogs &m_dialogs;
    ComparedCharacters m_compared;
    Comparison m_comparison{{}};
};
