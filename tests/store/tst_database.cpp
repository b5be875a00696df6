#include "store/Database.h"
#include "store/DbError.h"

#include <QTemporaryDir>
#include <QTest>

using namespace nim;

namespace {
constexpr int kSqliteMisuse = 21;
}

class TestDatabase : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    Database m_db;

private slots:
    void init()
    {
        m_db.open(m_dir.filePath(QStringLiteral("test.db3")));
        m_db.exec(u"DROP TABLE IF EXISTS t");
        m_db.exec(u"CREATE TABLE t (a TEXT, b INT64, c BLOB)");
    }

    void cleanup() { m_db.close(); }

    void textBinding_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("storedType");
        QTest::newRow("empty text is '' not NULL") << QString(QLatin1String("")) << QStringLiteral("text");
        QTest::newRow("null QString is '' as well") << QString() << QStringLiteral("text");
        QTest::newRow("quotes and line breaks")
            << QStringLiteral("it's \"x\"\r\n'; DROP TABLE t; --") << QStringLiteral("text");
        QTest::newRow("column name as value") << QStringLiteral("Name") << QStringLiteral("text");
        QTest::newRow("non-BMP characters") << QStringLiteral("clip \U0001F600 \u00E9\u4E2D") << QStringLiteral("text");
    }

    void textBinding()
    {
        QFETCH(QString, value);
        QFETCH(QString, storedType);
        Statement insert(m_db, u"INSERT INTO t (a) VALUES (?)");
        insert.bindText(1, value).run();
        Statement select(m_db, u"SELECT typeof(a), a, a = '' FROM t");
        QVERIFY(select.step());
        QCOMPARE(select.text(0), storedType);
        QCOMPARE(select.text(1), value.isNull() ? QString(QLatin1String("")) : value);
        QCOMPARE(select.int64(2), value.isEmpty() ? 1 : 0);
    }

    void integersAndBlobs()
    {
        Statement insert(m_db, u"INSERT INTO t (b, c) VALUES (?, ?)");
        const qint64 big = Q_INT64_C(9007199254740993); // above 2^53: must not pass through a double
        const QByteArray bytes("\x00\x01\xff zero\x00inside", 15);
        insert.bindInt64(1, big).bindBlob(2, bytes).run();
        QCOMPARE(m_db.lastInsertId(), 1);
        Statement select(m_db, u"SELECT typeof(b), b, c FROM t");
        QVERIFY(select.step());
        QCOMPARE(select.text(0), QStringLiteral("integer"));
        QCOMPARE(select.int64(1), big);
        QCOMPARE(select.blob(2), bytes);
    }

    void zeroBlobThenIncrementalWrite()
    {
        const QByteArray content = QByteArray(70000, 'x') + QByteArray("end");
        Statement insert(m_db, u"INSERT INTO t (c) VALUES (?)");
        insert.bindZeroBlob(1, content.size()).run();
        BlobHandle blob(m_db, "t", "c", m_db.lastInsertId(), true);
        QCOMPARE(blob.size(), content.size());
        blob.write(content);
        QCOMPARE(blob.readAll(), content);
        // The blob cannot grow through the handle.
        QVERIFY_THROWS_EXCEPTION(DbError, blob.write(QByteArray("more"), content.size()));
    }

    void columnsByNameIgnoreCase()
    {
        m_db.exec(u"INSERT INTO t (a, b) VALUES ('x', 7)");
        Statement select(m_db, u"SELECT a AS Name, b AS HotKeyAction FROM t");
        QVERIFY(select.step());
        QCOMPARE(select.text(u"NAME"), QStringLiteral("x"));
        QCOMPARE(select.text(u"name"), QStringLiteral("x"));
        QCOMPARE(select.int64(u"hotkeyaction"), 7);
        QCOMPARE(select.text(u"Missing"), QString());
        QCOMPARE(select.int64(u"Missing"), 0);
        QCOMPARE(select.columnIndex(u"missing"), -1);
    }

    void resetClearsBindings()
    {
        Statement insert(m_db, u"INSERT INTO t (a, b) VALUES (?, ?)");
        insert.bindText(1, QStringLiteral("one")).bindInt64(2, 1).run();
        insert.reset();
        insert.bindText(1, QStringLiteral("two")).run();
        Statement select(m_db, u"SELECT a, b IS NULL FROM t ORDER BY ROWID");
        QVERIFY(select.step());
        QVERIFY(select.step());
        QCOMPARE(select.text(0), QStringLiteral("two"));
        QCOMPARE(select.int64(1), 1);
    }

    void tailRefused_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("one statement") << QStringLiteral("SELECT 1") << true;
        QTest::newRow("semicolon and blanks") << QStringLiteral("SELECT 1;  \n\t") << true;
        QTest::newRow("second statement") << QStringLiteral("SELECT 1; DELETE FROM t") << false;
        QTest::newRow("second after newline") << QStringLiteral("SELECT 1;\nDROP TABLE t;") << false;
        QTest::newRow("trailing comment") << QStringLiteral("SELECT 1; -- note") << false;
        QTest::newRow("nothing") << QStringLiteral("   ") << false;
    }

    void tailRefused()
    {
        QFETCH(QString, sql);
        QFETCH(bool, accepted);
        if (accepted) {
            Statement statement(m_db, sql);
            QVERIFY(statement.step());
            return;
        }
        try {
            Statement statement(m_db, sql);
            QFAIL("accepted a text that is not exactly one statement");
        } catch (const DbError &error) {
            QCOMPARE(error.code(), kSqliteMisuse);
            QCOMPARE(error.statement(), sql);
        }
        // Nothing after the first statement ran.
        Statement check(m_db, u"SELECT count(*) FROM sqlite_master WHERE name = 't'");
        QVERIFY(check.step());
        QCOMPARE(check.int64(0), 1);
    }

    void errorCarriesCodeMessageAndStatement()
    {
        try {
            m_db.exec(u"INSERT INTO missing_table VALUES (1)");
            QFAIL("no error");
        } catch (const DbError &error) {
            QCOMPARE(error.code(), 1); // SQLITE_ERROR
            QVERIFY(error.engineMessage().contains(QLatin1String("no such table: missing_table")));
            QCOMPARE(error.statement(), QStringLiteral("INSERT INTO missing_table VALUES (1)"));
            QCOMPARE(error.fileName(), m_db.path());
            QVERIFY(error.message().contains(m_db.path()));
            QVERIFY(QString::fromUtf8(error.what()).contains(QLatin1String("missing_table")));
        }
        // Constraint errors carry the extended code.
        m_db.exec(u"CREATE TABLE IF NOT EXISTS u (k TEXT PRIMARY KEY)");
        m_db.exec(u"INSERT INTO u VALUES ('a')");
        try {
            m_db.exec(u"INSERT INTO u VALUES ('a')");
            QFAIL("no error");
        } catch (const DbError &error) {
            QCOMPARE(error.code(), 1555); // SQLITE_CONSTRAINT_PRIMARYKEY
        }
    }

    void transactionRollsBackUnlessCommitted()
    {
        {
            Transaction transaction(m_db);
            m_db.exec(u"INSERT INTO t (a) VALUES ('gone')");
        }
        {
            Transaction outer(m_db);
            m_db.exec(u"INSERT INTO t (a) VALUES ('kept')");
            {
                Transaction inner(m_db);
                m_db.exec(u"INSERT INTO t (a) VALUES ('inner')");
                inner.commit();
            }
            outer.commit();
        }
        QVERIFY(!m_db.inTransaction());
        Statement select(m_db, u"SELECT group_concat(a, ',') FROM t");
        QVERIFY(select.step());
        QCOMPARE(select.text(0), QStringLiteral("kept,inner"));
    }

    void newFileIsUtf16()
    {
        Database db;
        db.open(m_dir.filePath(QStringLiteral("enc.db3")));
        db.exec(u"CREATE TABLE x (a TEXT)");
        Statement encoding(db, u"PRAGMA encoding");
        QVERIFY(encoding.step());
        QCOMPARE(encoding.text(0), QStringLiteral("UTF-16le"));
    }
};

QTEST_GUILESS_MAIN(TestDatabase)
#include "tst_database.moc"
