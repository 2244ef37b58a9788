#pragma once

#include "history/SaveHistory.h"

#include <QCoreApplication>
#include <QHash>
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
    Q_DECLARE_TR_FUNCTIONS(HistoryTimeline)

public:
    // The values that can be charted, in the order SaveHistory::read() gives
    // them: the four attributes, Luck, Moon Stones, Points in reserve, the
    // seven powers; in the language Kestrin speaks.
    static QStringList fieldNames();
    // How a value reads in the chart: a number, or a rank word at its
    // points; nothing for any other text.
    static std::optional<double> chartedNumber(const QString &text);

    explicit HistoryTimeline(HistoryContents contents);

    const QList<HistorySave> &saves() const { return m_contents.saves; }

    // What changed in save index since the one before it: "+Mira, −Bleys,
    // Corwin STR 12→15, Mira → Mirabel". Characters are matched by name
    // (those left as they were first, then in roster order), and a character
    // that left a save while one alike in all but the name came is a rename.
    // shown makes each name and value fit for showing.
    QString changes(qsizetype index, const std::function<QString(const QString &)> &shown) const;

    // Which character of the history a save's character is: the same from
    // save to save for as long as it stays, also across a rename.
    QString track(qsizetype save, qsizetype position) const;
    bool hasTrack(const QString &track) const { return m_trackNames.contains(track); }
    // The name the character of track has in the last save it is in.
    QString trackName(const QString &track) const;
    // The value of field for the character of track in each save that has
    // it, at the save's place in saves() (0 for the first).
    QList<QPointF> points(const QString &track, int field) const;

private:
    // How one save's characters follow from those of the save before: the
    // position each had there (-1: new), and which of them were renamed.
    struct Step
    {
        QList<qsizetype> from;
        QList<bool> renamed;
    };
    Step pair(qsizetype index) const;

    HistoryContents m_contents;
    QList<Step> m_steps;
    QList<QStringList> m_tracks;
    QHash<QString, QString> m_trackNames;
};
