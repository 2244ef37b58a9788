#pragma once

#include "model/CharacterRecord.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QHash>
#include <QList>
#include <QSqlDatabase>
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
// of each record they name (HistoryTimeline::fieldNames() order, as texts).
struct HistoryContents
{
    QList<HistorySave> saves;
    QHash<qint64, QStringList> values;
    // Each record's content but its name, as a hash: two records alike in
    // everything else are a rename.
    QHash<qint64, QByteArray> likeness;
};

// The history of one save set: the file NAME.txt.history beside it, an
// SQLite database that keeps every save. A save lists its characters'
// records, and each record is stored once by its content, so a character
// unchanged since an earlier save takes no new space. The file refers to
// nothing outside itself.
//
// The file may come from elsewhere with its set, so it is input: its
// connection runs with SQLite's defensive settings, and a file whose schema
// holds anything this program did not write is never written. Every
// SaveHistory of one file in the process shares one connection: a second
// connection, or any other opening of the file, would drop SQLite's locks on
// it when closed. Once limitOnWindowThread() was called, an operation on
// the application's main thread is cut short after WindowLimitMs
// (wasCutShort() then says so, and nothing was changed).
//
// Failures are values: a sentence fragment saying why ("party.txt.history
// is damaged (...)"), for the caller to put in its own message. A file that
// is damaged or comes from a newer Kestrin is never changed; one that
// cannot be written is read as it is.
class SaveHistory
{
    Q_DECLARE_TR_FUNCTIONS(SaveHistory)

public:
    // The schema this program writes, kept in PRAGMA user_version.
    static constexpr int SchemaVersion = 2;
    // How long an operation may hold the window's thread.
    static constexpr int WindowLimitMs = 100;

    static QString pathFor(const QString &saveSetPath);

    explicit SaveHistory(QString path);
    ~SaveHistory();
    SaveHistory(const SaveHistory &) = delete;
    SaveHistory &operator=(const SaveHistory &) = delete;

    const QString &path() const { return m_path; }
    // From the file system, without opening the file.
    qint64 fileSize() const;
    // Whether the file is read as it is, since it cannot be written; known
    // once it was opened.
    bool isReadOnly() const { return m_readOnly; }
    void limitOnWindowThread() { m_limited = true; }
    // Whether the last operation failed only for taking longer than the
    // window's thread may wait; run again off it, it may succeed.
    bool wasCutShort() const { return m_budget.cutShort; }

    // The connection serves the thread that opened it. For work the window's
    // thread waits for, that thread lets it go and the working thread takes
    // it, then the other way round.
    void letThreadGo();
    void takeThread();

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

    // What an operation may take: checked by SQLite's progress and busy
    // handlers on the shared connection.
    struct Budget
    {
        QDeadlineTimer interruptAt;
        QDeadlineTimer waitUntil;
        bool onWindowThread = false;
        bool cutShort = false;
    };

private:
    enum class Opening { MayCreate, ExistingOnly };
    enum class Access { Read, Write };

    // work run on the open file within this thread's budget; when the file
    // cannot be opened, why.
    template <typename Result, typename Work>
    Result operation(Opening opening, Work work);
    std::optional<QString> open(Opening opening);
    void release();
    // Starts a transaction and checks the file's schema in it: the version
    // found (0: an empty file), or why the file is left alone.
    std::variant<int, QString> begin(Access access);
    void rollback();
    std::optional<QString> createSchema();
    // Starts a write: the schema made in an empty file, a first version's
    // file migrated to this one.
    std::optional<QString> beginWrite();
    std::optional<QString> migrate();
    // The id of the record with c's content, added when there is none.
    std::variant<qint64, QString> addRecord(const CharacterRecord &c);
    // A save listing these records; saveId 0 takes the next id.
    std::optional<QString> addSave(qint64 saveId, const QDateTime &time, const QString &fileName,
                                   const QList<qint64> &recordIds);
    std::optional<QString> recordNow(const QList<CharacterRecord> &characters, const QString &fileName,
                                     const QDateTime &time);
    std::variant<HistoryContents, QString> readNow();
    std::variant<CharacterRecord, QString> characterNow(qint64 recordId);
    std::variant<QList<CharacterRecord>, QString> rosterNow(qint64 saveId);
    std::optional<QString> forgetNow(qint64 saveId);
    QString shownName() const;
    QString failure(const QString &what, const QString &detail) const;

    QString m_path;
    QString m_connection;
    // The shared connection, once this object has taken its part in it.
    QSqlDatabase m_db;
    bool m_readOnly = false;
    bool m_limited = false;
    // The schema version found at the start of the current transaction.
    int m_version = 0;
    Budget m_budget;
    // The records this object last recorded, by name, with their ids: a save
    // that leaves a character unchanged need not encode, hash or look it up.
    struct KnownRecord
    {
        CharacterRecord record;
        qint64 id = 0;
    };
    QHash<QString, QList<KnownRecord>> m_known;
    // SQLite's count of changes by other connections, and the count of
    // removals through this connection, when m_known was made.
    qint64 m_dataVersion = -1;
    qint64 m_removals = -1;
};
