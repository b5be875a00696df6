#pragma once

#include "store/Clip.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace nim {

class Database;
class TextIndex;

/// The clips: their CLIPDATA rows and their content in BLOBS (one BLOBS row per clip, under its id).
class ClipsTable
{
public:
    ClipsTable(Database &db, TextIndex &textIndex);

    /// An SQL condition, true when the type column named holds the stored type name of a picture kind
    /// (compared exactly, as the column holds it).
    static QString isPictureSql(QStringView typeColumn);

    // Writing -------------------------------------------------------------------------------------------

    /// Inserts a CLIPDATA row (BlobFile stays NULL) and returns its id; clip.id is ignored.
    qint64 insertClip(const Clip &clip);
    /// Inserts the row and its content in one transaction, so a crash never leaves a clip without content.
    qint64 insertClipWithContent(const Clip &clip, const QByteArray &content);
    /// Inserts the content row of a clip: a zero-filled blob of the right length, then filled through
    /// incremental blob writing, and its text indexed. Returns the BLOBS row id.
    qint64 WriteBlob(qint64 clipId, const QByteArray &content);
    /// Replaces the content: deletes the clip's BLOBS rows, then writes the new one.
    void replaceBlob(qint64 clipId, const QByteArray &content);
    /// Replaces the content and sets Size to its length, in one transaction: both change or neither does.
    void replaceContent(qint64 clipId, const QByteArray &content);
    /// Deletes the clip: its BLOBS rows first, then its CLIPDATA row.
    void deleteClip(qint64 clipId);
    /// Deletes several clips in one transaction (one commit for all of them).
    void deleteClips(const QList<qint64> &clipIds);
    /// Deletes every clip of the category (contents first) in one transaction.
    void deleteCategoryClips(qint64 categoryId);
    /// Keeps the `count` newest clips of each category named and deletes the others, all in one transaction.
    /// Returns how many clips were deleted.
    int keepNewest(const QList<std::pair<qint64, qint64>> &categoryCounts);
    /// Files the clip under another category.
    void MoveClipToCategory(qint64 categoryId, qint64 clipId);
    /// Moves several clips in one transaction.
    void moveClipsToCategory(qint64 categoryId, const QList<qint64> &clipIds);
    void setClipNotes(qint64 clipId, const QString &notes);
    void setClipSize(qint64 clipId, qint64 size);
    void setClipUrl(qint64 clipId, const QString &url);
    /// Writes name, window, URL, notes, hotkey text and hotkey action of the clip's row.
    void updateClipProperties(const Clip &clip);

    // Reading -------------------------------------------------------------------------------------------

    /// The content of a clip (its first BLOBS row); empty when there is none.
    QByteArray ReadBlob(qint64 clipId);
    /// The content of a clip as ReadBlob reads it; nothing when the clip has no content row at all.
    std::optional<QByteArray> content(qint64 clipId);
    /// The clip's row; empty when there is none.
    std::optional<Clip> clip(qint64 clipId);
    /// The highest clip id in the category; 0 when it holds no clip.
    qint64 highestClipId(qint64 categoryId);
    /// The clips of a category, newest (highest id) first; with `hotkeyItemsOnly` only those with a hotkey.
    QList<Clip> clipsInCategory(qint64 categoryId, bool hotkeyItemsOnly = false);
    /// How many clips the category holds.
    qint64 clipCount(qint64 categoryId);
    /// The `count` newest clips of all categories, newest first; `excludeCategoryId` (when not 0) left out.
    QList<Clip> newestClips(qint64 count, qint64 excludeCategoryId = 0);

    // Reading for a list of any length: the ids of a category come from the category index alone, and the
    // columns of the list (no notes, no hotkey action) are read only for the rows asked for.

    /// The ids of a category's clips as clipsInCategory orders and filters them.
    QList<qint64> clipIdsInCategory(qint64 categoryId, bool hotkeyItemsOnly = false);
    /// The list columns of the clips with these ids, in no particular order; missing ids are left out.
    QList<Clip> listRowsWithIds(const QList<qint64> &ids);
    /// Every clip with a hotkey (HotkeyChars not empty), lowest id first: id, name, hotkey text and action
    /// only. Reads the hotkey index, not the whole table.
    QList<Clip> clipsWithHotkeys();
    /// The lowest id of a clip whose hotkey text is `hotkeyChars` (compared exactly); 0 when none is.
    qint64 clipIdWithHotkey(const QString &hotkeyChars);
    /// The list columns of every clip of a category, as clipIdsInCategory lists them.
    QList<Clip> listRowsInCategory(qint64 categoryId, bool hotkeyItemsOnly = false);
    /// The columns a search compares with LIKE.
    enum class LikeColumn
    {
        Name,
        Window,
        Url,
        Notes
    };
    /// The list columns of the clips whose column holds `pattern` by the engine's LIKE (a to z in either case,
    /// "%" and "_" as wildcards), in id order; `categoryId` may be kAllCategories.
    QList<Clip> listRowsLike(LikeColumn column, const QString &pattern, qint64 categoryId);
    /// The id and stored date text of every clip of a category, as clipIdsInCategory lists them.
    QList<std::pair<qint64, QString>> clipDatesInCategory(qint64 categoryId, bool hotkeyItemsOnly = false);

private:
    Database &m_db;
    TextIndex &m_textIndex;
};

} // namespace nim
