// Stores killed with SIGKILL at random moments of every operation that writes them: capture, purge, backup,
// pack, relocation, Empty Trash, category delete and the upgrade of the old layout. After each kill the next
// start must work, the file pass the integrity check, every committed clip still be there (unless a step that
// was under way may have deleted it) and no clip be without its whole content.
//
// Ten kills run by default; NIM_KILLS=100 runs a hundred, spread over the operations, and NIM_KILL_SEED
// repeats the moments of an earlier run.
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <array>

class TestKillMatrix : public QObject
{
    Q_OBJECT

private:
    static constexpr std::array kOperations = {"capture",  "purge", "backup",   "pack",
                                               "relocate", "trash", "category", "upgrade"};

    /// What a run of the worker says it did.
    struct Committed
    {
        QSet<qint64> clips;
        bool sawReady = false;
        bool upgraded = false;
        QByteArray lastLine;
    };

    static void readLines(QProcess &worker, Committed &committed)
    {
        while (worker.canReadLine()) {
            const QByteArray line = worker.readLine().trimmed();
            QList<QByteArray> words = line.split(' ');
            const QByteArray word = words.takeFirst();
            if (word == "ready")
                committed.sawReady = true;
            for (const QByteArray &id : std::as_const(words)) {
                if (word == "add")
                    committed.clips.insert(id.toLongLong());
                else if (word == "gone")
                    committed.clips.remove(id.toLongLong());
            }
            if (word == "upgraded")
                committed.upgraded = true;
            committed.lastLine = line;
        }
    }

    static QProcessEnvironment environment(const QString &root)
    {
        // The per-user settings of the worker live in the test's folder, never in the real user's.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), root + QStringLiteral("/config"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), root + QStringLiteral("/share"));
        return env;
    }

    /// Starts the worker on `operation` in `root` and reads what it says until it is ready.
    static void startUntilReady(QProcess &worker, const QString &operation, const QString &root, Committed &committed)
    {
        worker.setProcessEnvironment(environment(root));
        worker.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        worker.start(QStringLiteral(NIM_KILL_WORKER), {operation, root});
        QVERIFY(worker.waitForStarted(10000));
        committed.sawReady = false;
        while (!committed.sawReady) {
            QVERIFY2(worker.state() == QProcess::Running && worker.waitForReadyRead(60000),
                     "the worker did not get ready");
            readLines(worker, committed);
        }
    }

    /// Milliseconds one upgrade of the old layout takes on this machine now, measured with a worker that is let
    /// finish it: the upgrade runs once per file, so the kills are drawn from its length to land inside it.
    static int upgradeMs(const QString &root)
    {
        QDir(root + QStringLiteral("/data")).removeRecursively();
        Committed committed;
        QProcess worker;
        startUntilReady(worker, QStringLiteral("upgrade"), root, committed);
        if (QTest::currentTestFailed())
            return 0;
        QElapsedTimer timer;
        timer.start();
        while (!committed.upgraded && worker.state() == QProcess::Running && timer.elapsed() < 60000) {
            worker.waitForReadyRead(100);
            readLines(worker, committed);
        }
        const int ms = int(timer.elapsed());
        worker.kill();
        worker.waitForFinished(10000);
        return committed.upgraded ? ms : 0;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(QFileInfo::exists(QStringLiteral(NIM_KILL_WORKER)));
        bool ok = false;
        m_seed = qEnvironmentVariableIntValue("NIM_KILL_SEED", &ok);
        if (!ok)
            m_seed = QRandomGenerator::global()->bounded(1, 1 << 30);
        qInfo("kill moments from NIM_KILL_SEED=%d", m_seed);
    }

    void killedAtRandomMoments_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<int>("kills");
        const int total = qMax(int(kOperations.size()), qEnvironmentVariableIntValue("NIM_KILLS"));
        for (std::size_t i = 0; i < kOperations.size(); ++i) {
            const int kills = total / int(kOperations.size()) + (int(i) < total % int(kOperations.size()) ? 1 : 0);
            QTest::newRow(kOperations[i]) << QString::fromLatin1(kOperations[i]) << kills;
        }
        // The two with the most steps between commits get a second kill in the short run.
        if (total == int(kOperations.size())) {
            QTest::newRow("capture again") << QStringLiteral("capture") << 1;
            QTest::newRow("relocate again") << QStringLiteral("relocate") << 1;
        }
    }

    void killedAtRandomMoments()
    {
        QFETCH(QString, operation);
        QFETCH(int, kills);
        QRandomGenerator random(quint32(m_seed) ^ quint32(qHash(operation)) ^ quint32(kills));
        QTemporaryDir root;
        QVERIFY(root.isValid());
        Committed committed;
        // The others repeat their steps, so a second and a half covers many of them.
        int window = 1500;
        if (operation == QLatin1String("upgrade")) {
            const int upgrade = upgradeMs(root.path());
            QVERIFY2(upgrade > 0, "the upgrade did not finish");
            qInfo("upgrade: takes %d ms here", upgrade);
            window = upgrade;
        }

        for (int kill = 0; kill < kills; ++kill) {
            if (operation == QLatin1String("upgrade")) {
                // Each kill needs a file that has not been upgraded yet.
                QDir(root.filePath(QStringLiteral("data"))).removeRecursively();
                committed = Committed();
            }
            QProcess worker;
            startUntilReady(worker, operation, root.path(), committed);
            if (QTest::currentTestFailed())
                return;
            // A random moment of the operation.
            const int delayMs = int(random.bounded(window));
            QElapsedTimer waited;
            waited.start();
            while (waited.elapsed() < delayMs) {
                worker.waitForReadyRead(qMax(1, int(delayMs - waited.elapsed())));
                readLines(worker, committed);
                QVERIFY2(worker.state() == QProcess::Running, "the worker ended by itself");
            }
            worker.kill(); // SIGKILL
            QVERIFY(worker.waitForFinished(10000));
            readLines(worker, committed);
            QCOMPARE(worker.exitStatus(), QProcess::CrashExit);
            const bool upgraded = committed.upgraded;

            // The next start.
            QProcess check;
            check.setProcessEnvironment(environment(root.path()));
            check.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            check.start(QStringLiteral(NIM_KILL_WORKER), {QStringLiteral("check"), root.path()});
            QVERIFY(check.waitForFinished(60000));
            QCOMPARE(check.exitStatus(), QProcess::NormalExit);
            QCOMPARE(check.exitCode(), 0);
            QSet<qint64> present;
            QByteArray integrity;
            qint64 broken = -1;
            QByteArray directory;
            for (const QByteArray &line : check.readAllStandardOutput().split('\n')) {
                if (line.startsWith("clip "))
                    present.insert(line.mid(5).toLongLong());
                else if (line.startsWith("integrity "))
                    integrity = line.mid(10);
                else if (line.startsWith("broken "))
                    broken = line.mid(7).toLongLong();
                else if (line.startsWith("dir "))
                    directory = line.mid(4);
                else if (line.startsWith("backup "))
                    QVERIFY2(line.endsWith(" ok"), line.constData());
            }
            const QByteArray where = QByteArray("kill ") + QByteArray::number(kill + 1) + " after " +
                                     QByteArray::number(delayMs) + " ms, last line \"" + committed.lastLine +
                                     "\", store in " + directory;
            qInfo("%s: %s%s", qPrintable(operation), where.constData(),
                  operation == QLatin1String("upgrade") && !upgraded ? " (during the upgrade)" : "");
            QVERIFY2(integrity == "ok", QByteArray(where + ": integrity " + integrity).constData());
            QVERIFY2(broken == 0, QByteArray(where + ": clips without their whole content").constData());
            const QSet<qint64> lost = committed.clips - present;
            QVERIFY2(lost.isEmpty(),
                     QByteArray(where + ": " + QByteArray::number(lost.size()) + " committed clips lost, e.g. " +
                                QByteArray::number(lost.isEmpty() ? 0 : *lost.begin()))
                         .constData());
        }
    }

private:
    int m_seed = 0;
};

QTEST_GUILESS_MAIN(TestKillMatrix)
#include "tst_killmatrix.moc"
