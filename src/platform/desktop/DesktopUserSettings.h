#pragma once

#include "platform/UserSettings.h"

#include <QSettings>

namespace nim {

/// Per-user settings in the desktop's configuration folder: `~/.config/ZEPHLO/Nimbrelle.conf`, group
/// `Settings`.
class DesktopUserSettings : public UserSettings
{
public:
    DesktopUserSettings();

    QString value(const QString &key) const override;
    PlatformResult setValue(const QString &key, const QString &value) override;

private:
    mutable QSettings m_settings;
};

} // namespace nim
