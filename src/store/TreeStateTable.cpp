#include "store/TreeStateTable.h"

#include "store/Database.h"

namespace nim {

TreeStateTable::TreeStateTable(Database &db)
    : m_db(db)
{}

std::optional<QByteArray> TreeStateTable::load()
{
    Statement select(m_db, u"SELECT DATA FROM CATS LIMIT 1");
    if (!select.step())
        return std::nullopt;
    return select.blob(0);
}

void TreeStateTable::save(const QByteArray &state)
{
    Transaction transaction(m_db);
    clear();
    Statement insert(m_db, u"INSERT INTO CATS (DATA) VALUES (?)");
    insert.bindBlob(1, state);
    insert.run();
    transaction.commit();
}

void TreeStateTable::clear()
{
    m_db.exec(u"DELETE FROM CATS");
}

} // namespace nim
