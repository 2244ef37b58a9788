// The Compare window over the roster document.

#include "compare/CompareWindow.h"
#include "ui_CompareWindow.h"

#include "compare/ChartPicture.h"
#include "dialogs/Dialogs.h"
#include "document/RosterDocument.h"
#include "model/Roster.h"
#include "widgets/DisplayText.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QSignalBlocker>

namespace {

// The item data role that holds the roster slot of each list row; onItemChanged reads the slot
// back from it.
constexpr int SlotRole = Qt::UserRole;

// Marked for translation here and translated where it is used, by tr(ChartFilter) in saveChart;
// the ";;" separates the PNG and SVG choices.
const char ChartFilter[] = QT_TRANSLATE_NOOP("CompareWindow", "PNG picture (*.png);;SVG picture (*.svg)");

// A column as wide as the longest name the name box takes; a longer one
// shows cut short in its header.
constexpr int WidestColumnCharacters = 50;

} // namespace

// Qt::Window makes this a window of its own even when it has a parent.
CompareWindow::CompareWindow(RosterDocument &document, Dialogs &dialogs, int selectedSlot, QWidget *parent)
    : QWidget(parent, Qt::Window),
      ui(std::make_unique<Ui::CompareWindow>()),
      m_document(document),
      m_dialogs(dialogs)
{
    ui->setupUi(this);
    // Closing the window deletes it, so nothing else may keep a pointer to it.
    setAttribute(Qt::WA_DeleteOnClose);
    // Rows just high enough for their text, so that every field shows.
    ui->tblComparison->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Six pixels of room above the font height; with Fixed mode, row heights stay the same
    // whatever the contents.
    ui->tblComparison->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    // With an average character 7 pixels wide, for example, no column grows past 7 × 50 = 350
    // pixels when resizeColumnsToContents runs.
    ui->tblComparison->horizontalHeader()->setMaximumSectionSize(fontMetrics().averageCharWidth()
                                                                 * WidestColumnCharacters);
    // This runs before showCharacters so that the item shows as checked; check returns false and
    // leaves nothing checked when selectedSlot is not a used slot.
    m_compared.check(m_document.roster(), selectedSlot);

    connect(&m_document, &RosterDocument::rosterChanged, this, &CompareWindow::followRoster);
    connect(ui->lstCharacters, &QListWidget::itemChanged, this, &CompareWindow::onItemChanged);
    connect(ui->btnCopy, &QPushButton::clicked, this, &CompareWindow::copyTable);
    connect(ui->btnSaveChart, &QPushButton::clicked, this, &CompareWindow::saveChart);
    // toggled fires both when Bars is turned on and when it is turned off, so turning it off
    // chooses the radar.
    connect(ui->optBars, &QRadioButton::toggled, this, [this](bool bars) {
        ui->chartView->setKind(bars ? CompareChart::Kind::Bars : CompareChart::Kind::Radar);
    });

    showCharacters();
    // showCharacters adds one row per slot from 0, so the row number equals the slot.
    if (m_document.roster().isUsedSlot(selectedSlot))
        ui->lstCharacters->setCurrentRow(selectedSlot);
    // This also runs with nothing checked: the table is then empty and Copy and Save chart are
    // disabled.
    showComparison();
}

CompareWindow::~CompareWindow() = default;

void CompareWindow::changeEvent(QEvent *event)
{
    // The best cells hold Highlight colours that were read when the table was built, so the whole
    // table is built again.
    QWidget::changeEvent(event);
    // The marks take their colours from the palette.
    if (event->type() == QEvent::PaletteChange)
        showComparison();
}

void CompareWindow::followRoster()
{
    // follow must run before showCharacters so that the check boxes match the slots the characters
    // now hold.
    m_compared.follow(m_document.roster());
    const int currentRow = ui->lstCharacters->currentRow();
    showCharacters();
    // The old row is kept but clamped to the list: row 7 becomes row 4 when five characters are
    // left, and -1 when the roster is empty.
    ui->lstCharacters->setCurrentRow(qMin(currentRow, ui->lstCharacters->count() - 1));
    showComparison();
}

void CompareWindow::showCharacters()
{
    // Blocks itemChanged while items are created with their check states; otherwise each item
    // would reach onItemChanged and check or uncheck its slot.
    const QSignalBlocker quiet(ui->lstCharacters);
    ui->lstCharacters->clear();
    const Roster &roster = m_document.roster();
    for (int slot = 0; slot < roster.RosterCount(); ++slot) {
        auto *item = new QListWidgetItem(DisplayText::shortened(roster.at(slot).Name), ui->lstCharacters);
        item->setData(SlotRole, slot);
        item->setCheckState(m_compared.contains(slot) ? Qt::Checked : Qt::Unchecked);
    }
    // Runs after every check state is set, because locking depends on the states.
    lockCharactersWhenFull();
}

void CompareWindow::lockCharactersWhenFull()
{
    const QSignalBlocker quiet(ui->lstCharacters);
    for (int row = 0; row < ui->lstCharacters->count(); ++row) {
        QListWidgetItem *item = ui->lstCharacters->item(row);
        // A locked item keeps only ItemIsUserCheckable and so cannot be used; with six checked
        // among ten, the four unchecked ones are locked.
        const bool locked = m_compared.isFull() && item->checkState() == Qt::Unchecked;
        item->setFlags(locked ? Qt::ItemIsUserCheckable
                              : Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    }
}

void CompareWindow::onItemChanged(QListWidgetItem *item)
{
    const int slot = item->data(SlotRole).toInt();
    if (item->checkState() == Qt::Unchecked) {
        m_compared.uncheck(slot);
    } else if (!m_compared.check(m_document.roster(), slot)) {
        const QSignalBlocker quiet(ui->lstCharacters);
        item->setCheckState(Qt::Unchecked);
    }
    // Unchecking the sixth character unlocks every other one.
    lockCharactersWhenFull();
    showComparison();
}

void CompareWindow::showComparison()
{
    // Built again each time, from the characters in the order they were checked; the first column
    // is the reference for the differences.
    m_comparison = Comparison(m_compared.characters());
    QTableWidget *table = ui->tblComparison;
    table->clear();
    table->setColumnCount(int(m_comparison.names().size()));
    table->setRowCount(int(m_comparison.rows().size()));
    QStringList headers;
    for (const QString &name : m_comparison.names())
        headers << DisplayText::shortened(name);
    table->setHorizontalHeaderLabels(headers);
    table->setVerticalHeaderLabels(Comparison::fieldNames());
    const QPalette colours = palette();
    for (int row = 0; row < table->rowCount(); ++row) {
        const Comparison::Row &values = m_comparison.rows().at(row);
        for (int column = 0; column < table->columnCount(); ++column) {
            const Comparison::Cell &cell = values.cells.at(column);
            // Only the shown copy is shortened; m_comparison keeps the full values for
            // tabSeparated.
            Comparison::Cell shown = cell;
            shown.value = DisplayText::shortened(cell.value);
            auto *item = new QTableWidgetItem(shown.text());
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (cell.best) {
                QFont bold = item->font();
                bold.setBold(true);
                item->setFont(bold);
                // The selection colours: the palette keeps them readable
                // together in light and dark themes alike.
                item->setBackground(colours.color(QPalette::Highlight));
                item->setForeground(colours.color(QPalette::HighlightedText));
                // For example "Highest Psyche".
                item->setToolTip(tr("Highest %1").arg(values.field));
            }
            table->setItem(row, column, item);
        }
    }
    // Columns take their width from their contents, up to the maximum set in the constructor.
    table->resizeColumnsToContents();
    // Every field in sight, the chart taking the rest of the height; room is
    // kept for the scroll bar that wide columns bring, which would otherwise
    // cover the last field.
    table->setMinimumHeight(table->horizontalHeader()->sizeHint().height() + table->verticalHeader()->length()
                            + 2 * table->frameWidth() + table->horizontalScrollBar()->sizeHint().height());
    // The chart only schedules its rebuild here.
    ui->chartView->showComparison(m_comparison);
    const bool comparing = !m_comparison.names().isEmpty();
    ui->btnCopy->setEnabled(comparing);
    ui->btnSaveChart->setEnabled(comparing);
}

void CompareWindow::copyTable()
{
    // Puts the values on the clipboard without their differences.
    QGuiApplication::clipboard()->setText(m_comparison.tabSeparated());
}

void CompareWindow::saveChart()
{
    FileRequest request;
    request.mode = FileRequest::Mode::Save;
    request.fileName = tr("Comparison.png");
    request.filter = tr(ChartFilter);
    request.defaultSuffix = QStringLiteral("png");
    // An empty optional means that no file was chosen, and nothing is saved.
    const std::optional<QString> path = m_dialogs.chooseFile(this, request);
    if (!path)
        return;
    // Chart building waits for the next paint, so after a recent change the picture would
    // otherwise show the old chart.
    ui->chartView->redrawNow();
    // A non-empty text is an error, which is shown to the user.
    const QString error = saveChartPicture(*ui->chartView, *path);
    if (!error.isEmpty())
        m_dialogs.showMessage(this, error);
}
