// File > Import CSV...: from the chosen file to the characters added.

#include "csvimport/CsvImportCommand.h"

#include "csvimport/CsvImportWindow.h"
#include "model/Roster.h"
#include "persistence/CsvCharacters.h"
#include "persistence/RosterCsvReader.h"
#include "persistence/SaveSetWriter.h"
#include "dialogs/Dialogs.h"
#include "dialogs/FileDialog.h"
#include "document/RosterDocument.h"
#include "document/RosterView.h"

#include <QAction>
#include <QFileInfo>
#include <QMainWindow>
#include <QStatusBar>

namespace {

// Enough names for the message to say who is missing without filling the
// screen.
constexpr qsizetype NamesShown = 20;
// The entry form takes names of up to 50 characters.
constexpr qsizetype ShownNameLength = 50;
// How long "Imported 15 characters" stays in the status bar.
constexpr int NewsMs = 10000;

// A 60-character name, for example, shows as its first 50 characters followed by "…".
QString shownName(const QString &name)
{
    return name.size() > ShownNameLength ? name.left(ShownNameLength) + QStringLiteral("…") : name;
}

// Lists at most NamesShown names: with 23 left out, 20 names are followed by " and 3 more". The
// wording is singular only when exactly one is left out.
QString notImportedMessage(const QList<CharacterRecord> &left)
{
    QStringList names;
    for (qsizetype i = 0; i < left.size() && i < NamesShown; ++i)
        names << shownName(left.at(i).Name);
    QString list = names.join(QStringLiteral(", "));
    if (left.size() > NamesShown)
        list += CsvImportCommand::tr(" and %1 more").arg(left.size() - NamesShown);
    if (left.size() == 1)
        return CsvImportCommand::tr("This character does not fit in the roster's 101 places and was not imported: %1.")
            .arg(list);
    return CsvImportCommand::tr("These %1 characters do not fit in the roster's 101 places and were not imported: %2.")
        .arg(left.size())
        .arg(list);
}

} // namespace

// Parented to the window, so the command is deleted along with the window.
CsvImportCommand::CsvImportCommand(RosterDocument &document, RosterView &view, Dialogs &dialogs,
                                   FileDialog &fileDialog, QAction *mnuImportCsv, QWidget *window)
    : QObject(window)
    , m_document(document)
    , m_view(view)
    , m_dialogs(dialogs)
    , m_fileDialog(fileDialog)
    , m_window(window)
{
    connect(mnuImportCsv, &QAction::triggered, this, &CsvImportCommand::importCsv);
}

// Reads the chosen file. An Export file whose rows all convert is added at once; any other file
// goes through the import window first. Both paths end in add.
void CsvImportCommand::importCsv()
{
    m_fileDialog.setKind(StartFolders::Kind::SaveSets);
    m_fileDialog.setDefaultExt(QStringLiteral("*.csv"));
    m_fileDialog.setFilter(tr("CSV files (*.csv)|*.csv|All files|*.*"));
    // Clearing the name keeps the last choice from carrying over; an empty FileName after ShowOpen
    // means that the dialog was cancelled.
    m_fileDialog.setFileName(QString());
    m_fileDialog.ShowOpen();
    const QString path = m_fileDialog.FileName();
    if (path.isEmpty())
        return;

    // The result is either a FileError, TooManyColumns or a CsvTable; the two errors are checked
    // first, so the std::get below always finds the table.
    RosterCsvReader::ReadResult read = RosterCsvReader::readFile(path);
    if (const auto *error = std::get_if<FileError>(&read)) {
        m_dialogs.showMessage(m_window, RosterCsvReader::importErrorMessage(path, *error));
        return;
    }
    if (const auto *wide = std::get_if<RosterCsvReader::TooManyColumns>(&read)) {
        m_dialogs.showMessage(m_window, RosterCsvReader::importErrorMessage(path, *wide));
        return;
    }
    RosterCsvReader::CsvTable &table = std::get<RosterCsvReader::CsvTable>(read);
    const QString fileName = QFileInfo(path).fileName();
    // A file with a header but no rows ends here with a message.
    if (table.rows.isEmpty()) {
        m_dialogs.showMessage(m_window, tr("The file \"%1\" holds no characters to import.").arg(fileName));
        return;
    }

    // Export's own file needs no question, unless some value would be
    // refused: the window shows which.
    if (CsvCharacters::isExportHeader(table.header)) {
        const CsvCharacters::Mapping mapping = CsvCharacters::guessMapping(table.header);
        QList<CharacterRecord> characters;
        // Conversion stops at the first row with a refusal. The count check below then fails, and
        // the file goes to the window, which shows the refusals.
        for (const QStringList &row : std::as_const(table.rows)) {
            CsvCharacters::Row converted = CsvCharacters::convert(row, mapping);
            if (!converted.refusals.isEmpty())
                break;
            characters << std::move(converted.character);
        }
        if (characters.size() == table.rows.size()) {
            add(std::move(characters), mapping, fileName);
            return;
        }
    }

    // Any open import window is closed first, so only one is open at a time.
    if (m_importWindow)
        m_importWindow->close();
    // The free places when the window opens; add counts them again when the import happens.
    const int places = Roster::SlotCount - m_document.roster().RosterCount();
    // The table is moved into the window and not used here again; fileName is captured by value
    // for the lambda.
    m_importWindow = new CsvImportWindow(fileName, std::move(table), places, m_window);
    connect(m_importWindow, &CsvImportWindow::importRequested, this,
            [this, fileName](const QList<CharacterRecord> &characters, const CsvCharacters::Mapping &mapping) {
                add(characters, mapping, fileName);
            });
    m_importWindow->show();
}

// Matches each imported character by exact name to the first roster character with that name.
// Matched ones become updates and the rest become additions. Two imported characters with the same
// name both update the same slot.
std::optional<CsvImportCommand::Plan> CsvImportCommand::plan(const QList<CharacterRecord> &characters,
                                                            const QString &fileName)
{
    const Roster &roster = m_document.roster();
    Plan plan;
    QStringList known;
    for (const CharacterRecord &character : characters) {
        int slot = -1;
        for (int i = 0; i < roster.RosterCount() && slot < 0; ++i) {
            if (roster.at(i).Name == character.Name)
                slot = i;
        }
        if (slot >= 0) {
            plan.updates.append({slot, character});
            known << shownName(character.Name);
        } else {
            plan.added << character;
        }
    }
    // With no name already in the roster, nothing is asked.
    if (plan.updates.isEmpty())
        return plan;

    QString names = known.mid(0, NamesShown).join(QStringLiteral(", "));
    if (known.size() > NamesShown)
        names += tr(" and %1 more").arg(known.size() - NamesShown);
    // The arguments fill in the count, the file, the names (at most NamesShown of them) and the
    // total number of characters read.
    const QString question
        = (known.size() == 1
               ? tr("%1 of the characters in \"%2\" is already in the roster: %3.\n\n"
                    "Yes updates them from the file (only the columns chosen) and adds the others; No adds all "
                    "%4 as new characters; Cancel imports nothing.")
               : tr("%1 of the characters in \"%2\" are already in the roster: %3.\n\n"
                    "Yes updates them from the file (only the columns chosen) and adds the others; No adds all "
                    "%4 as new characters; Cancel imports nothing."))
              .arg(QString::number(known.size()), fileName, names, QString::number(characters.size()));
    switch (m_dialogs.showMessage(m_window, question, MessageButtons::YesNoCancel, tr("Import CSV"))) {
    case MessageAnswer::Yes:
        return plan;
    case MessageAnswer::No:
        return Plan{{}, characters};
    // Cancel, or any other answer, imports nothing.
    default:
        return std::nullopt;
    }
}

void CsvImportCommand::add(const QList<CharacterRecord> &characters, const CsvCharacters::Mapping &mapping,
                           const QString &fileName)
{
    std::optional<Plan> planned = plan(characters, fileName);
    if (!planned)
        return;
    QList<CharacterRecord> &added = planned->added;
    // Counted now, because the roster can change while the import window is open. With 5 places
    // and 8 to add, 3 are left out and added keeps its first 5.
    const qsizetype places = Roster::SlotCount - m_document.roster().RosterCount();
    const QList<CharacterRecord> left = added.size() > places ? added.mid(places) : QList<CharacterRecord>();
    added.resize(std::min(added.size(), places));

    // The updates are made on a copy first, so the size check runs before the document is touched.
    Roster after = m_document.roster();
    for (const auto &[slot, character] : std::as_const(planned->updates))
        CsvCharacters::updateMapped(after.at(slot), character, mapping);
    // The roster must still make a set that Open takes.
    if (const std::optional<OversizeFile> oversize = oversizeFile(after, added)) {
        // If the set would be too large, nothing is imported, not even the updates.
        m_dialogs.showMessage(m_window, notAddedMessage(fileName, tr("imported"), *oversize));
        return;
    }
    const qsizetype imported = planned->updates.size() + added.size();
    if (imported > 0) {
        const QString stepName = imported == 1 ? tr("Import 1 character") : tr("Import %1 characters").arg(imported);
        m_view.beginAppend();
        // Updates and additions form a single named edit; moving the records out of added is fine
        // because added is not used afterwards.
        m_document.edit(stepName, [&](Roster &roster) {
            for (const auto &[slot, character] : std::as_const(planned->updates))
                roster.replace(slot, after.at(slot));
            for (CharacterRecord &character : added)
                roster.append(std::move(character));
        });
        m_view.endAppend();
        // The window's status bar, as Save's news goes there too.
        if (auto *mainWindow = qobject_cast<QMainWindow *>(m_window)) {
            mainWindow->statusBar()->showMessage(
                imported == 1 ? tr("Imported 1 character") : tr("Imported %1 characters").arg(imported), NewsMs);
        }
    }
    // Shown even when nothing was imported, for example when the roster had no free places.
    if (!left.isEmpty())
        m_dialogs.showMessage(m_window, notImportedMessage(left));
}
