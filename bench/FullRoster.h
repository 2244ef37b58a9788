#pragma once

// The largest roster Kestrin holds, for the benchmarks: 101 characters with
// 20 subplots each and 10,000-character bios, their attributes spread over
// numbers and rank words so that every sort has work to do. Smaller rosters
// of the same kind show how the costs grow.
#include "model/Roster.h"

#include <QString>
#include <QStringList>

namespace FullRoster {

inline QString prose(int length, int seed)
{
    static const QString words = QStringLiteral(
        "Née à Rebma, elle a traversé l'Ombre, \"sans peur\", et gardé l'Atout du château. ");
    QString text;
    text.reserve(length);
    while (text.size() < length)
        text += words.at((text.size() * 7 + seed) % words.size()) + words;
    text.truncate(length);
    if (length > 402)
        text.replace(400, 2, QStringLiteral("\r\n"));
    return text;
}

// Points from -30 to 60 in a scrambled order, with a rank word now and then.
inline Attribute attribute(int slot, int stride)
{
    static const QStringList rankWords{QStringLiteral("Amber"), QStringLiteral("Chaos"),
                                       QStringLiteral("Human")};
    const int spread = (slot * stride) % 91;
    if (spread % 9 == 0)
        return Attribute(rankWords.at(spread % 3));
    return Attribute(QString::number(spread - 30));
}

// The characters' picture files: pictureFolder/character-<n>.jpg, n from 0
// to PictureCount - 1 in turn (BenchPictures.h writes them).
constexpr int PictureCount = 3;

inline QString picturePath(const QString &pictureFolder, int slot)
{
    return QStringLiteral("%1/character-%2.jpg").arg(pictureFolder).arg(slot % PictureCount);
}

inline Roster roster(int count = Roster::SlotCount, int bioLength = 10000,
                     const QString &pictureFolder = QStringLiteral("/home/player/pictures"))
{
    Roster full;
    for (int i = 0; i < count; ++i) {
        CharacterRecord c;
        c.Name = QStringLiteral("Character %1").arg(i);
        c.Psyche = attribute(i, 37);
        c.Strength = attribute(i, 53);
        c.Endurance = attribute(i, 29);
        c.Warfare = attribute(i, 71);
        c.Luck = static_cast<qint16>((i * 17) % 41 - 20);
        c.ImageFile = picturePath(pictureFolder, i);
        c.BioText = prose(bioLength, i);
        c.SubplotCount = CharacterRecord::MaxSubplots;
        for (int k = 1; k <= c.SubplotCount; ++k) {
            c.SubplotNames[k] = QStringLiteral("Subplot %1").arg(k);
            c.SubplotText[k] = prose(300, k);
        }
        c.Pattern = static_cast<qint16>(i * 3);
        full.append(c);
    }
    return full;
}

} // namespace FullRoster
