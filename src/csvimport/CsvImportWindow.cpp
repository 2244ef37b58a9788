// The import window: a column for each field, and the rows as they will be added.

#include "csvimport/CsvImportWindow.h"

#include "csvimport/CsvPreviewModel.h"
#include "ui_CsvImportWindow.h"

#include <QHeaderView>

using CsvCharacters::Field;

namespace {

// Header names as long as a bio would make the combo boxes as wide.
constexpr qsizetype ShownNameLength = 40;

QString columnName(const QString &header, int column)
{
    if (header.trimmed().isEmpty())
        return QStringLiteral("Column %1").arg(column + 1);
    return header.size() > ShownNameLength ? header.left(ShownNameLength) + QStringLiteral("…") : header;
}

QString separatorName(QChar separator)
{
    if (separator == u';')
        return QStringLiteral("semicolons");
    if (separator == u'\t')
        return QStringLiteral("tabs");
    return QStringLiteral("commas");
}

QString countOf(qsizetype count, const QString &one, const QString &many)
{
    return count == 1 ? QStringLiteral("1 %1").arg(one) : QStringLiteral("%1 %2").arg(count).arg(many);
}

} // namespace

CsvImportWindow::CsvImportWindow(const QString &fileName, RosterCsvReader::CsvTable table, int places,
                                 QWidget *parent)
    : QWidget(parent, Qt::Window), ui(std::make_unique<Ui::CsvImportWindow>())
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::WindowModal);
    ui->lblFile->setText(QStringLiteral("%1: %2, separated by %3, read as %4.")
                             .arg(fileName, countOf(table.rows.size(), QStringLiteral("row"), QStringLiteral("rows")),
                                  separatorName(table.separator),
                                  table.encoding == TextEncoding::Encoding::Utf8 ? QStringLiteral("UTF-8")
                                                                                 : QStringLiteral("Windows-1252")));

    m_columnBoxes = {ui->cmbName,   ui->cmbPsyche,          ui->cmbStrength,  ui->cmbEndurance, ui->cmbWarfare,
                     ui->cmbLuck,   ui->cmbMoonStones,      ui->cmbPointsInReserve, ui->cmbPattern,
                     ui->cmbLogrus, ui->cmbTrump,           ui->cmbShapeShift, ui->cmbPowerWords, ui->cmbSorcery,
                     ui->cmbConjuration, ui->cmbPicture,    ui->cmbBio};
    QStringList choices{QStringLiteral("(none)")};
    for (qsizetype column = 0; column < table.header.size(); ++column)
        choices << columnName(table.header.at(column), int(column));
    const CsvCharacters::Mapping guessed = CsvCharacters::guessMapping(table.header);
    for (int f = 0; f < CsvCharacters::FieldCount; ++f) {
        QComboBox *box = m_columnBoxes[std::size_t(f)];
        box->addItems(choices);
        box->setCurrentIndex(guessed.column(Field(f)) + 1);
        connect(box, &QComboBox::currentIndexChanged, this, &CsvImportWindow::showPreview);
    }

    m_preview = new CsvPreviewModel(std::move(table.rows), places, this);
    ui->tblPreview->setModel(m_preview);
    ui->tblPreview->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    ui->tblPreview->horizontalHeader()->setDefaultSectionSize(110);
    m_subplots = guessed.subplots;
    showPreview();

    connect(ui->btnCancel, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->btnImport, &QPushButton::clicked, this, [this] {
        emit importRequested(m_preview->accepted());
        close();
    });
}

CsvImportWindow::~CsvImportWindow() = default;

void CsvImportWindow::showPreview()
{
    CsvCharacters::Mapping mapping;
    for (int f = 0; f < CsvCharacters::FieldCount; ++f)
        mapping.setColumn(Field(f), m_columnBoxes[std::size_t(f)]->currentIndex() - 1);
    mapping.subplots = m_subplots;
    m_preview->setMapping(mapping);
    showSummary();
}

void CsvImportWindow::showSummary()
{
    const qsizetype accepted = m_preview->rowCount() - m_preview->refusedCount();
    const qsizetype added = std::min<qsizetype>(accepted, m_preview->places());
    QStringList summary{QStringLiteral("%1 of %2 will be added.")
                            .arg(added)
                            .arg(countOf(m_preview->rowCount(), QStringLiteral("row"), QStringLiteral("rows")))};
    if (m_preview->refusedCount() > 0) {
        summary << QStringLiteral("Left out: %1 with values the entry form would refuse (marked).")
                       .arg(countOf(m_preview->refusedCount(), QStringLiteral("row"), QStringLiteral("rows")));
    }
    if (accepted > added) {
        summary << QStringLiteral("Past the roster's 101 places: %1 (greyed).")
                       .arg(countOf(accepted - added, QStringLiteral("row"), QStringLiteral("rows")));
    }
    ui->lblSummary->setText(summary.join(u' '));
    ui->btnImport->setEnabled(added > 0);
}
