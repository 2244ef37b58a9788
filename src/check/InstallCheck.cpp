// kestrin --check: reads a save set and loads each feature module as the program does, without a window,
// and reports what worked.

#include "check/InstallCheck.h"

#include "language/ProgramLanguage.h"
#include "persistence/SaveSetReader.h"
#include "modules/CompareModule.h"
#include "modules/HistoryModule.h"
#include "modules/MediaModule.h"
#include "modules/ModuleLoader.h"
#include "modules/PlotMapModule.h"
#include "modules/PrintModule.h"

#include <QDir>
#include <QTextStream>

namespace {

// Loads the module called name with the interface the program asks it for.
template <typename Interface>
bool checkModule(QTextStream &out, QTextStream &err, const QString &title, const QString &name)
{
    // load fills error with the sentence the user would see when it fails.
    QString error;
    if (!ModuleLoader::load<Interface>(name, error)) {
        err << error << Qt::endl;
        return false;
    }
    // On success out names the module and the file it came from, with the platform's separators.
    out << InstallCheck::tr("Loaded the %1 module from %2.")
               .arg(title, QDir::toNativeSeparators(ModuleLoader::filePath(name)))
        << Qt::endl;
    return true;
}

} // namespace

InstallCheck::InstallCheck(QTextStream &out, QTextStream &err) : m_out(out), m_err(err) {}

bool InstallCheck::checkSaveSet(const QString &saveSet)
{
    // With no save set given there is nothing to read, which counts as success.
    if (saveSet.isEmpty())
        return true;
    const QString shown = QDir::toNativeSeparators(saveSet);
    const OpenResult result = openSaveSet(saveSet);
    // The result is one of three: a wrong header, a file error, or the loaded save set. The first
    // two are reported on err.
    if (std::holds_alternative<SaveSetFormat::WrongHeader>(result)) {
        m_err << shown << ": " << SaveSetFormat::wrongHeaderMessage() << Qt::endl;
        return false;
    }
    if (const auto *error = std::get_if<FileError>(&result)) {
        m_err << shown << ": " << SaveSetFormat::openErrorMessage(*error) << Qt::endl;
        return false;
    }
    // Both failures returned above, so only the loaded save set is left.
    const LoadedSaveSet &loaded = std::get<LoadedSaveSet>(result);
    const qsizetype count = loaded.characters.size();
    // A count of 1 takes the singular sentence; 0, 2 or more take the plural.
    m_out << (count == 1 ? tr("Opened %1: %2 character.") : tr("Opened %1: %2 characters."))
                 .arg(shown, ProgramLanguage::number(count))
          << Qt::endl;
    // The characters were read and their count is already on out, but a problem with the details
    // still fails the check and is reported on err.
    if (loaded.detailsProblem) {
        m_err << shown << ": " << *loaded.detailsProblem << Qt::endl;
        return false;
    }
    return true;
}

bool InstallCheck::checkModules()
{
    // Every module is tried, so that one report names all that fail.
    const bool compare = checkModule<CompareModule>(m_out, m_err, tr("Compare"), QStringLiteral("kestrin_compare"));
    const bool print = checkModule<PrintModule>(m_out, m_err, tr("print"), QStringLiteral("kestrin_print"));
    const bool media = checkModule<MediaModule>(m_out, m_err, tr("music"), QStringLiteral("kestrin_media"));
    const bool history
        = checkModule<HistoryModule>(m_out, m_err, tr("History"), QStringLiteral("kestrin_historywindow"));
    const bool plotMap = checkModule<PlotMapModule>(m_out, m_err, tr("Plot Map"), QStringLiteral("kestrin_plotmap"));
    // All five are computed before they are combined, so no failure stops a later module from
    // being tried.
    return compare && print && media && history && plotMap;
}

int InstallCheck::run(const QString &saveSet)
{
    // The modules are checked even when the save set fails, so that one run reports both.
    const bool opened = checkSaveSet(saveSet);
    const bool loaded = checkModules();
    // One failure in either check gives 1.
    return opened && loaded ? 0 : 1;
}
