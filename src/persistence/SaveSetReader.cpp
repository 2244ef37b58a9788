// Reads a save set whole for Open and Append.

#include "persistence/SaveSetReader.h"

#include "persistence/CrashSafeSave.h"
#include "persistence/SaveSetFiles.h"

#include <QCoreApplication>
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
    return QCoreApplication::translate("SaveSetReader",
                                       "Could not read all of the %1 file \"%2\". %3%4 not "
                                       "read from it are left empty.")
        .arg(fileKind, path, error.description, fieldsLeftEmpty);
}

SaveSetFormat::RosterFileResult readRoster(const QString &source, int firstSlot)
{
    auto bytes = SaveSetFiles::readWholeFile(source);
    if (const auto *error = std::get_if<FileError>(&bytes))
        return *error;
    return SaveSetFormat::readRosterFile(FileChannel::ofFile(std::move(std::get<QByteArray>(bytes))), firstSlot);
}

// The characters of the files at sources (roster, details, powers), for the
// slots from firstSlot on; path names the set in what the user is told.
OpenResult readSources(const QString &path, const QStringList &sources, int firstSlot)
{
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
        problems << problemMessage(
            QCoreApplication::translate("SaveSetReader", "details"), SaveSetFormat::detailsFileName(path), *error,
            QCoreApplication::translate("SaveSetReader", "Moon stones, points in reserve and subplots"));
    }
    if (const auto error = completeFrom(sources.at(2), SaveSetFormat::readPowersFile, loaded.characters)) {
        problems << problemMessage(QCoreApplication::translate("SaveSetReader", "powers"),
                                   SaveSetFormat::powersFileName(path), *error,
                                   QCoreApplication::translate("SaveSetReader", "Powers"));
    }
    if (!problems.isEmpty())
        loaded.detailsProblem = problems.join(u'\n');
    return loaded;
}

// The roster file's characters for the slots from firstSlot on, completed
// from the details and powers files, all of one save: another copy's save is
// waited for or read around, never read halfway, and a save stopped halfway
// is finished first or read from where its new files wait (CrashSafeSave).
OpenResult readSaveSet(const QString &path, int firstSlot)
{
    OpenResult result = SaveSetFormat::WrongHeader{};
    const QStringList paths{path, SaveSetFormat::detailsFileName(path), SaveSetFormat::powersFileName(path)};
    const auto error = CrashSafeSave::readWhole(
        paths, [&](const QStringList &sources) { result = readSources(path, sources, firstSlot); });
    if (error)
        return *error;
    return result;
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
