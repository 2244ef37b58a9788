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
// the token, the sizes of the new versions, the kind of their digests, the
// digests and an end line with a checksum of everything before it:
//
//     Kestrin save in progress
//     0123456789abcdef
//     77 24 22
//     xxh3-128
//     <32 hex digits> <32 hex digits> <32 hex digits>
//     end 7148
//
// Notes of earlier versions have no kind line and BLAKE2b-256 digests (64
// hex digits each); they are read and finished all the same, as a save may
// have stopped before the program was updated. A note cut short or with a
// wrong checksum names nothing. Where the folder
// would not take a name that long, the file's name in these names is cut
// short and followed by "~" and 16 hexadecimal digits of a hash of it whole.
namespace SaveIntent {

// The digests a note tells the new versions by. They tell an intact file
// from one a stop cut short or a disk damaged, not a forged one, so a save
// uses XXH3-128, which digests a whole set in a fraction of a millisecond;
// earlier versions wrote BLAKE2b-256.
enum class DigestKind { Xxh3_128, Blake2b_256 };

struct Intent
{
    QString token;
    QList<qint64> sizes; // of the new versions, in the order of the files
    QList<QByteArray> digests; // of each new version, in lowercase hexadecimal
    DigestKind kind = DigestKind::Xxh3_128;
};

// The digest of a file's bytes, in lowercase hexadecimal.
QByteArray digestOf(QByteArrayView bytes, DigestKind kind = DigestKind::Xxh3_128);

QString newToken();
QString notePath(const QString &firstFile);
QString temporaryPath(const QString &file, const QString &token);
// The lock file that a save, a roll-forward and a reading of the files hold,
// ".party.txt.lock", named after the first file.
QString lockPath(const QString &firstFile);
// Whether fileName (a name without folder) is a new version of file, of any
// save.
bool isTemporaryOf(const QString &fileName, const QString &file);
// The same, with file's temporaryPrefix() worked out once for a whole
// folder of names.
QString temporaryPrefix(const QString &file);
bool hasTemporaryPrefix(const QString &fileName, const QString &prefix);

// Whether the name of the file at path fits the longest name its folder
// takes (pathconf's _PC_NAME_MAX, in bytes).
bool nameFits(const QString &path);

QByteArray encode(const Intent &intent);
// The intent of a whole note for fileCount files, or nothing.
std::optional<Intent> decode(QByteArrayView note, qsizetype fileCount);

} // namespace SaveIntent
