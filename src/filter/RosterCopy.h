#pragma once

#include <QObject>

class QAction;
class QMenu;
class QWidget;
class RosterDocument;
class RosterListFilter;

// Edit > "Copy Roster", and Ctrl+C in the roster list: the rows the list
// shows go to the clipboard as tab-separated text with a header row and
// every column of the CSV export, ready to paste into a spreadsheet.
class RosterCopy : public QObject
{
    Q_OBJECT

public:
    RosterCopy(RosterDocument &document, const RosterListFilter &filter, QWidget *list, QMenu *editMenu);

    void copy() const;

private:
    RosterDocument &m_document;
    const RosterListFilter &m_filter;
};
