#include "store/Maintenance.h"
#include "platform/Log.h"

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
    const std::optional<Category> category = m_store.categories().category(categoryId);
    return category ? category->purgeOpts : QStringLiteral("N00000");
}

int Maintenance::AutoPurge(const QDateTime &now)
{
    int deleted = 0;
    // Purging is housekeeping at start: a failure must not stop the program, and the clips stay.
    try {
        deleted += purgeByDays(now);
    } catch (const DbError &error) {
        qCWarning(lcStore, "old clips could not be purged: %s", error.what());
    }
    try {
        deleted += purgeLatest();
    } catch (const DbError &error) {
        qCWarning(lcStore, "clips beyond the kept number could not be purged: %s", error.what());
    }
    return deleted;
}

int Maintenance::purgeByDays(const QDateTime &now)
{
    QList<std::pair<qint64, qint64>> dayRules; // category id, days
    for (const Category &category : m_store.categories().all()) {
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
    for (const auto &[categoryId, days] : std::as_const(dayRules)) {
        for (const auto &[clipId, dateText] : m_store.clips().clipDatesInCategory(categoryId)) {
            const std::optional<QDateTime> captured = m_dateFormat.parse(dateText);
            if (!captured)
                continue;
            const qint64 ageMs =
                (today - captured->date().toJulianDay()) * kMsecsPerDay - captured->time().msecsSinceStartOfDay();
            if (ageMs > days * kMsecsPerDay)
                doomed.append(clipId);
        }
    }
    if (doomed.isEmpty())
        return 0;
    // Thousands of clips may go at once: deleteClips makes that one commit instead of one per clip.
    m_store.clips().deleteClips(doomed);
    return int(doomed.size());
}

int Maintenance::purgeLatest()
{
    QList<std::pair<qint64, qint64>> keep; // category id, clips kept
    for (const Category &category : m_store.categories().all()) {
        const PurgeRule rule = PurgeRule::parse(category.purgeOpts);
        if (rule.kind == PurgeRule::Kind::Latest)
            keep.append({category.id, rule.number});
    }
    // As in purgeByDays: one transaction for the whole pass, one commit.
    return m_store.clips().keepNewest(keep);
}

Maintenance::TrashOutcome Maintenance::applyTrashRule(const QList<qint64> &clipIds, qint64 shownCategoryId,
                                                      qint64 trashCategoryId)
{
    if (shownCategoryId != trashCategoryId) {
        m_store.clips().moveClipsToCategory(trashCategoryId, clipIds);
        return TrashOutcome::MovedToTrash;
    }
    m_store.clips().deleteClips(clipIds);
    return TrashOutcome::Deleted;
}

qint64 Maintenance::EmptyTrash(qint64 trashCategoryId)
{
    const qint64 count = m_store.clips().clipCount(trashCategoryId);
    // One transaction for all of them (see purgeByDays).
    m_store.clips().deleteCategoryClips(trashCategoryId);
    return count;
}

bool Maintenance::trashHasClips(qint64 trashCategoryId)
{
    return m_store.clips().clipCount(trashCategoryId) > 0;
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
        m_store.backupTo(temporary);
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
    m_store.schema().vacuum();
}

} // namespace nim
