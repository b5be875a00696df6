#pragma once

#include "platform/PlatformResult.h"

#include <QString>

namespace nim {

/// What reading a secret gave: the value, or that none is stored, or a failure.
struct SecretReadResult
{
    PlatformResult result = PlatformResult::ok();
    bool found = false; ///< a value is stored under the name
    QString value;      ///< the secret; empty unless found
};

/// Protected storage for secrets such as the mail server password. Values never reach a file in clear text.
class SecretStore
{
public:
    virtual ~SecretStore() = default;

    /// Reads the secret stored under `name`.
    virtual SecretReadResult readSecret(const QString &name) = 0;
    /// Stores `value` under `name`, replacing an earlier value.
    virtual PlatformResult writeSecret(const QString &name, const QString &value) = 0;
    /// Removes the secret stored under `name`; removing a missing secret succeeds.
    virtual PlatformResult removeSecret(const QString &name) = 0;
};

} // namespace nim
