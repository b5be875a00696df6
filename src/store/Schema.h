#pragma once

#include <QString>

#include <functional>
#include <stdexcept>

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

/// A store written by a newer version of the program: it is left exactly as it is. what() is the message for
/// the user, in UTF-8.
class NewerStoreError : public std::runtime_error
{
public:
    NewerStoreError(const QString &fileName, int fileVersion, int ownVersion);
};

/// The tables and indexes of the file, the upgrade of the old layout and the rebuilding of the file.
class Schema
{
public:
    Schema(Database &db, SettingsTable &settings, TextIndex &textIndex);

    /// Creates missing tables and indexes (the text index among them), upgrades the old layout (ids kept) and adds a
    /// DBVER row. Throws NewerStoreError, before anything is written, when a newer version has used the file.
    void PrepareSchema(const UpgradeProgress &progress = {});
    /// True when CATEGORIES still has the old layout (no ROWID column of its own).
    bool hasOldLayout();
    /// Rebuilds the file without free space (VACUUM) and moves the result from the log into the file.
    void vacuum();

private:
    void refuseNewerStore();
    void upgradeOldLayout(const UpgradeProgress &progress);

    Database &m_db;
    SettingsTable &m_settings;
    TextIndex &m_textIndex;
};

} // namespace nim
