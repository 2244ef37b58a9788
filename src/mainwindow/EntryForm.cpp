// The entry boxes of the Character Entry tab.

#include "mainwindow/EntryForm.h"

#include "dialogs/Dialogs.h"
#include "model/CharacterRecord.h"
#include "model/Conversions.h"

#include "ui_Form1.h"

#include <array>

// The limits recorded here are the design's typing limits; loadBox widens them and
// ClearEntryFields puts them back.
EntryForm::EntryForm(const Ui::Form1 &form, Dialogs &dialogs, QWidget *window)
    : m_ui(form), m_dialogs(dialogs), m_window(window)
{
    // The eight main boxes and seven power boxes, fifteen in all, each get their limit recorded.
    for (QLineEdit *box : mainBoxes() + powerBoxes())
        m_typingLimits.insert(box, box->maxLength());
}

QList<QLineEdit *> EntryForm::mainBoxes() const
{
    return {m_ui.txtName,    m_ui.txtPsyche, m_ui.txtStrength,   m_ui.txtEndurance,
            m_ui.txtWarfare, m_ui.txtLuck,   m_ui.txtMoonStones, m_ui.txtPointsInReserve};
}

// The order here must match the powers array in load(), which pairs boxes[i] with powers[i].
QList<QLineEdit *> EntryForm::powerBoxes() const
{
    return {m_ui.txtPattern,    m_ui.txtLogrus,  m_ui.txtTrump,      m_ui.txtShapeShift,
            m_ui.txtPowerWords, m_ui.txtSorcery, m_ui.txtConjuration};
}

void EntryForm::ClearEntryFields()
{
    // Released first so that a text held from a loaded character is not written into the next new
    // one.
    m_held.releaseAll();
    // Restores the limits loadBox may have widened, e.g. a limit widened to 60 for a long name
    // goes back to its design value.
    for (auto limit = m_typingLimits.cbegin(); limit != m_typingLimits.cend(); ++limit)
        limit.key()->setMaxLength(limit.value());
    // The six required boxes start empty, so requiredFieldsFilled catches them; the other number
    // boxes start at "0".
    for (QLineEdit *box : {m_ui.txtName, m_ui.txtPsyche, m_ui.txtStrength, m_ui.txtEndurance, m_ui.txtWarfare, m_ui.txtLuck})
        box->clear();
    m_ui.txtMoonStones->setText(QStringLiteral("0"));
    m_ui.txtPointsInReserve->setText(QStringLiteral("0"));
    for (QLineEdit *box : powerBoxes())
        box->setText(QStringLiteral("0"));
}

// Only the main boxes lock; the power boxes stay enabled.
void EntryForm::LockEntryFields()
{
    for (QLineEdit *box : mainBoxes())
        box->setEnabled(false);
}

void EntryForm::UnlockEntryFields()
{
    for (QLineEdit *box : mainBoxes())
        box->setEnabled(true);
}

void EntryForm::load(const CharacterRecord &character)
{
    // Earlier holds are dropped before loading, so a text held for another character cannot be
    // written back into this one.
    m_held.releaseAll();
    loadBox(m_ui.txtName, character.Name);
    loadBox(m_ui.txtPsyche, character.Psyche.text());
    loadBox(m_ui.txtStrength, character.Strength.text());
    loadBox(m_ui.txtEndurance, character.Endurance.text());
    loadBox(m_ui.txtWarfare, character.Warfare.text());
    // Luck, Moon Stones and Points in reserve go in as plain integer text, so a value such as
    // -32768 needs a limit of six.
    loadBox(m_ui.txtLuck, Conversions::integerToText(character.Luck));
    loadBox(m_ui.txtMoonStones, Conversions::integerToText(character.MoonStones));
    loadBox(m_ui.txtPointsInReserve, Conversions::integerToText(character.PointsInReserve));
    const std::array<qint16, 7> powers{character.Pattern,    character.Logrus,  character.Trump,
                                       character.ShapeShift, character.PowerWords,
                                       character.Sorcery,    character.Conjuration};
    const QList<QLineEdit *> boxes = powerBoxes();
    // Each power box gets the value at the same index.
    for (std::size_t i = 0; i < powers.size(); ++i)
        loadBox(boxes[qsizetype(i)], Conversions::integerToText(powers[i]));
}

// A loaded save set may hold longer texts than the form lets the user
// type (a 60-character name, a Luck of -32768); the box widens its limit so
// that a Change writes the value back whole instead of cut short. A text
// too long to edit at all is held: shown shortened, and written back whole
// unless the user replaces it.
void EntryForm::loadBox(QLineEdit *box, const QString &text)
{
    if (HeldTexts::tooLongToEdit(text)) {
        // A held text does not widen the box: the box keeps its typing limit, and hold() takes the
        // text.
        box->setMaxLength(m_typingLimits.value(box));
        m_held.hold(box, text);
        return;
    }
    // The limit grows only as far as the text needs: with a limit of 30, a 60-character name
    // raises it to 60, while a 10-character one leaves it at 30.
    box->setMaxLength(std::max(m_typingLimits.value(box), int(text.size())));
    box->setText(text);
}

bool EntryForm::requiredFieldsFilled()
{
    // The boxes are checked in this order, and only the first empty one is reported.
    const std::array<std::pair<QLineEdit *, QString>, 6> required{{
        {m_ui.txtName, tr("Please enter a Name")},
        {m_ui.txtPsyche, tr("Please enter a number for psyche")},
        {m_ui.txtStrength, tr("Please enter a number for Strength")},
        {m_ui.txtEndurance, tr("Please enter a number for Endurance")},
        {m_ui.txtWarfare, tr("Please enter a number for Warfare")},
        {m_ui.txtLuck, tr("Please enter a number for Luck")},
    }};
    for (const auto &[box, message] : required) {
        // Only emptiness is checked here; whether the numbers are whole is checked later, in
        // read().
        if (box->text().isEmpty()) {
            m_dialogs.showMessage(m_window, message);
            return false;
        }
    }
    return true;
}

std::optional<EntryForm::WholeNumbers> EntryForm::read()
{
    if (!requiredFieldsFilled())
        return std::nullopt;
    const std::array<std::pair<QLineEdit *, QString>, 3> boxes{{
        {m_ui.txtLuck, tr("Luck")},
        {m_ui.txtMoonStones, tr("Moon Stones")},
        {m_ui.txtPointsInReserve, tr("Points in reserve")},
    }};
    std::array<qint16, 3> values{};
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const auto &[box, name] = boxes[i];
        // Text that is not a whole number within qint16 gives no value, e.g. "40000" or "1.5".
        const std::optional<qint16> value = Conversions::wholeTextInteger(box->text());
        if (!value) {
            m_dialogs.showMessage(m_window, tr("Please enter a whole number from -32768 to 32767 for %1").arg(name));
            // The focus goes to the first failing box, and nothing is returned even if later boxes
            // hold good numbers.
            box->setFocus();
            return std::nullopt;
        }
        values[i] = *value;
    }
    // The values keep the order of boxes: Luck, Moon Stones, Points in reserve.
    return WholeNumbers{values[0], values[1], values[2]};
}

void EntryForm::write(CharacterRecord &character, const WholeNumbers &numbers, bool changing) const
{
    // The name box is locked in change mode: the character keeps its name.
    if (m_ui.txtName->isEnabled() || !changing)
        character.Name = m_held.text(m_ui.txtName);
    // The four attributes and the name are read through m_held, which per loadBox gives back a
    // held text whole unless the user replaced it.
    character.Psyche = Attribute(m_held.text(m_ui.txtPsyche));
    character.Strength = Attribute(m_held.text(m_ui.txtStrength));
    character.Endurance = Attribute(m_held.text(m_ui.txtEndurance));
    character.Warfare = Attribute(m_held.text(m_ui.txtWarfare));
    character.Luck = numbers.luck;
    character.MoonStones = numbers.moonStones;
    character.PointsInReserve = numbers.pointsInReserve;
    // The power boxes are read with Conversions::ToInteger and are not checked by read(), unlike
    // the three whole-number boxes.
    character.Pattern = Conversions::ToInteger(m_ui.txtPattern->text());
    character.Logrus = Conversions::ToInteger(m_ui.txtLogrus->text());
    character.Trump = Conversions::ToInteger(m_ui.txtTrump->text());
    character.ShapeShift = Conversions::ToInteger(m_ui.txtShapeShift->text());
    character.PowerWords = Conversions::ToInteger(m_ui.txtPowerWords->text());
    character.Sorcery = Conversions::ToInteger(m_ui.txtSorcery->text());
    character.Conjuration = Conversions::ToInteger(m_ui.txtConjuration->text());
}
