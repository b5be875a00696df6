// Stores the program cannot use as they are: a folder nobody may write in, a file-size limit reached in the
// middle of a capture, a file cut short, a log left behind by a crash. Each gives an error that names the
// file, leaves the file as it was, and capture works again once the cause is gone.
#include "richtext/TextBuffer.h"
#include "store/ClipStore.h"
#include "store/ClipsTable.h"
#include "store/DbError.h"
#include "store/Schema.h"
#include "support/TempStore.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

using namespace nim;

namespace {

constexpr int kSqliteCorrupt = 11;
constexpr int kSqliteFull = 13;

qint64 capture(ClipStore &store, const QByteArray &content)
{
    Clip clip;
    clip.categoryId = 1;
    clip.name = QStringLiteral("clip");
    clip.type = QStringLiteral("Text");
    clip.size = content.size();
    return store.clips().insertClipWithContent(clip, content);
}

/// A store with a few clips, closed again; returns their ids.
QList<qint64> makeStore(const QString &folder)
{
    ClipStore store{&TextBuffer::plainTextOf};
    store.open(folder);
    store.schema().PrepareSchema();
    QList<qint64> ids;
    for (int i = 0; i < 20; ++i)
        ids.append(capture(store, QByteArray(8000, char('a' + i))));
    return ids;
}

QString integrityOf(const QString &path)
{
    Database db;
    db.open(path, Database::OpenMode::ReadOnly);
    Statement check(db, u"PRAGMA integrity_check");
    return check.step() ? check.text(0) : QString();
}

/// Makes a folder unwritable even for root (the immutable attribute) and undoes it when it goes.
class ImmutableFolder
{
public:
    explicit ImmutableFolder(const QString &folder)
        : m_folder(folder)
    {
        if (geteuid() != 0) {
            m_ok = QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
            return;
        }
        m_ok = QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), folder}) == 0;
    }
    ~ImmutableFolder() { release(); }
    ImmutableFolder(const ImmutableFolder &) = delete;
    ImmutableFolder &operator=(const ImmutableFolder &) = delete;

    bool ok() const { return m_ok; }
    void release()
    {
        if (!m_ok)
            return;
        if (geteuid() == 0)
            QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), m_folder});
        else
            QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        m_ok = false;
    }

private:
    QString m_folder;
    bool m_ok = false;
};

} // namespace

class TestBadStore : public QObject
{
    Q_OBJECT

private slots:
    void unusableStoreIsLeftAloneAndUsedAgainLater_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("new store in a read-only folder") << "new in read-only folder";
        QTest::newRow("store in a folder that became read-only") << "read-only folder";
        QTest::newRow("file cut short") << "truncated";
    }

    void unusableStoreIsLeftAloneAndUsedAgainLater()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("data"));
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + QStringLiteral("/nimbrelle.db3");
        QList<qint64> ids;
        if (kind != QLatin1String("new in read-only folder"))
            ids = makeStore(folder);
        QByteArray whole;
        if (kind == QLatin1String("truncated")) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            whole = file.readAll();
            QVERIFY(file.resize(file.size() / 2));
        }
        const QByteArray before = test::fileDigest(path);

        {
            ImmutableFolder locked(folder);
            if (kind.contains(QLatin1String("read-only")) && !locked.ok())
                QSKIP("cannot make a folder read-only here (chattr needs root and a file system that has it)");
            if (kind == QLatin1String("truncated"))
                locked.release();
            ClipStore store{&TextBuffer::plainTextOf};
            try {
                store.open(folder, 200);
                store.schema().PrepareSchema();
                for (const qint64 id : std::as_const(ids))
                    store.clips().ReadBlob(id);
                QFAIL("the store worked on a file it cannot use");
            } catch (const DbError &error) {
                if (kind == QLatin1String("truncated"))
                    QCOMPARE(error.code() & 0xff, kSqliteCorrupt);
                QVERIFY2(error.message().contains(path), qPrintable(error.message()));
                QVERIFY2(!error.engineMessage().isEmpty(), qPrintable(error.message()));
            }
            store.close();
            QCOMPARE(test::fileDigest(path), before);
        }

        // The cause goes: the folder can be written again, the whole file is back.
        if (kind == QLatin1String("truncated")) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(whole);
        }
        ClipStore store{&TextBuffer::plainTextOf};
        store.open(folder);
        store.schema().PrepareSchema();
        for (const qint64 id : std::as_const(ids))
            QCOMPARE(store.clips().ReadBlob(id).size(), 8000);
        const qint64 id = capture(store, "after");
        QCOMPARE(store.clips().ReadBlob(id), QByteArray("after"));
        QCOMPARE(integrityOf(path), QStringLiteral("ok"));
    }

    void fileSizeLimitReachedWhileCapturing()
    {
        QTemporaryDir dir;
        const QList<qint64> ids = makeStore(dir.path());
        ClipStore store{&TextBuffer::plainTextOf};
        store.open(dir.path());
        store.schema().PrepareSchema();

        // What `ulimit -f` sets: writes past the limit fail with EFBIG instead of ending the process.
        struct rlimit old = {};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &old), 0);
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit limited = old;
        limited.rlim_cur = 512 * 1024;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &limited), 0);
        bool failed = false;
        QString message;
        try {
            capture(store, QByteArray(2 * 1024 * 1024, 'x'));
        } catch (const DbError &error) {
            failed = true;
            message = error.message();
            QVERIFY2((error.code() & 0xff) == kSqliteFull || (error.code() & 0xff) == 10 /* SQLITE_IOERR */,
                     qPrintable(message));
        }
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldHandler);
        QVERIFY2(failed, "a capture past the file-size limit was reported as stored");
        QVERIFY2(message.contains(store.databasePath()), qPrintable(message));

        // Nothing half-written, and the same store captures again once the limit is gone.
        QCOMPARE(store.clips().clipCount(1), qint64(ids.size()));
        const qint64 id = capture(store, QByteArray(2 * 1024 * 1024, 'y'));
        QCOMPARE(store.clips().ReadBlob(id).size(), 2 * 1024 * 1024);
        QCOMPARE(integrityOf(store.databasePath()), QStringLiteral("ok"));
    }

    void storeOfANewerVersionIsLeftAlone_data()
    {
        QTest::addColumn<QString>("version");
        QTest::newRow("next version") << "3";
        QTest::newRow("two digits") << "10"; // compared as a number, not as text
    }

    void storeOfANewerVersionIsLeftAlone()
    {
        QFETCH(QString, version);
        QTemporaryDir dir;
        makeStore(dir.path());
        const QString path = dir.filePath(QStringLiteral("nimbrelle.db3"));
        {
            // What a start of the newer version adds.
            Database db;
            db.open(path, Database::OpenMode::ReadWrite);
            Statement insert(db, u"INSERT INTO SETTINGS (NAME, VALUE) VALUES ('DBVER', ?1)");
            insert.bindText(1, version);
            insert.run();
        }
        const QByteArray before = test::fileDigest(path);

        ClipStore store{&TextBuffer::plainTextOf};
        store.open(dir.path());
        try {
            store.schema().PrepareSchema();
            QFAIL("a store of a newer version was taken as it is");
        } catch (const NewerStoreError &error) {
            const QString message = QString::fromUtf8(error.what());
            QVERIFY2(message.contains(path) && message.contains(version), qPrintable(message));
        }
        store.close();
        QCOMPARE(test::fileDigest(path), before);
        QVERIFY(!QFile::exists(path + QStringLiteral("-wal")));
    }

    void logLeftByACrashIsReadBack()
    {
        // A copy of the file and its write-ahead log taken while the store is open is what a crash leaves.
        QTemporaryDir dir;
        QTemporaryDir crashed;
        ClipStore store{&TextBuffer::plainTextOf};
        store.open(dir.path());
        store.schema().PrepareSchema();
        QList<qint64> ids;
        for (int i = 0; i < 30; ++i)
            ids.append(capture(store, QByteArray(3000 + i, char('a' + i % 26))));
        const QString wal = store.databasePath() + QStringLiteral("-wal");
        QVERIFY2(QFileInfo(wal).size() > 0, "the clips were moved out of the log before the copy");
        QVERIFY(QFile::copy(store.databasePath(), crashed.filePath(QStringLiteral("nimbrelle.db3"))));
        QVERIFY(QFile::copy(wal, crashed.filePath(QStringLiteral("nimbrelle.db3-wal"))));

        ClipStore next{&TextBuffer::plainTextOf};
        next.open(crashed.path());
        next.schema().PrepareSchema();
        for (int i = 0; i < ids.size(); ++i)
            QCOMPARE(next.clips().ReadBlob(ids.at(i)), QByteArray(3000 + i, char('a' + i % 26)));
        capture(next, "after the crash");
        QCOMPARE(integrityOf(next.databasePath()), QStringLiteral("ok"));
    }
};

QTEST_GUILESS_MAIN(TestBadStore)
#include "tst_badstore.moc"
