// The history file beside a save set: recording, reading, forgetting.

#include "history/SaveHistory.h"

#include "history/RecordBytes.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QSet>
#include <QtEndian>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QScopeGuard>
#include <QVariant>

namespace {

const QString Driver = QStringLiteral("QSQLITE");
// Another running copy may be writing the same history; wait for it a while.
const QString ConnectOptions = QStringLiteral("QSQLITE_BUSY_TIMEOUT=3000");

const QStringList Schema{
    // A save lists its characters' record ids in roster order, packed in one
    // value: a save then costs one row, not one per character.
    QStringLiteral("CREATE TABLE saves(id INTEGER PRIMARY KEY, time INTEGER NOT NULL, file TEXT NOT NULL,"
                   " characters BLOB NOT NULL)"),
    // The values the window charts and compares stand beside the record's
    // bytes, so that reading a long history never decodes a biography.
    QStringLiteral("CREATE TABLE records(id INTEGER PRIMARY KEY, hash BLOB NOT NULL UNIQUE, name TEXT NOT NULL,"
                   " psyche TEXT, strength TEXT, endurance TEXT, warfare TEXT,"
                   " luck INTEGER, moon_stones INTEGER, points_in_reserve INTEGER,"
                   " pattern INTEGER, logrus INTEGER, trump INTEGER, shape_shift INTEGER,"
                   " power_words INTEGER, sorcery INTEGER, conjuration INTEGER, data BLOB NOT NULL)"),
    QStringLiteral("PRAGMA user_version = %1").arg(SaveHistory::SchemaVersion),
};
const QStringList Tables{QStringLiteral("saves"), QStringLiteral("records")};

QByteArray packIds(const QList<qint64> &ids)
{
    QByteArray bytes(ids.size() * qsizetype(sizeof(qint64)), Qt::Uninitialized);
    for (qsizetype i = 0; i < ids.size(); ++i)
        qToLittleEndian(ids.at(i), bytes.data() + i * sizeof(qint64));
    return bytes;
}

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
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

QVariant attributeValue(const Attribute &attribute)
{
    return attribute.hasValue() ? QVariant(attribute.text()) : QVariant(QMetaType::fromType<QString>());
}

// Each save has its own connection name, so that several histories (two
// windows, the program and a window) stay apart.
QString newConnectionName(const void *owner)
{
    return QStringLiteral("kestrin-history-%1").arg(reinterpret_cast<quintptr>(owner), 0, 16);
}

} // namespace

QString SaveHistory::pathFor(const QString &saveSetPath)
{
    return saveSetPath + QStringLiteral(".history");
}

SaveHistory::SaveHistory(QString path) : m_path(std::move(path)), m_connection(newConnectionName(this)) {}

SaveHistory::~SaveHistory()
{
    if (QSqlDatabase::contains(m_connection)) {
        QSqlDatabase::database(m_connection, false).close();
        QSqlDatabase::removeDatabase(m_connection);
    }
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

QString SaveHistory::failure(const QString &what, const QString &detail) const
{
    return QStringLiteral("%1 %2 (%3)").arg(shownName(), what, detail);
}

std::optional<QString> SaveHistory::open(Opening opening)
{
    if (m_ready)
        return opening == Opening::MayCreate && !m_hasSchema ? createSchema() : std::nullopt;
    const QFileInfo file(m_path);
    if (file.exists() && !file.isFile())
        return QStringLiteral("%1 is not a file").arg(shownName());
    if (!file.exists() && opening == Opening::ExistingOnly)
        return QStringLiteral("%1 does not exist").arg(shownName());
    if (!QSqlDatabase::isDriverAvailable(Driver))
        return QStringLiteral("Qt's SQLite driver is not installed");

    QSqlDatabase db = QSqlDatabase::contains(m_connection) ? QSqlDatabase::database(m_connection, false)
                                                            : QSqlDatabase::addDatabase(Driver, m_connection);
    db.setDatabaseName(m_path);
    db.setConnectOptions(ConnectOptions);
    if (!db.open())
        return failure(QStringLiteral("could not be opened"), db.lastError().text());

    const auto damaged = [&](const QString &detail) {
        db.close();
        return failure(QStringLiteral("is damaged and was left as it is"), detail);
    };
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next())
        return damaged(query.lastError().text());
    const int version = query.value(0).toInt();
    if (version > SchemaVersion) {
        db.close();
        return QStringLiteral("%1 was written by a newer version of Kestrin and was left as it is").arg(shownName());
    }
    if (!query.exec(QStringLiteral("SELECT name FROM sqlite_schema WHERE type = 'table'")))
        return damaged(query.lastError().text());
    QStringList tables;
    while (query.next())
        tables << query.value(0).toString();
    query.finish();

    if (version == 0 && tables.isEmpty()) {
        // An empty file, or one just made: it becomes a history only when
        // there is something to record.
        m_ready = true;
        m_hasSchema = false;
        if (opening == Opening::ExistingOnly)
            return std::nullopt;
        if (std::optional<QString> problem = createSchema()) {
            db.close();
            m_ready = false;
            return problem;
        }
        return std::nullopt;
    }
    for (const QString &table : Tables) {
        if (!tables.contains(table))
            return damaged(QStringLiteral("it has no table %1").arg(table));
    }
    // See createSchema(); a history of this program's own, so it may be set.
    query.exec(QStringLiteral("PRAGMA synchronous = NORMAL"));
    m_ready = true;
    m_hasSchema = true;
    return std::nullopt;
}

std::optional<QString> SaveHistory::createSchema()
{
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    db.transaction();
    QSqlQuery query(db);
    for (const QString &statement : Schema) {
        if (!query.exec(statement)) {
            const QString detail = query.lastError().text();
            db.rollback();
            return failure(QStringLiteral("could not be written"), detail);
        }
    }
    if (!db.commit())
        return failure(QStringLiteral("could not be written"), db.lastError().text());
    // Write-ahead logging, synced at checkpoints rather than at each save:
    // a commit that waited for the disk three times cost the save more than
    // a fifth of its own time. A crash or a kill still leaves the history
    // whole; a power failure may lose its last saves, never the save sets.
    // While the file is open, SQLite keeps the log beside it
    // (NAME.txt.history-wal and -shm) and folds it in on closing.
    query.exec(QStringLiteral("PRAGMA journal_mode = WAL"));
    query.exec(QStringLiteral("PRAGMA synchronous = NORMAL"));
    m_hasSchema = true;
    return std::nullopt;
}

std::optional<QString> SaveHistory::record(const QList<CharacterRecord> &characters, const QString &fileName,
                                           const QDateTime &time)
{
    if (std::optional<QString> problem = open(Opening::MayCreate))
        return problem;

    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QSqlQuery query(db);
    const auto failed = [&](const QSqlError &error) {
        db.rollback();
        // A failure may leave the connection unusable; the next save opens
        // the file afresh.
        db.close();
        m_ready = false;
        m_known.clear();
        return failure(QStringLiteral("could not be written"), error.text());
    };
    if (!db.transaction())
        return failed(db.lastError());
    // Another running copy that changed the file may have removed records
    // this one knows.
    if (!query.exec(QStringLiteral("PRAGMA data_version")) || !query.next())
        return failed(query.lastError());
    const qint64 dataVersion = query.value(0).toLongLong();
    if (dataVersion != m_dataVersion)
        m_known.clear();
    m_dataVersion = dataVersion;

    QSqlQuery findRecord(db);
    findRecord.prepare(QStringLiteral("SELECT id FROM records WHERE hash = ?"));
    QSqlQuery addRecord(db);
    addRecord.prepare(QStringLiteral(
        "INSERT INTO records(hash, name, psyche, strength, endurance, warfare, luck, moon_stones,"
        " points_in_reserve, pattern, logrus, trump, shape_shift, power_words, sorcery, conjuration, data)"
        " VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));

    QHash<QString, QList<KnownRecord>> known;
    QList<qint64> ids;
    ids.reserve(characters.size());
    for (const CharacterRecord &c : characters) {
        qint64 recordId = 0;
        for (const KnownRecord &k : m_known.value(c.Name)) {
            if (k.record == c) {
                recordId = k.id;
                break;
            }
        }
        if (recordId == 0) {
            const QByteArray bytes = RecordBytes::encode(c);
            const QByteArray hash = contentHash(bytes);
            findRecord.addBindValue(hash);
            if (!findRecord.exec())
                return failed(findRecord.lastError());
            if (findRecord.next()) {
                recordId = findRecord.value(0).toLongLong();
            } else {
                addRecord.addBindValue(hash);
                addRecord.addBindValue(c.Name);
                for (const Attribute *attribute : {&c.Psyche, &c.Strength, &c.Endurance, &c.Warfare})
                    addRecord.addBindValue(attributeValue(*attribute));
                for (qint16 number : {c.Luck, c.MoonStones, c.PointsInReserve, c.Pattern, c.Logrus, c.Trump,
                                      c.ShapeShift, c.PowerWords, c.Sorcery, c.Conjuration})
                    addRecord.addBindValue(int(number));
                addRecord.addBindValue(bytes);
                if (!addRecord.exec())
                    return failed(addRecord.lastError());
                recordId = addRecord.lastInsertId().toLongLong();
            }
            findRecord.finish();
        }
        known[c.Name].append({c, recordId});
        ids.append(recordId);
    }

    query.prepare(QStringLiteral("INSERT INTO saves(time, file, characters) VALUES(?, ?, ?)"));
    query.addBindValue(time.toMSecsSinceEpoch());
    query.addBindValue(fileName);
    query.addBindValue(packIds(ids));
    if (!query.exec())
        return failed(query.lastError());
    if (!db.commit())
        return failed(db.lastError());
    m_known = std::move(known);
    return std::nullopt;
}

std::variant<HistoryContents, QString> SaveHistory::read()
{
    HistoryContents contents;
    if (!QFileInfo::exists(m_path))
        return contents;
    if (std::optional<QString> problem = open(Opening::ExistingOnly))
        return *problem;
    if (!m_hasSchema)
        return contents;
    // One read transaction, so that a save another copy records meanwhile
    // is seen whole or not at all.
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    if (!db.transaction())
        return failure(QStringLiteral("could not be read"), db.lastError().text());
    const auto finish = qScopeGuard([&] { db.rollback(); });
    QSqlQuery query(db);
    query.setForwardOnly(true);

    if (!query.exec(QStringLiteral("SELECT id, name, psyche, strength, endurance, warfare, luck, moon_stones,"
                                   " points_in_reserve, pattern, logrus, trump, shape_shift, power_words,"
                                   " sorcery, conjuration FROM records")))
        return failure(QStringLiteral("could not be read"), query.lastError().text());
    QHash<qint64, QString> names;
    while (query.next()) {
        const qint64 id = query.value(0).toLongLong();
        names.insert(id, query.value(1).toString());
        QStringList values;
        for (int column = 2; column < 16; ++column)
            values << query.value(column).toString();
        contents.values.insert(id, values);
    }

    if (!query.exec(QStringLiteral("SELECT id, time, file, characters FROM saves ORDER BY id")))
        return failure(QStringLiteral("could not be read"), query.lastError().text());
    while (query.next()) {
        HistorySave save;
        save.id = query.value(0).toLongLong();
        save.time = QDateTime::fromMSecsSinceEpoch(query.value(1).toLongLong());
        save.fileName = query.value(2).toString();
        const std::optional<QList<qint64>> ids = unpackIds(query.value(3).toByteArray());
        if (!ids)
            return failure(QStringLiteral("is damaged"), QStringLiteral("a save's list of characters cannot be read"));
        for (qint64 id : *ids) {
            const auto name = names.constFind(id);
            if (name == names.cend())
                return failure(QStringLiteral("is damaged"), QStringLiteral("a save lists a character it does not hold"));
            save.characters.append({*name, id});
        }
        contents.saves.append(save);
    }
    return contents;
}

std::variant<CharacterRecord, QString> SaveHistory::character(qint64 recordId)
{
    if (std::optional<QString> problem = open(Opening::ExistingOnly))
        return *problem;
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.prepare(QStringLiteral("SELECT data FROM records WHERE id = ?"));
    query.addBindValue(recordId);
    if (!query.exec())
        return failure(QStringLiteral("could not be read"), query.lastError().text());
    if (!query.next())
        return failure(QStringLiteral("is damaged"), QStringLiteral("a character is missing"));
    if (std::optional<CharacterRecord> c = RecordBytes::decode(query.value(0).toByteArray()))
        return *c;
    return failure(QStringLiteral("is damaged"), QStringLiteral("a character cannot be read"));
}

std::variant<QList<CharacterRecord>, QString> SaveHistory::roster(qint64 saveId)
{
    if (std::optional<QString> problem = open(Opening::ExistingOnly))
        return *problem;
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.prepare(QStringLiteral("SELECT characters FROM saves WHERE id = ?"));
    query.addBindValue(saveId);
    if (!query.exec())
        return failure(QStringLiteral("could not be read"), query.lastError().text());
    if (!query.next())
        return failure(QStringLiteral("is damaged"), QStringLiteral("the save is missing"));
    const std::optional<QList<qint64>> ids = unpackIds(query.value(0).toByteArray());
    if (!ids)
        return failure(QStringLiteral("is damaged"), QStringLiteral("a save's list of characters cannot be read"));
    QList<CharacterRecord> characters;
    for (qint64 id : *ids) {
        std::variant<CharacterRecord, QString> c = character(id);
        if (auto *problem = std::get_if<QString>(&c))
            return *problem;
        characters.append(std::get<CharacterRecord>(std::move(c)));
    }
    return characters;
}

std::optional<QString> SaveHistory::forgetOlderThan(qint64 saveId)
{
    if (std::optional<QString> problem = open(Opening::ExistingOnly))
        return problem;
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QSqlQuery query(db);
    query.setForwardOnly(true);
    const auto failed = [&](const QString &detail) {
        db.rollback();
        return failure(QStringLiteral("could not be written"), detail);
    };
    if (!db.transaction())
        return failure(QStringLiteral("could not be written"), db.lastError().text());
    query.prepare(QStringLiteral("DELETE FROM saves WHERE id < ?"));
    query.addBindValue(saveId);
    if (!query.exec() || !query.exec(QStringLiteral("SELECT characters FROM saves")))
        return failed(query.lastError().text());
    QSet<qint64> listed;
    while (query.next()) {
        const std::optional<QList<qint64>> ids = unpackIds(query.value(0).toByteArray());
        if (!ids)
            return failed(QStringLiteral("a save's list of characters cannot be read"));
        listed.unite(QSet<qint64>(ids->cbegin(), ids->cend()));
    }
    if (!query.exec(QStringLiteral("SELECT id FROM records")))
        return failed(query.lastError().text());
    QList<qint64> unlisted;
    while (query.next()) {
        if (!listed.contains(query.value(0).toLongLong()))
            unlisted.append(query.value(0).toLongLong());
    }
    query.prepare(QStringLiteral("DELETE FROM records WHERE id = ?"));
    for (qint64 id : unlisted) {
        query.addBindValue(id);
        if (!query.exec())
            return failed(query.lastError().text());
    }
    if (!db.commit())
        return failure(QStringLiteral("could not be written"), db.lastError().text());
    // The records still known may have been among those removed.
    m_known.clear();
    if (!query.exec(QStringLiteral("VACUUM")) || !query.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")))
        return failure(QStringLiteral("could not give the space back"), query.lastError().text());
    return std::nullopt;
}
