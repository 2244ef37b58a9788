// Files dragged onto the main window from other programs.

#include "desktop/FileDrops.h"

#include "dialogs/Dialogs.h"
#include "document/FileCommands.h"

#include <QDropEvent>
#include <QFileInfo>
#include <QImageReader>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

namespace {

// The one local file a drag brings; empty for anything else.
QString droppedFile(const QMimeData *data)
{
    const QList<QUrl> urls = data->urls();
    if (urls.size() != 1 || !urls.constFirst().isLocalFile())
        return QString();
    const QString path = urls.constFirst().toLocalFile();
    return QFileInfo(path).isFile() ? path : QString();
}

} // namespace

FileDrops::FileDrops(FileCommands &files, Dialogs &dialogs, std::function<bool()> hasSelectedCharacter,
                     QWidget *window, QWidget *detailsTab)
    : QObject(window),
      m_files(files),
      m_dialogs(dialogs),
      m_hasSelectedCharacter(std::move(hasSelectedCharacter)),
      m_window(window),
      m_detailsTab(detailsTab)
{
    // Drags over controls that take no drops come to the window and the tab.
    window->setAcceptDrops(true);
    detailsTab->setAcceptDrops(true);
    window->installEventFilter(this);
    for (QWidget *control : window->findChildren<QWidget *>())
        control->installEventFilter(this);
}

bool FileDrops::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::DragEnter && event->type() != QEvent::DragMove && event->type() != QEvent::Drop)
        return QObject::eventFilter(watched, event);
    auto *drop = static_cast<QDropEvent *>(event);
    const QString path = droppedFile(drop->mimeData());
    // The file is copied from, never moved away.
    if (path.isEmpty() || !drop->possibleActions().testFlag(Qt::CopyAction))
        return QObject::eventFilter(watched, event);
    drop->setDropAction(Qt::CopyAction);
    drop->accept();
    if (event->type() == QEvent::Drop) {
        auto *control = qobject_cast<QWidget *>(watched);
        const bool onDetailsTab = control && (control == m_detailsTab || m_detailsTab->isAncestorOf(control));
        // The program that the file came from waits until the drop returns;
        // questions about it come after that.
        QMetaObject::invokeMethod(
            this, [this, path, onDetailsTab] { take(path, onDetailsTab); }, Qt::QueuedConnection);
    }
    return true;
}

void FileDrops::take(const QString &path, bool onDetailsTab)
{
    // Only a regular file is looked into: a pipe would keep the window waiting.
    if (onDetailsTab && QFileInfo(path).isFile() && QImageReader(path).canRead())
        takePicture(path);
    else
        m_files.openPath(path);
}

void FileDrops::takePicture(const QString &path)
{
    if (!m_hasSelectedCharacter()) {
        m_dialogs.showMessage(m_window, tr("Please selected an Amberite to associate with the picture."));
        return;
    }
    if (!m_dialogs.loadPicture(path)) {
        m_dialogs.showMessage(m_window, tr("Could not load image"));
        return;
    }
    emit pictureDropped(path);
}
