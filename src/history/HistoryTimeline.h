#pragma once

#include "history/SaveHistory.h"

#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// A read history as the History window shows it: what changed from one
// save to the next, and how a character's value went over the saves.
class HistoryTimeline
{
public:
    // The values that can be charted, in the order SaveHistory::read() gives
    // them: the four attributes, Luck, Moon Stones, Points in reserve, the
    // seven powers.
    static const QStringList &fieldNames();
    // How a value reads in the chart: a number, or a rank word at its
    // points; nothing for any other text.
    static std::optional<double> chartedNumber(const QString &text);

    explicit HistoryTimeline(HistoryContents contents);

    const QList<HistorySave> &saves() const { return m_contents.saves; }

    // What changed in save index since the one before it: "+Mira, −Bleys,
    // Corwin STR 12→15". Characters are matched by name, in roster order
    // when names repeat. shown makes each name and value fit for showing.
    QString changes(qsizetype index, const std::function<QString(const QString &)> &shown) const;

    // The value of field for the first character called name in each save
    // that has one, at the save's time (milliseconds since the epoch).
    QList<QPointF> points(const QString &name, int field) const;

private:
    HistoryContents m_contents;
};
