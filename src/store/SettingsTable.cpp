#include "store/SettingsTable.h"
#include "platform/Log.h"

#include "store/Database.h"
#include "store/DbError.h"

#include <optional>

namespace nim {

SettingsTable::SettingsTable(Database &db)
    : m_db(db)
{}

bool SettingsTable::hasRow(const QString &name)
{
    Statement find(m_db, u"SELECT 1 FROM SETTINGS WHERE NAME = ? LIMIT 1");
    find.bindText(1, name);
    return find.step();
}

QString SettingsTable::ReadSetting(const QString &name)
{
    std::optional<Statement> statement;
    try {
        statement.emplace(m_db, u"SELECT VALUE FROM SETTINGS WHERE NAME = ?");
    } catch (const DbError &error) {
        // A store without a settings table reads as "not set".
        qCDebug(lcStore, "setting %s read as not set: %s", qUtf8Printable(name), error.what());
        return QString();
    }
    statement->bindText(1, name);
    if (!statement->step())
        return QString();
    return statement->text(0);
}

void SettingsTable::WriteSetting(const QString &name, const QString &value)
{
    if (hasRow(name)) {
        Statement update(m_db, u"UPDATE SETTINGS SET VALUE = ? WHERE NAME = ?");
        update.bindText(1, value).bindText(2, name).run();
    } else {
        appendRow(name, value);
    }
}

void SettingsTable::appendRow(const QString &name, const QString &value)
{
    Statement insert(m_db, u"INSERT INTO SETTINGS (NAME, VALUE) VALUES (?, ?)");
    insert.bindText(1, name).bindText(2, value).run();
}

void SettingsTable::RemoveSetting(const QString &name)
{
    Statement remove(m_db, u"DELETE FROM SETTINGS WHERE NAME = ?");
    remove.bindText(1, name).run();
}

void SettingsTable::EraseSetting(const QString &name)
{
    if (!hasRow(name))
        return;
    m_db.exec(u"PRAGMA secure_delete = ON");
    try {
        RemoveSetting(name);
    } catch (...) {
        m_db.exec(u"PRAGMA secure_delete = OFF");
        throw;
    }
    m_db.exec(u"PRAGMA secure_delete = OFF");
    // Earlier copies of the page remain in the write-ahead log until it is emptied.
    try {
        m_db.checkpoint();
    } catch (const DbError &error) {
        // A reader holds the log; the next checkpoint empties it.
        qCDebug(lcStore, "no checkpoint after erasing a setting: %s", error.what());
    }
}

} // namespace nim
