// The numbers and descriptions of failing file operations.

#include "persistence/FileError.h"

#include "model/Roster.h"

#include <QCoreApplication>
#include <QDir>

// The build stops here unless RosterFull and the roster's own error number stay equal, so the
// number fromRosterRange copies out of a RosterRangeError is the same number describe handles as
// RosterFull.
static_assert(FileError::RosterFull == RosterRangeError::Number);

namespace {

// Maps each number to its translated description. Each text ends in a full stop and a blank so a
// caller can append more right after it; a value outside the enum matches no case and gets an
// empty string.
QString describe(FileError::Number number)
{
    switch (number) {
    case FileError::Overflow:
        return QCoreApplication::translate("FileError", "A number in the file is outside the range -32768 to 32767. ");
    case FileError::TooLarge:
        return QCoreApplication::translate("FileError", "The file is too large to be a Kestrin save file. ");
    case FileError::RosterFull:
        // The roster-full text comes from RosterRangeError for the full slot count, so this
        // message reads the same as the one the roster gives when a character is added past its
        // last slot.
        return RosterRangeError(Roster::SlotCount).description();
    case FileError::NotANumber:
        return QCoreApplication::translate("FileError", "The file holds text where a number belongs. ");
    case FileError::BadFileName:
        return QCoreApplication::translate("FileError", "The file name is empty or not valid. ");
    case FileError::FileNotFound:
        return QCoreApplication::translate("FileError", "The file was not found. ");
    case FileError::ReadFailed:
        return QCoreApplication::translate("FileError", "The file could not be read. ");
    case FileError::WriteFailed:
        return QCoreApplication::translate("FileError", "The file could not be written whole; the disk may be full. ");
    case FileError::PastEndOfFile:
        return QCoreApplication::translate("FileError", "The file ended before all its records were read. ");
    case FileError::NegativeCount:
        return QCoreApplication::translate("FileError", "The file gives a negative number of characters. ");
    case FileError::PermissionDenied:
        return QCoreApplication::translate("FileError", "Access to the file or its folder was denied. ");
    case FileError::AccessFailed:
        return QCoreApplication::translate("FileError",
                                           "The path names a folder, or the file could not be put in place. ");
    case FileError::PathNotFound:
        return QCoreApplication::translate("FileError", "The folder was not found. ");
    case FileError::SubplotCountOutOfRange:
        return QCoreApplication::translate("FileError", "A character has a number of subplots outside 0 to 20. ");
    case FileError::UnclosedQuote:
        return QCoreApplication::translate("FileError", "A text in the file has no closing double quote. ");
    case FileError::SetInUse:
        // The texts from here on carry a %1 that only about() fills with the path; of() returns
        // them with the %1 unreplaced.
        return QCoreApplication::translate("FileError",
                                           "Another running copy of Kestrin kept the save set \"%1\" busy for "
                                           "more than a few "
                                           "seconds; nothing was read or written. Try again in a moment. ");
    case FileError::NotAFile:
        return QCoreApplication::translate("FileError", "\"%1\" is a folder, a pipe or a device, not a file. ");
    case FileError::SaveNotFinished:
        return QCoreApplication::translate("FileError",
                                           "A save of \"%1\" was cut short, and the folder does "
                                           "not let its files be put in "
                                           "place or read. ");
    case FileError::NameTooLong:
        return QCoreApplication::translate("FileError",
                                           "\"%1\" is a name too long for its folder; nothing "
                                           "was written. Choose a shorter name "
                                           "for the save set. ");
    case FileError::OwnedByAnother:
        return QCoreApplication::translate("FileError",
                                           "\"%1\" belongs to another user, and its folder lets "
                                           "only a file's owner replace it; "
                                           "nothing was written. ");
    case FileError::StuckNote:
        return QCoreApplication::translate("FileError",
                                           "A save cut short left \"%1\", which this user may "
                                           "neither finish nor remove; nothing "
                                           "was read or written. Opening the set as the user "
                                           "who saved it, or as the owner of its "
                                           "folder, clears it. ");
    }
    // Reached only for an int that names no enumerator, because every enumerator has a case above
    // that returns.
    return {};
}

} // namespace

FileError FileError::of(Number number)
{
    // The description is used as it stands, with no argument substituted.
    return {number, describe(number)};
}

FileError FileError::about(Number number, const QString &path)
{
    // The path goes in with native separators, so "C:/saves/a.dat" shows as "C:\saves\a.dat" on
    // Windows; describe's text must carry %1 for the path to appear.
    return {number, describe(number).arg(QDir::toNativeSeparators(path))};
}

bool FileError::namesTheFile() const
{
    // The six numbers listed are exactly those whose description holds %1, so keep this list and
    // those texts in step when adding a number.
    switch (number) {
    case SetInUse:
    case NotAFile:
    case SaveNotFinished:
    case NameTooLong:
    case OwnedByAnother:
    case StuckNote:
        return true;
    default:
        return false;
    }
}

FileError FileError::fromRosterRange(const RosterRangeError &error)
{
    // The roster error's number and text are taken over as they are rather than rebuilt through
    // describe.
    return {error.number(), error.description()};
}
