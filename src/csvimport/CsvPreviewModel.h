#pragma once

#include "persistence/CsvCharacters.h"

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>

#include <vector>

// The rows of a file as the characters they will become under a mapping of
// columns to fields: one column per mapped field, each value as it will be
// stored. A value the entry form would refuse is marked with the reason; its
// row, and the rows past the places left in the roster, are greyed.
class CsvPreviewModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    CsvPreviewModel(QList<QStringList> rows, int places, QObject *parent = nullptr);

    void setMapping(const CsvCharacters::Mapping &mapping);

    // The characters of the rows without refused values, in file order.
    QList<CharacterRecord> accepted() const;
    int refusedCount() const { return m_refusedCount; }
    int places() const { return m_places; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    // The refusal of the field in the row, or null.
    const CsvCharacters::Refusal *refusal(int row, CsvCharacters::Field field) const;
    bool fits(int row) const;

    QList<QStringList> m_rows;
    int m_places;
    CsvCharacters::Mapping m_mapping;
    QList<CsvCharacters::Field> m_fields;
    std::vector<CsvCharacters::Row> m_converted;
    // For each row without refusals, how many such rows come before it; -1
    // for the others.
    std::vector<int> m_acceptedBefore;
    int m_refusedCount = 0;
};
