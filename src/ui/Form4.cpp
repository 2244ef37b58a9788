/*
 * A window of four ranking lists, one each for psyche, strength, endurance and warfare, refilled
 * when Command1 is clicked and the roster is not empty. Inside one document edit labelled "Update
 * Rankings", the roster is sorted by each attribute in turn, and after each sort one list gets a
 * rank and name per Amberite. The roster is then sorted back by the key that m_sortedBy returns,
 * and rosterReordered is emitted. The form deletes itself on close, so the document and dialogs it
 * refers to must outlive it.
 */
#include "ui/Form4.h"
#include "ui_Form4.h"

#include "model/Roster.h"
#include "ui/Dialogs.h"
#include "ui/RosterDocument.h"
#include "ui/Twips.h"
#include "ui/WindowGeometry.h"

Form4::Form4(RosterDocument &document, std::function<SortKey()> sortedBy, Dialogs &dialogs, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , ui(std::make_unique<Ui::Form4>())
    , m_document(document)
    , m_sortedBy(std::move(sortedBy))
    , m_dialogs(dialogs)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    for (QTreeWidget *list : {ui->lstPsycheRankings, ui->lstStrengthRankings,
                              ui->lstEnduranceRankings, ui->lstWarfareRankings}) {
        // Widths are set in twips and converted: 600 for the rank column, 2350 for the name
        // column.
        list->setColumnWidth(0, twipsToPixels(600));
        list->setColumnWidth(1, twipsToPixels(2350));
    }
    connect(ui->Command1, &QPushButton::clicked, this, &Form4::Command1_Click);
    new WindowGeometry(this);
}

Form4::~Form4() = default;

void Form4::Command1_Click()
{
    // An empty roster leaves the lists as they were, since only UpdateRankings clears them.
    if (m_document.roster().isEmpty()) {
        m_dialogs.showMessage(this, QStringLiteral("No Amberites to rank"));
        return;
    }
    UpdateRankings();
}

void Form4::UpdateRankings()
{
    ui->lstPsycheRankings->clear();
    ui->lstStrengthRankings->clear();
    ui->lstEnduranceRankings->clear();
    ui->lstWarfareRankings->clear();

    // Each sort starts from the order the previous one left, so ties in a
    // ranking keep the order of the ranking before it.
    m_document.edit(QStringLiteral("Update Rankings"), [this](Roster &roster) {
        fillRanking(ui->lstPsycheRankings, roster, SortByPsyche);
        fillRanking(ui->lstStrengthRankings, roster, SortByStrength);
        fillRanking(ui->lstEnduranceRankings, roster, SortByEndurance);
        fillRanking(ui->lstWarfareRankings, roster, SortByWarfare);
        // The four sorts leave the roster in warfare order, so it is put back in the order the
        // caller's current sort key names.
        sortRoster(roster, m_sortedBy());
    });
    // This is emitted after the edit, so listeners see the roster in its final order.
    emit rosterReordered();
}

void Form4::fillRanking(QTreeWidget *list, Roster &roster, void (*sort)(Roster &))
{
    // The sort reorders the roster in place, and the list copies that order: the third Amberite
    // after the sort is shown with rank "3".
    sort(roster);
    QList<QTreeWidgetItem *> rows;
    for (int i = 0; i < roster.RosterCount(); ++i)
        rows << new QTreeWidgetItem({QString::number(i + 1), roster.at(i).Name});
    list->addTopLevelItems(rows);
}
