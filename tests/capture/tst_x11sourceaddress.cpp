#include "X11DesktopTestSupport.h"
#include "capture/CapturePipeline.h"
#include "capture/ClipboardMonitor.h"
#include "capture/SourceDetection.h"
#include "platform/BrowserAddress.h"
#include "platform/Desktop.h"
#include "platform/Platform.h"
#include "platform/fake/FakeSecretStore.h"
#include "platform/fake/FakeUserSettings.h"
#include "richtext/PictureBuffer.h"
#include "richtext/TextBuffer.h"
#include "store/ClipStore.h"
#include "store/Settings.h"
#include "store/SettingsKeys.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <unistd.h>

using namespace nim;
using namespace nim::test;

namespace {

const QString kBrowserTitle = QStringLiteral("Page one - Test Browser");

/// The longest pause of the event loop while `wait` runs: a timer that should fire every 2 ms notes how late
/// each of its turns comes.
class StallMeter
{
public:
    StallMeter()
    {
        m_timer.setInterval(2);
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

/// Turns accessibility on in the session, as a desktop with a screen reader has it: Chromium shows itself on
/// the accessibility bus only when it is on at its start.
bool enableAccessibility()
{
    QProcess send;
    send.start(QStringLiteral("dbus-send"),
               {QStringLiteral("--session"), QStringLiteral("--print-reply"), QStringLiteral("--dest=org.a11y.Bus"),
                QStringLiteral("/org/a11y/bus"), QStringLiteral("org.freedesktop.DBus.Properties.Set"),
                QStringLiteral("string:org.a11y.Status"), QStringLiteral("string:IsEnabled"),
                QStringLiteral("variant:boolean:true")});
    return send.waitForFinished(10000) && send.exitCode() == 0;
}

QProcessEnvironment accessibleEnvironment()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    return env;
}

} // namespace

/// The address of a copy from a browser through the real desktop: the clipboard's own source type from a real
/// Chromium, and the accessibility bus for a browser whose copy carries none.
class TestX11SourceAddress : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void namedBrowserAddressField_data();
    void namedBrowserAddressField();
    void silentProgramDoesNotHoldUpTheUi();
    void chromiumPage();

private:
    bool copyFrom(quint64 window);
    QList<Clip> clips() { return m_store->clips().clipsInCategory(m_category); }

    std::unique_ptr<Platform> m_platform;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ClipStore> m_store;
    FakeUserSettings m_userSettings;
    FakeSecretStore m_secrets;
    std::unique_ptr<Settings> m_settings;
    TextBuffer m_editCache;
    PictureBuffer m_imageCache;
    NoCaptureRules m_rules;
    std::unique_ptr<SourceDetection> m_source;
    std::unique_ptr<CapturePipeline> m_pipeline;
    std::unique_ptr<ClipboardMonitor> m_monitor;
    qint64 m_category = 0;
};

void TestX11SourceAddress::initTestCase()
{
    m_platform = createPlatform();
    QCOMPARE(m_platform->name(), QStringLiteral("x11"));
    QVERIFY(m_platform->browserAddress().isAvailable());
    QVERIFY(enableAccessibility());
}

void TestX11SourceAddress::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_store = std::make_unique<ClipStore>(&TextBuffer::plainTextOf);
    m_store->open(m_dir->path());
    m_store->schema().PrepareSchema();
    setting::kAltIE.write(*m_store, QStringLiteral("Test Browser"));
    m_settings = std::make_unique<Settings>(*m_store, m_userSettings, m_secrets);
    m_settings->LoadSettings();
    m_category = m_store->categories().insertCategory(0, QStringLiteral("Clips"));
    m_source = std::make_unique<SourceDetection>(*m_store, *m_settings, m_platform->desktop(),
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
    m_pipeline = std::make_unique<CapturePipeline>(*m_store, *m_settings, m_editCache, m_imageCache,
                                                   m_platform->desktop(), m_rules, hooks);
    m_pipeline->setDefaultCategoryId(m_category);
    connect(m_pipeline.get(), &CapturePipeline::clipStored, source, &SourceDetection::clipStored);
    m_monitor = std::make_unique<ClipboardMonitor>(m_platform->clipboard(), *m_pipeline);
    m_monitor->start();
}

void TestX11SourceAddress::cleanup()
{
    m_monitor.reset();
    m_pipeline.reset();
    m_source.reset();
    m_settings.reset();
    m_store.reset();
    m_dir.reset();
}

bool TestX11SourceAddress::copyFrom(quint64 window)
{
    if (!m_platform->desktop().activate(window))
        return false;
    const int before = int(clips().size());
    const QString id = QString::number(window);
    runTool(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("--window"), id, QStringLiteral("ctrl+a"),
                                        QStringLiteral("ctrl+c")});
    QDeadlineTimer deadline(15000);
    while (clips().size() == before && !deadline.hasExpired())
        QTest::qWait(20);
    return clips().size() > before;
}

void TestX11SourceAddress::namedBrowserAddressField_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("address");
    QTest::newRow("shortened address field")
        << "https://example.test/docs/page.html.." << QStringList() << "https://example.test/docs/page.html";
    QTest::newRow("javascript address") << "javascript:alert(document.cookie)" << QStringList() << "";
    QTest::newRow("field of 1 MB") << "http://big.test/" << QStringList({"--long-field", "1048576"}) << "";
    QTest::newRow("10,000 objects before the field")
        << "http://far.test/" << QStringList({"--objects", "10000"}) << "?";
}

void TestX11SourceAddress::namedBrowserAddressField()
{
    QFETCH(QString, field);
    QFETCH(QStringList, options);
    QFETCH(QString, address);
    ChildProcess browser(QStringLiteral(NIM_ADDRESS_WINDOW), QStringList{kBrowserTitle, field} + options,
                         accessibleEnvironment());
    const quint64 window = browser.windowId(60000);
    QVERIFY(window);
    // The program registers itself on the accessibility bus shortly after its window shows.
    QTest::qWait(1000);

    QSignalSpy answers(&m_platform->browserAddress(), &BrowserAddress::addressRead);
    QVERIFY(copyFrom(window));
    // Measured from here: the copy itself runs xdotool to its end, which holds this test's event loop.
    StallMeter stall;
    const Clip stored = clips().first();
    QCOMPARE(stored.name, QStringLiteral("Text on the page to copy"));
    QElapsedTimer clock;
    clock.start();
    // The capture asked once; the answer about this window comes within the walk's bounds.
    QTRY_VERIFY_WITH_TIMEOUT(
        std::any_of(answers.cbegin(), answers.cend(),
                    [&](const QList<QVariant> &args) { return args.at(0).value<AddressRequest>().window == window; }),
        10000);
    QTest::qWait(50);
    const QString url = clips().first().url;
    qInfo("answered in %lld ms, longest stall of the event loop %lld ms, address \"%s\"", qint64(clock.elapsed()),
          stall.longestMs(), qPrintable(url.left(80)));
    QVERIFY2(stall.longestMs() < 500, "looking up the address must not freeze the user interface");
    if (address == QLatin1String("?")) {
        // A tree too large to walk in time gives the address or nothing, never anything else.
        QVERIFY(url.isEmpty() || url == field);
    } else {
        QCOMPARE(url, address);
    }
}

void TestX11SourceAddress::silentProgramDoesNotHoldUpTheUi()
{
    ChildProcess browser(QStringLiteral(NIM_ADDRESS_WINDOW), {kBrowserTitle, QStringLiteral("http://silent.test/")},
                         accessibleEnvironment());
    const quint64 window = browser.windowId(60000);
    QVERIFY(window);
    QTest::qWait(1000);
    const QString pidText =
        runTool(QStringLiteral("xdotool"), {QStringLiteral("getwindowpid"), QString::number(window)});
    const pid_t pid = pid_t(pidText.toLongLong());
    QVERIFY(pid > 0);
    // The program stops answering anybody, the accessibility bus included.
    QCOMPARE(::kill(pid, SIGSTOP), 0);
    const auto resume = qScopeGuard([pid] { ::kill(pid, SIGCONT); });

    QSignalSpy answers(&m_platform->browserAddress(), &BrowserAddress::addressRead);
    StallMeter stall;
    AddressRequest request;
    request.window = window;
    request.title = kBrowserTitle;
    request.query = AddressQuery::AddressText;
    QElapsedTimer clock;
    clock.start();
    m_platform->browserAddress().lookUp(request);
    QVERIFY2(clock.elapsed() < 100, "asking must return at once");
    // Two more questions meanwhile wait, and only the last one is asked afterwards.
    m_platform->browserAddress().lookUp(request);
    m_platform->browserAddress().lookUp(request);
    QTRY_VERIFY_WITH_TIMEOUT(answers.size() >= 1, 10000);
    qInfo("a silent program answered after %lld ms; longest stall %lld ms", qint64(clock.elapsed()), stall.longestMs());
    QCOMPARE(answers.first().at(1).toString(), QString());
    QTRY_COMPARE_WITH_TIMEOUT(answers.size(), 2, 10000);
    QTest::qWait(300);
    QCOMPARE(answers.size(), 2);
    QVERIFY(stall.longestMs() < 500);
}

void TestX11SourceAddress::chromiumPage()
{
    const QString chromium = QStandardPaths::findExecutable(QStringLiteral("chromium"));
    if (chromium.isEmpty())
        QSKIP("chromium is not installed (scripts/install-deps installs it)");
    QTemporaryDir site;
    {
        QFile page(site.filePath(QStringLiteral("page.html")));
        QVERIFY(page.open(QIODevice::WriteOnly));
        page.write("<html><head><title>Nimbrelle test page</title></head>"
                   "<body><p>Words on a page served from the loopback address.</p></body></html>");
    }
    // A loopback web server on a free port; it says which one.
    ChildProcess server(QStringLiteral("python3"),
                        {QStringLiteral("-u"), QStringLiteral("-m"), QStringLiteral("http.server"), QStringLiteral("0"),
                         QStringLiteral("--bind"), QStringLiteral("127.0.0.1"), QStringLiteral("--directory"),
                         site.path()});
    const QString banner = server.nextLine(20000);
    const QRegularExpressionMatch port = QRegularExpression(QStringLiteral("port (\\d+)")).match(banner);
    QVERIFY2(port.hasMatch(), qPrintable(banner));
    const QString url = QStringLiteral("http://127.0.0.1:%1/page.html").arg(port.captured(1));

    QTemporaryDir profile;
    QStringList args{QStringLiteral("--force-renderer-accessibility"),
                     QStringLiteral("--disable-gpu"),
                     QStringLiteral("--no-first-run"),
                     QStringLiteral("--disable-background-networking"),
                     QStringLiteral("--disable-component-update"),
                     QStringLiteral("--disable-sync"),
                     QStringLiteral("--password-store=basic"),
                     QStringLiteral("--user-data-dir=") + profile.path(),
                     QStringLiteral("--new-window"),
                     url};
    if (::geteuid() == 0)
        args.prepend(QStringLiteral("--no-sandbox")); // Chromium refuses to run as root with its sandbox
    ChildProcess browser(chromium, args);
    quint64 window = 0;
    QDeadlineTimer deadline(90000);
    while (!window && !deadline.hasExpired()) {
        QTest::qWait(500);
        window = runTool(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                                     QStringLiteral("--name"), QStringLiteral("Nimbrelle test page")})
                     .section(QLatin1Char('\n'), 0, 0)
                     .toULongLong();
    }
    QVERIFY2(window, "Chromium did not show the page");
    QTest::qWait(2000); // the page gets its focus and its accessible tree

    // The copy names its page itself.
    QVERIFY(copyFrom(window));
    QCOMPARE(clips().first().url, url);

    // The accessibility bus gives the same address, for a browser whose copy would not.
    QSignalSpy answers(&m_platform->browserAddress(), &BrowserAddress::addressRead);
    AddressRequest request;
    request.window = window;
    request.title = m_platform->desktop().windowTitle(window);
    request.query = AddressQuery::Document;
    QString answer;
    for (int attempt = 0; attempt < 10 && answer != url; ++attempt) {
        answers.clear();
        QElapsedTimer clock;
        clock.start();
        m_platform->browserAddress().lookUp(request);
        QTRY_VERIFY_WITH_TIMEOUT(!answers.isEmpty(), 10000);
        answer = answers.first().at(1).toString();
        qInfo("Chromium's page address through the accessibility bus in %lld ms: \"%s\"", qint64(clock.elapsed()),
              qPrintable(answer));
        if (answer != url)
            QTest::qWait(1000);
    }
    QCOMPARE(answer, url);

    // Asked again and again while the event loop runs beside the look-ups, Chromium gives the same address
    // each time, and the user interface never waits for it.
    StallMeter stall;
    for (int round = 0; round < 10; ++round) {
        answers.clear();
        m_platform->browserAddress().lookUp(request);
        QTRY_VERIFY_WITH_TIMEOUT(!answers.isEmpty(), 10000);
        QCOMPARE(answers.first().at(1).toString(), url);
    }
    qInfo("ten more look-ups; longest stall of the event loop %lld ms", stall.longestMs());
    QVERIFY(stall.longestMs() < 500);
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TestX11SourceAddress test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_x11sourceaddress.moc"
