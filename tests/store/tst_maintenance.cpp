#include "richtext/TextBuffer.h"
#include "support/TempStore.h"

#include "store/Maintenance.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

using namespace nim;
using nim::test::TempStore;

namespace {

const QLocale kLocale(QStringLiteral("en_US"));

qint64 addClip(ClipStore &store, qint64 categoryId, const QString &date, const QByteArray &content = "content")
{
    Clip clip;
    clip.categoryId = categoryId;
    clip.name = date;
    clip.date = date;
    clip.type = QStringLiteral("Text");
    return store.clips().insertClipWithContent(clip, content);
}

QList<qint64> clipIds(ClipStore &store, qint64 categoryId)
{
    QList<qint64> ids;
    for (const Clip &clip : store.clips().clipsInCategory(categoryId))
        ids.prepend(clip.id);
    return ids;
}

} // namespace

class TestMaintenance : public QObject
{
    Q_OBJECT

private slots:
    void purgeRuleText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("kind");
        QTest::addColumn<qint64>("number");
        QTest::newRow("never") << "N00000" << int(PurgeRule::Kind::Never) << qint64(0);
        QTest::newRow("days") << "D00030" << int(PurgeRule::Kind::Days) << qint64(30);
        QTest::newRow("latest") << "L00100" << int(PurgeRule::Kind::Latest) << qint64(100);
        QTest::newRow("longer number") << "D1234567" << int(PurgeRule::Kind::Days) << qint64(1234567);
        QTest::newRow("lower-case kind") << "d00030" << int(PurgeRule::Kind::Never) << qint64(0);
        QTest::newRow("number does not parse") << "L12x45" << int(PurgeRule::Kind::Never) << qint64(0);
        QTest::newRow("no number") << "D" << int(PurgeRule::Kind::Never) << qint64(0);
        QTest::newRow("negative") << "D-0001" << int(PurgeRule::Kind::Never) << qint64(0);
        QTest::newRow("empty") << "" << int(PurgeRule::Kind::Never) << qint64(0);
    }

    void purgeRuleText()
    {
        QFETCH(QString, text);
        QFETCH(int, kind);
        QFETCH(qint64, number);
        const PurgeRule rule = PurgeRule::parse(text);
        QCOMPARE(int(rule.kind), kind);
        QCOMPARE(rule.number, number);
    }

    void formatPurgeOptions_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("digits");
        QTest::addColumn<QString>("text");
        QTest::newRow("padded") << "D"
                                << "30"
                                << "D00030";
        QTest::newRow("empty field") << "D"
                                     << ""
                                     << "D00000";
        QTest::newRow("cut to five") << "D"
                                     << "123456"
                                     << "D12345";
        QTest::newRow("latest") << "L"
                                << "100"
                                << "L00100";
        QTest::newRow("never") << "N"
                               << "77"
                               << "N00000";
    }

    void formatPurgeOptions()
    {
        QFETCH(QString, kind);
        QFETCH(QString, digits);
        QFETCH(QString, text);
        QCOMPARE(FormatPurgeOptions(kind.at(0), digits), text);
    }

    void readPurgeOptions()
    {
        TempStore t;
        Maintenance maintenance(t.store);
        const qint64 id = t.store.categories().insertCategory(0, QStringLiteral("c"), QStringLiteral("L00005"));
        QCOMPARE(maintenance.ReadPurgeOptions(id), QStringLiteral("L00005"));
        QCOMPARE(maintenance.ReadPurgeOptions(id + 1), QStringLiteral("N00000"));
    }

    void purgeByDays()
    {
        TempStore t;
        const ClipDateFormat dates(kLocale);
        Maintenance maintenance(t.store, dates);
        const QDateTime now(QDate(2026, 3, 15), QTime(15, 0));
        const QDate today = now.date();
        const auto at = [&dates, today](int daysBack, int hour, int minute = 0) {
            return dates.format(QDateTime(today.addDays(-daysBack), QTime(hour, minute)));
        };

        const qint64 oneDay =
            t.store.categories().insertCategory(0, QStringLiteral("one day"), QStringLiteral("D00001"));
        const qint64 yesterday10 = addClip(t.store, oneDay, at(1, 10));  // 0.58 days: kept
        const qint64 twoDaysAgo23 = addClip(t.store, oneDay, at(2, 23)); // 1.04 days: deleted
        const qint64 exactlyOne = addClip(t.store, oneDay, at(1, 0));    // exactly 1 day: kept
        const qint64 unparsable = addClip(t.store, oneDay, QStringLiteral("04.07.2011 14:05"));
        const qint64 longAgo = addClip(t.store, oneDay, QStringLiteral("  07/04/2011 2:05:09 PM  "));

        const qint64 zeroDays =
            t.store.categories().insertCategory(0, QStringLiteral("today only"), QStringLiteral("D00000"));
        const qint64 todayEarly = addClip(t.store, zeroDays, at(0, 0, 1));
        const qint64 lastNight = addClip(t.store, zeroDays, at(1, 23, 59));

        const qint64 never = t.store.categories().insertCategory(0, QStringLiteral("never"), QStringLiteral("N00000"));
        const qint64 ancient = addClip(t.store, never, QStringLiteral("01/01/2001 1:00:00 AM"));
        const qint64 lowerCase =
            t.store.categories().insertCategory(0, QStringLiteral("bad rule"), QStringLiteral("d00001"));
        const qint64 oldInBadRule = addClip(t.store, lowerCase, QStringLiteral("01/01/2001 1:00:00 AM"));
        // A clip whose category row is missing is left alone.
        const qint64 orphan = addClip(t.store, 999, QStringLiteral("01/01/2001 1:00:00 AM"));

        QCOMPARE(maintenance.AutoPurge(now), 3);
        QCOMPARE(clipIds(t.store, oneDay), QList<qint64>({yesterday10, exactlyOne, unparsable}));
        QCOMPARE(clipIds(t.store, zeroDays), QList<qint64>({todayEarly}));
        QCOMPARE(clipIds(t.store, never), QList<qint64>({ancient}));
        QCOMPARE(clipIds(t.store, lowerCase), QList<qint64>({oldInBadRule}));
        QVERIFY(t.store.clips().clip(orphan));
        for (const qint64 gone : {twoDaysAgo23, longAgo, lastNight})
            QCOMPARE(t.count(QStringLiteral("SELECT count(*) FROM BLOBS WHERE ClipID=%1").arg(gone)), 0);
        QCOMPARE(t.count(QStringLiteral("SELECT count(*) FROM BLOBS")), 7);
    }

    void purgeByCount()
    {
        TempStore t;
        Maintenance maintenance(t.store);
        const QString date = QStringLiteral("01/01/2001 1:00:00 AM");
        const qint64 keepThree =
            t.store.categories().insertCategory(0, QStringLiteral("three"), QStringLiteral("L00003"));
        const qint64 other = t.store.categories().insertCategory(0, QStringLiteral("other"), QStringLiteral("N00000"));
        const qint64 emptied = t.store.categories().insertCategory(0, QStringLiteral("zero"), QStringLiteral("L00000"));
        const qint64 plenty =
            t.store.categories().insertCategory(0, QStringLiteral("plenty"), QStringLiteral("L00100"));
        const qint64 broken = t.store.categories().insertCategory(0, QStringLiteral("broken"), QStringLiteral("L1x"));
        QList<qint64> three, others;
        for (int i = 0; i < 5; ++i) {
            // Interleaved, so that "the highest ids" must be taken per category.
            three << addClip(t.store, keepThree, date);
            others << addClip(t.store, other, date);
            addClip(t.store, emptied, date);
            addClip(t.store, plenty, date);
            addClip(t.store, broken, date);
        }
        QCOMPARE(maintenance.AutoPurge(), 2 + 5);
        QCOMPARE(clipIds(t.store, keepThree), three.mid(2));
        QCOMPARE(clipIds(t.store, other), others);
        QCOMPARE(t.store.clips().clipCount(emptied), 0);
        QCOMPARE(t.store.clips().clipCount(plenty), 5);
        QCOMPARE(t.store.clips().clipCount(broken), 5);
        QCOMPARE(t.count(QStringLiteral("SELECT count(*) FROM BLOBS WHERE ClipID NOT IN (SELECT ROWID FROM CLIPDATA)")),
                 0);
        QCOMPARE(t.count(QStringLiteral("SELECT count(*) FROM BLOBS")), 3 + 5 + 5 + 5);
    }

    void trashRuleAndEmptyTrash()
    {
        TempStore t;
        Maintenance maintenance(t.store);
        const qint64 trash = t.store.categories().insertCategory(0, QStringLiteral("Trash"));
        const qint64 work = t.store.categories().insertCategory(0, QStringLiteral("Work"));
        const qint64 a = addClip(t.store, work, QString());
        const qint64 b = addClip(t.store, work, QString());
        const qint64 c = addClip(t.store, work, QString());
        QVERIFY(!maintenance.trashHasClips(trash));

        QCOMPARE(maintenance.applyTrashRule({a, b}, work, trash), Maintenance::TrashOutcome::MovedToTrash);
        QCOMPARE(clipIds(t.store, trash), QList<qint64>({a, b}));
        QCOMPARE(t.store.clips().ReadBlob(a), QByteArray("content"));
        QVERIFY(maintenance.trashHasClips(trash));

        QCOMPARE(maintenance.applyTrashRule({a}, trash, trash), Maintenance::TrashOutcome::Deleted);
        QVERIFY(!t.store.clips().clip(a));
        QCOMPARE(t.store.clips().ReadBlob(a), QByteArray());

        QCOMPARE(maintenance.EmptyTrash(trash), 1);
        QVERIFY(!maintenance.trashHasClips(trash));
        QCOMPARE(clipIds(t.store, work), QList<qint64>({c}));
        QCOMPARE(t.count(QStringLiteral("SELECT count(*) FROM BLOBS")), 1);
        QCOMPARE(maintenance.EmptyTrash(trash), 0);
        QVERIFY(t.store.categories().category(trash));
    }

    void backupRotation()
    {
        TempStore t;
        Maintenance maintenance(t.store);
        const QDateTime start(QDate(2026, 1, 2), QTime(3, 4, 5));
        QStringList made;
        for (int i = 0; i < 5; ++i) {
            // The newest clip is only in the write-ahead log when the backup is made.
            addClip(t.store, 1, QString(), QByteArray("clip ") + QByteArray::number(i));
            made << maintenance.BackupDatabase(3, start.addSecs(i * 60));
        }
        QCOMPARE(made.first(), QStringLiteral("/Backups/20260102030405"));
        QCOMPARE(t.store.ReadSetting(QStringLiteral("BakFiles")),
                 made.mid(2).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
        const QDir backups(t.dir.filePath(QStringLiteral("Backups")));
        QCOMPARE(backups.entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 3);
        QVERIFY(!QFileInfo::exists(t.dir.path() + made[0]));
        QVERIFY(!QFileInfo::exists(t.dir.path() + made[1]));

        // Each backup is one complete file: a copy of it alone, without any log, holds every clip.
        const QString newest = t.dir.path() + made.last() + QStringLiteral("/nimbrelle.db3");
        QCOMPARE(QDir(t.dir.path() + made.last()).entryList(QDir::Files),
                 QStringList({QStringLiteral("nimbrelle.db3")}));
        QTemporaryDir copyDir;
        QVERIFY(QFile::copy(newest, copyDir.filePath(QStringLiteral("nimbrelle.db3"))));
        ClipStore copy{&TextBuffer::plainTextOf};
        copy.open(copyDir.path());
        QCOMPARE(copy.clips().clipCount(1), 5);
        QCOMPARE(copy.clips().ReadBlob(5), QByteArray("clip 4"));
        Database copyCheck = test::openSideConnection(copy);
        Statement check(copyCheck, u"PRAGMA integrity_check");
        QVERIFY(check.step());
        QCOMPARE(check.text(0), QStringLiteral("ok"));

        // Lowering the number of backups: the next one leaves the two newest.
        const QString latest = maintenance.BackupDatabase(2, start.addSecs(3600));
        QCOMPARE(t.store.ReadSetting(QStringLiteral("BakFiles")),
                 made.last() + QStringLiteral("\r\n") + latest + QStringLiteral("\r\n"));
        QCOMPARE(backups.entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 2);
    }

    void backupsInTheSameSecond()
    {
        TempStore t;
        Maintenance maintenance(t.store);
        const QDateTime when(QDate(2026, 1, 2), QTime(3, 4, 5));
        const QString first = maintenance.BackupDatabase(2, when);
        addClip(t.store, 1, QString(), "later");
        QCOMPARE(maintenance.BackupDatabase(2, when), first);
        QCOMPARE(t.store.ReadSetting(QStringLiteral("BakFiles")),
                 first + QStringLiteral("\r\n") + first + QStringLiteral("\r\n"));
        // Rotating out the older of the two entries must not delete the folder the newer one names.
        const QString next = maintenance.BackupDatabase(2, when.addSecs(1));
        QCOMPARE(t.store.ReadSetting(QStringLiteral("BakFiles")),
                 first + QStringLiteral("\r\n") + next + QStringLiteral("\r\n"));
        QVERIFY(QFileInfo::exists(t.dir.path() + first + QStringLiteral("/nimbrelle.db3")));
        ClipStore copy{&TextBuffer::plainTextOf};
        copy.open(t.dir.path() + first);
        QCOMPARE(copy.clips().clipCount(1), 1); // the second copy replaced the first
    }

    void backupListCannotPointOutside()
    {
        TempStore t;
        Maintenance maintenance(t.store);
        QTemporaryDir elsewhere;
        QFile victim(elsewhere.filePath(QStringLiteral("nimbrelle.db3")));
        QVERIFY(victim.open(QIODevice::WriteOnly));
        victim.write("keep me");
        victim.close();
        const QString hostile = QStringLiteral("/Backups/../../..") + elsewhere.path();
        t.store.WriteSetting(QStringLiteral("BakFiles"),
                             hostile + QStringLiteral("\r\n") + QStringLiteral("\\Backups\\20110704140509\r\n"));
        QVERIFY(QDir().mkpath(t.dir.filePath(QStringLiteral("Backups/20110704140509"))));
        maintenance.BackupDatabase(1, QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)));
        QVERIFY(QFile::exists(victim.fileName()));
        // An entry written with backslashes by an older version is still rotated.
        QVERIFY(!QFileInfo::exists(t.dir.filePath(QStringLiteral("Backups/20110704140509"))));
        QCOMPARE(t.store.ReadSetting(QStringLiteral("BakFiles")), QStringLiteral("/Backups/20260102030405\r\n"));
    }

    void packShrinksTheFile()
    {
        TempStore t;
        Maintenance maintenance(t.store);
        const qint64 trash = t.store.categories().insertCategory(0, QStringLiteral("Trash"));
        for (int i = 0; i < 200; ++i)
            addClip(t.store, trash, QString(), QByteArray(8000, char('a' + i % 26)));
        t.store.checkpoint();
        const qint64 full = QFileInfo(t.store.databasePath()).size();
        maintenance.EmptyTrash(trash);
        maintenance.PackDatabase();
        const qint64 packed = QFileInfo(t.store.databasePath()).size();
        QVERIFY2(packed < full / 10, qPrintable(QStringLiteral("%1 -> %2").arg(full).arg(packed)));
        QCOMPARE(QFileInfo(t.store.databasePath() + QStringLiteral("-wal")).size(), 0);
    }
};

QTEST_GUILESS_MAIN(TestMaintenance)
#include "tst_maintenance.moc"
