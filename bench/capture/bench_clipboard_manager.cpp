// Keeping the clipboard: how long after the program that copied ends its content is on the clipboard again, and
// that holding the clipboard-manager role (and watching the mouse selection) costs no CPU while nothing happens.
// Runs the real X11 clipboard adapter, the capture pipeline and the store; starts its own private X session when
// there is no display.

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
#include <QClipboard>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <sys/times.h>

using namespace nim;

namespace {

qint64 monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

bool waitFor(const std::function<bool()> &condition, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

/// CPU time of this process (user + system) in clock ticks.
qint64 cpuTicks()
{
    tms now{};
    times(&now);
    return qint64(now.tms_utime + now.tms_stime);
}

} // namespace

int main(int argc, char *argv[])
{
    runInPrivateXSessionIfNeeded(argc, argv, NIM_X11_SESSION);
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("NIMBRELLE_PLATFORM", "x11");
    QApplication app(argc, argv);

    QTemporaryDir dir;
    ClipStore store{&TextBuffer::plainTextOf};
    store.open(dir.path());
    store.schema().PrepareSchema();
    FakeUserSettings userSettings;
    FakeSecretStore secrets;
    Settings settings(store, userSettings, secrets);
    settings.LoadSettings();
    const qint64 category = store.categories().insertCategory(0, QStringLiteral("Bench"));
    std::unique_ptr<Platform> platform = createPlatform();
    if (platform->name() != QLatin1String("x11")) {
        std::fprintf(stderr, "bench_clipboard_manager: the X11 desktop is not available\n");
        return 1;
    }
    TextBuffer editCache;
    PictureBuffer imageCache;
    NoCaptureRules rules;
    CapturePipeline pipeline(store, settings, editCache, imageCache, platform->desktop(), rules, {});
    pipeline.setDefaultCategoryId(category);
    ClipboardMonitor monitor(platform->clipboard(), pipeline);
    monitor.start();
    monitor.applySettings(true, true);
    waitFor([] { return false; }, 300); // the role is taken on the reader's thread

    qint64 reofferedAt = 0;
    QObject::connect(QGuiApplication::clipboard(), &QClipboard::changed, [&](QClipboard::Mode mode) {
        if (mode == QClipboard::Clipboard && QGuiApplication::clipboard()->ownsClipboard())
            reofferedAt = monotonicNs();
    });

    QList<double> latencies;
    constexpr int kRounds = 20;
    for (int round = 0; round < kRounds; ++round) {
        QProcess xclip;
        xclip.start(QStringLiteral("xclip"), {QStringLiteral("-selection"), QStringLiteral("clipboard"),
                                              QStringLiteral("-quiet"), QStringLiteral("-i")});
        xclip.write(QByteArray("round ") + QByteArray::number(round));
        xclip.closeWriteChannel();
        const int clips = round + 1;
        if (!waitFor([&] { return store.clips().clipsInCategory(category).size() == clips; }, 5000)) {
            std::fprintf(stderr, "bench_clipboard_manager: copy %d was not captured\n", round);
            return 1;
        }
        reofferedAt = 0;
        const qint64 endedAt = monotonicNs();
        ::kill(pid_t(xclip.processId()), SIGKILL);
        if (!waitFor([&] { return reofferedAt != 0; }, 5000)) {
            std::fprintf(stderr, "bench_clipboard_manager: round %d was not offered again\n", round);
            return 1;
        }
        latencies.append((reofferedAt - endedAt) / 1e6);
        xclip.waitForFinished(2000);
    }
    std::sort(latencies.begin(), latencies.end());
    std::printf("reoffer_after_owner_exit_ms: %.2f ms\n", latencies.at(latencies.size() / 2));
    std::printf("reoffer_after_owner_exit_max_ms: %.2f ms\n", latencies.constLast());
    std::fflush(stdout);

    // Idle: the role held and the mouse selection watched, nothing copied; the event loop runs as the program's.
    waitFor([] { return false; }, 500);
    const qint64 start = cpuTicks();
    QTimer::singleShot(5000, &app, &QCoreApplication::quit);
    app.exec();
    std::printf("idle_cpu_ticks_5s_role_on: %lld ticks\n", static_cast<long long>(cpuTicks() - start));
    return 0;
}
