#include "views/ClipListQueries.h"
#include "store/ClipStore.h"

#include <algorithm>

namespace nim::cliplistqueries {

namespace {

constexpr char16_t kListColumns[] =
    u"SELECT ROWID, CatID, Name, Size, Date, Window, Type, URL, HotkeyChars FROM CLIPDATA";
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
    return clip;
}

QString categoryCondition(bool hotkeyItemsOnly)
{
    return hotkeyItemsOnly ? QStringLiteral(" WHERE CatID = ? AND HotkeyChars <> '' ORDER BY ROWID DESC")
                           : QStringLiteral(" WHERE CatID = ? ORDER BY ROWID DESC");
}

} // namespace

QList<qint64> clipIdsInCategory(ClipStore &store, qint64 categoryId, bool hotkeyItemsOnly)
{
    // Without the hotkey test this reads the category index only, not the rows.
    const QString sql = QStringLiteral("SELECT ROWID FROM CLIPDATA") + categoryCondition(hotkeyItemsOnly);
    Statement select(store.database(), sql);
    select.bindInt64(1, categoryId);
    QList<qint64> ids;
    while (select.step())
        ids.append(select.int64(0));
    return ids;
}

QList<Clip> clipsWithIds(ClipStore &store, const QList<qint64> &ids)
{
    QList<Clip> clips;
    clips.reserve(ids.size());
    for (qsizetype start = 0; start < ids.size(); start += kIdsPerStatement) {
        const qsizetype count = std::min(kIdsPerStatement, ids.size() - start);
        // Only placeholders go into the text; the ids are bound.
        const QString sql = QString::fromUtf16(kListColumns) + QStringLiteral(" WHERE ROWID IN (?") +
                            QStringLiteral(",?").repeated(count - 1) + QLatin1Char(')');
        Statement select(store.database(), sql);
        for (qsizetype i = 0; i < count; ++i)
            select.bindInt64(int(i + 1), ids[start + i]);
        while (select.step())
            clips.append(clipFromRow(select));
    }
    return clips;
}

QList<std::pair<qint64, QString>> clipDatesInCategory(ClipStore &store, qint64 categoryId, bool hotkeyItemsOnly)
{
    const QString sql = QStringLiteral("SELECT ROWID, Date FROM CLIPDATA") + categoryCondition(hotkeyItemsOnly);
    Statement select(store.database(), sql);
    select.bindInt64(1, categoryId);
    QList<std::pair<qint64, QString>> dates;
    while (select.step())
        dates.append({select.int64(0), select.text(1)});
    return dates;
}

QList<Clip> clipsInCategory(ClipStore &store, qint64 categoryId, bool hotkeyItemsOnly)
{
    const QString sql = QString::fromUtf16(kListColumns) + categoryCondition(hotkeyItemsOnly);
    Statement select(store.database(), sql);
    select.bindInt64(1, categoryId);
    QList<Clip> clips;
    while (select.step())
        clips.append(clipFromRow(select));
    return clips;
}

} // namespace nim::cliplistqueries
