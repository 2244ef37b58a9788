#pragma once

#include "widgets/HeldTexts.h"

#include <QCoreApplication>
#include <QHash>
#include <QList>

#include <optional>

struct CharacterRecord;
class Dialogs;
class QLineEdit;
class QWidget;

namespace Ui {
class Form1;
}

// The boxes of the Character Entry tab: a character's values loaded for a
// change, and what the user typed read back, checked, into a character.
class EntryForm
{
    Q_DECLARE_TR_FUNCTIONS(EntryForm)

public:
    // Questions about what was typed go to dialogs, over window.
    EntryForm(const Ui::Form1 &ui, Dialogs &dialogs, QWidget *window);

    // The boxes of the values every character has, and of the seven powers.
    QList<QLineEdit *> mainBoxes() const;
    QList<QLineEdit *> powerBoxes() const;

    void ClearEntryFields();
    void LockEntryFields();
    void UnlockEntryFields();
    // Fills the boxes with the character's values for a change.
    void load(const CharacterRecord &character);

    // The whole-number boxes' values, or none after telling the user about
    // the first box that is empty though required, or does not hold a whole
    // number.
    struct WholeNumbers
    {
        qint16 luck;
        qint16 moonStones;
        qint16 pointsInReserve;
    };
    std::optional<WholeNumbers> read();
    // Writes the typed values into character; the name only when its box is
    // enabled or changing is false.
    void write(CharacterRecord &character, const WholeNumbers &numbers, bool changing) const;

private:
    bool requiredFieldsFilled();
    void loadBox(QLineEdit *box, const QString &text);

    const Ui::Form1 &m_ui;
    Dialogs &m_dialogs;
    QWidget *m_window;
    // The most characters the user may type into each box.
    QHash<QLineEdit *, int> m_typingLimits;
    // The loaded texts too long to edit, kept whole for Change.
    HeldTexts m_held;
};
