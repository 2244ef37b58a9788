// The Bio box of the Details tab.

#include "mainwindow/BioBox.h"

#include "document/RosterDocument.h"
#include "model/Roster.h"
#include "widgets/MultiLineTextBox.h"

namespace {

// Bios are kept with CR LF line ends, as save sets hold them; the box works
// with LF.
const QString StoredLineEnd = QStringLiteral("\r\n");

} // namespace

BioBox::BioBox(RosterDocument &document, MultiLineTextBox *box) : m_document(document), m_box(box) {}

void BioBox::showBioOf(int slot)
{
    const Roster &roster = m_document.roster();
    m_slot = roster.isUsedSlot(slot) ? slot : -1;
    QString text = m_slot >= 0 ? roster.at(m_slot).BioText : QString();
    text.replace(StoredLineEnd, QStringLiteral("\n")).replace(u'\r', u'\n');
    m_box->setText(text);
    m_shown = text;
}

QString BioBox::text() const
{
    return m_box->text().replace(u'\n', StoredLineEnd);
}

void BioBox::store()
{
    if (!m_document.roster().isUsedSlot(m_slot) || m_box->text() == m_shown)
        return;
    m_shown = m_box->text();
    const QString bio = text();
    const int slot = m_slot;
    m_document.edit(tr("Bio of %1").arg(m_document.roster().at(slot).Name),
                    [slot, &bio](Roster &roster) { roster.at(slot).BioText = bio; });
}
