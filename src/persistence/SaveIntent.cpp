// The temporary names and the note of a save, so that an interrupted one can be finished.

#include "persistence/SaveIntent.h"

#include <QByteArrayList>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <array>
#include <utility>

#include <unistd.h>
#include <xxhash.h>

namespace SaveIntent {
namespace {

// A note must start with this line. EndLine opens the last line, which holds the checksum of
// everything before it.
constexpr QByteArrayView FirstLine = "Kestrin save in progress";
constexpr QByteArrayView EndLine = "end ";
// A token is 16 lowercase hexadecimal digits, the width of one 64-bit number.
constexpr qsizetype TokenLength = 16;
constexpr QLatin1StringView TemporarySuffix(".new");
constexpr QLatin1StringView NoteSuffix(".saving");
constexpr QLatin1StringView LockSuffix(".lock");
// What follows the hidden name of a file in its temporary names.
constexpr qsizetype TemporaryTail = 1 + TokenLength + TemporarySuffix.size();

// Each kind's name on the note's kind line.
constexpr std::array<std::pair<DigestKind, QByteArrayView>, 2> KindNames{{
    {DigestKind::Xxh3_128, "xxh3-128"},
    {DigestKind::Blake2b_256, "blake2b-256"},
}};

// The longest file name the folder takes, in bytes.
qsizetype nameLimit(const QString &folder)
{
    const long limit = ::pathconf(QFile::encodeName(folder).constData(), _PC_NAME_MAX);
    // pathconf gives -1 when the limit is unknown or on error, and 255 bytes is taken then.
    return limit > 0 ? limit : 255;
}

// "." and the file's name, for a name that goes on with tailBytes more bytes.
// A name the folder would not take whole is cut short and followed by a hash
// of it, which keeps the names of different files apart.
QString hiddenStem(const QString &file, qsizetype tailBytes)
{
    const QFileInfo info(file);
    const QString name = info.fileName();
    const qsizetype limit = nameLimit(info.absolutePath());
    const QString whole = u'.' + name;
    // For "roster.dat" and the 5 bytes of ".lock", ".roster.dat" is 11 bytes; 11 + 5 fits a
    // 255-byte limit, so the name is used whole.
    if (QFile::encodeName(whole).size() + tailBytes <= limit)
        return whole;
    // A '~' and the first 16 hex digits of the name's SHA-256, 17 characters, are kept after
    // whatever part of the name fits.
    const QString hash =
        u'~' + QString::fromLatin1(QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha256).toHex().left(16));
    QString cut = name;
    // The length is measured in encoded bytes, because a character may take several. A low
    // surrogate is never left without its high one, so the cut never splits a character.
    while (!cut.isEmpty() && QFile::encodeName(u'.' + cut + hash).size() + tailBytes > limit) {
        cut.chop(1);
        if (!cut.isEmpty() && cut.back().isHighSurrogate())
            cut.chop(1);
    }
    return u'.' + cut + hash;
}

QString besideFile(const QString &file, const QString &name)
{
    return QFileInfo(file).dir().filePath(name);
}

QByteArrayView nameOf(DigestKind kind)
{
    // The found entry is dereferenced without a check, so kind must be one of those in KindNames.
    return std::find_if(KindNames.begin(), KindNames.end(), [kind](const auto &k) { return k.first == kind; })->second;
}

std::optional<DigestKind> kindNamed(QByteArrayView name)
{
    const auto found =
        std::find_if(KindNames.begin(), KindNames.end(), [name](const auto &k) { return k.second == name; });
    return found == KindNames.end() ? std::nullopt : std::optional(found->first);
}

// Hexadecimal digits of a digest of this kind.
qsizetype digestLength(DigestKind kind)
{
    // 128 bits make 32 hex digits and 256 bits make 64.
    return kind == DigestKind::Xxh3_128 ? 32 : 64;
}

bool isDigest(QByteArrayView text, DigestKind kind)
{
    // Only lowercase digits pass, the form toHex produces.
    return text.size() == digestLength(kind) && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

bool isToken(QStringView text)
{
    return text.size() == TokenLength && std::all_of(text.begin(), text.end(), [](QChar c) {
               return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f');
           });
}

QByteArray endLineFor(QByteArrayView body)
{
    // The line is "end ", the decimal qChecksum (CRC-16) of the body, and a newline.
    return EndLine.toByteArray() + QByteArray::number(qChecksum(body)) + '\n';
}

} // namespace

QString newToken()
{
    // Drawn from the system so that no two processes share a sequence.
    return QString::number(QRandomGenerator::system()->generate64(), 16).rightJustified(TokenLength, u'0');
}

QByteArray digestOf(QByteArrayView bytes, DigestKind kind)
{
    if (kind == DigestKind::Blake2b_256)
        return QCryptographicHash::hash(bytes, QCryptographicHash::Blake2b_256).toHex();
    XXH128_canonical_t canonical;
    // The canonical form is big-endian, so the same bytes give the same hex digits on every
    // machine.
    XXH128_canonicalFromHash(&canonical, XXH3_128bits(bytes.data(), std::size_t(bytes.size())));
    return QByteArray::fromRawData(reinterpret_cast<const char *>(canonical.digest), sizeof canonical.digest).toHex();
}

QString notePath(const QString &firstFile)
{
    // The note and the lock are named after the set's first file alone, one of each per set.
    return besideFile(firstFile, hiddenStem(firstFile, NoteSuffix.size()) + NoteSuffix);
}

QString lockPath(const QString &firstFile)
{
    return besideFile(firstFile, hiddenStem(firstFile, LockSuffix.size()) + LockSuffix);
}

QString temporaryPath(const QString &file, const QString &token)
{
    // For example ".roster.dat.0123456789abcdef.new": the hidden stem, a dot, the token and
    // ".new".
    return besideFile(file, hiddenStem(file, TemporaryTail) + u'.' + token + TemporarySuffix);
}

bool nameFits(const QString &path)
{
    const QFileInfo info(path);
    // The limit is compared with the encoded bytes of the name, not its character count.
    return QFile::encodeName(info.fileName()).size() <= nameLimit(info.absolutePath());
}

bool isTemporaryOf(const QString &fileName, const QString &file)
{
    return hasTemporaryPrefix(fileName, temporaryPrefix(file));
}

QString temporaryPrefix(const QString &file)
{
    return hiddenStem(file, TemporaryTail) + u'.';
}

bool hasTemporaryPrefix(const QString &fileName, const QString &prefix)
{
    // The length must match exactly and the middle must be a 16-digit token, so a longer name that
    // only shares the prefix and suffix is not taken for a temporary file.
    return fileName.size() == prefix.size() + TokenLength + TemporarySuffix.size() && fileName.startsWith(prefix)
        && fileName.endsWith(TemporarySuffix) && isToken(QStringView(fileName).sliced(prefix.size(), TokenLength));
}

QByteArray encode(const Intent &intent)
{
    QByteArrayList sizes;
    for (const qint64 size : intent.sizes)
        sizes << QByteArray::number(size);
    // The body is six newline-ended lines: the first line, the token, the sizes separated by
    // blanks, the kind name, the digests separated by blanks, then the end line computed over it.
    const QByteArray body = FirstLine.toByteArray() + '\n' + intent.token.toLatin1() + '\n' + sizes.join(' ') + '\n'
        + nameOf(intent.kind).toByteArray() + '\n' + QByteArrayList(intent.digests).join(' ') + '\n';
    return body + endLineFor(body);
}

std::optional<Intent> decode(QByteArrayView note, qsizetype fileCount)
{
    // The end line is looked for last in the note and must equal one recomputed over everything
    // before it, newline included; a note cut short or changed fails here.
    const qsizetype end = note.lastIndexOf(EndLine);
    if (end < 0 || note.sliced(end) != endLineFor(note.first(end)))
        return std::nullopt;
    // A body ending in a newline splits into one more item than it has lines: six lines give seven
    // items, the last one empty.
    QByteArrayList lines = note.first(end).toByteArray().split('\n');
    // An earlier version's note: no kind line, BLAKE2b-256 digests.
    if (lines.size() == 5)
        lines.insert(3, nameOf(DigestKind::Blake2b_256).toByteArray());
    if (lines.size() != 6 || lines.at(0) != FirstLine || !lines.at(5).isEmpty())
        return std::nullopt;
    const auto kind = kindNamed(lines.at(3));
    if (!kind)
        return std::nullopt;
    // The fields go in the order token, sizes (filled below), digests, kind.
    Intent intent{QString::fromLatin1(lines.at(1)), {}, lines.at(4).split(' '), *kind};
    const QByteArrayList sizes = lines.at(2).split(' ');
    // Both lists must have one entry per file, and each digest must have its kind's length and
    // only lowercase hex digits.
    if (!isToken(intent.token) || sizes.size() != fileCount || intent.digests.size() != fileCount
        || !std::all_of(intent.digests.begin(), intent.digests.end(),
                        [&](const QByteArray &digest) { return isDigest(digest, *kind); }))
        return std::nullopt;
    for (const QByteArray &text : sizes) {
        bool ok = false;
        const qint64 size = text.toLongLong(&ok);
        // A size that does not parse, or a negative one, rejects the whole note.
        if (!ok || size < 0)
            return std::nullopt;
        intent.sizes << size;
    }
    return intent;
}

} // namespace SaveIntent
