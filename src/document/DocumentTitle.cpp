// The window title that names the document's file and marks unsaved changes.

#include "document/DocumentTitle.h"

#include "document/RosterDocument.h"
#include "model/Roster.h"

#include <QFileInfo>
#include <QWidget>

DocumentTitle::DocumentTitle(RosterDocument &document, QWidget *window)
    : QObject(window), m_document(document), m_window(window)
{
    connect(&document, &RosterDocument::filePathChanged, this, &DocumentTitle::update);
    connect(&document, &RosterDocument::unsavedChangesChanged, this, &DocumentTitle::update);
    connect(&document, &RosterDocument::rosterChanged, this, &DocumentTitle::update);
    update();
}

void DocumentTitle::update()
{
    const QString path = m_document.filePath();
    const QString program = QStringLiteral("Kestrin");
    if (!path.isEmpty()) {
        m_window->setWindowTitle(QStringLiteral("%1[*] - %2").arg(QFileInfo(path).fileName(), program));
        m_window->setWindowModified(m_document.hasUnsavedChanges());
        return;
    }
    // Characters that no save set holds are always unsaved, whatever the
    // history says (a roster brought back after a crash, one typed in).
    const bool untitled = !m_document.roster().isEmpty();
    m_window->setWindowTitle(untitled ? tr("Untitled[*] - %1").arg(program) : program);
    m_window->setWindowModified(untitled);
}
