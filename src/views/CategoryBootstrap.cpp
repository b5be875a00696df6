#include "views/CategoryBootstrap.h"
#include "store/ClipStore.h"

namespace nim {

namespace {
const QString kDefaultKey = QStringLiteral("DefCat40");
const QString kTrashKey = QStringLiteral("TrashCat40");
const QString kTrashName = QStringLiteral("Trash");
const QString kNoPurge = QStringLiteral("N00000");
} // namespace

CategoryIds bootstrapCategories(ClipStore &store)
{
    CategoryIds ids;
    QString defaultText = store.ReadSetting(kDefaultKey);
    QString trashText = store.ReadSetting(kTrashKey);
    if (!defaultText.isEmpty() && !store.category(defaultText.toLongLong()))
        defaultText.clear();
    ids.trashId = trashText.toLongLong();

    if (!defaultText.isEmpty()) {
        ids.defaultId = defaultText.toLongLong();
        return ids;
    }

    ids.firstRun = true;
    store.database().exec(u"DELETE FROM CATS");
    QList<Category> rows = store.categories();
    const bool trashRowExists = std::any_of(
        rows.cbegin(), rows.cend(), [](const Category &row) { return row.parentId == 0 && row.name == kTrashName; });
    if (!trashRowExists && trashText.isEmpty()) {
        ids.trashId = store.insertCategory(0, kTrashName, kNoPurge);
        store.WriteSetting(kTrashKey, QString::number(ids.trashId));
        rows = store.categories();
    }
    if (rows.size() < 2) {
        ids.defaultId = store.insertCategory(0, QStringLiteral("Nimbrelle"), kNoPurge);
        store.WriteSetting(kDefaultKey, QString::number(ids.defaultId));
        return ids;
    }
    for (const Category &row : std::as_const(rows)) {
        if (row.id != ids.trashId) {
            ids.defaultId = row.id;
            store.WriteSetting(kDefaultKey, QString::number(row.id));
            break;
        }
    }
    return ids;
}

} // namespace nim
