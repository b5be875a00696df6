// AutoPurge at start deleting 100,000 clips: 50,000 by a days rule, 50,000 by a latest rule.
#include "richtext/TextBuffer.h"
#include "store/ClipStore.h"
#include "store/Database.h"
#include "store/Maintenance.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>

using namespace nim;

namespace {

void fill(Database &db, qint64 category, int count, const QString &date, qint64 *clipsMade)
{
    Statement clip(db, u"INSERT INTO CLIPDATA (CatID, Name, Size, Date, Window, Type, URL) VALUES (?,?,?,?,?,?,?)");
    Statement blob(db, u"INSERT INTO BLOBS (ClipID, ITEM) VALUES (?, ?)");
    const QByteArray content(600, 'x');
    for (int i = 0; i < count; ++i) {
        clip.bindInt64(1, category)
            .bindText(2, QStringLiteral("clip"))
            .bindInt64(3, content.size())
            .bindText(4, date)
            .bindText(5, QStringLiteral("Terminal"))
            .bindText(6, QStringLiteral("Text"))
            .bindText(7, QString())
            .run();
        clip.reset();
        blob.bindInt64(1, db.lastInsertId()).bindBlob(2, content).run();
        blob.reset();
        ++*clipsMade;
    }
}

} // namespace

int main()
{
    QTemporaryDir dir;
    ClipStore store{&TextBuffer::plainTextOf};
    store.open(dir.path());
    store.schema().PrepareSchema();
    const ClipDateFormat dates;
    const QDateTime now = QDateTime::currentDateTime();
    const qint64 byDays = store.categories().insertCategory(0, QStringLiteral("days"), QStringLiteral("D00030"));
    const qint64 byCount = store.categories().insertCategory(0, QStringLiteral("latest"), QStringLiteral("L01000"));
    const qint64 kept = store.categories().insertCategory(0, QStringLiteral("kept"), QStringLiteral("N00000"));
    qint64 made = 0;
    {
        // The rows are written through a second connection of their own: the store offers no raw SQL.
        Database db;
        db.open(store.databasePath(), Database::OpenMode::ReadWrite);
        Transaction transaction(db);
        fill(db, byDays, 50000, dates.format(now.addDays(-100)), &made);
        fill(db, byDays, 1000, dates.format(now.addDays(-1)), &made);
        fill(db, byCount, 51000, dates.format(now), &made);
        fill(db, kept, 10000, dates.format(now.addDays(-1000)), &made);
        transaction.commit();
    }
    // As at start: a freshly opened store.
    store.close();
    store.open(dir.path());
    Maintenance maintenance(store, dates);
    QElapsedTimer timer;
    timer.start();
    const int deleted = maintenance.AutoPurge(now);
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    if (deleted != 100000) {
        std::fprintf(stderr, "autopurge_100k: deleted %d clips instead of 100000\n", deleted);
        return 1;
    }
    std::printf("autopurge_100k: %.3f s\n", seconds);
    return 0;
}
