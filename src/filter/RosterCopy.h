#pragma once

#include <QObject>

class QAction;
class QMenu;
class QWidget;
class RosterDocument;
class RosterListFilter;

// Edit > "Copy Roster", and Ctrl+C in the roster list (or another view of
// its rows): the rows the list shows go to the clipboard as tab-separated
// text with a header row and every column of the CSV export, ready to paste
// into a spreadsheet.
class RosterCopy : public QObject
{
    Q_OBJECT

public:
    RosterCopy(RosterDocument &document, const RosterListFilter &filter, QWidget *list, QMenu *editMenu);

    void copy() const;
    // Ctrl+C copies the roster where view has the focus too.
    void copyFrom(QWidget *view);

private:
    QAction *m_action;
    RosterDocument &m_document;
    const RosterListFilter &m_filter;
};
