// The data frame of the selected character's values.

#include "mainwindow/DataFrame.h"

#include "model/CharacterRecord.h"
#include "model/Conversions.h"
#include "widgets/DisplayText.h"

#include "ui_Form1.h"

// The order of both arrays must match the order of the texts and numbers in show(), which pairs
// them by index.
DataFrame::DataFrame(const Ui::Form1 &ui)
    : m_values{ui.dtaPsyche, ui.dtaStrength, ui.dtaEndurance, ui.dtaWarfare, ui.dtaPointsInReserve, ui.dtaMoonStones}
    , m_powers{ui.dtaPattern,    ui.dtaLogrus,  ui.dtaTrump,      ui.dtaShapeShift,
               ui.dtaPowerWords, ui.dtaSorcery, ui.dtaConjuration}
{
    // The read-only boxes have the face colour of buttons.
    for (QLineEdit *box : m_powers) {
        // The palette is copied and only its Base role is changed, so the box's other colours stay
        // as they were.
        QPalette palette = box->palette();
        palette.setColor(QPalette::Base, palette.color(QPalette::Button));
        box->setPalette(palette);
    }
}

void DataFrame::show(const CharacterRecord &character)
{
    // The four attributes are shortened for display; the two whole numbers are shown in full.
    const std::array<QString, 6> values{DisplayText::shortened(character.Psyche.text()),
                                        DisplayText::shortened(character.Strength.text()),
                                        DisplayText::shortened(character.Endurance.text()),
                                        DisplayText::shortened(character.Warfare.text()),
                                        Conversions::integerToText(character.PointsInReserve),
                                        Conversions::integerToText(character.MoonStones)};
    // Each of the six labels gets the text at its own index.
    for (std::size_t i = 0; i < m_values.size(); ++i)
        m_values[i]->setText(values[i]);
    // The seven powers are listed in the same order as m_powers, e.g. powers[0] (Pattern) goes to
    // dtaPattern.
    const std::array<qint16, 7> powers{character.Pattern,    character.Logrus,  character.Trump,
                                       character.ShapeShift, character.PowerWords,
                                       character.Sorcery,    character.Conjuration};
    for (std::size_t i = 0; i < m_powers.size(); ++i)
        m_powers[i]->setText(Conversions::integerToText(powers[i]));
}

void DataFrame::clear()
{
    // Clearing empties every label and box, unlike the entry form, whose number boxes go back to
    // "0".
    for (QLabel *label : m_values)
        label->clear();
    for (QLineEdit *box : m_powers)
        box->clear();
}
