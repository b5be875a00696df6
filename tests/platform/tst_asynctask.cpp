#include "platform/AsyncTask.h"

#include <QSemaphore>
#include <QTest>

#include <stdexcept>

using namespace nim;

namespace {

/// A context that records what reaches it, and on which thread.
class Receiver : public QObject
{
    Q_OBJECT

public:
    void take(int value)
    {
        values.append(value);
        threads.append(QThread::currentThread());
    }

    QList<int> values;
    QList<QThread *> threads;
};

} // namespace

/// Background work with its result handed to a context object: on the context's thread, and never to a
/// context that is gone.
class TestAsyncTask : public QObject
{
    Q_OBJECT

private slots:
    void resultReachesTheContextOnItsThread()
    {
        Receiver receiver;
        QThread *worker = nullptr;
        QFuture<int> future = runInBackground(
            &receiver,
            [&worker] {
                worker = QThread::currentThread();
                return 42;
            },
            &Receiver::take);
        future.waitForFinished();
        QVERIFY(receiver.values.isEmpty()); // delivered through the context's event loop, never from the pool
        QTRY_COMPARE(receiver.values, QList<int>{42});
        QCOMPARE(receiver.threads, QList<QThread *>{QThread::currentThread()});
        QVERIFY(worker && worker != QThread::currentThread());

        // A callable receives the result as well; work without a result only says that it has ended.
        QList<QString> heard;
        runInBackground(
            &receiver, [] { return QStringLiteral("text"); }, [&heard](const QString &text) { heard.append(text); });
        runInBackground(
            &receiver, [] {}, [&heard] { heard.append(QStringLiteral("done")); });
        QTRY_COMPARE(heard.size(), 2);
        QVERIFY(heard.contains(QStringLiteral("text")) && heard.contains(QStringLiteral("done")));
    }

    void nothingReachesAContextThatIsGone()
    {
        QSemaphore go;
        int delivered = 0;
        QFuture<int> future;
        {
            QObject context;
            future = runInBackground(
                &context,
                [&go] {
                    go.acquire();
                    return 1;
                },
                [&delivered](int) { ++delivered; });
        }
        go.release();
        future.waitForFinished();
        QCOMPARE(future.result(), 1);
        QTest::qWait(50);
        QCOMPARE(delivered, 0);
    }

    void workThatThrowsIsLoggedAndNotDelivered()
    {
        Receiver receiver;
        QTest::ignoreMessage(QtWarningMsg, "background work failed: disk full");
        QFuture<int> future = runInBackground(
            &receiver, []() -> int { throw std::runtime_error("disk full"); }, &Receiver::take);
        future.waitForFinished(); // ends, and does not throw at the waiting owner
        QTest::qWait(50);
        QVERIFY(receiver.values.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestAsyncTask)
#include "tst_asynctask.moc"
