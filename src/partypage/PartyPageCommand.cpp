// File > Export Party Page...: from the shown characters to the page on disk.

#include "partypage/PartyPageCommand.h"

#include "dialogs/Dialogs.h"
#include "dialogs/FileDialog.h"
#include "document/LongWork.h"
#include "document/RosterDocument.h"
#include "document/RosterView.h"
#include "model/Roster.h"
#include "partypage/PartyPage.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

PartyPageCommand::PartyPageCommand(RosterDocument &document, RosterView &view, Dialogs &dialogs,
                                   FileDialog &fileDialog, LongWork &longWork,
                                   std::function<std::vector<int>()> shownSlots, QMenu *menu, QAction *before,
                                   QWidget *window)
    : QObject(window)
    , m_document(document)
    , m_view(view)
    , m_dialogs(dialogs)
    , m_fileDialog(fileDialog)
    , m_longWork(longWork)
    , m_shownSlots(std::move(shownSlots))
    , m_window(window)
{
    auto *action = new QAction(tr("Export Part&y Page..."), window);
    action->setObjectName(QStringLiteral("mnuExportPage"));
    menu->insertAction(before, action);
    connect(action, &QAction::triggered, this, &PartyPageCommand::exportPage);
}

void PartyPageCommand::exportPage()
{
    // The page takes the bio being typed.
    m_view.storeEdits();
    const Roster &roster = m_document.roster();
    if (roster.isEmpty()) {
        m_dialogs.showMessage(m_window, tr("There are no characters to export."));
        return;
    }
    Roster shown;
    for (const int slot : m_shownSlots()) {
        if (roster.isUsedSlot(slot))
            shown.append(roster.at(slot));
    }
    if (shown.isEmpty()) {
        m_dialogs.showMessage(m_window, tr("The filter hides every character: there are none to export."));
        return;
    }

    const QString path = choosePath();
    if (path.isEmpty())
        return;
    const QString setPath = m_document.filePath();
    const PartyPage page(setPath.isEmpty() ? QString() : QFileInfo(setPath).fileName(),
                         roster.RosterCount() - shown.RosterCount());
    QStringList pictures;
    for (int i = 0; i < shown.RosterCount(); ++i)
        pictures << shown.at(i).ImageFile;
    // Large texts or pictures take long to write out, the pictures being
    // decoded and scaled; meanwhile the window waits for the work and paints.
    const bool large = LongWork::isLarge(shown) || LongWork::areLarge(pictures);
    const auto error = m_longWork.run<std::optional<FileError>>(
        large, tr("Exporting %1...").arg(QFileInfo(path).fileName()),
        [&page, &shown, &path] { return page.write(shown, path); });
    if (error)
        m_dialogs.showMessage(m_window, PartyPage::errorMessage(path, *error));
}

// "party.html" beside the open save set, or in the folder the dialog last
// used for save sets.
QString PartyPageCommand::choosePath()
{
    const QString setPath = m_document.filePath();
    m_fileDialog.setKind(StartFolders::Kind::SaveSets);
    m_fileDialog.setDefaultExt(QStringLiteral("*.html"));
    m_fileDialog.setFilter(tr("Web pages (*.html)|*.html;*.htm"));
    m_fileDialog.setFileName(setPath.isEmpty() ? QStringLiteral("party.html")
                                               : QFileInfo(setPath).absoluteDir().filePath(QStringLiteral("party.html")));
    m_fileDialog.ShowSave();
    return m_fileDialog.FileName();
}
