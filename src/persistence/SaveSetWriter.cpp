// Writes a save set's three files, one encoding for the whole set.

#include "persistence/SaveSetWriter.h"

#include "model/Roster.h"

#include <array>
#include <utility>

namespace {

using TextEncoding::Encoding;

// A file's bytes in Windows-1252, when every character of it has one and the
// bytes would not be taken for UTF-8 on reading: Windows-1252 bytes that
// happen to form UTF-8 ("Ã©") would read back as other characters.
std::optional<QByteArray> windows1252Of(QStringView text)
{
    auto bytes = TextEncoding::toWindows1252(text);
    if (bytes && TextEncoding::detect(*bytes) == Encoding::Windows1252)
        return bytes;
    return std::nullopt;
}

} // namespace

SaveSetBytes encodeSaveSet(const SaveSetFormat::SaveSetTexts &texts)
{
    auto roster = windows1252Of(texts.roster);
    auto details = windows1252Of(texts.details);
    auto powers = windows1252Of(texts.powers);
    if (roster && details && powers)
        return {std::move(*roster), std::move(*details), std::move(*powers), Encoding::Windows1252};
    return {texts.roster.toUtf8(), texts.details.toUtf8(), texts.powers.toUtf8(), Encoding::Utf8};
}

SaveSetBytes encodeSaveSet(const Roster &roster)
{
    using FileFormat = QString (*)(const Roster &);
    SaveSetBytes bytes;
    const std::array<std::pair<FileFormat, QByteArray *>, 3> files{{
        {SaveSetFormat::formatRosterFile, &bytes.roster},
        {SaveSetFormat::formatDetailsFile, &bytes.details},
        {SaveSetFormat::formatPowersFile, &bytes.powers},
    }};
    for (const auto &[format, encoded] : files) {
        auto windows1252 = windows1252Of(format(roster));
        // Rare enough to format the whole set again, all in UTF-8.
        if (!windows1252)
            return encodeSaveSet(SaveSetFormat::formatSaveSet(roster));
        *encoded = std::move(*windows1252);
    }
    return bytes;
}

std::optional<FileError> SaveTheFile(const Roster &roster, const QString &path,
                                     const SaveSetFiles::DeviceWriter &write)
{
    const SaveSetBytes bytes = encodeSaveSet(roster);
    return SaveSetFiles::replaceFiles({{path, bytes.roster},
                                       {SaveSetFormat::detailsFileName(path), bytes.details},
                                       {SaveSetFormat::powersFileName(path), bytes.powers}},
                                      write);
}
