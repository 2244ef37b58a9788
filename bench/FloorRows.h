#pragma once

#include "model/Conversions.h"
#include "model/Roster.h"

#include <QTreeWidget>

// The floor's way of showing a roster: one row of texts per character,
// added at once.
inline void fillRosterRows(QTreeWidget *list, const Roster &roster)
{
    QList<QTreeWidgetItem *> rows;
    rows.reserve(roster.RosterCount());
    for (int i = 0; i < roster.RosterCount(); ++i) {
        const CharacterRecord &c = roster.at(i);
        rows << new QTreeWidgetItem({QString::number(i + 1), c.Name, c.Psyche.text(), c.Strength.text(),
                                     c.Endurance.text(), c.Warfare.text(), Conversions::integerToText(c.Luck)});
    }
    list->addTopLevelItems(rows);
}
