// Characters from the rows of a comma-separated file.

#include "persistence/CsvCharacters.h"

#include "model/Conversions.h"
#include "persistence/RosterCsv.h"
#include "persistence/RosterCsvReader.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <array>
#include <optional>

namespace CsvCharacters {
namespace {

// "Moon Stones", "moon_stones" and "MOONSTONES" all read "moonstones".
QString normalized(const QString &name)
{
    QString letters;
    for (const QChar c : name) {
        // Anything that is not a letter or digit is dropped and letters are lower-cased, so
        // "Endur." reads "endur" and a header of only punctuation reads as empty.
        if (c.isLetterOrNumber())
            letters += c.toLower();
    }
    return letters;
}

// What else spreadsheets call the fields, besides their names in Export's
// header; normalized.
QStringList otherNames(Field field)
{
    // The names here are already normalized (lower case, no blanks or punctuation), because they
    // are compared with normalized headers.
    switch (field) {
    case Field::Name: return {"character", "charactername", "char", "who"};
    case Field::Psyche: return {"psy", "psych", "mind"};
    case Field::Strength: return {"str", "stre", "might"};
    case Field::Endurance: return {"end", "endu", "endur", "stamina"};
    case Field::Warfare: return {"war", "warf", "combat", "fighting"};
    case Field::Luck: return {"luc", "lck"};
    case Field::MoonStones: return {"moonstone", "stones"};
    case Field::PointsInReserve: return {"points", "reserve", "pir", "reservepoints", "unspent"};
    case Field::Pattern: return {"pattern"};
    case Field::Logrus: return {"logrus"};
    case Field::Trump: return {"trump", "trumps"};
    case Field::ShapeShift: return {"shapeshift", "shifting"};
    case Field::PowerWords: return {"powerword", "words"};
    case Field::Sorcery: return {"magic"};
    case Field::Conjuration: return {"conj"};
    case Field::Picture: return {"image", "imagefile", "portrait", "photo", "pic"};
    case Field::Bio: return {"biography", "notes", "note", "description", "desc", "background", "comments"};
    }
    return {};
}

QStringList acceptedNames(Field field)
{
    // The Export name is normalized the same way as a header before it is compared.
    return QStringList{normalized(fieldName(field))} + otherNames(field);
}

// The field a header names outright, or abbreviates: three letters or more
// that start one field's name and no other's ("Endur." for Endurance).
std::optional<Field> namedField(const QString &normalizedHeader)
{
    // A blank header cell, or one of only punctuation, names no field.
    if (normalizedHeader.isEmpty())
        return std::nullopt;
    // Exact names are tried on every field before any abbreviation, so a header that is one
    // field's name is taken even if it also starts another field's name.
    for (int f = 0; f < FieldCount; ++f) {
        if (acceptedNames(Field(f)).contains(normalizedHeader))
            return Field(f);
    }
    // Fewer than three letters never count as an abbreviation.
    if (normalizedHeader.size() < 3)
        return std::nullopt;
    std::optional<Field> abbreviated;
    // Every field is scanned, not just up to the first match, so that an abbreviation shared by
    // two fields can be refused. For example, "com" starts both "combat" (Warfare) and "comments"
    // (Bio), so it names nothing.
    for (int f = 0; f < FieldCount; ++f) {
        const QStringList names = acceptedNames(Field(f));
        const bool starts = std::any_of(names.begin(), names.end(),
                                        [&](const QString &name) { return name.startsWith(normalizedHeader); });
        if (!starts)
            continue;
        if (abbreviated)
            return std::nullopt;
        abbreviated = Field(f);
    }
    return abbreviated;
}

// Names a total or average row of a spreadsheet has in its first column.
bool isSummaryName(const QString &name)
{
    static const QStringList words{"total", "totals", "sum", "average", "avg", "mean", "median",
                                   "min", "max", "minimum", "maximum", "count"};
    // The match is exact after normalizing, so "TOTAL:" and "Avg." are summaries, but "Total
    // points" ("totalpoints") is not.
    return words.contains(normalized(name));
}

QString cell(const QStringList &row, int column)
{
    // NoColumn (-1), or a column past the end of a short row, reads as an empty cell rather than
    // failing.
    return column >= 0 && column < row.size() ? RosterCsvReader::cellText(row.at(column)) : QString();
}

QString refusalReason(Field field, const QString &text)
{
    const QString name = shownFieldName(field);
    // The reason is chosen in order: empty, then a number that is refused, then not a number.
    if (text.trimmed().isEmpty())
        return QCoreApplication::translate("CsvCharacters",
                                           "%1 is empty: it takes a whole number from -32768 to 32767.")
            .arg(name);
    bool isNumber = false;
    // The C locale is used so that the check does not depend on the user's locale. A text like
    // "40000" parses here and gets the range message.
    QLocale::c().toDouble(text.trimmed(), &isNumber);
    if (isNumber)
        return QCoreApplication::translate("CsvCharacters", "%1 is outside -32768 to 32767.").arg(name);
    return QCoreApplication::translate("CsvCharacters",
                                       "%1 is not a number: it takes a whole number from -32768 to 32767.")
        .arg(name);
}

} // namespace

QString fieldName(Field field)
{
    // The columns are indexed by Field's value, so Field must keep the order of Export's character
    // columns.
    return RosterCsv::characterColumns().at(int(field));
}

QString shownFieldName(Field field)
{
    // In the order of Field, as Export's header names them.
    static constexpr std::array<const char *, FieldCount> Names{
        QT_TRANSLATE_NOOP("CsvCharacters", "Name"),
        QT_TRANSLATE_NOOP("CsvCharacters", "Psyche"),
        QT_TRANSLATE_NOOP("CsvCharacters", "Strength"),
        QT_TRANSLATE_NOOP("CsvCharacters", "Endurance"),
        QT_TRANSLATE_NOOP("CsvCharacters", "Warfare"),
        QT_TRANSLATE_NOOP("CsvCharacters", "Luck"),
        QT_TRANSLATE_NOOP("CsvCharacters", "Moon Stones"),
        QT_TRANSLATE_NOOP("CsvCharacters", "Points in reserve"),
        QT_TRANSLATE_NOOP("CsvCharacters", "Pattern Mastery"),
        QT_TRANSLATE_NOOP("CsvCharacters", "Logrus Mastery"),
        QT_TRANSLATE_NOOP("CsvCharacters", "Trump Artistry"),
        QT_TRANSLATE_NOOP("CsvCharacters", "Shape Shifting"),
        QT_TRANSLATE_NOOP("CsvCharacters", "Power Words"),
        QT_TRANSLATE_NOOP("CsvCharacters", "Sorcery"),
        QT_TRANSLATE_NOOP("CsvCharacters", "Conjuration"),
        QT_TRANSLATE_NOOP("CsvCharacters", "Picture"),
        QT_TRANSLATE_NOOP("CsvCharacters", "Bio"),
    };
    // The array holds untranslated source texts. Translating at each call gives the language in
    // use at that moment, not at start-up.
    return QCoreApplication::translate("CsvCharacters", Names.at(std::size_t(field)));
}

QString fieldText(const CharacterRecord &c, Field field)
{
    switch (field) {
    case Field::Name: return c.Name;
    case Field::Psyche: return c.Psyche.text();
    case Field::Strength: return c.Strength.text();
    case Field::Endurance: return c.Endurance.text();
    case Field::Warfare: return c.Warfare.text();
    // The four attributes above bring their own text. The number fields go through the shared
    // integer conversion, so they read as Export writes them.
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
    // The first column naming a field takes it.
    for (qsizetype column = 0; column < names.size(); ++column) {
        const std::optional<Field> field = namedField(names.at(column));
        if (field && mapping.column(*field) == NoColumn)
            mapping.setColumn(*field, int(column));
    }
    for (int k = 1; k <= CharacterRecord::MaxSubplots; ++k) {
        // indexOf gives -1 for a missing column, which equals NoColumn. So a subplot with a name
        // column but no text column keeps NoColumn for its text.
        const int nameColumn = int(names.indexOf(QStringLiteral("subplot%1name").arg(k)));
        const int textColumn = int(names.indexOf(QStringLiteral("subplot%1text").arg(k)));
        // The search stops at the first number with neither column. With Subplot 1 and Subplot 3
        // but no Subplot 2, only subplot 1 is mapped.
        if (nameColumn == NoColumn && textColumn == NoColumn)
            break;
        mapping.subplots.append({nameColumn, textColumn});
    }
    return mapping;
}

int headerScore(const QStringList &record)
{
    QList<Field> named;
    for (const QString &cell : record) {
        const std::optional<Field> field = namedField(normalized(cell));
        // Fields are counted once each, so a record with "Name" twice scores 1. Subplot columns
        // add nothing.
        if (field && !named.contains(*field))
            named << *field;
    }
    return int(named.size());
}

int guessHeaderRow(const QList<QStringList> &records)
{
    int best = 0;
    int bestScore = 0;
    // Only the first HeaderRowsOffered records are scored.
    for (int row = 0; row < records.size() && row < HeaderRowsOffered; ++row) {
        const int score = headerScore(records.at(row));
        // The strict comparison keeps the earliest of equal scores. When every score is 0, row 0
        // stays the guess.
        if (score > bestScore) {
            best = row;
            bestScore = score;
        }
    }
    return best;
}

QString guessedOut(const QStringList &row, const QStringList &header, const Mapping &mapping)
{
    // The whole row is compared cell by cell as read, so one differing cell keeps the row.
    if (row == header)
        return QCoreApplication::translate("CsvCharacters", "Left out: it repeats the header row.");
    // Without a Name column, every row reads as having no name and is left out.
    const QString name = cell(row, mapping.column(Field::Name)).trimmed();
    if (name.isEmpty())
        return QCoreApplication::translate("CsvCharacters", "Left out: it has no name.");
    if (isSummaryName(name))
        return QCoreApplication::translate("CsvCharacters", "Left out: \"%1\" reads as a total or average row.")
            .arg(name);
    return {};
}

QList<Field> unmappedCoreFields(const Mapping &mapping)
{
    QList<Field> missing;
    // Other fields may stay unmapped, because convert gives them defaults.
    for (const Field field : {Field::Name, Field::Psyche, Field::Strength, Field::Endurance, Field::Warfare}) {
        if (mapping.column(field) == NoColumn)
            missing << field;
    }
    return missing;
}

QString columnSample(const QList<QStringList> &rows, int column)
{
    constexpr qsizetype Values = 3;
    constexpr qsizetype ValueLength = 12;
    QStringList sample;
    for (const QStringList &row : rows) {
        // Blanks are simplified so that a multi-line cell samples as one line.
        QString value = cell(row, column).simplified();
        if (value.isEmpty())
            continue;
        // Long values are cut to 12 characters plus an ellipsis before the duplicate check. Two
        // long values with the same first 12 characters therefore show once.
        if (value.size() > ValueLength)
            value = value.left(ValueLength) + QStringLiteral("…");
        if (!sample.contains(value))
            sample << value;
        // For example, cells "12", "", "12", "30", "Amber", "x" give "12, 30, Amber".
        if (sample.size() == Values)
            break;
    }
    return sample.join(QStringLiteral(", "));
}

bool isExportHeader(const QStringList &header)
{
    // Subplot columns come in pairs, so their count is guessed from the extra cells. Six extra
    // give 3, and five give 2 by truncation. A guess that is off, or a header shorter than
    // Export's columns, then fails the exact comparison with exportHeader.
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
        result.refusals.append(
            {Field::Name,
             c.Name.isEmpty()
                 ? QCoreApplication::translate("CsvCharacters", "Name is empty: a character needs one.")
                 : QCoreApplication::translate("CsvCharacters", "Name is only blanks: a character needs one.")});
    }
    // Attributes take their cell text without any refusal here.
    c.Psyche = Attribute(text(Field::Psyche));
    c.Strength = Attribute(text(Field::Strength));
    c.Endurance = Attribute(text(Field::Endurance));
    c.Warfare = Attribute(text(Field::Warfare));
    for (const auto &[field, value] : {std::pair{Field::Luck, &c.Luck}, std::pair{Field::MoonStones, &c.MoonStones},
                                       std::pair{Field::PointsInReserve, &c.PointsInReserve}}) {
        // An unmapped number field is skipped and keeps the record's default. A mapped but empty
        // cell is refused as empty.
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
        // Subplot arrays are indexed from 1.
        c.SubplotNames[k] = cell(row, nameColumn);
        c.SubplotText[k] = cell(row, textColumn);
        // The count becomes the last subplot with a name or text. Empty ones before it are kept:
        // with subplot 2 filled and 1 and 3 empty, the count is 2.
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

void updateMapped(CharacterRecord &target, const CharacterRecord &from, const Mapping &mapping)
{
    const auto read = [&](Field field) { return mapping.column(field) != NoColumn; };
    // Only fields with a column are copied, so updating a character from a file that lacks a
    // column keeps the character's value for that field.
    if (read(Field::Name))
        target.Name = from.Name;
    for (const auto &[field, value] : {std::pair{Field::Psyche, &CharacterRecord::Psyche},
                                       std::pair{Field::Strength, &CharacterRecord::Strength},
                                       std::pair{Field::Endurance, &CharacterRecord::Endurance},
                                       std::pair{Field::Warfare, &CharacterRecord::Warfare}}) {
        if (read(field))
            target.*value = from.*value;
    }
    for (const auto &[field, value] :
         {std::pair{Field::Luck, &CharacterRecord::Luck}, std::pair{Field::MoonStones, &CharacterRecord::MoonStones},
          std::pair{Field::PointsInReserve, &CharacterRecord::PointsInReserve},
          std::pair{Field::Pattern, &CharacterRecord::Pattern}, std::pair{Field::Logrus, &CharacterRecord::Logrus},
          std::pair{Field::Trump, &CharacterRecord::Trump}, std::pair{Field::ShapeShift, &CharacterRecord::ShapeShift},
          std::pair{Field::PowerWords, &CharacterRecord::PowerWords},
          std::pair{Field::Sorcery, &CharacterRecord::Sorcery},
          std::pair{Field::Conjuration, &CharacterRecord::Conjuration}}) {
        if (read(field))
            target.*value = from.*value;
    }
    if (read(Field::Picture))
        target.ImageFile = from.ImageFile;
    if (read(Field::Bio))
        target.BioText = from.BioText;
    // Subplots are taken as a whole, count and both arrays, whenever any subplot column is mapped,
    // never one by one.
    if (!mapping.subplots.isEmpty()) {
        target.SubplotCount = from.SubplotCount;
        target.SubplotNames = from.SubplotNames;
        target.SubplotText = from.SubplotText;
    }
}

} // namespace CsvCharacters
