#include "store/ClipStore.h"
#include "store/SettingsKeys.h"

#include "platform/UserSettings.h"
#include "store/DbError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

namespace nim {

ClipStore::ClipStore(TextIndex::PlainTextOf plainTextOf)
    : m_textIndex(m_db, std::move(plainTextOf))
    , m_settings(m_db)
    , m_schema(m_db, m_settings, m_textIndex)
    , m_clips(m_db, m_textIndex)
    , m_treeState(m_db)
    , m_categories(m_db, m_clips, m_settings, m_treeState)
    , m_rules(m_db)
{}

QString ClipStore::databasePath() const
{
    return m_dataDirectory + QLatin1Char('/') + QLatin1String(kFileName);
}

void ClipStore::open(const QString &dataDirectory, int busyTimeoutMs)
{
    close();
    m_dataDirectory = withoutTrailingSeparator(dataDirectory);
    m_busyTimeoutMs = busyTimeoutMs;
    // When this fails, opening the file below reports it, naming the file.
    QDir().mkpath(m_dataDirectory);
    m_db.open(databasePath(), Database::OpenMode::ReadWriteCreate, busyTimeoutMs);
    try {
        // The write-ahead log survives a crash or power cut without damage to the file, and each capture
        // commits without a disk sync of its own.
        m_db.useWriteAheadLog();
    } catch (...) {
        m_db.close();
        throw;
    }
}

void ClipStore::close()
{
    // The builder has a connection of its own to the file.
    m_textIndexBuilder.stop();
    m_db.close();
}

namespace {

/// What a relocated copy must match: the row counts of the tables that hold the user's data.
struct StoreCounts
{
    qint64 clips = -1;
    qint64 blobs = -1;
    qint64 categories = -1;
    qint64 settings = -1;

    bool operator==(const StoreCounts &) const = default;
};

qint64 countRows(Database &db, QStringView sql)
{
    Statement statement(db, sql);
    return statement.step() ? statement.int64(0) : -1;
}

StoreCounts countsOf(Database &db)
{
    return {countRows(db, u"SELECT count(*) FROM CLIPDATA"), countRows(db, u"SELECT count(*) FROM BLOBS"),
            countRows(db, u"SELECT count(*) FROM CATEGORIES"), countRows(db, u"SELECT count(*) FROM SETTINGS")};
}

/// Opens the copy at `path` on a connection of its own and checks that the engine finds it sound and that it
/// holds as many rows as the original. The connection is closed again before this returns.
QString verifyCopy(const QString &path, const StoreCounts &expected)
{
    Database copy;
    copy.open(path, Database::OpenMode::ReadWrite);
    Statement check(copy, u"PRAGMA quick_check");
    const QString verdict = check.step() ? check.text(0) : QString();
    if (verdict != QLatin1String("ok"))
        return QCoreApplication::translate("ClipStore", "The copy is damaged (%1).").arg(verdict);
    if (countsOf(copy) != expected)
        return QCoreApplication::translate("ClipStore", "The copy does not hold every row of the database.");
    return {};
}

void removeDatabaseFiles(const QString &path)
{
    for (const char *suffix : {"", "-wal", "-shm", "-journal"})
        QFile::remove(path + QLatin1String(suffix));
}

} // namespace

QString ClipStore::relocationProblem(const QString &folder) const
{
    const QString target = withoutTrailingSeparator(QDir::cleanPath(folder));
    if (target.isEmpty() || QDir::isRelativePath(target))
        return QCoreApplication::translate("ClipStore", "\"%1\" is not a full folder path.").arg(folder);
    if (target == m_dataDirectory)
        return {};
    const QFileInfo targetInfo(target);
    if (targetInfo.exists() && !targetInfo.isDir())
        return QCoreApplication::translate("ClipStore", "\"%1\" is not a folder.").arg(target);
    const QString newPath = target + QLatin1Char('/') + QLatin1String(kFileName);
    if (QFileInfo::exists(newPath))
        return QCoreApplication::translate("ClipStore", "\"%1\" already exists; it was left as it is.").arg(newPath);
    // The folder, or the nearest one above it that exists, must take a new file.
    QString existing = target;
    while (!QFileInfo(existing).exists())
        existing = QFileInfo(existing).path();
    if (!QFileInfo(existing).isDir())
        return QCoreApplication::translate("ClipStore", "Cannot create the folder \"%1\".").arg(target);
    QTemporaryFile probe(existing + QStringLiteral("/.nimbrelle-XXXXXX"));
    if (!probe.open())
        return QCoreApplication::translate("ClipStore", "Cannot write in the folder \"%1\".").arg(existing);
    return {};
}

void ClipStore::startTextIndexBuild()
{
    if (m_db.isOpen() && m_textIndex.available() && m_textIndex.canIndex() && !m_textIndex.buildProgress().finished)
        m_textIndexBuilder.start(databasePath(), m_textIndex.plainTextOf(), 500);
}

ClipStore::RelocateResult ClipStore::RelocateStore(const QString &folder, UserSettings *rememberIn)
{
    const auto fail = [](const QString &message) {
        return RelocateResult{false, message};
    };
    const QString target = withoutTrailingSeparator(QDir::cleanPath(folder));
    if (target == m_dataDirectory)
        return {true, {}};
    if (const QString problem = relocationProblem(folder); !problem.isEmpty())
        return fail(problem);
    const QFileInfo targetInfo(target);
    const QString oldPath = databasePath();
    const QString newPath = target + QLatin1Char('/') + QLatin1String(kFileName);
    const bool created = !targetInfo.exists();
    if (!QDir().mkpath(target))
        return fail(QCoreApplication::translate("ClipStore", "Cannot create the folder \"%1\".").arg(target));

    // Copy under a name of its own, check the copy, and only then give it the store's name and switch to it:
    // whatever fails on the way, the store stays open and complete where it was.
    const QString copyPath = newPath + QStringLiteral(".moving");
    const auto abandon = [&](const QString &message) {
        removeDatabaseFiles(copyPath);
        if (created)
            QDir().rmdir(target);
        return fail(
            QCoreApplication::translate("ClipStore", "Cannot move the database to \"%1\": %2").arg(target, message));
    };
    try {
        m_db.backupTo(copyPath);
        const QString problem = verifyCopy(copyPath, countsOf(m_db));
        if (!problem.isEmpty())
            return abandon(problem);
    } catch (const DbError &error) {
        return abandon(error.message());
    }
    if (!QFile::rename(copyPath, newPath))
        return abandon(QCoreApplication::translate("ClipStore", "the copy could not be renamed."));

    const QString oldDirectory = m_dataDirectory;
    m_textIndexBuilder.stop();
    close();
    try {
        open(target, m_busyTimeoutMs);
    } catch (const DbError &error) {
        // The old file is still whole: go back to it and leave the copy out of the way.
        QFile::rename(newPath, copyPath);
        removeDatabaseFiles(copyPath);
        open(oldDirectory, m_busyTimeoutMs);
        return fail(
            QCoreApplication::translate("ClipStore", "Cannot open the moved database: %1").arg(error.message()));
    }
    // Remember the new folder while the old file is still there: a process that dies between the two steps
    // then starts on a whole store either way, never on an empty one in the old folder.
    if (rememberIn)
        setting::kDataDir.write(*rememberIn, target);
    removeDatabaseFiles(oldPath);
    startTextIndexBuild();
    return {true, {}};
}

void ClipStore::backupTo(const QString &path)
{
    m_db.backupTo(path);
}

void ClipStore::checkpoint()
{
    m_db.checkpoint();
}

QString ClipStore::ReadSetting(const QString &name)
{
    return m_settings.ReadSetting(name);
}

void ClipStore::WriteSetting(const QString &name, const QString &value)
{
    m_settings.WriteSetting(name, value);
}

void ClipStore::RemoveSetting(const QString &name)
{
    m_settings.RemoveSetting(name);
}

void ClipStore::EraseSetting(const QString &name)
{
    m_settings.EraseSetting(name);
}

} // namespace nim
