#pragma once

#include "model/CharacterRecord.h"
#include "persistence/CsvCharacters.h"
#include "persistence/RosterCsvReader.h"

#include <QList>
#include <QWidget>

#include <array>
#include <memory>

class CsvPreviewModel;
class QComboBox;

namespace Ui {
class CsvImportWindow;
}

// The window of File > Import CSV... for a file whose header is not
// Export's: a combo box per field of a character choosing the column that
// fills it (guessed from the header's names), and a preview of the rows as
// they will be added, with each value the entry form would refuse marked and
// the count of rows left out for them.
class CsvImportWindow : public QWidget
{
    Q_OBJECT

public:
    // places: how many characters the roster can still take.
    CsvImportWindow(const QString &fileName, RosterCsvReader::CsvTable table, int places,
                    QWidget *parent = nullptr);
    ~CsvImportWindow() override;

signals:
    // Import was pressed: the characters of the rows without refused values.
    void importRequested(const QList<CharacterRecord> &characters);

private:
    void showPreview();
    void showSummary();

    std::unique_ptr<Ui::CsvImportWindow> ui;
    std::array<QComboBox *, CsvCharacters::FieldCount> m_columnBoxes{};
    CsvPreviewModel *m_preview;
    // Subplots come from the columns named as Export names them; there is
    // no box for them.
    QList<std::pair<int, int>> m_subplots;
};
