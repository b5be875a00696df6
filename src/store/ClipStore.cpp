#include "store/ClipStore.h"

#include "platform/UserSettings.h"
#include "store/DbError.h"
#include "store/SettingsKeys.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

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

constexpr char16_t kClipColumns[] =
    u"SELECT ROWID, CatID, Name, Size, Date, Window, Type, URL, Notes, HotkeyChars, HotkeyAction FROM CLIPDATA";

QString withoutTrailingSeparator(QString path)
{
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

} // namespace

// ---------------------------------------------------------------------------------------------------------
// Data directory

DataDirectory ChooseDataDirectory(UserSettings &userSettings, const DataDirectoryInputs &inputs)
{
    if (!inputs.overrideDir.isEmpty())
        return {withoutTrailingSeparator(inputs.overrideDir), false};

    QString programFolder = withoutTrailingSeparator(inputs.programFolder);
    if (programFolder.isEmpty() && QCoreApplication::instance())
        programFolder = QCoreApplication::applicationDirPath();
    // A database beside the program makes a portable installation.
    if (QFileInfo::exists(programFolder + QLatin1Char('/') + QLatin1String(ClipStore::kFileName)))
        return {programFolder, false};
    if (inputs.commandLine.contains(QLatin1String("-LOCAL")))
        return {programFolder, false};

    QString stored = setting::kDataDir.read(userSettings);
    if (!stored.isEmpty() && !QFileInfo(stored).isDir())
        stored.clear();
    if (!stored.isEmpty())
        return {withoutTrailingSeparator(stored), true};

    QString base = inputs.appDataFolder;
    if (base.isEmpty())
        base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    QString chosen;
    if (base.isEmpty()) {
        chosen = programFolder;
    } else {
        chosen = withoutTrailingSeparator(base) + QStringLiteral("/Nimbrelle");
        // A failure shows when the store is opened there, with the engine's message.
        QDir().mkpath(chosen);
    }
    setting::kDataDir.write(userSettings, chosen);
    return {chosen, true};
}

// ---------------------------------------------------------------------------------------------------------
// Opening and schema

QString ClipStore::databasePath() const
{
    return m_dataDirectory + QLatin1Char('/') + QLatin1String(kFileName);
}

void ClipStore::open(const QString &dataDirectory, int busyTimeoutMs)
{
    close();
    m_dataDirectory = withoutTrailingSeparator(dataDirectory);
    m_busyTimeoutMs = busyTimeoutMs;
    // When this fails, opening the file below reports it, naming the file.
    QDir().mkpath(m_dataDirectory);
    m_db.open(databasePath(), Database::OpenMode::ReadWriteCreate, busyTimeoutMs);
    try {
        // The write-ahead log survives a crash or power cut without damage to the file, and each capture
        // commits without a disk sync of its own.
        m_db.useWriteAheadLog();
    } catch (...) {
        m_db.close();
        throw;
    }
}

void ClipStore::close()
{
    m_db.close();
}

bool ClipStore::hasOldLayout()
{
    Statement statement(m_db, u"SELECT * FROM CATEGORIES");
    return statement.columnName(0).toUpper() != QLatin1String("ROWID");
}

void ClipStore::PrepareSchema(const UpgradeProgress &progress)
{
    m_db.exec(kCreateSettings);
    m_db.exec(kCreateCategories);
    m_db.exec(kCreateClipData);
    if (hasOldLayout())
        upgradeOldLayout(progress);
    // The schema marker: one row per start, as older versions of the program expect.
    Statement marker(m_db, u"INSERT INTO SETTINGS (NAME, VALUE) VALUES (?, ?)");
    marker.bindText(1, setting::kDBVER.name()).bindText(2, setting::kDBVER.defaultText()).run();
    m_db.exec(kCreateBlobs);
    m_db.exec(kCreateRules);
    m_db.exec(kCreateCats);
    // Reading a clip's content and listing a category must not scan whole tables.
    m_db.exec(u"CREATE INDEX IF NOT EXISTS BLOBS_ClipID ON BLOBS (ClipID)");
    m_db.exec(u"CREATE INDEX IF NOT EXISTS CLIPDATA_CatID ON CLIPDATA (CatID)");
}

void ClipStore::upgradeOldLayout(const UpgradeProgress &progress)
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

// ---------------------------------------------------------------------------------------------------------
// Settings table

QString ClipStore::ReadSetting(const QString &name)
{
    std::optional<Statement> statement;
    try {
        statement.emplace(m_db, u"SELECT VALUE FROM SETTINGS WHERE NAME = ?");
    } catch (const DbError &) {
        // A store without a settings table reads as "not set".
        return QString();
    }
    statement->bindText(1, name);
    if (!statement->step())
        return QString();
    return statement->text(0);
}

void ClipStore::WriteSetting(const QString &name, const QString &value)
{
    Statement find(m_db, u"SELECT 1 FROM SETTINGS WHERE NAME = ? LIMIT 1");
    find.bindText(1, name);
    if (find.step()) {
        Statement update(m_db, u"UPDATE SETTINGS SET VALUE = ? WHERE NAME = ?");
        update.bindText(1, value).bindText(2, name).run();
    } else {
        Statement insert(m_db, u"INSERT INTO SETTINGS (NAME, VALUE) VALUES (?, ?)");
        insert.bindText(1, name).bindText(2, value).run();
    }
}

void ClipStore::RemoveSetting(const QString &name)
{
    Statement remove(m_db, u"DELETE FROM SETTINGS WHERE NAME = ?");
    remove.bindText(1, name).run();
}

void ClipStore::EraseSetting(const QString &name)
{
    {
        Statement find(m_db, u"SELECT 1 FROM SETTINGS WHERE NAME = ? LIMIT 1");
        find.bindText(1, name);
        if (!find.step())
            return;
    }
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
    } catch (const DbError &) {
        // A reader holds the log; the next checkpoint empties it.
    }
}

// ---------------------------------------------------------------------------------------------------------
// Moving the store

ClipStore::RelocateResult ClipStore::RelocateStore(const QString &folder, UserSettings *rememberIn)
{
    const QString target = withoutTrailingSeparator(folder);
    if (target == m_dataDirectory)
        return {true, {}};
    const QString oldDirectory = m_dataDirectory;
    const QString oldPath = databasePath();
    const QString newPath = target + QLatin1Char('/') + QLatin1String(kFileName);
    if (!QDir().mkpath(target))
        return {false, QStringLiteral("Cannot create the folder \"%1\".").arg(target)};
    if (QFileInfo::exists(newPath))
        return {false, QStringLiteral("\"%1\" already exists; it was left as it is.").arg(newPath)};

    // Merge the write-ahead log into the file, so the file alone holds every clip when it moves.
    m_db.checkpoint();
    close();
    if (!QFile::rename(oldPath, newPath)) {
        open(oldDirectory, m_busyTimeoutMs);
        return {false, QStringLiteral("Cannot move \"%1\" to \"%2\".").arg(oldPath, target)};
    }
    open(target, m_busyTimeoutMs);
    if (rememberIn)
        setting::kDataDir.write(*rememberIn, target);
    return {true, {}};
}

// ---------------------------------------------------------------------------------------------------------
// Clips

Clip ClipStore::clipFromRow(const Statement &row)
{
    Clip clip;
    clip.id = row.int64(0);
    clip.categoryId = row.int64(1);
    clip.name = row.text(2);
    clip.size = row.int64(3);
    clip.date = row.text(4);
    clip.window = row.text(5);
    clip.type = row.text(6);
    clip.url = row.text(7);
    clip.notes = row.text(8);
    clip.hotkeyChars = row.text(9);
    clip.hotkeyAction = row.int64(10);
    return clip;
}

qint64 ClipStore::insertClip(const Clip &clip)
{
    Statement insert(m_db, u"INSERT INTO CLIPDATA (CatID, Name, Size, Date, Window, Type, URL) "
                           u"VALUES (?, ?, ?, ?, ?, ?, ?)");
    insert.bindInt64(1, clip.categoryId)
        .bindText(2, clip.name)
        .bindInt64(3, clip.size)
        .bindText(4, clip.date)
        .bindText(5, clip.window)
        .bindText(6, clip.type)
        .bindText(7, clip.url)
        .run();
    return m_db.lastInsertId();
}

qint64 ClipStore::insertClipWithContent(const Clip &clip, const QByteArray &content)
{
    Transaction transaction(m_db);
    const qint64 id = insertClip(clip);
    WriteBlob(id, content);
    transaction.commit();
    return id;
}

qint64 ClipStore::WriteBlob(qint64 clipId, const QByteArray &content)
{
    // The row and its bytes commit together: a crash between the two would leave a zero-filled clip.
    Transaction transaction(m_db);
    Statement insert(m_db, u"INSERT INTO Blobs (ITEM, CLIPID) VALUES (?,?)");
    insert.bindZeroBlob(1, content.size()).bindInt64(2, clipId).run();
    const qint64 rowId = m_db.lastInsertId();
    if (!content.isEmpty()) {
        BlobHandle blob(m_db, "Blobs", "ITEM", rowId, true);
        blob.write(content);
    }
    transaction.commit();
    return rowId;
}

QByteArray ClipStore::ReadBlob(qint64 clipId)
{
    Statement select(m_db, u"SELECT ITEM FROM Blobs WHERE ClipID = ?");
    select.bindInt64(1, clipId);
    if (!select.step())
        return QByteArray();
    return select.blob(0);
}

void ClipStore::replaceBlob(qint64 clipId, const QByteArray &content)
{
    Transaction transaction(m_db);
    Statement remove(m_db, u"DELETE FROM BLOBS WHERE ClipID = ?");
    remove.bindInt64(1, clipId).run();
    WriteBlob(clipId, content);
    transaction.commit();
}

std::optional<Clip> ClipStore::clip(qint64 clipId)
{
    const QString sql = QString::fromUtf16(kClipColumns) + QStringLiteral(" WHERE ROWID = ?");
    Statement select(m_db, sql);
    select.bindInt64(1, clipId);
    if (!select.step())
        return std::nullopt;
    return clipFromRow(select);
}

void ClipStore::deleteClip(qint64 clipId)
{
    deleteClips({clipId});
}

void ClipStore::deleteClips(const QList<qint64> &clipIds)
{
    // One transaction for all of them: a commit per clip would cost a disk write each.
    Transaction transaction(m_db);
    Statement removeBlobs(m_db, u"DELETE FROM BLOBS WHERE ClipID = ?");
    Statement removeClip(m_db, u"DELETE FROM CLIPDATA WHERE ROWID = ?");
    for (const qint64 id : clipIds) {
        removeBlobs.bindInt64(1, id).run();
        removeBlobs.reset();
        removeClip.bindInt64(1, id).run();
        removeClip.reset();
    }
    transaction.commit();
}

void ClipStore::MoveClipToCategory(qint64 categoryId, qint64 clipId)
{
    Statement update(m_db, u"UPDATE CLIPDATA SET CatID = ? WHERE ROWID = ?");
    update.bindInt64(1, categoryId).bindInt64(2, clipId).run();
}

void ClipStore::moveClipsToCategory(qint64 categoryId, const QList<qint64> &clipIds)
{
    Transaction transaction(m_db);
    Statement update(m_db, u"UPDATE CLIPDATA SET CatID = ? WHERE ROWID = ?");
    for (const qint64 id : clipIds) {
        update.bindInt64(1, categoryId).bindInt64(2, id).run();
        update.reset();
    }
    transaction.commit();
}

void ClipStore::setClipNotes(qint64 clipId, const QString &notes)
{
    Statement update(m_db, u"UPDATE CLIPDATA SET Notes = ? WHERE ROWID = ?");
    update.bindText(1, notes).bindInt64(2, clipId).run();
}

void ClipStore::setClipSize(qint64 clipId, qint64 size)
{
    Statement update(m_db, u"UPDATE CLIPDATA SET Size = ? WHERE ROWID = ?");
    update.bindInt64(1, size).bindInt64(2, clipId).run();
}

void ClipStore::updateClipProperties(const Clip &clip)
{
    Statement update(m_db, u"UPDATE CLIPDATA SET Name = ?, Window = ?, URL = ?, Notes = ?, HotkeyChars = ?, "
                           u"HotkeyAction = ? WHERE ROWID = ?");
    update.bindText(1, clip.name)
        .bindText(2, clip.window)
        .bindText(3, clip.url)
        .bindText(4, clip.notes)
        .bindText(5, clip.hotkeyChars)
        .bindInt64(6, clip.hotkeyAction)
        .bindInt64(7, clip.id)
        .run();
}

qint64 ClipStore::highestClipId(qint64 categoryId)
{
    Statement select(m_db, u"SELECT max(ROWID) FROM CLIPDATA WHERE CatID = ?");
    select.bindInt64(1, categoryId);
    return select.step() ? select.int64(0) : 0;
}

QList<Clip> ClipStore::clipsInCategory(qint64 categoryId, bool hotkeyItemsOnly)
{
    QString sql = QString::fromUtf16(kClipColumns) + QStringLiteral(" WHERE CatID = ?");
    if (hotkeyItemsOnly)
        sql += QStringLiteral(" AND HotkeyChars <> ''");
    sql += QStringLiteral(" ORDER BY ROWID DESC");
    Statement select(m_db, sql);
    select.bindInt64(1, categoryId);
    QList<Clip> clips;
    while (select.step())
        clips.append(clipFromRow(select));
    return clips;
}

qint64 ClipStore::clipCount(qint64 categoryId)
{
    Statement select(m_db, u"SELECT count(*) FROM CLIPDATA WHERE CatID = ?");
    select.bindInt64(1, categoryId);
    return select.step() ? select.int64(0) : 0;
}

QList<Clip> ClipStore::newestClips(qint64 count, qint64 excludeCategoryId)
{
    QString sql = QString::fromUtf16(kClipColumns);
    if (excludeCategoryId != 0)
        sql += QStringLiteral(" WHERE CatID <> ?");
    sql += QStringLiteral(" ORDER BY ROWID DESC LIMIT ?");
    Statement select(m_db, sql);
    int index = 1;
    if (excludeCategoryId != 0)
        select.bindInt64(index++, excludeCategoryId);
    select.bindInt64(index, count);
    QList<Clip> clips;
    while (select.step())
        clips.append(clipFromRow(select));
    return clips;
}

// ---------------------------------------------------------------------------------------------------------
// Categories

qint64 ClipStore::insertCategory(qint64 parentId, const QString &name, const QString &purgeOpts)
{
    Statement insert(m_db, u"INSERT INTO CATEGORIES (ParentID, CatName, PurgeOpts) VALUES (?, ?, ?)");
    insert.bindInt64(1, parentId).bindText(2, name).bindText(3, purgeOpts).run();
    return m_db.lastInsertId();
}

void ClipStore::renameCategory(qint64 categoryId, const QString &name)
{
    Statement update(m_db, u"UPDATE CATEGORIES SET CatName = ? WHERE ROWID = ?");
    update.bindText(1, name).bindInt64(2, categoryId).run();
}

void ClipStore::setCategoryParent(qint64 categoryId, qint64 parentId)
{
    Statement update(m_db, u"UPDATE CATEGORIES SET ParentID = ? WHERE ROWID = ?");
    update.bindInt64(1, parentId).bindInt64(2, categoryId).run();
}

void ClipStore::setPurgeOptions(qint64 categoryId, const QString &purgeOpts)
{
    Statement update(m_db, u"UPDATE CATEGORIES SET PurgeOpts = ? WHERE ROWID = ?");
    update.bindText(1, purgeOpts).bindInt64(2, categoryId).run();
}

void ClipStore::deleteCategoryClips(qint64 categoryId)
{
    // Contents first, then rows; one transaction, so that a large category costs one commit.
    Transaction transaction(m_db);
    Statement removeBlobs(m_db, u"DELETE FROM BLOBS WHERE ClipID IN (SELECT ROWID FROM CLIPDATA WHERE CatID = ?)");
    removeBlobs.bindInt64(1, categoryId).run();
    Statement removeClips(m_db, u"DELETE FROM CLIPDATA WHERE CatID = ?");
    removeClips.bindInt64(1, categoryId).run();
    transaction.commit();
}

void ClipStore::deleteCategory(qint64 categoryId)
{
    Transaction transaction(m_db);
    deleteCategoryClips(categoryId);
    Statement remove(m_db, u"DELETE FROM CATEGORIES WHERE ROWID = ?");
    remove.bindInt64(1, categoryId).run();
    transaction.commit();
}

std::optional<Category> ClipStore::category(qint64 categoryId)
{
    Statement select(m_db, u"SELECT ROWID, ParentID, CatName, PurgeOpts FROM CATEGORIES WHERE ROWID = ?");
    select.bindInt64(1, categoryId);
    if (!select.step())
        return std::nullopt;
    return Category{select.int64(0), select.int64(1), select.text(2), select.text(3)};
}

bool ClipStore::categoryExists(qint64 categoryId)
{
    Statement select(m_db, u"SELECT 1 FROM CATEGORIES WHERE ROWID = ?");
    select.bindInt64(1, categoryId);
    return select.step();
}

ClipStore::SpecialCategories ClipStore::bootstrapCategories()
{
    const auto idOf = [](const QString &text) {
        bool ok = false;
        const qint64 id = text.trimmed().toLongLong(&ok);
        return ok ? id : 0;
    };
    SpecialCategories result;
    result.defaultId = idOf(ReadSetting(setting::kDefCat40.name()));
    result.trashId = idOf(ReadSetting(setting::kTrashCat40.name()));
    if (result.defaultId != 0 && !categoryExists(result.defaultId))
        result.defaultId = 0;
    if (result.defaultId != 0)
        return result;

    result.rebuilt = true;
    m_db.exec(u"DELETE FROM CATS");
    if (result.trashId == 0) {
        // A top-level Trash row without TrashCat40 (a lost setting) is adopted rather than left without an id.
        Statement find(m_db, u"SELECT ROWID FROM CATEGORIES WHERE ParentID = 0 AND CatName = 'Trash' ORDER BY ROWID");
        if (find.step())
            result.trashId = find.int64(0);
        else
            result.trashId = insertCategory(0, QStringLiteral("Trash"));
        WriteSetting(setting::kTrashCat40.name(), QString::number(result.trashId));
    }
    Statement count(m_db, u"SELECT count(*) FROM CATEGORIES");
    if (count.step() && count.int64(0) < 2) {
        result.defaultId = insertCategory(0, QStringLiteral("Nimbrelle"));
    } else {
        Statement first(m_db, u"SELECT ROWID FROM CATEGORIES WHERE ROWID <> ? ORDER BY ROWID LIMIT 1");
        first.bindInt64(1, result.trashId);
        if (first.step())
            result.defaultId = first.int64(0);
    }
    if (result.defaultId != 0)
        WriteSetting(setting::kDefCat40.name(), QString::number(result.defaultId));
    return result;
}

QList<Category> ClipStore::categories()
{
    Statement select(m_db, u"SELECT ROWID, ParentID, CatName, PurgeOpts FROM CATEGORIES ORDER BY ROWID");
    QList<Category> result;
    while (select.step())
        result.append(Category{select.int64(0), select.int64(1), select.text(2), select.text(3)});
    return result;
}

} // namespace nim
