// ReadBlob of one clip in a store of 1,000,000 clips.
#include "richtext/TextBuffer.h"
#include "store/ClipStore.h"
#include "store/Database.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <random>
#include <vector>

using namespace nim;

int main()
{
    constexpr qint64 kClips = 1000000;
    constexpr int kReads = 2000;
    QTemporaryDir dir;
    ClipStore store{&TextBuffer::plainTextOf};
    store.open(dir.path());
    store.schema().PrepareSchema();
    const qint64 category = store.categories().insertCategory(0, QStringLiteral("Nimbrelle"));
    {
        // Filled with plain statements in one transaction: the figure is about reading.
        // The rows are written through a second connection of their own: the store offers no raw SQL.
        Database db;
        db.open(store.databasePath(), Database::OpenMode::ReadWrite);
        Transaction transaction(db);
        Statement clip(db, u"INSERT INTO CLIPDATA (CatID, Name, Size, Date, Window, Type, URL) VALUES (?,?,?,?,?,?,?)");
        Statement blob(db, u"INSERT INTO BLOBS (ClipID, ITEM) VALUES (?, ?)");
        const QString date = QStringLiteral("07/04/2011 2:05:09 PM");
        for (qint64 i = 0; i < kClips; ++i) {
            const QByteArray content = "{\\rtf1\\ansi{\\fonttbl\\f0 Arial;}\\f0\\fs20 clip number " +
                                       QByteArray::number(i) + " with some text\\par}";
            clip.bindInt64(1, category)
                .bindText(2, QStringLiteral("clip number %1").arg(i))
                .bindInt64(3, content.size())
                .bindText(4, date)
                .bindText(5, QStringLiteral("Terminal"))
                .bindText(6, QStringLiteral("Text"))
                .bindText(7, QString())
                .run();
            clip.reset();
            blob.bindInt64(1, db.lastInsertId()).bindBlob(2, content).run();
            blob.reset();
        }
        transaction.commit();
    }
    store.close();
    store.open(dir.path());

    std::mt19937_64 random(42);
    std::uniform_int_distribution<qint64> pick(1, kClips);
    std::vector<double> times;
    times.reserve(kReads);
    qint64 bytes = 0;
    for (int i = 0; i < kReads; ++i) {
        const qint64 id = pick(random);
        QElapsedTimer timer;
        timer.start();
        bytes += store.clips().ReadBlob(id).size();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    if (bytes == 0)
        return 1;
    std::sort(times.begin(), times.end());
    std::printf("readblob_1m: %.4f ms\n", times[times.size() / 2]);
    return 0;
}
