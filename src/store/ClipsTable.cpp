#include "store/ClipsTable.h"

#include "store/Database.h"
#include "store/TextIndex.h"

#include <algorithm>

namespace nim {

namespace {

// The list reads stop after HotkeyChars; the whole row adds the hotkey action and the notes at the end.
constexpr char16_t kListColumns[] =
    u"SELECT ROWID, CatID, Name, Size, Date, Window, Type, URL, HotkeyChars FROM CLIPDATA";
constexpr char16_t kAllColumns[] =
    u"SELECT ROWID, CatID, Name, Size, Date, Window, Type, URL, HotkeyChars, HotkeyAction, Notes FROM CLIPDATA";
constexpr int kListColumnCount = 9;
constexpr qsizetype kIdsPerStatement = 200;

Clip clipFromRow(const Statement &row)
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
    clip.hotkeyChars = row.text(8);
    if (row.columnCount() > kListColumnCount) {
        clip.hotkeyAction = HotkeyAction(row.int64(9));
        clip.notes = row.text(10);
    }
    return clip;
}

void appendClips(Statement &select, QList<Clip> &clips)
{
    while (select.step())
        clips.append(clipFromRow(select));
}

QList<Clip> allClips(Statement &select)
{
    QList<Clip> clips;
    appendClips(select, clips);
    return clips;
}

QString categoryCondition(bool hotkeyItemsOnly)
{
    return hotkeyItemsOnly ? QStringLiteral(" WHERE CatID = ? AND HotkeyChars <> '' ORDER BY ROWID DESC")
                           : QStringLiteral(" WHERE CatID = ? ORDER BY ROWID DESC");
}

} // namespace

QString ClipsTable::isPictureSql(QStringView typeColumn)
{
    // The names are the program's own constants, so they go into the text as literals.
    QStringList quoted;
    for (const QString &name : pictureTypeNames())
        quoted.append(QLatin1Char('\'') + name + QLatin1Char('\''));
    return QLatin1Char('(') + typeColumn + QStringLiteral(" IN (") + quoted.join(QStringLiteral(", ")) +
           QStringLiteral("))");
}

ClipsTable::ClipsTable(Database &db, TextIndex &textIndex)
    : m_db(db)
    , m_textIndex(textIndex)
{}

qint64 ClipsTable::insertClip(const Clip &clip)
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

qint64 ClipsTable::insertClipWithContent(const Clip &clip, const QByteArray &content)
{
    Transaction transaction(m_db);
    const qint64 id = insertClip(clip);
    WriteBlob(id, content);
    transaction.commit();
    return id;
}

qint64 ClipsTable::WriteBlob(qint64 clipId, const QByteArray &content)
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
    // The index changes with the content, in the same transaction.
    Statement type(m_db, u"SELECT Type FROM CLIPDATA WHERE ROWID = ?");
    type.bindInt64(1, clipId);
    m_textIndex.indexClip(clipId, type.step() ? type.text(0) : QString(), content);
    transaction.commit();
    return rowId;
}

void ClipsTable::replaceBlob(qint64 clipId, const QByteArray &content)
{
    Transaction transaction(m_db);
    Statement remove(m_db, u"DELETE FROM BLOBS WHERE ClipID = ?");
    remove.bindInt64(1, clipId).run();
    WriteBlob(clipId, content);
    transaction.commit();
}

void ClipsTable::replaceContent(qint64 clipId, const QByteArray &content)
{
    Transaction transaction(m_db);
    replaceBlob(clipId, content);
    setClipSize(clipId, content.size());
    transaction.commit();
}

void ClipsTable::deleteClip(qint64 clipId)
{
    deleteClips({clipId});
}

void ClipsTable::deleteClips(const QList<qint64> &clipIds)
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

void ClipsTable::deleteCategoryClips(qint64 categoryId)
{
    // Contents first, then rows; one transaction, so that a large category costs one commit.
    Transaction transaction(m_db);
    Statement removeBlobs(m_db, u"DELETE FROM BLOBS WHERE ClipID IN (SELECT ROWID FROM CLIPDATA WHERE CatID = ?)");
    removeBlobs.bindInt64(1, categoryId).run();
    Statement removeClips(m_db, u"DELETE FROM CLIPDATA WHERE CatID = ?");
    removeClips.bindInt64(1, categoryId).run();
    transaction.commit();
}

int ClipsTable::keepNewest(const QList<std::pair<qint64, qint64>> &categoryCounts)
{
    // Thousands of clips may go at once: one transaction makes that one commit instead of one per clip.
    Transaction transaction(m_db);
    Statement removeBlobs(m_db, u"DELETE FROM BLOBS WHERE ClipID IN (SELECT ROWID FROM CLIPDATA WHERE CatID = ?1 "
                                u"ORDER BY ROWID DESC LIMIT -1 OFFSET ?2)");
    Statement removeClips(m_db, u"DELETE FROM CLIPDATA WHERE ROWID IN (SELECT ROWID FROM CLIPDATA WHERE CatID = ?1 "
                                u"ORDER BY ROWID DESC LIMIT -1 OFFSET ?2)");
    int deleted = 0;
    for (const auto &[categoryId, count] : categoryCounts) {
        removeBlobs.bindInt64(1, categoryId).bindInt64(2, count).run();
        removeBlobs.reset();
        removeClips.bindInt64(1, categoryId).bindInt64(2, count).run();
        deleted += int(m_db.changes());
        removeClips.reset();
    }
    transaction.commit();
    return deleted;
}

void ClipsTable::MoveClipToCategory(qint64 categoryId, qint64 clipId)
{
    Statement update(m_db, u"UPDATE CLIPDATA SET CatID = ? WHERE ROWID = ?");
    update.bindInt64(1, categoryId).bindInt64(2, clipId).run();
}

void ClipsTable::moveClipsToCategory(qint64 categoryId, const QList<qint64> &clipIds)
{
    Transaction transaction(m_db);
    Statement update(m_db, u"UPDATE CLIPDATA SET CatID = ? WHERE ROWID = ?");
    for (const qint64 id : clipIds) {
        update.bindInt64(1, categoryId).bindInt64(2, id).run();
        update.reset();
    }
    transaction.commit();
}

void ClipsTable::setClipNotes(qint64 clipId, const QString &notes)
{
    Statement update(m_db, u"UPDATE CLIPDATA SET Notes = ? WHERE ROWID = ?");
    update.bindText(1, notes).bindInt64(2, clipId).run();
}

void ClipsTable::setClipSize(qint64 clipId, qint64 size)
{
    Statement update(m_db, u"UPDATE CLIPDATA SET Size = ? WHERE ROWID = ?");
    update.bindInt64(1, size).bindInt64(2, clipId).run();
}

void ClipsTable::setClipUrl(qint64 clipId, const QString &url)
{
    Statement update(m_db, u"UPDATE CLIPDATA SET URL = ? WHERE ROWID = ?");
    update.bindText(1, url).bindInt64(2, clipId).run();
}

void ClipsTable::updateClipProperties(const Clip &clip)
{
    Statement update(m_db, u"UPDATE CLIPDATA SET Name = ?, Window = ?, URL = ?, Notes = ?, HotkeyChars = ?, "
                           u"HotkeyAction = ? WHERE ROWID = ?");
    update.bindText(1, clip.name)
        .bindText(2, clip.window)
        .bindText(3, clip.url)
        .bindText(4, clip.notes)
        .bindText(5, clip.hotkeyChars)
        .bindInt64(6, qint64(clip.hotkeyAction))
        .bindInt64(7, clip.id)
        .run();
}

QByteArray ClipsTable::ReadBlob(qint64 clipId)
{
    Statement select(m_db, u"SELECT ITEM FROM Blobs WHERE ClipID = ?");
    select.bindInt64(1, clipId);
    if (!select.step())
        return QByteArray();
    return select.blob(0);
}

std::optional<QByteArray> ClipsTable::content(qint64 clipId)
{
    Statement select(m_db, u"SELECT ITEM FROM Blobs WHERE ClipID = ?");
    select.bindInt64(1, clipId);
    if (!select.step())
        return std::nullopt;
    return select.blob(0);
}

std::optional<Clip> ClipsTable::clip(qint64 clipId)
{
    Statement select(m_db, QString(QString::fromUtf16(kAllColumns) + QStringLiteral(" WHERE ROWID = ?")));
    select.bindInt64(1, clipId);
    if (!select.step())
        return std::nullopt;
    return clipFromRow(select);
}

qint64 ClipsTable::highestClipId(qint64 categoryId)
{
    Statement select(m_db, u"SELECT max(ROWID) FROM CLIPDATA WHERE CatID = ?");
    select.bindInt64(1, categoryId);
    return select.step() ? select.int64(0) : 0;
}

QList<Clip> ClipsTable::clipsInCategory(qint64 categoryId, bool hotkeyItemsOnly)
{
    Statement select(m_db, QString(QString::fromUtf16(kAllColumns) + categoryCondition(hotkeyItemsOnly)));
    select.bindInt64(1, categoryId);
    return allClips(select);
}

qint64 ClipsTable::clipCount(qint64 categoryId)
{
    Statement select(m_db, u"SELECT count(*) FROM CLIPDATA WHERE CatID = ?");
    select.bindInt64(1, categoryId);
    return select.step() ? select.int64(0) : 0;
}

QList<Clip> ClipsTable::newestClips(qint64 count, qint64 excludeCategoryId)
{
    QString sql = QString::fromUtf16(kAllColumns);
    if (excludeCategoryId != 0)
        sql += QStringLiteral(" WHERE CatID <> ?");
    sql += QStringLiteral(" ORDER BY ROWID DESC LIMIT ?");
    Statement select(m_db, sql);
    int index = 1;
    if (excludeCategoryId != 0)
        select.bindInt64(index++, excludeCategoryId);
    select.bindInt64(index, count);
    return allClips(select);
}

QList<qint64> ClipsTable::clipIdsInCategory(qint64 categoryId, bool hotkeyItemsOnly)
{
    // Without the hotkey test this reads the category index only, not the rows.
    Statement select(m_db, QString(QStringLiteral("SELECT ROWID FROM CLIPDATA") + categoryCondition(hotkeyItemsOnly)));
    select.bindInt64(1, categoryId);
    QList<qint64> ids;
    while (select.step())
        ids.append(select.int64(0));
    return ids;
}

QList<Clip> ClipsTable::listRowsWithIds(const QList<qint64> &ids)
{
    QList<Clip> clips;
    clips.reserve(ids.size());
    for (qsizetype start = 0; start < ids.size(); start += kIdsPerStatement) {
        const qsizetype count = std::min(kIdsPerStatement, ids.size() - start);
        // Only placeholders go into the text; the ids are bound.
        const QString sql = QString::fromUtf16(kListColumns) + QStringLiteral(" WHERE ROWID IN (?") +
                            QStringLiteral(",?").repeated(count - 1) + QLatin1Char(')');
        Statement select(m_db, sql);
        for (qsizetype i = 0; i < count; ++i)
            select.bindInt64(int(i + 1), ids[start + i]);
        appendClips(select, clips);
    }
    return clips;
}

QList<Clip> ClipsTable::clipsWithHotkeys()
{
    // The hotkey index holds only the clips with a hotkey, so a store of any size answers at once.
    Statement select(m_db, u"SELECT ROWID, Name, HotkeyChars, HotkeyAction FROM CLIPDATA INDEXED BY CLIPDATA_Hotkey "
                           u"WHERE HotkeyChars <> '' ORDER BY ROWID");
    QList<Clip> clips;
    while (select.step()) {
        Clip clip;
        clip.id = select.int64(0);
        clip.name = select.text(1);
        clip.hotkeyChars = select.text(2);
        clip.hotkeyAction = HotkeyAction(select.int64(3));
        clips.append(clip);
    }
    return clips;
}

qint64 ClipsTable::clipIdWithHotkey(const QString &hotkeyChars)
{
    if (hotkeyChars.isEmpty())
        return 0;
    Statement select(m_db, u"SELECT ROWID FROM CLIPDATA INDEXED BY CLIPDATA_Hotkey "
                           u"WHERE HotkeyChars = ? AND HotkeyChars <> '' ORDER BY ROWID LIMIT 1");
    select.bindText(1, hotkeyChars);
    return select.step() ? select.int64(0) : 0;
}

QList<Clip> ClipsTable::listRowsInCategory(qint64 categoryId, bool hotkeyItemsOnly)
{
    Statement select(m_db, QString(QString::fromUtf16(kListColumns) + categoryCondition(hotkeyItemsOnly)));
    select.bindInt64(1, categoryId);
    return allClips(select);
}

QList<Clip> ClipsTable::listRowsLike(LikeColumn column, const QString &pattern, qint64 categoryId)
{
    // The column name comes from this fixed list; the pattern and the category are bound.
    static const char16_t *const kConditions[] = {u" WHERE Name LIKE ?1", u" WHERE Window LIKE ?1",
                                                  u" WHERE URL LIKE ?1", u" WHERE Notes LIKE ?1"};
    QString sql = QString::fromUtf16(kListColumns) + QString::fromUtf16(kConditions[int(column)]);
    if (categoryId != kAllCategories)
        sql += QStringLiteral(" AND CatID = ?2");
    sql += QStringLiteral(" ORDER BY ROWID");
    Statement select(m_db, sql);
    select.bindText(1, pattern);
    if (categoryId != kAllCategories)
        select.bindInt64(2, categoryId);
    return allClips(select);
}

QList<std::pair<qint64, QString>> ClipsTable::clipDatesInCategory(qint64 categoryId, bool hotkeyItemsOnly)
{
    Statement select(m_db,
                     QString(QStringLiteral("SELECT ROWID, Date FROM CLIPDATA") + categoryCondition(hotkeyItemsOnly)));
    select.bindInt64(1, categoryId);
    QList<std::pair<qint64, QString>> dates;
    while (select.step())
        dates.append({select.int64(0), select.text(1)});
    return dates;
}

} // namespace nim
