// The program's other windows, opened from the main window.

#include "mainwindow/OtherWindows.h"

#include "desktop/WindowGeometry.h"
#include "document/CompareLauncher.h"
#include "document/PlotMapLauncher.h"
#include "windows/Form2.h"
#include "windows/Form3.h"
#include "windows/Form4.h"
#include "windows/frmAbout.h"

namespace {

// Show, raise and activate together bring a window that is already open but behind others to the
// top and give it the keyboard focus, and they also open a new one.
void showInFront(QWidget *window)
{
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace

// m_selection is called only when the Compare window is first created. m_sortedBy is handed to the
// rankings window as it is, so that window asks for the list's sort itself.
OtherWindows::OtherWindows(RosterDocument &document, Dialogs &dialogs, std::function<int()> selection,
                           std::function<SortKey()> sortedBy, QWidget *window)
    : QObject(window),
      m_document(document),
      m_dialogs(dialogs),
      m_selection(std::move(selection)),
      m_sortedBy(std::move(sortedBy)),
      m_window(window)
{
}

void OtherWindows::showAddPicture()
{
    // Each QPointer turns null once its window is destroyed, so the window is built again. The
    // signal is connected only at creation, so each Ok is forwarded once.
    if (!m_addPicture) {
        m_addPicture = new Form2(m_dialogs, m_window);
        connect(m_addPicture, &Form2::pictureChosen, this, &OtherWindows::pictureChosen);
    }
    showInFront(m_addPicture);
}

void OtherWindows::showViewer(const QPixmap &picture)
{
    if (!m_viewer)
        m_viewer = new Form3(picture, m_window);
    showInFront(m_viewer);
}

void OtherWindows::showRankings()
{
    if (!m_rankings) {
        m_rankings = new Form4(m_document, m_sortedBy, m_dialogs, m_window);
        m_rankings->placeBeside(m_window);
        connect(m_rankings, &Form4::rosterReordered, this, &OtherWindows::rosterReordered);
    }
    showInFront(m_rankings);
}

void OtherWindows::showCompare()
{
    if (!m_compare) {
        // When no compare window can be made, nothing is kept or shown, and the next call tries
        // again.
        m_compare = createCompareWindow(m_document, m_dialogs, m_selection(), m_window);
        if (!m_compare)
            return;
        new WindowGeometry(m_compare);
    }
    showInFront(m_compare);
}

void OtherWindows::showPlotMap(ShownRoster &shown)
{
    if (!m_plotMap) {
        m_plotMap = createPlotMapWindow(m_document, m_dialogs, shown, m_window);
        if (!m_plotMap)
            return;
        new WindowGeometry(m_plotMap);
    }
    showInFront(m_plotMap);
}

void OtherWindows::showAbout()
{
    if (!m_about)
        m_about = new frmAbout(m_window);
    showInFront(m_about);
}

void OtherWindows::closeAll()
{
    // Windows never opened, or already destroyed, are null here and are skipped.
    for (QWidget *window :
         std::initializer_list<QWidget *>{m_rankings, m_addPicture, m_viewer, m_about, m_compare, m_plotMap}) {
        if (window)
            window->close();
    }
}
