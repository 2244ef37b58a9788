// A character record as the bytes the history stores and hashes.

#include "history/RecordBytes.h"

#include <QDataStream>
#include <QIODevice>

namespace RecordBytes {

namespace {

// The layout is fixed by the history file's schema version, not by Qt's.
constexpr QDataStream::Version StreamVersion = QDataStream::Qt_6_4;

// A null text and an empty one are the same text: they give the same bytes,
// which QDataStream's own form of a QByteArray would not.
void writeText(QDataStream &out, const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    out.writeBytes(bytes.constData(), uint(bytes.size()));
}

QString readText(QDataStream &in)
{
    QByteArray bytes;
    in >> bytes;
    return QString::fromUtf8(bytes);
}

void writeAttribute(QDataStream &out, const Attribute &attribute)
{
    out << attribute.hasValue();
    writeText(out, attribute.text());
}

Attribute readAttribute(QDataStream &in)
{
    bool hasValue = false;
    in >> hasValue;
    const QString text = readText(in);
    return hasValue ? Attribute(text) : Attribute::none();
}

} // namespace

QByteArray encode(const CharacterRecord &c)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(StreamVersion);
    writeText(out, c.Name);
    for (const Attribute *attribute : {&c.Psyche, &c.Strength, &c.Endurance, &c.Warfare})
        writeAttribute(out, *attribute);
    out << c.Luck << c.PointsInReserve << c.MoonStones;
    writeText(out, c.ImageFile);
    writeText(out, c.BioText);
    const qint16 subplots = qBound<qint16>(0, c.SubplotCount, qint16(CharacterRecord::MaxSubplots));
    out << subplots;
    for (int k = 1; k <= subplots; ++k) {
        writeText(out, c.SubplotNames[k]);
        writeText(out, c.SubplotText[k]);
    }
    out << c.Pattern << c.Logrus << c.Trump << c.ShapeShift << c.PowerWords << c.Sorcery << c.Conjuration;
    return bytes;
}

std::optional<CharacterRecord> decode(const QByteArray &bytes)
{
    QDataStream in(bytes);
    in.setVersion(StreamVersion);
    CharacterRecord c;
    c.Name = readText(in);
    for (Attribute *attribute : {&c.Psyche, &c.Strength, &c.Endurance, &c.Warfare})
        *attribute = readAttribute(in);
    in >> c.Luck >> c.PointsInReserve >> c.MoonStones;
    c.ImageFile = readText(in);
    c.BioText = readText(in);
    in >> c.SubplotCount;
    if (c.SubplotCount < 0 || c.SubplotCount > CharacterRecord::MaxSubplots)
        return std::nullopt;
    for (int k = 1; k <= c.SubplotCount; ++k) {
        c.SubplotNames[k] = readText(in);
        c.SubplotText[k] = readText(in);
    }
    in >> c.Pattern >> c.Logrus >> c.Trump >> c.ShapeShift >> c.PowerWords >> c.Sorcery >> c.Conjuration;
    if (in.status() != QDataStream::Ok || !in.atEnd())
        return std::nullopt;
    return c;
}

} // namespace RecordBytes
