#pragma once

#include <QString>

namespace nim {

class Database;

/// The SETTINGS table: NAME and VALUE texts. A name may have several rows; reads see the first.
class SettingsTable
{
public:
    explicit SettingsTable(Database &db);

    /// The VALUE of the first row with this NAME (case-sensitive); empty when there is none or when the store
    /// has no settings table.
    QString ReadSetting(const QString &name);
    /// Sets VALUE in every row with this NAME, or inserts one row when there is none.
    void WriteSetting(const QString &name, const QString &value);
    /// Deletes every row with this NAME.
    void RemoveSetting(const QString &name);
    /// Deletes every row with this NAME, overwriting the freed bytes and emptying the log, so that a value
    /// that should never have been in the file (a clear-text password) leaves no trace.
    void EraseSetting(const QString &name);
    /// Adds a row even when rows with this NAME exist.
    void appendRow(const QString &name, const QString &value);

private:
    bool hasRow(const QString &name);

    Database &m_db;
};

} // namespace nim
