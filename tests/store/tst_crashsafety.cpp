// A store killed with SIGKILL in the middle of captures: the file passes the integrity check and keeps every
// clip that was committed, each with its whole content.
#include "richtext/TextBuffer.h"
#include "store/ClipStore.h"
#include "support/TempStore.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace nim;

class TestCrashSafety : public QObject
{
    Q_OBJECT

private slots:
    void killedWhileStoring_data()
    {
        QTest::addColumn<int>("clipsBeforeKill");
        QTest::newRow("early") << 5;
        QTest::newRow("after 100 captures") << 100;
        QTest::newRow("after a log checkpoint") << 1500;
    }

    void killedWhileStoring()
    {
        QFETCH(int, clipsBeforeKill);
        QTemporaryDir dir;
        QProcess writer;
        writer.start(QStringLiteral(NIM_STORE_WRITER), {dir.path()});
        QVERIFY(writer.waitForStarted(5000));
        qint64 lastCommitted = 0;
        int seen = 0;
        while (seen < clipsBeforeKill) {
            QVERIFY2(writer.waitForReadyRead(10000), qPrintable(QString::fromLocal8Bit(writer.readAllStandardError())));
            while (writer.canReadLine()) {
                lastCommitted = writer.readLine().trimmed().toLongLong();
                ++seen;
            }
        }
        writer.kill(); // SIGKILL
        QVERIFY(writer.waitForFinished(5000));
        QCOMPARE(writer.exitStatus(), QProcess::CrashExit);
        lastCommitted = qMax(lastCommitted, 0);

        ClipStore store{&TextBuffer::plainTextOf};
        store.open(dir.path());
        Database db = test::openSideConnection(store);
        Statement check(db, u"PRAGMA integrity_check");
        QVERIFY(check.step());
        QCOMPARE(check.text(0), QStringLiteral("ok"));
        Statement clips(db, u"SELECT count(*), max(ROWID) FROM CLIPDATA");
        QVERIFY(clips.step());
        QVERIFY(clips.int64(1) >= lastCommitted);
        // Row and content commit together: no clip without its content, no content cut short.
        Statement broken(db, u"SELECT count(*) FROM CLIPDATA c LEFT JOIN BLOBS b ON b.ClipID = c.ROWID "
                             u"WHERE b.ITEM IS NULL OR length(b.ITEM) <> c.Size");
        QVERIFY(broken.step());
        QCOMPARE(broken.int64(0), 0);
        QCOMPARE(clips.int64(0), clips.int64(1));
    }
};

QTEST_GUILESS_MAIN(TestCrashSafety)
#include "tst_crashsafety.moc"
