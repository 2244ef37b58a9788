#pragma once

#include "model/CharacterRecord.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Side by side values of a few characters, one row per field: what the
// Compare window's table shows and Copy puts on the clipboard. Values
// compare as the sorts compare them: the leading-number value, rank words at
// their points. A text that is no number is shown as typed and takes no
// part in the marking or the differences.
class Comparison
{
public:
    struct Cell
    {
        // The value as shown: as typed, a rank word as "Chaos (-10)".
        QString value;
        // The difference from the first character's value, "+3", "−3" or
        // "±0" with the typographic minus; empty in the first column and
        // where either is no number.
        QString difference;
        std::optional<double> number;
        // The highest value of its row, when the row's values differ.
        bool best = false;

        // "12  Δ −3": the difference behind its own mark, so that it cannot
        // be read as a rank word's points; or the value alone.
        QString text() const;
    };

    struct Row
    {
        QString field;
        QList<Cell> cells;
    };

    // The rows the radar chart shows: the four attributes and Luck.
    static constexpr int ChartedRows = 5;

    explicit Comparison(const QList<CharacterRecord> &characters);

    // Every field in row order: Psyche to Points in reserve, then the powers.
    static QStringList fieldNames();

    const QStringList &names() const { return m_names; }
    const QList<Row> &rows() const { return m_rows; }

    // The table as tab-separated text for a spreadsheet: the names across
    // the top, the fields down the side, the values without differences.
    QString tabSeparated() const;

private:
    QStringList m_names;
    QList<Row> m_rows;
};

// How a text reads as a number in the comparison: its leading-number value,
// or a rank word's points; no value when the text does not start with a
// number.
std::optional<double> comparedNumber(const QString &text);
