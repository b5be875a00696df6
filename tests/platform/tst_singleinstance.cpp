#include "platform/desktop/SingleInstance.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QLocalServer>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <optional>

using nim::SingleInstance;

class TestSingleInstance : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void secondCopyWakesFirst();
    void otherDataFolderRunsBesideIt();
    void staleSocketIsTakenOver();
    void requestIsAnswered();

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

void TestSingleInstance::requestIsAnswered()
{
    SingleInstance first(QStringLiteral("requests"));
    QVERIFY(first.claim());

    // The asking copy blocks on its socket, so it runs in a thread of its own while this one answers.
    const auto ask = [](const QByteArray &payload) -> std::optional<QByteArray> {
        std::optional<QByteArray> reply;
        QThread *thread = QThread::create([&reply, payload] {
            SingleInstance second(QStringLiteral("requests"));
            reply = second.request(payload, 5000);
        });
        thread->start();
        QDeadlineTimer deadline(10000);
        while (!thread->isFinished() && !deadline.hasExpired())
            QTest::qWait(5);
        thread->wait();
        delete thread;
        return reply;
    };

    first.setRequestHandler(
        [](const QByteArray &payload) { return QByteArray(payload.toUpper() + QByteArray("\nsecond line")); });
    const std::optional<QByteArray> reply = ask("hello");
    QVERIFY(reply.has_value());
    // The reply is one line whatever the handler gave.
    QCOMPARE(*reply, QByteArray("HELLO second line"));
}

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
