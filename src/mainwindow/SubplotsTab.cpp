// The Subplots tab of the main window.

#include "mainwindow/SubplotsTab.h"

#include "dialogs/Dialogs.h"
#include "document/RosterDocument.h"
#include "model/Roster.h"
#include "widgets/DisplayText.h"
#include "widgets/LineEnds.h"
#include "widgets/ListView.h"
#include "widgets/MultiLineTextBox.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace {

// isEditing compares the Edit button's caption with the translated ChangeCaption, so the caption
// is the edit flag and both captions must pass through tr in this context.
const char EditCaption[] = QT_TRANSLATE_NOOP("SubplotsTab", "<< Edit");
const char ChangeCaption[] = QT_TRANSLATE_NOOP("SubplotsTab", "Change >>");

} // namespace

SubplotsTab::SubplotsTab(RosterDocument &document, Dialogs &dialogs, const Controls &controls, QObject *parent)
    : QObject(parent),
      m_document(document),
      m_roster(document.roster()),
      m_dialogs(dialogs),
      m_ui(controls),
      m_list(new ListView(controls.lstSubplots)),
      m_nameTypingLimit(controls.SubplotName->maxLength())
{
    connect(m_list, &ListView::itemClick, this, &SubplotsTab::onRowClicked);
    connect(m_ui.Command3, &QPushButton::clicked, this, &SubplotsTab::onAddClicked);
    connect(m_ui.SubplotEdit, &QPushButton::clicked, this, &SubplotsTab::onEditClicked);
    connect(m_ui.CancelSP, &QPushButton::clicked, this, &SubplotsTab::onCancelClicked);
    connect(m_ui.btnSubplotDelete, &QPushButton::clicked, this, &SubplotsTab::onDeleteClicked);
}

void SubplotsTab::ShowSubplots(int index)
{
    // Read before endEdit resets the caption: only a closed edit re-enables "&Add >>", since
    // endEdit itself leaves the button as it was.
    const bool wasEditing = isEditing();
    if (wasEditing)
        endEdit();
    m_index = index;
    ClearSubplotList();
    clearPick();
    if (!hasCharacter()) {
        m_ui.Command3->setEnabled(false);
        return;
    }
    if (wasEditing)
        enableAdd();
    const CharacterRecord &character = m_roster.at(m_index);
    // Rows are added in subplot order, so row k shows subplot k; a count of 3 gives rows 1, 2 and
    // 3.
    for (int k = 1; k <= character.SubplotCount; ++k)
        m_list->addItem(character.SubplotNames[std::size_t(k)], k);
    m_list->clearSelection();
}

void SubplotsTab::enableAdd()
{
    m_ui.Command3->setEnabled(hasCharacter() && !isEditing());
}

bool SubplotsTab::isEditing() const
{
    return m_ui.SubplotEdit->text() == tr(ChangeCaption);
}

bool SubplotsTab::hasCharacter() const
{
    return m_roster.isUsedSlot(m_index);
}

bool SubplotsTab::hasPick() const
{
    // Also rejects a picked position beyond the record's current count, such as 3 when the record
    // holds only 2 subplots.
    return hasCharacter() && m_currentSubplot >= 1
           && m_currentSubplot <= m_roster.at(m_index).SubplotCount;
}

void SubplotsTab::ClearSubplotList()
{
    // Removing from the last row up means each position still names a row when it is removed.
    for (int position = m_list->count(); position >= 1; --position)
        m_list->removeItem(position);
    m_ui.cptSubplot->clear();
}

void SubplotsTab::clearPick()
{
    m_currentSubplot = 0;
    m_list->clearSelection();
    m_ui.SubplotEdit->setEnabled(false);
    m_ui.btnSubplotDelete->setEnabled(false);
}

void SubplotsTab::onRowClicked(int position)
{
    if (!hasCharacter())
        return;
    // Row position equals subplot position, as ShowSubplots and onAddClicked number the rows.
    m_currentSubplot = position;
    m_ui.cptSubplot->setText(
        DisplayText::shortened(LineEnds::toShown(m_roster.at(m_index).SubplotText[std::size_t(position)])));
    m_ui.SubplotEdit->setEnabled(true);
    m_ui.btnSubplotDelete->setEnabled(true);
}

void SubplotsTab::onAddClicked()
{
    if (!hasCharacter())
        return;
    // Changes go to a copy; the roster itself changes only through store, as one step.
    CharacterRecord character = m_roster.at(m_index);
    if (character.SubplotCount >= CharacterRecord::MaxSubplots) {
        m_dialogs.showMessage(m_ui.Command3->window(), tr("Too many subplots"));
    } else {
        // The new subplot goes in the next free slot: a count of 3 becomes 4 and fills slot 4.
        const auto slot = std::size_t(++character.SubplotCount);
        character.SubplotText[slot] = LineEnds::toStored(m_ui.Subplottext->text());
        character.SubplotNames[slot] = m_ui.SubplotName->text();
        store(tr("Add Subplot %1").arg(character.SubplotNames[slot]), character);
        m_list->addItem(m_ui.SubplotName->text(), character.SubplotCount);
        // Keeps the list without a selected row while nothing is picked.
        if (m_currentSubplot == 0)
            m_list->clearSelection();
        m_ui.SubplotName->clear();
        m_ui.Subplottext->setText(QString());
    }
    m_ui.SubplotName->setFocus();
}

void SubplotsTab::onEditClicked()
{
    if (!isEditing()) {
        if (!hasPick())
            return;
        const CharacterRecord &character = m_roster.at(m_index);
        const QString &name = character.SubplotNames[std::size_t(m_currentSubplot)];
        // A loaded name may be longer than one can type; Change >> keeps it whole.
        m_ui.SubplotName->setMaxLength(std::max(m_nameTypingLimit, int(name.size())));
        m_ui.SubplotName->setText(name);
        m_ui.Subplottext->setText(LineEnds::toShown(character.SubplotText[std::size_t(m_currentSubplot)]));
        m_ui.SubplotEdit->setText(tr(ChangeCaption));
        m_ui.Command3->setEnabled(false);
        m_ui.CancelSP->show();
        m_ui.SubplotName->setFocus();
        emit editingChanged(true);
        return;
    }
    // When the pick no longer names a subplot, the edit closes without storing anything.
    if (hasPick()) {
        CharacterRecord character = m_roster.at(m_index);
        const auto slot = std::size_t(m_currentSubplot);
        character.SubplotNames[slot] = m_ui.SubplotName->text();
        character.SubplotText[slot] = LineEnds::toStored(m_ui.Subplottext->text());
        store(tr("Change Subplot %1").arg(character.SubplotNames[slot]), character);
    }
    // endEdit runs first, so ShowSubplots finds no open edit and leaves "&Add >>" alone; enableAdd
    // then turns it back on.
    endEdit();
    ShowSubplots(m_index);
    enableAdd();
}

void SubplotsTab::onCancelClicked()
{
    endEdit();
    enableAdd();
    m_ui.SubplotName->setFocus();
}

void SubplotsTab::onDeleteClicked()
{
    if (!hasPick())
        return;
    if (isEditing()) {
        endEdit();
        enableAdd();
    }
    // The row goes and the rows below move up one, as the subplots after it do in the record.
    m_list->removeItem(m_currentSubplot);
    CharacterRecord character = m_roster.at(m_index);
    // Built before the shift overwrites the deleted name. With 4 subplots and 2 deleted, 3 and 4
    // move to 2 and 3 and the count drops to 3.
    const QString step = tr("Delete Subplot %1").arg(character.SubplotNames[std::size_t(m_currentSubplot)]);
    for (int i = m_currentSubplot; i < character.SubplotCount; ++i) {
        character.SubplotNames[std::size_t(i)] = character.SubplotNames[std::size_t(i + 1)];
        character.SubplotText[std::size_t(i)] = character.SubplotText[std::size_t(i + 1)];
    }
    --character.SubplotCount;
    store(step, character);
    clearPick();
}

void SubplotsTab::store(const QString &step, CharacterRecord character)
{
    const int index = m_index;
    // The record is moved into the roster inside the edit call, which the lambda's by-reference
    // capture relies on.
    m_document.edit(step, [&](Roster &roster) { roster.replace(index, std::move(character)); });
}

// Closes an open edit without storing: the boxes empty and Edit reads
// "<< Edit" again.
void SubplotsTab::endEdit()
{
    // Read before the caption resets, so editingChanged(false) is sent only when an edit was
    // actually open.
    const bool wasEditing = isEditing();
    m_ui.CancelSP->hide();
    m_ui.SubplotEdit->setText(tr(EditCaption));
    m_ui.SubplotName->clear();
    // Undoes the widening onEditClicked may have made for a long loaded name.
    m_ui.SubplotName->setMaxLength(m_nameTypingLimit);
    m_ui.Subplottext->setText(QString());
    if (wasEditing)
        emit editingChanged(false);
}
