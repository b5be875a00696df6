#include "platform/desktop/DesktopUserSettings.h"

#include <QCoreApplication>

namespace nim {

namespace {

QString groupKey(const QString &key)
{
    return QStringLiteral("Settings/") + key;
}

} // namespace

DesktopUserSettings::DesktopUserSettings()
    : m_settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("ZEPHLO"), QStringLiteral("Nimbrelle"))
{}

QString DesktopUserSettings::value(const QString &key) const
{
    // Pick up changes another process made to the file since the last read.
    m_settings.sync();
    if (m_settings.status() != QSettings::NoError)
        return QString();
    return m_settings.value(groupKey(key)).toString();
}

PlatformResult DesktopUserSettings::setValue(const QString &key, const QString &value)
{
    m_settings.setValue(groupKey(key), value);
    m_settings.sync();
    if (m_settings.status() != QSettings::NoError)
        return PlatformResult::failed(
            QCoreApplication::translate("nim::DesktopUserSettings", "Cannot write the settings file \"%1\".")
                .arg(m_settings.fileName()));
    return PlatformResult::ok();
}

} // namespace nim
