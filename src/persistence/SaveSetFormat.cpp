// The layout of a save set's three files, and the messages about them.

#include "persistence/SaveSetFormat.h"

#include "model/Roster.h"
#include "persistence/FileChannel.h"

#include <QCoreApplication>

namespace SaveSetFormat {
namespace {

// Room for the quotes, line ends and numbers around the texts of a record.
constexpr qsizetype FieldOverhead = 8;
// The room counted for one number field in the size estimates below; the estimates are only handed
// to the channel's reserve(), so they shape how much room is set aside up front, not what is
// written.
constexpr qsizetype NumberFieldSize = 8;

// Sums the header, the count and, per character, its seven texts plus one FieldOverhead for each
// of its eight fields. One character named "Ann" with every other text empty gives 19 + 8 + 3 + 8
// * 8 = 94.
qsizetype rosterFileSize(const Roster &roster)
{
    qsizetype size = SaveHeader.size() + NumberFieldSize;
    for (int i = 0; i < roster.RosterCount(); ++i) {
        const CharacterRecord &c = roster.at(i);
        size += c.Name.size() + c.Psyche.text().size() + c.Strength.text().size()
            + c.Endurance.text().size() + c.Warfare.text().size() + c.ImageFile.size()
            + c.BioText.size() + 8 * FieldOverhead;
    }
    return size;
}

// Per character, three numbers (MoonStones, PointsInReserve, SubplotCount) plus the name and text
// of subplots 1 to SubplotCount; index 0 of the subplot lists is neither counted nor written.
qsizetype detailsFileSize(const Roster &roster)
{
    qsizetype size = 0;
    for (int i = 0; i < roster.RosterCount(); ++i) {
        const CharacterRecord &c = roster.at(i);
        size += 3 * NumberFieldSize;
        for (int k = 1; k <= c.SubplotCount; ++k)
            size += c.SubplotNames[k].size() + c.SubplotText[k].size() + 2 * FieldOverhead;
    }
    return size;
}

// The three files' lines and fields, for a channel that writes text
// (FileChannel) or bytes (Windows1252Writer).
template <typename Channel>
void writeRosterFile(Channel &file, const Roster &roster)
{
    const int count = roster.RosterCount();
    file.reserve(rosterFileSize(roster));
    file.PrintText(SaveHeader);
    // The count goes out as a 16-bit number, and readRosterFile reads it back into a qint16.
    file.PrintNumber(static_cast<qint16>(count));
    // The fields go out in exactly the order readRosterFile reads them; changing one side alone
    // shifts every field after it.
    for (int i = 0; i < count; ++i) {
        const CharacterRecord &c = roster.at(i);
        file.WriteText(c.Name);
        file.WriteAttribute(c.Psyche);
        file.WriteAttribute(c.Strength);
        file.WriteAttribute(c.Endurance);
        file.WriteAttribute(c.Warfare);
        file.WriteNumber(c.Luck);
        file.WriteText(c.ImageFile);
        file.WriteText(c.BioText);
    }
}

// Mirrors readDetailsFile: the three numbers, then each subplot's name and text, from index 1 up
// to SubplotCount.
template <typename Channel>
void writeDetailsFile(Channel &file, const Roster &roster)
{
    file.reserve(detailsFileSize(roster));
    for (int i = 0; i < roster.RosterCount(); ++i) {
        const CharacterRecord &c = roster.at(i);
        file.WriteNumber(c.MoonStones);
        file.WriteNumber(c.PointsInReserve);
        file.WriteNumber(c.SubplotCount);
        for (int k = 1; k <= c.SubplotCount; ++k) {
            file.WriteText(c.SubplotNames[k]);
            file.WriteText(c.SubplotText[k]);
        }
    }
}

// Seven numbers per character, in the same order as the pointer list in readPowersFile.
template <typename Channel>
void writePowersFile(Channel &file, const Roster &roster)
{
    file.reserve(7 * NumberFieldSize * roster.RosterCount());
    for (int i = 0; i < roster.RosterCount(); ++i) {
        const CharacterRecord &c = roster.at(i);
        for (const qint16 power :
             {c.Pattern, c.Logrus, c.Trump, c.ShapeShift, c.PowerWords, c.Sorcery, c.Conjuration})
            file.WriteNumber(power);
    }
}

// Builds a fresh channel and runs one writer into it, so the text and the Windows-1252 outputs
// share the same writers.
template <typename Channel>
Channel written(void (*write)(Channel &, const Roster &), const Roster &roster)
{
    Channel file;
    write(file, roster);
    return file;
}

// Reads the subplots of a character, counting each in once its name is read.
void readSubplots(FileChannel &channel, CharacterRecord &character, qint16 count)
{
    // SubplotCount rises as soon as a subplot's name is read, so a read that throws still keeps
    // that name. With count 3 and a file that ends inside the second text, SubplotCount is 2 and
    // SubplotNames[2] is set, but SubplotText[2] is left as it was.
    for (int k = 1; k <= count; ++k) {
        character.SubplotNames[k] = channel.ReadText();
        character.SubplotCount = static_cast<qint16>(k);
        character.SubplotText[k] = channel.ReadText();
    }
}

} // namespace

// Appends to the whole name: "party.txt" gives "party.txt.dat".
QString detailsFileName(const QString &rosterFileName)
{
    return rosterFileName + QStringLiteral(".dat");
}

QString powersFileName(const QString &rosterFileName)
{
    return rosterFileName + QStringLiteral(".apf");
}

QString wrongHeaderMessage()
{
    return QCoreApplication::translate("SaveSetFormat", "File is not a correctly formated Kestrin save file");
}

QString openErrorMessage(const FileError &error)
{
    return QCoreApplication::translate("SaveSetFormat", "Error: ") + error.description
        + QCoreApplication::translate("SaveSetFormat", "File was not opened");
}

QString saveErrorMessage(const FileError &error)
{
    // The error number is always shown; the description follows on its own line only when
    // namesTheFile() holds.
    const QString message = QCoreApplication::translate("SaveSetFormat", "Could not open selected file.  Error #")
        + QString::number(error.number);
    return error.namesTheFile() ? message + u'\n' + error.description.trimmed() : message;
}

QString formatRosterFile(const Roster &roster)
{
    return written(writeRosterFile<FileChannel>, roster).text();
}

QString formatDetailsFile(const Roster &roster)
{
    return written(writeDetailsFile<FileChannel>, roster).text();
}

QString formatPowersFile(const Roster &roster)
{
    return written(writePowersFile<FileChannel>, roster).text();
}

Windows1252Writer rosterFileInWindows1252(const Roster &roster)
{
    return written(writeRosterFile<Windows1252Writer>, roster);
}

Windows1252Writer detailsFileInWindows1252(const Roster &roster)
{
    return written(writeDetailsFile<Windows1252Writer>, roster);
}

Windows1252Writer powersFileInWindows1252(const Roster &roster)
{
    return written(writePowersFile<Windows1252Writer>, roster);
}

// Each of the three texts is built in its own pass over the roster.
SaveSetTexts formatSaveSet(const Roster &roster)
{
    return {formatRosterFile(roster), formatDetailsFile(roster), formatPowersFile(roster)};
}

RosterFileResult readRosterFile(FileChannel channel, int firstSlot)
{
    try {
        // The header is checked first, so a file that is not a save set yields WrongHeader, not a
        // FileError.
        if (channel.ReadText() != SaveHeader)
            return WrongHeader{};
        const qint16 count = channel.ReadNumber();
        if (count < 0)
            return FileError::of(FileError::NegativeCount);
        // The count must fit in the slots left from firstSlot on: with firstSlot = SlotCount - 2,
        // a count of 3 is refused.
        if (count > Roster::SlotCount - firstSlot)
            return FileError::fromRosterRange(RosterRangeError(Roster::SlotCount));
        // The records are only allocated once the count is known to be between 0 and the slots
        // left.
        QList<CharacterRecord> characters(count);
        for (CharacterRecord &c : characters) {
            c.Name = channel.ReadText();
            c.Psyche = channel.ReadAttribute();
            c.Strength = channel.ReadAttribute();
            c.Endurance = channel.ReadAttribute();
            c.Warfare = channel.ReadAttribute();
            c.Luck = channel.ReadNumber();
            c.ImageFile = channel.ReadText();
            c.BioText = channel.ReadText();
        }
        return characters;
    } catch (const FileError &error) {
        return error;
    }
}

// Fills each character's fields as they are read. An error leaves the earlier characters complete,
// the current one partly filled and the later ones untouched.
std::optional<FileError> readDetailsFile(FileChannel channel, QList<CharacterRecord> &characters)
{
    try {
        for (CharacterRecord &c : characters) {
            c.MoonStones = channel.ReadNumber();
            c.PointsInReserve = channel.ReadNumber();
            const qint16 subplots = channel.ReadNumber();
            // An out-of-range count returns before readSubplots runs, so this character gets no
            // subplot from the file, and the ones after it get nothing.
            if (subplots < 0 || subplots > CharacterRecord::MaxSubplots)
                return FileError::of(FileError::SubplotCountOutOfRange);
            readSubplots(channel, c, subplots);
        }
    } catch (const FileError &error) {
        return error;
    }
    return std::nullopt;
}

std::optional<FileError> readPowersFile(FileChannel channel, QList<CharacterRecord> &characters)
{
    try {
        for (CharacterRecord &c : characters) {
            // The same seven powers, in the same order, as writePowersFile writes them.
            for (qint16 *power : {&c.Pattern, &c.Logrus, &c.Trump, &c.ShapeShift, &c.PowerWords,
                                  &c.Sorcery, &c.Conjuration})
                *power = channel.ReadNumber();
        }
    } catch (const FileError &error) {
        return error;
    }
    return std::nullopt;
}

// The text overloads only wrap the text in a FileChannel and hand it to the channel versions
// above.
RosterFileResult readRosterFile(const QString &text, int firstSlot)
{
    return readRosterFile(FileChannel(text), firstSlot);
}

std::optional<FileError> readDetailsFile(const QString &text, QList<CharacterRecord> &characters)
{
    return readDetailsFile(FileChannel(text), characters);
}

std::optional<FileError> readPowersFile(const QString &text, QList<CharacterRecord> &characters)
{
    return readPowersFile(FileChannel(text), characters);
}

} // namespace SaveSetFormat
