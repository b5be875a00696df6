#include "store/ClipStore.h"
#include "store/SettingsKeys.h"

#include "platform/UserSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace nim {

ClipStore::ClipStore()
    : m_settings(m_db)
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

void ClipStore::startTextIndexBuild()
{
    if (m_db.isOpen() && m_textIndex.available() && !m_textIndex.buildProgress().finished)
        m_textIndexBuilder.start(databasePath(), 500);
}

ClipStore::RelocateResult ClipStore::RelocateStore(const QString &folder, UserSettings *rememberIn)
{
    const QString target = withoutTrailingSeparator(folder);
    if (target == m_dataDirectory)
        return {true, {}};
    const QString oldDirectory = m_dataDirectory;
    const QString oldPath = databasePath();
    const QString newPath = target + QLatin1Char('/') + QLatin1String(kFileName);
    if (!QDir().mkpath(target))
        return {false, QStringLiteral("Cannot create the folder \"%1\".").arg(target)};
    if (QFileInfo::exists(newPath))
        return {false, QStringLiteral("\"%1\" already exists; it was left as it is.").arg(newPath)};

    // Merge the write-ahead log into the file, so the file alone holds every clip when it moves.
    m_textIndexBuilder.stop();
    m_db.checkpoint();
    close();
    if (!QFile::rename(oldPath, newPath)) {
        open(oldDirectory, m_busyTimeoutMs);
        return {false, QStringLiteral("Cannot move \"%1\" to \"%2\".").arg(oldPath, target)};
    }
    open(target, m_busyTimeoutMs);
    if (rememberIn)
        setting::kDataDir.write(*rememberIn, target);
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
