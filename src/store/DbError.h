#pragma once

#include "platform/TranslatedError.h"

#include <QString>

namespace nim {

/// A statement or connection the database engine refused: the engine's extended result code, its message,
/// the statement text (empty for connection errors) and the database file.
class DbError : public TranslatedError
{
public:
    DbError(int code, const QString &engineMessage, const QString &statement, const QString &fileName);

    /// The engine's extended result code (SQLITE_BUSY, SQLITE_NOTADB, ...).
    int code() const { return m_code; }
    /// True when another connection held a lock longer than the busy timeout (SQLITE_BUSY, SQLITE_LOCKED).
    bool isBusy() const { return (m_code & 0xff) == 5 || (m_code & 0xff) == 6; }
    /// sqlite3_errmsg of the connection when the error happened.
    const QString &engineMessage() const { return m_engineMessage; }
    /// The statement text; empty for errors of the connection itself.
    const QString &statement() const { return m_statement; }
    /// The database file the error is about.
    const QString &fileName() const { return m_fileName; }
    /// The whole message for an error box, in the user's language: file, engine message and statement.
    QString message() const override;

private:
    int m_code;
    QString m_engineMessage;
    QString m_statement;
    QString m_fileName;
};

} // namespace nim
