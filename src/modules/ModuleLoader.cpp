// Finds and loads the feature modules beside the program, in its lib folder or where
// KESTRIN_MODULE_PATH points.

#include "modules/ModuleLoader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>

namespace ModuleLoader {

namespace {

const char ModulePathVariable[] = "KESTRIN_MODULE_PATH";

QString moduleFileName(const QString &name)
{
    return QStringLiteral("lib%1.so").arg(name);
}

} // namespace

QStringList searchFolders()
{
    const QString program = QCoreApplication::applicationDirPath();
    // The build knows where the installation puts the modules beside the
    // program: KESTRIN_MODULE_FOLDER is that folder relative to the program's.
    QStringList folders{program, QDir::cleanPath(program + QStringLiteral("/" KESTRIN_MODULE_FOLDER))};
    const QString extra = qEnvironmentVariable(ModulePathVariable);
    for (const QString &folder : extra.split(QDir::listSeparator(), Qt::SkipEmptyParts))
        folders << QDir::cleanPath(folder);
    return folders;
}

QString filePath(const QString &name)
{
    for (const QString &folder : searchFolders()) {
        const QString path = QDir(folder).filePath(moduleFileName(name));
        if (QFileInfo(path).isFile())
            return path;
    }
    return QString();
}

QObject *load(const QString &name, QString &error)
{
    if (const QString path = filePath(name); !path.isEmpty()) {
        // Qt keeps a loaded module, and its root object, for the rest of
        // the run: loading it again gives the same object.
        QPluginLoader loader(path);
        if (QObject *root = loader.instance())
            return root;
        error = QCoreApplication::translate("ModuleLoader", "The module %1 could not be loaded: %2.")
                    .arg(QDir::toNativeSeparators(path), loader.errorString());
        return nullptr;
    }
    const QStringList folders = searchFolders();
    QStringList shown;
    for (const QString &folder : folders)
        shown << QDir::toNativeSeparators(folder);
    error = QCoreApplication::translate("ModuleLoader", "The module %1 was not found in %2.")
                .arg(moduleFileName(name), shown.join(QStringLiteral(", ")));
    return nullptr;
}

} // namespace ModuleLoader
