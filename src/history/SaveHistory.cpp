// The history file beside a save set: recording, reading, forgetting.

#include "history/SaveHistory.h"

#include "history/RecordBytes.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QScopeGuard>
#include <QThread>
#include <QUrl>
#include <QVariant>
#include <QtEndian>

#include <sqlite3.h>

#include <limits>

#include <unistd.h>

namespace {

// This is Qt's name for its SQLite driver, used both to check that the driver is there and to add
// connections.
const QString Driver = QStringLiteral("QSQLITE");
// Another running copy may be writing the same history: off the window's
// thread, wait for it this long.
constexpr int BusyWaitMs = 3000;
// The driver's own properties carry what every user of a shared connection
// must see, whichever copy of this library it runs in.
const char *const UsersProperty = "kestrinHistoryUsers";
// This is a counter that forgetNow() raises on the shared driver. recordNow() compares it with
// m_removals to learn that another user of the connection removed records.
const char *const RemovalsProperty = "kestrinHistoryRemovals";

// The schema this program writes. A person with sqlite3 can read it: who
// was in a save is its rows of save_characters, and every text is text.
const QString CreateSaves = QStringLiteral("CREATE TABLE saves(id INTEGER PRIMARY KEY, time INTEGER NOT NULL,"
                                           " file TEXT NOT NULL)");
// A record is stored once by its content (hash); likeness is the hash of
// the record without its name, which tells a rename. An attribute with no
// value is NULL.
const QString CreateRecords = QStringLiteral(
    "CREATE TABLE records(id INTEGER PRIMARY KEY, hash BLOB NOT NULL UNIQUE, likeness BLOB NOT NULL,"
    " name TEXT NOT NULL, psyche TEXT, strength TEXT, endurance TEXT, warfare TEXT,"
    " luck INTEGER NOT NULL, moon_stones INTEGER NOT NULL, points_in_reserve INTEGER NOT NULL,"
    " pattern INTEGER NOT NULL, logrus INTEGER NOT NULL, trump INTEGER NOT NULL, shape_shift INTEGER NOT NULL,"
    " power_words INTEGER NOT NULL, sorcery INTEGER NOT NULL, conjuration INTEGER NOT NULL,"
    " picture TEXT NOT NULL, bio TEXT NOT NULL)");
// Positions run 1, 2, 3 with no gaps; characterNow() treats any other run as damage.
const QString CreateSubplots = QStringLiteral(
    "CREATE TABLE subplots(record INTEGER NOT NULL REFERENCES records(id), position INTEGER NOT NULL,"
    " name TEXT NOT NULL, text TEXT NOT NULL, PRIMARY KEY(record, position)) WITHOUT ROWID");
// Positions start at 1, because addSave() adds 1 to each list index.
const QString CreateSaveCharacters = QStringLiteral(
    "CREATE TABLE save_characters(save INTEGER NOT NULL REFERENCES saves(id), position INTEGER NOT NULL,"
    " record INTEGER NOT NULL REFERENCES records(id), PRIMARY KEY(save, position)) WITHOUT ROWID");
// Forgetting saves looks up which records a save still lists.
const QString CreateRecordIndex =
    QStringLiteral("CREATE INDEX save_characters_by_record ON save_characters(record)");

// The first version: a save's record ids packed in one value, each
// record's whole content in one. Read as it is; migrated on the first write.
const QString CreateSavesV1 =
    QStringLiteral("CREATE TABLE saves(id INTEGER PRIMARY KEY, time INTEGER NOT NULL, file TEXT NOT NULL,"
                   " characters BLOB NOT NULL)");
// The data column holds RecordBytes::encode() of the whole record. The other columns serve lists,
// and data serves a whole character or a migration.
const QString CreateRecordsV1 =
    QStringLiteral("CREATE TABLE records(id INTEGER PRIMARY KEY, hash BLOB NOT NULL UNIQUE, name TEXT NOT NULL,"
                   " psyche TEXT, strength TEXT, endurance TEXT, warfare TEXT,"
                   " luck INTEGER, moon_stones INTEGER, points_in_reserve INTEGER,"
                   " pattern INTEGER, logrus INTEGER, trump INTEGER, shape_shift INTEGER,"
                   " power_words INTEGER, sorcery INTEGER, conjuration INTEGER, data BLOB NOT NULL)");

// An object of the schema as sqlite_schema lists it: type, name and the
// statement that made it (none for the index a UNIQUE column makes).
struct SchemaObject
{
    QString type;
    QString name;
    QString sql;
    // The defaulted equality compares all three fields, so a table whose CREATE text differs from
    // ours counts as changed.
    friend bool operator==(const SchemaObject &, const SchemaObject &) = default;
};

// Everything the schema of a version holds, and nothing else.
const QList<SchemaObject> &schemaObjects(int version)
{
    const QString table = QStringLiteral("table");
    const QString index = QStringLiteral("index");
    // This is the index SQLite makes for the UNIQUE hash column. Its sql column is NULL, which
    // reads as an empty text and so equals the QString() here.
    const SchemaObject hashIndex{index, QStringLiteral("sqlite_autoindex_records_1"), QString()};
    static const QList<SchemaObject> first{{table, QStringLiteral("saves"), CreateSavesV1},
                                           {table, QStringLiteral("records"), CreateRecordsV1},
                                           hashIndex};
    static const QList<SchemaObject> current{{table, QStringLiteral("saves"), CreateSaves},
                                             {table, QStringLiteral("records"), CreateRecords},
                                             hashIndex,
                                             {table, QStringLiteral("subplots"), CreateSubplots},
                                             {table, QStringLiteral("save_characters"), CreateSaveCharacters},
                                             {index, QStringLiteral("save_characters_by_record"), CreateRecordIndex}};
    // Every version but 1 is checked against the current schema.
    return version == 1 ? first : current;
}

// The first version packs a save's ids as little-endian 8-byte integers. For example, 24 bytes
// give 3 ids and an empty value gives none. A length that is not a multiple of 8 cannot be such a
// list.
std::optional<QList<qint64>> unpackIds(const QByteArray &bytes)
{
    if (bytes.size() % sizeof(qint64) != 0)
        return std::nullopt;
    QList<qint64> ids(bytes.size() / qsizetype(sizeof(qint64)));
    for (qsizetype i = 0; i < ids.size(); ++i)
        ids[i] = qFromLittleEndian<qint64>(bytes.constData() + i * sizeof(qint64));
    return ids;
}

QByteArray contentHash(const QByteArray &bytes)
{
    // SHA-256 over RecordBytes, in which equal records give equal bytes, so equal records find the
    // same row through the UNIQUE hash.
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

// Qt binds a null text as NULL; an empty one is a text all the same.
QString nonNull(const QString &text)
{
    // Most text columns are NOT NULL, so a null text would fail the insert.
    return text.isNull() ? QStringLiteral("") : text;
}

QVariant attributeValue(const Attribute &attribute)
{
    // An attribute without a value binds as a typed null QString, which is stored as NULL. One
    // with an empty text binds as "", so the two stay apart in the table.
    return attribute.hasValue() ? QVariant(nonNull(attribute.text())) : QVariant(QMetaType::fromType<QString>());
}

// One connection per file: named by the file's place, with its folder's
// links resolved, so that two ways of naming one file meet.
QString connectionNameFor(const QString &path)
{
    const QFileInfo file(path);
    const QString folder = QFileInfo(file.absolutePath()).canonicalFilePath();
    // canonicalFilePath() is empty when the folder does not exist; the absolute path then names
    // the connection instead.
    return QStringLiteral("kestrin-history:")
        + (folder.isEmpty() ? file.absoluteFilePath() : folder + u'/' + file.fileName());
}

// The driver hands out its native handle in a QVariant. Any type other than "sqlite3*" gives
// nullptr, which open() treats as failure.
sqlite3 *handleOf(const QSqlDatabase &db)
{
    const QVariant handle = db.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(handle.constData());
}

// SQLite's settings for a file from elsewhere: its schema may not run
// functions with side effects, define triggers or views that run, load
// extensions, or write the schema's own tables.
bool defend(sqlite3 *handle)
{
    int ignored = 0;
    // The && chain stops at the first setting SQLite refuses, and any refusal fails the whole
    // open.
    return sqlite3_db_config(handle, SQLITE_DBCONFIG_DEFENSIVE, 1, &ignored) == SQLITE_OK
        && sqlite3_db_config(handle, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, &ignored) == SQLITE_OK
        && sqlite3_db_config(handle, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, &ignored) == SQLITE_OK
        && sqlite3_db_config(handle, SQLITE_DBCONFIG_ENABLE_VIEW, 0, &ignored) == SQLITE_OK
        && sqlite3_db_config(handle, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0, &ignored) == SQLITE_OK;
}

// A non-zero return makes SQLite abandon the running statement with an interrupt. cutShort records
// that the deadline, not a fault in the file, ended it.
int onProgress(void *context)
{
    auto *budget = static_cast<SaveHistory::Budget *>(context);
    if (!budget->interruptAt.hasExpired())
        return 0;
    budget->cutShort = true;
    return 1;
}

// Returning 1 makes SQLite try the lock again after a 2 ms sleep, and returning 0 hands
// SQLITE_BUSY to the statement. Only the window thread marks that as cut short; elsewhere, the
// BusyWaitMs wait simply ran out.
int onBusy(void *context, int)
{
    auto *budget = static_cast<SaveHistory::Budget *>(context);
    if (budget->waitUntil.hasExpired()) {
        budget->cutShort = budget->onWindowThread;
        return 0;
    }
    QThread::msleep(2);
    return 1;
}

SaveHistory::Budget budgetHere(bool limited)
{
    SaveHistory::Budget budget;
    const QCoreApplication *app = QCoreApplication::instance();
    // Only a limited object on the application's own thread gets a deadline; without an
    // application, no thread counts as the window's.
    budget.onWindowThread = limited && app && QThread::currentThread() == app->thread();
    if (budget.onWindowThread) {
        // On the window thread, statement run time and lock waiting share one WindowLimitMs
        // deadline. Elsewhere, statements are never interrupted and only the lock wait is bounded.
        budget.interruptAt.setRemainingTime(SaveHistory::WindowLimitMs);
        budget.waitUntil = budget.interruptAt;
    } else {
        budget.interruptAt = QDeadlineTimer(QDeadlineTimer::Forever);
        budget.waitUntil.setRemainingTime(BusyWaitMs);
    }
    return budget;
}

bool mayWrite(const QString &path)
{
    // This is the POSIX access() check, which tests against the real user's permissions and
    // returns 0 when writing is allowed.
    return ::access(QFile::encodeName(path).constData(), W_OK) == 0;
}

} // namespace

QString SaveHistory::pathFor(const QString &saveSetPath)
{
    // For example, a save set "roster.txt" has the history "roster.txt.history".
    return saveSetPath + QStringLiteral(".history");
}

// The connection name is fixed here from the path, so each object for the same file meets the same
// shared connection.
SaveHistory::SaveHistory(QString path) : m_path(std::move(path)), m_connection(connectionNameFor(m_path)) {}

SaveHistory::~SaveHistory()
{
    // Each object counts as one user of the shared connection until released.
    release();
}

qint64 SaveHistory::fileSize() const
{
    // Saves not yet folded in from the log take room in it.
    return QFileInfo(m_path).size() + QFileInfo(m_path + QStringLiteral("-wal")).size();
}

QString SaveHistory::shownName() const
{
    return QFileInfo(m_path).fileName();
}

// The result reads as "name what (detail)"; both what and detail are expected to be translated
// already.
QString SaveHistory::failure(const QString &what, const QString &detail) const
{
    return tr("%1 %2 (%3)").arg(shownName(), what, detail);
}

// Driver objects have thread affinity. Moving the driver to no thread lets another thread pull it
// with takeThread(), and this must be called on the old thread before that.
void SaveHistory::letThreadGo()
{
    if (m_db.isValid())
        m_db.driver()->moveToThread(nullptr);
}

void SaveHistory::takeThread()
{
    if (m_db.isValid())
        m_db.driver()->moveToThread(QThread::currentThread());
}

// The user count lives on the shared driver, so the last object to release closes and removes the
// connection. m_db and the local db are emptied first because removeDatabase() expects no
// QSqlDatabase still to refer to the connection.
void SaveHistory::release()
{
    if (!m_db.isValid())
        return;
    QSqlDatabase db = std::exchange(m_db, QSqlDatabase());
    const int users = db.driver()->property(UsersProperty).toInt() - 1;
    db.driver()->setProperty(UsersProperty, users);
    if (users <= 0) {
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_connection);
    }
}

std::optional<QString> SaveHistory::open(Opening opening)
{
    const QFileInfo file(m_path);
    // An existing folder or other non-file is refused before SQLite sees it.
    if (file.exists() && !file.isFile())
        return tr("%1 is not a file").arg(shownName());
    if (!m_db.isValid()) {
        if (!QSqlDatabase::isDriverAvailable(Driver))
            return tr("Qt's SQLite driver is not installed");
        // If another object for the same file already added the connection, it is reused unopened
        // (open = false) rather than added twice.
        m_db = QSqlDatabase::contains(m_connection) ? QSqlDatabase::database(m_connection, false)
                                                    : QSqlDatabase::addDatabase(Driver, m_connection);
        if (!m_db.isValid())
            return failure(tr("could not be opened"), tr("it is in use elsewhere in Kestrin"));
        // This runs only when m_db was invalid, so each object raises the count once and release()
        // lowers it once.
        m_db.driver()->setProperty(UsersProperty, m_db.driver()->property(UsersProperty).toInt() + 1);
    }
    // The connection may already be open through another object, so its read-only state is read
    // from the options that object set, and both agree.
    if (m_db.isOpen()) {
        m_readOnly = m_db.connectOptions().contains(QStringLiteral("QSQLITE_OPEN_READONLY"));
        return std::nullopt;
    }
    // With MayCreate, opening below lets SQLite make the missing file.
    if (!file.exists() && opening == Opening::ExistingOnly)
        return tr("%1 does not exist").arg(shownName());

    // A file that cannot be written is read as it is. Write-ahead logging
    // keeps its index in NAME.txt.history-shm: where the folder cannot take
    // that file, nothing can change the history but its owner, and SQLite
    // reads the file as it is without one.
    const bool folderWritable = mayWrite(file.absolutePath());
    // A file that does not exist yet is never read-only. For example, a writable file in a folder
    // that cannot be written opens immutable.
    m_readOnly = file.exists() && (!mayWrite(m_path) || !folderWritable);
    if (m_readOnly) {
        QUrl url = QUrl::fromLocalFile(file.absoluteFilePath());
        // With mode=ro SQLite still locks and sees other writers; immutable=1 takes no locks and
        // assumes the file never changes, which spares it the -shm file it could not create.
        url.setQuery(folderWritable ? QStringLiteral("mode=ro") : QStringLiteral("immutable=1"));
        m_db.setDatabaseName(url.toString(QUrl::FullyEncoded));
        m_db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI"));
    } else {
        m_db.setDatabaseName(m_path);
        m_db.setConnectOptions(QString());
    }
    if (!m_db.open())
        return failure(tr("could not be opened"), m_db.lastError().text());
    sqlite3 *handle = handleOf(m_db);
    // The connection is closed again at once if the defensive settings cannot be applied, so
    // nothing is read from the file without them.
    if (!handle || !defend(handle)) {
        m_db.close();
        return failure(tr("could not be opened"), tr("SQLite refused its safe settings"));
    }
    // This setting is only given to a connection that may write.
    if (!m_readOnly) {
        // A history of this program's own, or a new one; see createSchema().
        QSqlQuery(m_db).exec(QStringLiteral("PRAGMA synchronous = NORMAL"));
    }
    return std::nullopt;
}

template <typename Result, typename Work>
Result SaveHistory::operation(Opening opening, Work work)
{
    // The budget is set anew for each public operation, so every deadline counts from that
    // operation's start.
    m_budget = budgetHere(m_limited);
    if (std::optional<QString> problem = open(opening))
        return *problem;
    // Both handlers point at the member m_budget, which outlives the work. The guard takes them
    // off on every return, so later users of the shared connection are not bound to this object's
    // deadlines.
    sqlite3 *handle = handleOf(m_db);
    // Every thousand steps of SQLite's machine, a look at the clock.
    sqlite3_progress_handler(handle, 1000, onProgress, &m_budget);
    sqlite3_busy_handler(handle, onBusy, &m_budget);
    const auto disarm = qScopeGuard([handle] {
        sqlite3_progress_handler(handle, 0, nullptr, nullptr);
        sqlite3_busy_handler(handle, nullptr, nullptr);
    });
    return work();
}

// This returns the schema version with a transaction left open, which the caller must end with
// COMMIT or rollback(), or a message with none open.
std::variant<int, QString> SaveHistory::begin(Access access)
{
    QSqlQuery query(m_db);
    // A write takes the file's write lock from the start, so that no other
    // copy can change the schema between its check and the write.
    if (!query.exec(access == Access::Write ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN"))) {
        // The mask takes an extended result code down to its primary code; for example,
        // SQLITE_CORRUPT_VTAB (267) & 0xff is SQLITE_CORRUPT (11).
        const int code = query.lastError().nativeErrorCode().toInt() & 0xff;
        const QString what = code == SQLITE_NOTADB || code == SQLITE_CORRUPT
            ? tr("is damaged and was left as it is")
            : access == Access::Write ? tr("could not be written")
                                      : tr("could not be read");
        return failure(what, query.lastError().text());
    }
    // From here on a transaction is open, so every failure rolls it back before returning its
    // message.
    const auto fail = [&](const QString &problem) -> std::variant<int, QString> {
        rollback();
        return problem;
    };
    const auto damaged = [&](const QString &detail) {
        return fail(failure(tr("is damaged and was left as it is"), detail));
    };
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next())
        return damaged(query.lastError().text());
    const int version = query.value(0).toInt();
    // A file from a newer schema is neither read nor changed.
    if (version > SchemaVersion)
        return fail(tr("%1 was written by a newer version of Kestrin and was left as it is").arg(shownName()));
    if (!query.exec(QStringLiteral("SELECT type, name, sql FROM sqlite_schema")))
        return damaged(query.lastError().text());
    QList<SchemaObject> found;
    while (query.next())
        found.append({query.value(0).toString(), query.value(1).toString(), query.value(2).toString()});
    query.finish();
    // An empty file, or one just made: it becomes a history only when
    // there is something to record.
    if (version == 0 && found.isEmpty()) {
        m_version = 0;
        return 0;
    }

    const QList<SchemaObject> &expected = schemaObjects(version);
    // Every table of that version must be present. Indexes are not required, but the loop below
    // refuses any object, extra or changed, that is not exactly one of ours.
    for (const SchemaObject &mine : expected) {
        if (mine.type != QStringLiteral("table"))
            continue;
        const bool present = std::any_of(found.cbegin(), found.cend(), [&](const SchemaObject &object) {
            return object.type == mine.type && object.name == mine.name;
        });
        if (!present)
            return damaged(tr("it has no table %1").arg(mine.name));
    }
    for (const SchemaObject &object : found) {
        if (expected.contains(object))
            continue;
        const bool ours = std::any_of(expected.cbegin(), expected.cend(),
                                      [&](const SchemaObject &mine) { return mine.name == object.name; });
        // "ours" means the name is one of ours while its type or statement differs, as with a
        // table altered by hand. For example, an added trigger reads as "a trigger NAME".
        const QString what = ours ? tr("a changed %1 %2") : tr("a %1 %2");
        return fail(tr("%1 holds %2 that Kestrin did not write and was left as it is")
                        .arg(shownName(), what.arg(object.type, object.name)));
    }
    // m_version is set only once every check has passed; the other methods choose their queries by
    // it.
    m_version = version;
    return version;
}

void SaveHistory::rollback()
{
    // The result is not checked; after a failed BEGIN or a COMMIT there is no transaction to end.
    QSqlQuery(m_db).exec(QStringLiteral("ROLLBACK"));
}

// This runs inside the write transaction begun by beginWrite(), so the tables and user_version are
// committed together or not at all.
std::optional<QString> SaveHistory::createSchema()
{
    QSqlQuery query(m_db);
    for (const QString &statement : {CreateSaves, CreateRecords, CreateSubplots, CreateSaveCharacters,
                                     CreateRecordIndex,
                                     QStringLiteral("PRAGMA user_version = %1").arg(SchemaVersion)}) {
        if (!query.exec(statement))
            return failure(tr("could not be written"), query.lastError().text());
    }
    m_version = SchemaVersion;
    return std::nullopt;
}

std::variant<qint64, QString> SaveHistory::addRecord(const CharacterRecord &c)
{
    // The hash covers the whole record, name included, so a renamed character gets a new row.
    const QByteArray hash = contentHash(RecordBytes::encode(c));
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("SELECT id FROM records WHERE hash = ?"));
    query.addBindValue(hash);
    if (!query.exec())
        return failure(tr("could not be written"), query.lastError().text());
    // A record already stored with this content is reused, so the records table never holds a
    // content twice.
    if (query.next())
        return query.value(0).toLongLong();
    query.finish();

    // The likeness hashes the record with an empty name. Two records that differ only in name
    // share it, which HistoryTimeline reads as a rename.
    CharacterRecord nameless = c;
    nameless.Name.clear();
    query.prepare(QStringLiteral(
        "INSERT INTO records(hash, likeness, name, psyche, strength, endurance, warfare, luck, moon_stones,"
        " points_in_reserve, pattern, logrus, trump, shape_shift, power_words, sorcery, conjuration, picture, bio)"
        " VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    query.addBindValue(hash);
    query.addBindValue(contentHash(RecordBytes::encode(nameless)));
    query.addBindValue(c.Name);
    for (const Attribute *attribute : {&c.Psyche, &c.Strength, &c.Endurance, &c.Warfare})
        query.addBindValue(attributeValue(*attribute));
    // This order must follow the column list above (luck, moon_stones, points_in_reserve, then the
    // powers), which differs from the field order in RecordBytes.
    for (qint16 number : {c.Luck, c.MoonStones, c.PointsInReserve, c.Pattern, c.Logrus, c.Trump, c.ShapeShift,
                          c.PowerWords, c.Sorcery, c.Conjuration})
        query.addBindValue(int(number));
    query.addBindValue(nonNull(c.ImageFile));
    query.addBindValue(nonNull(c.BioText));
    if (!query.exec())
        return failure(tr("could not be written"), query.lastError().text());
    // The id of the row just inserted is what the subplot rows and save_characters refer to.
    const qint64 id = query.lastInsertId().toLongLong();

    query.prepare(QStringLiteral("INSERT INTO subplots(record, position, name, text) VALUES(?, ?, ?, ?)"));
    // The count is clamped to 0 to MaxSubplots, so a negative count stores no subplots and an
    // oversize one stores only the maximum.
    const int subplots = qBound(0, int(c.SubplotCount), CharacterRecord::MaxSubplots);
    for (int k = 1; k <= subplots; ++k) {
        // The prepared statement is reused; each exec() consumes the bound values, so all four are
        // bound again on every pass.
        query.addBindValue(id);
        query.addBindValue(k);
        query.addBindValue(nonNull(c.SubplotNames[std::size_t(k)]));
        query.addBindValue(nonNull(c.SubplotText[std::size_t(k)]));
        if (!query.exec())
            return failure(tr("could not be written"), query.lastError().text());
    }
    return id;
}

std::optional<QString> SaveHistory::addSave(qint64 saveId, const QDateTime &time, const QString &fileName,
                                            const QList<qint64> &recordIds)
{
    QSqlQuery query(m_db);
    // A migration passes the old id so the save keeps it. A new save passes 0 and lets SQLite
    // choose the rowid, which comes after the largest id, so ordering by id is ordering by time of
    // recording.
    query.prepare(saveId > 0 ? QStringLiteral("INSERT INTO saves(id, time, file) VALUES(?, ?, ?)")
                             : QStringLiteral("INSERT INTO saves(time, file) VALUES(?, ?)"));
    if (saveId > 0)
        query.addBindValue(saveId);
    query.addBindValue(time.toMSecsSinceEpoch());
    query.addBindValue(fileName);
    if (!query.exec())
        return failure(tr("could not be written"), query.lastError().text());
    const qint64 id = saveId > 0 ? saveId : query.lastInsertId().toLongLong();
    query.prepare(QStringLiteral("INSERT INTO save_characters(save, position, record) VALUES(?, ?, ?)"));
    for (qsizetype position = 0; position < recordIds.size(); ++position) {
        query.addBindValue(id);
        query.addBindValue(qint64(position) + 1);
        query.addBindValue(recordIds.at(position));
        if (!query.exec())
            return failure(tr("could not be written"), query.lastError().text());
    }
    return std::nullopt;
}

std::optional<QString> SaveHistory::migrate()
{
    // Every save and record of the first version, read whole before its
    // tables go; a record that cannot be read leaves the file as it is.
    QSqlQuery query(m_db);
    // A forward-only query does not keep the rows it has passed, which matters for a large history
    // read whole.
    query.setForwardOnly(true);
    const auto damaged = [&](const QString &detail) { return failure(tr("is damaged and was left as it is"), detail); };
    // Everything is read and checked before anything is dropped. Any failure returns with the file
    // unchanged, and beginWrite() rolls back.
    if (!query.exec(QStringLiteral("SELECT id, data FROM records")))
        return damaged(query.lastError().text());
    QHash<qint64, CharacterRecord> records;
    while (query.next()) {
        std::optional<CharacterRecord> c = RecordBytes::decode(query.value(1).toByteArray());
        if (!c)
            return damaged(tr("a character cannot be read"));
        records.insert(query.value(0).toLongLong(), std::move(*c));
    }
    struct OldSave
    {
        qint64 id;
        QDateTime time;
        QString file;
        QList<qint64> records;
    };
    QList<OldSave> saves;
    if (!query.exec(QStringLiteral("SELECT id, time, file, characters FROM saves ORDER BY id")))
        return damaged(query.lastError().text());
    while (query.next()) {
        const std::optional<QList<qint64>> ids = unpackIds(query.value(3).toByteArray());
        if (!ids)
            return damaged(tr("a save's list of characters cannot be read"));
        for (qint64 id : *ids) {
            if (!records.contains(id))
                return damaged(tr("a save lists a character it does not hold"));
        }
        saves.append({query.value(0).toLongLong(), QDateTime::fromMSecsSinceEpoch(query.value(1).toLongLong()),
                      query.value(2).toString(), *ids});
    }
    query.finish();

    // Both drops happen inside the write transaction, so a later failure brings the old tables
    // back.
    for (const QString &statement : {QStringLiteral("DROP TABLE saves"), QStringLiteral("DROP TABLE records")}) {
        if (!query.exec(statement))
            return failure(tr("could not be written"), query.lastError().text());
    }
    if (std::optional<QString> problem = createSchema())
        return problem;
    // Records equal by content that the first version told apart become one.
    QHash<qint64, qint64> newIds;
    // Old ids are mapped rather than kept. Records that the first version stored apart but hash
    // the same get one new id, and the saves below are rewritten through newIds.
    for (auto record = records.cbegin(); record != records.cend(); ++record) {
        std::variant<qint64, QString> id = addRecord(record.value());
        if (const auto *problem = std::get_if<QString>(&id))
            return *problem;
        newIds.insert(record.key(), std::get<qint64>(id));
    }
    // The saves are replayed in id order with their old ids, times and files.
    for (const OldSave &save : saves) {
        QList<qint64> ids;
        for (qint64 id : save.records)
            ids.append(newIds.value(id));
        if (std::optional<QString> problem = addSave(save.id, save.time, save.file, ids))
            return problem;
    }
    return std::nullopt;
}

// After this, a write transaction is open on the current schema. On any error, no transaction is
// left: begin() rolls back its own failures, and this method rolls back those of creating or
// migrating.
std::optional<QString> SaveHistory::beginWrite()
{
    if (m_readOnly)
        return tr("%1 is read-only").arg(shownName());
    // The read-only check above comes first, so a file opened read-only never tries BEGIN
    // IMMEDIATE.
    const std::variant<int, QString> version = begin(Access::Write);
    if (const auto *problem = std::get_if<QString>(&version))
        return *problem;
    std::optional<QString> problem;
    if (m_version == 0)
        problem = createSchema();
    else if (m_version < SchemaVersion)
        problem = migrate();
    if (problem)
        rollback();
    return problem;
}

std::optional<QString> SaveHistory::record(const QList<CharacterRecord> &characters, const QString &fileName,
                                           const QDateTime &time)
{
    // MayCreate lets the first recorded save make the history file.
    return operation<std::optional<QString>>(Opening::MayCreate,
                                             [&] { return recordNow(characters, fileName, time); });
}

std::optional<QString> SaveHistory::recordNow(const QList<CharacterRecord> &characters, const QString &fileName,
                                              const QDateTime &time)
{
    // A missing file and an empty one both read as size 0; this is taken before beginWrite()
    // writes anything.
    const bool wasNew = QFileInfo(m_path).size() == 0;
    if (std::optional<QString> problem = beginWrite())
        return problem;

    QSqlQuery query(m_db);
    // m_known is cleared on failure too, since its ids may name rows the rollback just undid.
    const auto failed = [&](const QString &problem) {
        rollback();
        m_known.clear();
        return problem;
    };
    // Another running copy that changed the file, or another user of this
    // connection that forgot saves, may have removed records this one knows.
    if (!query.exec(QStringLiteral("PRAGMA data_version")) || !query.next())
        return failed(failure(tr("could not be written"), query.lastError().text()));
    // data_version changes when another connection commits to the file, but not for commits
    // through this same connection. The removals counter covers the other users of the shared
    // connection.
    const qint64 dataVersion = query.value(0).toLongLong();
    const qint64 removals = m_db.driver()->property(RemovalsProperty).toLongLong();
    // A change of either means records may have gone, so the cached ids are no longer trusted.
    if (dataVersion != m_dataVersion || removals != m_removals)
        m_known.clear();
    m_dataVersion = dataVersion;
    m_removals = removals;

    QHash<QString, QList<KnownRecord>> known;
    QList<qint64> ids;
    ids.reserve(characters.size());
    for (const CharacterRecord &c : characters) {
        qint64 recordId = 0;
        // m_known holds the previous save's records with their ids, by name. An equal record
        // reuses its id without hashing or a lookup; a roster of 20 unchanged characters adds no
        // rows.
        for (const KnownRecord &k : m_known.value(c.Name)) {
            if (k.record == c) {
                recordId = k.id;
                break;
            }
        }
        if (recordId == 0) {
            std::variant<qint64, QString> added = addRecord(c);
            if (const auto *problem = std::get_if<QString>(&added))
                return failed(*problem);
            recordId = std::get<qint64>(added);
        }
        // known is built fresh, so it holds only this save's characters. It replaces m_known only
        // after the commit succeeds.
        known[c.Name].append({c, recordId});
        ids.append(recordId);
    }
    // Passing 0 makes addSave() let SQLite choose the new save's id.
    if (std::optional<QString> problem = addSave(0, time, fileName, ids))
        return failed(*problem);
    if (!query.exec(QStringLiteral("COMMIT")))
        return failed(failure(tr("could not be written"), query.lastError().text()));
    // The journal mode is stored in the file itself, so it is set once, after the first commit of
    // a new history.
    if (wasNew) {
        // Write-ahead logging, synced at checkpoints rather than at each
        // save: a commit that waited for the disk three times cost the save
        // more than a fifth of its own time. A crash or a kill still leaves
        // the history whole; a power failure may lose its last saves, never
        // the save sets. While the file is open, SQLite keeps the log beside
        // it (NAME.txt.history-wal and -shm) and folds it in on closing.
        query.exec(QStringLiteral("PRAGMA journal_mode = WAL"));
    }
    m_known = std::move(known);
    return std::nullopt;
}

std::variant<HistoryContents, QString> SaveHistory::read()
{
    // A missing file gives an empty history without creating one, since ExistingOnly would only
    // report it missing.
    if (!QFileInfo::exists(m_path))
        return HistoryContents();
    return operation<std::variant<HistoryContents, QString>>(Opening::ExistingOnly, [&] { return readNow(); });
}

std::variant<HistoryContents, QString> SaveHistory::readNow()
{
    HistoryContents contents;
    // One read transaction, so that a save another copy records meanwhile
    // is seen whole or not at all.
    const std::variant<int, QString> version = begin(Access::Read);
    if (const auto *problem = std::get_if<QString>(&version))
        return *problem;
    // The read transaction is always rolled back, on every return, because nothing was written.
    const auto finish = qScopeGuard([&] { rollback(); });
    // An empty file that is not yet a history holds no saves.
    if (m_version == 0)
        return contents;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    const auto unreadable = [&] { return failure(tr("could not be read"), query.lastError().text()); };

    // The first version has no likeness column, so NULL is selected in its place. Column 16 then
    // reads the same way in both versions, giving an empty likeness.
    if (!query.exec(m_version == 1 ? QStringLiteral("SELECT id, name, psyche, strength, endurance, warfare, luck,"
                                                    " moon_stones, points_in_reserve, pattern, logrus, trump,"
                                                    " shape_shift, power_words, sorcery, conjuration, NULL"
                                                    " FROM records")
                                   : QStringLiteral("SELECT id, name, psyche, strength, endurance, warfare, luck,"
                                                    " moon_stones, points_in_reserve, pattern, logrus, trump,"
                                                    " shape_shift, power_words, sorcery, conjuration, likeness"
                                                    " FROM records")))
        return unreadable();
    QHash<qint64, QString> names;
    while (query.next()) {
        const qint64 id = query.value(0).toLongLong();
        names.insert(id, query.value(1).toString());
        QStringList values;
        // Columns 2 to 15 are the 14 values in fieldNames() order. toString() turns a NULL
        // attribute into an empty text, so no value and an empty value read alike here.
        for (int column = 2; column < 16; ++column)
            values << query.value(column).toString();
        contents.values.insert(id, values);
        // The first version keeps no likeness: no rename is seen in it.
        contents.likeness.insert(id, query.value(16).toByteArray());
    }
    if (query.lastError().isValid())
        return unreadable();

    // listed() appends the record's name and id to the save. It gives false when the id names no
    // record, which the callers report as damage.
    const auto listed = [&](qint64 id, HistorySave &save) {
        const auto name = names.constFind(id);
        if (name == names.cend())
            return false;
        save.characters.append({*name, id});
        return true;
    };
    if (!query.exec(m_version == 1 ? QStringLiteral("SELECT id, time, file, characters FROM saves ORDER BY id")
                                   : QStringLiteral("SELECT id, time, file FROM saves ORDER BY id")))
        return unreadable();
    // saveAt finds a save's place in contents.saves from its id when the save_characters rows are
    // read.
    QHash<qint64, qsizetype> saveAt;
    while (query.next()) {
        HistorySave save;
        save.id = query.value(0).toLongLong();
        save.time = QDateTime::fromMSecsSinceEpoch(query.value(1).toLongLong());
        save.fileName = query.value(2).toString();
        if (m_version == 1) {
            const std::optional<QList<qint64>> ids = unpackIds(query.value(3).toByteArray());
            if (!ids)
                return failure(tr("is damaged"), tr("a save's list of characters cannot be read"));
            for (qint64 id : *ids) {
                if (!listed(id, save))
                    return failure(tr("is damaged"), tr("a save lists a character it does not hold"));
            }
        }
        saveAt.insert(save.id, contents.saves.size());
        contents.saves.append(save);
    }
    if (query.lastError().isValid())
        return unreadable();
    // The first version's character lists were already filled from the packed ids above.
    if (m_version == 1)
        return contents;

    // The ordering by save and then position makes each save's characters append in roster order.
    if (!query.exec(QStringLiteral("SELECT save, record FROM save_characters ORDER BY save, position")))
        return unreadable();
    while (query.next()) {
        const auto at = saveAt.constFind(query.value(0).toLongLong());
        if (at == saveAt.cend() || !listed(query.value(1).toLongLong(), contents.saves[*at]))
            return failure(tr("is damaged"), tr("a save lists a character it does not hold"));
    }
    if (query.lastError().isValid())
        return unreadable();
    return contents;
}

std::variant<CharacterRecord, QString> SaveHistory::character(qint64 recordId)
{
    // The read transaction lets the character be read whole even while another copy writes; the
    // guard ends it after characterNow() returns.
    return operation<std::variant<CharacterRecord, QString>>(Opening::ExistingOnly, [&] {
        const std::variant<int, QString> version = begin(Access::Read);
        if (const auto *problem = std::get_if<QString>(&version))
            return std::variant<CharacterRecord, QString>(*problem);
        const auto finish = qScopeGuard([&] { rollback(); });
        return characterNow(recordId);
    });
}

std::variant<CharacterRecord, QString> SaveHistory::characterNow(qint64 recordId)
{
    const QString damaged = failure(tr("is damaged"), tr("a character cannot be read"));
    QSqlQuery query(m_db);
    // The first version reads the whole record from its encoded data column.
    if (m_version == 1) {
        query.prepare(QStringLiteral("SELECT data FROM records WHERE id = ?"));
        query.addBindValue(recordId);
        if (!query.exec())
            return failure(tr("could not be read"), query.lastError().text());
        if (!query.next())
            return failure(tr("is damaged"), tr("a character is missing"));
        if (std::optional<CharacterRecord> c = RecordBytes::decode(query.value(0).toByteArray()))
            return *c;
        return damaged;
    }

    query.prepare(QStringLiteral("SELECT name, psyche, strength, endurance, warfare, luck, moon_stones,"
                                 " points_in_reserve, pattern, logrus, trump, shape_shift, power_words, sorcery,"
                                 " conjuration, picture, bio FROM records WHERE id = ?"));
    query.addBindValue(recordId);
    if (!query.exec())
        return failure(tr("could not be read"), query.lastError().text());
    if (!query.next())
        return failure(tr("is damaged"), tr("a character is missing"));
    CharacterRecord c;
    c.Name = query.value(0).toString();
    int column = 1;
    for (Attribute *attribute : {&c.Psyche, &c.Strength, &c.Endurance, &c.Warfare}) {
        const QVariant value = query.value(column++);
        *attribute = value.isNull() ? Attribute::none() : Attribute(value.toString());
    }
    for (qint16 *number : {&c.Luck, &c.MoonStones, &c.PointsInReserve, &c.Pattern, &c.Logrus, &c.Trump,
                           &c.ShapeShift, &c.PowerWords, &c.Sorcery, &c.Conjuration}) {
        const qint64 value = query.value(column++).toLongLong();
        // A stored integer outside 16 bits, such as 40000, is treated as damage rather than cut
        // down to fit.
        if (value < std::numeric_limits<qint16>::min() || value > std::numeric_limits<qint16>::max())
            return damaged;
        *number = qint16(value);
    }
    c.ImageFile = query.value(column++).toString();
    c.BioText = query.value(column++).toString();

    // The positions come in order, so the check below sees them in order. For example, positions
    // 1, 2 and 4 fail at 4, where 3 was due.
    query.prepare(QStringLiteral("SELECT position, name, text FROM subplots WHERE record = ? ORDER BY position"));
    query.addBindValue(recordId);
    if (!query.exec())
        return failure(tr("could not be read"), query.lastError().text());
    while (query.next()) {
        // Subplots stand at 1, 2, 3 ... with no gap, as many as a record holds.
        if (query.value(0).toLongLong() != c.SubplotCount + 1 || c.SubplotCount >= CharacterRecord::MaxSubplots)
            return damaged;
        // SubplotCount rises with each row, so after the loop it equals the number of subplots
        // read.
        ++c.SubplotCount;
        c.SubplotNames[std::size_t(c.SubplotCount)] = query.value(1).toString();
        c.SubplotText[std::size_t(c.SubplotCount)] = query.value(2).toString();
    }
    return c;
}

std::variant<QList<CharacterRecord>, QString> SaveHistory::roster(qint64 saveId)
{
    return operation<std::variant<QList<CharacterRecord>, QString>>(Opening::ExistingOnly, [&] {
        const std::variant<int, QString> version = begin(Access::Read);
        if (const auto *problem = std::get_if<QString>(&version))
            return std::variant<QList<CharacterRecord>, QString>(*problem);
        const auto finish = qScopeGuard([&] { rollback(); });
        return rosterNow(saveId);
    });
}

// For the current schema, the first query only proves the save exists; a save listing no
// characters then gives an empty roster rather than damage.
std::variant<QList<CharacterRecord>, QString> SaveHistory::rosterNow(qint64 saveId)
{
    QSqlQuery query(m_db);
    query.prepare(m_version == 1 ? QStringLiteral("SELECT characters FROM saves WHERE id = ?")
                                 : QStringLiteral("SELECT id FROM saves WHERE id = ?"));
    query.addBindValue(saveId);
    if (!query.exec())
        return failure(tr("could not be read"), query.lastError().text());
    if (!query.next())
        return failure(tr("is damaged"), tr("the save is missing"));
    QList<qint64> ids;
    if (m_version == 1) {
        const std::optional<QList<qint64>> packed = unpackIds(query.value(0).toByteArray());
        if (!packed)
            return failure(tr("is damaged"), tr("a save's list of characters cannot be read"));
        ids = *packed;
    } else {
        query.prepare(QStringLiteral("SELECT record FROM save_characters WHERE save = ? ORDER BY position"));
        query.addBindValue(saveId);
        if (!query.exec())
            return failure(tr("could not be read"), query.lastError().text());
        while (query.next())
            ids.append(query.value(0).toLongLong());
    }
    QList<CharacterRecord> characters;
    // One unreadable character fails the whole roster, so a partial roster is never returned.
    for (qint64 id : ids) {
        std::variant<CharacterRecord, QString> c = characterNow(id);
        if (auto *problem = std::get_if<QString>(&c))
            return *problem;
        characters.append(std::get<CharacterRecord>(std::move(c)));
    }
    return characters;
}

// Saves with an id below saveId are removed, and that save itself is kept.
std::optional<QString> SaveHistory::forgetOlderThan(qint64 saveId)
{
    return operation<std::optional<QString>>(Opening::ExistingOnly, [&] { return forgetNow(saveId); });
}

std::optional<QString> SaveHistory::forgetNow(qint64 saveId)
{
    if (std::optional<QString> problem = beginWrite())
        return problem;
    QSqlQuery query(m_db);
    const auto failed = [&](const QString &detail) {
        rollback();
        return failure(tr("could not be written"), detail);
    };
    // The order keeps every reference valid at each step. A save's rows go before the save,
    // records go once no save lists them, and subplots go after their records. The index on
    // save_characters.record serves the NOT IN lookup.
    query.prepare(QStringLiteral("DELETE FROM save_characters WHERE save < ?"));
    query.addBindValue(saveId);
    if (!query.exec())
        return failed(query.lastError().text());
    query.prepare(QStringLiteral("DELETE FROM saves WHERE id < ?"));
    query.addBindValue(saveId);
    if (!query.exec()
        || !query.exec(QStringLiteral("DELETE FROM records WHERE id NOT IN (SELECT record FROM save_characters)"))
        || !query.exec(QStringLiteral("DELETE FROM subplots WHERE record NOT IN (SELECT id FROM records)"))
        || !query.exec(QStringLiteral("COMMIT")))
        return failed(query.lastError().text());
    // Records another user of this connection knows may be among those
    // removed.
    QSqlDriver *driver = m_db.driver();
    // The counter is raised only after the commit, so other users of the connection drop their
    // cached ids only when records really went.
    driver->setProperty(RemovalsProperty, driver->property(RemovalsProperty).toLongLong() + 1);
    m_known.clear();
    // VACUUM cannot run inside a transaction, so it comes after COMMIT, and the TRUNCATE
    // checkpoint then empties the -wal file. If either fails, the saves are still forgotten; only
    // the space stays taken.
    if (!query.exec(QStringLiteral("VACUUM")) || !query.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")))
        return failure(tr("could not give the space back"), query.lastError().text());
    return std::nullopt;
}
