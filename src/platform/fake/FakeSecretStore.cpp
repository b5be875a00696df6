#include "platform/fake/FakeSecretStore.h"

namespace nim {

SecretReadResult FakeSecretStore::readSecret(const QString &name)
{
    if (m_failing)
        return {PlatformResult::failed(QStringLiteral("the secret store fails in this test")), false, {}};
    const auto it = m_secrets.constFind(name);
    if (it == m_secrets.cend())
        return {PlatformResult::ok(), false, {}};
    return {PlatformResult::ok(), true, it.value()};
}

PlatformResult FakeSecretStore::writeSecret(const QString &name, const QString &value)
{
    if (m_failing)
        return PlatformResult::failed(QStringLiteral("the secret store fails in this test"));
    m_secrets.insert(name, value);
    return PlatformResult::ok();
}

PlatformResult FakeSecretStore::removeSecret(const QString &name)
{
    if (m_failing)
        return PlatformResult::failed(QStringLiteral("the secret store fails in this test"));
    m_secrets.remove(name);
    return PlatformResult::ok();
}

} // namespace nim
