// Opens the Compare window from the Compare module, loaded on first use.

#include "document/CompareLauncher.h"

#include "dialogs/Dialogs.h"
#include "modules/CompareModule.h"
#include "modules/ModuleLoader.h"

#include <QCoreApplication>

QWidget *createCompareWindow(RosterDocument &document, Dialogs &dialogs, int selectedSlot, QWidget *parent)
{
    QString error;
    // load fills error when it returns null. The message carries that reason, and the caller gets
    // null with the user already told.
    auto *module = ModuleLoader::load<CompareModule>(QStringLiteral("kestrin_compare"), error);
    if (!module) {
        dialogs.showMessage(
            parent,
            QCoreApplication::translate("CompareLauncher", "The Compare window cannot be opened. %1").arg(error));
        return nullptr;
    }
    // The module builds the window from the same arguments.
    return module->createCompareWindow(document, dialogs, selectedSlot, parent);
}
