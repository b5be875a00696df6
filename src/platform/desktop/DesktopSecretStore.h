#pragma once

#include "platform/SecretStore.h"

#include <QByteArray>
#include <QString>

namespace nim {

/// Secrets in the desktop keyring (Secret Service, through QtKeychain). A keyring that fails or does not
/// answer within the timeout is replaced by a local store: each value encrypted (AES-256-GCM) with a random
/// key kept in a file only the user can read. Values are never written in clear text.
class DesktopSecretStore : public SecretStore
{
public:
    struct Options
    {
        QString service = QStringLiteral("Nimbrelle"); ///< the keyring's service name for our entries
        QString fallbackFolder;                        ///< empty: `~/.config/ZEPHLO`
        int timeoutMs = 2000;                          ///< longest wait for one keyring job
        bool useKeyring = true;                        ///< false: the local store only
    };

    DesktopSecretStore();
    explicit DesktopSecretStore(Options options);

    SecretReadResult readSecret(const QString &name) override;
    PlatformResult writeSecret(const QString &name, const QString &value) override;
    PlatformResult removeSecret(const QString &name) override;

    /// The file that holds the key of the local store.
    QString keyFilePath() const;
    /// The file that holds the encrypted values of the local store.
    QString valuesFilePath() const;

private:
    enum class KeyringOutcome
    {
        Done,
        NotFound,
        Unavailable
    };

    KeyringOutcome keyringRead(const QString &name, QString *value, QString *error);
    KeyringOutcome keyringWrite(const QString &name, const QString &value, QString *error);
    KeyringOutcome keyringRemove(const QString &name, QString *error);

    SecretReadResult fallbackRead(const QString &name);
    PlatformResult fallbackWrite(const QString &name, const QString &value);
    PlatformResult fallbackRemove(const QString &name);
    /// The local store's key, created on first use.
    bool loadKey(QByteArray *key, QString *error, bool create);

    Options m_options;
};

} // namespace nim
