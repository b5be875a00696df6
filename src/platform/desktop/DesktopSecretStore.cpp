#include "platform/desktop/DesktopSecretStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QMap>
#include <QStandardPaths>
#include <QTimer>

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <qt6keychain/keychain.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

namespace nim {

namespace {

constexpr int kKeyBytes = 32;
constexpr int kNonceBytes = 12;
constexpr int kTagBytes = 16;

/// Runs one keyring job and waits for it, at most `timeoutMs`. A job that does not finish in time is left to
/// end and delete itself; its result is then ignored.
bool runJob(QKeychain::Job *job, int timeoutMs)
{
    bool finished = false;
    QEventLoop loop;
    QObject receiver;
    QObject::connect(job, &QKeychain::Job::finished, &receiver, [&finished, &loop](QKeychain::Job *) {
        finished = true;
        loop.quit();
    });
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    job->start();
    if (!finished) {
        timer.start(timeoutMs);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    return finished;
}

/// Writes `bytes` to `path` with permissions 0600 from the first byte on, replacing the file atomically.
bool writePrivateFile(const QString &path, const QByteArray &bytes)
{
    const QByteArray temporary = QFile::encodeName(path + QStringLiteral(".new"));
    ::unlink(temporary.constData());
    const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0)
        return false;
    qint64 written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + written, size_t(bytes.size() - written));
        if (n <= 0)
            break;
        written += n;
    }
    const bool ok = written == bytes.size() && ::fsync(fd) == 0;
    ::close(fd);
    if (!ok || ::rename(temporary.constData(), QFile::encodeName(path).constData()) != 0) {
        ::unlink(temporary.constData());
        return false;
    }
    return true;
}

QByteArray encrypt(const QByteArray &key, const QByteArray &name, const QByteArray &plain)
{
    QByteArray nonce(kNonceBytes, Qt::Uninitialized);
    if (RAND_bytes(reinterpret_cast<unsigned char *>(nonce.data()), kNonceBytes) != 1)
        return {};
    QByteArray cipher(plain.size(), Qt::Uninitialized);
    QByteArray tag(kTagBytes, Qt::Uninitialized);
    EVP_CIPHER_CTX *ctx = EVP_CIPHER_CTX_new();
    int length = 0;
    bool ok = ctx && EVP_EncryptInit_ex(ctx, EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
              EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_IVLEN, kNonceBytes, nullptr) == 1 &&
              EVP_EncryptInit_ex(ctx, nullptr, nullptr, reinterpret_cast<const unsigned char *>(key.constData()),
                                 reinterpret_cast<const unsigned char *>(nonce.constData())) == 1 &&
              // The name is authenticated with the value, so a value cannot be moved to another name.
              EVP_EncryptUpdate(ctx, nullptr, &length, reinterpret_cast<const unsigned char *>(name.constData()),
                                int(name.size())) == 1;
    if (ok && !plain.isEmpty())
        ok = EVP_EncryptUpdate(ctx, reinterpret_cast<unsigned char *>(cipher.data()), &length,
                               reinterpret_cast<const unsigned char *>(plain.constData()), int(plain.size())) == 1;
    ok = ok && EVP_EncryptFinal_ex(ctx, nullptr, &length) == 1 &&
         EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_GET_TAG, kTagBytes, tag.data()) == 1;
    EVP_CIPHER_CTX_free(ctx);
    if (!ok)
        return {};
    return nonce + tag + cipher;
}

bool decrypt(const QByteArray &key, const QByteArray &name, const QByteArray &sealed, QByteArray *plain)
{
    if (sealed.size() < kNonceBytes + kTagBytes)
        return false;
    const QByteArray nonce = sealed.left(kNonceBytes);
    QByteArray tag = sealed.mid(kNonceBytes, kTagBytes);
    const QByteArray cipher = sealed.mid(kNonceBytes + kTagBytes);
    QByteArray out(cipher.size(), Qt::Uninitialized);
    EVP_CIPHER_CTX *ctx = EVP_CIPHER_CTX_new();
    int length = 0;
    bool ok = ctx && EVP_DecryptInit_ex(ctx, EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
              EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_IVLEN, kNonceBytes, nullptr) == 1 &&
              EVP_DecryptInit_ex(ctx, nullptr, nullptr, reinterpret_cast<const unsigned char *>(key.constData()),
                                 reinterpret_cast<const unsigned char *>(nonce.constData())) == 1 &&
              EVP_DecryptUpdate(ctx, nullptr, &length, reinterpret_cast<const unsigned char *>(name.constData()),
                                int(name.size())) == 1;
    if (ok && !cipher.isEmpty())
        ok = EVP_DecryptUpdate(ctx, reinterpret_cast<unsigned char *>(out.data()), &length,
                               reinterpret_cast<const unsigned char *>(cipher.constData()), int(cipher.size())) == 1;
    ok = ok && EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_TAG, kTagBytes, tag.data()) == 1 &&
         EVP_DecryptFinal_ex(ctx, nullptr, &length) == 1;
    EVP_CIPHER_CTX_free(ctx);
    if (ok)
        *plain = out;
    return ok;
}

/// Secret names are plain words (smtppass), so that the values file needs no escaping.
bool isPlainName(const QString &name)
{
    if (name.isEmpty())
        return false;
    for (const QChar ch : name) {
        if (!(ch.isLetterOrNumber() && ch.unicode() < 128) && ch != QLatin1Char('_'))
            return false;
    }
    return true;
}

/// The values file: a "[Secrets]" line, then one "name=base64" line per secret.
QMap<QString, QByteArray> readEntries(const QString &path)
{
    QMap<QString, QByteArray> entries;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return entries;
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (const QByteArray &line : lines) {
        const qsizetype equals = line.indexOf('=');
        if (equals <= 0)
            continue;
        const QString name = QString::fromUtf8(line.left(equals).trimmed());
        if (isPlainName(name))
            entries.insert(name, line.mid(equals + 1).trimmed());
    }
    return entries;
}

bool writeEntries(const QString &path, const QMap<QString, QByteArray> &entries)
{
    QByteArray text = "[Secrets]\n";
    for (auto it = entries.cbegin(); it != entries.cend(); ++it)
        text += it.key().toUtf8() + '=' + it.value() + '\n';
    return writePrivateFile(path, text);
}

} // namespace

DesktopSecretStore::DesktopSecretStore()
    : DesktopSecretStore(Options())
{}

DesktopSecretStore::DesktopSecretStore(Options options)
    : m_options(std::move(options))
{
    if (m_options.fallbackFolder.isEmpty())
        m_options.fallbackFolder =
            QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/ZEPHLO");
}

QString DesktopSecretStore::keyFilePath() const
{
    return m_options.fallbackFolder + QStringLiteral("/Nimbrelle.key");
}

QString DesktopSecretStore::valuesFilePath() const
{
    return m_options.fallbackFolder + QStringLiteral("/Nimbrelle.secrets");
}

SecretReadResult DesktopSecretStore::readSecret(const QString &name)
{
    QString value;
    QString error;
    const KeyringOutcome outcome = keyringRead(name, &value, &error);
    if (outcome == KeyringOutcome::Done)
        return {PlatformResult::ok(), true, value};
    // Not in the keyring: it may have been stored locally while the keyring was away.
    return fallbackRead(name);
}

PlatformResult DesktopSecretStore::writeSecret(const QString &name, const QString &value)
{
    QString error;
    if (keyringWrite(name, value, &error) == KeyringOutcome::Done) {
        // A copy left in the local store from an earlier failure would otherwise come back one day.
        fallbackRemove(name);
        return PlatformResult::ok();
    }
    return fallbackWrite(name, value);
}

PlatformResult DesktopSecretStore::removeSecret(const QString &name)
{
    QString error;
    const KeyringOutcome outcome = keyringRemove(name, &error);
    const PlatformResult local = fallbackRemove(name);
    if (!local)
        return local;
    if (outcome == KeyringOutcome::Unavailable && m_options.useKeyring)
        return PlatformResult::failed(error);
    return PlatformResult::ok();
}

DesktopSecretStore::KeyringOutcome DesktopSecretStore::keyringRead(const QString &name, QString *value, QString *error)
{
    if (!m_options.useKeyring || !QCoreApplication::instance())
        return KeyringOutcome::Unavailable;
    auto *job = new QKeychain::ReadPasswordJob(m_options.service);
    job->setKey(name);
    job->setInsecureFallback(false);
    if (!runJob(job, m_options.timeoutMs)) {
        *error = QCoreApplication::translate("nim::DesktopSecretStore", "The keyring did not answer.");
        return KeyringOutcome::Unavailable;
    }
    if (job->error() == QKeychain::NoError) {
        *value = job->textData();
        return KeyringOutcome::Done;
    }
    *error = job->errorString();
    return job->error() == QKeychain::EntryNotFound ? KeyringOutcome::NotFound : KeyringOutcome::Unavailable;
}

DesktopSecretStore::KeyringOutcome DesktopSecretStore::keyringWrite(const QString &name, const QString &value,
                                                                    QString *error)
{
    if (!m_options.useKeyring || !QCoreApplication::instance())
        return KeyringOutcome::Unavailable;
    auto *job = new QKeychain::WritePasswordJob(m_options.service);
    job->setKey(name);
    job->setInsecureFallback(false);
    job->setTextData(value);
    if (!runJob(job, m_options.timeoutMs)) {
        *error = QCoreApplication::translate("nim::DesktopSecretStore", "The keyring did not answer.");
        return KeyringOutcome::Unavailable;
    }
    if (job->error() == QKeychain::NoError)
        return KeyringOutcome::Done;
    *error = job->errorString();
    return KeyringOutcome::Unavailable;
}

DesktopSecretStore::KeyringOutcome DesktopSecretStore::keyringRemove(const QString &name, QString *error)
{
    if (!m_options.useKeyring || !QCoreApplication::instance())
        return KeyringOutcome::Unavailable;
    auto *job = new QKeychain::DeletePasswordJob(m_options.service);
    job->setKey(name);
    job->setInsecureFallback(false);
    if (!runJob(job, m_options.timeoutMs)) {
        *error = QCoreApplication::translate("nim::DesktopSecretStore", "The keyring did not answer.");
        return KeyringOutcome::Unavailable;
    }
    if (job->error() == QKeychain::NoError)
        return KeyringOutcome::Done;
    *error = job->errorString();
    return job->error() == QKeychain::EntryNotFound ? KeyringOutcome::NotFound : KeyringOutcome::Unavailable;
}

bool DesktopSecretStore::loadKey(QByteArray *key, QString *error, bool create)
{
    const QString path = keyFilePath();
    const QByteArray nativePath = QFile::encodeName(path);
    int fd = ::open(nativePath.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0 && create) {
        if (!QDir().mkpath(m_options.fallbackFolder)) {
            *error = QCoreApplication::translate("nim::DesktopSecretStore", "Cannot create the folder \"%1\".")
                         .arg(m_options.fallbackFolder);
            return false;
        }
        QByteArray fresh(kKeyBytes, Qt::Uninitialized);
        if (RAND_bytes(reinterpret_cast<unsigned char *>(fresh.data()), kKeyBytes) != 1) {
            *error = QCoreApplication::translate("nim::DesktopSecretStore", "No random numbers for a new key.");
            return false;
        }
        // O_EXCL with mode 0600: the key is never readable by others, not even for a moment.
        fd = ::open(nativePath.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
        if (fd >= 0) {
            const bool ok = ::write(fd, fresh.constData(), size_t(kKeyBytes)) == kKeyBytes && ::fsync(fd) == 0;
            ::close(fd);
            if (!ok) {
                ::unlink(nativePath.constData());
                *error = QCoreApplication::translate("nim::DesktopSecretStore", "Cannot write the key file \"%1\".")
                             .arg(path);
                return false;
            }
            *key = fresh;
            return true;
        }
        // Another process created it meanwhile: read theirs.
        fd = ::open(nativePath.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    }
    if (fd < 0) {
        *error = QCoreApplication::translate("nim::DesktopSecretStore", "Cannot read the key file \"%1\".").arg(path);
        return false;
    }
    struct stat info = {};
    QByteArray bytes(kKeyBytes, Qt::Uninitialized);
    const bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid() &&
                    info.st_size == kKeyBytes && ::read(fd, bytes.data(), size_t(kKeyBytes)) == kKeyBytes;
    if (ok && (info.st_mode & (S_IRWXG | S_IRWXO)) != 0)
        ::fchmod(fd, S_IRUSR | S_IWUSR);
    ::close(fd);
    if (!ok) {
        *error =
            QCoreApplication::translate("nim::DesktopSecretStore", "The key file \"%1\" is not a key of this user.")
                .arg(path);
        return false;
    }
    *key = bytes;
    return true;
}

SecretReadResult DesktopSecretStore::fallbackRead(const QString &name)
{
    const QByteArray sealed = QByteArray::fromBase64(readEntries(valuesFilePath()).value(name));
    if (sealed.isEmpty())
        return {PlatformResult::ok(), false, {}};
    QByteArray key;
    QString error;
    if (!loadKey(&key, &error, false))
        return {PlatformResult::failed(error), false, {}};
    QByteArray plain;
    if (!decrypt(key, name.toUtf8(), sealed, &plain))
        return {PlatformResult::failed(QCoreApplication::translate("nim::DesktopSecretStore",
                                                                   "The stored secret \"%1\" cannot be decrypted.")
                                           .arg(name)),
                false,
                {}};
    return {PlatformResult::ok(), true, QString::fromUtf8(plain)};
}

PlatformResult DesktopSecretStore::fallbackWrite(const QString &name, const QString &value)
{
    if (!isPlainName(name))
        return PlatformResult::failed(
            QCoreApplication::translate("nim::DesktopSecretStore", "\"%1\" is not a valid secret name.").arg(name));
    QByteArray key;
    QString error;
    if (!loadKey(&key, &error, true))
        return PlatformResult::failed(error);
    const QByteArray sealed = encrypt(key, name.toUtf8(), value.toUtf8());
    if (sealed.isEmpty())
        return PlatformResult::failed(
            QCoreApplication::translate("nim::DesktopSecretStore", "The secret cannot be encrypted."));
    QMap<QString, QByteArray> entries = readEntries(valuesFilePath());
    entries.insert(name, sealed.toBase64());
    if (!QDir().mkpath(m_options.fallbackFolder) || !writeEntries(valuesFilePath(), entries))
        return PlatformResult::failed(
            QCoreApplication::translate("nim::DesktopSecretStore", "Cannot write \"%1\".").arg(valuesFilePath()));
    return PlatformResult::ok();
}

PlatformResult DesktopSecretStore::fallbackRemove(const QString &name)
{
    QMap<QString, QByteArray> entries = readEntries(valuesFilePath());
    if (entries.remove(name) == 0)
        return PlatformResult::ok();
    if (!writeEntries(valuesFilePath(), entries))
        return PlatformResult::failed(
            QCoreApplication::translate("nim::DesktopSecretStore", "Cannot write \"%1\".").arg(valuesFilePath()));
    return PlatformResult::ok();
}

} // namespace nim
