// Feeds arbitrary bytes to the save-set reader as a roster file, a details
// file and a powers file. Besides crashes, hangs and runaway memory it treats
// as a finding any character the reader accepts that does not come back the
// same after writing and reading it again.
#include "model/Roster.h"
#include "persistence/SaveSetFormat.h"
#include "persistence/SaveSetWriter.h"
#include "persistence/TextEncoding.h"

#include <cstdint>
#include <cstdlib>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = TextEncoding::decode(QByteArrayView(data, static_cast<qsizetype>(size)));

    const auto late = SaveSetFormat::readRosterFile(text, Roster::LastSlot);
    if (const auto *characters = std::get_if<QList<CharacterRecord>>(&late))
        check(characters->size() <= 1);

    auto result = SaveSetFormat::readRosterFile(text, 0);
    auto *characters = std::get_if<QList<CharacterRecord>>(&result);
    QList<CharacterRecord> loaded = characters ? *characters : QList<CharacterRecord>(Roster::SlotCount);
    check(loaded.size() <= Roster::SlotCount);

    SaveSetFormat::readDetailsFile(text, loaded);
    SaveSetFormat::readPowersFile(text, loaded);
    for (const CharacterRecord &c : loaded)
        check(c.SubplotCount >= 0 && c.SubplotCount <= CharacterRecord::MaxSubplots);

    check(readBack(loaded) == loaded);
    return 0;
}
