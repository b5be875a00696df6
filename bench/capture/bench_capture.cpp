// Capture speed: from a clipboard change by another program to the committed clip row, and how many changes
// are lost when another program changes the clipboard quickly. Runs the real X11 clipboard adapter, the
// capture pipeline and the store; starts its own private X session when there is no display.

#include "capture/CapturePipeline.h"
#include "capture/ClipboardMonitor.h"
#include "platform/Clipboard.h"
#include "platform/Platform.h"
#include "platform/fake/FakeSecretStore.h"
#include "platform/fake/FakeUserSettings.h"
#include "richtext/PictureBuffer.h"
#include "richtext/TextBuffer.h"
#include "store/ClipStore.h"
#include "store/Settings.h"
#include "support/PrivateXSession.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHash>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>

using namespace nim;

namespace {

qint64 monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

struct Run
{
    QList<double> latenciesMs;
    int sent = 0;
    int stored = 0;
    int replacedAtOnce = 0;  ///< lost changes that another replaced before anybody could have asked for them
    int lostAfterServed = 0; ///< lost changes whose text the owner had handed over: lost by us
};

/// A change replaced this soon was gone before any reader heard of it.
constexpr double kUnreadableHoldMs = 1.0;

class CaptureBench
{
public:
    CaptureBench()
    {
        m_store.open(m_dir.path());
        m_store.schema().PrepareSchema();
        m_settings.LoadSettings();
        setting::kTextSize.write(m_store, 100000000);
        m_category = m_store.categories().insertCategory(0, QStringLiteral("Bench"));
        m_platform = createPlatform();
        m_pipeline = std::make_unique<CapturePipeline>(m_store, m_settings, m_editCache, m_imageCache,
                                                       m_platform->desktop(), m_rules, CapturePipeline::Hooks{});
        m_pipeline->setDefaultCategoryId(m_category);
        m_monitor = std::make_unique<ClipboardMonitor>(m_platform->clipboard(), *m_pipeline);
        m_monitor->start();
        QObject::connect(m_pipeline.get(), &CapturePipeline::clipStored, [this](qint64 id, qint64, bool) {
            const qint64 now = monotonicNs();
            if (const auto clip = m_store.clips().clip(id))
                m_storedAt.insert(clip->name.section(QLatin1Char('-'), 0, 1), now);
        });
        // What the clipboard reported, to tell a change that never reached the pipeline from one it dropped.
        QObject::connect(&m_platform->clipboard(), &Clipboard::changed, [this](const ClipboardSnapshot &snapshot) {
            if (m_trace)
                std::fprintf(stderr, "heard %u %.3f %s\n", snapshot.sequence, monotonicNs() / 1e6,
                             snapshot.unicodeText ? qPrintable(snapshot.unicodeText->left(12))
                                                  : (snapshot.canOpen ? "-" : "unreadable"));
            if (!snapshot.canOpen)
                ++m_unreadable;
            else if (snapshot.unicodeText)
                m_heard.insert(snapshot.unicodeText->section(QLatin1Char('-'), 0, 1));
        });
    }

    bool isReal() const { return m_platform->name() == QLatin1String("x11"); }

    void fill(int clips)
    {
        Clip clip;
        clip.categoryId = m_category;
        clip.type = QStringLiteral("Text");
        const QByteArray content(2048, 'f');
        Transaction transaction = m_store.transaction();
        for (int i = 0; i < clips; ++i) {
            clip.name = QStringLiteral("filler %1").arg(i);
            clip.size = content.size();
            m_store.clips().insertClipWithContent(clip, content);
        }
        transaction.commit();
    }

    Run run(const QString &tag, double rateHz, int count, int size)
    {
        m_storedAt.clear();
        m_heard.clear();
        m_unreadable = 0;
        QProcess flood;
        flood.start(QStringLiteral(NIM_FLOOD),
                    {QString::number(rateHz), QString::number(count), QString::number(size), tag});
        QEventLoop loop;
        QObject::connect(&flood, &QProcess::finished, &loop, &QEventLoop::quit);
        loop.exec();
        // Let the last changes finish their way into the store.
        QElapsedTimer settle;
        settle.start();
        while (settle.elapsed() < 1000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);

        Run result;
        QStringList lost;
        // The changes whose text the flood handed to a reader.
        QSet<QByteArray> served;
        for (const QByteArray &line : flood.readAllStandardError().split('\n')) {
            if (line.startsWith("served "))
                served.insert(line.mid(7));
        }
        QList<std::pair<QByteArray, qint64>> changes;
        const QList<QByteArray> lines = flood.readAllStandardOutput().split('\n');
        for (const QByteArray &line : lines) {
            const QList<QByteArray> parts = line.split(' ');
            if (parts.size() != 2)
                continue;
            changes.append({parts[0], parts[1].toLongLong()});
            if (m_trace)
                std::fprintf(stderr, "sent %s-%s %.3f\n", qPrintable(tag), parts[0].constData(),
                             parts[1].toLongLong() / 1e6);
        }
        for (qsizetype i = 0; i < changes.size(); ++i) {
            ++result.sent;
            const QString key = tag + QLatin1Char('-') + QString::fromLatin1(changes[i].first);
            const auto stored = m_storedAt.constFind(key);
            if (stored == m_storedAt.constEnd()) {
                // How long the change stayed on the clipboard: one replaced at once could be read by nobody.
                const double heldMs = i + 1 < changes.size() ? (changes[i + 1].second - changes[i].second) / 1e6 : -1;
                lost.append(
                    QStringLiteral("%1 (%2%3, held %4 ms)")
                        .arg(key,
                             m_heard.contains(key) ? QStringLiteral("read, not stored") : QStringLiteral("not read"),
                             served.contains(changes[i].first) ? QStringLiteral(", handed over") : QString())
                        .arg(heldMs, 0, 'f', 1));
                if (heldMs >= 0 && heldMs < kUnreadableHoldMs)
                    ++result.replacedAtOnce;
                if (served.contains(changes[i].first))
                    ++result.lostAfterServed;
                continue;
            }
            ++result.stored;
            result.latenciesMs.append((*stored - changes[i].second) / 1e6);
        }
        // Which changes were lost and how, for whoever looks into a loss (stderr, beside the figures).
        if (!lost.isEmpty() || m_unreadable)
            std::fprintf(stderr, "%s: %d unreadable changes; lost: %s\n", qPrintable(tag), m_unreadable,
                         qPrintable(lost.join(QStringLiteral(", "))));
        return result;
    }

private:
    QTemporaryDir m_dir;
    ClipStore m_store{&TextBuffer::plainTextOf};
    FakeUserSettings m_userSettings;
    FakeSecretStore m_secrets;
    Settings m_settings{m_store, m_userSettings, m_secrets};
    TextBuffer m_editCache;
    PictureBuffer m_imageCache;
    NoCaptureRules m_rules;
    std::unique_ptr<Platform> m_platform;
    std::unique_ptr<CapturePipeline> m_pipeline;
    std::unique_ptr<ClipboardMonitor> m_monitor;
    qint64 m_category = 0;
    QHash<QString, qint64> m_storedAt;
    QSet<QString> m_heard;
    int m_unreadable = 0;
    const bool m_trace = qEnvironmentVariableIsSet("NIM_BENCH_TRACE");
};

double percentile(QList<double> values, double p)
{
    if (values.isEmpty())
        return -1;
    std::sort(values.begin(), values.end());
    const qsizetype index = std::min<qsizetype>(values.size() - 1, qsizetype(p * double(values.size())));
    return values.at(index);
}

void printLost(const char *name, const Run &run)
{
    const double lost = run.sent ? 100.0 * (run.sent - run.stored) / run.sent : 100.0;
    std::printf("%s: %.1f %%\n", name, lost);
    std::printf("%s_replaced_at_once: %d of %d\n", name, run.replacedAtOnce, run.sent - run.stored);
    std::printf("%s_after_handed_over: %d\n", name, run.lostAfterServed);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    runInPrivateXSessionIfNeeded(argc, argv, NIM_X11_SESSION);
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("NIMBRELLE_PLATFORM", "x11");
    QApplication app(argc, argv);
    CaptureBench bench;
    if (!bench.isReal()) {
        std::fprintf(stderr, "bench_capture: the X11 desktop is not available\n");
        return 1;
    }

    // bench_capture --runs N: only the lost figures at 10, 50 and 100 changes per second, N runs of each.
    if (argc == 3 && qstrcmp(argv[1], "--runs") == 0) {
        const int runs = std::atoi(argv[2]);
        for (int run = 0; run < runs; ++run) {
            printLost("capture_lost_10hz", bench.run(QStringLiteral("a%1").arg(run), 10, 300, 200));
            printLost("capture_lost_50hz", bench.run(QStringLiteral("b%1").arg(run), 50, 500, 200));
            printLost("capture_lost_100hz", bench.run(QStringLiteral("c%1").arg(run), 100, 1000, 200));
        }
        return 0;
    }

    const Run latency = bench.run(QStringLiteral("lat"), 5, 150, 2048);
    std::printf("capture_latency_median: %.2f ms\n", percentile(latency.latenciesMs, 0.5));
    std::printf("capture_latency_p99: %.2f ms\n", percentile(latency.latenciesMs, 0.99));
    printLost("capture_lost_10hz", bench.run(QStringLiteral("r10"), 10, 100, 200));
    printLost("capture_lost_50hz", bench.run(QStringLiteral("r50"), 50, 500, 200));
    printLost("capture_lost_100hz", bench.run(QStringLiteral("r100"), 100, 1000, 200));
    bench.fill(10000);
    printLost("capture_lost_50hz_10k", bench.run(QStringLiteral("k50"), 50, 500, 200));
    return 0;
}
