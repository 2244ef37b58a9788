// The History window: the saves, their characters, the chart, and what comes back.

#include "historywindow/HistoryWindow.h"
#include "ui_HistoryWindow.h"

#include "history/SaveHistory.h"
#include "language/ProgramLanguage.h"
#include "model/Roster.h"
#include "dialogs/Dialogs.h"
#include "widgets/DisplayText.h"
#include "document/HistoryCommands.h"
#include "document/RosterDocument.h"

#include <QChart>
#include <QCategoryAxis>
#include <QFileInfo>
#include <QLineSeries>
#include <QLocale>
#include <QSignalBlocker>
#include <QValueAxis>

namespace {

// Item data roles. SaveRole holds an index into the timeline's saves on lstSaves rows. TrackRole
// and RecordRole hold a character's track and record id on lstHistoryCharacters rows.
constexpr int SaveRole = Qt::UserRole;
constexpr int TrackRole = Qt::UserRole + 1;
constexpr int RecordRole = Qt::UserRole + 2;

} // namespace

// The fields fill cboHistoryValue before its signal is connected, so no chart is drawn while
// building. The two axes are made once and kept. The window then follows the document's current
// set, and with no set yet it says so.
HistoryWindow::HistoryWindow(RosterDocument &document, Dialogs &dialogs, HistoryCommands &commands, QWidget *parent)
    : QWidget(parent, Qt::Window),
      ui(std::make_unique<Ui::HistoryWindow>()),
      m_document(document),
      m_dialogs(dialogs),
      m_commands(commands)
{
    ui->setupUi(this);
    // Closing deletes the window, and with it the SaveHistory it owns.
    setAttribute(Qt::WA_DeleteOnClose);
    ui->cboHistoryValue->addItems(HistoryTimeline::fieldNames());
    ui->chartHistory->setRenderHint(QPainter::Antialiasing);
    QChart *chart = ui->chartHistory->chart();
    chart->legend()->setAlignment(Qt::AlignBottom);
    // The axes stay; each value shown changes their ranges and series.
    // One place on the time axis per save, labelled with its time.
    m_time = new QCategoryAxis(chart);
    // Labels sit on values, not between categories, so save index n is labelled at x = n, the x
    // its points are drawn at.
    m_time->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    // Upright, a save's date and time would be cut to "2026..." side by side.
    m_time->setLabelsAngle(-90);
    // Both axes are added to the chart once; each series showChart makes attaches to them.
    m_values = new QValueAxis(chart);
    chart->addAxis(m_time, Qt::AlignBottom);
    chart->addAxis(m_values, Qt::AlignLeft);

    // When the document's path changes, followSaveSet swaps in that set's history.
    connect(&document, &RosterDocument::filePathChanged, this, &HistoryWindow::followSaveSet);
    // recorded carries a history file's path, so only a save into the file shown here reloads the
    // window.
    connect(&commands, &HistoryCommands::recorded, this, [this](const QString &historyPath) {
        if (m_history && m_history->path() == historyPath)
            reload();
    });
    connect(ui->lstSaves, &QListWidget::currentRowChanged, this, &HistoryWindow::showCharacters);
    // Checking a character charts its track across every save, not just the chosen one.
    // showCharacters blocks this signal while it sets check states.
    connect(ui->lstHistoryCharacters, &QListWidget::itemChanged, this, [this](QListWidgetItem *item) {
        const QString track = item->data(TrackRole).toString();
        if (item->checkState() == Qt::Checked)
            m_charted.insert(track);
        else
            m_charted.remove(track);
        showChart();
    });
    // A new current character only changes which commands are enabled.
    connect(ui->lstHistoryCharacters, &QListWidget::currentRowChanged, this, &HistoryWindow::enableCommands);
    connect(ui->cboHistoryValue, &QComboBox::currentIndexChanged, this, &HistoryWindow::showChart);
    connect(ui->cmdRestoreCharacter, &QPushButton::clicked, this, &HistoryWindow::restoreCharacter);
    connect(ui->cmdOpenSave, &QPushButton::clicked, this, &HistoryWindow::openSave);
    connect(ui->cmdForgetOlder, &QPushButton::clicked, this, &HistoryWindow::forgetOlder);

    // An unsaved document has an empty path, so m_history stays null.
    followSaveSet(document.filePath());
    if (!m_history) {
        ui->lblHistoryState->setText(tr("This roster has not been saved yet: each File > Save adds to its history."));
        enableCommands();
    }
}

HistoryWindow::~HistoryWindow() = default;

void HistoryWindow::followSaveSet(const QString &path)
{
    // An empty path keeps whatever history is shown.
    if (path.isEmpty())
        return;
    const QString historyPath = SaveHistory::pathFor(path);
    // The same file is already shown, so there is no reopening, and the checked characters stay.
    if (m_history && m_history->path() == historyPath)
        return;
    // The previous SaveHistory, if any, is destroyed here.
    m_history = std::make_unique<SaveHistory>(historyPath);
    // From now on, an operation on the main thread stops after SaveHistory::WindowLimitMs, so a
    // large or locked file does not hold the window for long.
    m_history->limitOnWindowThread();
    // Tracks belong to one file's timeline, so nothing stays checked across sets.
    m_charted.clear();
    setWindowTitle(tr("History of %1").arg(DisplayText::shortened(QFileInfo(path).fileName())));
    reload();
}

void HistoryWindow::reload()
{
    // The read runs through withHistory with a progress text. A failure comes back as the QString
    // alternative.
    std::variant<HistoryContents, QString> read = m_commands.withHistory<std::variant<HistoryContents, QString>>(
        *m_history, tr("Reading the history..."), [this] { return m_history->read(); });
    const auto *problem = std::get_if<QString>(&read);
    // A character charted since a save the timeline no longer starts with
    // (older saves forgotten) stays charted under its name.
    QHash<QString, QString> chartedNames;
    if (m_timeline) {
        for (const QString &track : std::as_const(m_charted))
            chartedNames.insert(track, m_timeline->trackName(track));
    }
    // A failed read still leaves an empty timeline, so the lists and the chart show nothing rather
    // than stale saves.
    m_timeline.emplace(problem ? HistoryContents() : std::get<HistoryContents>(std::move(read)));
    const QList<HistorySave> &saves = m_timeline->saves();
    if (!saves.isEmpty()) {
        QSet<QString> charted;
        QStringList lost;
        // Tracks the new timeline still has stay checked. The rest are kept by their old names.
        for (const QString &track : std::as_const(m_charted)) {
            if (!m_timeline->hasTrack(track))
                lost << chartedNames.value(track);
            else
                charted.insert(track);
        }
        // Each lost name is matched, in roster order, to at most one character of that name in the
        // newest save. With two lost tracks named Ann and one Ann in the last save, one track is
        // charted again.
        const QList<HistoryCharacter> &last = saves.last().characters;
        for (qsizetype position = 0; position < last.size(); ++position) {
            if (lost.removeOne(last.at(position).name))
                charted.insert(m_timeline->track(saves.size() - 1, position));
        }
        // This runs only when there are saves: a failed or empty read leaves m_charted as it was.
        m_charted = charted;
    }
    // Only one state is shown, checked in order: a read failure, then a read-only file, then a
    // file with no saves.
    if (problem)
        ui->lblHistoryState->setText(tr("The history cannot be shown: %1.").arg(DisplayText::shortened(*problem)));
    else if (m_history->isReadOnly())
        ui->lblHistoryState->setText(tr("%1 is read-only: it is shown as it is, and saves are not added to it.")
                                         .arg(DisplayText::shortened(QFileInfo(m_history->path()).fileName())));
    else if (saves.isEmpty())
        ui->lblHistoryState->setText(tr("No saves yet: each File > Save adds to the history."));
    else
        ui->lblHistoryState->clear();
    // The label takes no room when there is nothing to say.
    ui->lblHistoryState->setVisible(!ui->lblHistoryState->text().isEmpty());

    // A first look checks the first character, so that the chart shows
    // something.
    if (m_charted.isEmpty() && !saves.isEmpty() && !saves.last().characters.isEmpty())
        m_charted.insert(m_timeline->track(saves.size() - 1, 0));

    {
        // Blocked, so that clearing and refilling does not run showCharacters for each row; it
        // runs once below.
        const QSignalBlocker quiet(ui->lstSaves);
        ui->lstSaves->clear();
        const auto shown = [](const QString &text) { return DisplayText::shortened(text); };
        // Newest first: SaveRole keeps the timeline index, so row r holds index size-1-r. With 5
        // saves, row 0 holds index 4.
        for (qsizetype index = saves.size() - 1; index >= 0; --index) {
            const HistorySave &save = saves.at(index);
            const qsizetype count = save.characters.size();
            QString text = (count == 1 ? tr("%1  %2 character") : tr("%1  %2 characters"))
                               .arg(shownTime(save), ProgramLanguage::number(count));
            // changes gets the shortening function, so the names in the summary are shortened like
            // the rest of the window's text.
            const QString changes = m_timeline->changes(index, shown);
            if (!changes.isEmpty())
                text += QStringLiteral(": ") + changes;
            auto *item = new QListWidgetItem(DisplayText::shortened(text), ui->lstSaves);
            // The tooltip repeats the text, so a row cut off by the list's width can still be
            // read.
            item->setToolTip(item->text());
            item->setData(SaveRole, qlonglong(index));
        }
    }
    // Selecting row 0 fires showCharacters through the signal. With no saves the row stays -1 and
    // no signal comes, so showCharacters is also called directly.
    ui->lstSaves->setCurrentRow(saves.isEmpty() ? -1 : 0);
    showCharacters();
    showChart();
    showSize();
}

// The pointer points into m_timeline, so it is valid only until the next reload replaces the
// timeline.
const HistorySave *HistoryWindow::selectedSave() const
{
    const QListWidgetItem *item = ui->lstSaves->currentItem();
    if (!item || !m_timeline)
        return nullptr;
    return &m_timeline->saves().at(item->data(SaveRole).toLongLong());
}

QString HistoryWindow::shownTime(const HistorySave &save) const
{
    // Each save of a second its own: with the seconds in every language.
    return ProgramLanguage::shownLocale().toString(save.time, tr("yyyy-MM-dd HH:mm:ss"));
}

void HistoryWindow::showCharacters()
{
    {
        // Blocked, so that setting check states while filling does not reach the itemChanged
        // handler and rewrite m_charted.
        const QSignalBlocker quiet(ui->lstHistoryCharacters);
        ui->lstHistoryCharacters->clear();
        if (const HistorySave *save = selectedSave()) {
            // This is the save's timeline index, needed to name each character's track.
            const qsizetype index = ui->lstSaves->currentItem()->data(SaveRole).toLongLong();
            for (qsizetype position = 0; position < save->characters.size(); ++position) {
                const HistoryCharacter &c = save->characters.at(position);
                const QString track = m_timeline->track(index, position);
                auto *item = new QListWidgetItem(DisplayText::shortened(c.name), ui->lstHistoryCharacters);
                item->setData(TrackRole, track);
                item->setData(RecordRole, c.recordId);
                // Check marks come from m_charted, so a character checked in one save shows
                // checked in every save its track appears in.
                item->setCheckState(m_charted.contains(track) ? Qt::Checked : Qt::Unchecked);
            }
        }
    }
    // The first character becomes current. With none, enableCommands disables Restore.
    ui->lstHistoryCharacters->setCurrentRow(ui->lstHistoryCharacters->count() > 0 ? 0 : -1);
    enableCommands();
}

void HistoryWindow::showChart()
{
    QChart *chart = ui->chartHistory->chart();
    // Everything is rebuilt on each call. The time axis stays, so its labels are removed one by
    // one.
    chart->removeAllSeries();
    for (const QString &label : m_time->categoriesLabels())
        m_time->remove(label);
    // Before any read there is no timeline, and the chart stays empty.
    if (!m_timeline)
        return;
    // The index matches HistoryTimeline::fieldNames(), which filled the combo box in that order.
    const int field = ui->cboHistoryValue->currentIndex();
    chart->setTitle(ui->cboHistoryValue->currentText());

    // Each character under its name in the last save it is in.
    QList<std::pair<QString, QString>> charted;
    for (const QString &track : std::as_const(m_charted))
        charted.append({m_timeline->trackName(track), track});
    // Sorted by name ignoring case, then by track, so the legend's order does not depend on the
    // order of the QSet.
    std::sort(charted.begin(), charted.end(), [](const auto &a, const auto &b) {
        const int order = a.first.compare(b.first, Qt::CaseInsensitive);
        return order != 0 ? order < 0 : a.second < b.second;
    });
    QList<QList<QPointF>> lines;
    // This holds the lowest and highest x and y over all charted points. It stays empty when no
    // charted track has a point.
    std::optional<std::pair<QPointF, QPointF>> bounds;
    for (const auto &[name, track] : charted) {
        lines.append(m_timeline->points(track, field));
        for (const QPointF &point : lines.last()) {
            if (!bounds)
                bounds.emplace(point, point);
            bounds->first = QPointF(qMin(bounds->first.x(), point.x()), qMin(bounds->first.y(), point.y()));
            bounds->second = QPointF(qMax(bounds->second.x(), point.x()), qMax(bounds->second.y(), point.y()));
        }
    }

    if (bounds) {
        // A lone point or a flat line still gets room around it.
        const double spread = qMax(1.0, (bounds->second.y() - bounds->first.y()) / 10);
        m_values->setRange(bounds->first.y() - spread, bounds->second.y() + spread);
        m_values->applyNiceNumbers();
        // The saves charted, each at its place; a label for every one when
        // they are few, for every few when they are many.
        const int first = int(bounds->first.x());
        const int last = int(bounds->second.x());
        constexpr int MostLabels = 6;
        // This keeps the labels to at most six. For saves 0 to 20, every = 20/6+1 = 4, giving
        // labels at 0, 4, 8, 12, 16 and 20.
        const int every = (last - first) / MostLabels + 1;
        for (int index = first; index <= last; index += every) {
            // The axis takes a label once: saves of one second get their
            // number beside it.
            QString label = shownTime(m_timeline->saves().at(index));
            if (m_time->categoriesLabels().contains(label))
                label += QStringLiteral(" (%1)").arg(index + 1);
            m_time->append(label, index);
        }
        m_time->setStartValue(first);
        // Half a save of margin on each side keeps the first and last points off the ends of the
        // axis.
        m_time->setRange(first - 0.5, last + 0.5);
    }
    // lines and charted share their order, so each series takes its sorted name. The axes are
    // attached after addSeries, since the chart must hold the series first.
    for (qsizetype line = 0; line < charted.size(); ++line) {
        auto *series = new QLineSeries(chart);
        series->setName(DisplayText::shortened(charted.at(line).first));
        series->setPointsVisible(true);
        series->replace(lines.at(line));
        chart->addSeries(series);
        series->attachAxis(m_time);
        series->attachAxis(m_values);
    }
}

void HistoryWindow::showSize()
{
    // Empty while the file does not exist yet, such as before the first save, so no size is shown
    // for a missing file.
    ui->lblHistorySize->setText(
        m_history && QFileInfo(m_history->path()).isFile()
            ? tr("History file: %1").arg(ProgramLanguage::shownLocale().formattedDataSize(m_history->fileSize()))
            : QString());
}

void HistoryWindow::enableCommands()
{
    const bool saveChosen = selectedSave() != nullptr;
    ui->cmdOpenSave->setEnabled(saveChosen);
    const bool writable = m_history && !m_history->isReadOnly();
    // Forgetting needs an older save below the current row, since the last row is the oldest save.
    // A read-only file is never offered for it.
    ui->cmdForgetOlder->setEnabled(saveChosen && writable
                                   && ui->lstSaves->currentRow() < ui->lstSaves->count() - 1);
    ui->cmdRestoreCharacter->setEnabled(saveChosen && ui->lstHistoryCharacters->currentItem());
}

void HistoryWindow::restoreCharacter()
{
    const HistorySave *save = selectedSave();
    const QListWidgetItem *item = ui->lstHistoryCharacters->currentItem();
    if (!save || !item)
        return;
    // The record id, not the name, fetches the exact record the chosen save listed.
    const qint64 recordId = item->data(RecordRole).toLongLong();
    std::variant<CharacterRecord, QString> read = m_commands.withHistory<std::variant<CharacterRecord, QString>>(
        *m_history, tr("Reading the history..."), [&] { return m_history->character(recordId); });
    if (const auto *problem = std::get_if<QString>(&read)) {
        m_dialogs.showMessage(this, tr("The character cannot be restored: %1.").arg(*problem));
        return;
    }
    const CharacterRecord &character = std::get<CharacterRecord>(read);
    const Roster &roster = m_document.roster();
    int sameName = -1;
    // The first roster slot with the same name is the one offered for replacing.
    for (int slot = 0; slot < roster.RosterCount() && sameName < 0; ++slot) {
        if (roster.at(slot).Name == character.Name)
            sameName = slot;
    }
    const QString name = DisplayText::shortened(character.Name);
    int replaceSlot = -1;
    if (sameName >= 0) {
        const MessageAnswer answer
            = m_dialogs.showMessage(this, tr("Replace %1 with the one saved on %2?").arg(name, shownTime(*save)),
                                    MessageButtons::ReplaceAddBesideCancel, tr("Restore Character"));
        // Yes replaces, Cancel stops, and the remaining answer adds the character beside the
        // existing one.
        if (answer == MessageAnswer::Cancel)
            return;
        if (answer == MessageAnswer::Yes)
            replaceSlot = sameName;
    }
    // Only adding needs a free slot; replacing keeps the count the same.
    if (replaceSlot < 0 && roster.isFull()) {
        m_dialogs.showMessage(this,
                              tr("The roster holds %1 characters, as many as it can: %2 cannot be added.")
                                  .arg(Roster::SlotCount)
                                  .arg(name));
        return;
    }
    // replaceSlot stays -1 when the character is added beside rather than replacing.
    m_commands.restoreCharacter(character, replaceSlot);
}

void HistoryWindow::openSave()
{
    const HistorySave *save = selectedSave();
    if (!save)
        return;
    const qint64 saveId = save->id;
    std::variant<QList<CharacterRecord>, QString> read
        = m_commands.withHistory<std::variant<QList<CharacterRecord>, QString>>(
            *m_history, tr("Reading the history..."), [&] { return m_history->roster(saveId); });
    if (const auto *problem = std::get_if<QString>(&read)) {
        m_dialogs.showMessage(this, tr("The save cannot be opened: %1.").arg(*problem));
        return;
    }
    // The save comes back as the set's roster, unsaved: saving it puts it
    // back in the set.
    QString saveSetPath = m_history->path();
    // Chopping the ".history" suffix gives the set's own path: party.txt.history gives party.txt.
    saveSetPath.chop(QStringLiteral(".history").size());
    m_commands.openSave(std::get<QList<CharacterRecord>>(std::move(read)), saveSetPath);
}

void HistoryWindow::forgetOlder()
{
    const HistorySave *save = selectedSave();
    if (!save)
        return;
    // Rows are newest first, so the older saves are the rows below the current one. With 5 rows
    // and row 1 current, 3 are forgotten.
    const int older = ui->lstSaves->count() - 1 - ui->lstSaves->currentRow();
    const QString question = older == 1
        ? tr("Forget the 1 save older than the one of %1? It cannot be brought back.").arg(shownTime(*save))
        : tr("Forget the %1 saves older than the one of %2? They cannot be brought back.")
              .arg(ProgramLanguage::number(older), shownTime(*save));
    if (m_dialogs.showMessage(this, question, MessageButtons::YesNo, tr("Forget Older Saves")) != MessageAnswer::Yes)
        return;
    // The id is taken before the operation, since reload replaces the timeline that save points
    // into.
    const qint64 saveId = save->id;
    if (std::optional<QString> problem = m_commands.withHistory<std::optional<QString>>(
            *m_history, tr("Forgetting older saves..."), [&] { return m_history->forgetOlderThan(saveId); }))
        m_dialogs.showMessage(this, tr("The older saves could not be forgotten: %1.").arg(*problem));
    // The window reloads whether or not forgetting failed, so it shows the file as it now is.
    reload();
}
