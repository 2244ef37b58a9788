// Opens the Plot Map window from the Plot Map module, loaded on first use.

#include "document/PlotMapLauncher.h"

#include "dialogs/Dialogs.h"
#include "modules/ModuleLoader.h"
#include "modules/PlotMapModule.h"

#include <QCoreApplication>

// ModuleLoader::load gives null on failure and fills error with the loader's own text.
QWidget *createPlotMapWindow(RosterDocument &document, Dialogs &dialogs, ShownRoster &shown, QWidget *parent)
{
    const QString name = QStringLiteral("kestrin_plotmap");
    QString error;
    auto *module = ModuleLoader::load<PlotMapModule>(name, error);
    if (!module) {
        // No file path for the module's name means it is not installed; a path means it is there
        // but failed to load. Either sentence is shown with the loader's error after it.
        const QString what = ModuleLoader::filePath(name).isEmpty()
            ? QCoreApplication::translate("PlotMapLauncher", "The plot map is not installed.")
            : QCoreApplication::translate("PlotMapLauncher", "The plot map cannot be opened.");
        dialogs.showMessage(parent, QStringLiteral("%1 %2").arg(what, error));
        return nullptr;
    }
    return module->createPlotMapWindow(document, dialogs, shown, parent);
}
