#pragma once

#include <QtGlobal>

namespace nim {

class ClipStore;

/// The special categories as found or created at start.
struct CategoryIds
{
    qint64 defaultId = 0;
    qint64 trashId = 0;
    bool firstRun = false; ///< no valid default category was known: the tree is rebuilt from the rows
};

/// Makes sure the default and Trash categories exist: reads DefCat40 and TrashCat40, and when no valid default
/// category is known creates the Trash row and a first category "Nimbrelle" as needed, or adopts the first
/// row that is not Trash as the default.
CategoryIds bootstrapCategories(ClipStore &store);

} // namespace nim
