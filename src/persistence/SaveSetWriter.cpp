// Writes a save set's three files, one encoding for the whole set.

#include "persistence/SaveSetWriter.h"

#include "language/ProgramLanguage.h"
#include "model/Roster.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>

#include <array>
#include <utility>

namespace {

using TextEncoding::Encoding;

// A file's bytes in Windows-1252, when every character of it has one and the
// bytes would not be taken for UTF-8 on reading: Windows-1252 bytes that
// happen to form UTF-8 ("Ã©") would read back as other characters.
std::optional<QByteArray> windows1252Of(QStringView text)
{
    // toWindows1252 gives nothing when some character lacks a byte; the bytes are then also
    // checked against UTF-8, so "é" alone (byte E9, not valid UTF-8) is kept as Windows-1252.
    auto bytes = TextEncoding::toWindows1252(text);
    if (bytes && TextEncoding::detect(*bytes) == Encoding::Windows1252)
        return bytes;
    return std::nullopt;
}

// More than a save set's files can hold together, whatever the roster's
// texts: every UTF-16 unit of a text takes at most three bytes (a doubled
// double quote two), and each field adds its quotes, digits and line end.
qint64 savedSizeBound(const Roster &roster)
{
    constexpr qint64 BytesPerUnit = 3;
    constexpr qint64 BytesPerField = 16;
    // The bound counts a fixed number of fields per character and charges each field BytesPerField
    // bytes for its quotes, digits and line end.
    constexpr qint64 FieldsPerCharacter = 8 + 3 + 2 * CharacterRecord::MaxSubplots + 7;
    qint64 size = 64;
    for (int slot = 0; slot < roster.RosterCount(); ++slot) {
        const CharacterRecord &c = roster.at(slot);
        qint64 units = c.Name.size() + c.Psyche.text().size() + c.Strength.text().size()
            + c.Endurance.text().size() + c.Warfare.text().size() + c.ImageFile.size() + c.BioText.size();
        // Only the subplot entries from index 1 on are counted here.
        for (std::size_t k = 1; k < c.SubplotNames.size(); ++k)
            units += c.SubplotNames[k].size() + c.SubplotText[k].size();
        // A character whose texts hold 1000 UTF-16 units adds 3 * 1000 bytes plus 16 bytes for
        // each of its fields.
        size += BytesPerUnit * units + BytesPerField * FieldsPerCharacter;
    }
    return size;
}

QString bytesText(qint64 bytes)
{
    // With its thousands marked: "80,123,456" in English.
    QLocale numbers = ProgramLanguage::shownLocale();
    // Resetting the options clears OmitGroupSeparator, which the shown locale may carry, so the
    // thousands separators appear.
    numbers.setNumberOptions(QLocale::DefaultNumberOptions);
    return numbers.toString(bytes);
}

QString sizePastLimit(const OversizeFile &oversize)
{
    // The MiB figure uses integer division, so it is rounded down.
    return QCoreApplication::translate("SaveSetWriter",
                                       "would be %1 bytes, past the %2 bytes (%3 MiB) that Kestrin reads back")
        .arg(bytesText(oversize.size), bytesText(SaveSetFiles::MaxFileSize),
             QString::number(SaveSetFiles::MaxFileSize / (1024 * 1024)));
}

QString kindName(OversizeFile::Kind kind)
{
    switch (kind) {
    case OversizeFile::RosterFile:
        return QCoreApplication::translate("SaveSetWriter", "roster file");
    case OversizeFile::DetailsFile:
        return QCoreApplication::translate("SaveSetWriter", "details file");
    case OversizeFile::PowersFile:
        return QCoreApplication::translate("SaveSetWriter", "powers file");
    }
    // This is reached only for a value outside the enum's three kinds.
    return {};
}

} // namespace

SaveSetBytes encodeSaveSet(const SaveSetFormat::SaveSetTexts &texts)
{
    auto roster = windows1252Of(texts.roster);
    auto details = windows1252Of(texts.details);
    auto powers = windows1252Of(texts.powers);
    // The set is Windows-1252 only when all three texts qualify. If any one fails, all three go to
    // UTF-8, even those that would fit.
    if (roster && details && powers)
        return {std::move(*roster), std::move(*details), std::move(*powers), Encoding::Windows1252};
    return {texts.roster.toUtf8(), texts.details.toUtf8(), texts.powers.toUtf8(), Encoding::Utf8};
}

SaveSetBytes encodeSaveSet(const Roster &roster)
{
    using FileWriter = Windows1252Writer (*)(const Roster &);
    SaveSetBytes bytes;
    // Each file's writer is paired with the field its bytes go into, so one loop formats and
    // stores the three in turn.
    const std::array<std::pair<FileWriter, QByteArray *>, 3> files{{
        {SaveSetFormat::rosterFileInWindows1252, &bytes.roster},
        {SaveSetFormat::detailsFileInWindows1252, &bytes.details},
        {SaveSetFormat::powersFileInWindows1252, &bytes.powers},
    }};
    for (const auto &[write, encoded] : files) {
        // A file that does not fit, or that has non-ASCII bytes that are valid UTF-8, sends the
        // whole set through the text overload. That overload rejects Windows-1252 for the same
        // reason and returns all three files as UTF-8. An all-ASCII file skips the detect scan,
        // since it is read as Windows-1252 anyway.
        const Windows1252Writer file = write(roster);
        // Rare enough to format the whole set again, all in UTF-8.
        if (!file.fits() || (!file.isAscii() && TextEncoding::detect(file.bytes()) != Encoding::Windows1252))
            return encodeSaveSet(SaveSetFormat::formatSaveSet(roster));
        *encoded = file.bytes();
    }
    // encoding keeps its Windows-1252 default here, because every file came through the writers.
    return bytes;
}

std::optional<OversizeFile> oversizeFile(const SaveSetBytes &bytes)
{
    std::optional<OversizeFile> largest;
    for (const auto &[kind, file] : {std::pair{OversizeFile::RosterFile, &bytes.roster},
                                     std::pair{OversizeFile::DetailsFile, &bytes.details},
                                     std::pair{OversizeFile::PowersFile, &bytes.powers}}) {
        // Only the largest file over the limit is reported, and a tie keeps the earlier kind. With
        // the details and powers files both over the limit, the larger of the two is named.
        if (file->size() > SaveSetFiles::MaxFileSize && (!largest || file->size() > largest->size))
            largest = OversizeFile{kind, file->size()};
    }
    return largest;
}

std::optional<OversizeFile> oversizeFile(const Roster &roster)
{
    // The bound is never below the encoded size, so a roster under it needs no encoding. Only a
    // roster near the limit pays for a full encode.
    if (savedSizeBound(roster) <= SaveSetFiles::MaxFileSize)
        return std::nullopt;
    return oversizeFile(encodeSaveSet(roster));
}

std::optional<OversizeFile> oversizeFile(const Roster &roster, const QList<CharacterRecord> &added)
{
    // The check works on a copy, so the caller's roster stays unchanged.
    Roster with = roster;
    for (const CharacterRecord &character : added)
        with.append(character);
    return oversizeFile(with);
}

QString oversizePath(const QString &rosterPath, const OversizeFile &file)
{
    switch (file.kind) {
    case OversizeFile::RosterFile: return rosterPath;
    case OversizeFile::DetailsFile: return SaveSetFormat::detailsFileName(rosterPath);
    case OversizeFile::PowersFile: return SaveSetFormat::powersFileName(rosterPath);
    }
    // This fallback is reached only for a kind outside the enum.
    return rosterPath;
}

QString notSavedMessage(const QString &rosterPath, const OversizeFile &file)
{
    return QCoreApplication::translate(
               "SaveSetWriter",
               "The roster was not saved: \"%1\" %2. Shorten some bios or subplots, or save part of "
               "the roster as another set.")
        .arg(QDir::toNativeSeparators(oversizePath(rosterPath, file)), sizePastLimit(file));
}

QString notAddedMessage(const QString &fileName, const QString &added, const OversizeFile &file)
{
    return QCoreApplication::translate(
               "SaveSetWriter",
               "\"%1\" was not %2: with its characters the roster's save would be too large to open "
               "again. Its %3 %4.")
        .arg(fileName, added, kindName(file.kind), sizePastLimit(file));
}

QString saveFailureMessage(const FileError &error)
{
    // trimmed() removes the space that SaveTheFile adds after the too-large message.
    return error.number == FileError::TooLarge ? error.description.trimmed()
                                               : SaveSetFormat::saveErrorMessage(error);
}

std::optional<FileError> SaveTheFile(const Roster &roster, const QString &path,
                                     const SaveSetFiles::DeviceWriter &write)
{
    const SaveSetBytes bytes = encodeSaveSet(roster);
    // The size is checked on the very bytes that would be written, so a refused save writes none
    // of the three files.
    if (const std::optional<OversizeFile> oversize = oversizeFile(bytes))
        return FileError{FileError::TooLarge, notSavedMessage(path, *oversize) + u' '};
    return SaveSetFiles::replaceFiles({{path, bytes.roster},
                                       {SaveSetFormat::detailsFileName(path), bytes.details},
                                       {SaveSetFormat::powersFileName(path), bytes.powers}},
                                      write);
}
