// Start-up speed and idle memory of the real program: from starting the process to its main window being
// shown (the middle of five starts), on an empty store and with many clips stored, and the resident memory a
// few seconds later. Starts its own private X session when there is no display.

#include "platform/Desktop.h"
#include "platform/Platform.h"
#include "support/FilledStore.h"
#include "support/PrivateXSession.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace nim;

namespace {

qint64 residentKiB(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

struct StartResult
{
    double ms = -1;
    qint64 idleRssKiB = -1;
};

StartResult startProgram(Desktop &desktop, const QString &folder, bool measureIdle)
{
    StartResult result;
    QProcess program;
    QElapsedTimer clock;
    clock.start();
    program.start(QStringLiteral(NIM_PROGRAM), {QStringLiteral("--data-dir"), folder});
    if (!program.waitForStarted())
        return result;
    while (clock.elapsed() < 60000) {
        if (desktop.findWindowByTitle(QStringLiteral("Nimbrelle")) != 0) {
            result.ms = double(clock.nsecsElapsed()) / 1e6;
            break;
        }
        QThread::msleep(2);
    }
    if (measureIdle) {
        QThread::sleep(3);
        result.idleRssKiB = residentKiB(program.processId());
    }
    program.terminate();
    program.waitForFinished(10000);
    // The next start must not find this one's window.
    while (desktop.findWindowByTitle(QStringLiteral("Nimbrelle")) != 0)
        QThread::msleep(10);
    return result;
}

/// The middle of five starts: one start on a shared machine says little.
double medianStart(Desktop &desktop, const QString &folder)
{
    std::vector<double> times;
    for (int run = 0; run < 5; ++run)
        times.push_back(startProgram(desktop, folder, false).ms);
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    runInPrivateXSessionIfNeeded(argc, argv, NIM_X11_SESSION);
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("NIMBRELLE_PLATFORM", "x11");
    QGuiApplication app(argc, argv);
    const auto platform = createPlatform();

    // The fixed cost of a start, beside which the costs of a filled store are read.
    QTemporaryDir empty;
    startProgram(platform->desktop(), empty.path(), false); // warm the file cache
    std::printf("startup_empty: %.0f ms\n", medianStart(platform->desktop(), empty.path()));
    std::fflush(stdout);

    QTemporaryDir small;
    fillStore(small.path(), 10000, 10000);
    startProgram(platform->desktop(), small.path(), false);
    std::printf("startup_10k: %.0f ms\n", medianStart(platform->desktop(), small.path()));
    const StartResult tenK = startProgram(platform->desktop(), small.path(), true);
    std::printf("idle_rss_10k: %.1f MiB\n", tenK.idleRssKiB / 1024.0);
    std::fflush(stdout);

    QTemporaryDir large;
    fillStore(large.path(), 1000000, 100000);
    startProgram(platform->desktop(), large.path(), false);
    std::printf("startup_1m: %.0f ms\n", medianStart(platform->desktop(), large.path()));
    return 0;
}
