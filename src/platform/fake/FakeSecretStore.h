#pragma once

#include "platform/SecretStore.h"

#include <QHash>

namespace nim {

/// In-memory secret store for tests.
class FakeSecretStore : public SecretStore
{
public:
    SecretReadResult readSecret(const QString &name) override;
    PlatformResult writeSecret(const QString &name, const QString &value) override;
    PlatformResult removeSecret(const QString &name) override;

    /// Makes every later operation fail (true) or succeed (false).
    void setFailing(bool failing) { m_failing = failing; }
    const QHash<QString, QString> &secrets() const { return m_secrets; }

private:
    QHash<QString, QString> m_secrets;
    bool m_failing = false;
};

} // namespace nim
