// The stat rankings window.

#include "windows/Form4.h"
#include "ui_Form4.h"

#include "desktop/WindowGeometry.h"
#include "dialogs/Dialogs.h"
#include "document/RosterDocument.h"
#include "model/Conversions.h"
#include "model/Roster.h"
#include "widgets/CaptionRoom.h"
#include "widgets/DisplayText.h"
#include "widgets/Twips.h"

#include <QScreen>

namespace {

// Wide enough for the caption and for the widest rank word, "Human (-25)".
constexpr int ValueColumnTwips = 1200;

// The attribute as its sort reads it: the number alone when the text is just
// that number, otherwise the text followed by the number it counts for
// ("Amber (0)", "12abc (12)"), so a user can see why a text ranks where it
// does.
QString valueAsRanked(const Attribute &attribute)
{
    Attribute points = attribute;
    Conversions::RankToPoints(points);
    // Written out in full, never in exponent form: "100000", "0.0001".
    const QString value =
        QString::number(Conversions::leadingNumberValue(points.text()), 'f', QLocale::FloatingPointShortest);
    const QString text = attribute.text();
    if (text.isEmpty() || text == value)
        return value;
    return QStringLiteral("%1 (%2)").arg(text, value);
}

} // namespace

Form4::Form4(RosterDocument &document, std::function<SortKey()> sortedBy, Dialogs &dialogs, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , ui(std::make_unique<Ui::Form4>())
    , m_document(document)
    , m_sortedBy(std::move(sortedBy))
    , m_dialogs(dialogs)
{
    ui->setupUi(this);
    giveCaptionsRoom(this);
    setAttribute(Qt::WA_DeleteOnClose);
    for (QTreeWidget *list : {ui->lstPsycheRankings, ui->lstStrengthRankings,
                              ui->lstEnduranceRankings, ui->lstWarfareRankings}) {
        list->setColumnWidth(0, twipsToPixels(600));
        list->setColumnWidth(1, twipsToPixels(2350));
        list->setColumnWidth(2, twipsToPixels(ValueColumnTwips));
    }
    connect(ui->Command1, &QPushButton::clicked, this, &Form4::Command1_Click);
    new WindowGeometry(this);
}

Form4::~Form4() = default;

void Form4::placeBeside(const QWidget *window)
{
    if (testAttribute(Qt::WA_Moved))
        return;
    const QRect main = window->frameGeometry();
    // The frame this window will get, guessed from the main window's.
    const QMargins border(window->geometry().left() - main.left(), window->geometry().top() - main.top(),
                          main.right() - window->geometry().right(), main.bottom() - window->geometry().bottom());
    QRect frame(QPoint(0, 0), size().grownBy(border));
    const QRect available = window->screen()->availableGeometry();
    if (main.right() + frame.width() <= available.right())
        frame.moveTopLeft(QPoint(main.right() + 1, main.top()));
    else if (main.left() - frame.width() >= available.left())
        frame.moveTopLeft(QPoint(main.left() - frame.width(), main.top()));
    else
        frame.moveTopRight(QPoint(available.right(), main.top()));
    frame = WindowGeometry::keptOnScreen(frame, minimumSize().grownBy(border), available);
    setGeometry(frame.marginsRemoved(border));
}

void Form4::Command1_Click()
{
    if (m_document.roster().isEmpty()) {
        m_dialogs.showMessage(this, tr("No Amberites to rank"));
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
    m_document.edit(tr("Update Rankings"), [this](Roster &roster) {
        fillRanking(ui->lstPsycheRankings, roster, SortByPsyche, &CharacterRecord::Psyche);
        fillRanking(ui->lstStrengthRankings, roster, SortByStrength, &CharacterRecord::Strength);
        fillRanking(ui->lstEnduranceRankings, roster, SortByEndurance, &CharacterRecord::Endurance);
        fillRanking(ui->lstWarfareRankings, roster, SortByWarfare, &CharacterRecord::Warfare);
        sortRoster(roster, m_sortedBy());
    });
    emit rosterReordered();
}

void Form4::fillRanking(QTreeWidget *list, Roster &roster, void (*sort)(Roster &),
                        Attribute CharacterRecord::*field)
{
    sort(roster);
    QList<QTreeWidgetItem *> rows;
    for (int i = 0; i < roster.RosterCount(); ++i) {
        const CharacterRecord &character = roster.at(i);
        rows << new QTreeWidgetItem({QString::number(i + 1), DisplayText::shortened(character.Name),
                                     DisplayText::shortened(valueAsRanked(character.*field))});
    }
    list->addTopLevelItems(rows);
}
