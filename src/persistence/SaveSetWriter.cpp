#include "persistence/SaveSetWriter.h"

#include "model/Roster.h"

SaveSetBytes encodeSaveSet(const SaveSetFormat::SaveSetTexts &texts)
{
    using TextEncoding::Encoding;
    const auto roster = TextEncoding::toWindows1252(texts.roster);
    const auto details = TextEncoding::toWindows1252(texts.details);
    const auto powers = TextEncoding::toWindows1252(texts.powers);
    // Windows-1252 bytes that happen to form UTF-8 ("Ã©") would read back as
    // other characters.
    const auto readsBack = [](const std::optional<QByteArray> &bytes) {
        return bytes && TextEncoding::detect(*bytes) == Encoding::Windows1252;
    };
    if (readsBack(roster) && readsBack(details) && readsBack(powers))
        return {*roster, *details, *powers, Encoding::Windows1252};
    return {texts.roster.toUtf8(), texts.details.toUtf8(), texts.powers.toUtf8(), Encoding::Utf8};
}

std::optional<FileError> SaveTheFile(const Roster &roster, const QString &path,
                                     const SaveSetFiles::DeviceWriter &write)
{
    const SaveSetBytes bytes = encodeSaveSet(SaveSetFormat::formatSaveSet(roster));
    return SaveSetFiles::replaceFiles({{path, bytes.roster},
                                       {SaveSetFormat::detailsFileName(path), bytes.details},
                                       {SaveSetFormat::powersFileName(path), bytes.powers}},
                                      write);
}
