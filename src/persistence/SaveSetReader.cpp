// Reads a save set whole for Open and Append.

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

SaveSetFormat::RosterFileResult readRoster(const QString &source, int firstSlot)
{
    auto bytes = SaveSetFiles::readWholeFile(source);
    if (const auto *error = std::get_if<FileError>(&bytes))
        return *error;
    return SaveSetFormat::readRosterFile(FileChannel::ofFile(std::move(std::get<QByteArray>(bytes))), firstSlot);
}

// The roster file's characters for the slots from firstSlot on, completed
// from the details and powers files.
OpenResult readSaveSet(const QString &path, int firstSlot)
{
    const QString detailsPath = SaveSetFormat::detailsFileName(path);
    const QString powersPath = SaveSetFormat::powersFileName(path);
    // Another copy's save is waited for, never read halfway. A folder that
    // takes no lock file takes no save either, so it is read without one.
    const SaveSetFiles::FilesLock lock(path);
    if (lock.isBusy())
        return *lock.error();
    // A save stopped halfway is finished first (or, where the folder does not
    // allow that, read from where its new files wait), so the files read are
    // those of one save.
    const QStringList sources = SaveSetFiles::finishInterruptedSave({path, detailsPath, powersPath});

    auto roster = readRoster(sources.at(0), firstSlot);
    if (std::holds_alternative<SaveSetFormat::WrongHeader>(roster))
        return SaveSetFormat::WrongHeader{};
    if (const auto *error = std::get_if<FileError>(&roster))
        return *error;

    LoadedSaveSet loaded{std::move(std::get<QList<CharacterRecord>>(roster)), std::nullopt};
    if (loaded.characters.isEmpty())
        return loaded;
    QStringList problems;
    if (const auto error = completeFrom(sources.at(1), SaveSetFormat::readDetailsFile, loaded.characters)) {
        problems << problemMessage(QStringLiteral("details"), detailsPath, *error,
                                   QStringLiteral("Moon stones, points in reserve and subplots"));
    }
    if (const auto error = completeFrom(sources.at(2), SaveSetFormat::readPowersFile, loaded.characters))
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
