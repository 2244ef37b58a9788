// The import window: the header row, a column for each field, and the rows as they will be added.

#include "csvimport/CsvImportWindow.h"

#include "csvimport/CsvPreviewModel.h"
#include "desktop/WindowGeometry.h"
#include "ui_CsvImportWindow.h"

#include <QHeaderView>
#include <QShortcut>
#include <QSignalBlocker>

#include <algorithm>
#include <iterator>

using CsvCharacters::Field;

namespace {

// Header names as long as a bio would make the combo boxes as wide.
constexpr qsizetype ShownNameLength = 40;

// A header that is blank or only spaces is named by its position counting from one, so column
// index 2 gives "Column 3". A header longer than 40 characters is cut to 40 and ends with an
// ellipsis.
QString columnName(const QString &header, int column)
{
    if (header.trimmed().isEmpty())
        return CsvImportWindow::tr("Column %1").arg(column + 1);
    return header.size() > ShownNameLength ? header.left(ShownNameLength) + QStringLiteral("…") : header;
}

// "Column 3 — 12, 30, Amber": the name and what the column holds.
QString columnChoice(const QString &header, int column, const QString &sample)
{
    const QString name = columnName(header, column);
    // A column with no sample shows its name alone, without the dash.
    return sample.isEmpty() ? name : QStringLiteral("%1 — %2").arg(name, sample);
}

// "Row 2: Name, PSY, STR, ..." for the header row box.
QString rowChoice(const QStringList &record, int row)
{
    // Only non-blank cells are listed. Because blank cells are skipped before columnName is
    // called, its "Column 1" fallback never shows here; passing 0 as the column is therefore
    // harmless.
    QStringList cells;
    for (const QString &cell : record) {
        // simplified() folds line breaks and runs of spaces into single spaces, so a multi-line
        // header cell fits in one combo box entry.
        if (!cell.trimmed().isEmpty())
            cells << columnName(cell.simplified(), 0);
        // After the sixth named cell the rest of the row is dropped; the prefix is enough to
        // recognise the row.
        if (cells.size() == 6)
            break;
    }
    return CsvImportWindow::tr("Row %1: %2").arg(row + 1).arg(cells.join(QStringLiteral(", ")));
}

// Any separator other than a semicolon or a tab is named as commas.
QString separatorName(QChar separator)
{
    if (separator == u';')
        return CsvImportWindow::tr("semicolons");
    if (separator == u'\t')
        return CsvImportWindow::tr("tabs");
    return CsvImportWindow::tr("commas");
}

QString rowsOf(qsizetype count)
{
    return count == 1 ? CsvImportWindow::tr("1 row") : CsvImportWindow::tr("%1 rows").arg(count);
}

} // namespace

CsvImportWindow::CsvImportWindow(const QString &fileName, RosterCsvReader::CsvTable table, int places,
                                 QWidget *parent)
    : QWidget(parent, Qt::Window), ui(std::make_unique<Ui::CsvImportWindow>())
{
    ui->setupUi(this);
    // Closing deletes the window. The command holds it only through a QPointer, which becomes null
    // after that.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::WindowModal);
    // Any encoding other than UTF-8 is reported as Windows-1252.
    ui->lblFile->setText(tr("%1: %2, separated by %3, read as %4.")
                             .arg(fileName, rowsOf(table.rows.size()), separatorName(table.separator),
                                  table.encoding == TextEncoding::Encoding::Utf8 ? QStringLiteral("UTF-8")
                                                                                 : QStringLiteral("Windows-1252")));

    // Box f fills Field(f) in both useHeaderRow and showPreview, so this list must keep the order
    // of the Field enumeration.
    m_columnBoxes = {ui->cmbName,   ui->cmbPsyche,          ui->cmbStrength,  ui->cmbEndurance, ui->cmbWarfare,
                     ui->cmbLuck,   ui->cmbMoonStones,      ui->cmbPointsInReserve, ui->cmbPattern,
                     ui->cmbLogrus, ui->cmbTrump,           ui->cmbShapeShift, ui->cmbPowerWords, ui->cmbSorcery,
                     ui->cmbConjuration, ui->cmbPicture,    ui->cmbBio};
    // The file's own header goes at index 0 and its rows follow, so an index into m_records is the
    // file's row number counting from zero.
    m_records.reserve(table.rows.size() + 1);
    m_records << std::move(table.header);
    m_records << std::move(table.rows);

    // The model starts empty; useHeaderRow below gives it its rows and mapping.
    m_preview = new CsvPreviewModel({}, places, this);
    ui->tblPreview->setModel(m_preview);
    ui->tblPreview->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    ui->tblPreview->horizontalHeader()->setDefaultSectionSize(110);
    connect(m_preview, &CsvPreviewModel::choiceChanged, this, &CsvImportWindow::showSummary);

    for (QComboBox *box : m_columnBoxes)
        connect(box, &QComboBox::currentIndexChanged, this, &CsvImportWindow::showPreview);
    // The header row box offers only the first HeaderRowsOffered records, or fewer if the file is
    // shorter.
    const int offered = int(std::min<qsizetype>(m_records.size(), CsvCharacters::HeaderRowsOffered));
    for (int row = 0; row < offered; ++row)
        ui->cmbHeaderRow->addItem(rowChoice(m_records.at(row), row));
    const int headerRow = CsvCharacters::guessHeaderRow(m_records);
    // The index is set before the box is connected, so useHeaderRow runs once here, explicitly,
    // and not a second time through the signal.
    ui->cmbHeaderRow->setCurrentIndex(headerRow);
    useHeaderRow(headerRow);
    connect(ui->cmbHeaderRow, &QComboBox::currentIndexChanged, this, &CsvImportWindow::useHeaderRow);

    connect(ui->btnCancel, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->btnImport, &QPushButton::clicked, this, [this] {
        // accepted() also holds rows past the roster's places; only showSummary and the greyed
        // rows cap them.
        emit importRequested(m_preview->accepted(), m_preview->mapping());
        close();
    });
    // A QWidget window has no default button of its own.
    for (const QKeySequence &key : {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)}) {
        connect(new QShortcut(key, this), &QShortcut::activated, this, [this] {
            // Enter does nothing while Import is disabled, that is, while no row would be added.
            if (ui->btnImport->isEnabled())
                ui->btnImport->click();
        });
    }
    new WindowGeometry(this);
}

CsvImportWindow::~CsvImportWindow() = default;

void CsvImportWindow::useHeaderRow(int headerRow)
{
    // The column count is the widest of the header and every row. For a 5-cell header with one
    // 7-cell row, the boxes offer "(none)" and seven columns, so a column the header does not name
    // can still be chosen.
    const QStringList &header = m_records.at(headerRow);
    const QList<QStringList> rows = m_records.mid(headerRow + 1);
    qsizetype columns = header.size();
    for (const QStringList &row : rows)
        columns = std::max(columns, row.size());

    // The samples come from the characters, not from the header repeated.
    QList<QStringList> characters;
    // Rows equal to the header are still passed to the preview, where they start unchecked; they
    // are only kept out of the samples.
    std::copy_if(rows.begin(), rows.end(), std::back_inserter(characters),
                 [&header](const QStringList &row) { return row != header; });
    // "(none)" sits at index 0, so box index = column + 1, and showPreview reads index 0 back as
    // column -1.
    QStringList choices{tr("(none)")};
    for (int column = 0; column < int(columns); ++column)
        choices << columnChoice(header.value(column), column, CsvCharacters::columnSample(characters, column));
    const CsvCharacters::Mapping guessed = CsvCharacters::guessMapping(header);
    for (int f = 0; f < CsvCharacters::FieldCount; ++f) {
        QComboBox *box = m_columnBoxes[std::size_t(f)];
        // Without the blocker, clear, addItems and setCurrentIndex would each call showPreview
        // with a half-rebuilt mapping, once per box. setRows below updates the model once instead.
        const QSignalBlocker quiet(box);
        box->clear();
        box->addItems(choices);
        box->setCurrentIndex(guessed.column(Field(f)) + 1);
    }
    // There is no box for subplots, so the guess for this header is kept and passed on unchanged
    // by showPreview.
    m_subplots = guessed.subplots;
    // setRows also guesses anew which rows start unchecked, so choosing another header row
    // discards the user's own checks.
    m_preview->setRows(header, rows, guessed);
    showSummary();
}

void CsvImportWindow::showPreview()
{
    // The whole mapping is rebuilt from every box whenever any one of them changes.
    CsvCharacters::Mapping mapping;
    for (int f = 0; f < CsvCharacters::FieldCount; ++f)
        mapping.setColumn(Field(f), m_columnBoxes[std::size_t(f)]->currentIndex() - 1);
    mapping.subplots = m_subplots;
    m_preview->setMapping(mapping);
    showSummary();
}

void CsvImportWindow::showSummary()
{
    const qsizetype accepted = m_preview->accepted().size();
    // Rows past the roster's places are counted as accepted but not as added. With 120 accepted
    // and 101 places, 101 will be added and 19 are reported as greyed.
    const qsizetype added = std::min<qsizetype>(accepted, m_preview->places());
    QStringList summary{tr("%1 of %2 will be added.").arg(added).arg(rowsOf(m_preview->rowCount()))};
    if (m_preview->refusedCount() > 0) {
        summary << tr("Left out: %1 with values the entry form would refuse (marked).")
                       .arg(rowsOf(m_preview->refusedCount()));
    }
    if (m_preview->leftOutCount() > 0) {
        summary << tr("Unchecked: %1.").arg(rowsOf(m_preview->leftOutCount()));
    }
    if (accepted > added) {
        summary << tr("Past the roster's 101 places: %1 (greyed).").arg(rowsOf(accepted - added));
    }
    ui->lblSummary->setText(summary.join(u' '));
    // Import is enabled only when at least one row would be added.
    ui->btnImport->setEnabled(added > 0);

    QStringList missing;
    for (const Field field : CsvCharacters::unmappedCoreFields(m_preview->mapping()))
        missing << CsvCharacters::shownFieldName(field);
    ui->lblWarning->setText(missing.isEmpty()
                                ? QString()
                                : tr("No column chosen for %1: left empty.").arg(missing.join(QStringLiteral(", "))));
    ui->lblWarning->setVisible(!missing.isEmpty());
}
