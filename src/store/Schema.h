#pragma once

#include <QString>

#include <functional>

namespace nim {

class Database;
class SettingsTable;
class TextIndex;

/// Callbacks for showing a long schema upgrade ("Database Upgrade...." with one text line).
struct UpgradeProgress
{
    std::function<void(const QString &line)> lineChanged; ///< first call: show the window with this line
    std::function<void()> finished;                       ///< close the window
};

/// The tables and indexes of the file, the upgrade of the old layout and the rebuilding of the file.
class Schema
{
public:
    Schema(Database &db, SettingsTable &settings, TextIndex &textIndex);

    /// Creates missing tables and indexes (the text index among them), upgrades the old layout (ids kept) and adds a
    /// DBVER row.
    void PrepareSchema(const UpgradeProgress &progress = {});
    /// True when CATEGORIES still has the old layout (no ROWID column of its own).
    bool hasOldLayout();
    /// Rebuilds the file without free space (VACUUM) and moves the result from the log into the file.
    void vacuum();

private:
    void upgradeOldLayout(const UpgradeProgress &progress);

    Database &m_db;
    SettingsTable &m_settings;
    TextIndex &m_textIndex;
};

} // namespace nim
