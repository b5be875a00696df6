// The secret store against a real keyring: gnome-keyring-daemon on the private session bus of the test.
#include "platform/desktop/DesktopSecretStore.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace nim;

class TestKeyring : public QObject
{
    Q_OBJECT

private:
    QProcess m_keyring;
    QTemporaryDir m_folder;

    static bool secretServiceRunning()
    {
        QProcess query;
        query.start(QStringLiteral("dbus-send"),
                    {QStringLiteral("--session"), QStringLiteral("--print-reply"),
                     QStringLiteral("--dest=org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                     QStringLiteral("org.freedesktop.DBus.NameHasOwner"),
                     QStringLiteral("string:org.freedesktop.secrets")});
        return query.waitForFinished(2000) && query.readAllStandardOutput().contains("boolean true");
    }

    DesktopSecretStore keyringStore()
    {
        DesktopSecretStore::Options options;
        options.service = QStringLiteral("Nimbrelle test");
        options.fallbackFolder = m_folder.path();
        return DesktopSecretStore(options);
    }

private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("gnome-keyring-daemon")).isEmpty())
            QSKIP("gnome-keyring-daemon is not installed");
        // In the foreground, so that the test owns the process and ends it by its id.
        m_keyring.start(
            QStringLiteral("gnome-keyring-daemon"),
            {QStringLiteral("--foreground"), QStringLiteral("--unlock"), QStringLiteral("--components=secrets")});
        QVERIFY(m_keyring.waitForStarted(5000));
        m_keyring.write("nimbrelle-test");
        m_keyring.closeWriteChannel();
        QTRY_VERIFY_WITH_TIMEOUT(secretServiceRunning(), 10000);
    }

    void cleanupTestCase()
    {
        if (m_keyring.state() != QProcess::NotRunning) {
            m_keyring.terminate();
            if (!m_keyring.waitForFinished(3000))
                m_keyring.kill();
            m_keyring.waitForFinished(3000);
        }
    }

    void secretLivesInTheKeyring()
    {
        DesktopSecretStore store = keyringStore();
        QVERIFY(store.writeSecret(QStringLiteral("smtppass"), QStringLiteral("in the keyring")));
        // Nothing was written locally.
        QVERIFY(!QFile::exists(store.valuesFilePath()));
        QVERIFY(!QFile::exists(store.keyFilePath()));

        const SecretReadResult read = keyringStore().readSecret(QStringLiteral("smtppass"));
        QVERIFY(read.result);
        QVERIFY(read.found);
        QCOMPARE(read.value, QStringLiteral("in the keyring"));

        QVERIFY(store.removeSecret(QStringLiteral("smtppass")));
        QVERIFY(!store.readSecret(QStringLiteral("smtppass")).found);
    }

    void storingInTheKeyringRemovesALocalCopy()
    {
        DesktopSecretStore::Options localOnly;
        localOnly.fallbackFolder = m_folder.path();
        localOnly.useKeyring = false;
        DesktopSecretStore local(localOnly);
        QVERIFY(local.writeSecret(QStringLiteral("smtppass"), QStringLiteral("stored while the keyring was away")));

        DesktopSecretStore store = keyringStore();
        QCOMPARE(store.readSecret(QStringLiteral("smtppass")).value,
                 QStringLiteral("stored while the keyring was away"));
        QVERIFY(store.writeSecret(QStringLiteral("smtppass"), QStringLiteral("newer")));
        QVERIFY(!local.readSecret(QStringLiteral("smtppass")).found);
        QCOMPARE(store.readSecret(QStringLiteral("smtppass")).value, QStringLiteral("newer"));
        QVERIFY(store.removeSecret(QStringLiteral("smtppass")));
    }
};

QTEST_GUILESS_MAIN(TestKeyring)
#include "tst_keyring.moc"
