// The clip list with a category of 100,000 clips (and as many in another category): selecting the category
// until the list is drawn, sorting it by date, and the resident memory afterwards. Built three times; the
// definition BENCH_LINE picks the line printed.
#include "platform/fake/FakeSecretStore.h"
#include "platform/fake/FakeUserSettings.h"
#include "richtext/TextBuffer.h"
#include "store/ClipDate.h"
#include "store/ClipStore.h"
#include "store/Settings.h"
#include "views/ClipList.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QWidget>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <functional>

using namespace nim;

namespace {

constexpr int kClips = 100000;

void fill(Database &db, qint64 category, int count, quint32 seed)
{
    Statement clip(db, u"INSERT INTO CLIPDATA (CatID, Name, Size, Date, Window, Type, URL, HotkeyChars) "
                       u"VALUES (?,?,?,?,?,?,?,?)");
    const ClipDateFormat dates;
    QRandomGenerator random(seed);
    const QDateTime start(QDate(2015, 1, 1), QTime(0, 0));
    const QString types[] = {QStringLiteral("Text"), QStringLiteral("RTF"), QStringLiteral("Bitmap"),
                             QStringLiteral("Text"), QStringLiteral("Drop Files")};
    for (int i = 0; i < count; ++i) {
        // Capture times spread over ten years, in no particular order, as after moves between categories.
        const QDateTime when = start.addSecs(qint64(random.bounded(315360000)));
        const bool withUrl = i % 7 == 0;
        clip.bindInt64(1, category)
            .bindText(2, QStringLiteral("Copied text number %1 from a document about something").arg(i))
            .bindInt64(3, random.bounded(100000))
            .bindText(4, dates.format(when))
            .bindText(5, QStringLiteral("Document %1 - Text Editor").arg(i % 97))
            .bindText(6, types[i % 5])
            .bindText(7, withUrl ? QStringLiteral("https://example.org/page/%1").arg(i) : QString())
            .bindText(8, i % 1000 == 0 ? QStringLiteral("1A") : QString())
            .run();
        clip.reset();
    }
}

double residentMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return -1;
}

double processCpuMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

/// Milliseconds until the list has been laid out and drawn after `step`; `cpu` receives the processor time the
/// process spent meanwhile (on a shared machine, what the step costs rather than how much of a core it got).
double millisecondsOf(const std::function<void()> &step, double *cpu = nullptr)
{
    QElapsedTimer timer;
    const double cpuStart = processCpuMilliseconds();
    timer.start();
    step();
    QCoreApplication::processEvents();
    if (cpu)
        *cpu = processCpuMilliseconds() - cpuStart;
    return double(timer.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    ClipStore store{&TextBuffer::plainTextOf};
    store.open(dir.path());
    store.schema().PrepareSchema();
    const CategoriesTable::SpecialCategories special = store.categories().bootstrapCategories();
    const qint64 big = store.categories().insertCategory(0, QStringLiteral("Big"));
    {
        // The rows are written through a second connection of their own: the store offers no raw SQL.
        Database db;
        db.open(store.databasePath(), Database::OpenMode::ReadWrite);
        Transaction transaction(db);
        fill(db, big, kClips, 1);
        fill(db, special.defaultId, kClips, 2);
        transaction.commit();
    }
    store.close();
    store.open(dir.path());

    FakeUserSettings userSettings;
    FakeSecretStore secrets;
    Settings settings(store, userSettings, secrets);
    settings.LoadSettings();
    QWidget window;
    window.resize(813, 479);
    ClipList list(store, settings, &window);
    list.setTrashCategoryId(special.trashId);
    list.widget()->setGeometry(0, 0, 813, 300);
    window.show();
    list.LoadClipList(special.defaultId, QString());
    QCoreApplication::processEvents();

    const double select = millisecondsOf([&] { list.LoadClipList(big, QString()); });
    double sortDateCpu = 0;
    const double sortDate = millisecondsOf([&] { list.lstDetailsColumnClick(2); }, &sortDateCpu);
    const double rss = residentMegabytes();
    if (list.selectedClipIds().size() != 0 || list.shownCategoryId() != big) {
        std::fprintf(stderr, "list_100k: unexpected list state\n");
        return 1;
    }

    const char *line = BENCH_LINE;
    if (std::strcmp(line, "category_select_100k") == 0)
        std::printf("category_select_100k: %.1f ms\n", select);
    else if (std::strcmp(line, "sort_date_100k") == 0) {
        std::printf("sort_date_100k: %.1f ms\n", sortDate);
        std::printf("sort_date_100k_cpu: %.1f ms\n", sortDateCpu);
    } else
        std::printf("rss_after_100k: %.1f MB\n", rss);
    return 0;
}
