#pragma once

#include "ranking/RosterSorts.h"

#include <QObject>
#include <QPointer>

#include <functional>

class Dialogs;
class Form2;
class Form3;
class Form4;
class QPixmap;
class QWidget;
class RosterDocument;
class ShownRoster;
class frmAbout;

// The program's other windows as the main window opens them: each exists at
// most once, comes to the front when asked for again, and closes with the
// main window.
class OtherWindows : public QObject
{
    Q_OBJECT

public:
    // selection answers the selected character's slot, which Compare starts
    // with checked; sortedBy the roster list's last sort, which the rankings
    // put back.
    OtherWindows(RosterDocument &document, Dialogs &dialogs, std::function<int()> selection,
                 std::function<SortKey()> sortedBy, QWidget *window);

    void showAddPicture();
    // The viewer keeps the picture it was opened with until it is closed.
    void showViewer(const QPixmap &picture);
    void showRankings();
    void showCompare();
    void showPlotMap(ShownRoster &shown);
    void showAbout();
    void closeAll();

signals:
    // The Ok of Add Picture.
    void pictureChosen(const QString &path);
    // The rankings sorted the roster and put the list's order back.
    void rosterReordered();

private:
    RosterDocument &m_document;
    Dialogs &m_dialogs;
    std::function<int()> m_selection;
    std::function<SortKey()> m_sortedBy;
    QWidget *m_window;
    QPointer<Form4> m_rankings;
    QPointer<Form2> m_addPicture;
    QPointer<Form3> m_viewer;
    QPointer<frmAbout> m_about;
    QPointer<QWidget> m_compare;
    QPointer<QWidget> m_plotMap;
};
