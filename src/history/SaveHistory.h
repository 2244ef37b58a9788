#pragma once

#include "model/CharacterRecord.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <variant>

// A character as a save lists it: its name and the record it had.
struct HistoryCharacter
{
    QString name;
    qint64 recordId = 0;
};

// One recorded save: when, to which set, and its characters in roster order.
struct HistorySave
{
    qint64 id = 0;
    QDateTime time;
    QString fileName;
    QList<HistoryCharacter> characters;
};

// What the History window reads: every save, oldest first, and the values
// of each record they name (HistoryTimeline::FieldNames order, as texts).
struct HistoryContents
{
    QList<HistorySave> saves;
    QHash<qint64, QStringList> values;
};

// The history of one save set: the file NAME.txt.history beside it, an
// SQLite database that keeps every save. A save lists its characters'
// records, and each record is stored once by its content, so a character
// unchanged since an earlier save takes no new space. The file refers to
// nothing outside itself.
//
// Failures are values: a sentence fragment saying why ("party.txt.history
// is damaged (...)"), for the caller to put in its own message. A file that
// is damaged or comes from a newer Kestrin is never changed.
class SaveHistory
{
public:
    // The schema this program writes, kept in PRAGMA user_version.
    static constexpr int SchemaVersion = 1;

    static QString pathFor(const QString &saveSetPath);

    explicit SaveHistory(QString path);
    ~SaveHistory();
    SaveHistory(const SaveHistory &) = delete;
    SaveHistory &operator=(const SaveHistory &) = delete;

    const QString &path() const { return m_path; }
    qint64 fileSize() const;

    // Adds a save of these characters to the set called fileName, made at
    // time, in one transaction; creates the file when there is none.
    std::optional<QString> record(const QList<CharacterRecord> &characters, const QString &fileName,
                                  const QDateTime &time);

    // Every save; no saves when there is no file yet. Never creates one.
    std::variant<HistoryContents, QString> read();
    // The whole record of one character of a save.
    std::variant<CharacterRecord, QString> character(qint64 recordId);
    // The whole roster of a save, in its order.
    std::variant<QList<CharacterRecord>, QString> roster(qint64 saveId);
    // Removes the saves older than saveId and the records only they listed,
    // then gives the space back to the file system.
    std::optional<QString> forgetOlderThan(qint64 saveId);

private:
    enum class Opening { MayCreate, ExistingOnly };

    std::optional<QString> open(Opening opening);
    std::optional<QString> createSchema();
    QString shownName() const;
    QString failure(const QString &what, const QString &detail) const;

    QString m_path;
    QString m_connection;
    bool m_ready = false;
    // An empty file opened for reading gets its tables at the first record.
    bool m_hasSchema = false;
    // The records this object last recorded, by name, with their ids: a save
    // that leaves a character unchanged need not encode, hash or look it up.
    struct KnownRecord
    {
        CharacterRecord record;
        qint64 id = 0;
    };
    QHash<QString, QList<KnownRecord>> m_known;
    // SQLite's count of changes by other connections when m_known was made.
    qint64 m_dataVersion = -1;
};
