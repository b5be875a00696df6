// Where a copy came from: a real Chromium shows a page from a loopback server; text is copied in it with
// xdotool and the time from the keystroke to the stored clip's address is measured, both through the copy's own
// source type and through the accessibility bus, with the longest pause the look-ups cause in the event loop.
// And the screen command: from the command to the stored picture clip, without the wait for the window to go.
// Starts its own private X session when there is no display.

#include "capture/CapturePipeline.h"
#include "capture/ClipboardMonitor.h"
#include "capture/ScreenCapture.h"
#include "capture/SourceDetection.h"
#include "platform/BrowserAddress.h"
#include "platform/Clipboard.h"
#include "platform/Desktop.h"
#include "platform/Platform.h"
#include "platform/ScreenPictures.h"
#include "platform/fake/FakeSecretStore.h"
#include "platform/fake/FakeUserSettings.h"
#include "richtext/PictureBuffer.h"
#include "richtext/TextBuffer.h"
#include "store/ClipStore.h"
#include "store/Settings.h"
#include "store/SettingsKeys.h"
#include "support/PrivateXSession.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <unistd.h>

using namespace nim;

namespace {

double median(QList<double> values)
{
    if (values.isEmpty())
        return -1;
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

void wait(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

QString run(const QString &program, const QStringList &args)
{
    QProcess process;
    process.start(program, args);
    process.waitForFinished(10000);
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

/// The longest pause of the event loop: a timer meant to fire every millisecond notes how late it comes.
class StallMeter
{
public:
    StallMeter()
    {
        m_timer.setInterval(1);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { m_longest = qMax(m_longest, m_clock.restart()); });
        m_clock.start();
        m_timer.start();
    }
    qint64 longestMs() const { return m_longest; }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_longest = 0;
};

class SourceAddressBench
{
public:
    SourceAddressBench()
    {
        m_store.open(m_dir.path());
        m_store.schema().PrepareSchema();
        m_settings.LoadSettings();
        m_category = m_store.categories().insertCategory(0, QStringLiteral("Bench"));
        m_platform = createPlatform();
        m_source = std::make_unique<SourceDetection>(m_store, m_settings, m_platform->desktop(),
                                                     m_platform->browserAddress(), SourceDetection::Hooks{});
        CapturePipeline::Hooks hooks;
        SourceDetection *source = m_source.get();
        hooks.sourceAddress = [source](const QString &address, const QString &title, WindowHandle front) {
            return source->SourceAddress(address, title, front);
        };
        hooks.pauseTimer = [source] {
            source->captureStarted();
        };
        hooks.resumeTimer = [source] {
            source->captureEnded();
        };
        m_pipeline = std::make_unique<CapturePipeline>(m_store, m_settings, m_editCache, m_imageCache,
                                                       m_platform->desktop(), m_rules, hooks);
        m_pipeline->setDefaultCategoryId(m_category);
        QObject::connect(m_pipeline.get(), &CapturePipeline::clipStored, source, &SourceDetection::clipStored);
        m_monitor = std::make_unique<ClipboardMonitor>(m_platform->clipboard(), *m_pipeline);
        m_monitor->start();
    }

    bool startBrowser()
    {
        const QString chromium = QStandardPaths::findExecutable(QStringLiteral("chromium"));
        if (chromium.isEmpty())
            return false;
        QFile page(m_site.filePath(QStringLiteral("page.html")));
        if (!page.open(QIODevice::WriteOnly))
            return false;
        page.write("<html><head><title>Bench page</title></head><body><p>Words to copy.</p></body></html>");
        page.close();
        m_server.start(QStringLiteral("python3"),
                       {QStringLiteral("-u"), QStringLiteral("-m"), QStringLiteral("http.server"), QStringLiteral("0"),
                        QStringLiteral("--bind"), QStringLiteral("127.0.0.1"), QStringLiteral("--directory"),
                        m_site.path()});
        if (!m_server.waitForReadyRead(20000))
            return false;
        const auto port =
            QRegularExpression(QStringLiteral("port (\\d+)")).match(QString::fromUtf8(m_server.readLine()));
        if (!port.hasMatch())
            return false;
        m_url = QStringLiteral("http://127.0.0.1:%1/page.html").arg(port.captured(1));
        QStringList args{QStringLiteral("--force-renderer-accessibility"),
                         QStringLiteral("--disable-gpu"),
                         QStringLiteral("--no-first-run"),
                         QStringLiteral("--disable-background-networking"),
                         QStringLiteral("--disable-component-update"),
                         QStringLiteral("--disable-sync"),
                         QStringLiteral("--password-store=basic"),
                         QStringLiteral("--user-data-dir=") + m_profile.path(),
                         QStringLiteral("--new-window"),
                         m_url};
        if (::geteuid() == 0)
            args.prepend(QStringLiteral("--no-sandbox"));
        // Chromium shows itself on the accessibility bus only when accessibility is on at its start.
        run(QStringLiteral("dbus-send"),
            {QStringLiteral("--session"), QStringLiteral("--print-reply"), QStringLiteral("--dest=org.a11y.Bus"),
             QStringLiteral("/org/a11y/bus"), QStringLiteral("org.freedesktop.DBus.Properties.Set"),
             QStringLiteral("string:org.a11y.Status"), QStringLiteral("string:IsEnabled"),
             QStringLiteral("variant:boolean:true")});
        m_browser.start(chromium, args);
        QDeadlineTimer deadline(90000);
        while (!m_window && !deadline.hasExpired()) {
            wait(500);
            m_window = run(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                                       QStringLiteral("--name"), QStringLiteral("Bench page")})
                           .section(QLatin1Char('\n'), 0, 0)
                           .toULongLong();
        }
        if (!m_window)
            return false;
        wait(2000);
        return bool(m_platform->desktop().activate(m_window));
    }

    /// Copy → the stored clip has the page's address (the copy's own source type).
    double copyToAddressMs(int rounds)
    {
        QList<double> times;
        for (int i = 0; i < rounds; ++i) {
            m_pipeline->setLastClipText(QString()); // the same text again is a new clip here
            const qsizetype before = m_store.clips().clipsInCategory(m_category).size();
            QElapsedTimer clock;
            clock.start();
            run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("ctrl+a"), QStringLiteral("ctrl+c")});
            QDeadlineTimer deadline(10000);
            while (!deadline.hasExpired()) {
                const QList<Clip> clips = m_store.clips().clipsInCategory(m_category);
                if (clips.size() > before && clips.first().url == m_url)
                    break;
                wait(1);
            }
            if (!deadline.hasExpired())
                times.append(clock.nsecsElapsed() / 1e6);
        }
        return median(times);
    }

    /// A question to the accessibility bus → its answer; and the longest pause of the event loop meanwhile.
    std::pair<double, qint64> accessibilityMs(int rounds)
    {
        QList<double> times;
        StallMeter stall;
        BrowserAddress &browser = m_platform->browserAddress();
        for (int i = 0; i < rounds; ++i) {
            AddressRequest request;
            request.window = m_window;
            request.title = m_platform->desktop().windowTitle(m_window);
            request.serial = quint64(1000 + i);
            QString answer;
            bool answered = false;
            QEventLoop loop;
            const auto connection = QObject::connect(&browser, &BrowserAddress::addressRead,
                                                     [&](const AddressRequest &r, const QString &address) {
                                                         if (r.serial != request.serial)
                                                             return;
                                                         answer = address;
                                                         answered = true;
                                                         loop.quit();
                                                     });
            QElapsedTimer clock;
            clock.start();
            browser.lookUp(request);
            QTimer::singleShot(10000, &loop, &QEventLoop::quit);
            if (!answered)
                loop.exec();
            QObject::disconnect(connection);
            if (answered && answer == m_url)
                times.append(clock.nsecsElapsed() / 1e6);
        }
        return {median(times), stall.longestMs()};
    }

    double screenCaptureMs(int rounds)
    {
        ScreenCapture capture(m_platform->screenPictures(), m_platform->clipboard(), *m_pipeline, {});
        capture.setDelay(0);
        QList<double> times;
        for (int i = 0; i < rounds; ++i) {
            const qsizetype before = m_store.clips().clipsInCategory(m_category).size();
            QElapsedTimer clock;
            clock.start();
            capture.CaptureScreen1Click();
            QDeadlineTimer deadline(20000);
            while (m_store.clips().clipsInCategory(m_category).size() == before && !deadline.hasExpired())
                wait(1);
            if (!deadline.hasExpired())
                times.append(clock.nsecsElapsed() / 1e6);
        }
        return median(times);
    }

    ~SourceAddressBench()
    {
        for (QProcess *process : {&m_browser, &m_server}) {
            process->kill();
            process->waitForFinished(5000);
        }
    }

private:
    QTemporaryDir m_dir;
    QTemporaryDir m_site;
    QTemporaryDir m_profile;
    ClipStore m_store{&TextBuffer::plainTextOf};
    FakeUserSettings m_userSettings;
    FakeSecretStore m_secrets;
    Settings m_settings{m_store, m_userSettings, m_secrets};
    TextBuffer m_editCache;
    PictureBuffer m_imageCache;
    NoCaptureRules m_rules;
    std::unique_ptr<Platform> m_platform;
    std::unique_ptr<SourceDetection> m_source;
    std::unique_ptr<CapturePipeline> m_pipeline;
    std::unique_ptr<ClipboardMonitor> m_monitor;
    QProcess m_server;
    QProcess m_browser;
    QString m_url;
    quint64 m_window = 0;
    qint64 m_category = 0;
};

} // namespace

int main(int argc, char *argv[])
{
    runInPrivateXSessionIfNeeded(argc, argv, NIM_X11_SESSION);
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("NIMBRELLE_PLATFORM", "x11");
    QApplication app(argc, argv);
    SourceAddressBench bench;
    std::printf("screen_capture_ms: %.1f ms\n", bench.screenCaptureMs(5));
    if (!bench.startBrowser()) {
        std::fprintf(stderr, "bench_sourceaddress: Chromium did not show the page\n");
        return 1;
    }
    std::printf("source_address_ms: %.1f ms\n", bench.copyToAddressMs(11));
    const auto [atspiMs, stallMs] = bench.accessibilityMs(11);
    std::printf("source_address_atspi_ms: %.1f ms\n", atspiMs);
    std::printf("source_address_ui_stall_ms: %lld ms\n", static_cast<long long>(stallMs));
    std::fflush(stdout);
    return 0;
}
