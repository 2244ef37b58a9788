#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QString>
#include <QStringList>

// Loads the program's feature modules (the Compare window, printing, music
// playback), each the first time the user asks for it, so that neither they
// nor the libraries they need slow down the start. A module is looked for beside
// the program (as built), then in the folder it is installed to, relative to
// the program's (../lib/x86_64-linux-gnu/kestrin on Debian), then in the
// folders that
// KESTRIN_MODULE_PATH lists.
namespace ModuleLoader {

// The folders searched, in order.
QStringList searchFolders();

// The file the module called name is loaded from: the first found in the
// folders searched; empty when there is none.
QString filePath(const QString &name);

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
        error
            = QCoreApplication::translate("ModuleLoader", "The module %1 is not the one this program needs.").arg(name);
    return module;
}

} // namespace ModuleLoader
