#pragma once

#include <QByteArray>

#include <optional>

namespace nim {

class Database;

/// The CATS table: the saved state of the category tree, one row with one blob.
class TreeStateTable
{
public:
    explicit TreeStateTable(Database &db);

    /// The saved state; nothing when none is saved.
    std::optional<QByteArray> load();
    /// Replaces the saved state, in one transaction.
    void save(const QByteArray &state);
    /// Forgets the saved state.
    void clear();

private:
    Database &m_db;
};

} // namespace nim
