#include "store/Maintenance.h"

#include "store/ClipStore.h"
#include "store/DbError.h"
#include "store/SettingsKeys.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <filesystem>
#include <utility>

namespace nim {

namespace {

constexpr qint64 kMsecsPerDay = 86400000;

bool allDigits(QStringView text)
{
    if (text.isEmpty())
        return false;
    for (const QChar ch : text) {
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
            return false;
    }
    return true;
}

/// A BakFiles line names a folder inside "Backups" of the data directory; older files wrote it with
/// backslashes. Anything else in the list is never used as a path to delete.
QString backupStamp(const QString &line)
{
    static const QRegularExpression pattern(QStringLiteral("^[/\\\\]Backups[/\\\\](\\d{14})$"));
    const QRegularExpressionMatch match = pattern.match(line.trimmed());
    return match.hasMatch() ? match.captured(1) : QString();
}

} // namespace

PurgeRule PurgeRule::parse(const QString &purgeOpts)
{
    PurgeRule rule;
    if (purgeOpts.isEmpty())
        return rule;
    const QChar kind = purgeOpts.at(0);
    const QStringView number = QStringView(purgeOpts).mid(1);
    if ((kind != QLatin1Char('D') && kind != QLatin1Char('L')) || !allDigits(number))
        return rule;
    bool ok = false;
    rule.number = number.toLongLong(&ok);
    if (!ok)
        return PurgeRule();
    rule.kind = kind == QLatin1Char('D') ? Kind::Days : Kind::Latest;
    return rule;
}

QString FormatPurgeOptions(QChar kind, const QString &digits)
{
    if (kind == QLatin1Char('N'))
        return QStringLiteral("N00000");
    const qsizetype padding = digits.size() < 5 ? 5 - digits.size() : 0;
    return QString(kind) + QString(padding, QLatin1Char('0')) + digits.left(5);
}

Maintenance::Maintenance(ClipStore &store, const ClipDateFormat &dateFormat)
    : m_store(store)
    , m_dateFormat(dateFormat)
{}

QString Maintenance::ReadPurgeOptions(qint64 categoryId)
{
    const std::optional<Category> category = m_store.category(categoryId);
    return category ? category->purgeOpts : QStringLiteral("N00000");
}

int Maintenance::AutoPurge(const QDateTime &now)
{
    int deleted = 0;
    try {
        deleted += purgeByDays(now);
    } catch (const DbError &) {
        // Purging is housekeeping at start: a failure must not stop the program, and the clips stay.
    }
    try {
        deleted += purgeLatest();
    } catch (const DbError &) {
    }
    return deleted;
}

int Maintenance::purgeByDays(const QDateTime &now)
{
    QList<std::pair<qint64, qint64>> dayRules; // category id, days
    for (const Category &category : m_store.categories()) {
        const PurgeRule rule = PurgeRule::parse(category.purgeOpts);
        if (rule.kind == PurgeRule::Kind::Days)
            dayRules.append({category.id, rule.number});
    }
    if (dayRules.isEmpty())
        return 0;

    // Ages count calendar days and wall-clock time, so a change to or from summer time does not move the
    // boundary by an hour.
    const qint64 today = now.date().toJulianDay();
    QList<qint64> doomed;
    Database &db = m_store.database();
    Statement select(db, u"SELECT ROWID, Date FROM CLIPDATA WHERE CatID = ?");
    for (const auto &[categoryId, days] : std::as_const(dayRules)) {
        select.bindInt64(1, categoryId);
        while (select.step()) {
            const std::optional<QDateTime> captured = m_dateFormat.parse(select.text(1));
            if (!captured)
                continue;
            const qint64 ageMs =
                (today - captured->date().toJulianDay()) * kMsecsPerDay - captured->time().msecsSinceStartOfDay();
            if (ageMs > days * kMsecsPerDay)
                doomed.append(select.int64(0));
        }
        select.reset();
    }
    if (doomed.isEmpty())
        return 0;
    // The store runs in autocommit, but here thousands of clips may go at once: one transaction makes that
    // one commit instead of one per clip.
    m_store.deleteClips(doomed);
    return int(doomed.size());
}

int Maintenance::purgeLatest()
{
    Database &db = m_store.database();
    // As in purgeByDays: one transaction for the whole pass, one commit.
    Transaction transaction(db);
    Statement removeBlobs(db, u"DELETE FROM BLOBS WHERE ClipID IN (SELECT ROWID FROM CLIPDATA WHERE CatID = ?1 "
                              u"ORDER BY ROWID DESC LIMIT -1 OFFSET ?2)");
    Statement removeClips(db, u"DELETE FROM CLIPDATA WHERE ROWID IN (SELECT ROWID FROM CLIPDATA WHERE CatID = ?1 "
                              u"ORDER BY ROWID DESC LIMIT -1 OFFSET ?2)");
    int deleted = 0;
    for (const Category &category : m_store.categories()) {
        const PurgeRule rule = PurgeRule::parse(category.purgeOpts);
        if (rule.kind != PurgeRule::Kind::Latest)
            continue;
        removeBlobs.bindInt64(1, category.id).bindInt64(2, rule.number).run();
        removeBlobs.reset();
        removeClips.bindInt64(1, category.id).bindInt64(2, rule.number).run();
        deleted += int(db.changes());
        removeClips.reset();
    }
    transaction.commit();
    return deleted;
}

Maintenance::TrashOutcome Maintenance::applyTrashRule(const QList<qint64> &clipIds, qint64 shownCategoryId,
                                                      qint64 trashCategoryId)
{
    if (shownCategoryId != trashCategoryId) {
        m_store.moveClipsToCategory(trashCategoryId, clipIds);
        return TrashOutcome::MovedToTrash;
    }
    m_store.deleteClips(clipIds);
    return TrashOutcome::Deleted;
}

qint64 Maintenance::EmptyTrash(qint64 trashCategoryId)
{
    const qint64 count = m_store.clipCount(trashCategoryId);
    // One transaction for all of them (see purgeByDays).
    m_store.deleteCategoryClips(trashCategoryId);
    return count;
}

bool Maintenance::trashHasClips(qint64 trashCategoryId)
{
    return m_store.clipCount(trashCategoryId) > 0;
}

QString Maintenance::BackupDatabase(int numBaks, const QDateTime &now)
{
    const QString dataDirectory = m_store.dataDirectory();
    const QString stamp = now.toString(QStringLiteral("yyyyMMddHHmmss"));
    const QString relative = QStringLiteral("/Backups/") + stamp;
    const QString folder = dataDirectory + relative;
    QDir().mkpath(folder);

    // The backup API copies a consistent snapshot, write-ahead log included, into one complete file. It goes
    // to a temporary name first, so that a failed copy never replaces a good backup of the same second.
    const QString target = folder + QLatin1Char('/') + QLatin1String(ClipStore::kFileName);
    const QString temporary = target + QStringLiteral(".part");
    QFile::remove(temporary);
    try {
        m_store.database().backupTo(temporary);
    } catch (...) {
        QFile::remove(temporary);
        throw;
    }
    std::error_code error;
    std::filesystem::rename(QFile::encodeName(temporary).toStdString(), QFile::encodeName(target).toStdString(), error);
    if (error) {
        QFile::remove(temporary);
        throw DbError(0, QString::fromStdString(error.message()), QStringLiteral("backup"), target);
    }

    QStringList list = setting::kBakFiles.read(m_store);
    list.removeAll(QString());
    list.append(relative);
    const int keep = qMax(1, numBaks);
    while (list.size() > keep) {
        const QString oldest = list.takeFirst();
        const QString oldStamp = backupStamp(oldest);
        // Two backups in the same second share a folder that the list names twice: the later entry still
        // needs it.
        const bool stillListed = std::any_of(
            list.cbegin(), list.cend(), [&oldStamp](const QString &line) { return backupStamp(line) == oldStamp; });
        if (oldStamp.isEmpty() || stillListed)
            continue;
        const QString oldFolder = dataDirectory + QStringLiteral("/Backups/") + oldStamp;
        QFile::remove(oldFolder + QLatin1Char('/') + QLatin1String(ClipStore::kFileName));
        QDir().rmdir(oldFolder);
    }
    setting::kBakFiles.write(m_store, list);
    return relative;
}

void Maintenance::PackDatabase()
{
    Database &db = m_store.database();
    db.exec(u"VACUUM");
    // VACUUM wrote the whole database into the log; move it into the file and empty the log.
    try {
        db.checkpoint();
    } catch (const DbError &) {
        // A reader holds the log; the engine checkpoints later on its own.
    }
}

} // namespace nim
