#pragma once

#include "document/RosterView.h"
#include "mainwindow/BioBox.h"
#include "mainwindow/DataFrame.h"
#include "mainwindow/EntryForm.h"
#include "mainwindow/RosterList.h"
#include "ranking/RosterSorts.h"

#include <QMainWindow>
#include <QString>

#include <memory>

struct CharacterRecord;
class AutoSaver;
class CharacterMedia;
class Dialogs;
class EditMenu;
class FileCommands;
class FileDialog;
class HistoryCommands;
class OtherWindows;
class QTimer;
class Roster;
class RosterDocument;
class SubplotsTab;
class TabControl;

namespace Ui {
class Form1;
}

// The main window: the character entry form with the roster list, the
// details tab and the subplots tab, the File menu and the program's other
// windows. It shows and edits the roster it is given; every question to the
// user goes through the given dialogs. Closing it asks whether to save and
// closes the other windows with it. It creates the commands and the parts
// of the window and wires them; the commands reach it as a RosterView.
class Form1 : public QMainWindow, private RosterView
{
    Q_OBJECT

public:
    Form1(Roster &roster, Dialogs &dialogs, QWidget *parent = nullptr);
    ~Form1() override;

    // The selected character's slot: -1 while none has been chosen or a new
    // one is being entered, -2 right after an add. A character is selected
    // when 0 <= CurrentIndex < RosterCount.
    int CurrentIndex() const { return m_currentIndex; }
    bool hasSelectedCharacter() const;

    bool FileIsOpen() const { return m_fileIsOpen; }

    // The last sort chosen in the roster list, and the key of the column that
    // bears the sort mark (empty until the first column click).
    SortKey SortedBy() const { return m_list->SortedBy(); }
    QString LastSortKey() const { return m_list->LastSortKey(); }

    // Shows the subplots of the character CurrentIndex names (none when it
    // names no character); ends an open subplot edit and clears the pick.
    void ShowSubplots();

    bool isInChangeMode() const;

    // Stores the Bio box into the character whose bio it shows; nothing when
    // it shows none (a new character's bio, or no character's) or the user
    // has not changed it since it was filled.
    void storeBio() { m_bio->store(); }

    // Rebuilds every view after the roster was sorted elsewhere: ends change
    // mode, rebuilds the list and shows the character in its first row as
    // the selected one, with its bio and subplots.
    void rosterReordered();

    Roster &roster() { return m_roster; }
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
    // What the file commands ask of the window.
    void storeEdits() override;
    void closeRoster() override;
    void showReadRoster() override;
    void beginAppend() override;
    void endAppend() override;
    void setFileIsOpen(bool open) override { m_fileIsOpen = open; }

    void onAddNewClicked();
    void onAddClicked();
    void onEditClicked();
    void onCancelChangeClicked();
    void onClearClicked();
    void onDeleteClicked();
    void onHideClicked();
    void onNewClicked();
    // After Rename Character: shows the character in slot by its new name.
    void showRenamed(int slot);
    void onRowClicked(int position);
    void onColumnClicked(const QString &key);
    void onBioClicked();
    void onAddPictureClicked();
    void onAddMusicClicked();
    void setImageFileCaption(const QString &path);

    // Fills the data frame and the Bio box from slot CurrentIndex, which must
    // hold a character.
    void ShowCharacterData();
    // Empties the subplot list, leaving no character on the Subplots tab.
    void ClearSubplotList();
    // Removes the character in a used slot and its list row; the rows below
    // keep their texts until the next rebuild.
    void RemoveCharacter(int index);
    // Removes every character, empties the Bio box and the subplot list and
    // forgets the open file. CurrentIndex and the data frame stay.
    void CloseRoster();
    // Leaves change mode as "Cancel Change" does; nothing when not in it.
    void endChangeMode();
    // After a rebuild that kept the selection, highlights its row again (or
    // none when no character is selected).
    void highlightSelectedRow();

    void addCharacter(const EntryForm::WholeNumbers &numbers);
    void changeCharacter(const EntryForm::WholeNumbers &numbers);
    void LockEntryFields();
    void showSelectedBio();
    void showRebuiltSelection();
    // After undo or redo, with the list rebuilt: shows slot as the selected
    // character, or no selection when it holds none.
    void showUndoneSelection(int slot);
    // Leaves no character selected, with the frame, tab caption, details and
    // subplots as empty as before the first selection.
    void showNoSelection();
    void nameEntryTab(const QString &name);
    void showClickedRow(int position);
    void finishRowClick(bool pictureAndMusicTaken);

    std::unique_ptr<Ui::Form1> ui;
    Roster &m_roster;
    Dialogs &m_dialogs;
    std::unique_ptr<FileDialog> m_commonDialog;
    std::unique_ptr<TabControl> m_tabs;
    std::unique_ptr<EntryForm> m_entry;
    std::unique_ptr<DataFrame> m_frame;
    std::unique_ptr<BioBox> m_bio;
    RosterList *m_list;
    SubplotsTab *m_subplots;
    QTimer *m_timer1;
    RosterDocument *m_document;
    EditMenu *m_editMenu;
    FileCommands *m_files;
    HistoryCommands *m_history;
    AutoSaver *m_autoSaver;
    OtherWindows *m_windows;
    CharacterMedia *m_media;

    int m_currentIndex = -1;
    bool m_fileIsOpen = false;
};
