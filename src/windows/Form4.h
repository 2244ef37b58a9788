#pragma once

#include "model/CharacterRecord.h"
#include "ranking/RosterSorts.h"

#include <QWidget>

#include <functional>
#include <memory>

class Dialogs;
class QTreeWidget;
class Roster;
class RosterDocument;

namespace Ui {
class Form4;
}

// The stat rankings window: ranks every character by Psyche, Strength,
// Endurance and Warfare in four lists of rank, name and the value the ranking
// went by. Filling the lists sorts the shared roster, so the window puts it
// back in the order the roster list shows and tells the main window to
// rebuild that list.
class Form4 : public QWidget
{
    Q_OBJECT

public:
    // sortedBy answers the order the roster list was last sorted in.
    Form4(RosterDocument &document, std::function<SortKey()> sortedBy, Dialogs &dialogs,
          QWidget *parent = nullptr);
    ~Form4() override;

public slots:
    void UpdateRankings();

signals:
    // The roster has been sorted and stands in sortedBy() order again.
    void rosterReordered();

private:
    void Command1_Click();
    // Sorts the roster and lists each character's rank, name and the value
    // of the field the sort read.
    static void fillRanking(QTreeWidget *list, Roster &roster, void (*sort)(Roster &),
                            Attribute CharacterRecord::*field);

    std::unique_ptr<Ui::Form4> ui;
    RosterDocument &m_document;
    std::function<SortKey()> m_sortedBy;
    Dialogs &m_dialogs;
};
