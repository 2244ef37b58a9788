// Characters from the rows of a comma-separated file.

#include "persistence/CsvCharacters.h"

#include "model/Conversions.h"
#include "persistence/RosterCsv.h"
#include "persistence/RosterCsvReader.h"

#include <QLocale>

namespace CsvCharacters {
namespace {

// "Moon Stones", "moon_stones" and "MOONSTONES" all read "moonstones".
QString normalized(const QString &name)
{
    QString letters;
    for (const QChar c : name) {
        if (c.isLetterOrNumber())
            letters += c.toLower();
    }
    return letters;
}

// What else spreadsheets call the fields, besides their names in Export's
// header; normalized.
QStringList otherNames(Field field)
{
    switch (field) {
    case Field::Name: return {"character", "charactername"};
    case Field::Psyche: return {"psy"};
    case Field::Strength: return {"str", "stre"};
    case Field::Endurance: return {"end", "endu"};
    case Field::Warfare: return {"war"};
    case Field::Luck: return {"luc"};
    case Field::MoonStones: return {"moonstone"};
    case Field::PointsInReserve: return {"points", "reserve"};
    case Field::Pattern: return {"pattern"};
    case Field::Logrus: return {"logrus"};
    case Field::Trump: return {"trump"};
    case Field::ShapeShift: return {"shapeshift"};
    case Field::PowerWords: return {};
    case Field::Sorcery: return {};
    case Field::Conjuration: return {};
    case Field::Picture: return {"image", "imagefile", "portrait"};
    case Field::Bio: return {"biography"};
    }
    return {};
}

QString cell(const QStringList &row, int column)
{
    return column >= 0 && column < row.size() ? RosterCsvReader::cellText(row.at(column)) : QString();
}

QString refusalReason(Field field, const QString &text)
{
    const QString name = fieldName(field);
    if (text.trimmed().isEmpty())
        return QStringLiteral("%1 is empty: it takes a whole number from -32768 to 32767.").arg(name);
    bool isNumber = false;
    QLocale::c().toDouble(text.trimmed(), &isNumber);
    if (isNumber)
        return QStringLiteral("%1 is outside -32768 to 32767.").arg(name);
    return QStringLiteral("%1 is not a number: it takes a whole number from -32768 to 32767.").arg(name);
}

} // namespace

QString fieldName(Field field)
{
    return RosterCsv::characterColumns().at(int(field));
}

QString fieldText(const CharacterRecord &c, Field field)
{
    switch (field) {
    case Field::Name: return c.Name;
    case Field::Psyche: return c.Psyche.text();
    case Field::Strength: return c.Strength.text();
    case Field::Endurance: return c.Endurance.text();
    case Field::Warfare: return c.Warfare.text();
    case Field::Luck: return Conversions::integerToText(c.Luck);
    case Field::MoonStones: return Conversions::integerToText(c.MoonStones);
    case Field::PointsInReserve: return Conversions::integerToText(c.PointsInReserve);
    case Field::Pattern: return Conversions::integerToText(c.Pattern);
    case Field::Logrus: return Conversions::integerToText(c.Logrus);
    case Field::Trump: return Conversions::integerToText(c.Trump);
    case Field::ShapeShift: return Conversions::integerToText(c.ShapeShift);
    case Field::PowerWords: return Conversions::integerToText(c.PowerWords);
    case Field::Sorcery: return Conversions::integerToText(c.Sorcery);
    case Field::Conjuration: return Conversions::integerToText(c.Conjuration);
    case Field::Picture: return c.ImageFile;
    case Field::Bio: return c.BioText;
    }
    return {};
}

Mapping guessMapping(const QStringList &header)
{
    Mapping mapping;
    QStringList names;
    for (const QString &name : header)
        names << normalized(name);
    for (int f = 0; f < FieldCount; ++f) {
        const auto field = Field(f);
        const QStringList accepted = QStringList{normalized(fieldName(field))} + otherNames(field);
        for (qsizetype column = 0; column < names.size(); ++column) {
            if (accepted.contains(names.at(column))) {
                mapping.setColumn(field, int(column));
                break;
            }
        }
    }
    for (int k = 1; k <= CharacterRecord::MaxSubplots; ++k) {
        const int nameColumn = int(names.indexOf(QStringLiteral("subplot%1name").arg(k)));
        const int textColumn = int(names.indexOf(QStringLiteral("subplot%1text").arg(k)));
        if (nameColumn == NoColumn && textColumn == NoColumn)
            break;
        mapping.subplots.append({nameColumn, textColumn});
    }
    return mapping;
}

bool isExportHeader(const QStringList &header)
{
    const qsizetype subplotColumns = (header.size() - RosterCsv::characterColumns().size()) / 2;
    return subplotColumns >= 0 && subplotColumns <= CharacterRecord::MaxSubplots
           && header == RosterCsv::exportHeader(int(subplotColumns));
}

Row convert(const QStringList &row, const Mapping &mapping)
{
    Row result;
    CharacterRecord &c = result.character;
    const auto text = [&](Field field) { return cell(row, mapping.column(field)); };
    c.Name = text(Field::Name);
    // As the entry form, which asks for a name: Edit could never change a
    // character without one.
    if (c.Name.trimmed().isEmpty()) {
        result.refusals.append({Field::Name, c.Name.isEmpty() ? QStringLiteral("Name is empty: a character needs one.")
                                                              : QStringLiteral("Name is only blanks: a character needs one.")});
    }
    c.Psyche = Attribute(text(Field::Psyche));
    c.Strength = Attribute(text(Field::Strength));
    c.Endurance = Attribute(text(Field::Endurance));
    c.Warfare = Attribute(text(Field::Warfare));
    for (const auto &[field, value] : {std::pair{Field::Luck, &c.Luck}, std::pair{Field::MoonStones, &c.MoonStones},
                                       std::pair{Field::PointsInReserve, &c.PointsInReserve}}) {
        if (mapping.column(field) == NoColumn)
            continue;
        const QString typed = text(field);
        if (const std::optional<qint16> number = Conversions::wholeTextInteger(typed))
            *value = *number;
        else
            result.refusals.append({field, refusalReason(field, typed)});
    }
    for (const auto &[field, value] :
         {std::pair{Field::Pattern, &c.Pattern}, std::pair{Field::Logrus, &c.Logrus}, std::pair{Field::Trump, &c.Trump},
          std::pair{Field::ShapeShift, &c.ShapeShift}, std::pair{Field::PowerWords, &c.PowerWords},
          std::pair{Field::Sorcery, &c.Sorcery}, std::pair{Field::Conjuration, &c.Conjuration}})
        *value = Conversions::ToInteger(text(field));
    c.ImageFile = text(Field::Picture);
    c.BioText = text(Field::Bio);

    for (qsizetype k = 1; k <= mapping.subplots.size(); ++k) {
        const auto [nameColumn, textColumn] = mapping.subplots.at(k - 1);
        c.SubplotNames[k] = cell(row, nameColumn);
        c.SubplotText[k] = cell(row, textColumn);
        if (!c.SubplotNames[k].isEmpty() || !c.SubplotText[k].isEmpty())
            c.SubplotCount = qint16(k);
    }
    // Subplots past the last one a character has stay empty.
    for (int k = c.SubplotCount + 1; k <= CharacterRecord::MaxSubplots; ++k) {
        c.SubplotNames[k].clear();
        c.SubplotText[k].clear();
    }
    return result;
}

} // namespace CsvCharacters
