#pragma once

#include "ranking/RosterSorts.h"

#include <QMainWindow>
#include <QString>

#include <memory>
#include <optional>

struct CharacterRecord;
class Dialogs;
class FileDialog;
class ListView;
class QLineEdit;
class QTimer;
class Roster;
class SubplotsTab;
class TabControl;

namespace Ui {
class Form1;
}

// The main window: the character entry form with the roster list, the
// details tab and the subplots tab. It shows and edits the roster it is
// given; every question to the user goes through the given dialogs.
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

    bool isInChangeMode() const;
    // Leaves change mode as "Cancel Change" does; nothing when not in it.
    void endChangeMode();

    // The Bio box on the Details tab.
    QString bioText() const;
    void setBioText(const QString &text);

    // Rebuilds every view after the roster was sorted elsewhere: ends change
    // mode, rebuilds the list, selects the character in its first row and
    // shows its bio and subplots.
    void rosterReordered();

    FileDialog &CommonDialog1() { return *m_commonDialog; }
    Roster &roster() { return m_roster; }
    Dialogs &dialogs() { return m_dialogs; }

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
    void showSelectedBio();
    // Loads the selected character's picture and music; false on a failure.
    bool loadPictureAndMusic(const CharacterRecord &character);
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

    int m_currentIndex = -1;
    bool m_fileIsOpen = false;
    SortKey m_sortedBy = SortKey::Name;
    QString m_lastSortKey;
};
