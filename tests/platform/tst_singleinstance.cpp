#include "platform/desktop/SingleInstance.h"

#include <QFile>
#include <QLocalServer>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using nim::SingleInstance;

class TestSingleInstance : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void secondCopyWakesFirst();
    void otherDataFolderRunsBesideIt();
    void staleSocketIsTakenOver();

private:
    QTemporaryDir m_runtime;
};

void TestSingleInstance::initTestCase()
{
    QVERIFY(m_runtime.isValid());
    QFile::setPermissions(m_runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", m_runtime.path().toLocal8Bit());
}

void TestSingleInstance::secondCopyWakesFirst()
{
    SingleInstance first;
    QVERIFY(first.socketPath().startsWith(m_runtime.path()));
    QVERIFY(first.claim());
    QSignalSpy woken(&first, &SingleInstance::activationRequested);

    SingleInstance second;
    QVERIFY(!second.claim());
    QVERIFY(second.wakeFirst());
    QTRY_COMPARE(woken.size(), 1);
}

void TestSingleInstance::otherDataFolderRunsBesideIt()
{
    SingleInstance normal;
    QVERIFY(normal.claim());
    SingleInstance portable(QStringLiteral("/tmp/portable-clips"));
    QVERIFY(portable.claim());
    SingleInstance portableAgain(QStringLiteral("/tmp/portable-clips"));
    QVERIFY(!portableAgain.claim());
}

void TestSingleInstance::staleSocketIsTakenOver()
{
    SingleInstance probe;
    // A copy that crashed leaves its socket file behind; nobody answers on it.
    {
        QLocalServer crashed;
        QVERIFY(crashed.listen(probe.socketPath()));
        crashed.close();
        QFile leftover(probe.socketPath());
        QVERIFY(leftover.open(QIODevice::WriteOnly));
    }
    QVERIFY(QFile::exists(probe.socketPath()));
    QVERIFY(probe.claim());
    SingleInstance second;
    QVERIFY(!second.claim());
}

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
