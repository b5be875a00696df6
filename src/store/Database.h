#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <QVector>

#include <cstdint>

struct sqlite3;
struct sqlite3_stmt;
struct sqlite3_blob;

namespace nim {

class Statement;

/// One connection to a database file. Move-only; closes itself. Every engine failure throws DbError.
class Database
{
public:
    enum class OpenMode
    {
        ReadWriteCreate, ///< read and write, creating the file when missing (the store)
        ReadWrite,       ///< read and write an existing file
        ReadOnly         ///< read an existing file
    };

    Database() = default;
    ~Database();
    Database(Database &&other) noexcept;
    Database &operator=(Database &&other) noexcept;
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    /// Opens the file with UTF-16 little-endian as the text encoding of a new file, extended result codes
    /// and a busy timeout. A file opened for writing that turns out read-only, or that is not a database,
    /// throws; the file itself is left as it was.
    void open(const QString &path, OpenMode mode = OpenMode::ReadWriteCreate, int busyTimeoutMs = 2000);
    /// Closes the connection; nothing happens when it is not open.
    void close() noexcept;
    bool isOpen() const { return m_db != nullptr; }
    /// The path passed to open().
    const QString &path() const { return m_path; }

    /// Write-ahead journal with synchronous=NORMAL: a crash or power cut loses at most the last commits,
    /// never the file, and a commit costs no disk sync of its own.
    void useWriteAheadLog();
    /// Prepares one statement; text after the first statement other than blanks is refused.
    Statement prepare(QStringView sql);
    /// Prepares, runs to the end and finalises one statement without parameters.
    void exec(QStringView sql);
    /// ROWID of the last row inserted on this connection.
    qint64 lastInsertId() const;
    /// Rows changed by the last INSERT, UPDATE or DELETE.
    qint64 changes() const;
    /// True while an explicit transaction is open.
    bool inTransaction() const;
    /// Moves every page of the write-ahead log into the file and empties the log, so that the file alone
    /// holds the whole database. Waits for readers within the busy timeout.
    void checkpoint();
    /// Writes a complete, consistent copy of the open database to `path` with the engine's backup API.
    /// `path` must not be open elsewhere; an existing file there is replaced page by page.
    void backupTo(const QString &path);

    /// Throws DbError for `code` with this connection's message; `statement` may be empty.
    [[noreturn]] void raise(int code, const QString &statement) const;

private:
    friend class Statement;
    friend class BlobHandle;
    sqlite3 *handle() const { return m_db; }

    sqlite3 *m_db = nullptr;
    QString m_path;
};

/// One prepared statement. Move-only; finalises itself. Parameters are numbered from 1.
class Statement
{
public:
    Statement(Database &db, QStringView sql);
    ~Statement();
    Statement(Statement &&other) noexcept;
    Statement &operator=(Statement &&other) noexcept;
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    /// Binds text as UTF-16; the empty text is stored as '' and a null QString as well (never NULL).
    Statement &bindText(int index, const QString &value);
    /// Binds an id, size or count as a 64-bit integer.
    Statement &bindInt64(int index, qint64 value);
    /// Binds bytes as a blob; an empty array binds a zero-length blob.
    Statement &bindBlob(int index, const QByteArray &value);
    /// Binds a zero-filled blob of `size` bytes, to be filled later through BlobHandle.
    Statement &bindZeroBlob(int index, qint64 size);
    /// Binds NULL.
    Statement &bindNull(int index);

    /// Runs the statement one step: true when a result row is ready, false when it has finished.
    bool step();
    /// Steps until the statement has finished.
    void run();
    /// Makes the statement ready to run again and clears its bindings.
    void reset();

    int columnCount() const;
    QString columnName(int column) const;
    /// Index of the result column with that name, compared without regard to case; -1 when absent.
    int columnIndex(QStringView name) const;

    /// Column values by index; NULL reads as empty text, 0 or an empty array.
    QString text(int column) const;
    qint64 int64(int column) const;
    QByteArray blob(int column) const;
    bool isNull(int column) const;

    /// Column values by name (without regard to case); a name the result lacks reads as empty.
    QString text(QStringView name) const;
    qint64 int64(QStringView name) const;
    QByteArray blob(QStringView name) const;

    /// The statement text as prepared.
    const QString &sql() const { return m_sql; }

private:
    void check(int rc) const;

    Database *m_db = nullptr;
    sqlite3_stmt *m_stmt = nullptr;
    QString m_sql;
    mutable QVector<QString> m_columnNames; // filled on first look-up by name
};

/// A blob opened for incremental reading and writing (sqlite3_blob_open). Move-only; closes itself.
class BlobHandle
{
public:
    /// Opens column `column` of row `rowId` in table `table` of database "main".
    BlobHandle(Database &db, const char *table, const char *column, qint64 rowId, bool writable);
    ~BlobHandle();
    BlobHandle(BlobHandle &&other) noexcept;
    BlobHandle &operator=(BlobHandle &&other) = delete;
    BlobHandle(const BlobHandle &) = delete;
    BlobHandle &operator=(const BlobHandle &) = delete;

    /// The blob's length in bytes.
    qint64 size() const;
    /// Writes `bytes` at `offset`; the blob does not grow.
    void write(const QByteArray &bytes, qint64 offset = 0);
    /// Reads the whole blob.
    QByteArray readAll() const;

private:
    Database *m_db = nullptr;
    sqlite3_blob *m_blob = nullptr;
    QString m_what;
};

/// An explicit transaction that rolls back unless committed. Used where many rows change at once, so that
/// they cost one commit instead of one per statement.
class Transaction
{
public:
    explicit Transaction(Database &db);
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    /// Commits the changes.
    void commit();

private:
    Database &m_db;
    bool m_open = false;
};

} // namespace nim
