// Writes arbitrary bytes as the files of a save set and reads the set as
// File > Open and File > Append do, from the disk. The input holds the roster
// file, then the details file, then the powers file, each starting after a
// separator line; a file whose part is not there does not exist. Besides
// crashes, hangs and runaway memory it treats as a finding any character the
// reader accepts that does not come back the same after writing and reading
// it again.
#include "model/Roster.h"
#include "persistence/SaveSetFormat.h"
#include "persistence/SaveSetReader.h"
#include "persistence/SaveSetWriter.h"
#include "persistence/TextEncoding.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace {

// Stands between the files of an input; the seeds in fuzz/corpus show it.
constexpr std::string_view Separator = "\n==> next file <==\n";

using SetParts = std::array<std::optional<std::string_view>, 3>;

void check(bool condition)
{
    if (!condition)
        std::abort();
}

// The roster, details and powers parts of the input; the last part present
// takes the rest of it.
SetParts splitIntoFiles(std::string_view input)
{
    SetParts parts{input};
    for (std::size_t i = 1; i < parts.size(); ++i) {
        const std::size_t end = parts[i - 1]->find(Separator);
        if (end == std::string_view::npos)
            break;
        parts[i] = parts[i - 1]->substr(end + Separator.size());
        parts[i - 1] = parts[i - 1]->substr(0, end);
    }
    return parts;
}

void writeOrRemove(const QString &path, const std::optional<std::string_view> &bytes)
{
    QFile::remove(path);
    if (!bytes)
        return;
    QFile file(path);
    const auto size = static_cast<qint64>(bytes->size());
    check(file.open(QIODevice::WriteOnly) && file.write(bytes->data(), size) == size);
}

// The roster file's path in a folder that lasts for the whole run.
QString rosterPath()
{
    static const QTemporaryDir folder;
    check(folder.isValid());
    return folder.filePath(QStringLiteral("set.txt"));
}

QList<CharacterRecord> readBack(const QList<CharacterRecord> &characters)
{
    Roster roster;
    for (const CharacterRecord &c : characters)
        roster.append(c);
    const SaveSetBytes bytes = encodeSaveSet(SaveSetFormat::formatSaveSet(roster));
    auto result = SaveSetFormat::readRosterFile(TextEncoding::decode(bytes.roster), 0);
    auto *again = std::get_if<QList<CharacterRecord>>(&result);
    check(again != nullptr);
    check(!SaveSetFormat::readDetailsFile(TextEncoding::decode(bytes.details), *again));
    check(!SaveSetFormat::readPowersFile(TextEncoding::decode(bytes.powers), *again));
    return *again;
}

void checkCharacters(const QList<CharacterRecord> &characters, qsizetype slotsLeft)
{
    check(characters.size() <= slotsLeft);
    for (const CharacterRecord &c : characters)
        check(c.SubplotCount >= 0 && c.SubplotCount <= CharacterRecord::MaxSubplots);
    check(readBack(characters) == characters);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const SetParts parts = splitIntoFiles(std::string_view(reinterpret_cast<const char *>(data), size));
    const QString roster = rosterPath();
    writeOrRemove(roster, parts[0]);
    writeOrRemove(SaveSetFormat::detailsFileName(roster), parts[1]);
    writeOrRemove(SaveSetFormat::powersFileName(roster), parts[2]);

    const OpenResult opened = openSaveSet(roster);
    const auto *set = std::get_if<LoadedSaveSet>(&opened);
    if (set)
        checkCharacters(set->characters, Roster::SlotCount);

    const AppendResult appended = readForAppend(roster, Roster::LastSlot);
    if (const auto *late = std::get_if<LoadedSaveSet>(&appended)) {
        check(set && late->characters == set->characters && late->detailsProblem == set->detailsProblem);
        checkCharacters(late->characters, 1);
    }

    // A refused roster file leaves the details and powers parsers unreached;
    // they fill a full roster of fresh records instead.
    if (!set) {
        QList<CharacterRecord> characters(Roster::SlotCount);
        if (parts[1])
            SaveSetFormat::readDetailsFile(TextEncoding::decode(QByteArrayView(*parts[1])), characters);
        if (parts[2])
            SaveSetFormat::readPowersFile(TextEncoding::decode(QByteArrayView(*parts[2])), characters);
        checkCharacters(characters, Roster::SlotCount);
    }
    return 0;
}
