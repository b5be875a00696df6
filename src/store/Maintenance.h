#pragma once

#include "store/ClipDate.h"

#include <QDateTime>
#include <QList>
#include <QString>

namespace nim {

class ClipStore;

/// A category's purge rule, read from its PurgeOpts text: a kind letter and a number.
struct PurgeRule
{
    enum class Kind
    {
        Never,
        Days,  ///< delete clips older than `number` days before today's midnight
        Latest ///< keep the `number` newest clips
    };

    Kind kind = Kind::Never;
    qint64 number = 0;

    /// "D" or "L" followed by a whole decimal number; anything else is Never.
    static PurgeRule parse(const QString &purgeOpts);
};

/// The PurgeOpts text of a rule: the kind letter, then `digits` padded with leading zeros to five characters
/// or cut to its first five. Kind "N" always gives "N00000".
QString FormatPurgeOptions(QChar kind, const QString &digits);

/// Removing and preserving stored clips as a whole: purge rules, Trash, backups and packing.
class Maintenance
{
public:
    explicit Maintenance(ClipStore &store, const ClipDateFormat &dateFormat = ClipDateFormat());

    /// The PurgeOpts of a category; "N00000" when there is no such category.
    QString ReadPurgeOptions(qint64 categoryId);

    /// Applies every category's purge rule: days rules, then latest rules. Reports nothing: clips whose date
    /// does not parse are kept, and a failing engine leaves the clips of that pass as they were. Returns the
    /// number of clips deleted.
    int AutoPurge(const QDateTime &now = QDateTime::currentDateTime());

    enum class TrashOutcome
    {
        MovedToTrash, ///< the clips now sit in Trash; Empty Trash becomes available
        Deleted       ///< they were in Trash and are gone
    };
    /// Deletes clips as the clip list's Delete command does: into Trash, or for good when the list shows
    /// Trash.
    TrashOutcome applyTrashRule(const QList<qint64> &clipIds, qint64 shownCategoryId, qint64 trashCategoryId);
    /// Deletes every clip in Trash for good, in one transaction. Returns how many there were.
    qint64 EmptyTrash(qint64 trashCategoryId);
    /// True when Trash holds at least one clip.
    bool trashHasClips(qint64 trashCategoryId);

    /// Copies the database into "Backups/<yyyyMMddHHmmss>/nimbrelle.db3" of the data directory as one
    /// complete file, adds the folder to BakFiles and removes the oldest backups beyond `numBaks` (at least
    /// one, the new one, is kept). Returns the folder relative to the data directory, "/Backups/<stamp>".
    /// A copy that fails throws DbError and leaves BakFiles as it was.
    QString BackupDatabase(int numBaks, const QDateTime &now = QDateTime::currentDateTime());

    /// Rebuilds the file without free space (VACUUM).
    void PackDatabase();

private:
    int purgeByDays(const QDateTime &now);
    int purgeLatest();

    ClipStore &m_store;
    ClipDateFormat m_dateFormat;
};

} // namespace nim
