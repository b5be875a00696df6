#pragma once

#include "platform/PlatformResult.h"

#include <QString>

namespace nim {

/// The per-user settings kept outside the clip database, because they are needed before it is opened:
/// `DataDir` and `SplashScreen4`.
class UserSettings
{
public:
    virtual ~UserSettings() = default;

    /// The text stored under `key`; empty when it is missing or cannot be read.
    virtual QString value(const QString &key) const = 0;
    /// Stores `value` under `key`; a failure is reported and may be ignored by the caller.
    virtual PlatformResult setValue(const QString &key, const QString &value) = 0;
};

} // namespace nim
