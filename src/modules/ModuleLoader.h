#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

// Loads the program's feature modules (the Compare window, printing, music
// playback), each the first time the user asks for it, so that neither they
// nor the libraries they need slow down the start. A module is looked for beside
// the program, then in ../lib/kestrin relative to it, then in the folders
// that KESTRIN_MODULE_PATH lists.
namespace ModuleLoader {

// The folders searched, in order.
QStringList searchFolders();

// The root object of the module called name ("kestrin_compare"), loaded
// on first use; null with error set to a sentence for the user when it
// cannot be found or loaded.
QObject *load(const QString &name, QString &error);

// The module's interface; null with error set when the module cannot be
// loaded or does not offer the interface.
template <typename Interface>
Interface *load(const QString &name, QString &error)
{
    QObject *root = load(name, error);
    auto *module = qobject_cast<Interface *>(root);
    if (root && !module)
        error = QStringLiteral("The module %1 is not the one this program needs.").arg(name);
    return module;
}

} // namespace ModuleLoader
