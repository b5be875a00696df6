// The desktop implementations of the per-user settings and the secret store, with the keyring out of reach:
// the settings file and the encrypted local store are real files in a temporary configuration folder.
#include "platform/desktop/DesktopSecretStore.h"
#include "platform/desktop/DesktopUserSettings.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace nim;

namespace {

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool privateFile(const QString &path)
{
    const QFileDevice::Permissions permissions = QFileInfo(path).permissions();
    return (permissions & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther |
                           QFileDevice::WriteOther)) == 0 &&
           (permissions & QFileDevice::ReadOwner);
}

} // namespace

class TestDesktopServices : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_config;

    DesktopSecretStore localStore(int timeoutMs = 2000, bool useKeyring = false)
    {
        DesktopSecretStore::Options options;
        options.fallbackFolder = m_config.filePath(QStringLiteral("ZEPHLO"));
        options.timeoutMs = timeoutMs;
        options.useKeyring = useKeyring;
        return DesktopSecretStore(options);
    }

private slots:
    void initTestCase()
    {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path()));
        // No session bus: the keyring cannot be reached.
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/nimbrelle-test-bus");
    }

    void userSettingsFile()
    {
        DesktopUserSettings settings;
        QCOMPARE(settings.value(QStringLiteral("DataDir")), QString());
        QVERIFY(settings.setValue(QStringLiteral("DataDir"), QStringLiteral("/data/clips dir")));
        QVERIFY(settings.setValue(QStringLiteral("SplashScreen4"), QStringLiteral("N")));
        QCOMPARE(DesktopUserSettings().value(QStringLiteral("DataDir")), QStringLiteral("/data/clips dir"));
        const QByteArray text = readAll(m_config.filePath(QStringLiteral("ZEPHLO/Nimbrelle.conf")));
        QVERIFY2(text.contains("[Settings]"), text.constData());
        QVERIFY2(text.contains("SplashScreen4=N"), text.constData());
    }

    void localStoreKeepsNoClearText()
    {
        DesktopSecretStore store = localStore();
        const QString password = QStringLiteral("clear-text-marker \u00E9");
        QVERIFY(!store.readSecret(QStringLiteral("smtppass")).found);
        QVERIFY(store.writeSecret(QStringLiteral("smtppass"), password));

        const SecretReadResult read = localStore().readSecret(QStringLiteral("smtppass"));
        QVERIFY(read.result);
        QVERIFY(read.found);
        QCOMPARE(read.value, password);

        QVERIFY(privateFile(store.keyFilePath()));
        QVERIFY(privateFile(store.valuesFilePath()));
        QCOMPARE(QFileInfo(store.keyFilePath()).size(), 32);
        const QByteArray stored = readAll(store.valuesFilePath());
        QVERIFY(!stored.contains(password.toUtf8()));
        QVERIFY(!stored.contains("clear-text-marker"));

        // The same value encrypts differently each time.
        QVERIFY(store.writeSecret(QStringLiteral("smtppass"), password));
        QVERIFY(readAll(store.valuesFilePath()) != stored);

        QVERIFY(store.removeSecret(QStringLiteral("smtppass")));
        QVERIFY(!store.readSecret(QStringLiteral("smtppass")).found);
        QVERIFY(store.removeSecret(QStringLiteral("smtppass")));
    }

    void tamperedValueIsAnErrorNotGarbage()
    {
        DesktopSecretStore store = localStore();
        QVERIFY(store.writeSecret(QStringLiteral("smtppass"), QStringLiteral("secret")));
        QByteArray text = readAll(store.valuesFilePath());
        const qsizetype at = text.indexOf('=') + 20;
        text[at] = text[at] == 'A' ? 'B' : 'A';
        QFile file(store.valuesFilePath());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
        file.close();
        const SecretReadResult read = store.readSecret(QStringLiteral("smtppass"));
        QVERIFY(!read.result);
        QVERIFY(!read.found);
        QVERIFY(read.value.isEmpty());
    }

    void looseKeyPermissionsAreTightened()
    {
        DesktopSecretStore store = localStore();
        QVERIFY(store.writeSecret(QStringLiteral("smtppass"), QStringLiteral("secret")));
        QVERIFY(QFile::setPermissions(store.keyFilePath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                               QFileDevice::ReadGroup | QFileDevice::ReadOther));
        QCOMPARE(store.readSecret(QStringLiteral("smtppass")).value, QStringLiteral("secret"));
        QVERIFY(privateFile(store.keyFilePath()));
    }

    void unreachableKeyringFallsBackQuickly()
    {
        DesktopSecretStore store = localStore(2000, true);
        QElapsedTimer timer;
        timer.start();
        QVERIFY(store.writeSecret(QStringLiteral("smtppass"), QStringLiteral("via fallback")));
        QCOMPARE(store.readSecret(QStringLiteral("smtppass")).value, QStringLiteral("via fallback"));
        QVERIFY(QFile::exists(store.valuesFilePath()));
        QVERIFY2(timer.elapsed() < 4500, qPrintable(QString::number(timer.elapsed())));
    }
};

QTEST_GUILESS_MAIN(TestDesktopServices)
#include "tst_desktopservices.moc"
