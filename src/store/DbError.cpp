#include "store/DbError.h"

#include <QCoreApplication>

namespace nim {

namespace {

// what() is the text for logs; message() says the same in the user's language.
QString composeMessage(int code, const QString &engineMessage, const QString &statement, const QString &fileName)
{
    QString text =
        fileName.isEmpty() ? QStringLiteral("Database error") : QStringLiteral("Database \"%1\"").arg(fileName);
    text += QStringLiteral(": %1 (code %2)").arg(engineMessage).arg(code);
    if (!statement.isEmpty())
        text += QStringLiteral("\nStatement: %1").arg(statement);
    return text;
}

} // namespace

DbError::DbError(int code, const QString &engineMessage, const QString &statement, const QString &fileName)
    : TranslatedError(composeMessage(code, engineMessage, statement, fileName).toStdString())
    , m_code(code)
    , m_engineMessage(engineMessage)
    , m_statement(statement)
    , m_fileName(fileName)
{}

QString DbError::message() const
{
    // One arg() call each: the engine's message and the file name may hold "%1" themselves.
    const QString code = QString::number(m_code);
    QString text =
        m_fileName.isEmpty()
            ? QCoreApplication::translate("nim::DbError", "Database error: %1 (code %2)").arg(m_engineMessage, code)
            : QCoreApplication::translate("nim::DbError", "Database \"%1\": %2 (code %3)")
                  .arg(m_fileName, m_engineMessage, code);
    if (!m_statement.isEmpty())
        text += QLatin1Char('\n') + QCoreApplication::translate("nim::DbError", "Statement: %1").arg(m_statement);
    return text;
}

} // namespace nim
