// The six stable in-place sorts of the roster.

#include "ranking/RosterSorts.h"

#include "model/Conversions.h"
#include "model/Roster.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>
#include <numeric>
#include <vector>

namespace {

using AttributeField = Attribute CharacterRecord::*;

// Reorders the used slots so that slot i receives the record that stood in
// slot order[i].
void applyOrder(Roster &roster, const std::vector<int> &order)
{
    // Each index in order must name a distinct used slot, as the permutation from stableSortBy
    // does; every record is moved out into sorted first and only then moved back, so no slot is
    // read after being overwritten. Example: order {2,0,1} puts old slot 2 in slot 0, old 0 in
    // slot 1 and old 1 in slot 2.
    std::vector<CharacterRecord> sorted;
    sorted.reserve(order.size());
    for (int from : order)
        sorted.push_back(std::move(roster.at(from)));
    for (std::size_t i = 0; i < sorted.size(); ++i)
        roster.at(static_cast<int>(i)) = std::move(sorted[i]);
}

// Sorts slot numbers by their keys instead of the records, so each key is computed once and each
// record moves once; keys[i] must belong to slot i. When the sorted order is still 0,1,2,… the
// roster is left untouched.
template<typename Key, typename Before>
void stableSortBy(Roster &roster, const std::vector<Key> &keys, Before before)
{
    std::vector<int> order(keys.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return before(keys[std::size_t(a)], keys[std::size_t(b)]); });
    if (!std::is_sorted(order.begin(), order.end()))
        applyOrder(roster, order);
}

// Highest value first; equal values keep their order.
void sortDescending(Roster &roster, const std::vector<double> &values)
{
    // Because a > b is false both ways for equal values, the stable sort keeps their slots in
    // order: values {3,5,5} give order {1,2,0}.
    stableSortBy(roster, values, [](double a, double b) { return a > b; });
}

// Each attribute is switched to its points form before its sort value is read; the record carries
// that form through the reorder, so the second pass returns every slot's attribute to its rank
// form.
void sortByAttribute(Roster &roster, AttributeField field)
{
    const int count = roster.RosterCount();
    std::vector<double> values;
    values.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i) {
        Attribute &attribute = roster.at(i).*field;
        Conversions::RankToPoints(attribute);
        values.push_back(Conversions::AttributeNumber::of(attribute).sortValue());
    }
    sortDescending(roster, values);
    for (int i = 0; i < count; ++i)
        Conversions::PointsToRank(roster.at(i).*field);
}

// The user's collation; the bare "C" locale collates by code point and
// ignores the case setting, so English rules stand in for it there.
QCollator nameCollator()
{
    const QLocale locale = QLocale().language() == QLocale::C
        ? QLocale(QLocale::English, QLocale::UnitedStates)
        : QLocale();
    QCollator collator(locale);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator;
}

} // namespace

// Shifts from the bottom up: for src 4 and dst 1, slot 3 goes to 4, 2 to 3, 1 to 2, and the saved
// record fills slot 1.
void MoveRecord(Roster &roster, int src, int dst)
{
    if (src <= dst)
        return;
    CharacterRecord moving = std::move(roster.at(src));
    for (int i = src; i > dst; --i)
        roster.at(i) = std::move(roster.at(i - 1));
    roster.at(dst) = std::move(moving);
}

void SortByName(Roster &roster)
{
    const QCollator collator = nameCollator();
    // One collation sort key per slot, built once, so the comparisons need not collate the names
    // again.
    std::vector<QCollatorSortKey> keys;
    keys.reserve(std::size_t(roster.RosterCount()));
    for (int i = 0; i < roster.RosterCount(); ++i)
        keys.push_back(collator.sortKey(roster.at(i).Name));
    stableSortBy(roster, keys, [](const QCollatorSortKey &a, const QCollatorSortKey &b) {
        return a.compare(b) < 0;
    });
}

void SortByPsyche(Roster &roster)
{
    sortByAttribute(roster, &CharacterRecord::Psyche);
}

void SortByStrength(Roster &roster)
{
    sortByAttribute(roster, &CharacterRecord::Strength);
}

void SortByEndurance(Roster &roster)
{
    sortByAttribute(roster, &CharacterRecord::Endurance);
}

void SortByWarfare(Roster &roster)
{
    sortByAttribute(roster, &CharacterRecord::Warfare);
}

void SortByLuck(Roster &roster)
{
    std::vector<double> values;
    values.reserve(std::size_t(roster.RosterCount()));
    for (int i = 0; i < roster.RosterCount(); ++i)
        values.push_back(roster.at(i).Luck);
    sortDescending(roster, values);
}

// A key outside the six cases matches nothing and leaves the roster as it is.
void sortRoster(Roster &roster, SortKey key)
{
    switch (key) {
    case SortKey::Name: return SortByName(roster);
    case SortKey::Psyche: return SortByPsyche(roster);
    case SortKey::Strength: return SortByStrength(roster);
    case SortKey::Endurance: return SortByEndurance(roster);
    case SortKey::Warfare: return SortByWarfare(roster);
    case SortKey::Luck: return SortByLuck(roster);
    }
}
