#pragma once

#include "store/Clip.h"

#include <QList>
#include <QString>

#include <optional>

namespace nim {

class ClipsTable;
class Database;
class SettingsTable;
class TreeStateTable;

/// The CATEGORIES table, and the default and Trash categories named in the settings.
class CategoriesTable
{
public:
    CategoriesTable(Database &db, ClipsTable &clips, SettingsTable &settings, TreeStateTable &treeState);

    /// Inserts a row and returns its id.
    qint64 insertCategory(qint64 parentId, const QString &name, const QString &purgeOpts = QStringLiteral("N00000"));
    void renameCategory(qint64 categoryId, const QString &name);
    void setCategoryParent(qint64 categoryId, qint64 parentId);
    void setPurgeOptions(qint64 categoryId, const QString &purgeOpts);
    /// Deletes every clip of the category and then the row, in one transaction.
    void deleteCategory(qint64 categoryId);
    std::optional<Category> category(qint64 categoryId);
    /// True when a row has that id.
    bool categoryExists(qint64 categoryId);
    /// All categories in id order.
    QList<Category> all();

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

private:
    Database &m_db;
    ClipsTable &m_clips;
    SettingsTable &m_settings;
    TreeStateTable &m_treeState;
};

} // namespace nim
