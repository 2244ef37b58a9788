// The import window's preview of the rows as characters.

#include "csvimport/CsvPreviewModel.h"

#include "persistence/RosterCsvReader.h"

#include <QBrush>
#include <QColor>

using CsvCharacters::Field;

namespace {

// A cell shows the start of a long text on one line; the preview needs no
// more, and a million characters would take seconds to lay out.
constexpr qsizetype ShownLength = 200;

QString shortened(const QString &text)
{
    QString shown = text.left(ShownLength);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    shown.replace(u'\n', u' ');
    shown.replace(u'\r', u' ');
    return text.size() > ShownLength ? shown + QStringLiteral("…") : shown;
}

} // namespace

CsvPreviewModel::CsvPreviewModel(QList<QStringList> rows, int places, QObject *parent)
    : QAbstractTableModel(parent), m_rows(std::move(rows)), m_places(places)
{
}

void CsvPreviewModel::setMapping(const CsvCharacters::Mapping &mapping)
{
    beginResetModel();
    m_mapping = mapping;
    m_fields.clear();
    // The name shows always: a row without one is left out.
    for (int f = 0; f < CsvCharacters::FieldCount; ++f) {
        if (Field(f) == Field::Name || mapping.column(Field(f)) != CsvCharacters::NoColumn)
            m_fields << Field(f);
    }
    m_converted.clear();
    m_converted.reserve(std::size_t(m_rows.size()));
    m_acceptedBefore.clear();
    m_refusedCount = 0;
    int accepted = 0;
    for (const QStringList &row : std::as_const(m_rows)) {
        m_converted.push_back(CsvCharacters::convert(row, mapping));
        if (m_converted.back().refusals.isEmpty()) {
            m_acceptedBefore.push_back(accepted++);
        } else {
            m_acceptedBefore.push_back(-1);
            ++m_refusedCount;
        }
    }
    endResetModel();
}

QList<CharacterRecord> CsvPreviewModel::accepted() const
{
    QList<CharacterRecord> characters;
    for (const CsvCharacters::Row &row : m_converted) {
        if (row.refusals.isEmpty())
            characters << row.character;
    }
    return characters;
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
    for (const CsvCharacters::Refusal &refusal : m_converted.at(std::size_t(row)).refusals) {
        if (refusal.field == field)
            return &refusal;
    }
    return nullptr;
}

bool CsvPreviewModel::fits(int row) const
{
    const int before = m_acceptedBefore.at(std::size_t(row));
    return before >= 0 && before < m_places;
}

QVariant CsvPreviewModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const int row = index.row();
    const Field field = m_fields.at(index.column());
    const CsvCharacters::Refusal *refused = refusal(row, field);
    switch (role) {
    case Qt::DisplayRole: {
        // A refused value shows as the file has it.
        const QString text = refused
            ? RosterCsvReader::cellText(m_rows.at(row).value(m_mapping.column(field)))
            : CsvCharacters::fieldText(m_converted.at(std::size_t(row)).character, field);
        return shortened(text);
    }
    case Qt::ToolTipRole:
        if (refused)
            return refused->reason;
        if (m_acceptedBefore.at(std::size_t(row)) < 0)
            return QStringLiteral("Left out: another value of this row would be refused.");
        if (!fits(row))
            return QStringLiteral("No room: the roster's 101 places are full.");
        return {};
    case Qt::BackgroundRole:
        return refused ? QBrush(QColor(255, 205, 205)) : QVariant();
    case Qt::ForegroundRole:
        if (refused)
            return QBrush(QColor(140, 0, 0));
        return fits(row) ? QVariant() : QBrush(QColor(128, 128, 128));
    default:
        return {};
    }
}

QVariant CsvPreviewModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return CsvCharacters::fieldName(m_fields.at(section));
    return section + 1;
}
