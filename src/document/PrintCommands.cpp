// File > Print... and Export as PDF..., through the Print module.

#include "document/PrintCommands.h"

#include "dialogs/Dialogs.h"
#include "document/RosterDocument.h"
#include "model/Roster.h"
#include "modules/ModuleLoader.h"
#include "modules/PrintModule.h"
#include "widgets/DisplayText.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QRegularExpression>

namespace {

// As long as the longest name the entry form takes: at four bytes a
// character, a file name any folder takes.
constexpr qsizetype ProposedNameLength = 50;

// What chooseCharacters asks for: printing, or else exporting.
const QString PrintVerb = QStringLiteral("print");

} // namespace

// The constructor only builds the two menu items and wires them; nothing is asked or loaded until
// one is chosen.
PrintCommands::PrintCommands(RosterDocument &document, Dialogs &dialogs, std::function<int()> selectedSlot,
                             QMenu *menu, QAction *before, QWidget *window)
    : QObject(window), m_document(document), m_dialogs(dialogs), m_selectedSlot(std::move(selectedSlot)),
      m_window(window)
{
    // Both actions are children of the window, so they live as long as it does. Print takes the
    // platform's standard print shortcut.
    auto *print = new QAction(tr("&Print..."), window);
    print->setObjectName(QStringLiteral("mnuPrint"));
    print->setShortcut(QKeySequence::Print);
    auto *exportPdf = new QAction(tr("&Export as PDF..."), window);
    exportPdf->setObjectName(QStringLiteral("mnuExportPdf"));
    // Both items go in just before the item named by before, Print first.
    menu->insertActions(before, {print, exportPdf});
    connect(print, &QAction::triggered, this, &PrintCommands::print);
    connect(exportPdf, &QAction::triggered, this, &PrintCommands::exportPdf);
}

void PrintCommands::print()
{
    // The characters are chosen before the module is loaded, so an empty roster or a cancel never
    // loads it.
    const std::optional<QList<CharacterRecord>> characters = chooseCharacters(PrintVerb);
    if (!characters)
        return;
    PrintModule *printing = module();
    if (!printing)
        return;
    // An empty string from the module means there is nothing to tell the user.
    const QString error = printing->printSheets(*characters, m_dialogs, m_window);
    if (!error.isEmpty())
        m_dialogs.showMessage(m_window, error);
}

void PrintCommands::exportPdf()
{
    const std::optional<QList<CharacterRecord>> characters = chooseCharacters(QStringLiteral("export"));
    if (!characters)
        return;
    // The file is chosen before the module is loaded, so a module that fails to load is only
    // reported after the user has picked a path.
    FileRequest request;
    request.mode = FileRequest::Mode::Save;
    request.fileName = proposedFileName(*characters);
    request.filter = tr("PDF files (*.pdf)");
    request.defaultSuffix = QStringLiteral("pdf");
    // The folder of the current save set is proposed; with no set, the dialog picks its own
    // folder.
    if (!m_document.filePath().isEmpty())
        request.directory = QFileInfo(m_document.filePath()).absolutePath();
    const std::optional<QString> path = m_dialogs.chooseFile(m_window, request);
    if (!path)
        return;
    PrintModule *printing = module();
    if (!printing)
        return;
    const QString error = printing->exportSheets(*characters, m_dialogs, *path, m_window);
    if (!error.isEmpty())
        m_dialogs.showMessage(m_window, error);
}

std::optional<QList<CharacterRecord>> PrintCommands::chooseCharacters(const QString &verb)
{
    const Roster &roster = m_document.roster();
    // Any verb other than PrintVerb gets the export wording.
    if (roster.isEmpty()) {
        m_dialogs.showMessage(m_window,
                              verb == PrintVerb ? tr("There are no characters to print.")
                                                : tr("There are no characters to export."));
        return std::nullopt;
    }
    const int selected = m_selectedSlot();
    // The user is asked only when a used slot is selected and there is more than one character.
    // For example, with three characters and Mira selected, the question ends "all 3 characters of
    // the roster". Yes gives Mira alone, No falls through to all, and Cancel or any other answer
    // gives no value.
    if (roster.isUsedSlot(selected) && roster.RosterCount() > 1) {
        const QString name = roster.at(selected).Name;
        const QString question
            = (verb == PrintVerb ? tr("Print only the sheet of %1?\n\nYes: only %1's sheet.\nNo: the sheets of all %2 "
                                      "characters of the roster.")
                                 : tr("Export only the sheet of %1?\n\nYes: only %1's sheet.\nNo: the sheets of all %2 "
                                      "characters of the roster."))
                  .arg(name)
                  .arg(roster.RosterCount());
        switch (m_dialogs.showMessage(m_window, question, MessageButtons::YesNoCancel)) {
        case MessageAnswer::Yes: return QList<CharacterRecord>{roster.at(selected)};
        case MessageAnswer::No: break;
        default: return std::nullopt;
        }
    }
    // Every character, in slot order.
    QList<CharacterRecord> characters;
    for (int slot = 0; slot < roster.RosterCount(); ++slot)
        characters << roster.at(slot);
    return characters;
}

PrintModule *PrintCommands::module()
{
    QString error;
    // The module is asked of the loader on each command; a failure shows the loader's error after
    // the sentence and returns null.
    auto *printing = ModuleLoader::load<PrintModule>(QStringLiteral("kestrin_print"), error);
    if (!printing)
        m_dialogs.showMessage(m_window, tr("Character sheets cannot be made. %1").arg(error));
    return printing;
}

// The one character's name, or the save set's, as a file name. A name no
// longer than the entry form takes fits any folder; only a save set brings
// longer ones, which are cut there.
QString PrintCommands::proposedFileName(const QList<CharacterRecord> &characters) const
{
    // With several characters the name comes from the save set's file, "party" for "party.txt".
    // With no save set it is empty and becomes the default below.
    QString name = characters.size() == 1 ? characters.first().Name
                                          : QFileInfo(m_document.filePath()).completeBaseName();
    // Characters that some file systems refuse, and line breaks and tabs, become underscores, so
    // "Mira: Act I" gives "Mira_ Act I".
    name.replace(QRegularExpression(QStringLiteral("[/\\\\:*?\"<>|\\r\\n\\t]")), QStringLiteral("_"));
    if (name.size() > ProposedNameLength)
        name.truncate(DisplayText::wholeLength(name, ProposedNameLength));
    // An empty name, or one of spaces only, falls back to a fixed one.
    if (name.trimmed().isEmpty())
        name = tr("Character sheets");
    return name + QStringLiteral(".pdf");
}
