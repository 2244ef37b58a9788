#include "persistence/SaveSetReader.h"

#include "persistence/SaveSetFiles.h"

#include <QStringList>

namespace {

using ReadFn = std::optional<FileError> (*)(FileChannel, QList<CharacterRecord> &);

// Completes the characters from one of the files that follow the roster
// file; the error says why it could not be read whole.
std::optional<FileError> completeFrom(const QString &path, ReadFn read, QList<CharacterRecord> &characters)
{
    auto bytes = SaveSetFiles::readWholeFile(path);
    if (const auto *error = std::get_if<FileError>(&bytes))
        return *error;
    return read(FileChannel::ofFile(std::move(std::get<QByteArray>(bytes))), characters);
}

QString problemMessage(const QString &fileKind, const QString &path, const FileError &error,
                       const QString &fieldsLeftEmpty)
{
    return QStringLiteral("Could not read all of the %1 file \"%2\". %3%4 not read from it are left empty.")
        .arg(fileKind, path, error.description, fieldsLeftEmpty);
}

SaveSetFormat::RosterFileResult readRoster(const QString &path, int firstSlot)
{
    // A save stopped halfway is finished first, so the files read are those
    // of one save.
    SaveSetFiles::finishInterruptedSave(
        {path, SaveSetFormat::detailsFileName(path), SaveSetFormat::powersFileName(path)});
    auto bytes = SaveSetFiles::readWholeFile(path);
    if (const auto *error = std::get_if<FileError>(&bytes))
        return *error;
    return SaveSetFormat::readRosterFile(FileChannel::ofFile(std::move(std::get<QByteArray>(bytes))), firstSlot);
}

// The roster file's characters for the slots from firstSlot on, completed
// from the details and powers files.
OpenResult readSaveSet(const QString &path, int firstSlot)
{
    auto roster = readRoster(path, firstSlot);
    if (std::holds_alternative<SaveSetFormat::WrongHeader>(roster))
        return SaveSetFormat::WrongHeader{};
    if (const auto *error = std::get_if<FileError>(&roster))
        return *error;

    LoadedSaveSet loaded{std::move(std::get<QList<CharacterRecord>>(roster)), std::nullopt};
    if (loaded.characters.isEmpty())
        return loaded;
    QStringList problems;
    const QString detailsPath = SaveSetFormat::detailsFileName(path);
    if (const auto error = completeFrom(detailsPath, SaveSetFormat::readDetailsFile, loaded.characters)) {
        problems << problemMessage(QStringLiteral("details"), detailsPath, *error,
                                   QStringLiteral("Moon stones, points in reserve and subplots"));
    }
    const QString powersPath = SaveSetFormat::powersFileName(path);
    if (const auto error = completeFrom(powersPath, SaveSetFormat::readPowersFile, loaded.characters))
        problems << problemMessage(QStringLiteral("powers"), powersPath, *error, QStringLiteral("Powers"));
    if (!problems.isEmpty())
        loaded.detailsProblem = problems.join(u'\n');
    return loaded;
}

} // namespace

OpenResult openSaveSet(const QString &path)
{
    return readSaveSet(path, 0);
}

AppendResult readForAppend(const QString &path, int firstSlot)
{
    return readSaveSet(path, firstSlot);
}
