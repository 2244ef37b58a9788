#pragma once

#include "model/CharacterRecord.h"
#include "persistence/CsvCharacters.h"
#include "persistence/RosterCsvReader.h"

#include <QList>
#include <QStringList>
#include <QWidget>

#include <array>
#include <memory>

class CsvPreviewModel;
class QComboBox;

namespace Ui {
class CsvImportWindow;
}

// The window of File > Import CSV... for a file whose header is not
// Export's, or whose rows the entry form would not all take: which row is
// the header (guessed: the one naming the most fields, so that a title row
// above it is passed over), a combo box per field of a character choosing
// the column that fills it (guessed from the header's names, each column
// shown with a sample of its values), a warning naming the core fields
// left without a column, and a preview of the rows as they will be added,
// each with a check box to leave it out, with each value the entry form
// would refuse marked and the count of rows left out. Enter presses
// Import; the window keeps its size from one import to the next.
class CsvImportWindow : public QWidget
{
    Q_OBJECT

public:
    // places: how many characters the roster can still take.
    CsvImportWindow(const QString &fileName, RosterCsvReader::CsvTable table, int places,
                    QWidget *parent = nullptr);
    ~CsvImportWindow() override;

signals:
    // Import was pressed: the characters of the rows taken, and the mapping
    // of columns to fields they were read with.
    void importRequested(const QList<CharacterRecord> &characters, const CsvCharacters::Mapping &mapping);

private:
    // Reads the rows under the chosen header row and guesses their columns.
    void useHeaderRow(int headerRow);
    void showPreview();
    void showSummary();

    std::unique_ptr<Ui::CsvImportWindow> ui;
    std::array<QComboBox *, CsvCharacters::FieldCount> m_columnBoxes{};
    CsvPreviewModel *m_preview;
    // Every record of the file, the header's first.
    QList<QStringList> m_records;
    // Subplots come from the columns named as Export names them; there is
    // no box for them.
    QList<std::pair<int, int>> m_subplots;
};
