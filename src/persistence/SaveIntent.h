#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <optional>

// The names and the note of a save that replaces a group of files, so that a
// save stopped at any moment can be finished by the next one to open or save
// the same files.
//
// For the files "party.txt", "party.txt.dat" and "party.txt.apf" the new
// versions are first written as ".party.txt.<token>.new",
// ".party.txt.dat.<token>.new" and ".party.txt.apf.<token>.new", where the
// token is 16 lowercase hexadecimal digits drawn anew for every save. The
// note, ".party.txt.saving" (named after the first file), holds a first line,
// the token, the sizes of the new versions, their BLAKE2b-256 digests and an
// end line with a checksum of everything before it:
//
//     Kestrin save in progress
//     0123456789abcdef
//     77 24 22
//     <64 hex digits> <64 hex digits> <64 hex digits>
//     end 7148
//
// A note cut short or with a wrong checksum names nothing. Where the folder
// would not take a name that long, the file's name in these names is cut
// short and followed by "~" and 16 hexadecimal digits of a hash of it whole.
namespace SaveIntent {

struct Intent
{
    QString token;
    QList<qint64> sizes; // of the new versions, in the order of the files
    QList<QByteArray> digests; // BLAKE2b-256 of each new version, in hexadecimal
};

// The digest an Intent records for a file's bytes: BLAKE2b, the fastest
// of Qt's hashes that every machine computes alike, as a save digests its
// whole set while the user waits.
QByteArray digestOf(QByteArrayView bytes);

QString newToken();
QString notePath(const QString &firstFile);
QString temporaryPath(const QString &file, const QString &token);
// The lock file that a save, a roll-forward and a reading of the files hold,
// ".party.txt.lock", named after the first file.
QString lockPath(const QString &firstFile);
// Whether fileName (a name without folder) is a new version of file, of any
// save.
bool isTemporaryOf(const QString &fileName, const QString &file);

// Whether the name of the file at path fits the longest name its folder
// takes (pathconf's _PC_NAME_MAX, in bytes).
bool nameFits(const QString &path);

QByteArray encode(const Intent &intent);
// The intent of a whole note for fileCount files, or nothing.
std::optional<Intent> decode(QByteArrayView note, qsizetype fileCount);

} // namespace SaveIntent
