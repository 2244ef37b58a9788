#include "ui/Form4.h"
#include "ui_Form4.h"

#include "model/Roster.h"
#include "ui/Dialogs.h"
#include "ui/DisplayText.h"
#include "ui/Twips.h"

Form4::Form4(Roster &roster, std::function<SortKey()> sortedBy, Dialogs &dialogs, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , ui(std::make_unique<Ui::Form4>())
    , m_roster(roster)
    , m_sortedBy(std::move(sortedBy))
    , m_dialogs(dialogs)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    for (QTreeWidget *list : {ui->lstPsycheRankings, ui->lstStrengthRankings,
                              ui->lstEnduranceRankings, ui->lstWarfareRankings}) {
        list->setColumnWidth(0, twipsToPixels(600));
        list->setColumnWidth(1, twipsToPixels(2350));
    }
    connect(ui->Command1, &QPushButton::clicked, this, &Form4::Command1_Click);
}

Form4::~Form4() = default;

void Form4::Command1_Click()
{
    if (m_roster.isEmpty()) {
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
    fillRanking(ui->lstPsycheRankings, SortByPsyche);
    fillRanking(ui->lstStrengthRankings, SortByStrength);
    fillRanking(ui->lstEnduranceRankings, SortByEndurance);
    fillRanking(ui->lstWarfareRankings, SortByWarfare);

    sortRoster(m_roster, m_sortedBy());
    emit rosterReordered();
}

void Form4::fillRanking(QTreeWidget *list, void (*sort)(Roster &))
{
    sort(m_roster);
    QList<QTreeWidgetItem *> rows;
    for (int i = 0; i < m_roster.RosterCount(); ++i)
        rows << new QTreeWidgetItem({QString::number(i + 1), DisplayText::shortened(m_roster.at(i).Name)});
    list->addTopLevelItems(rows);
}
