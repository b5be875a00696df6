// The web pane's first show in the real main window: from bringing the "Web Browser" tab to the front to its
// start page being loaded (the engine module loaded and started on the way), and the main window's resident
// memory before and after. Starts its own private X session when there is no display.

#include "app/CommandLine.h"
#include "app/TfrmMain.h"
#include "platform/Platform.h"
#include "platform/fake/FakeSecretStore.h"
#include "platform/fake/FakeUserSettings.h"
#include "support/PrivateXSession.h"
#include "views/ClipViewer.h"
#include "web/WebPane.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <unistd.h>

using namespace nim;

namespace {

double residentMiB()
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

void settle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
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
    const auto platform = createPlatform();
    FakeUserSettings userSettings;
    FakeSecretStore secrets;
    TfrmMain window(*platform, userSettings, secrets);
    CommandLine line;
    line.dataDir = dir.path();
    window.FormCreate(line);
    window.show();
    settle(3000);
    const double before = residentMiB();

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
    std::printf("web_tab_first_show_ms: %.0f ms\n", ms);
    std::printf("rss_before_web_tab: %.1f MiB\n", before);
    std::printf("rss_after_web_tab: %.1f MiB\n", residentMiB());
    std::fflush(stdout);
    window.FormCloseQuery();
    return 0;
}
