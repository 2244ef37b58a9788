#include "persistence/SaveIntent.h"

#include <QByteArrayList>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>

namespace SaveIntent {
namespace {

constexpr QByteArrayView FirstLine = "Kestrin save in progress";
constexpr QByteArrayView EndLine = "end ";
constexpr qsizetype TokenLength = 16;
constexpr QLatin1StringView TemporarySuffix(".new");

QString besideFile(const QString &file, const QString &name)
{
    return QFileInfo(file).dir().filePath(name);
}

bool isToken(QStringView text)
{
    return text.size() == TokenLength && std::all_of(text.begin(), text.end(), [](QChar c) {
               return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f');
           });
}

QByteArray endLineFor(QByteArrayView body)
{
    return EndLine.toByteArray() + QByteArray::number(qChecksum(body)) + '\n';
}

} // namespace

QString newToken()
{
    // Drawn from the system so that no two processes share a sequence.
    return QString::number(QRandomGenerator::system()->generate64(), 16).rightJustified(TokenLength, u'0');
}

QString notePath(const QString &firstFile)
{
    return besideFile(firstFile, u'.' + QFileInfo(firstFile).fileName() + QStringLiteral(".saving"));
}

QString temporaryPath(const QString &file, const QString &token)
{
    return besideFile(file, u'.' + QFileInfo(file).fileName() + u'.' + token + TemporarySuffix);
}

bool isTemporaryOf(const QString &fileName, const QString &file)
{
    const QString prefix = u'.' + QFileInfo(file).fileName() + u'.';
    return fileName.size() == prefix.size() + TokenLength + TemporarySuffix.size() && fileName.startsWith(prefix)
        && fileName.endsWith(TemporarySuffix) && isToken(QStringView(fileName).sliced(prefix.size(), TokenLength));
}

QByteArray encode(const Intent &intent)
{
    QByteArrayList sizes;
    for (const qint64 size : intent.sizes)
        sizes << QByteArray::number(size);
    const QByteArray body = FirstLine.toByteArray() + '\n' + intent.token.toLatin1() + '\n' + sizes.join(' ') + '\n';
    return body + endLineFor(body);
}

std::optional<Intent> decode(QByteArrayView note, qsizetype fileCount)
{
    const qsizetype end = note.lastIndexOf(EndLine);
    if (end < 0 || note.sliced(end) != endLineFor(note.first(end)))
        return std::nullopt;
    const QByteArrayList lines = note.first(end).toByteArray().split('\n');
    if (lines.size() != 4 || lines.at(0) != FirstLine || !lines.at(3).isEmpty())
        return std::nullopt;
    Intent intent{QString::fromLatin1(lines.at(1)), {}};
    const QByteArrayList sizes = lines.at(2).split(' ');
    if (!isToken(intent.token) || sizes.size() != fileCount)
        return std::nullopt;
    for (const QByteArray &text : sizes) {
        bool ok = false;
        const qint64 size = text.toLongLong(&ok);
        if (!ok || size < 0)
            return std::nullopt;
        intent.sizes << size;
    }
    return intent;
}

} // namespace SaveIntent
