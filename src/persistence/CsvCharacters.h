#pragma once

#include "model/CharacterRecord.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <utility>

// Characters made from the rows of a comma-separated file: which column
// fills which field, guessed from the header row or chosen by the user, and
// the character each row becomes, with the values the entry form would
// refuse.
namespace CsvCharacters {

// The fields a column can fill, in the order Export writes them.
enum class Field {
    Name, Psyche, Strength, Endurance, Warfare, Luck, MoonStones, PointsInReserve,
    Pattern, Logrus, Trump, ShapeShift, PowerWords, Sorcery, Conjuration, Picture, Bio,
};
inline constexpr int FieldCount = int(Field::Bio) + 1;

// The field's name as Export's header writes it ("Moon Stones").
QString fieldName(Field field);
// The field's name as the user reads it, in the language Kestrin speaks.
QString shownFieldName(Field field);

// The field of the character as text, as Export writes it.
QString fieldText(const CharacterRecord &character, Field field);

inline constexpr int NoColumn = -1;

struct Mapping
{
    Mapping() { columns.fill(NoColumn); }

    int column(Field field) const { return columns[std::size_t(field)]; }
    void setColumn(Field field, int column) { columns[std::size_t(field)] = column; }

    std::array<int, FieldCount> columns;
    // The name and text columns of subplot 1, 2, ...; NoColumn for a text
    // the file does not have.
    QList<std::pair<int, int>> subplots;
};

// For each field the first column whose header names it ("Name", "PSY",
// "Strength", "Moon Stones", "Notes" for the bio...; letter case, blanks and
// punctuation aside) or abbreviates it ("Endur.", three letters or more
// that start one field's name only), NoColumn where none does. Subplots
// come from the columns named as Export names them ("Subplot 1 Name",
// "Subplot 1 Text"...).
Mapping guessMapping(const QStringList &header);

// How many fields the cells of a record name, as guessMapping reads them.
int headerScore(const QStringList &record);
// How many of a file's first records are offered as its header row.
inline constexpr int HeaderRowsOffered = 10;
// Which of the first records is the header: the one naming the most fields
// (a title row above it names none), the first of equals; 0 when none
// names any.
int guessHeaderRow(const QList<QStringList> &records);

// Why a row under the header is left out unless the user takes it: it
// repeats the header, has no name, or its name is that of a total or
// average row ("Total", "Average"...); empty for a row taken.
QString guessedOut(const QStringList &row, const QStringList &header, const Mapping &mapping);

// The fields no import can do without that have no column: Name and the
// four attributes.
QList<Field> unmappedCoreFields(const Mapping &mapping);

// The first few values of a column in the rows, to tell it from the others
// ("12, 30, Amber").
QString columnSample(const QList<QStringList> &rows, int column);

// True when the header row is exactly one that Export writes.
bool isExportHeader(const QStringList &header);

struct Refusal
{
    Field field;
    QString reason;
};

struct Row
{
    CharacterRecord character;
    // The values the entry form would refuse; the row is added only when
    // there are none.
    QList<Refusal> refusals;
};

// The character a row becomes: a name that is neither empty nor only
// blanks (refused otherwise, with no Name column too), texts as they stand (less the apostrophe
// Export puts before a formula-like text), Luck, Moon Stones and Points in
// reserve as whole numbers from -32768 to 32767 (0 with no column), powers
// as the entry form reads them (0 when no number), and the subplots up to
// the last one with a name or a text.
Row convert(const QStringList &row, const Mapping &mapping);

// Puts into target the fields of from that mapping reads from a column (the
// subplots when it reads any), leaving the others as they are.
void updateMapped(CharacterRecord &target, const CharacterRecord &from, const Mapping &mapping);

} // namespace CsvCharacters
