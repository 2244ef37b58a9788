// The import window's preview of the rows as characters.

#include "csvimport/CsvPreviewModel.h"

#include "hints/EntryHints.h"
#include "persistence/RosterCsvReader.h"

#include <QBrush>
#include <QColor>

#include <algorithm>

using CsvCharacters::Field;

namespace {

// A cell shows the start of a long text on one line; the preview needs no
// more, and a million characters would take seconds to lay out.
constexpr qsizetype ShownLength = 200;
// A tip shows a text whole up to this length, which fills a screen.
constexpr qsizetype TipLength = 20'000;

QString shortened(const QString &text)
{
    QString shown = text.left(ShownLength);
    // "\r\n" is replaced before the lone '\n' and '\r', so a Windows line break becomes one space
    // rather than two.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    shown.replace(u'\n', u' ');
    shown.replace(u'\r', u' ');
    // The ellipsis is added only when the original text was longer than 200 characters; replacing
    // line breaks does not change the length.
    return text.size() > ShownLength ? shown + QStringLiteral("…") : shown;
}

QString tipOf(const QString &text)
{
    return text.size() > TipLength ? text.left(TipLength) + QStringLiteral("…") : text;
}

bool isAttribute(Field field)
{
    // Luck is not among these, so it gets no attribute hint.
    return field == Field::Psyche || field == Field::Strength || field == Field::Endurance
        || field == Field::Warfare;
}

bool isPower(Field field)
{
    // This relies on Pattern through Conjuration being consecutive in the Field enumeration.
    return field >= Field::Pattern && field <= Field::Conjuration;
}

} // namespace

// rowCount counts converted rows, so rows given here show only after setMapping or setRows
// converts them.
CsvPreviewModel::CsvPreviewModel(QList<QStringList> rows, int places, QObject *parent)
    : QAbstractTableModel(parent), m_rows(std::move(rows)), m_places(places)
{
}

void CsvPreviewModel::setRows(QStringList header, QList<QStringList> rows, const CsvCharacters::Mapping &mapping)
{
    m_header = std::move(header);
    m_rows = std::move(rows);
    m_guessedOut.clear();
    m_checked.clear();
    for (const QStringList &row : std::as_const(m_rows)) {
        m_guessedOut << CsvCharacters::guessedOut(row, m_header, mapping);
        // A row with a reason to be guessed out starts unchecked; every other row starts checked.
        m_checked.push_back(m_guessedOut.back().isEmpty());
    }
    setMapping(mapping);
}

void CsvPreviewModel::setMapping(const CsvCharacters::Mapping &mapping)
{
    beginResetModel();
    m_mapping = mapping;
    // The fields are listed in enumeration order. Name is always included, so column 0 is always
    // Name, which is where the check box is.
    m_fields.clear();
    // The name shows always, with the row's check box.
    for (int f = 0; f < CsvCharacters::FieldCount; ++f) {
        if (Field(f) == Field::Name || mapping.column(Field(f)) != CsvCharacters::NoColumn)
            m_fields << Field(f);
    }
    // This keeps the existing checks and only fills missing entries as checked, for rows given to
    // the constructor. Changing the mapping alone therefore never undoes the user's checks.
    m_checked.resize(std::size_t(m_rows.size()), true);
    while (m_guessedOut.size() < m_rows.size())
        m_guessedOut << QString();
    convertRows();
    endResetModel();
}

void CsvPreviewModel::convertRows()
{
    m_converted.clear();
    m_converted.reserve(std::size_t(m_rows.size()));
    for (const QStringList &row : std::as_const(m_rows))
        m_converted.push_back(CsvCharacters::convert(row, m_mapping));
    countTaken();
}

void CsvPreviewModel::countTaken()
{
    // For rows A taken, B unchecked, C refused and D taken, this gives 0, -1, -1, 1. With one
    // place left, D is taken but does not fit and is greyed.
    m_takenBefore.assign(m_converted.size(), -1);
    int taken = 0;
    for (std::size_t row = 0; row < m_converted.size(); ++row) {
        if (m_checked[row] && m_converted[row].refusals.isEmpty())
            m_takenBefore[row] = taken++;
    }
}

QList<CharacterRecord> CsvPreviewModel::accepted() const
{
    QList<CharacterRecord> characters;
    for (std::size_t row = 0; row < m_converted.size(); ++row) {
        // Rows past the roster's places are included here; the window and the command cap them.
        if (m_takenBefore[row] >= 0)
            characters << m_converted[row].character;
    }
    return characters;
}

int CsvPreviewModel::refusedCount() const
{
    // Refused rows are counted whether or not they are checked.
    return int(std::count_if(m_converted.begin(), m_converted.end(),
                             [](const CsvCharacters::Row &row) { return !row.refusals.isEmpty(); }));
}

int CsvPreviewModel::leftOutCount() const
{
    int leftOut = 0;
    for (std::size_t row = 0; row < m_converted.size(); ++row)
        leftOut += !m_checked[row] && m_converted[row].refusals.isEmpty() ? 1 : 0;
    return leftOut;
}

int CsvPreviewModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_converted.size());
}

int CsvPreviewModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_fields.size());
}

const CsvCharacters::Refusal *CsvPreviewModel::refusal(int row, Field field) const
{
    // If a field has more than one refusal, the first one found is returned.
    for (const CsvCharacters::Refusal &refusal : m_converted.at(std::size_t(row)).refusals) {
        if (refusal.field == field)
            return &refusal;
    }
    return nullptr;
}

bool CsvPreviewModel::isTaken(int row) const
{
    return m_takenBefore.at(std::size_t(row)) >= 0;
}

bool CsvPreviewModel::fits(int row) const
{
    const int before = m_takenBefore.at(std::size_t(row));
    // A row that is not taken, with value -1, never fits, so unchecked and refused rows are greyed
    // as well.
    return before >= 0 && before < m_places;
}

QString CsvPreviewModel::fileText(int row, Field field) const
{
    // For an unmapped field the column is out of range, and QList::value then gives an empty
    // string.
    return RosterCsvReader::cellText(m_rows.at(row).value(m_mapping.column(field)));
}

QString CsvPreviewModel::hint(int row, Field field) const
{
    // Only attributes and powers have entry form hints; every other field gives an empty hint.
    if (isAttribute(field))
        return EntryHints::hintFor(EntryHints::Kind::Attribute, fileText(row, field));
    if (isPower(field))
        return EntryHints::hintFor(EntryHints::Kind::Power, fileText(row, field));
    return {};
}

QVariant CsvPreviewModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const int row = index.row();
    const Field field = m_fields.at(index.column());
    const CsvCharacters::Refusal *refused = refusal(row, field);
    const bool checked = m_checked.at(std::size_t(row));
    switch (role) {
    case Qt::DisplayRole: {
        // A refused value shows as the file has it.
        const QString text = refused ? fileText(row, field)
                                     : CsvCharacters::fieldText(m_converted.at(std::size_t(row)).character, field);
        return shortened(text);
    }
    case Qt::CheckStateRole:
        if (index.column() != 0)
            return {};
        return checked ? Qt::Checked : Qt::Unchecked;
    // The tips are chosen in this order: the refusal of this cell; a refusal elsewhere in the row;
    // why the row is unchecked; no room left; the entry form's hint; a long text shown whole.
    case Qt::ToolTipRole: {
        if (refused)
            return refused->reason;
        if (!m_converted.at(std::size_t(row)).refusals.isEmpty())
            return tr("Left out: another value of this row would be refused.");
        if (!checked) {
            const QString why = m_guessedOut.value(row);
            // A row the user unchecked has no guessed reason, so it gets the plain "unchecked"
            // tip.
            return why.isEmpty() ? tr("Left out: unchecked.") : why;
        }
        if (!fits(row))
            return tr("No room: the roster's 101 places are full.");
        const QString entryHint = hint(row, field);
        if (!entryHint.isEmpty())
            return entryHint;
        // Long texts, a bio say, show whole here.
        const QString text = CsvCharacters::fieldText(m_converted.at(std::size_t(row)).character, field);
        // A tip appears only when the cell lost something, because the text was longer than 200
        // characters or had line breaks flattened.
        return text.size() > ShownLength || text.contains(u'\n') ? QVariant(tipOf(text)) : QVariant();
    }
    case Qt::BackgroundRole:
        if (refused)
            return QBrush(QColor(255, 205, 205));
        // The lighter hint colour appears only on checked rows, so a row the user left out is not
        // flagged.
        if (checked && !hint(row, field).isEmpty())
            return QBrush(QColor(255, 240, 190));
        return {};
    case Qt::ForegroundRole:
        if (refused)
            return QBrush(QColor(140, 0, 0));
        // Dark red for a refused value wins over the grey of rows that are not taken or do not
        // fit.
        return fits(row) ? QVariant() : QBrush(QColor(128, 128, 128));
    default:
        return {};
    }
}

bool CsvPreviewModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // Only the check box in column 0 can be edited; every other edit is refused.
    if (!index.isValid() || index.column() != 0 || role != Qt::CheckStateRole)
        return false;
    m_checked[std::size_t(index.row())] = value.value<Qt::CheckState>() == Qt::Checked;
    // Checking or unchecking one row shifts the positions of every taken row after it, so all
    // positions are counted again.
    countTaken();
    // Greying and tips of every later row may change with the count.
    emit dataChanged(this->index(0, 0), this->index(rowCount() - 1, columnCount() - 1));
    // The window shows its summary again on this signal.
    emit choiceChanged();
    return true;
}

Qt::ItemFlags CsvPreviewModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (index.isValid() && index.column() == 0)
        flags |= Qt::ItemIsUserCheckable;
    return flags;
}

QVariant CsvPreviewModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return CsvCharacters::shownFieldName(m_fields.at(section));
    // Rows are numbered from one within the preview, counting from under the chosen header row,
    // not by their line in the file.
    return section + 1;
}
