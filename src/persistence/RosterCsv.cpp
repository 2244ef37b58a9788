// The roster written for spreadsheets as comma-separated values.

#include "persistence/RosterCsv.h"

#include "model/Roster.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

#include <algorithm>

namespace RosterCsv {
namespace {

// These seventeen names give the order of characterRow's first seventeen fields; a column moved
// here must be moved there too, or the values land under the wrong heading.
const QStringList CharacterColumns = {
    QStringLiteral("Name"),            QStringLiteral("Psyche"),          QStringLiteral("Strength"),
    QStringLiteral("Endurance"),       QStringLiteral("Warfare"),         QStringLiteral("Luck"),
    QStringLiteral("Moon Stones"),     QStringLiteral("Points in reserve"),
    QStringLiteral("Pattern Mastery"), QStringLiteral("Logrus Mastery"),  QStringLiteral("Trump Artistry"),
    QStringLiteral("Shape Shifting"),  QStringLiteral("Power Words"),     QStringLiteral("Sorcery"),
    QStringLiteral("Conjuration"),     QStringLiteral("Picture"),         QStringLiteral("Bio"),
};

// Written first and encoded by toUtf8 as the three UTF-8 BOM bytes, which lets spreadsheets
// recognise the encoding.
constexpr QStringView ByteOrderMark = u"\uFEFF";
constexpr QStringView RowEnd = u"\r\n";

} // namespace

// The subplots a character really has: save sets allow 0 to 20.
int subplotCount(const CharacterRecord &character)
{
    // A stored count of 25 gives 20, and -3 gives 0, so characterRow never indexes past the
    // subplot arrays.
    return std::clamp(int(character.SubplotCount), 0, CharacterRecord::MaxSubplots);
}

QStringList headerRow(int subplotColumns)
{
    QStringList fields = CharacterColumns;
    // For subplotColumns 2 this appends "Subplot 1 Name", "Subplot 1 Text", "Subplot 2 Name",
    // "Subplot 2 Text", giving 17 + 2 × 2 = 21 columns.
    for (int k = 1; k <= subplotColumns; ++k)
        fields << QStringLiteral("Subplot %1 Name").arg(k) << QStringLiteral("Subplot %1 Text").arg(k);
    return fields;
}

QStringList characterRow(const CharacterRecord &c, int subplotColumns)
{
    // The four attributes go out as their typed text, the ten counts that follow as plain decimal
    // numbers.
    QStringList fields{c.Name, c.Psyche.text(), c.Strength.text(), c.Endurance.text(), c.Warfare.text()};
    for (const qint16 number : {c.Luck, c.MoonStones, c.PointsInReserve, c.Pattern, c.Logrus, c.Trump,
                                c.ShapeShift, c.PowerWords, c.Sorcery, c.Conjuration})
        fields << QString::number(number);
    fields << c.ImageFile << c.BioText;
    const int count = subplotCount(c);
    // Subplots are indexed from 1. A character with fewer subplots than the widest one gets empty
    // pairs, so every row has 17 + 2 × subplotColumns fields, the same as the header.
    for (int k = 1; k <= subplotColumns; ++k) {
        if (k <= count)
            fields << c.SubplotNames[k] << c.SubplotText[k];
        else
            fields << QString() << QString();
    }
    return fields;
}

namespace {

// A number as spreadsheets read one: an optional sign, digits and at most
// one decimal point.
bool isPlainNumber(QStringView field)
{
    // After an optional sign: "-10" and "+3.5" pass, as do "-.5" and "5."; "-" alone, "." and
    // "1.2.3" fail, the last because its second point is not a digit.
    if (!field.isEmpty() && (field.front() == u'-' || field.front() == u'+'))
        field = field.sliced(1);
    const qsizetype point = field.indexOf(u'.');
    const auto isDigits = [](QStringView digits) {
        return std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    };
    if (point < 0)
        return !field.isEmpty() && isDigits(field);
    return field.size() > 1 && isDigits(field.first(point)) && isDigits(field.sliced(point + 1));
}

// The first characters that make a spreadsheet read a cell as a formula.
constexpr QStringView FormulaStarts = u"=+-@\t\r";

// Apostrophes before a formula start, as guarded cells begin.
bool startsAsGuarded(QStringView field)
{
    // "'=A1" and "''=A1" count as guarded; "'abc" and "'''" do not, because the first character
    // after the apostrophes must be a formula start.
    if (field.isEmpty() || field.front() != u'\'')
        return false;
    const auto text = std::find_if(field.begin(), field.end(), [](QChar c) { return c != u'\''; });
    return text != field.end() && FormulaStarts.contains(*text);
}

} // namespace

QString spreadsheetText(const QString &field)
{
    if (field.isEmpty())
        return field;
    // "-10" stays as it is; "=SUM(A1)" becomes "'=SUM(A1)"; "'=x" becomes "''=x", which
    // unguardedText turns back into "'=x".
    const bool formulaLike = FormulaStarts.contains(field.front()) && !isPlainNumber(field);
    // A text that itself looks guarded is guarded once more, so that taking
    // one apostrophe off always gives the text back.
    return formulaLike || startsAsGuarded(field) ? u'\'' + field : field;
}

QString unguardedText(const QString &cell)
{
    // Exactly one apostrophe comes off, and only from a text that looks guarded.
    return startsAsGuarded(cell) ? cell.mid(1) : cell;
}

namespace {

// A field with a comma, a double quote or a line break goes in double quotes,
// its own double quotes doubled; any other field stands as it is.
void appendField(QString &out, const QString &cell)
{
    // Quoting is decided on the guarded text, so an added apostrophe ends up inside the quotes.
    const QString field = spreadsheetText(cell);
    const bool needsQuotes = std::any_of(field.begin(), field.end(), [](QChar c) {
        return c == u',' || c == u'"' || c == u'\r' || c == u'\n';
    });
    if (!needsQuotes) {
        out += field;
        return;
    }
    out += u'"';
    // Each inner quote is doubled: a"b is written as "a""b".
    for (const QChar c : field) {
        if (c == u'"')
            out += u'"';
        out += c;
    }
    out += u'"';
}

void appendRow(QString &out, const QStringList &fields)
{
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            out += u',';
        appendField(out, fields.at(i));
    }
    // Rows end in CR LF on every platform, as the CSV format has it.
    out += RowEnd;
}

// Why the file at path cannot be written, found before anything is opened.
std::optional<FileError> checkTarget(const QString &path)
{
    const QFileInfo info(path);
    // An empty path, a path holding a NUL, or one with no file name part (such as one ending in a
    // separator) cannot name a file to create.
    if (path.isEmpty() || path.contains(QChar(u'\0')) || info.fileName().isEmpty())
        return FileError::of(FileError::BadFileName);
    if (!info.absoluteDir().exists())
        return FileError::of(FileError::PathNotFound);
    if (info.isDir())
        return FileError::of(FileError::AccessFailed);
    // An existing read-only file is refused here, before QSaveFile is opened on it.
    if (info.exists() && !info.isWritable())
        return FileError::of(FileError::PermissionDenied);
    return std::nullopt;
}

} // namespace

QByteArray formatRoster(const Roster &roster)
{
    // A first pass finds the widest subplot count, so the header and every row share one set of
    // columns.
    int subplotColumns = 0;
    for (int i = 0; i < roster.RosterCount(); ++i)
        subplotColumns = std::max(subplotColumns, subplotCount(roster.at(i)));

    QString text(ByteOrderMark.toString());
    appendRow(text, headerRow(subplotColumns));
    for (int i = 0; i < roster.RosterCount(); ++i)
        appendRow(text, characterRow(roster.at(i), subplotColumns));
    return text.toUtf8();
}

std::optional<FileError> exportRoster(const Roster &roster, const QString &path,
                                      const SaveSetFiles::DeviceWriter &write)
{
    if (const auto error = checkTarget(path))
        return error;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        // QSaveFile creates its temporary file in the target's folder, so failing to open is taken
        // as denied when that folder is not writable, and as AccessFailed otherwise.
        const bool denied = !QFileInfo(QFileInfo(path).absolutePath()).isWritable();
        return FileError::of(denied ? FileError::PermissionDenied : FileError::AccessFailed);
    }
    if (const auto error = write(file, formatRoster(roster)))
        return error; // the unfinished file is dropped with `file`
    // commit puts the new file in place of the old one. A rename failure means the file could not
    // be put in place (AccessFailed); any other failure counts as an incomplete write.
    if (!file.commit()) {
        return FileError::of(file.error() == QFileDevice::RenameError ? FileError::AccessFailed
                                                                       : FileError::WriteFailed);
    }
    return std::nullopt;
}

QString exportErrorMessage(const QString &path, const FileError &error)
{
    // trimmed drops the description's trailing blank, because the message ends with it.
    return QCoreApplication::translate("RosterCsv", "The roster could not be exported to \"%1\". %2")
        .arg(QFileInfo(path).fileName(), error.description.trimmed());
}

const QStringList &characterColumns()
{
    return CharacterColumns;
}

QStringList exportHeader(int subplotColumns)
{
    return headerRow(subplotColumns);
}

} // namespace RosterCsv
