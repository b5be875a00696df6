// What the web pane costs. The real program idle with 10,000 clips, once with the engine module to load and
// once without it (the pane never shown, so both should be the same), and whether the engine's libraries were
// mapped. Then in the real main window with the same clips: the pane's first show (from bringing the "Web
// Browser" tab to the front to its start page being loaded, the engine module loaded and started on the way)
// and the resident memory before and after (and that of the engine's helper processes). Starts its own private X
// session when there is no display.

#include "app/CommandLine.h"
#include "app/TfrmMain.h"
#include "platform/Desktop.h"
#include "platform/Platform.h"
#include "platform/fake/FakeSecretStore.h"
#include "platform/fake/FakeUserSettings.h"
#include "support/FilledStore.h"
#include "support/PrivateXSession.h"
#include "views/ClipViewer.h"
#include "web/WebPane.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QMultiHash>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <unistd.h>

using namespace nim;

namespace {

constexpr int kClips = 10000;

double residentMiB(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return -1;
}

/// The resident memory of all processes started below `pid` (the engine's helper processes), in MiB.
double descendantsResidentMiB(qint64 pid)
{
    QMultiHash<qint64, qint64> children;
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool isPid = false;
        const qint64 child = entry.toLongLong(&isPid);
        if (!isPid)
            continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(child));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // "pid (name) state ppid ...": the name may hold blanks, so count from its closing parenthesis.
        const QByteArray text = stat.readAll();
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1)
            children.insert(fields.at(1).toLongLong(), child);
    }
    double total = 0;
    QList<qint64> pending = children.values(pid);
    while (!pending.isEmpty()) {
        const qint64 next = pending.takeLast();
        total += std::max(0.0, residentMiB(next));
        pending.append(children.values(next));
    }
    return total;
}

/// Whether the process has a library of Qt WebEngine or the engine module mapped.
bool engineMapped(qint64 pid)
{
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    if (!maps.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = maps.readAll();
    return text.contains("libQt6WebEngine") || text.contains("nimbrelle-webengine");
}

void settle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

struct Idle
{
    double rssMiB = -1;
    bool engineMapped = false;
};

/// The real program started on `folder`, its main window shown and left alone for a few seconds.
Idle idleProgram(Desktop &desktop, const QString &folder, const QString &module)
{
    Idle idle;
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("NIMBRELLE_WEBENGINE_MODULE"), module);
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(NIM_PROGRAM), {QStringLiteral("--data-dir"), folder});
    if (!program.waitForStarted())
        return idle;
    QElapsedTimer clock;
    clock.start();
    while (desktop.findWindowByTitle(QStringLiteral("Nimbrelle")) == 0 && clock.elapsed() < 60000)
        QThread::msleep(5);
    QThread::sleep(3);
    idle.rssMiB = residentMiB(program.processId());
    idle.engineMapped = engineMapped(program.processId());
    program.terminate();
    program.waitForFinished(10000);
    // The next start must not find this one's window.
    while (desktop.findWindowByTitle(QStringLiteral("Nimbrelle")) != 0)
        QThread::msleep(10);
    return idle;
}

} // namespace

int main(int argc, char *argv[])
{
    runInPrivateXSessionIfNeeded(argc, argv, NIM_X11_SESSION);
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("NIMBRELLE_PLATFORM", "x11");
    qputenv("NIMBRELLE_WEBENGINE_MODULE", NIM_WEBENGINE_MODULE);
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    fillStore(dir.path(), kClips, kClips);
    const auto platform = createPlatform();

    // Alternately with and without the module, twice each after a start that warms the file cache; the
    // smaller figure of each counts (the machine may be busy with other work).
    const QString module = QStringLiteral(NIM_WEBENGINE_MODULE);
    const QString noModule = dir.filePath(QStringLiteral("no-such-module.so"));
    idleProgram(platform->desktop(), dir.path(), module);
    Idle with, without;
    bool mappedAtIdle = false;
    for (int round = 0; round < 2; ++round) {
        const Idle a = idleProgram(platform->desktop(), dir.path(), module);
        const Idle b = idleProgram(platform->desktop(), dir.path(), noModule);
        with.rssMiB = round == 0 ? a.rssMiB : std::min(with.rssMiB, a.rssMiB);
        without.rssMiB = round == 0 ? b.rssMiB : std::min(without.rssMiB, b.rssMiB);
        mappedAtIdle = mappedAtIdle || a.engineMapped;
    }
    std::printf("idle_rss_10k: %.1f MiB\n", with.rssMiB);
    std::printf("idle_rss_10k_without_web_pane: %.1f MiB\n", without.rssMiB);
    std::printf("web_pane_idle_cost: %.1f MiB\n", with.rssMiB - without.rssMiB);
    std::printf("web_engine_mapped_at_idle: %d\n", mappedAtIdle ? 1 : 0);
    std::fflush(stdout);

    FakeUserSettings userSettings;
    FakeSecretStore secrets;
    TfrmMain window(std::make_unique<Session>(*platform, userSettings, secrets));
    CommandLine line;
    line.dataDir = dir.path();
    window.FormCreate(line);
    window.show();
    settle(3000);
    const double before = residentMiB(QCoreApplication::applicationPid());

    WebPane *pane = window.webPane();
    if (!pane) {
        std::fprintf(stderr, "bench_web_tab: no web engine module\n");
        return 1;
    }
    QEventLoop loaded;
    QObject::connect(pane, &WebPane::navigationCompleted, &loaded, &QEventLoop::quit);
    QTimer::singleShot(60000, &loaded, &QEventLoop::quit);
    QElapsedTimer clock;
    clock.start();
    window.clipViewer().showWebTab();
    loaded.exec();
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    settle(3000);
    const double after = residentMiB(QCoreApplication::applicationPid());
    std::printf("web_tab_first_show_ms: %.0f ms\n", ms);
    std::printf("rss_before_web_tab: %.1f MiB\n", before);
    std::printf("rss_after_web_tab: %.1f MiB\n", after);
    std::printf("web_tab_rss_cost: %.1f MiB\n", after - before);
    std::printf("web_tab_helper_processes_rss: %.1f MiB\n", descendantsResidentMiB(QCoreApplication::applicationPid()));
    std::fflush(stdout);
    window.FormCloseQuery();
    return 0;
}
