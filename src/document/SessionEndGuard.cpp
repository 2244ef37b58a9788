// Keeps what was typed when the desktop session ends.

#include "document/SessionEndGuard.h"

#include "document/AutoSaver.h"
#include "document/FileCommands.h"

#include <QGuiApplication>
#include <QSessionManager>

SessionEndGuard::SessionEndGuard(FileCommands &files, AutoSaver &autoSaver, QObject *parent)
    : QObject(parent), m_files(files), m_autoSaver(autoSaver)
{
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager &manager) {
        const bool mayAsk = manager.allowsInteraction();
        if (!commitData(mayAsk))
            manager.cancel();
        if (mayAsk)
            manager.release();
    });
}

bool SessionEndGuard::commitData(bool mayAsk)
{
    if (mayAsk)
        return m_files.mayQuit();
    // A failure cannot be shown now; the set written last stays.
    m_autoSaver.writeNow();
    return true;
}
