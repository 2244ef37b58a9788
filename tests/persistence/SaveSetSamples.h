/*
 * Sample rosters and file helpers shared by the save-set tests: a fully filled character and a way
 * to wrap characters in a Roster in order, paths under the persistence test data, whole-file reads
 * and writes, and a snapshot of a folder that maps each entry name to its bytes so a test can
 * compare a folder before and after an operation. Because QMap keeps its keys sorted, a snapshot's
 * keys() can be compared directly with a sorted list of file names. The global toString overload
 * lets a failed QCOMPARE of two CharacterRecords print both records field by field.
 */
#pragma once

#include "model/Roster.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QString>

// Rosters and file helpers shared by the save-set tests.
namespace SaveSetSamples {

// The character of the worked-example fixture (tests/data/persistence/worked-example).
inline CharacterRecord mira()
{
    CharacterRecord c;
    c.Name = QStringLiteral("Mira");
    c.Psyche = Attribute(QStringLiteral("Amber"));
    c.Strength = Attribute(QStringLiteral("12"));
    c.Endurance = Attribute(QStringLiteral("-3"));
    c.Warfare = Attribute(QStringLiteral("Chaos"));
    c.Luck = 5;
    // The bio holds a CR LF between its two sentences, so a line break inside a field is part of
    // the fixture.
    c.BioText = QStringLiteral("Raised in exile, far from the court.\r\nShe walks the Pattern at night.");
    c.MoonStones = 2;
    c.PointsInReserve = 0;
    c.SubplotCount = 1;
    // Subplots are indexed from 1, so with SubplotCount 1 slot 1 is the only one read back or
    // printed.
    c.SubplotNames[1] = QStringLiteral("Exile");
    c.SubplotText[1] = QStringLiteral("Left the court");
    c.Pattern = 10;
    return c;
}

inline Roster rosterOf(const QList<CharacterRecord> &characters)
{
    Roster roster;
    for (const CharacterRecord &c : characters)
        roster.append(c);
    return roster;
}

inline QString fixture(const QString &name)
{
    // The data directory macro is a string literal joined at compile time, giving
    // DIR/persistence/name.
    return QStringLiteral(KESTRIN_TEST_DATA_DIR "/persistence/") + name;
}

inline QByteArray contents(const QString &path)
{
    QFile file(path);
    // An unreadable or missing file reads as "<missing>" instead of empty bytes, so it never
    // compares equal to an empty file.
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<missing>");
    return file.readAll();
}

inline bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // WriteOnly truncates an existing file; a short write counts as failure.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Every file in the folder with its bytes, to compare a folder before and after.
inline QMap<QString, QByteArray> snapshot(const QString &folder)
{
    QMap<QString, QByteArray> files;
    const QDir dir(folder);
    // Hidden and System bring in dot-files such as locks, notes and temporary files, while
    // NoDotAndDotDot drops the folder's own entries.
    for (const QString &name : dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        files.insert(name, contents(dir.filePath(name)));
    return files;
}

} // namespace SaveSetSamples

// Lets a failed comparison of two records show which fields differ.
inline char *toString(const CharacterRecord &c)
{
    QStringList subplots;
    for (int k = 1; k <= c.SubplotCount; ++k)
        subplots << c.SubplotNames[k] + QStringLiteral(": ") + c.SubplotText[k];
    const QString text = QStringLiteral("Name %1 | %2 %3 %4 %5 | luck %6 points %7 stones %8 | image %9 | bio %10 | "
                                        "subplots %11 | powers %12 %13 %14 %15 %16 %17 %18")
                             .arg(c.Name, c.Psyche.hasValue() ? c.Psyche.text() : QStringLiteral("<none>"),
                                  c.Strength.text(), c.Endurance.text(), c.Warfare.text())
                             .arg(c.Luck)
                             .arg(c.PointsInReserve)
                             .arg(c.MoonStones)
                             .arg(c.ImageFile, c.BioText, subplots.join(u'|'))
                             .arg(c.Pattern)
                             .arg(c.Logrus)
                             .arg(c.Trump)
                             .arg(c.ShapeShift)
                             .arg(c.PowerWords)
                             .arg(c.Sorcery)
                             .arg(c.Conjuration);
    // qstrdup allocates with new[], and QTest frees the string it gets from toString.
    return qstrdup(text.toUtf8().constData());
}
