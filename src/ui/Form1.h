#pragma once

#include "ranking/RosterSorts.h"
#include "ui/ListView.h"
#include "ui/PictureCache.h"

#include <QDateTime>
#include <QHash>
#include <QMainWindow>
#include <QPixmap>
#include <QPointer>
#include <QString>

#include <memory>
#include <optional>

struct CharacterRecord;
class AutoSaver;
class Dialogs;
class FileCommands;
class FileDialog;
class Form2;
class Form3;
class Form4;
class HistoryCommands;
class QLineEdit;
class QTimer;
class Roster;
class RosterDocument;
class SubplotsTab;
class TabControl;
class frmAbout;

namespace Ui {
class Form1;
}

// The main window: the character entry form with the roster list, the
// details tab and the subplots tab, the File menu and the program's other
// windows. It shows and edits the roster it is given; every question to the
// user goes through the given dialogs. Closing it asks whether to save and
// closes the other windows with it.
class Form1 : public QMainWindow
{
    Q_OBJECT

public:
    Form1(Roster &roster, Dialogs &dialogs, QWidget *parent = nullptr);
    ~Form1() override;

    // The selected character's slot: -1 while none has been chosen or a new
    // one is being entered, -2 right after an add. A character is selected
    // when 0 <= CurrentIndex < RosterCount.
    int CurrentIndex() const { return m_currentIndex; }
    void setCurrentIndex(int index) { m_currentIndex = index; }
    bool hasSelectedCharacter() const;

    bool FileIsOpen() const { return m_fileIsOpen; }
    void setFileIsOpen(bool open) { m_fileIsOpen = open; }

    // The last sort chosen in the roster list, and the key of the column that
    // bears the sort mark (empty until the first column click).
    SortKey SortedBy() const { return m_sortedBy; }
    QString LastSortKey() const { return m_lastSortKey; }

    // Empties the roster list; it must hold exactly RosterCount rows.
    void ClearList();
    // Fills the empty roster list, row n showing slot n - 1; the first row
    // becomes the selected one.
    void UpdateList();
    void MarkSortColumn(const QString &key);

    // Fills the data frame and the Bio box from slot CurrentIndex, which must
    // hold a character.
    void ShowCharacterData();
    void ClearEntryFields();
    void LockEntryFields();
    void UnlockEntryFields();

    // Shows the subplots of the character CurrentIndex names (none when it
    // names no character); ends an open subplot edit and clears the pick.
    void ShowSubplots();
    // Empties the subplot list, leaving no character on the Subplots tab.
    void ClearSubplotList();

    // Removes the character in a used slot and its list row; the rows below
    // keep their texts until the next rebuild.
    void RemoveCharacter(int index);
    // Removes every character, empties the Bio box and the subplot list and
    // forgets the open file. CurrentIndex and the data frame stay.
    void CloseRoster();

    // Selects the character in list row position as a click on the row does.
    void selectRow(int position);

    bool isInChangeMode() const;
    // Leaves change mode as "Cancel Change" does; nothing when not in it.
    void endChangeMode();

    // The text of the Bio box on the Details tab, with CR LF line ends as
    // bios are kept and saved.
    QString bioText() const;
    // Stores the Bio box into the character whose bio it shows; nothing when
    // it shows none (a new character's bio, or no character's).
    void storeBio();

    // Rebuilds every view after the roster was sorted elsewhere: ends change
    // mode, rebuilds the list and shows the character in its first row as
    // the selected one, with its bio and subplots.
    void rosterReordered();
    // After a rebuild that kept the selection, highlights its row again (or
    // none when no character is selected).
    void highlightSelectedRow();

    FileDialog &CommonDialog1() { return *m_commonDialog; }
    Roster &roster() { return m_roster; }
    Dialogs &dialogs() { return m_dialogs; }
    // Open, Save, Append and Close.
    FileCommands &fileCommands() { return *m_files; }
    // The auto-save that Timer1 ticks.
    AutoSaver &autoSaver() { return *m_autoSaver; }
    // Every change of the roster goes through the document.
    RosterDocument &document() { return *m_document; }

    // Offers the roster that a copy of Kestrin left in its auto-save set
    // when it crashed.
    void restoreAfterCrash();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void onAddNewClicked();
    void onAddClicked();
    void onEditClicked();
    void onCancelChangeClicked();
    void onClearClicked();
    void onDeleteClicked();
    void onHideClicked();
    void onRowClicked(int position);
    void onColumnClicked(const QString &key);
    void onShowRankingsClicked();
    void onCompareClicked();
    void onBioClicked();
    void onThumbnailClicked();
    void onAddPictureClicked();
    void onAddMusicClicked();
    void onAboutClicked();
    void setImageFileCaption(const QString &path);
    // What undo and redo put back with the roster: the selection and the
    // sort, as the list showed them.
    struct ViewState
    {
        int currentIndex;
        SortKey sortedBy;
        QString sortMark;
    };
    ViewState viewState() const;
    void restoreView(const ViewState &view);
    void setSortMark(const QString &key);

    // The whole-number boxes' values, or the first box whose text is not a
    // whole number, after telling the user.
    struct WholeNumbers
    {
        qint16 luck;
        qint16 moonStones;
        qint16 pointsInReserve;
    };
    std::optional<WholeNumbers> readWholeNumbers();
    bool requiredFieldsFilled();
    void writeEntryFields(CharacterRecord &character, const WholeNumbers &numbers) const;
    void addCharacter(const WholeNumbers &numbers);
    void changeCharacter(const WholeNumbers &numbers);
    void addRosterRow(int slot);
    // The roster list's row for the character in slot.
    ListView::Row rosterRow(int slot) const;
    void showSelectedBio();
    void showRebuiltSelection();
    // Leaves no character selected, with the frame, tab caption, details and
    // subplots as empty as before the first selection.
    void showNoSelection();
    void nameEntryTab(const QString &name);
    void showThumbnail(const QPixmap &picture);
    // Shows the bio of the character in a used slot, or an empty box for
    // slot -1.
    void showBioOf(int slot);
    // Loads the selected character's picture and music; false on a failure.
    bool loadPictureAndMusic(const CharacterRecord &character);
    void loadEntryBox(QLineEdit *box, const QString &text);
    QList<QLineEdit *> mainEntryBoxes() const;
    QList<QLineEdit *> powerEntryBoxes() const;

    std::unique_ptr<Ui::Form1> ui;
    Roster &m_roster;
    Dialogs &m_dialogs;
    std::unique_ptr<FileDialog> m_commonDialog;
    std::unique_ptr<TabControl> m_tabs;
    ListView *m_rankList;
    SubplotsTab *m_subplots;
    QTimer *m_timer1;
    RosterDocument *m_document;
    FileCommands *m_files;
    HistoryCommands *m_history;
    AutoSaver *m_autoSaver;
    // The windows that exist at most once each and close with this one.
    QPointer<Form4> m_rankings;
    QPointer<Form2> m_addPicture;
    QPointer<Form3> m_viewer;
    QPointer<frmAbout> m_about;
    QPointer<QWidget> m_compare;

    // Selecting a character again, or a rebuild of the list, shows the
    // picture already read.
    PictureCache m_pictures{m_dialogs};

    int m_currentIndex = -1;
    // The slot whose bio the Bio box shows; -1 while it shows none.
    int m_bioSlot = -1;
    // The most characters the user may type into each entry box.
    QHash<QLineEdit *, int> m_typingLimits;
    bool m_fileIsOpen = false;
    SortKey m_sortedBy = SortKey::Name;
    QString m_lastSortKey;
};
