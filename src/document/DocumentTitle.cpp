// The window title that names the document's file and marks unsaved changes.

#include "document/DocumentTitle.h"

#include "document/RosterDocument.h"

#include <QFileInfo>
#include <QWidget>

DocumentTitle::DocumentTitle(RosterDocument &document, QWidget *window)
    : QObject(window), m_document(document), m_window(window)
{
    connect(&document, &RosterDocument::filePathChanged, this, &DocumentTitle::update);
    connect(&document, &RosterDocument::unsavedChangesChanged, this, &DocumentTitle::update);
    update();
}

void DocumentTitle::update()
{
    const QString path = m_document.filePath();
    const QString program = QStringLiteral("Kestrin");
    m_window->setWindowTitle(path.isEmpty() ? program
                                            : QStringLiteral("%1[*] - %2").arg(QFileInfo(path).fileName(), program));
    // Without a file the title has no place for the mark.
    m_window->setWindowModified(!path.isEmpty() && m_document.hasUnsavedChanges());
}
