#include "store/TextIndex.h"
#include "platform/Log.h"

#include "store/Clip.h"
#include "store/ClipsTable.h"
#include "store/Database.h"
#include "store/DbError.h"

#include <algorithm>

namespace nim {

namespace {

// The trigram tokenizer indexes every three characters as they are; the texts are folded before they go in.
constexpr char16_t kCreateText[] =
    u"CREATE VIRTUAL TABLE IF NOT EXISTS CLIPTEXT USING fts5(Body, tokenize = 'trigram case_sensitive 1')";
constexpr char16_t kCreateState[] = u"CREATE TABLE IF NOT EXISTS CLIPTEXT_STATE (Name TEXT PRIMARY KEY, Value INTEGER)";
constexpr char16_t kCreatePending[] = u"CREATE TABLE IF NOT EXISTS CLIPTEXT_PENDING (ClipID INTEGER PRIMARY KEY)";
constexpr char16_t kCreateLarge[] = u"CREATE TABLE IF NOT EXISTS CLIPTEXT_LARGE (ClipID INTEGER PRIMARY KEY)";
// Whatever writes content (this program, an older one, a tool) leaves the clip pending until it is indexed;
// a deleted clip leaves the index at once.
constexpr char16_t kTriggerBlobInserted[] =
    u"CREATE TRIGGER IF NOT EXISTS CLIPTEXT_BLOB_INSERTED AFTER INSERT ON BLOBS BEGIN "
    u"INSERT OR IGNORE INTO CLIPTEXT_PENDING (ClipID) VALUES (NEW.ClipID); END";
constexpr char16_t kTriggerBlobUpdated[] =
    u"CREATE TRIGGER IF NOT EXISTS CLIPTEXT_BLOB_UPDATED AFTER UPDATE ON BLOBS BEGIN "
    u"INSERT OR IGNORE INTO CLIPTEXT_PENDING (ClipID) VALUES (NEW.ClipID); END";
constexpr char16_t kTriggerBlobDeleted[] =
    u"CREATE TRIGGER IF NOT EXISTS CLIPTEXT_BLOB_DELETED AFTER DELETE ON BLOBS BEGIN "
    u"INSERT OR IGNORE INTO CLIPTEXT_PENDING (ClipID) VALUES (OLD.ClipID); END";
constexpr char16_t kTriggerClipDeleted[] =
    u"CREATE TRIGGER IF NOT EXISTS CLIPTEXT_CLIP_DELETED AFTER DELETE ON CLIPDATA BEGIN "
    u"DELETE FROM CLIPTEXT WHERE rowid = OLD.ROWID; DELETE FROM CLIPTEXT_PENDING WHERE ClipID = OLD.ROWID; "
    u"DELETE FROM CLIPTEXT_LARGE WHERE ClipID = OLD.ROWID; END";

const QString kBuiltTo = QStringLiteral("BuiltTo");
const QString kBuildEnd = QStringLiteral("BuildEnd");

/// An FTS5 string: the text in double quotes, quotes inside doubled, so that nothing in it is query syntax.
QString ftsString(const QString &text)
{
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

/// Content this long cannot hold a text short enough to index (UTF-16 is the densest stored form).
constexpr qint64 kLargeContent = 2 * TextIndex::kLargeText + 8;

struct Prepared
{
    qint64 clipId = 0;
    QByteArray content; ///< what the text was made from, compared again under the write lock
    QString folded;
    bool large = false;
};

Prepared prepareClip(const TextIndex &index, qint64 clipId, const QString &type, qint64 length,
                     const QByteArray &content)
{
    Prepared prepared;
    prepared.clipId = clipId;
    if (isPictureType(type))
        return prepared;
    if (length > kLargeContent) {
        prepared.large = true;
        return prepared;
    }
    prepared.content = content;
    prepared.folded = TextIndex::fold(index.searchableText(type, content));
    prepared.large = prepared.folded.size() > TextIndex::kLargeText;
    if (prepared.large)
        prepared.folded.clear();
    return prepared;
}

} // namespace

TextIndex::TextIndex(Database &db, PlainTextOf plainTextOf)
    : m_db(db)
    , m_plainTextOf(std::move(plainTextOf))
{}

QString TextIndex::fold(QString text)
{
    for (QChar &c : text) {
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - (u'a' - u'A'));
    }
    return text;
}

QString TextIndex::searchableText(const QString &type, const QByteArray &content) const
{
    if (isPictureType(type) || !m_plainTextOf)
        return {};
    return m_plainTextOf(content);
}

void TextIndex::prepare()
{
    m_available = false;
    Transaction transaction(m_db);
    {
        Statement exists(m_db, u"SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'CLIPTEXT_STATE'");
        exists.step();
        const bool fresh = exists.int64(0) == 0;
        try {
            m_db.exec(kCreateText);
        } catch (const DbError &error) {
            // An engine without the full-text module: searches read every clip.
            qCInfo(lcStore, "no text index, searches read every clip: %s", error.what());
            return;
        }
        m_db.exec(kCreateState);
        m_db.exec(kCreatePending);
        m_db.exec(kCreateLarge);
        m_db.exec(kTriggerBlobInserted);
        m_db.exec(kTriggerBlobUpdated);
        m_db.exec(kTriggerBlobDeleted);
        m_db.exec(kTriggerClipDeleted);
        if (fresh) {
            // Clips up to the newest one now are indexed by the background build; later ones as they are
            // written.
            Statement newest(m_db, u"SELECT ifnull(max(ROWID), 0) FROM CLIPDATA");
            newest.step();
            setStateValue(kBuiltTo, 0);
            setStateValue(kBuildEnd, newest.int64(0));
        }
    }
    transaction.commit();
    m_available = true;
}

void TextIndex::indexClip(qint64 clipId, const QString &type, const QByteArray &content)
{
    // Without a plain-text reader the clip stays pending, as the triggers marked it.
    if (!m_available || !canIndex())
        return;
    const Prepared prepared = prepareClip(*this, clipId, type, content.size(), content);
    Transaction transaction(m_db);
    if (prepared.large) {
        Statement remove(m_db, u"DELETE FROM CLIPTEXT WHERE rowid = ?");
        remove.bindInt64(1, clipId).run();
        Statement large(m_db, u"INSERT OR IGNORE INTO CLIPTEXT_LARGE (ClipID) VALUES (?)");
        large.bindInt64(1, clipId).run();
        Statement done(m_db, u"DELETE FROM CLIPTEXT_PENDING WHERE ClipID = ?");
        done.bindInt64(1, clipId).run();
    } else {
        writeText(clipId, prepared.folded);
    }
    transaction.commit();
}

void TextIndex::writeText(qint64 clipId, const QString &folded)
{
    Statement remove(m_db, u"DELETE FROM CLIPTEXT WHERE rowid = ?");
    remove.bindInt64(1, clipId).run();
    Statement notLarge(m_db, u"DELETE FROM CLIPTEXT_LARGE WHERE ClipID = ?");
    notLarge.bindInt64(1, clipId).run();
    // An empty text (a picture, a clip without content) holds nothing a search can find.
    if (!folded.isEmpty()) {
        Statement insert(m_db, u"INSERT INTO CLIPTEXT (rowid, Body) VALUES (?, ?)");
        insert.bindInt64(1, clipId).bindText(2, folded).run();
    }
    Statement done(m_db, u"DELETE FROM CLIPTEXT_PENDING WHERE ClipID = ?");
    done.bindInt64(1, clipId).run();
}

qint64 TextIndex::stateValue(const QString &name)
{
    Statement select(m_db, u"SELECT Value FROM CLIPTEXT_STATE WHERE Name = ?");
    select.bindText(1, name);
    return select.step() ? select.int64(0) : 0;
}

void TextIndex::setStateValue(const QString &name, qint64 value)
{
    Statement upsert(m_db, u"INSERT OR REPLACE INTO CLIPTEXT_STATE (Name, Value) VALUES (?, ?)");
    upsert.bindText(1, name).bindInt64(2, value).run();
}

TextIndex::Coverage TextIndex::coverage()
{
    Coverage coverage;
    coverage.available = m_available;
    if (!m_available)
        return coverage;
    coverage.builtTo = stateValue(kBuiltTo);
    coverage.buildEnd = stateValue(kBuildEnd);
    Statement select(m_db, u"SELECT ClipID FROM CLIPTEXT_PENDING UNION SELECT ClipID FROM CLIPTEXT_LARGE");
    while (select.step())
        coverage.unindexed.insert(select.int64(0));
    return coverage;
}

QList<qint64> TextIndex::indexedMatches(const QString &foldedNeedle, qint64 categoryId)
{
    QList<qint64> ids;
    if (!m_available || foldedNeedle.isEmpty())
        return ids;
    const bool trigrams = foldedNeedle.size() >= kMinTrigramQuery;
    // The trigram match narrows the candidates; instr() is the exact rule on the folded text.
    QString sql = QStringLiteral("SELECT t.rowid FROM CLIPTEXT t JOIN CLIPDATA c ON c.ROWID = t.rowid WHERE ");
    if (trigrams)
        sql += QStringLiteral("t.Body MATCH ?3 AND ");
    sql += QStringLiteral("instr(t.Body, ?1) > 0 AND NOT ") + ClipsTable::isPictureSql(u"c.Type");
    if (categoryId != kAllCategories)
        sql += QStringLiteral(" AND c.CatID = ?2");
    sql += QStringLiteral(" AND t.rowid NOT IN (SELECT ClipID FROM CLIPTEXT_PENDING) ORDER BY t.rowid");
    Statement select(m_db, sql);
    select.bindText(1, foldedNeedle);
    if (categoryId != kAllCategories)
        select.bindInt64(2, categoryId);
    if (trigrams)
        select.bindText(3, ftsString(foldedNeedle));
    while (select.step())
        ids.append(select.int64(0));
    return ids;
}

QList<qint64> TextIndex::unindexedClips(const Coverage &coverage, qint64 categoryId)
{
    QList<qint64> ids;
    QString sql = QStringLiteral("SELECT ROWID, CatID, Type FROM CLIPDATA WHERE ");
    if (!coverage.available)
        sql += QStringLiteral("1");
    else
        sql += QStringLiteral("ROWID > ?1 AND ROWID <= ?2");
    if (categoryId != kAllCategories)
        sql += QStringLiteral(" AND CatID = ?3");
    sql += QStringLiteral(" ORDER BY ROWID");
    Statement range(m_db, sql);
    if (coverage.available)
        range.bindInt64(1, coverage.builtTo).bindInt64(2, coverage.buildEnd);
    if (categoryId != kAllCategories)
        range.bindInt64(3, categoryId);
    while (range.step()) {
        if (!isPictureType(range.text(2)))
            ids.append(range.int64(0));
    }
    if (!coverage.unindexed.isEmpty()) {
        Statement one(m_db, u"SELECT CatID, Type FROM CLIPDATA WHERE ROWID = ?");
        for (const qint64 id : coverage.unindexed) {
            one.bindInt64(1, id);
            if (one.step() && (categoryId == kAllCategories || one.int64(0) == categoryId) &&
                !isPictureType(one.text(1)))
                ids.append(id);
            one.reset();
        }
        std::sort(ids.begin(), ids.end());
        ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    }
    return ids;
}

TextIndex::BuildProgress TextIndex::buildProgress()
{
    BuildProgress progress;
    progress.done = std::min(stateValue(kBuiltTo), stateValue(kBuildEnd));
    progress.total = stateValue(kBuildEnd);
    Statement pending(m_db, u"SELECT count(*) FROM CLIPTEXT_PENDING");
    pending.step();
    progress.finished = progress.done >= progress.total && pending.int64(0) == 0;
    return progress;
}

TextIndex::BuildProgress TextIndex::buildBatch(int count)
{
    if (!canIndex())
        return buildProgress();
    const qint64 builtTo = stateValue(kBuiltTo);
    const qint64 buildEnd = stateValue(kBuildEnd);

    // Read and parse without the write lock: captures go on meanwhile.
    QList<Prepared> batch;
    qint64 lastInRange = builtTo;
    bool rangeDone = true;
    {
        Statement range(m_db, u"SELECT c.ROWID, c.Type, length(b.ITEM), "
                              u"CASE WHEN length(b.ITEM) <= ?3 THEN b.ITEM END FROM CLIPDATA c "
                              u"LEFT JOIN BLOBS b ON b.ClipID = c.ROWID WHERE c.ROWID > ?1 AND c.ROWID <= ?2 "
                              u"ORDER BY c.ROWID LIMIT ?4");
        range.bindInt64(1, builtTo).bindInt64(2, buildEnd).bindInt64(3, kLargeContent).bindInt64(4, count);
        while (range.step()) {
            const qint64 id = range.int64(0);
            rangeDone = false;
            if (id == lastInRange)
                continue; // a second content row: the first one counts, as for ReadBlob
            lastInRange = id;
            batch.append(prepareClip(*this, id, range.text(1), range.int64(2), range.blob(3)));
        }
        Statement pending(m_db, u"SELECT p.ClipID, c.Type, length(b.ITEM), "
                                u"CASE WHEN length(b.ITEM) <= ?1 THEN b.ITEM END FROM CLIPTEXT_PENDING p "
                                u"LEFT JOIN CLIPDATA c ON c.ROWID = p.ClipID LEFT JOIN BLOBS b ON b.ClipID = p.ClipID "
                                u"ORDER BY p.ClipID LIMIT ?2");
        pending.bindInt64(1, kLargeContent).bindInt64(2, count);
        qint64 lastPending = 0;
        while (pending.step()) {
            const qint64 id = pending.int64(0);
            if (id == lastPending)
                continue;
            lastPending = id;
            batch.append(prepareClip(*this, id, pending.text(1), pending.int64(2), pending.blob(3)));
        }
    }

    m_db.exec(u"BEGIN IMMEDIATE");
    try {
        Statement current(m_db, u"SELECT ITEM FROM BLOBS WHERE ClipID = ?");
        Statement large(m_db, u"INSERT OR IGNORE INTO CLIPTEXT_LARGE (ClipID) VALUES (?)");
        Statement removeText(m_db, u"DELETE FROM CLIPTEXT WHERE rowid = ?");
        Statement removePending(m_db, u"DELETE FROM CLIPTEXT_PENDING WHERE ClipID = ?");
        Statement exists(m_db, u"SELECT 1 FROM CLIPDATA WHERE ROWID = ?");
        for (const Prepared &clip : batch) {
            exists.bindInt64(1, clip.clipId);
            const bool alive = exists.step();
            exists.reset();
            if (!alive) {
                // Deleted meanwhile (the delete trigger cleared the index); a stray pending mark goes too.
                removePending.bindInt64(1, clip.clipId).run();
                removePending.reset();
                continue;
            }
            if (clip.large) {
                // Always safe: large clips are read by every search.
                removeText.bindInt64(1, clip.clipId).run();
                removeText.reset();
                large.bindInt64(1, clip.clipId).run();
                large.reset();
                removePending.bindInt64(1, clip.clipId).run();
                removePending.reset();
                continue;
            }
            // Content written since it was read here was indexed by its writer: leave that alone.
            current.bindInt64(1, clip.clipId);
            const QByteArray now = current.step() ? current.blob(0) : QByteArray();
            current.reset();
            if (now != clip.content)
                continue;
            writeText(clip.clipId, clip.folded);
        }
        if (rangeDone && builtTo < buildEnd)
            setStateValue(kBuiltTo, buildEnd);
        else if (lastInRange > builtTo)
            setStateValue(kBuiltTo, lastInRange);
        m_db.exec(u"COMMIT");
    } catch (...) {
        try {
            m_db.exec(u"ROLLBACK");
        } catch (const DbError &error) {
            // The engine rolled back on its own.
            qCDebug(lcStore, "no rollback needed: %s", error.what());
        }
        throw;
    }
    return buildProgress();
}

} // namespace nim
