// A text search in a store whose clips hold a word in 1 % of them: with the text index (mode 1), reading every
// clip (mode 2), and the background build of the index for a store written without it (mode 3).
#include "richtext/TextBuffer.h"
#include "store/ClipStore.h"
#include "store/Database.h"
#include "store/TextIndexBuilder.h"
#include "tools/ClipSearch.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <ctime>

using namespace nim;

namespace {

double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

qint64 peakRssKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

/// Writes `count` rich-text clips through a connection of its own; every 100th holds the word "zebrafish".
/// Without `index` the file is as a build without the text index leaves it.
void fill(ClipStore &store, qint64 count, qint64 category, bool index)
{
    Database db;
    db.open(store.databasePath(), Database::OpenMode::ReadWrite);
    if (!index) {
        for (const char16_t *sql :
             {u"DROP TRIGGER CLIPTEXT_BLOB_INSERTED", u"DROP TRIGGER CLIPTEXT_BLOB_UPDATED",
              u"DROP TRIGGER CLIPTEXT_BLOB_DELETED", u"DROP TRIGGER CLIPTEXT_CLIP_DELETED", u"DROP TABLE CLIPTEXT",
              u"DROP TABLE CLIPTEXT_STATE", u"DROP TABLE CLIPTEXT_PENDING", u"DROP TABLE CLIPTEXT_LARGE"})
            db.exec(sql);
    }
    Transaction transaction(db);
    Statement clip(db, u"INSERT INTO CLIPDATA (CatID, Name, Size, Date, Window, Type, URL) VALUES (?,?,?,?,?,?,?)");
    Statement blob(db, u"INSERT INTO BLOBS (ClipID, ITEM) VALUES (?, ?)");
    const QString date = QStringLiteral("07/04/2011 2:05:09 PM");
    for (qint64 i = 0; i < count; ++i) {
        const QByteArray content = "{\\rtf1\\ansi{\\fonttbl\\f0 Arial;}\\f0\\fs20 clip number " +
                                   QByteArray::number(i) + (i % 100 == 0 ? " about a zebrafish" : " with some text") +
                                   " copied from a terminal window\\par}";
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

/// Runs the background build to its end; returns the seconds it took.
double build(ClipStore &store)
{
    QElapsedTimer timer;
    timer.start();
    bool done = false;
    QObject receiver;
    QObject::connect(&store.textIndexBuilder(), &TextIndexBuilder::finished, &receiver, [&done] { done = true; });
    QObject::connect(&store.textIndexBuilder(), &TextIndexBuilder::failed, &receiver, [&done](const QString &error) {
        std::fprintf(stderr, "index build failed: %s\n", qPrintable(error));
        done = true;
    });
    store.startTextIndexBuild();
    while (!done && store.textIndexBuilder().isRunning())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    QCoreApplication::processEvents();
    return double(timer.elapsed()) / 1000.0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir temporary;
    // NIM_BENCH_STORE names a folder that keeps the filled store for the next run (to profile the search alone).
    const QString kept = qEnvironmentVariable("NIM_BENCH_STORE");
    const QString folder = kept.isEmpty() ? temporary.path() : kept;
    const bool reuse = !kept.isEmpty() && QFile::exists(QDir(kept).filePath(QLatin1String(ClipStore::kFileName)));
    constexpr int kMode = NIM_BENCH_MODE;
    ClipStore store{&TextBuffer::plainTextOf};
    if (!reuse) {
        QDir().mkpath(folder);
        store.open(folder);
        store.schema().PrepareSchema();
        const qint64 category = store.categories().insertCategory(0, QStringLiteral("Nimbrelle"));
        // The clips are written as a build without the text index writes them; modes 1 and 3 then build the
        // index in the background, as the program does at its next start.
        fill(store, NIM_BENCH_CLIPS, category, false);
        store.close();
        store.open(folder);
        store.schema().PrepareSchema();
        const qint64 rssBefore = peakRssKb();
        const double buildSeconds = kMode == 2 ? 0.0 : build(store);
        if (kMode == 3) {
            std::printf("%s: %.1f s\n", NIM_BENCH_NAME, buildSeconds);
            std::printf("%s_peak_rss: %.1f MB\n", NIM_BENCH_NAME, double(peakRssKb()) / 1024.0);
            std::printf("%s_rss_before: %.1f MB\n", NIM_BENCH_NAME, double(rssBefore) / 1024.0);
            return store.textIndex().coverage().complete() ? 0 : 1;
        }
        store.close();
    }
    store.open(folder); // a cold connection, as after a start
    store.schema().PrepareSchema();

    ClipSearch search(store);
    const ClipSearch::Query query{QStringLiteral("Zebrafish"), ClipSearch::Field::Text, kAllCategories};
    QElapsedTimer timer;
    const double cpuStart = threadCpuMs();
    timer.start();
    const QList<Clip> found = kMode == 2 ? search.scanText(query) : search.find(query);
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    const double cpuMs = threadCpuMs() - cpuStart;
    if (found.size() != NIM_BENCH_CLIPS / 100) {
        std::fprintf(stderr, "%s: %lld found, %lld expected\n", NIM_BENCH_NAME, qint64(found.size()),
                     qint64(NIM_BENCH_CLIPS / 100));
        return 1;
    }
    std::printf("%s: %.1f ms\n", NIM_BENCH_NAME, ms);
    // The processor time of the search alone, which a loaded machine stretches far less than the wall clock.
    std::printf("%s_cpu: %.1f ms\n", NIM_BENCH_NAME, cpuMs);
    return 0;
}
