#include "store/Database.h"
#include "platform/Log.h"

#include "store/DbError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <utility>

namespace nim {

namespace {

QString engineMessage(sqlite3 *db, int code)
{
    if (db)
        return QString::fromUtf8(sqlite3_errmsg(db));
    return QString::fromUtf8(sqlite3_errstr(code));
}

const char16_t kEmptyText[] = u"";

} // namespace

// ---------------------------------------------------------------------------------------------------------
// Database

Database::~Database()
{
    close();
}

Database::Database(Database &&other) noexcept
    : m_db(std::exchange(other.m_db, nullptr))
    , m_path(std::move(other.m_path))
{}

Database &Database::operator=(Database &&other) noexcept
{
    if (this != &other) {
        close();
        m_db = std::exchange(other.m_db, nullptr);
        m_path = std::move(other.m_path);
    }
    return *this;
}

void Database::open(const QString &path, OpenMode mode, int busyTimeoutMs)
{
    close();
    int flags = SQLITE_OPEN_READONLY;
    if (mode == OpenMode::ReadWriteCreate)
        flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    else if (mode == OpenMode::ReadWrite)
        flags = SQLITE_OPEN_READWRITE;

    sqlite3 *db = nullptr;
    const QByteArray nativePath = QFile::encodeName(path);
    const int rc = sqlite3_open_v2(nativePath.constData(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        QString message = engineMessage(db, rc);
        sqlite3_close(db);
        if (!QFileInfo(path).absoluteDir().exists())
            message += QLatin1Char(' ') + QCoreApplication::translate("nim::Database", "(the folder does not exist)");
        throw DbError(rc, message, {}, path);
    }
    m_db = db;
    m_path = path;
    sqlite3_extended_result_codes(m_db, 1);
    sqlite3_busy_timeout(m_db, busyTimeoutMs);

    // The engine silently falls back to read-only when the file cannot be written; the store must not run
    // like that, so say so at once. A file whose owner took away its write permission counts as read-only
    // even for a user (root) whom the system would let write it.
    const QFileInfo info(path);
    const bool writeProtected = info.exists() && !(info.permissions() & QFileDevice::WriteOwner);
    if (mode != OpenMode::ReadOnly && (writeProtected || sqlite3_db_readonly(m_db, "main") == 1)) {
        close();
        throw DbError(SQLITE_READONLY, QCoreApplication::translate("nim::Database", "the file is read-only"), {}, path);
    }
    try {
        // Reading the schema checks the file header and takes a shared lock: a file that is not a database,
        // or one another program holds locked, fails here, before anything is written to it.
        exec(u"SELECT count(*) FROM sqlite_master");
        // Takes effect only for a new, empty file; an existing file keeps its encoding.
        if (mode == OpenMode::ReadWriteCreate)
            exec(u"PRAGMA encoding = 'UTF-16le'");
    } catch (...) {
        close();
        throw;
    }
}

void Database::close() noexcept
{
    if (m_db) {
        // sqlite3_close_v2 defers the close until the last statement is finalised, so a forgotten statement
        // cannot keep the file open for ever.
        sqlite3_close_v2(m_db);
        m_db = nullptr;
    }
}

void Database::useWriteAheadLog()
{
    exec(u"PRAGMA journal_mode = WAL");
    exec(u"PRAGMA synchronous = NORMAL");
}

Statement Database::prepare(QStringView sql)
{
    return Statement(*this, sql);
}

void Database::exec(QStringView sql)
{
    Statement statement(*this, sql);
    statement.run();
}

qint64 Database::lastInsertId() const
{
    return sqlite3_last_insert_rowid(m_db);
}

qint64 Database::changes() const
{
    return sqlite3_changes64(m_db);
}

bool Database::inTransaction() const
{
    return m_db && sqlite3_get_autocommit(m_db) == 0;
}

void Database::checkpoint()
{
    const int rc = sqlite3_wal_checkpoint_v2(m_db, "main", SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    if (rc != SQLITE_OK)
        raise(rc, QStringLiteral("wal_checkpoint(TRUNCATE)"));
}

void Database::backupTo(const QString &path)
{
    Database target;
    target.open(path, OpenMode::ReadWriteCreate);
    sqlite3_backup *backup = sqlite3_backup_init(target.m_db, "main", m_db, "main");
    if (!backup)
        target.raise(sqlite3_errcode(target.m_db), QStringLiteral("backup"));
    int rc = SQLITE_OK;
    do {
        rc = sqlite3_backup_step(backup, -1);
        if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED)
            sqlite3_sleep(10);
    } while (rc == SQLITE_OK || rc == SQLITE_BUSY || rc == SQLITE_LOCKED);
    sqlite3_backup_finish(backup);
    if (rc != SQLITE_DONE)
        throw DbError(rc, QString::fromUtf8(sqlite3_errstr(rc)), QStringLiteral("backup"), path);
}

void Database::raise(int code, const QString &statement) const
{
    throw DbError(code, engineMessage(m_db, code), statement, m_path);
}

// ---------------------------------------------------------------------------------------------------------
// Statement

Statement::Statement(Database &db, QStringView sql)
    : m_db(&db)
    , m_sql(sql.toString())
{
    if (!db.isOpen())
        throw DbError(SQLITE_MISUSE, QStringLiteral("the database is not open"), m_sql, db.path());
    const void *tail = nullptr;
    const int rc =
        sqlite3_prepare16_v3(db.handle(), sql.utf16(), int(sql.size() * sizeof(char16_t)), 0, &m_stmt, &tail);
    if (rc != SQLITE_OK)
        db.raise(rc, m_sql);
    if (!m_stmt)
        throw DbError(SQLITE_MISUSE, QStringLiteral("the text holds no statement"), m_sql, db.path());
    const auto *rest = static_cast<const char16_t *>(tail);
    const char16_t *end = sql.utf16() + sql.size();
    // One statement per Statement: whatever follows it would otherwise be silently ignored.
    if (rest && rest < end && !QStringView(rest, end).trimmed().isEmpty()) {
        sqlite3_finalize(m_stmt);
        m_stmt = nullptr;
        throw DbError(SQLITE_MISUSE, QStringLiteral("the text holds more than one statement"), m_sql, db.path());
    }
}

Statement::~Statement()
{
    sqlite3_finalize(m_stmt);
}

Statement::Statement(Statement &&other) noexcept
    : m_db(other.m_db)
    , m_stmt(std::exchange(other.m_stmt, nullptr))
    , m_sql(std::move(other.m_sql))
    , m_columnNames(std::move(other.m_columnNames))
{}

Statement &Statement::operator=(Statement &&other) noexcept
{
    if (this != &other) {
        sqlite3_finalize(m_stmt);
        m_db = other.m_db;
        m_stmt = std::exchange(other.m_stmt, nullptr);
        m_sql = std::move(other.m_sql);
        m_columnNames = std::move(other.m_columnNames);
    }
    return *this;
}

void Statement::check(int rc) const
{
    if (rc != SQLITE_OK)
        m_db->raise(rc, m_sql);
}

Statement &Statement::bindText(int index, const QString &value)
{
    // A null data pointer would bind NULL: the empty text must be stored as ''.
    const void *data = value.isEmpty() ? static_cast<const void *>(kEmptyText) : value.utf16();
    check(sqlite3_bind_text16(m_stmt, index, data, int(value.size() * sizeof(char16_t)), SQLITE_TRANSIENT));
    return *this;
}

Statement &Statement::bindInt64(int index, qint64 value)
{
    check(sqlite3_bind_int64(m_stmt, index, value));
    return *this;
}

Statement &Statement::bindBlob(int index, const QByteArray &value)
{
    check(sqlite3_bind_blob64(m_stmt, index, value.isEmpty() ? "" : value.constData(), sqlite3_uint64(value.size()),
                              SQLITE_TRANSIENT));
    return *this;
}

Statement &Statement::bindZeroBlob(int index, qint64 size)
{
    check(sqlite3_bind_zeroblob64(m_stmt, index, sqlite3_uint64(size)));
    return *this;
}

Statement &Statement::bindNull(int index)
{
    check(sqlite3_bind_null(m_stmt, index));
    return *this;
}

bool Statement::step()
{
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    m_db->raise(rc, m_sql);
}

void Statement::run()
{
    while (step()) {
    }
}

void Statement::reset()
{
    // The result of the last step was already reported by step().
    sqlite3_reset(m_stmt);
    sqlite3_clear_bindings(m_stmt);
}

int Statement::columnCount() const
{
    return sqlite3_column_count(m_stmt);
}

QString Statement::columnName(int column) const
{
    const void *name = sqlite3_column_name16(m_stmt, column);
    return name ? QString::fromUtf16(static_cast<const char16_t *>(name)) : QString();
}

int Statement::columnIndex(QStringView name) const
{
    if (m_columnNames.isEmpty()) {
        const int count = columnCount();
        m_columnNames.reserve(count);
        for (int i = 0; i < count; ++i)
            m_columnNames.append(columnName(i));
    }
    for (int i = 0; i < m_columnNames.size(); ++i) {
        if (QStringView(m_columnNames[i]).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QString Statement::text(int column) const
{
    const void *data = sqlite3_column_text16(m_stmt, column);
    if (!data)
        return QString();
    const int bytes = sqlite3_column_bytes16(m_stmt, column);
    return QString(static_cast<const QChar *>(data), bytes / int(sizeof(char16_t)));
}

qint64 Statement::int64(int column) const
{
    return sqlite3_column_int64(m_stmt, column);
}

QByteArray Statement::blob(int column) const
{
    const void *data = sqlite3_column_blob(m_stmt, column);
    const int bytes = sqlite3_column_bytes(m_stmt, column);
    if (!data || bytes <= 0)
        return QByteArray();
    return QByteArray(static_cast<const char *>(data), bytes);
}

bool Statement::isNull(int column) const
{
    return sqlite3_column_type(m_stmt, column) == SQLITE_NULL;
}

QString Statement::text(QStringView name) const
{
    const int column = columnIndex(name);
    return column < 0 ? QString() : text(column);
}

qint64 Statement::int64(QStringView name) const
{
    const int column = columnIndex(name);
    return column < 0 ? 0 : int64(column);
}

QByteArray Statement::blob(QStringView name) const
{
    const int column = columnIndex(name);
    return column < 0 ? QByteArray() : blob(column);
}

// ---------------------------------------------------------------------------------------------------------
// BlobHandle

BlobHandle::BlobHandle(Database &db, const char *table, const char *column, qint64 rowId, bool writable)
    : m_db(&db)
    , m_what(QStringLiteral("blob %1.%2 of row %3")
                 .arg(QString::fromLatin1(table), QString::fromLatin1(column))
                 .arg(rowId))
{
    const int rc = sqlite3_blob_open(db.handle(), "main", table, column, rowId, writable ? 1 : 0, &m_blob);
    if (rc != SQLITE_OK) {
        sqlite3_blob_close(m_blob);
        m_blob = nullptr;
        db.raise(rc, m_what);
    }
}

BlobHandle::~BlobHandle()
{
    sqlite3_blob_close(m_blob);
}

BlobHandle::BlobHandle(BlobHandle &&other) noexcept
    : m_db(other.m_db)
    , m_blob(std::exchange(other.m_blob, nullptr))
    , m_what(std::move(other.m_what))
{}

qint64 BlobHandle::size() const
{
    return sqlite3_blob_bytes(m_blob);
}

void BlobHandle::write(const QByteArray &bytes, qint64 offset)
{
    if (bytes.isEmpty())
        return;
    const int rc = sqlite3_blob_write(m_blob, bytes.constData(), int(bytes.size()), int(offset));
    if (rc != SQLITE_OK)
        m_db->raise(rc, m_what);
}

QByteArray BlobHandle::readAll() const
{
    QByteArray bytes(size(), Qt::Uninitialized);
    if (bytes.isEmpty())
        return bytes;
    const int rc = sqlite3_blob_read(m_blob, bytes.data(), int(bytes.size()), 0);
    if (rc != SQLITE_OK)
        m_db->raise(rc, m_what);
    return bytes;
}

// ---------------------------------------------------------------------------------------------------------
// Transaction

Transaction::Transaction(Database &db)
    : m_db(db)
{
    // A savepoint rather than BEGIN, so that an operation which needs a transaction can run inside another.
    m_db.exec(u"SAVEPOINT nim_transaction");
    m_open = true;
}

Transaction::~Transaction()
{
    if (!m_open || !m_db.inTransaction())
        return;
    try {
        m_db.exec(u"ROLLBACK TO nim_transaction");
        m_db.exec(u"RELEASE nim_transaction");
    } catch (const DbError &error) {
        // Nothing more can be done from a destructor; the engine ends the transaction when the connection
        // closes.
        qCWarning(lcStore, "a transaction could not be rolled back: %s", error.what());
    }
}

void Transaction::commit()
{
    m_db.exec(u"RELEASE nim_transaction");
    m_open = false;
}

} // namespace nim
