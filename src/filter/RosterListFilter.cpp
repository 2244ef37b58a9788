// The roster list kept filtered, with its summary and the count in the status bar.

#include "filter/RosterListFilter.h"

#include "filter/FilterBox.h"
#include "filter/RosterSummary.h"
#include "filter/SummaryLabel.h"
#include "language/ProgramLanguage.h"
#include "model/Roster.h"
#include "widgets/ElidedLabel.h"
#include "widgets/ListView.h"
#include "document/RosterDocument.h"

#include <QLabel>
#include <QMainWindow>
#include <QShortcut>
#include <QStatusBar>

#include <algorithm>

RosterListFilter::RosterListFilter(RosterDocument &document, ListView &list, FilterBox *box,
                                   SummaryLabel *summary, QMainWindow *window)
    : QObject(window),
      m_document(document),
      m_list(list),
      m_box(box),
      m_summary(summary),
      m_problems(new ElidedLabel(Qt::ElideRight, window->statusBar())),
      m_shownCount(new QLabel(window->statusBar()))
{
    m_problems->setObjectName(QStringLiteral("lblFilterProblems"));
    m_problems->setContentsMargins(4, 0, 8, 0);
    m_problems->hide();
    // Beside the open file's path, sharing the room with it.
    window->statusBar()->addPermanentWidget(m_problems, 1);
    m_shownCount->setObjectName(QStringLiteral("lblShownCount"));
    m_shownCount->setContentsMargins(4, 0, 8, 0);
    window->statusBar()->addPermanentWidget(m_shownCount);
    auto *find = new QShortcut(QKeySequence::Find, window);
    connect(find, &QShortcut::activated, box, &FilterBox::takeFocus);
    connect(box, &QLineEdit::textChanged, this, &RosterListFilter::readFilter);
    connect(&document, &RosterDocument::rosterChanged, this, &RosterListFilter::apply);
    connect(&list, &ListView::rowsAdded, this, &RosterListFilter::apply);
    readFilter();
}

void RosterListFilter::readFilter()
{
    m_filter = RosterFilter::parse(m_box->text());
    m_box->showProblems(m_filter.problems());
    m_problems->setFullText(m_filter.problems().join(u' '));
    m_problems->setVisible(!m_filter.problems().isEmpty());
    apply();
}

// Row n shows slot n - 1. Between a change of the roster and the rebuild of
// the list that follows it the two may differ in length; the rows both have
// are filtered now, and the rebuild applies the filter again.
void RosterListFilter::apply()
{
    const Roster &roster = m_document.roster();
    const int rows = std::min(m_list.count(), roster.RosterCount());
    m_shown.clear();
    for (int position = 1; position <= rows; ++position) {
        const int slot = position - 1;
        const bool shown = m_filter.matches(roster.at(slot));
        if (m_list.isRowHidden(position) == shown)
            m_list.setRowHidden(position, !shown);
        if (shown)
            m_shown.push_back(slot);
    }
    m_summary->showSummary(RosterSummary::of(roster, m_shown));
    m_shownCount->setText(m_filter.isActive() ? tr("%1 of %2 characters shown")
                                                    .arg(ProgramLanguage::number(m_shown.size()),
                                                         ProgramLanguage::number(roster.RosterCount()))
                                              : QString());
    m_shownCount->setVisible(m_filter.isActive());
    emit applied();
}
