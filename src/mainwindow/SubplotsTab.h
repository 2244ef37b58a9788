#pragma once

#include <QObject>

class Dialogs;
class ListView;
class MultiLineTextBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class Roster;
class RosterDocument;
struct CharacterRecord;

// The Subplots tab: lists the subplots of one character and adds, edits and
// deletes them. The commands act only on the character whose subplots are
// shown, and Edit, Change >> and Delete only on the subplot the user picked
// in that list.
class SubplotsTab : public QObject
{
    Q_OBJECT

public:
    struct Controls
    {
        QLineEdit *SubplotName;
        MultiLineTextBox *Subplottext;
        QPushButton *Command3; // "&Add >>"
        QPushButton *btnSubplotDelete;
        QPushButton *SubplotEdit;
        QPushButton *CancelSP;
        QTreeWidget *lstSubplots;
        QLabel *cptSubplot;
    };

    SubplotsTab(RosterDocument &document, Dialogs &dialogs, const Controls &controls, QObject *parent = nullptr);

    // Shows the subplots of the character in slot index, or none when index
    // names no character. Either way an open edit ends as Cancel ends it, the
    // pick is cleared and Edit and Delete are disabled; "&Add >>" is disabled
    // when there is no character and otherwise keeps its state.
    void ShowSubplots(int index);
    // Enables "&Add >>" while a character is shown and no edit is open.
    void enableAdd();

    int character() const { return m_index; }
    // Position of the picked subplot; 0 when none is picked.
    int CurrentSubplot() const { return m_currentSubplot; }
    bool isEditing() const;

signals:
    // An edit opened (true) or ended (false).
    void editingChanged(bool editing);

private:
    bool hasCharacter() const;
    bool hasPick() const;
    void ClearSubplotList();
    void clearPick();
    void onRowClicked(int position);
    void onAddClicked();
    void onEditClicked();
    void onCancelClicked();
    void onDeleteClicked();
    void endEdit();
    // Puts the shown character back with its subplots changed, as one step.
    void store(const QString &step, CharacterRecord character);

    RosterDocument &m_document;
    const Roster &m_roster;
    Dialogs &m_dialogs;
    Controls m_ui;
    ListView *m_list;
    int m_nameTypingLimit;
    int m_index = -1;
    int m_currentSubplot = 0;
};
