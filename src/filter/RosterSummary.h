#pragma once

#include <QCoreApplication>
#include <QString>

#include <array>
#include <vector>

class Roster;

// The figures of some characters of the roster, those the list shows: how
// many, and for PSY, STR, END, WAR and LUCK the lowest, mean and highest
// value. An attribute counts by its number (Conversions::AttributeNumber),
// rank words at their points; one that is empty or a text that is no
// number is left out of the figures, and each is counted apart.
class RosterSummary
{
    Q_DECLARE_TR_FUNCTIONS(RosterSummary)

public:
    struct Figures
    {
        int numbers = 0;
        // Texts that are neither a number nor a rank word.
        int texts = 0;
        // Attributes without value or with a text of blanks.
        int empty = 0;
        double lowest = 0;
        double mean = 0;
        double highest = 0;
    };

    static constexpr int ColumnCount = 5;
    static const std::array<QString, ColumnCount> Captions;

    // The characters in the chosen used slots.
    static RosterSummary of(const Roster &roster, const std::vector<int> &chosen);

    int count() const { return m_count; }
    // PSY, STR, END, WAR, LUCK in this order.
    const std::array<Figures, ColumnCount> &columns() const { return m_columns; }

    // Two lines, "5 characters · low/mean/high: PSY -25/8.2/30 · STR 1/4.5/9
    // (1 text)" and "END … · WAR … (2 empty) · LUCK …": each column's lowest,
    // mean (to one decimal) and highest, and how many were texts that are no
    // number and how many were empty.
    QString text() const;

private:
    int m_count = 0;
    std::array<Figures, ColumnCount> m_columns{};
};
