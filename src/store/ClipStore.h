#pragma once

#include "store/Clip.h"
#include "store/Database.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace nim {

class UserSettings;

/// Where the data directory comes from.
struct DataDirectoryInputs
{
    QString programFolder; ///< folder of the running executable; empty: the running application's folder
    QString commandLine;   ///< the whole command line, program path included, for the "-LOCAL" test
    QString overrideDir;   ///< --data-dir: used as it is; the per-user settings are neither read nor written
    QString appDataFolder; ///< empty: the desktop's data folder (~/.local/share)
};

/// The chosen data directory.
struct DataDirectory
{
    QString path;
    bool remembered = false; ///< path is kept in the per-user setting DataDir (false for --data-dir)
};

/// Decides the data directory: the program folder when it holds nimbrelle.db3 or the command line holds
/// "-LOCAL"; the override; DataDir from the per-user settings when that folder exists; otherwise
/// "<data folder>/Nimbrelle", created when missing and written to DataDir.
DataDirectory ChooseDataDirectory(UserSettings &userSettings, const DataDirectoryInputs &inputs);

/// Callbacks for showing a long schema upgrade ("Database Upgrade...." with one text line).
struct UpgradeProgress
{
    std::function<void(const QString &line)> lineChanged; ///< first call: show the window with this line
    std::function<void()> finished;                       ///< close the window
};

/// The clip database: one connection to "<data directory>/nimbrelle.db3", its schema, settings table,
/// clips and categories. Engine failures throw DbError.
class ClipStore
{
public:
    static constexpr const char *kFileName = "nimbrelle.db3";

    ClipStore() = default;

    /// Opens (creating when missing) the database in `dataDirectory`, creating that folder first. A file
    /// that is not a database, read-only or locked throws DbError naming the file; it is left untouched.
    void open(const QString &dataDirectory, int busyTimeoutMs = 2000);
    /// Closes the store; nothing happens when it is not open.
    void close();
    bool isOpen() const { return m_db.isOpen(); }
    const QString &dataDirectory() const { return m_dataDirectory; }
    QString databasePath() const;
    Database &database() { return m_db; }

    /// Creates missing tables and indexes, upgrades the old layout (ids kept) and adds a DBVER row.
    void PrepareSchema(const UpgradeProgress &progress = {});
    /// True when CATEGORIES still has the old layout (no ROWID column of its own).
    bool hasOldLayout();

    /// The VALUE of the first SETTINGS row with this NAME (case-sensitive); empty when there is none.
    QString ReadSetting(const QString &name);
    /// Sets VALUE in every row with this NAME, or inserts one row when there is none.
    void WriteSetting(const QString &name, const QString &value);
    /// Deletes every SETTINGS row with this NAME.
    void RemoveSetting(const QString &name);
    /// Deletes every SETTINGS row with this NAME, overwriting the freed bytes and emptying the log, so that
    /// a value that should never have been in the file (a clear-text password) leaves no trace.
    void EraseSetting(const QString &name);

    /// Moves nimbrelle.db3 into `folder` and continues there; other files stay behind. The log is merged
    /// into the file first, so exactly one complete file moves. When `rememberIn` is given, DataDir is
    /// updated (errors ignored). On failure the store stays open where it was and the message says why.
    struct RelocateResult
    {
        bool ok = false;
        QString message;
    };
    RelocateResult RelocateStore(const QString &folder, UserSettings *rememberIn);

    // Clips --------------------------------------------------------------------------------------------

    /// Inserts a CLIPDATA row (BlobFile stays NULL) and returns its id; clip.id is ignored.
    qint64 insertClip(const Clip &clip);
    /// Inserts the row and its content in one transaction, so a crash never leaves a clip without content.
    qint64 insertClipWithContent(const Clip &clip, const QByteArray &content);
    /// Inserts the content row of a clip: a zero-filled blob of the right length, then filled through
    /// incremental blob writing. Returns the BLOBS row id.
    qint64 WriteBlob(qint64 clipId, const QByteArray &content);
    /// The content of a clip (its first BLOBS row); empty when there is none.
    QByteArray ReadBlob(qint64 clipId);
    /// Replaces the content: deletes the clip's BLOBS rows, then writes the new one.
    void replaceBlob(qint64 clipId, const QByteArray &content);
    /// The clip's row; empty when there is none.
    std::optional<Clip> clip(qint64 clipId);
    /// Deletes the clip: its BLOBS rows first, then its CLIPDATA row.
    void deleteClip(qint64 clipId);
    /// Deletes several clips in one transaction (one commit for all of them).
    void deleteClips(const QList<qint64> &clipIds);
    /// Files the clip under another category.
    void MoveClipToCategory(qint64 categoryId, qint64 clipId);
    /// Moves several clips in one transaction.
    void moveClipsToCategory(qint64 categoryId, const QList<qint64> &clipIds);
    void setClipNotes(qint64 clipId, const QString &notes);
    void setClipSize(qint64 clipId, qint64 size);
    /// Writes name, window, URL, notes, hotkey text and hotkey action of the clip's row.
    void updateClipProperties(const Clip &clip);
    /// The highest clip id in the category; 0 when it holds no clip.
    qint64 highestClipId(qint64 categoryId);
    /// The clips of a category, newest (highest id) first.
    QList<Clip> clipsInCategory(qint64 categoryId, bool hotkeyItemsOnly = false);
    /// How many clips the category holds.
    qint64 clipCount(qint64 categoryId);
    /// The `count` newest clips of all categories, newest first; `excludeCategoryId` (when not 0) left out.
    QList<Clip> newestClips(qint64 count, qint64 excludeCategoryId = 0);

    // Categories ---------------------------------------------------------------------------------------

    /// Inserts a CATEGORIES row and returns its id.
    qint64 insertCategory(qint64 parentId, const QString &name, const QString &purgeOpts = QStringLiteral("N00000"));
    void renameCategory(qint64 categoryId, const QString &name);
    void setCategoryParent(qint64 categoryId, qint64 parentId);
    void setPurgeOptions(qint64 categoryId, const QString &purgeOpts);
    /// Deletes every clip of the category (contents first); the row stays.
    void deleteCategoryClips(qint64 categoryId);
    /// Deletes every clip of the category and then the row, in one transaction.
    void deleteCategory(qint64 categoryId);
    std::optional<Category> category(qint64 categoryId);
    /// True when a CATEGORIES row has that id.
    bool categoryExists(qint64 categoryId);

    /// The default and Trash categories after the start-up bootstrap.
    struct SpecialCategories
    {
        qint64 defaultId = 0; ///< DefCat40; 0 only when every category row is Trash
        qint64 trashId = 0;   ///< TrashCat40
        bool rebuilt = false; ///< DefCat40 was missing or stale: the saved tree state (CATS) was cleared
    };
    /// Makes sure the default and Trash categories exist: reads DefCat40 and TrashCat40; when the default is
    /// missing or names no row, clears CATS, creates (or adopts) a top-level "Trash" row and, with fewer than
    /// two rows, a "Nimbrelle" row, and makes the first row that is not Trash the default. New ids are
    /// written to DefCat40 and TrashCat40.
    SpecialCategories bootstrapCategories();
    /// All categories in id order.
    QList<Category> categories();

private:
    static Clip clipFromRow(const Statement &row);
    void upgradeOldLayout(const UpgradeProgress &progress);

    Database m_db;
    QString m_dataDirectory;
    int m_busyTimeoutMs = 2000;
};

} // namespace nim
