// The main window: it creates and wires its parts and commands, and handles its controls' events.

#include "mainwindow/Form1.h"

#include "cards/CardSwitch.h"
#include "cards/RosterCards.h"
#include "csvimport/CsvImportCommand.h"
#include "desktop/FileDrops.h"
#include "desktop/ProgramIcon.h"
#include "desktop/RecentFilesMenu.h"
#include "desktop/WindowGeometry.h"
#include "dialogs/Dialogs.h"
#include "dialogs/FileDialog.h"
#include "document/AutoSaver.h"
#include "document/DocumentTitle.h"
#include "document/EditMenu.h"
#include "document/FileCommands.h"
#include "document/LongWork.h"
#include "document/HistoryCommands.h"
#include "document/PrintCommands.h"
#include "document/RosterDocument.h"
#include "document/SessionEndGuard.h"
#include "document/ShownRoster.h"
#include "document/StatusLine.h"
#include "filter/RosterCopy.h"
#include "filter/RosterListFilter.h"
#include "hints/EntryHints.h"
#include "mainwindow/CharacterMedia.h"
#include "mainwindow/EntryKeys.h"
#include "mainwindow/MainWindowRoom.h"
#include "mainwindow/OtherWindows.h"
#include "mainwindow/RosterListMenu.h"
#include "mainwindow/SubplotsTab.h"
#include "mainwindow/UndoView.h"
#include "model/Roster.h"
#include "partypage/PartyPageCommand.h"
#include "rename/RenameCommand.h"
#include "widgets/AfterPaint.h"
#include "widgets/CaptionRoom.h"
#include "widgets/LabelRoom.h"
#include "widgets/DisplayText.h"
#include "widgets/TabControl.h"
#include "widgets/Twips.h"

#include "ui_Form1.h"

#include <QCloseEvent>
#include <QTimer>

namespace {

const char AddCaption[] = QT_TRANSLATE_NOOP("Form1", "Add");
const char ChangeCaption[] = QT_TRANSLATE_NOOP("Form1", "Change");
const char EntryTabCaption[] = QT_TRANSLATE_NOOP("Form1", "Character Entry");

// The entry form adds characters only while the roster holds fewer.
constexpr int EntryFormLimit = 50;
constexpr int AutoSaveIntervalMs = 60000;

const QString MusicExtension = QStringLiteral("*.mp3");
// The formats the player plays (the AAC of .m4a files needs GStreamer's
// libav plugin); MP3 alone second.
const char MusicFilter[] = QT_TRANSLATE_NOOP("Form1",
                                             "Music files (*.mp3 *.ogg *.oga *.opus *.flac *.wav *.m4a)|"
                                             "*.mp3;*.ogg;*.oga;*.opus;*.flac;*.wav;*.m4a|MP3 Files (*.MP3)|*.mp3");

} // namespace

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
    m_entry = std::make_unique<EntryForm>(*ui, dialogs, this);
    m_bio = std::make_unique<BioBox>(*m_document, ui->Bio);
    auto *longWork = new LongWork(this);
    m_files = new FileCommands(*m_document, *this, dialogs, *m_commonDialog, *longWork, ui->mnuClose,
                               ui->mnuAppend, ui->mnuSaveInPlace, this);
    new RecentFilesMenu(*m_files, dialogs, ui->mnuFile, ui->mnuOpen, this);
    m_autoSaver = new AutoSaver(*m_document, dialogs, *longWork, this);
    new SessionEndGuard(*m_files, *m_autoSaver, this);
    new DocumentTitle(*m_document, this);
    m_editMenu = new EditMenu(*m_document, menuBar(), ui->mnuMusic);
    auto *status = new StatusLine(*m_document, *m_files, *m_autoSaver, this);
    connect(longWork, &LongWork::started, status, &StatusLine::tell);
    m_tabs = std::make_unique<TabControl>(ui->SSTab1);
    m_list = new RosterList(*m_document, ui->lstRank, this);
    auto *filter = new RosterListFilter(*m_document, m_list->view(), ui->txtFilter, ui->lblSummary, this);
    auto *rename = new RenameCommand(*m_document, dialogs, [this] { return m_currentIndex; }, m_editMenu->menu(), this);
    connect(rename, &RenameCommand::renamed, this, &Form1::showRenamed);
    auto *copy = new RosterCopy(*m_document, *filter, ui->lstRank, m_editMenu->menu());
    // View > Cards shows the same rows, selected together, as cards.
    auto *cards = new RosterCards(*m_document, m_list->view(), ui->lstRank, ui->lstCards, this);
    connect(filter, &RosterListFilter::applied, cards, &RosterCards::followHiddenRows);
    connect(cards, &RosterCards::cardClicked, this, &Form1::onRowClicked);
    copy->copyFrom(ui->lstCards);
    new CardSwitch(ui->mnuCards, ui->rosterViews, ui->lstRank, ui->lstCards);
    new UndoView(*m_document, *m_list, [this] { return m_currentIndex; },
                 [this](int slot) { showUndoneSelection(slot); }, this);
    m_history = new HistoryCommands(*m_document, *m_files, dialogs, *status, *longWork, [this] {
        m_list->rebuild();
        showUndoneSelection(m_currentIndex);
    }, this);
    m_subplots = new SubplotsTab(*m_document, dialogs,
                                 {ui->SubplotName, ui->Subplottext, ui->Command3,
                                  ui->btnSubplotDelete, ui->SubplotEdit, ui->CancelSP,
                                  ui->lstSubplots, ui->cptSubplot},
                                 this);
    connect(m_subplots, &SubplotsTab::editingChanged, this,
            [this](bool editing) { m_editMenu->setTyping(EditMenu::Typing::SubplotEdit, editing); });
    new EntryHints({{ui->txtPsyche, ui->txtStrength, ui->txtEndurance, ui->txtWarfare},
                    {ui->txtLuck, ui->txtMoonStones, ui->txtPointsInReserve},
                    m_entry->powerBoxes()},
                   this);
    new EntryKeys({ui->tabCharacterEntry, m_entry->mainBoxes() + m_entry->powerBoxes(), ui->btnAdd, ui->btnCancel,
                   ui->tabSubplots, ui->SubplotName, ui->Command3, ui->SubplotEdit, ui->CancelSP},
                  this);
    m_frame = std::make_unique<DataFrame>(*ui);

    // The design's places with room for longer translated captions, then
    // the window's extra room shared from there.
    LabelRooms rooms;
    giveCaptionsRoom(this, rooms);
    shareMainWindowRoom(*ui, rooms);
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
    connect(m_list, &RosterList::rowClicked, this, &Form1::onRowClicked);
    connect(m_list, &RosterList::columnClicked, this, &Form1::onColumnClicked);
    m_windows = new OtherWindows(*m_document, dialogs, [this] { return m_currentIndex; },
                                 [this] { return SortedBy(); }, this);
    connect(m_windows, &OtherWindows::pictureChosen, this, &Form1::setImageFileCaption);
    connect(m_windows, &OtherWindows::rosterReordered, this, &Form1::rosterReordered);
    connect(ui->Command1, &QPushButton::clicked, m_windows, &OtherWindows::showRankings);
    m_media = new CharacterMedia(dialogs, ui->Thumbnail, ui->MediaPlayer1, this);
    connect(m_media, &CharacterMedia::viewerWanted, m_windows, &OtherWindows::showViewer);

    auto *listMenu = new RosterListMenu(ui->lstRank);
    listMenu->addButton(tr("&Edit"), QStringLiteral("mnuListEdit"), ui->btnEdit);
    listMenu->addCommand(tr("&Rename..."), QStringLiteral("mnuListRename"), rename->action());
    listMenu->addButton(tr("&Delete"), QStringLiteral("mnuListDelete"), ui->btnDelete);
    listMenu->addCommand(tr("Com&pare..."), QStringLiteral("mnuListCompare"), ui->mnuCompare);
    listMenu->addCommand(tr("&Copy Roster"), QStringLiteral("mnuListCopy"),
                         copy->findChild<QAction *>(QStringLiteral("mnuCopyRoster")));
    connect(m_list, &RosterList::contextMenuRequested, listMenu, &RosterListMenu::popup);

    connect(ui->mnuNew, &QAction::triggered, this, &Form1::onNewClicked);
    connect(ui->mnuOpen, &QAction::triggered, m_files, &FileCommands::Open);
    connect(ui->mnuSave, &QAction::triggered, m_files, &FileCommands::Save);
    connect(ui->mnuSaveInPlace, &QAction::triggered, m_files, &FileCommands::SaveInPlace);
    connect(ui->mnuSaveAs, &QAction::triggered, m_files, &FileCommands::SaveAs);
    connect(ui->mnuAppend, &QAction::triggered, m_files, &FileCommands::Append);
    connect(ui->mnuExportCsv, &QAction::triggered, m_files, &FileCommands::ExportCsv);
    new PartyPageCommand(*m_document, *this, dialogs, *m_commonDialog, *longWork,
                         [filter] { return filter->shownSlots(); }, ui->mnuFile, ui->mnuClose, this);
    new CsvImportCommand(*m_document, *this, dialogs, *m_commonDialog, ui->mnuImportCsv, this);
    connect(ui->mnuClose, &QAction::triggered, m_files, &FileCommands::Close);
    connect(ui->mnuExit, &QAction::triggered, this, &QWidget::close);
    connect(ui->mnuMusic, &QAction::triggered, this, &Form1::onAddMusicClicked);
    connect(ui->mnuPicture, &QAction::triggered, this, &Form1::onAddPictureClicked);
    connect(ui->mnuAbout, &QAction::triggered, m_windows, &OtherWindows::showAbout);
    connect(ui->mnuCompare, &QAction::triggered, m_windows, &OtherWindows::showCompare);
    connect(ui->btnCompare, &QPushButton::clicked, m_windows, &OtherWindows::showCompare);
    connect(ui->mnuHistory, &QAction::triggered, m_history, &HistoryCommands::showWindow);
    connect(m_history, &HistoryCommands::windowCreated, this, [](QWidget *window) { new WindowGeometry(window); });
    auto *shown = new ShownRoster({[filter] { return filter->shownSlots(); },
                                   [this](int slot) {
                                       if (m_roster.isUsedSlot(slot)) {
                                           m_list->highlight(slot);
                                           onRowClicked(slot + 1);
                                       }
                                   },
                                   [this](const QString &text) { ui->txtFilter->setText(text); }},
                                  this);
    connect(filter, &RosterListFilter::applied, shown, &ShownRoster::shownChanged);
    connect(ui->mnuPlotMap, &QAction::triggered, this, [this, shown] { m_windows->showPlotMap(*shown); });
    new PrintCommands(*m_document, dialogs, [this] { return m_currentIndex; }, ui->mnuFile, ui->mnuExit, this);

    auto *drops = new FileDrops(*m_files, dialogs, [this] { return hasSelectedCharacter(); }, this, ui->tabDetails);
    connect(drops, &FileDrops::pictureDropped, this, &Form1::setImageFileCaption);

    // The Bio box stores on losing the focus and answers clicks.
    ui->Bio->installEventFilter(this);
    ui->Bio->viewport()->installEventFilter(this);

    m_timer1->setObjectName(QStringLiteral("Timer1"));
    m_timer1->setInterval(AutoSaveIntervalMs);
    connect(m_timer1, &QTimer::timeout, m_autoSaver, &AutoSaver::autoSave);

    // Start-up state.
    m_currentIndex = -1;
    m_fileIsOpen = false;
    ui->mnuClose->setEnabled(false);
    ui->mnuAppend->setEnabled(false);
    ui->Command3->setEnabled(false);
    m_entry->ClearEntryFields();
    m_list->UpdateList();
    m_timer1->start();
}

Form1::~Form1() = default;

bool Form1::hasSelectedCharacter() const
{
    return m_roster.isUsedSlot(m_currentIndex);
}

void Form1::ShowCharacterData()
{
    m_frame->show(m_roster.at(m_currentIndex));
    m_bio->showBioOf(m_currentIndex);
}

void Form1::ShowSubplots()
{
    m_subplots->ShowSubplots(m_currentIndex);
}

void Form1::ClearSubplotList()
{
    m_subplots->ShowSubplots(-1);
}

void Form1::RemoveCharacter(int index)
{
    m_list->removeRow(index);
    m_document->edit(tr("Delete %1").arg(m_roster.at(index).Name),
                     [index](Roster &roster) { roster.RemoveCharacter(index); });
}

void Form1::CloseRoster()
{
    for (int index = m_roster.RosterCount() - 1; index >= 0; --index)
        RemoveCharacter(index);
    m_bio->showBioOf(-1);
    ClearSubplotList();
    m_fileIsOpen = false;
}

bool Form1::isInChangeMode() const
{
    return ui->btnAdd->text() != tr(AddCaption);
}

void Form1::endChangeMode()
{
    if (isInChangeMode())
        onCancelChangeClicked();
}

void Form1::highlightSelectedRow()
{
    m_list->highlight(m_currentIndex);
}

void Form1::rosterReordered()
{
    endChangeMode();
    m_list->ClearList();
    m_list->UpdateList();
    showRebuiltSelection();
    ShowSubplots();
}

// A rebuilt list selects its first row. Everything that names the selected
// character follows it — the frame, the bio, the picture path, the tab
// caption and the thumbnail — so that Edit and Delete act on the character
// shown. The music waits for a click on the row.
void Form1::showRebuiltSelection()
{
    if (m_list->count() == 0)
        return;
    m_currentIndex = m_list->selectedSlot();
    ShowCharacterData();
    const CharacterRecord &character = m_roster.at(m_currentIndex);
    setImageFileCaption(character.ImageFile);
    nameEntryTab(character.Name);
    m_media->showPicture(character.ImageFile);
}

void Form1::nameEntryTab(const QString &name)
{
    if (m_tabs->caption().contains(tr(EntryTabCaption)))
        m_tabs->setCaption(tr("%1 (%2)").arg(tr(EntryTabCaption), name));
}

// The Bio box follows the selected character.
void Form1::showSelectedBio()
{
    m_bio->showBioOf(hasSelectedCharacter() ? m_currentIndex : -1);
}

void Form1::onAddNewClicked()
{
    m_entry->UnlockEntryFields();
    m_bio->showBioOf(-1);
    m_currentIndex = -1;
    ShowSubplots();
    ui->txtName->setFocus();
    m_editMenu->setTyping(EditMenu::Typing::NewCharacter, true);
}

void Form1::onAddClicked()
{
    const std::optional<EntryForm::WholeNumbers> numbers = m_entry->read();
    if (!numbers)
        return;
    if (isInChangeMode())
        changeCharacter(*numbers);
    else
        addCharacter(*numbers);
    m_entry->ClearEntryFields();
}

void Form1::addCharacter(const EntryForm::WholeNumbers &numbers)
{
    if (m_roster.RosterCount() >= EntryFormLimit) {
        m_dialogs.showMessage(this, tr("Array limit reached.  To add more, Increase the array size in options"));
        return;
    }
    CharacterRecord character;
    m_entry->write(character, numbers, false);
    // The box holds the new character's bio only while it shows no stored
    // one (after "Add new Character"); another character's bio stays theirs.
    if (m_bio->slot() < 0)
        character.BioText = m_bio->text();
    const QString step = tr("Add %1").arg(character.Name);
    int slot = -1;
    m_document->edit(step, [&](Roster &roster) { slot = roster.append(std::move(character)); });
    m_list->addRow(slot);
    m_bio->showBioOf(-1);
    LockEntryFields();
    m_currentIndex = -2;
    ShowSubplots();
}

// Change mode ends on every change of the selection, so the selected
// character is the one Edit loaded.
void Form1::changeCharacter(const EntryForm::WholeNumbers &numbers)
{
    const bool selected = hasSelectedCharacter();
    if (selected) {
        CharacterRecord character = m_roster.at(m_currentIndex);
        m_entry->write(character, numbers, true);
        const int slot = m_currentIndex;
        m_document->edit(tr("Change %1").arg(character.Name),
                         [&](Roster &roster) { roster.replace(slot, std::move(character)); });
    }
    ui->btnAdd->setText(tr(AddCaption));
    m_editMenu->setTyping(EditMenu::Typing::CharacterChange, false);
    if (selected)
        ShowCharacterData();
    m_list->ClearList();
    m_list->UpdateList();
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
    m_entry->load(m_roster.at(m_currentIndex));
    ui->btnAdd->setText(tr(ChangeCaption));
    m_entry->UnlockEntryFields();
    ui->txtName->setEnabled(false);
    ui->btnClear->hide();
    ui->btnCancel->show();
    ui->txtPsyche->setFocus();
    m_editMenu->setTyping(EditMenu::Typing::CharacterChange, true);
}

void Form1::onCancelChangeClicked()
{
    m_entry->ClearEntryFields();
    ui->btnAdd->setText(tr(AddCaption));
    m_editMenu->setTyping(EditMenu::Typing::CharacterChange, false);
    ui->txtName->setEnabled(true);
    ui->btnCancel->hide();
    ui->btnClear->show();
}

void Form1::onClearClicked()
{
    m_entry->ClearEntryFields();
    if (ui->txtName->isEnabled())
        ui->txtName->setFocus();
}

void Form1::onDeleteClicked()
{
    if (hasSelectedCharacter()) {
        endChangeMode();
        RemoveCharacter(m_currentIndex);
        showNoSelection();
    }
    ui->btnDelete->setEnabled(false);
}

// Locking ends the entry of a new character: it was added, or the user
// turned to another one.
void Form1::LockEntryFields()
{
    m_entry->LockEntryFields();
    m_editMenu->setTyping(EditMenu::Typing::NewCharacter, false);
}

void Form1::storeEdits()
{
    storeBio();
}

void Form1::closeRoster()
{
    endChangeMode();
    CloseRoster();
}

// The list shows its first row selected: the window shows that character,
// not one of the roster just closed. Decoding a photograph takes longer than
// filling the list, so its picture waits for the list's paint; a file that
// is plainly no picture is reported at once.
void Form1::showReadRoster()
{
    m_list->UpdateList();
    if (m_roster.isEmpty()) {
        m_currentIndex = 0;
        ShowSubplots();
        return;
    }
    showClickedRow(1);
    const int slot = m_currentIndex;
    const QString picture = m_roster.at(slot).ImageFile;
    if (!m_media->willDecode(picture)) {
        finishRowClick(m_media->take(m_roster.at(slot)));
        return;
    }
    // The rows or the cards, whichever the roster shows.
    auto *shown = static_cast<QAbstractScrollArea *>(ui->rosterViews->currentWidget());
    runAfterNextPaint(shown->viewport(), this, [this, slot, picture] {
        // Unless another row, or another picture, was chosen meanwhile.
        if (m_currentIndex == slot && m_roster.isUsedSlot(slot) && m_roster.at(slot).ImageFile == picture)
            finishRowClick(m_media->take(m_roster.at(slot)));
    });
}

void Form1::beginAppend()
{
    endChangeMode();
    m_list->ClearList();
}

void Form1::endAppend()
{
    m_list->UpdateList();
    highlightSelectedRow();
}

// Every view but the list is rebuilt from the roster put back, with the
// selection it had then.
void Form1::showUndoneSelection(int slot)
{
    endChangeMode();
    if (!m_roster.isUsedSlot(slot)) {
        showNoSelection();
        m_currentIndex = slot;
        return;
    }
    m_currentIndex = slot;
    highlightSelectedRow();
    ShowCharacterData();
    ShowSubplots();
    const CharacterRecord &character = m_roster.at(m_currentIndex);
    ui->lblImageFile->setText(character.ImageFile);
    nameEntryTab(character.Name);
    m_media->showPicture(character.ImageFile);
    ui->btnEdit->setEnabled(true);
    ui->btnDelete->setEnabled(true);
    m_subplots->enableAdd();
}

// The slot of a deleted character holds the next one now, which the user
// never picked: nothing stays selected, and nothing on screen names either
// of them, so Edit cannot change a character other than the one shown.
void Form1::showNoSelection()
{
    m_currentIndex = -1;
    m_frame->clear();
    showSelectedBio();
    ui->lblImageFile->clear();
    m_media->clearPicture();
    if (m_tabs->caption().contains(tr(EntryTabCaption)))
        m_tabs->setCaption(tr(EntryTabCaption));
    ShowSubplots();
    highlightSelectedRow();
    ui->btnEdit->setEnabled(false);
}

// A new roster shows no character of the one dropped.
void Form1::onNewClicked()
{
    if (m_files->New())
        showNoSelection();
}

// The list, the tab caption and, in change mode, the locked name box follow
// the new name; a change in progress goes on.
void Form1::showRenamed(int slot)
{
    m_list->rebuild();
    highlightSelectedRow();
    if (slot != m_currentIndex)
        return;
    const QString &name = m_roster.at(slot).Name;
    nameEntryTab(name);
    if (isInChangeMode())
        ui->txtName->setText(name);
}

void Form1::onHideClicked()
{
    const bool show = ui->rosterViews->isHidden();
    const std::initializer_list<QWidget *> parts{ui->rosterViews, ui->Characterdata, ui->txtFilter, ui->lblSummary};
    for (QWidget *part : parts)
        part->setVisible(show);
}

void Form1::onRowClicked(int position)
{
    showClickedRow(position);
    finishRowClick(m_media->take(m_roster.at(m_currentIndex)));
}

// A click on a row selects its character and shows everything of it but the
// picture and the music.
void Form1::showClickedRow(int position)
{
    endChangeMode();
    m_currentIndex = position - 1;
    LockEntryFields();
    ShowCharacterData();
    ShowSubplots();
    setImageFileCaption(m_roster.at(m_currentIndex).ImageFile);
    nameEntryTab(m_list->nameAt(position));
}

// What the selected character's picture and music allow: all of its
// commands, or only Edit after telling the user the picture is unreadable.
void Form1::finishRowClick(bool pictureAndMusicTaken)
{
    if (pictureAndMusicTaken) {
        ui->btnEdit->setEnabled(true);
        ui->btnDelete->setEnabled(true);
        m_subplots->enableAdd();
    } else {
        m_dialogs.showMessage(this, tr("Could not load image"));
        ui->btnEdit->setEnabled(true);
    }
}

void Form1::onColumnClicked(const QString &key)
{
    endChangeMode();
    m_list->sortBy(key);
    m_list->ClearList();
    m_list->UpdateList();
    m_list->MarkSortColumn(key);
    showRebuiltSelection();
    ShowSubplots();
}

// The Ok of the Add Picture window and the selection both set the caption;
// either way it becomes the selected character's picture path.
void Form1::setImageFileCaption(const QString &path)
{
    ui->lblImageFile->setText(DisplayText::shortened(path));
    if (!hasSelectedCharacter())
        return;
    const int slot = m_currentIndex;
    m_document->edit(tr("Picture of %1").arg(m_roster.at(slot).Name),
                     [slot, &path](Roster &roster) { roster.at(slot).ImageFile = path; });
}

void Form1::onBioClicked()
{
    if (m_currentIndex != -2)
        return;
    m_dialogs.showMessage(this, tr("Please chose a character to add bio too"));
    // The button is on the first tab; it can take the focus only there.
    ui->SSTab1->setCurrentWidget(ui->tabCharacterEntry);
    ui->AddNew->setFocus();
}

void Form1::onAddPictureClicked()
{
    if (!hasSelectedCharacter()) {
        m_dialogs.showMessage(this, tr("Please selected an Amberite to associate with the picture."));
        return;
    }
    m_windows->showAddPicture();
}

// With no character to take it, the dialog is not shown at all.
void Form1::onAddMusicClicked()
{
    if (!hasSelectedCharacter()) {
        m_dialogs.showMessage(this, tr("Please select an Amberite to associate with the music."));
        return;
    }
    m_commonDialog->setKind(StartFolders::Kind::Music);
    m_commonDialog->setDefaultExt(MusicExtension);
    m_commonDialog->setFilter(tr(MusicFilter));
    m_commonDialog->setFileName(QString());
    m_commonDialog->ShowOpen();
    const QString music = m_commonDialog->FileName();
    const int slot = m_currentIndex;
    m_document->edit(tr("Music of %1").arg(m_roster.at(slot).Name),
                     [slot, &music](Roster &roster) { roster.at(slot).MusicFile = music; });
}

void Form1::restoreAfterCrash()
{
    if (std::optional<LoadedSaveSet> restored = m_autoSaver->offerRestore())
        m_files->restore(std::move(*restored));
    m_autoSaver->takeSet();
}

void Form1::closeEvent(QCloseEvent *event)
{
    // A save that was cancelled or failed keeps the window, and the roster
    // that was not saved.
    if (!m_files->mayQuit()) {
        event->ignore();
        return;
    }
    m_windows->closeAll();
    if (QWidget *history = m_history->historyWindow())
        history->close();
    event->accept();
}

bool Form1::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->Bio && event->type() == QEvent::FocusOut) {
        storeBio();
    } else if (watched == ui->Bio->viewport() && event->type() == QEvent::MouseButtonPress) {
        onBioClicked();
    }
    return QMainWindow::eventFilter(watched, event);
}
