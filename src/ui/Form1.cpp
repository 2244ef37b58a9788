/*
 * Runs the main window: the roster list, the entry form that adds and changes characters, the data
 * frame, and the bio, picture and music of the selected character, plus the windows it opens.
 * Every change to the roster goes through the document's edit, which records it as a named undo
 * step, and the views are then redrawn from the roster. List rows count from 1, so row n shows
 * slot n-1; m_currentIndex holds the selected slot, -1 when none and -2 right after an add. The
 * form is in change mode while its Add button reads Change; row clicks, sorts, deletes, opens and
 * restores end that mode first. The list is cleared before UpdateList refills it, which expects it
 * empty.
 */
#include "ui/Form1.h"

#include "model/Conversions.h"
#include "model/Roster.h"
#include "ui/AutoSaver.h"
#include "ui/CompareLauncher.h"
#include "ui/Dialogs.h"
#include "ui/DisplayText.h"
#include "ui/DocumentTitle.h"
#include "ui/EditMenu.h"
#include "ui/EntryKeys.h"
#include "ui/FileCommands.h"
#include "ui/FileDialog.h"
#include "ui/FileDrops.h"
#include "ui/HistoryCommands.h"
#include "ui/Form2.h"
#include "ui/Form3.h"
#include "ui/Form4.h"
#include "ui/ListView.h"
#include "ui/PrintCommands.h"
#include "ui/ProgramIcon.h"
#include "ui/RecentFilesMenu.h"
#include "ui/RosterDocument.h"
#include "ui/SessionEndGuard.h"
#include "ui/StatusLine.h"
#include "ui/SubplotsTab.h"
#include "ui/TabControl.h"
#include "ui/Twips.h"
#include "ui/WindowGeometry.h"
#include "ui/frmAbout.h"
#include "ui_Form1.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPixmap>
#include <QTimer>

#include <any>
#include <array>

namespace {

const QString AddCaption = QStringLiteral("Add");
const QString ChangeCaption = QStringLiteral("Change");
const QString EntryTabCaption = QStringLiteral("Character Entry");
// Appended to a column caption to mark the sorted column, and taken off again with
// QString::remove.
const QString SortMark = QStringLiteral(" ^");

// The entry form adds characters only while the roster holds fewer.
constexpr int EntryFormLimit = 50;
// One minute between auto-saves.
constexpr int AutoSaveIntervalMs = 60000;

const QString MusicExtension = QStringLiteral("*.mp3");
// The formats the player plays (the AAC of .m4a files needs GStreamer's
// libav plugin); MP3 alone second.
const QString MusicFilter =
    QStringLiteral("Music files (*.mp3 *.ogg *.oga *.opus *.flac *.wav *.m4a)|"
                   "*.mp3;*.ogg;*.oga;*.opus;*.flac;*.wav;*.m4a|MP3 Files (*.MP3)|*.mp3");

// Bios are kept with CR LF line ends, as save sets hold them; the Bio box
// works with LF.
const QString StoredLineEnd = QStringLiteral("\r\n");

struct SortColumn
{
    QStringView key;
    SortKey sort;
};

// Keys match those of rosterColumns; the Rank column has no entry, so clicking it sorts nothing.
constexpr std::array<SortColumn, 6> SortColumns{{
    {u"Name", SortKey::Name},
    {u"PSY", SortKey::Psyche},
    {u"STRE", SortKey::Strength},
    {u"ENDU", SortKey::Endurance},
    {u"WAR", SortKey::Warfare},
    {u"LUC", SortKey::Luck},
}};

// Each column has a lookup key, a caption and a width; STRE, ENDU and LUC show captions that
// differ from their keys, and the keys are what sorting and the sort mark look up.
std::vector<ListView::Column> rosterColumns()
{
    return {
        {QStringLiteral("Rank"), QStringLiteral("Rank"), 600},
        {QStringLiteral("Name"), QStringLiteral("Name"), 1440},
        {QStringLiteral("PSY"), QStringLiteral("PSY"), 750},
        {QStringLiteral("STRE"), QStringLiteral("STR"), 750},
        {QStringLiteral("ENDU"), QStringLiteral("END"), 750},
        {QStringLiteral("WAR"), QStringLiteral("WAR"), 750},
        {QStringLiteral("LUC"), QStringLiteral("LUCK"), 600},
    };
}

// Widens each column of the list to show its caption with the sort mark;
// the Name column gives back what the others then take beyond the list's
// narrowest width, the one it has at the window's design size.
void fitColumnsToMarkedCaptions(QTreeWidget *list)
{
    QHeaderView *header = list->header();
    QTreeWidgetItem *captions = list->headerItem();
    const int nameColumn = 1;
    int total = 0;
    // Each caption carries the sort mark only long enough to be measured and is then set back, so
    // every column fits its marked caption whichever one is sorted.
    for (int column = 0; column < header->count(); ++column) {
        const QString caption = captions->text(column);
        captions->setText(column, caption + SortMark);
        const int needed = header->sectionSizeHint(column);
        captions->setText(column, caption);
        list->setColumnWidth(column, qMax(needed, list->columnWidth(column)));
        total += list->columnWidth(column);
    }
    // Room inside the list at its narrowest, less both frame edges and a vertical scroll bar.
    // Example: columns totalling 520 pixels with room 500 take 20 from Name.
    const int room = list->minimumWidth() - 2 * list->frameWidth()
                     - list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
    if (total > room)
        list->setColumnWidth(nameColumn, list->columnWidth(nameColumn) - (total - room));
}

// Windows are reused, so a hidden or covered one is shown, brought forward and given the focus.
void showInFront(QWidget *window)
{
    window->show();
    window->raise();
    window->activateWindow();
}

// The read-only boxes of the data frame have the face colour of buttons.
void showAsReadOnly(QLineEdit *box)
{
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Button));
    box->setPalette(palette);
}

} // namespace

// The document is built on the same roster the window reads, so edits made through it show in
// every view.
Form1::Form1(Roster &roster, Dialogs &dialogs, QWidget *parent)
    : QMainWindow(parent),
      ui(std::make_unique<Ui::Form1>()),
      m_roster(roster),
      m_dialogs(dialogs),
      m_commonDialog(std::make_unique<FileDialog>(dialogs, this)),
      m_timer1(new QTimer(this)),
      m_document(new RosterDocument(roster, this))
{
    ui->setupUi(this);
    setWindowIcon(programIcon());
    // The designer's typing limits, which loadEntryBox may widen and ClearEntryFields puts back.
    for (QLineEdit *box : mainEntryBoxes() + powerEntryBoxes())
        m_typingLimits.insert(box, box->maxLength());
    m_files = new FileCommands(*this, *m_document, ui->mnuClose, ui->mnuAppend);
    new RecentFilesMenu(*m_files, dialogs, ui->mnuFile, ui->mnuOpen, this);
    m_autoSaver = new AutoSaver(*m_document, dialogs, this);
    new SessionEndGuard(*m_files, *m_autoSaver, this);
    new DocumentTitle(*m_document, this);
    new EditMenu(*m_document, menuBar(), ui->mnuMusic);
    // The document keeps the view as std::any with each step and hands it back on undo and redo;
    // any_cast on a pointer gives null for any other type, which is then ignored.
    m_document->setViewKeeper([this] { return std::any(viewState()); },
                              [this](const std::any &view) {
                                  if (const auto *state = std::any_cast<ViewState>(&view))
                                      restoreView(*state);
                              });
    auto *status = new StatusLine(*m_document, *m_files, *m_autoSaver, this);
    // The lambda redraws every view with the selection and sort mark the window has at that
    // moment.
    m_history = new HistoryCommands(*m_document, *m_files, dialogs, *status,
                                    [this] { restoreView(viewState()); }, this);
    m_tabs = std::make_unique<TabControl>(ui->SSTab1);
    m_rankList = new ListView(ui->lstRank, rosterColumns());
    // Runs once the list has its columns and captions.
    fitColumnsToMarkedCaptions(ui->lstRank);
    m_subplots = new SubplotsTab(*m_document, dialogs,
                                 {ui->SubplotName, ui->Subplottext, ui->Command3,
                                  ui->btnSubplotDelete, ui->SubplotEdit, ui->CancelSP,
                                  ui->lstSubplots, ui->cptSubplot},
                                 this);
    new EntryKeys({ui->tabCharacterEntry, mainEntryBoxes() + powerEntryBoxes(), ui->btnAdd, ui->btnCancel,
                   ui->tabSubplots, ui->SubplotName, ui->Command3, ui->SubplotEdit, ui->CancelSP},
                  this);
    for (QLineEdit *box : {ui->dtaPattern, ui->dtaLogrus, ui->dtaTrump, ui->dtaShapeShift,
                           ui->dtaPowerWords, ui->dtaSorcery, ui->dtaConjuration})
        showAsReadOnly(box);

    // The client area is never smaller than its design; the roster list takes
    // whatever room the window has beyond it. Hidden by "Hide", the list keeps
    // its room, so the buttons around it stay where they are.
    ui->centralwidget->setMinimumSize(twipsToPixels(13695), twipsToPixels(8400));
    QSizePolicy rosterRoom = ui->lstRank->sizePolicy();
    rosterRoom.setRetainSizeWhenHidden(true);
    ui->lstRank->setSizePolicy(rosterRoom);
    // Starts at the smallest size the layout allows, the design size set just above.
    resize(minimumSizeHint());
    // The design place on the first start; later, where the user left it.
    move(twipsToPixels(915), twipsToPixels(840));
    new WindowGeometry(this);

    connect(ui->AddNew, &QPushButton::clicked, this, &Form1::onAddNewClicked);
    connect(ui->btnAdd, &QPushButton::clicked, this, &Form1::onAddClicked);
    connect(ui->btnEdit, &QPushButton::clicked, this, &Form1::onEditClicked);
    connect(ui->btnCancel, &QPushButton::clicked, this, &Form1::onCancelChangeClicked);
    connect(ui->btnClear, &QPushButton::clicked, this, &Form1::onClearClicked);
    connect(ui->btnDelete, &QPushButton::clicked, this, &Form1::onDeleteClicked);
    connect(ui->Command5, &QPushButton::clicked, this, &Form1::onHideClicked);
    connect(m_rankList, &ListView::itemClick, this, &Form1::onRowClicked);
    connect(m_rankList, &ListView::columnClick, this, &Form1::onColumnClicked);
    connect(ui->Command1, &QPushButton::clicked, this, &Form1::onShowRankingsClicked);

    connect(ui->mnuOpen, &QAction::triggered, m_files, &FileCommands::Open);
    connect(ui->mnuSave, &QAction::triggered, m_files, &FileCommands::Save);
    connect(ui->mnuAppend, &QAction::triggered, m_files, &FileCommands::Append);
    connect(ui->mnuExportCsv, &QAction::triggered, m_files, &FileCommands::ExportCsv);
    connect(ui->mnuClose, &QAction::triggered, m_files, &FileCommands::Close);
    connect(ui->mnuExit, &QAction::triggered, this, &QWidget::close);
    connect(ui->mnuMusic, &QAction::triggered, this, &Form1::onAddMusicClicked);
    connect(ui->MediaPlayer1, &MediaPlayer::playbackUnavailable, this,
            [this](const QString &reason) { m_dialogs.showMessage(this, reason); });
    connect(ui->mnuPicture, &QAction::triggered, this, &Form1::onAddPictureClicked);
    connect(ui->mnuAbout, &QAction::triggered, this, &Form1::onAboutClicked);
    connect(ui->mnuCompare, &QAction::triggered, this, &Form1::onCompareClicked);
    connect(ui->btnCompare, &QPushButton::clicked, this, &Form1::onCompareClicked);
    connect(ui->mnuHistory, &QAction::triggered, m_history, &HistoryCommands::showWindow);
    // The print commands call the lambda when they need the selection, so they see the current
    // index rather than the one at start-up.
    new PrintCommands(*m_document, dialogs, [this] { return m_currentIndex; }, ui->mnuFile, ui->mnuExit, this);

    auto *drops = new FileDrops(*this, ui->tabDetails);
    connect(drops, &FileDrops::pictureDropped, this, &Form1::setImageFileCaption);

    // The Bio box stores on losing the focus and answers clicks; the
    // thumbnail opens the picture viewer.
    ui->Bio->installEventFilter(this);
    // Mouse presses land on the text box's viewport rather than the box itself, so both get the
    // filter.
    ui->Bio->viewport()->installEventFilter(this);
    ui->Thumbnail->installEventFilter(this);

    m_timer1->setObjectName(QStringLiteral("Timer1"));
    m_timer1->setInterval(AutoSaveIntervalMs);
    // Each tick runs an auto-save; the timer starts at the end of the constructor.
    connect(m_timer1, &QTimer::timeout, m_autoSaver, &AutoSaver::autoSave);

    // Start-up state.
    m_currentIndex = -1;
    m_fileIsOpen = false;
    // Close and Append stay off until a set is opened.
    ui->mnuClose->setEnabled(false);
    ui->mnuAppend->setEnabled(false);
    ui->Command3->setEnabled(false);
    ui->MediaPlayer1->setAutoStart(true);
    // ClearEntryFields sets the zeros of the number boxes, and UpdateList fills the list from the
    // roster passed in.
    ClearEntryFields();
    UpdateList();
    m_timer1->start();
}

Form1::~Form1() = default;

bool Form1::hasSelectedCharacter() const
{
    return m_roster.isUsedSlot(m_currentIndex);
}

void Form1::ClearList()
{
    // The list must still have one row per record, so this runs before records are added or
    // removed; rows go from last to first so the lower row numbers stay valid.
    Q_ASSERT(m_rankList->count() == m_roster.RosterCount());
    for (int row = m_roster.RosterCount(); row >= 1; --row)
        m_rankList->removeItem(row);
}

void Form1::UpdateList()
{
    // Expects an empty list: callers clear it first with ClearList or clearItems.
    Q_ASSERT(m_rankList->count() == 0);
    std::vector<ListView::Row> rows;
    rows.reserve(std::size_t(m_roster.RosterCount()));
    for (int slot = 0; slot < m_roster.RosterCount(); ++slot)
        rows.push_back(rosterRow(slot));
    m_rankList->appendRows(rows);
}

void Form1::addRosterRow(int slot)
{
    m_rankList->appendRows({rosterRow(slot)});
}

// The first cell is the rank, slot+1; each other cell carries the key of its column, the Name cell
// none.
ListView::Row Form1::rosterRow(int slot) const
{
    const CharacterRecord &character = m_roster.at(slot);
    return {QString::number(slot + 1),
            {{character.Name, QString()},
             {character.Psyche.text(), QStringLiteral("PSY")},
             {character.Strength.text(), QStringLiteral("STRE")},
             {character.Endurance.text(), QStringLiteral("ENDU")},
             {character.Warfare.text(), QStringLiteral("WAR")},
             {Conversions::integerToText(character.Luck), QStringLiteral("LUC")}}};
}

void Form1::MarkSortColumn(const QString &key)
{
    setSortMark(key);
}

// Moves the sort mark to the column of key; an empty key leaves none.
void Form1::setSortMark(const QString &key)
{
    // The mark is taken off the column that had it, found by its key, before it goes onto the new
    // one.
    if (!m_lastSortKey.isEmpty()) {
        QString caption = m_rankList->columnCaption(m_lastSortKey);
        m_rankList->setColumnCaption(m_lastSortKey, caption.remove(SortMark));
    }
    if (!key.isEmpty())
        m_rankList->setColumnCaption(key, m_rankList->columnCaption(key) + SortMark);
    m_lastSortKey = key;
}

Form1::ViewState Form1::viewState() const
{
    return {m_currentIndex, m_sortedBy, m_lastSortKey};
}

// After undo or redo every view is rebuilt from the roster put back, with
// the selection and the sort mark it had then.
void Form1::restoreView(const ViewState &view)
{
    // Change mode ends first and the list is cleared wholesale, since the roster put back may hold
    // a different number of records than there are rows.
    endChangeMode();
    m_rankList->clearItems();
    UpdateList();
    setSortMark(view.sortMark);
    m_sortedBy = view.sortedBy;
    // A slot that holds no character clears the display; the saved index is then put back, so a -2
    // left by an add survives an undo.
    if (!m_roster.isUsedSlot(view.currentIndex)) {
        showNoSelection();
        m_currentIndex = view.currentIndex;
        return;
    }
    m_currentIndex = view.currentIndex;
    // Everything a row click shows is drawn again, except that the music is not loaded.
    highlightSelectedRow();
    ShowCharacterData();
    ShowSubplots();
    const CharacterRecord &character = m_roster.at(m_currentIndex);
    ui->lblImageFile->setText(character.ImageFile);
    nameEntryTab(character.Name);
    // A picture that cannot be loaded leaves the thumbnail empty.
    showThumbnail(m_pictures.pictureAt(character.ImageFile).value_or(QPixmap()));
    ui->btnEdit->setEnabled(true);
    ui->btnDelete->setEnabled(true);
    m_subplots->enableAdd();
}

void Form1::ShowCharacterData()
{
    const CharacterRecord &character = m_roster.at(m_currentIndex);
    // These labels are display-only, so long texts are shortened here.
    ui->dtaPsyche->setText(DisplayText::shortened(character.Psyche.text()));
    ui->dtaStrength->setText(DisplayText::shortened(character.Strength.text()));
    ui->dtaEndurance->setText(DisplayText::shortened(character.Endurance.text()));
    ui->dtaWarfare->setText(DisplayText::shortened(character.Warfare.text()));
    ui->dtaPointsInReserve->setText(Conversions::integerToText(character.PointsInReserve));
    ui->dtaMoonStones->setText(Conversions::integerToText(character.MoonStones));
    showBioOf(m_currentIndex);
    // The order of powers matches the order of boxes.
    const std::array<qint16, 7> powers{character.Pattern,    character.Logrus,  character.Trump,
                                       character.ShapeShift, character.PowerWords,
                                       character.Sorcery,    character.Conjuration};
    const std::array<QLineEdit *, 7> boxes{ui->dtaPattern,    ui->dtaLogrus,  ui->dtaTrump,
                                           ui->dtaShapeShift, ui->dtaPowerWords,
                                           ui->dtaSorcery,    ui->dtaConjuration};
    for (std::size_t i = 0; i < boxes.size(); ++i)
        boxes[i]->setText(Conversions::integerToText(powers[i]));
}

// A loaded save set may hold longer texts than the form lets the user
// type (a 60-character name, a Luck of -32768); the box widens its limit so
// that a Change writes the value back whole instead of cut short. Change
// keeps the name, which its locked box only shows: a very long one shortened.
void Form1::loadEntryBox(QLineEdit *box, const QString &text)
{
    // Example: a Luck of -32768 is six characters; were the box's typing limit five, it becomes
    // six for this load.
    const QString shown = box == ui->txtName ? DisplayText::shortened(text) : text;
    box->setMaxLength(std::max(m_typingLimits.value(box), int(shown.size())));
    box->setText(shown);
}

void Form1::ClearEntryFields()
{
    // Puts back every typing limit that loadEntryBox may have widened.
    for (auto limit = m_typingLimits.cbegin(); limit != m_typingLimits.cend(); ++limit)
        limit.key()->setMaxLength(limit.value());
    for (QLineEdit *box : {ui->txtName, ui->txtPsyche, ui->txtStrength, ui->txtEndurance,
                           ui->txtWarfare, ui->txtLuck})
        box->clear();
    // The number boxes start at 0 rather than empty.
    ui->txtMoonStones->setText(QStringLiteral("0"));
    ui->txtPointsInReserve->setText(QStringLiteral("0"));
    for (QLineEdit *box : powerEntryBoxes())
        box->setText(QStringLiteral("0"));
}

void Form1::LockEntryFields()
{
    // Only the main boxes lock; the power boxes stay editable.
    for (QLineEdit *box : mainEntryBoxes())
        box->setEnabled(false);
}

void Form1::UnlockEntryFields()
{
    for (QLineEdit *box : mainEntryBoxes())
        box->setEnabled(true);
}

QList<QLineEdit *> Form1::mainEntryBoxes() const
{
    return {ui->txtName,    ui->txtPsyche, ui->txtStrength,   ui->txtEndurance,
            ui->txtWarfare, ui->txtLuck,   ui->txtMoonStones, ui->txtPointsInReserve};
}

QList<QLineEdit *> Form1::powerEntryBoxes() const
{
    return {ui->txtPattern,    ui->txtLogrus,  ui->txtTrump,      ui->txtShapeShift,
            ui->txtPowerWords, ui->txtSorcery, ui->txtConjuration};
}

void Form1::ShowSubplots()
{
    m_subplots->ShowSubplots(m_currentIndex);
}

void Form1::ClearSubplotList()
{
    // -1 shows the list for no character.
    m_subplots->ShowSubplots(-1);
}

void Form1::RemoveCharacter(int index)
{
    // The row, numbered from 1, goes before the record; the step label is built before the edit
    // runs, while the record still has its name.
    m_rankList->removeItem(index + 1);
    m_document->edit(QStringLiteral("Delete %1").arg(m_roster.at(index).Name),
                     [index](Roster &roster) { roster.RemoveCharacter(index); });
}

void Form1::CloseRoster()
{
    // From the last slot down, so each removal leaves the lower indexes in place; each removal
    // becomes its own Delete step.
    for (int index = m_roster.RosterCount() - 1; index >= 0; --index)
        RemoveCharacter(index);
    showBioOf(-1);
    ClearSubplotList();
    m_fileIsOpen = false;
}

void Form1::selectRow(int position)
{
    onRowClicked(position);
}

bool Form1::isInChangeMode() const
{
    // onEditClicked sets the caption to Change and every way out sets it back, so the caption
    // serves as the mode flag.
    return ui->btnAdd->text() != AddCaption;
}

void Form1::endChangeMode()
{
    if (isInChangeMode())
        onCancelChangeClicked();
}

QString Form1::bioText() const
{
    return ui->Bio->text().replace(u'\n', StoredLineEnd);
}

void Form1::showBioOf(int slot)
{
    // An unused slot leaves m_bioSlot at -1 and the box empty.
    m_bioSlot = m_roster.isUsedSlot(slot) ? slot : -1;
    QString text = m_bioSlot >= 0 ? m_roster.at(m_bioSlot).BioText : QString();
    // CR LF becomes LF first, then any lone CR: "a\r\nb\rc" shows as three lines.
    text.replace(StoredLineEnd, QStringLiteral("\n")).replace(u'\r', u'\n');
    ui->Bio->setText(text);
}

// The box always shows the bio of the slot it was filled from, so storing it
// never gives a character another one's bio.
void Form1::storeBio()
{
    // Nothing is stored while the box shows no character's bio.
    if (!m_roster.isUsedSlot(m_bioSlot))
        return;
    const QString bio = bioText();
    const int slot = m_bioSlot;
    // The slot is fixed before the edit, so the lambda writes to the character whose bio the box
    // showed.
    m_document->edit(QStringLiteral("Bio of %1").arg(m_roster.at(slot).Name),
                     [slot, &bio](Roster &roster) { roster.at(slot).BioText = bio; });
}

void Form1::highlightSelectedRow()
{
    // The row is m_currentIndex+1; with no selected character, no row stays highlighted.
    if (hasSelectedCharacter())
        m_rankList->selectRow(m_currentIndex + 1);
    else
        m_rankList->clearSelection();
}

void Form1::rosterReordered()
{
    // Answers the rankings window's rosterReordered: the list is rebuilt, and the selection
    // follows its first row.
    endChangeMode();
    ClearList();
    UpdateList();
    showRebuiltSelection();
    ShowSubplots();
}

// A rebuilt list selects its first row. Everything that names the selected
// character follows it — the frame, the bio, the picture path, the tab
// caption and the thumbnail — so that Edit and Delete act on the character
// shown. The music waits for a click on the row.
void Form1::showRebuiltSelection()
{
    // An empty list leaves m_currentIndex as it was.
    if (m_rankList->count() == 0)
        return;
    // selectedIndex counts from 1 like the rows, so a first-row selection gives slot 0.
    m_currentIndex = m_rankList->selectedIndex() - 1;
    ShowCharacterData();
    const CharacterRecord &character = m_roster.at(m_currentIndex);
    setImageFileCaption(character.ImageFile);
    nameEntryTab(character.Name);
    showThumbnail(m_pictures.pictureAt(character.ImageFile).value_or(QPixmap()));
}

void Form1::nameEntryTab(const QString &name)
{
    // Only while the tab carries the entry caption, with or without a name: "Character Entry
    // (Mira)" becomes "Character Entry (Nox)".
    if (m_tabs->caption().contains(EntryTabCaption))
        m_tabs->setCaption(QStringLiteral("%1 (%2)").arg(EntryTabCaption, name));
}

void Form1::showThumbnail(const QPixmap &picture)
{
    // A null pixmap, given when there is no picture or it failed, empties the label.
    if (picture.isNull())
        ui->Thumbnail->clear();
    else
        ui->Thumbnail->setPixmap(picture);
}

// The Bio box follows the selected character.
void Form1::showSelectedBio()
{
    showBioOf(hasSelectedCharacter() ? m_currentIndex : -1);
}

void Form1::onAddNewClicked()
{
    UnlockEntryFields();
    // showBioOf(-1) sets m_bioSlot to -1, which lets addCharacter give the box's text to the new
    // character.
    showBioOf(-1);
    m_currentIndex = -1;
    ShowSubplots();
    ui->txtName->setFocus();
}

// Boxes are checked in form order; only the first empty one is reported.
bool Form1::requiredFieldsFilled()
{
    const std::array<std::pair<QLineEdit *, QString>, 6> required{{
        {ui->txtName, QStringLiteral("Please enter a Name")},
        {ui->txtPsyche, QStringLiteral("Please enter a number for psyche")},
        {ui->txtStrength, QStringLiteral("Please enter a number for Strength")},
        {ui->txtEndurance, QStringLiteral("Please enter a number for Endurance")},
        {ui->txtWarfare, QStringLiteral("Please enter a number for Warfare")},
        {ui->txtLuck, QStringLiteral("Please enter a number for Luck")},
    }};
    for (const auto &[box, message] : required) {
        if (box->text().isEmpty()) {
            m_dialogs.showMessage(this, message);
            return false;
        }
    }
    return true;
}

std::optional<Form1::WholeNumbers> Form1::readWholeNumbers()
{
    const std::array<std::pair<QLineEdit *, QString>, 3> boxes{{
        {ui->txtLuck, QStringLiteral("Luck")},
        {ui->txtMoonStones, QStringLiteral("Moon Stones")},
        {ui->txtPointsInReserve, QStringLiteral("Points in reserve")},
    }};
    // values follows the order of boxes (Luck, Moon Stones, Points in reserve), as WholeNumbers
    // takes them.
    std::array<qint16, 3> values{};
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const auto &[box, name] = boxes[i];
        const std::optional<qint16> value = Conversions::wholeTextInteger(box->text());
        // A box that wholeTextInteger refuses gets the message and the focus, and no box after it
        // is read.
        if (!value) {
            m_dialogs.showMessage(
                this, QStringLiteral("Please enter a whole number from -32768 to 32767 for %1").arg(name));
            box->setFocus();
            return std::nullopt;
        }
        values[i] = *value;
    }
    return WholeNumbers{values[0], values[1], values[2]};
}

void Form1::onAddClicked()
{
    if (!requiredFieldsFilled())
        return;
    const std::optional<WholeNumbers> numbers = readWholeNumbers();
    if (!numbers)
        return;
    // The same button adds or changes, depending on the mode.
    if (isInChangeMode())
        changeCharacter(*numbers);
    else
        addCharacter(*numbers);
    // Clears the form after either, once both checks have passed.
    ClearEntryFields();
}

void Form1::writeEntryFields(CharacterRecord &character, const WholeNumbers &numbers) const
{
    // The locked name box of change mode may show the name shortened; the
    // character keeps the one it has.
    if (ui->txtName->isEnabled() || !isInChangeMode())
        character.Name = ui->txtName->text();
    character.Psyche = Attribute(ui->txtPsyche->text());
    character.Strength = Attribute(ui->txtStrength->text());
    character.Endurance = Attribute(ui->txtEndurance->text());
    character.Warfare = Attribute(ui->txtWarfare->text());
    character.Luck = numbers.luck;
    character.MoonStones = numbers.moonStones;
    character.PointsInReserve = numbers.pointsInReserve;
    character.Pattern = Conversions::ToInteger(ui->txtPattern->text());
    character.Logrus = Conversions::ToInteger(ui->txtLogrus->text());
    character.Trump = Conversions::ToInteger(ui->txtTrump->text());
    character.ShapeShift = Conversions::ToInteger(ui->txtShapeShift->text());
    character.PowerWords = Conversions::ToInteger(ui->txtPowerWords->text());
    character.Sorcery = Conversions::ToInteger(ui->txtSorcery->text());
    character.Conjuration = Conversions::ToInteger(ui->txtConjuration->text());
}

void Form1::addCharacter(const WholeNumbers &numbers)
{
    // Counts the records already in the roster: a roster of 49 takes one more, and one of 50
    // refuses.
    if (m_roster.RosterCount() >= EntryFormLimit) {
        m_dialogs.showMessage(
            this, QStringLiteral("Array limit reached.  To add more, Increase the array size in options"));
        return;
    }
    CharacterRecord character;
    writeEntryFields(character, numbers);
    // The box holds the new character's bio only while it shows no stored
    // one (after "Add new Character"); another character's bio stays theirs.
    if (m_bioSlot < 0)
        character.BioText = bioText();
    // Named before the record is moved into the roster, while character still holds its name.
    const QString step = QStringLiteral("Add %1").arg(character.Name);
    int slot = -1;
    // append returns the slot the record went to, which the capture carries out to add its row.
    m_document->edit(step, [&](Roster &roster) { slot = roster.append(std::move(character)); });
    addRosterRow(slot);
    // The form ends with nothing selected and the main boxes locked until Add new or Edit unlocks
    // them.
    showBioOf(-1);
    LockEntryFields();
    // -2 is the value onBioClicked answers with its message.
    m_currentIndex = -2;
    ShowSubplots();
}

// Change mode ends on every change of the selection, so the selected
// character is the one Edit loaded.
void Form1::changeCharacter(const WholeNumbers &numbers)
{
    const bool selected = hasSelectedCharacter();
    if (selected) {
        // A copy of the stored record, so fields the form does not show keep their values.
        CharacterRecord character = m_roster.at(m_currentIndex);
        writeEntryFields(character, numbers);
        const int slot = m_currentIndex;
        m_document->edit(QStringLiteral("Change %1").arg(character.Name),
                         [&](Roster &roster) { roster.replace(slot, std::move(character)); });
    }
    ui->btnAdd->setText(AddCaption);
    // ShowCharacterData reads m_roster.at(m_currentIndex), so it runs only with a selected
    // character.
    if (selected)
        ShowCharacterData();
    // The changed character's row shows new values, so the list is rebuilt and the selection
    // highlighted again.
    ClearList();
    UpdateList();
    highlightSelectedRow();
    ui->txtName->setEnabled(true);
    ui->btnCancel->hide();
    ui->btnClear->show();
    ShowSubplots();
}

void Form1::onEditClicked()
{
    if (!hasSelectedCharacter())
        return;
    const CharacterRecord &character = m_roster.at(m_currentIndex);
    // The name box is loaded too, shortened for display, though it stays locked and
    // writeEntryFields keeps the stored name.
    loadEntryBox(ui->txtName, character.Name);
    loadEntryBox(ui->txtPsyche, character.Psyche.text());
    loadEntryBox(ui->txtStrength, character.Strength.text());
    loadEntryBox(ui->txtEndurance, character.Endurance.text());
    loadEntryBox(ui->txtWarfare, character.Warfare.text());
    loadEntryBox(ui->txtLuck, Conversions::integerToText(character.Luck));
    loadEntryBox(ui->txtMoonStones, Conversions::integerToText(character.MoonStones));
    loadEntryBox(ui->txtPointsInReserve, Conversions::integerToText(character.PointsInReserve));
    const std::array<qint16, 7> powers{character.Pattern,    character.Logrus,  character.Trump,
                                       character.ShapeShift, character.PowerWords,
                                       character.Sorcery,    character.Conjuration};
    const QList<QLineEdit *> boxes = powerEntryBoxes();
    for (std::size_t i = 0; i < powers.size(); ++i)
        loadEntryBox(boxes[qsizetype(i)], Conversions::integerToText(powers[i]));
    ui->btnAdd->setText(ChangeCaption);
    UnlockEntryFields();
    // All boxes are unlocked first, then the name alone is locked, so in change mode only the name
    // cannot be edited.
    ui->txtName->setEnabled(false);
    ui->btnClear->hide();
    ui->btnCancel->show();
    ui->txtPsyche->setFocus();
}

void Form1::onCancelChangeClicked()
{
    // Clearing the boxes also puts back their typing limits.
    ClearEntryFields();
    ui->btnAdd->setText(AddCaption);
    ui->txtName->setEnabled(true);
    ui->btnCancel->hide();
    ui->btnClear->show();
}

void Form1::onClearClicked()
{
    ClearEntryFields();
    if (ui->txtName->isEnabled())
        ui->txtName->setFocus();
}

void Form1::onDeleteClicked()
{
    // Without a selected character, only the Delete button is disabled.
    if (hasSelectedCharacter()) {
        endChangeMode();
        RemoveCharacter(m_currentIndex);
        showNoSelection();
    }
    ui->btnDelete->setEnabled(false);
}

// The slot of a deleted character holds the next one now, which the user
// never picked: nothing stays selected, and nothing on screen names either
// of them, so Edit cannot change a character other than the one shown.
void Form1::showNoSelection()
{
    // Set to -1 before showSelectedBio and highlightSelectedRow run, so both find no selection.
    m_currentIndex = -1;
    for (QLabel *label : {ui->dtaPsyche, ui->dtaStrength, ui->dtaEndurance, ui->dtaWarfare,
                          ui->dtaPointsInReserve, ui->dtaMoonStones})
        label->clear();
    for (QLineEdit *box : {ui->dtaPattern, ui->dtaLogrus, ui->dtaTrump, ui->dtaShapeShift,
                           ui->dtaPowerWords, ui->dtaSorcery, ui->dtaConjuration})
        box->clear();
    showSelectedBio();
    ui->lblImageFile->clear();
    showThumbnail(QPixmap());
    if (m_tabs->caption().contains(EntryTabCaption))
        m_tabs->setCaption(EntryTabCaption);
    ShowSubplots();
    highlightSelectedRow();
    ui->btnEdit->setEnabled(false);
}

void Form1::onHideClicked()
{
    // Each call flips both the list and the data frame; the list keeps its room while hidden.
    ui->lstRank->setVisible(ui->lstRank->isHidden());
    ui->Characterdata->setVisible(ui->Characterdata->isHidden());
}

void Form1::onRowClicked(int position)
{
    // A click ends any change, so the form never holds a character other than the one selected.
    endChangeMode();
    // Rows count from 1, so position 3 selects slot 2.
    m_currentIndex = position - 1;
    LockEntryFields();
    ShowCharacterData();
    ShowSubplots();
    const CharacterRecord &character = m_roster.at(m_currentIndex);
    setImageFileCaption(character.ImageFile);
    // The tab takes the name from column 1 of the clicked row.
    nameEntryTab(m_rankList->subItemText(position, 1));
    // When the picture or music fails, Edit is still enabled but Delete and adding subplots are
    // not.
    if (loadPictureAndMusic(character)) {
        ui->btnEdit->setEnabled(true);
        ui->btnDelete->setEnabled(true);
        m_subplots->enableAdd();
    } else {
        m_dialogs.showMessage(this, QStringLiteral("Could not load image"));
        ui->btnEdit->setEnabled(true);
    }
}

bool Form1::loadPictureAndMusic(const CharacterRecord &character)
{
    // nullopt means the picture failed to load; the music is then not tried.
    const std::optional<QPixmap> picture = m_pictures.pictureAt(character.ImageFile);
    if (!picture)
        return false;
    showThumbnail(*picture);
    // Whether the player takes the music file decides the result.
    return ui->MediaPlayer1->takeFile(character.MusicFile);
}

void Form1::onColumnClicked(const QString &key)
{
    endChangeMode();
    // A key with no sort column, such as Rank, records no step; the list is still rebuilt and the
    // mark moves to that column.
    for (const SortColumn &column : SortColumns) {
        if (column.key == key) {
            // The step is named after the shown caption without the mark, e.g. "Sort by STR" for
            // key STRE.
            m_document->edit(QStringLiteral("Sort by %1").arg(m_rankList->columnCaption(key).remove(SortMark)),
                             [&column](Roster &roster) { sortRoster(roster, column.sort); });
            // Kept for the rankings window and the view state of each step.
            m_sortedBy = column.sort;
            break;
        }
    }
    ClearList();
    UpdateList();
    MarkSortColumn(key);
    // The rebuilt list selects its first row, and the frame, picture and tab follow it.
    showRebuiltSelection();
    ShowSubplots();
}

// The Ok of the Add Picture window and the selection both set the caption;
// either way it becomes the selected character's picture path.
void Form1::setImageFileCaption(const QString &path)
{
    // The label shows a long path shortened; the record keeps the whole path.
    ui->lblImageFile->setText(DisplayText::shortened(path));
    if (!hasSelectedCharacter())
        return;
    const int slot = m_currentIndex;
    m_document->edit(QStringLiteral("Picture of %1").arg(m_roster.at(slot).Name),
                     [slot, &path](Roster &roster) { roster.at(slot).ImageFile = path; });
}

void Form1::onBioClicked()
{
    // Only the -2 left by an add gets the message; other clicks reach the box as usual.
    if (m_currentIndex != -2)
        return;
    m_dialogs.showMessage(this, QStringLiteral("Please chose a character to add bio too"));
    // The button is on the first tab; it can take the focus only there.
    ui->SSTab1->setCurrentWidget(ui->tabCharacterEntry);
    ui->AddNew->setFocus();
}

void Form1::onAddPictureClicked()
{
    if (!hasSelectedCharacter()) {
        m_dialogs.showMessage(this, QStringLiteral("Please selected an Amberite to associate with the picture."));
        return;
    }
    if (!m_addPicture) {
        // Created once; its pictureChosen sets the caption and the selected character's picture
        // path.
        m_addPicture = new Form2(m_dialogs, this);
        connect(m_addPicture, &Form2::pictureChosen, this, &Form1::setImageFileCaption);
    }
    showInFront(m_addPicture);
}

// The viewer keeps the picture it was opened with until it is closed.
void Form1::onThumbnailClicked()
{
    if (!m_viewer)
        m_viewer = new Form3(ui->Thumbnail->pixmap(), this);
    showInFront(m_viewer);
}

// With no character to take it, the dialog is not shown at all.
void Form1::onAddMusicClicked()
{
    if (!hasSelectedCharacter()) {
        m_dialogs.showMessage(this, QStringLiteral("Please select an Amberite to associate with the music."));
        return;
    }
    // Music has its own start-folder kind, extension and filter on the shared dialog.
    m_commonDialog->setKind(StartFolders::Kind::Music);
    m_commonDialog->setDefaultExt(MusicExtension);
    m_commonDialog->setFilter(MusicFilter);
    m_commonDialog->setFileName(QString());
    m_commonDialog->ShowOpen();
    const QString music = m_commonDialog->FileName();
    const int slot = m_currentIndex;
    m_document->edit(QStringLiteral("Music of %1").arg(m_roster.at(slot).Name),
                     [slot, &music](Roster &roster) { roster.at(slot).MusicFile = music; });
}

void Form1::onShowRankingsClicked()
{
    if (!m_rankings) {
        // The rankings window asks for SortedBy through the lambda each time, so it sees later
        // sorts too.
        m_rankings = new Form4(*m_document, [this] { return SortedBy(); }, m_dialogs, this);
        connect(m_rankings, &Form4::rosterReordered, this, &Form1::rosterReordered);
    }
    showInFront(m_rankings);
}

void Form1::onCompareClicked()
{
    // createCompareWindow may give nothing, and then no window is shown.
    if (!m_compare)
        m_compare = createCompareWindow(*m_document, m_dialogs, m_currentIndex, this);
    if (m_compare)
        showInFront(m_compare);
}

void Form1::onAboutClicked()
{
    if (!m_about)
        m_about = new frmAbout(this);
    showInFront(m_about);
}

void Form1::restoreAfterCrash()
{
    // Only a set the auto-saver offers and returns is handed to the file commands.
    if (std::optional<LoadedSaveSet> restored = m_autoSaver->offerRestore())
        m_files->restore(std::move(*restored));
}

void Form1::closeEvent(QCloseEvent *event)
{
    // A save that was cancelled or failed keeps the window, and the roster
    // that was not saved.
    if (!m_files->mayQuit()) {
        event->ignore();
        return;
    }
    // Windows never opened are null and skipped.
    for (QWidget *window :
         std::initializer_list<QWidget *>{m_rankings, m_addPicture, m_viewer, m_about, m_compare,
                                          m_history->historyWindow()}) {
        if (window)
            window->close();
    }
    event->accept();
}

bool Form1::eventFilter(QObject *watched, QEvent *event)
{
    // Leaving the box stores its text as a Bio step for the character it shows.
    if (watched == ui->Bio && event->type() == QEvent::FocusOut) {
        storeBio();
    } else if (watched == ui->Bio->viewport() && event->type() == QEvent::MouseButtonPress) {
        onBioClicked();
    } else if (watched == ui->Thumbnail && event->type() == QEvent::MouseButtonRelease) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        // A left-button release inside the thumbnail opens the viewer; releasing after dragging
        // off it does not.
        if (mouse->button() == Qt::LeftButton && ui->Thumbnail->rect().contains(mouse->position().toPoint()))
            onThumbnailClicked();
    }
    // The filter never swallows an event, so the Bio box and the thumbnail still get it.
    return QMainWindow::eventFilter(watched, event);
}
