#pragma once

#include "persistence/CsvCharacters.h"

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>

#include <vector>

// The rows of a file under its header row as the characters they will
// become under a mapping of columns to fields: one column per mapped field
// (the name always), each value as it will be stored. Each row has a check
// box in its first column: rows that repeat the header, have no name or
// read as a total are unchecked at first, and unchecked rows are left out.
// A value the entry form would refuse is marked with the reason and leaves
// its row out; a value the form takes but that is no number or rank word
// is marked more lightly with the entry form's hint. Rows left out, and
// rows past the places left in the roster, are greyed.
class CsvPreviewModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    CsvPreviewModel(QList<QStringList> rows, int places, QObject *parent = nullptr);

    // A new header row, with the rows under it, and the mapping guessed for
    // it; which rows are left out is guessed anew.
    void setRows(QStringList header, QList<QStringList> rows, const CsvCharacters::Mapping &mapping);
    void setMapping(const CsvCharacters::Mapping &mapping);
    const CsvCharacters::Mapping &mapping() const { return m_mapping; }

    // The characters of the rows checked and without refused values, in
    // file order.
    QList<CharacterRecord> accepted() const;
    // Rows with a refused value.
    int refusedCount() const;
    // Rows without one that are unchecked.
    int leftOutCount() const;
    int places() const { return m_places; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

signals:
    // Rows were checked or unchecked.
    void choiceChanged();

private:
    // The refusal of the field in the row, or null.
    const CsvCharacters::Refusal *refusal(int row, CsvCharacters::Field field) const;
    bool isTaken(int row) const;
    bool fits(int row) const;
    // The text of the row's cell for the field, as the file has it.
    QString fileText(int row, CsvCharacters::Field field) const;
    // The entry form's hint for a value it takes as it stands, or empty.
    QString hint(int row, CsvCharacters::Field field) const;
    void convertRows();
    void countTaken();

    QStringList m_header;
    QList<QStringList> m_rows;
    int m_places;
    CsvCharacters::Mapping m_mapping;
    QList<CsvCharacters::Field> m_fields;
    std::vector<CsvCharacters::Row> m_converted;
    std::vector<bool> m_checked;
    // Why each row was guessed out; empty for a row guessed in.
    QStringList m_guessedOut;
    // For each row taken, how many taken rows come before it; -1 for the
    // others.
    std::vector<int> m_takenBefore;
};
