#pragma once

#include <QString>

class RosterRangeError;

// What a failing file operation reports: a stable number and a description
// the user can read. Descriptions end with a full stop and a blank so that a
// message can continue right after them ("Error: " + description + "File was
// not opened").
//
// The numbers are those of the classic BASIC runtime where one fits:
//      6  a number in the file lies outside -32768 to 32767
//      7  the file is too large to be a save set
//      9  the roster's 101 slots would be exceeded (RosterRangeError)
//     13  a number field holds something that is not a number
//     52  the file name is empty or not valid
//     53  the file was not found
//     57  the file could not be read
//     61  the file could not be written whole (the disk may be full)
//     62  the file ended before all its records were read
//     63  the roster file gives a negative number of characters
//     70  access to the file or its folder was denied
//     75  the path names a folder, or the file could not be put in place
//     76  the folder was not found
//   1001  a details-file character has a subplot count outside 0 to 20
//   1002  a quoted text has no closing double quote
//   1003  another running copy kept the save set busy for too long
//   1004  the path names a pipe, a device, or a folder in the way of a
//         save's own file, not a file
//   1005  a save cut short cannot be finished or read
//   1006  a file name of the set is too long for its folder
//   1007  a file of the set belongs to another user in a folder that lets
//         only a file's owner replace it
//   1008  a save cut short left a note this user may neither finish nor
//         remove
// The numbers from 1003 on name the file in their description
// (FileError::about).
struct FileError
{
    enum Number : int {
        Overflow = 6,
        TooLarge = 7,
        RosterFull = 9,
        NotANumber = 13,
        BadFileName = 52,
        FileNotFound = 53,
        ReadFailed = 57,
        WriteFailed = 61,
        PastEndOfFile = 62,
        NegativeCount = 63,
        PermissionDenied = 70,
        AccessFailed = 75,
        PathNotFound = 76,
        SubplotCountOutOfRange = 1001,
        UnclosedQuote = 1002,
        SetInUse = 1003,
        NotAFile = 1004,
        SaveNotFinished = 1005,
        NameTooLong = 1006,
        OwnedByAnother = 1007,
        StuckNote = 1008,
    };

    int number = 0;
    QString description;

    // The error of the given number with its standard description.
    static FileError of(Number number);
    static FileError fromRosterRange(const RosterRangeError &error);
    // The error of the given number, its description naming the file at path.
    static FileError about(Number number, const QString &path);
    // Whether the description names the file, so it is worth showing whole.
    bool namesTheFile() const;

    friend bool operator==(const FileError &, const FileError &) = default;
};
