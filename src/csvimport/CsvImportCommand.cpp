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

namespace {

// Enough names for the message to say who is missing without filling the
// screen.
constexpr qsizetype NamesShown = 20;
// The entry form takes names of up to 50 characters.
constexpr qsizetype ShownNameLength = 50;

QString shownName(const QString &name)
{
    return name.size() > ShownNameLength ? name.left(ShownNameLength) + QStringLiteral("…") : name;
}

QString notImportedMessage(const QList<CharacterRecord> &left)
{
    QStringList names;
    for (qsizetype i = 0; i < left.size() && i < NamesShown; ++i)
        names << shownName(left.at(i).Name);
    QString list = names.join(QStringLiteral(", "));
    if (left.size() > NamesShown)
        list += QStringLiteral(" and %1 more").arg(left.size() - NamesShown);
    if (left.size() == 1)
        return QStringLiteral("This character does not fit in the roster's 101 places and was not imported: %1.")
            .arg(list);
    return QStringLiteral("These %1 characters do not fit in the roster's 101 places and were not imported: %2.")
        .arg(left.size())
        .arg(list);
}

} // namespace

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

void CsvImportCommand::importCsv()
{
    m_fileDialog.setKind(StartFolders::Kind::SaveSets);
    m_fileDialog.setDefaultExt(QStringLiteral("*.csv"));
    m_fileDialog.setFilter(QStringLiteral("CSV files (*.csv)|*.csv|All files|*.*"));
    m_fileDialog.setFileName(QString());
    m_fileDialog.ShowOpen();
    const QString path = m_fileDialog.FileName();
    if (path.isEmpty())
        return;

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
    if (table.rows.isEmpty()) {
        m_dialogs.showMessage(m_window, QStringLiteral("The file \"%1\" holds no characters to import.").arg(fileName));
        return;
    }

    // Export's own file needs no question, unless some value would be
    // refused: the window shows which.
    if (CsvCharacters::isExportHeader(table.header)) {
        const CsvCharacters::Mapping mapping = CsvCharacters::guessMapping(table.header);
        QList<CharacterRecord> characters;
        for (const QStringList &row : std::as_const(table.rows)) {
            CsvCharacters::Row converted = CsvCharacters::convert(row, mapping);
            if (!converted.refusals.isEmpty())
                break;
            characters << std::move(converted.character);
        }
        if (characters.size() == table.rows.size()) {
            add(std::move(characters), fileName);
            return;
        }
    }

    if (m_importWindow)
        m_importWindow->close();
    const int places = Roster::SlotCount - m_document.roster().RosterCount();
    m_importWindow = new CsvImportWindow(fileName, std::move(table), places, m_window);
    connect(m_importWindow, &CsvImportWindow::importRequested, this,
            [this, fileName](const QList<CharacterRecord> &characters) { add(characters, fileName); });
    m_importWindow->show();
}

void CsvImportCommand::add(QList<CharacterRecord> characters, const QString &fileName)
{
    const qsizetype places = Roster::SlotCount - m_document.roster().RosterCount();
    const QList<CharacterRecord> left = characters.size() > places ? characters.mid(places) : QList<CharacterRecord>();
    characters.resize(std::min(characters.size(), places));
    // The roster must still make a set that Open takes.
    if (const std::optional<OversizeFile> oversize = oversizeFile(m_document.roster(), characters)) {
        m_dialogs.showMessage(m_window, notAddedMessage(fileName, QStringLiteral("imported"), *oversize));
        return;
    }
    if (!characters.isEmpty()) {
        const QString stepName = characters.size() == 1
            ? QStringLiteral("Import 1 character")
            : QStringLiteral("Import %1 characters").arg(characters.size());
        m_view.beginAppend();
        m_document.edit(stepName, [&](Roster &roster) {
            for (CharacterRecord &character : characters)
                roster.append(std::move(character));
        });
        m_view.endAppend();
    }
    if (!left.isEmpty())
        m_dialogs.showMessage(m_window, notImportedMessage(left));
}
