#pragma once

#include <QCoreApplication>
#include <QString>

class MultiLineTextBox;
class RosterDocument;

// The Bio box of the Details tab. It shows the bio of one character and
// stores what the user changed back into that character, never into
// another; a bio merely viewed keeps its bytes.
class BioBox
{
    Q_DECLARE_TR_FUNCTIONS(BioBox)

public:
    BioBox(RosterDocument &document, MultiLineTextBox *box);

    // The slot whose bio the box shows; -1 while it shows none.
    int slot() const { return m_slot; }
    // Shows the bio of the character in a used slot, or an empty box for
    // slot -1.
    void showBioOf(int slot);
    // The box's text with CR LF line ends, as bios are kept and saved.
    QString text() const;
    // Stores the box into the character whose bio it shows; nothing when it
    // shows none (a new character's bio, or no character's) or the user has
    // not changed it since it was filled.
    void store();

private:
    RosterDocument &m_document;
    MultiLineTextBox *m_box;
    int m_slot = -1;
    // The text the box was filled with.
    QString m_shown;
};
