#include "capture/CapturePipeline.h"
#include "capture/ClipboardMonitor.h"
#include "capture/SourceDetection.h"
#include "platform/fake/FakePlatform.h"
#include "richtext/PictureBuffer.h"
#include "richtext/TextBuffer.h"
#include "store/ClipStore.h"
#include "store/SettingsKeys.h"
#include "support/StoreFixture.h"

#include <QSignalSpy>
#include <QTest>

using namespace nim;

namespace {

const QString kPage = QStringLiteral("http://127.0.0.1:8765/page.html");

/// A copy of text whose "HTML Format" data names `address` as its source (none when empty).
ClipboardSnapshot copiedText(const QString &text, const QString &address)
{
    ClipboardSnapshot snapshot;
    snapshot.setOffered(ClipFormat::UnicodeText);
    snapshot.setOffered(ClipFormat::Text);
    snapshot.unicodeText = text;
    if (!address.isEmpty()) {
        snapshot.setOffered(ClipFormat::Html);
        snapshot.html =
            "Version:0.9\r\nStartHTML:0\r\nSourceURL:" + address.toUtf8() + "\r\n<p>" + text.toUtf8() + "</p>";
    }
    return snapshot;
}

} // namespace

/// Which address a clip gets from the browser it was copied in, on the fake desktop with a real store.
class TestSourceDetection : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void addressText_data();
    void addressText();
    void browserKinds_data();
    void browserKinds();
    void sourceAddress_data();
    void sourceAddress();
    void pollsOnlyWhileBrowserInFront();
    void lateAnswerCorrectsStoredClip();
    void hangingBrowserNeverHoldsUpCapture();

private:
    WindowHandle addWindow(const QString &title, const QString &windowClass, const QString &exe = {});
    void startPipeline();
    QList<Clip> clips() { return m_fixture->store().clips().clipsInCategory(m_category); }

    std::unique_ptr<test::StoreFixture> m_fixture;
    FakePlatform *m_platform = nullptr;
    std::unique_ptr<SourceDetection> m_source;
    std::unique_ptr<TextBuffer> m_editCache;
    std::unique_ptr<PictureBuffer> m_imageCache;
    NoCaptureRules m_rules;
    std::unique_ptr<CapturePipeline> m_pipeline;
    std::unique_ptr<ClipboardMonitor> m_monitor;
    WindowHandle m_mainWindow = 0;
    std::optional<QString> m_webPane;
    qint64 m_category = 0;
};

void TestSourceDetection::init()
{
    m_fixture = std::make_unique<test::StoreFixture>();
    m_platform = &m_fixture->platform;
    m_category = m_fixture->store().categories().insertCategory(0, QStringLiteral("Clips"));
    m_mainWindow = m_platform->fakeDesktop().addWindow({QStringLiteral("Nimbrelle"), {}, {}, true, false, true, {}});
    m_webPane.reset();
    SourceDetection::Hooks hooks;
    hooks.isMainWindow = [this](WindowHandle window) {
        return window == m_mainWindow;
    };
    hooks.webPaneAddress = [this] {
        return m_webPane;
    };
    m_source = std::make_unique<SourceDetection>(m_fixture->store(), m_fixture->settings, m_platform->desktop(),
                                                 m_platform->browserAddress(), hooks);
}

void TestSourceDetection::cleanup()
{
    m_monitor.reset();
    m_pipeline.reset();
    m_source.reset();
    m_fixture.reset();
}

WindowHandle TestSourceDetection::addWindow(const QString &title, const QString &windowClass, const QString &exe)
{
    FakeDesktop::Window window;
    window.title = title;
    window.className = windowClass;
    window.executable = exe;
    return m_platform->fakeDesktop().addWindow(window);
}

void TestSourceDetection::startPipeline()
{
    m_editCache = std::make_unique<TextBuffer>();
    m_imageCache = std::make_unique<PictureBuffer>();
    CapturePipeline::Hooks hooks;
    hooks.isMainWindow = [this](WindowHandle window) {
        return window == m_mainWindow;
    };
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
    m_pipeline = std::make_unique<CapturePipeline>(m_fixture->store(), m_fixture->settings, *m_editCache, *m_imageCache,
                                                   m_platform->desktop(), m_rules, hooks);
    m_pipeline->setDefaultCategoryId(m_category);
    connect(m_pipeline.get(), &CapturePipeline::clipStored, source, &SourceDetection::clipStored);
    m_monitor = std::make_unique<ClipboardMonitor>(m_platform->clipboard(), *m_pipeline);
    m_monitor->start();
}

void TestSourceDetection::addressText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("kept");
    QTest::newRow("address field") << "https://example.org/a?b=c"
                                   << "https://example.org/a?b=c" << true;
    QTest::newRow("label before it") << "Go to http://x.test/ now"
                                     << "http://x.test/ now" << false;
    QTest::newRow("http wins over https") << "https://a.test/ http://b.test/"
                                          << "http://b.test/" << true;
    QTest::newRow("ftp before https") << "https://a.test/ ftp://b.test/"
                                      << "ftp://b.test/" << true;
    QTest::newRow("file") << "file:///home/me/page.html"
                          << "file:///home/me/page.html" << true;
    QTest::newRow("shortened field") << "http://example.org/very/long.."
                                     << "http://example.org/very/long" << true;
    QTest::newRow("no address") << "Search or enter address"
                                << "" << false;
    QTest::newRow("scheme is case-sensitive") << "HTTP://EXAMPLE.ORG"
                                              << "" << false;
    QTest::newRow("javascript") << "javascript:alert(1)"
                                << "" << false;
    QTest::newRow("two lines") << "http://a.test/\nsecond line"
                               << "http://a.test/\nsecond line" << false;
}

void TestSourceDetection::addressText()
{
    QFETCH(QString, text);
    QFETCH(QString, address);
    QFETCH(bool, kept);
    const QString found = withoutTrailingDots(addressInText(text));
    QCOMPARE(found, address);
    // A text with blanks or line breaks is not an address: nothing but a clean web or file address is kept.
    QCOMPARE(isKeptAddress(found), kept);
}

void TestSourceDetection::browserKinds_data()
{
    QTest::addColumn<QString>("windowClass");
    QTest::addColumn<QString>("exe");
    QTest::addColumn<int>("kind");
    const int fills = int(BrowserKind::Fills);
    const int replaces = int(BrowserKind::Replaces);
    QTest::newRow("Firefox ESR") << "firefox-esr"
                                 << "/usr/lib/firefox-esr/firefox-esr" << replaces;
    QTest::newRow("Firefox by executable") << ""
                                           << "/opt/firefox/firefox-bin" << replaces;
    QTest::newRow("Opera") << "Opera"
                           << "/usr/lib/x86_64-linux-gnu/opera/opera" << replaces;
    QTest::newRow("Chromium") << "Chromium"
                              << "/usr/lib/chromium/chromium" << fills;
    QTest::newRow("Chrome") << "Google-chrome"
                            << "/opt/google/chrome/chrome" << fills;
    QTest::newRow("Brave") << "Brave-browser"
                           << "" << fills;
    QTest::newRow("Vivaldi") << "Vivaldi-stable"
                             << "/opt/vivaldi/vivaldi-bin" << fills;
    QTest::newRow("Epiphany") << "Epiphany"
                              << "/usr/bin/epiphany" << fills;
    QTest::newRow("terminal") << "XTerm"
                              << "/usr/bin/xterm" << int(BrowserKind::None);
    QTest::newRow("editor named like a page") << "Gedit"
                                              << "/usr/bin/gedit" << int(BrowserKind::None);
}

void TestSourceDetection::browserKinds()
{
    QFETCH(QString, windowClass);
    QFETCH(QString, exe);
    QFETCH(int, kind);
    QCOMPARE(int(browserKind(windowClass, exe)), kind);
}

void TestSourceDetection::sourceAddress_data()
{
    QTest::addColumn<QString>("windowClass");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("altIE");
    QTest::addColumn<QString>("shown");  // what the window shows (its page or its address field)
    QTest::addColumn<QString>("copied"); // the address the copy carried
    QTest::addColumn<QString>("address");

    const QString origin = QStringLiteral("http://127.0.0.1:8765");
    QTest::newRow("Chromium's own address stays") << "Chromium"
                                                  << "Page - Chromium"
                                                  << "" << kPage << origin << origin;
    QTest::newRow("Chromium fills an empty one") << "Chromium"
                                                 << "Page - Chromium"
                                                 << "" << kPage << "" << kPage;
    QTest::newRow("Firefox's full address replaces the site") << "firefox-esr"
                                                              << "Page — Mozilla Firefox"
                                                              << "" << kPage << origin << kPage;
    QTest::newRow("Firefox without an answer keeps the site") << "firefox-esr"
                                                              << "Page — Mozilla Firefox"
                                                              << ""
                                                              << "" << origin << origin;
    QTest::newRow("Netscape by title replaces") << ""
                                                << "Page - Netscape"
                                                << "" << kPage << origin << kPage;
    QTest::newRow("Explorer by title fills only") << ""
                                                  << "Page - Microsoft Internet Explorer"
                                                  << "" << kPage << origin << origin;
    QTest::newRow("named browser's address field") << "Qutebrowser"
                                                   << "Page - qute"
                                                   << "qute"
                                                   << "https://example.org/long.."
                                                   << ""
                                                   << "https://example.org/long";
    QTest::newRow("named browser, letter case differs") << "Qutebrowser"
                                                        << "Page - qute"
                                                        << "Qute" << kPage << ""
                                                        << "";
    QTest::newRow("no browser") << "XTerm"
                                << "Terminal"
                                << "" << kPage << ""
                                << "";
    QTest::newRow("javascript address is not kept") << "Chromium"
                                                    << "Page - Chromium"
                                                    << ""
                                                    << "javascript:alert(document.cookie)"
                                                    << ""
                                                    << "";
    QTest::newRow("file address") << "Chromium"
                                  << "Page - Chromium"
                                  << ""
                                  << "file:///tmp/a.html"
                                  << ""
                                  << "file:///tmp/a.html";
}

void TestSourceDetection::sourceAddress()
{
    QFETCH(QString, windowClass);
    QFETCH(QString, title);
    QFETCH(QString, altIE);
    QFETCH(QString, shown);
    QFETCH(QString, copied);
    QFETCH(QString, address);
    m_fixture->setSetting(setting::kAltIE.name(), altIE);
    const WindowHandle window = addWindow(title, windowClass);
    m_platform->fakeBrowserAddress().setAddress(window, shown);
    m_platform->fakeDesktop().setForegroundWindow(window);
    m_platform->fakeBrowserAddress().simulateForeground(window);
    // The browser's answer comes on a later turn of the event loop.
    QTest::qWait(10);
    QCOMPARE(m_source->SourceAddress(copied, title, window), address);
}

void TestSourceDetection::pollsOnlyWhileBrowserInFront()
{
    FakeBrowserAddress &browser = m_platform->fakeBrowserAddress();
    const WindowHandle terminal = addWindow(QStringLiteral("Terminal"), QStringLiteral("XTerm"));
    const WindowHandle chromium = addWindow(QStringLiteral("Page - Chromium"), QStringLiteral("Chromium"));
    browser.setAddress(chromium, kPage);

    m_platform->fakeDesktop().setForegroundWindow(terminal);
    browser.simulateForeground(terminal);
    QVERIFY(!m_source->polling());
    QVERIFY(browser.requests().isEmpty());

    m_platform->fakeDesktop().setForegroundWindow(chromium);
    browser.simulateForeground(chromium);
    QVERIFY(m_source->polling());
    QTRY_COMPARE(m_source->browserURL(), kPage);
    const qsizetype asked = browser.requests().size();
    QTRY_VERIFY_WITH_TIMEOUT(browser.requests().size() > asked, 3 * SourceDetection::kPollMs);
    QCOMPARE(browser.requests().last().query, AddressQuery::Document);

    // With our own window in front nothing is asked, and the last address stays.
    m_platform->fakeDesktop().setForegroundWindow(m_mainWindow);
    browser.simulateForeground(m_mainWindow);
    QVERIFY(!m_source->polling());
    QCOMPARE(m_source->browserURL(), kPage);
}

void TestSourceDetection::lateAnswerCorrectsStoredClip()
{
    startPipeline();
    FakeBrowserAddress &browser = m_platform->fakeBrowserAddress();
    const WindowHandle firefox = addWindow(QStringLiteral("Page — Mozilla Firefox"), QStringLiteral("firefox-esr"));
    m_platform->fakeDesktop().setForegroundWindow(firefox);
    browser.setHanging(true);
    browser.setAddress(firefox, kPage);

    // The copy names only the site; the browser answers after the clip is stored.
    QSignalSpy corrected(m_source.get(), &SourceDetection::clipAddressChanged);
    m_platform->fakeClipboard().simulateCopy(
        copiedText(QStringLiteral("some text"), QStringLiteral("http://127.0.0.1:8765")));
    QCOMPARE(clips().size(), 1);
    QCOMPARE(clips().first().url, QStringLiteral("http://127.0.0.1:8765"));
    browser.answerAll();
    QCOMPARE(corrected.size(), 1);
    QCOMPARE(clips().first().url, kPage);
    QCOMPARE(corrected.first().at(0).toLongLong(), clips().first().id);

    // A text copied in a browser that shows a text starting with an address: the browser's page wins.
    const WindowHandle chromium = addWindow(QStringLiteral("Page - Chromium"), QStringLiteral("Chromium"));
    m_platform->fakeDesktop().setForegroundWindow(chromium);
    browser.setAddress(chromium, QStringLiteral("http://other.test/"));
    m_platform->fakeClipboard().simulateCopy(copiedText(QStringLiteral("https://named.test/ in the text"), {}));
    QCOMPARE(clips().first().url, QStringLiteral("https://named.test/"));
    browser.answerAll();
    QCOMPARE(clips().first().url, QStringLiteral("http://other.test/"));

    // An answer that finds no address changes nothing.
    const WindowHandle plain = addWindow(QStringLiteral("Blank - Chromium"), QStringLiteral("Chromium"));
    m_platform->fakeDesktop().setForegroundWindow(plain);
    m_platform->fakeClipboard().simulateCopy(copiedText(QStringLiteral("third"), {}));
    browser.answerAll();
    QCOMPARE(clips().first().name, QStringLiteral("third"));
    QCOMPARE(clips().first().url, QString());
    QCOMPARE(corrected.size(), 2);
}

void TestSourceDetection::hangingBrowserNeverHoldsUpCapture()
{
    startPipeline();
    FakeBrowserAddress &browser = m_platform->fakeBrowserAddress();
    const WindowHandle chromium = addWindow(QStringLiteral("Page - Chromium"), QStringLiteral("Chromium"));
    m_platform->fakeDesktop().setForegroundWindow(chromium);
    browser.setHanging(true);
    browser.setAddress(chromium, kPage);
    for (int i = 0; i < 3; ++i)
        m_platform->fakeClipboard().simulateCopy(copiedText(QStringLiteral("text %1").arg(i), {}));
    // Every clip is stored at once, without an address while the browser keeps silent.
    QCOMPARE(clips().size(), 3);
    for (const Clip &clip : clips())
        QCOMPARE(clip.url, QString());
    // Each capture asked once; polling does not pile questions on a silent browser meanwhile.
    QCOMPARE(browser.requests().size(), 3);
    QTest::qWait(3 * SourceDetection::kPollMs);
    QCOMPARE(browser.requests().size(), 3);
    browser.answerAll();
    for (const Clip &clip : clips())
        QCOMPARE(clip.url, kPage);
}

QTEST_GUILESS_MAIN(TestSourceDetection)
#include "tst_sourcedetection.moc"
