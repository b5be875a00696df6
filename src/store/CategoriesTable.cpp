#include "store/CategoriesTable.h"

#include "store/ClipsTable.h"
#include "store/Database.h"
#include "store/SettingsKeys.h"
#include "store/SettingsTable.h"
#include "store/TreeStateTable.h"

namespace nim {

namespace {

Category categoryFromRow(const Statement &row)
{
    return Category{row.int64(0), row.int64(1), row.text(2), row.text(3)};
}

} // namespace

CategoriesTable::CategoriesTable(Database &db, ClipsTable &clips, SettingsTable &settings, TreeStateTable &treeState)
    : m_db(db)
    , m_clips(clips)
    , m_settings(settings)
    , m_treeState(treeState)
{}

qint64 CategoriesTable::insertCategory(qint64 parentId, const QString &name, const QString &purgeOpts)
{
    Statement insert(m_db, u"INSERT INTO CATEGORIES (ParentID, CatName, PurgeOpts) VALUES (?, ?, ?)");
    insert.bindInt64(1, parentId).bindText(2, name).bindText(3, purgeOpts).run();
    return m_db.lastInsertId();
}

void CategoriesTable::renameCategory(qint64 categoryId, const QString &name)
{
    Statement update(m_db, u"UPDATE CATEGORIES SET CatName = ? WHERE ROWID = ?");
    update.bindText(1, name).bindInt64(2, categoryId).run();
}

void CategoriesTable::setCategoryParent(qint64 categoryId, qint64 parentId)
{
    Statement update(m_db, u"UPDATE CATEGORIES SET ParentID = ? WHERE ROWID = ?");
    update.bindInt64(1, parentId).bindInt64(2, categoryId).run();
}

void CategoriesTable::setPurgeOptions(qint64 categoryId, const QString &purgeOpts)
{
    Statement update(m_db, u"UPDATE CATEGORIES SET PurgeOpts = ? WHERE ROWID = ?");
    update.bindText(1, purgeOpts).bindInt64(2, categoryId).run();
}

void CategoriesTable::deleteCategory(qint64 categoryId)
{
    Transaction transaction(m_db);
    m_clips.deleteCategoryClips(categoryId);
    Statement remove(m_db, u"DELETE FROM CATEGORIES WHERE ROWID = ?");
    remove.bindInt64(1, categoryId).run();
    transaction.commit();
}

std::optional<Category> CategoriesTable::category(qint64 categoryId)
{
    Statement select(m_db, u"SELECT ROWID, ParentID, CatName, PurgeOpts FROM CATEGORIES WHERE ROWID = ?");
    select.bindInt64(1, categoryId);
    if (!select.step())
        return std::nullopt;
    return categoryFromRow(select);
}

bool CategoriesTable::categoryExists(qint64 categoryId)
{
    Statement select(m_db, u"SELECT 1 FROM CATEGORIES WHERE ROWID = ?");
    select.bindInt64(1, categoryId);
    return select.step();
}

QList<Category> CategoriesTable::all()
{
    Statement select(m_db, u"SELECT ROWID, ParentID, CatName, PurgeOpts FROM CATEGORIES ORDER BY ROWID");
    QList<Category> result;
    while (select.step())
        result.append(categoryFromRow(select));
    return result;
}

CategoriesTable::SpecialCategories CategoriesTable::bootstrapCategories()
{
    const auto idOf = [](const QString &text) {
        bool ok = false;
        const qint64 id = text.trimmed().toLongLong(&ok);
        return ok ? id : 0;
    };
    SpecialCategories result;
    result.defaultId = idOf(m_settings.ReadSetting(setting::kDefCat40.name()));
    result.trashId = idOf(m_settings.ReadSetting(setting::kTrashCat40.name()));
    if (result.defaultId != 0 && !categoryExists(result.defaultId))
        result.defaultId = 0;
    if (result.defaultId != 0)
        return result;

    result.rebuilt = true;
    m_treeState.clear();
    if (result.trashId == 0) {
        // A top-level Trash row without TrashCat40 (a lost setting) is adopted rather than left without an id.
        Statement find(m_db, u"SELECT ROWID FROM CATEGORIES WHERE ParentID = 0 AND CatName = 'Trash' ORDER BY ROWID");
        if (find.step())
            result.trashId = find.int64(0);
        else
            result.trashId = insertCategory(0, QStringLiteral("Trash"));
        m_settings.WriteSetting(setting::kTrashCat40.name(), QString::number(result.trashId));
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
        m_settings.WriteSetting(setting::kDefCat40.name(), QString::number(result.defaultId));
    return result;
}

} // namespace nim
