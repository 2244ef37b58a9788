#pragma once

#include "model/Attribute.h"

#include <QString>

#include <array>

// One character. A record is a value: copying it copies every field, the
// subplot arrays included. Field names follow the save-set layout.
struct CharacterRecord
{
    // Subplots stand at positions 1 to SubplotCount; position 0 is never used.
    static constexpr int MaxSubplots = 20;
    using SubplotArray = std::array<QString, MaxSubplots + 1>;

    QString Name;
    Attribute Psyche;
    Attribute Strength;
    Attribute Endurance;
    Attribute Warfare;
    qint16 Luck = 0;
    qint16 PointsInReserve = 0;
    qint16 MoonStones = 0;
    QString ImageFile;
    QString MusicFile; // held in memory only; the save set does not keep it
    QString BioText;
    SubplotArray SubplotText;
    SubplotArray SubplotNames;
    qint16 SubplotCount = 0;
    qint16 Pattern = 0;
    qint16 Logrus = 0;
    qint16 Trump = 0;
    qint16 ShapeShift = 0;
    qint16 PowerWords = 0;
    qint16 Sorcery = 0;
    qint16 Conjuration = 0;

    friend bool operator==(const CharacterRecord &, const CharacterRecord &) = default;
};
