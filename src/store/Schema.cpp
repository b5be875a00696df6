#include "store/Schema.h"
#include "platform/Log.h"

#include "store/Database.h"
#include "store/DbError.h"
#include "store/SettingsKeys.h"
#include "store/SettingsTable.h"
#include "store/TextIndex.h"

#include <QCoreApplication>

namespace nim {

namespace {

// The table layouts are part of the file format: names, declared types and column order.
constexpr char16_t kCreateSettings[] = u"CREATE TABLE IF NOT EXISTS SETTINGS (NAME TEXT, VALUE TEXT)";
constexpr char16_t kCreateCategories[] =
    u"CREATE TABLE IF NOT EXISTS CATEGORIES (ROWID INTEGER PRIMARY KEY, ParentID INT64, CatName TEXT, "
    u"PurgeOpts TEXT)";
constexpr char16_t kCreateClipData[] =
    u"CREATE TABLE IF NOT EXISTS CLIPDATA (ROWID INTEGER PRIMARY KEY, CatID INT64, Name TEXT, Size INTEGER, "
    u"Date TEXT, Window TEXT, Type TEXT, URL TEXT, BlobFile TEXT, Notes TEXT, HotkeyChars TEXT, "
    u"HotkeyAction INTEGER)";
constexpr char16_t kCreateBlobs[] = u"CREATE TABLE IF NOT EXISTS BLOBS (ClipID INT64, ITEM BLOB)";
constexpr char16_t kCreateRules[] =
    u"CREATE TABLE IF NOT EXISTS RULES (Name TEXT, Field1 TEXT, Op1 TEXT, Val1 TEXT, Field2 TEXT, Op2 TEXT, "
    u"Val2 TEXT, Logic TEXT, FolderName TEXT, Prompt TEXT, PasteWin TEXT, RepSrc TEXT, RepNew TEXT, "
    u"PRIMARY KEY (Name))";
constexpr char16_t kCreateCats[] = u"CREATE TABLE IF NOT EXISTS CATS (DATA BLOB)";

} // namespace

NewerStoreError::NewerStoreError(const QString &fileName, int fileVersion, int ownVersion)
    : std::runtime_error(QCoreApplication::translate("nim::Schema",
                                                     "\"%1\" was written by a newer version of Nimbrelle (store "
                                                     "version %2; this version knows version %3 and older). The "
                                                     "file is left as it is: use it with the newer version, or "
                                                     "start this one with another data folder.")
                             // One arg() call: the file name may hold "%2" itself.
                             .arg(fileName, QString::number(fileVersion), QString::number(ownVersion))
                             .toStdString())
{}

Schema::Schema(Database &db, SettingsTable &settings, TextIndex &textIndex)
    : m_db(db)
    , m_settings(settings)
    , m_textIndex(textIndex)
{}

bool Schema::hasOldLayout()
{
    Statement statement(m_db, u"SELECT * FROM CATEGORIES");
    return statement.columnName(0).toUpper() != QLatin1String("ROWID");
}

void Schema::refuseNewerStore()
{
    // Every start writes its version; a newer one may have changed the tables in ways this one cannot see.
    Statement table(m_db, u"SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'SETTINGS' COLLATE NOCASE");
    if (!table.step())
        return;
    Statement rows(m_db, u"SELECT VALUE FROM SETTINGS WHERE NAME = ?1");
    rows.bindText(1, setting::kDBVER.name());
    const int own = setting::kDBVER.defaultText().toInt();
    int newest = own;
    while (rows.step()) {
        bool isNumber = false;
        const int version = rows.text(0).trimmed().toInt(&isNumber);
        if (isNumber)
            newest = std::max(newest, version);
    }
    if (newest > own)
        throw NewerStoreError(m_db.path(), newest, own);
}

void Schema::PrepareSchema(const UpgradeProgress &progress)
{
    refuseNewerStore();
    m_db.exec(kCreateSettings);
    m_db.exec(kCreateCategories);
    m_db.exec(kCreateClipData);
    if (hasOldLayout())
        upgradeOldLayout(progress);
    // The schema marker: one row per start, as older versions of the program expect.
    m_settings.appendRow(setting::kDBVER.name(), setting::kDBVER.defaultText());
    m_db.exec(kCreateBlobs);
    m_db.exec(kCreateRules);
    m_db.exec(kCreateCats);
    // Reading a clip's content and listing a category must not scan whole tables.
    m_db.exec(u"CREATE INDEX IF NOT EXISTS BLOBS_ClipID ON BLOBS (ClipID)");
    m_db.exec(u"CREATE INDEX IF NOT EXISTS CLIPDATA_CatID ON CLIPDATA (CatID)");
    // Only the few clips with a hotkey: registering them at start and the duplicate check read this alone.
    m_db.exec(u"CREATE INDEX IF NOT EXISTS CLIPDATA_Hotkey ON CLIPDATA (HotkeyChars, HotkeyAction) "
              u"WHERE HotkeyChars <> ''");
    m_textIndex.prepare();
}

void Schema::upgradeOldLayout(const UpgradeProgress &progress)
{
    // Files of older versions relied on the implicit row id. The tables are rebuilt with the row id as a
    // column of their own; the ids stay the same, so CatID, ClipID, DefCat40 and TrashCat40 stay valid.
    // One transaction: a failure part-way leaves the file exactly as it was instead of without a table.
    Transaction transaction(m_db);
    if (progress.lineChanged)
        progress.lineChanged(QStringLiteral("Modifying Categories Table"));
    m_db.exec(u"CREATE TEMP TABLE CATEGORIES_BAK (RowID INT64, ParentID INT64, CatName TEXT, PurgeOpts TEXT)");
    m_db.exec(u"INSERT INTO CATEGORIES_BAK SELECT ROWID, ParentID, CatName, PurgeOpts FROM CATEGORIES");
    m_db.exec(u"DROP TABLE CATEGORIES");
    m_db.exec(kCreateCategories);
    m_db.exec(u"INSERT INTO CATEGORIES (ROWID, ParentID, CatName, PurgeOpts) "
              u"SELECT RowID, ParentID, CatName, PurgeOpts FROM CATEGORIES_BAK");
    m_db.exec(u"DROP TABLE CATEGORIES_BAK");

    if (progress.lineChanged)
        progress.lineChanged(QStringLiteral("Modifying ClipData Table"));
    m_db.exec(u"CREATE TEMP TABLE CLIPDATA_BAK (ROWID INT64, CatID INT64, Name TEXT, Size INTEGER, Date TEXT, "
              u"Window TEXT, Type TEXT, URL TEXT, BlobFile TEXT, Notes TEXT, HotkeyChars TEXT, HotkeyAction INTEGER)");
    m_db.exec(u"INSERT INTO CLIPDATA_BAK SELECT ROWID, CatID, Name, Size, Date, Window, Type, URL, BlobFile, Notes, "
              u"HotkeyChars, HotkeyAction FROM CLIPDATA");
    m_db.exec(u"DROP TABLE CLIPDATA");
    m_db.exec(kCreateClipData);
    m_db.exec(u"INSERT INTO CLIPDATA SELECT * FROM CLIPDATA_BAK");
    m_db.exec(u"DROP TABLE CLIPDATA_BAK");
    transaction.commit();
    if (progress.finished)
        progress.finished();
}

void Schema::vacuum()
{
    // The full-text index keeps deleted texts until its pieces are merged; merged, the pack can free them.
    if (m_textIndex.available())
        m_db.exec(u"INSERT INTO CLIPTEXT (CLIPTEXT) VALUES ('optimize')");
    m_db.exec(u"VACUUM");
    // VACUUM wrote the whole database into the log; move it into the file and empty the log.
    try {
        m_db.checkpoint();
    } catch (const DbError &error) {
        // A reader holds the log; the engine checkpoints later on its own.
        qCDebug(lcStore, "no checkpoint after the pack: %s", error.what());
    }
}

} // namespace nim
