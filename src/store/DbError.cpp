#include "store/DbError.h"

namespace nim {

namespace {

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
    : std::runtime_error(composeMessage(code, engineMessage, statement, fileName).toStdString())
    , m_code(code)
    , m_engineMessage(engineMessage)
    , m_statement(statement)
    , m_fileName(fileName)
{}

QString DbError::message() const
{
    return QString::fromUtf8(what());
}

} // namespace nim
