#pragma once

#include "store/Clip.h"

#include <QList>
#include <QString>

#include <utility>

namespace nim {

class ClipStore;

/// The reads of the clip list, shaped for a list of any length: the ids of a category come from the
/// category index alone, and the columns of the list are read only for the rows asked for.
namespace cliplistqueries {

/// The ids of a category's clips, newest first; with `hotkeyItemsOnly` only the clips that have a hotkey.
QList<qint64> clipIdsInCategory(ClipStore &store, qint64 categoryId, bool hotkeyItemsOnly);
/// The list columns (no notes) of the clips with these ids, in no particular order; missing ids are left out.
QList<Clip> clipsWithIds(ClipStore &store, const QList<qint64> &ids);
/// The id and stored date text of every clip of a category, as clipIdsInCategory lists them.
QList<std::pair<qint64, QString>> clipDatesInCategory(ClipStore &store, qint64 categoryId, bool hotkeyItemsOnly);
/// The list columns (no notes) of every clip of a category, as clipIdsInCategory lists them.
QList<Clip> clipsInCategory(ClipStore &store, qint64 categoryId, bool hotkeyItemsOnly);

} // namespace cliplistqueries

} // namespace nim
