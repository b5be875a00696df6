#pragma once

#include "store/CategoriesTable.h"
#include "store/Clip.h"
#include "store/ClipsTable.h"
#include "store/DataDirectory.h"
#include "store/Database.h"
#include "store/RulesTable.h"
#include "store/Schema.h"
#include "store/SettingsTable.h"
#include "store/TextIndex.h"
#include "store/TextIndexBuilder.h"
#include "store/TreeStateTable.h"

#include <QString>

namespace nim {

class UserSettings;

/// The clip database: one connection to "<data directory>/nimbrelle.db3". It hands out one object per table,
/// each the only place that reads and writes its table. Engine failures throw DbError.
class ClipStore
{
public:
    static constexpr const char *kFileName = "nimbrelle.db3";

    /// `plainTextOf` turns stored text-like content into the plain text the search index holds: the program
    /// and everything else that writes clips pass the rich-text engine's reader (TextBuffer::plainTextOf).
    /// Without it the store indexes nothing itself (see TextIndex): what it writes stays pending for the next
    /// store that has a reader, and searches read those clips meanwhile.
    explicit ClipStore(TextIndex::PlainTextOf plainTextOf = {});
    ClipStore(const ClipStore &) = delete;
    ClipStore &operator=(const ClipStore &) = delete;

    /// Opens (creating when missing) the database in `dataDirectory`, creating that folder first. A file
    /// that is not a database, read-only or locked throws DbError naming the file; it is left untouched.
    void open(const QString &dataDirectory, int busyTimeoutMs = 2000);
    /// Closes the store; nothing happens when it is not open.
    void close();
    bool isOpen() const { return m_db.isOpen(); }
    const QString &dataDirectory() const { return m_dataDirectory; }
    QString databasePath() const;

    /// Moves nimbrelle.db3 into `folder` and continues there; other files stay behind. The database is
    /// copied, the copy checked (sound, every row there) and only then used; the old file goes last. A folder
    /// that already holds a database, or that cannot be written, is refused. When `rememberIn` is given,
    /// DataDir is updated (errors ignored). On failure the store stays open where it was, unchanged, and the
    /// message says why.
    struct RelocateResult
    {
        bool ok = false;
        QString message;
    };
    RelocateResult RelocateStore(const QString &folder, UserSettings *rememberIn);
    /// Why RelocateStore would refuse `folder` (not a full path, not a folder, already holding a database, not
    /// writable); empty when it can go there. Changes nothing.
    QString relocationProblem(const QString &folder) const;

    /// Starts a transaction over any of the tables: what they change after this commits together, or is
    /// undone when the transaction ends without commit(). Transactions nest.
    Transaction transaction() { return Transaction(m_db); }
    /// Writes a complete, consistent copy of the database to `path` (which must not be open elsewhere).
    void backupTo(const QString &path);
    /// Moves every page of the write-ahead log into the file, so that the file alone holds the database.
    void checkpoint();

    // The tables -----------------------------------------------------------------------------------------

    ClipsTable &clips() { return m_clips; }
    CategoriesTable &categories() { return m_categories; }
    RulesTable &rules() { return m_rules; }
    TreeStateTable &treeState() { return m_treeState; }
    SettingsTable &settingsTable() { return m_settings; }
    Schema &schema() { return m_schema; }
    /// The plain-text index of the clips' content (kept in step by the clip writes).
    TextIndex &textIndex() { return m_textIndex; }
    /// Starts indexing, in the background, the clips stored before the index existed (when any are left and
    /// the store has a plain-text reader). The build stops when the store closes or moves, and resumes at the
    /// next start.
    void startTextIndexBuild();
    TextIndexBuilder &textIndexBuilder() { return m_textIndexBuilder; }

    /// Shorthands for the settings table (SettingsTable::ReadSetting and so on).
    QString ReadSetting(const QString &name);
    void WriteSetting(const QString &name, const QString &value);
    void RemoveSetting(const QString &name);
    void EraseSetting(const QString &name);

private:
    Database m_db;
    QString m_dataDirectory;
    int m_busyTimeoutMs = 2000;

    TextIndex m_textIndex;
    TextIndexBuilder m_textIndexBuilder;
    SettingsTable m_settings;
    Schema m_schema;
    ClipsTable m_clips;
    TreeStateTable m_treeState;
    CategoriesTable m_categories;
    RulesTable m_rules;
};

} // namespace nim
