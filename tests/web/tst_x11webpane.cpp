#include "app/CommandLine.h"
#include "app/TfrmMain.h"
#include "dialogs/TfrmAbout.h"
#include "platform/Desktop.h"
#include "platform/Platform.h"
#include "platform/fake/FakeSecretStore.h"
#include "platform/fake/FakeUserSettings.h"
#include "platform/x11/X11DesktopTestSupport.h"
#include "richtext/TextBuffer.h"
#include "store/ClipStore.h"
#include "support/FakeMessageBoxes.h"
#include "views/CategoryTree.h"
#include "views/ClipList.h"
#include "views/ClipViewer.h"
#include "web/WebPane.h"

#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using namespace nim;
using nim::test::runTool;

namespace {

/// A web server on the loopback address that answers every request with one small page; its text names the
/// path asked for, so that pages of different paths are different copies.
class LoopbackServer : public QTcpServer
{
public:
    LoopbackServer()
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [socket] {
                    const QByteArray request = socket->peek(socket->bytesAvailable());
                    if (!request.contains("\r\n\r\n"))
                        return;
                    socket->readAll();
                    const QByteArray path = QString::fromLatin1(request.split(' ').value(1)).toHtmlEscaped().toLatin1();
                    const QByteArray body = "<html><head><title>Loopback page</title></head>"
                                            "<body><p>Loopback text of " +
                                            path + "</p></body></html>";
                    socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: " +
                                  QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
                    socket->disconnectFromHost();
                });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }
    QUrl page(const QString &name = QStringLiteral("page.html")) const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1/%2").arg(serverPort()).arg(name));
    }
};

} // namespace

/// The web pane on the real engine in a private X session: browsing, its history, copying from it, clip text
/// shown as HTML, and addresses handed to the desktop's handler.
class TestX11WebPane : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void engineStartsOnFirstShow();
    void typedAddressIsShownAndRememberedOnce();
    void copyFromPaneIsCapturedWithItsAddress();
    void editingKeysTypedIntoPaneActOnPage();
    void clipTextShownAsHtmlRunsNoScript_data();
    void clipTextShownAsHtmlRunsNoScript();
    void externalLaunchUsesDesktopHandler_data();
    void externalLaunchUsesDesktopHandler();

private:
    qint64 addClip(const QString &text, const QString &url);
    QStringList historyLines() const;

    LoopbackServer m_server;
    QTemporaryDir m_dir;
    std::unique_ptr<Platform> m_platform;
    FakeUserSettings m_userSettings;
    FakeSecretStore m_secrets;
    std::unique_ptr<TfrmMain> m_window;
    QString m_launchLog;
};

void TestX11WebPane::initTestCase()
{
    QVERIFY(m_server.listen(QHostAddress::LocalHost));

    // The desktop's handler for web addresses is a script that notes what it was given.
    m_launchLog = m_dir.filePath(QStringLiteral("launched.txt"));
    const QString script = m_dir.filePath(QStringLiteral("fake-browser"));
    QFile scriptFile(script);
    QVERIFY(scriptFile.open(QIODevice::WriteOnly));
    scriptFile.write("#!/bin/sh\necho \"$1\" >> '" + m_launchLog.toUtf8() + "'\n");
    scriptFile.close();
    scriptFile.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QString applications = qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/applications");
    QVERIFY(QDir().mkpath(applications));
    QFile entry(applications + QStringLiteral("/nim-fake-browser.desktop"));
    QVERIFY(entry.open(QIODevice::WriteOnly));
    entry.write("[Desktop Entry]\nType=Application\nName=Fake browser\nExec=" + script.toUtf8() +
                " %u\nMimeType=x-scheme-handler/http;x-scheme-handler/https;\n");
    entry.close();
    for (const char *scheme : {"x-scheme-handler/http", "x-scheme-handler/https"}) {
        QCOMPARE(QProcess::execute(QStringLiteral("xdg-mime"),
                                   {QStringLiteral("default"), QStringLiteral("nim-fake-browser.desktop"),
                                    QString::fromLatin1(scheme)}),
                 0);
    }
    qputenv("BROWSER", script.toUtf8());

    m_platform = createPlatform();
    QCOMPARE(m_platform->name(), QStringLiteral("x11"));
    m_window = std::make_unique<TfrmMain>(std::make_unique<Session>(*m_platform, m_userSettings, m_secrets));
    QVERIFY2(m_window->webPane(), "the web engine module was not found");
    CommandLine line;
    line.dataDir = m_dir.path();
    m_window->FormCreate(line);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QVERIFY(QFile::exists(m_dir.filePath(QStringLiteral("index.html"))));
}

void TestX11WebPane::cleanupTestCase()
{
    if (m_window)
        m_window->FormCloseQuery();
    m_window.reset();
}

qint64 TestX11WebPane::addClip(const QString &text, const QString &url)
{
    TextBuffer buffer;
    buffer.setText(text);
    Clip clip;
    clip.categoryId = m_window->categoryTree().DefaultCategoryId();
    clip.name = text.left(40);
    clip.type = QStringLiteral("Text");
    clip.url = url;
    clip.window = QStringLiteral("Test");
    const QByteArray content = buffer.serialize();
    clip.size = content.size();
    const qint64 id = m_window->store().clips().insertClipWithContent(clip, content);
    m_window->clipList().insertClip(id);
    return id;
}

QStringList TestX11WebPane::historyLines() const
{
    QFile file(m_dir.filePath(QStringLiteral("_history")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void TestX11WebPane::engineStartsOnFirstShow()
{
    WebPane *pane = m_window->webPane();
    QVERIFY(!pane->engineStarted());
    // The About box names the engine without starting it, and its Chromium version once it runs.
    const auto aboutBrowserVersion = [this] {
        QString shown;
        m_window->setAboutRunner(
            [&shown](TfrmAbout &about) { shown = about.findChild<QLabel *>(QStringLiteral("lblBrowser"))->text(); });
        m_window->runCommand(Command::About);
        m_window->setAboutRunner({});
        return shown;
    };
    const QString builtWith = aboutBrowserVersion();
    QVERIFY2(builtWith.startsWith(QLatin1String("Qt WebEngine 6.")), qPrintable(builtWith));
    QVERIFY(!pane->engineStarted());
    m_window->clipViewer().showWebTab();
    QVERIFY(pane->engineStarted());
    const QString version = aboutBrowserVersion();
    QVERIFY2(
        QRegularExpression(QStringLiteral("^Chromium \\d+\\.\\d+\\.\\d+\\.\\d+ \\(Qt WebEngine 6\\.\\d+\\.\\d+\\)$"))
            .match(version)
            .hasMatch(),
        qPrintable(version));
    // With nothing else asked for, the start page comes up.
    QTRY_VERIFY_WITH_TIMEOUT(pane->control()->title().contains(QStringLiteral("Welcome to Nimbrelle")) ||
                                 pane->currentAddress().fileName() == QStringLiteral("index.html"),
                             20000);
}

void TestX11WebPane::typedAddressIsShownAndRememberedOnce()
{
    WebPane *pane = m_window->webPane();
    m_window->clipViewer().showWebTab();
    const QString address = m_server.page().toString();
    for (int visit = 0; visit < 2; ++visit) {
        QComboBox *box = pane->addressBox();
        box->setFocus();
        box->setEditText(address);
        QTest::keyClick(box, Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(pane->control()->title(), QStringLiteral("Loopback page"), 20000);
        QTRY_COMPARE(box->currentText(), address);
        QTRY_COMPARE_WITH_TIMEOUT(historyLines().count(address), 1, 20000);
        if (visit == 0)
            pane->navigate(QUrl::fromLocalFile(m_dir.filePath(QStringLiteral("index.html"))));
        QTRY_VERIFY_WITH_TIMEOUT(pane->currentAddress() != m_server.page() || visit == 1, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(!pane->control()->busy(), 20000);
    }
}

void TestX11WebPane::copyFromPaneIsCapturedWithItsAddress()
{
    WebPane *pane = m_window->webPane();
    m_window->clipViewer().showWebTab();
    pane->navigate(m_server.page());
    QTRY_COMPARE_WITH_TIMEOUT(pane->control()->title(), QStringLiteral("Loopback page"), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(!pane->control()->busy(), 20000);
    const WindowHandle main = m_window->winId();
    QTRY_VERIFY(m_platform->desktop().activate(main).isOk());
    QTRY_COMPARE(m_platform->desktop().foregroundWindow(), main);

    // Select all and copy, as the page's own commands do them; they act on the page that has the focus.
    QApplication::setActiveWindow(m_window.get());
    pane->control()->widget()->setFocus();
    QTRY_VERIFY(QApplication::focusWidget() && (QApplication::focusWidget() == pane->control()->widget() ||
                                                pane->control()->widget()->isAncestorOf(QApplication::focusWidget())));
    QTest::qWait(500); // the engine learns of the focus asynchronously
    pane->control()->selectAll();
    QTRY_VERIFY_WITH_TIMEOUT(!pane->control()->selectedText().isEmpty(), 5000);
    pane->control()->copySelection();
    const qint64 category = m_window->categoryTree().DefaultCategoryId();
    QTRY_VERIFY_WITH_TIMEOUT(
        !m_window->store().clips().clipsInCategory(category).isEmpty() &&
            m_window->store().clips().clipsInCategory(category).first().name.contains(QStringLiteral("Loopback text")),
        15000);
    const Clip clip = m_window->store().clips().clipsInCategory(category).first();
    QCOMPARE(clip.url, m_server.page().toString());
    // The pane stays in front after the copy was stored.
    QVERIFY(m_window->clipViewer().webTabShowing());
}

void TestX11WebPane::editingKeysTypedIntoPaneActOnPage()
{
    WebPane *pane = m_window->webPane();
    m_window->clipViewer().showWebTab();
    const QUrl page = m_server.page(QStringLiteral("keys.html"));
    pane->navigate(page);
    QTRY_COMPARE_WITH_TIMEOUT(pane->currentAddress(), page, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(!pane->control()->busy(), 20000);
    // A clip is selected in the list: the main window's Ctrl+C would copy it, its Ctrl+A would select all clips.
    const qint64 listed = addClip(QStringLiteral("The clip the list has selected"), QString());
    m_window->clipList().selectClip(listed);
    m_window->clipViewer().showWebTab();
    const WindowHandle main = m_window->winId();
    QTRY_VERIFY(m_platform->desktop().activate(main).isOk());
    QTRY_COMPARE(m_platform->desktop().foregroundWindow(), main);
    QTRY_VERIFY(QApplication::activeWindow() == m_window.get());
    pane->control()->widget()->setFocus();
    QTRY_VERIFY(QApplication::focusWidget() && (QApplication::focusWidget() == pane->control()->widget() ||
                                                pane->control()->widget()->isAncestorOf(QApplication::focusWidget())));
    QTest::qWait(500); // the engine learns of the focus asynchronously

    // Typed on the real keyboard, as a user would.
    runTool(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("ctrl+a")});
    QTRY_COMPARE_WITH_TIMEOUT(pane->control()->selectedText(), QStringLiteral("Loopback text of /keys.html"), 10000);
    QCOMPARE(m_window->clipList().selectedClipIds(), QList<qint64>{listed});
    runTool(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("ctrl+c")});

    // Another program reads the page's text from the clipboard (our event loop must run to answer it).
    const auto clipboardText = [] {
        QProcess xclip;
        xclip.start(QStringLiteral("xclip"),
                    {QStringLiteral("-o"), QStringLiteral("-selection"), QStringLiteral("clipboard")});
        QDeadlineTimer deadline(5000);
        while (!xclip.waitForFinished(10) && !deadline.hasExpired())
            QCoreApplication::processEvents();
        if (xclip.state() != QProcess::NotRunning) {
            xclip.kill();
            xclip.waitForFinished();
        }
        return QString::fromUtf8(xclip.readAllStandardOutput()).trimmed();
    };
    QTRY_COMPARE_WITH_TIMEOUT(clipboardText(), QStringLiteral("Loopback text of /keys.html"), 10000);
    const qint64 category = m_window->categoryTree().DefaultCategoryId();
    QTRY_VERIFY_WITH_TIMEOUT(
        m_window->store().clips().clipsInCategory(category).first().name.contains(QStringLiteral("/keys.html")), 15000);
    QCOMPARE(m_window->store().clips().clipsInCategory(category).first().url, page.toString());
}

void TestX11WebPane::clipTextShownAsHtmlRunsNoScript_data()
{
    QTest::addColumn<int>("padding");
    QTest::newRow("small") << 0;
    QTest::newRow("over the data address limit") << 3 * 1024 * 1024;
}

void TestX11WebPane::clipTextShownAsHtmlRunsNoScript()
{
    QFETCH(int, padding);
    const QString html = QStringLiteral("<html><head><title>Clip page</title></head><body><p>Shown äö</p><p>") +
                         QStringLiteral("word ").repeated(padding / 5) +
                         QStringLiteral("</p><script>document.title = 'Script ran';</script></body></html>");
    WebPane *pane = m_window->webPane();
    QSignalSpy loaded(pane, &WebPane::clipHtmlLoaded);
    if (padding == 0) {
        addClip(html, QString());
        QVERIFY(m_window->actions(Command::ViewAsHtml).first()->isEnabled());
        m_window->runCommand(Command::ViewAsHtml);
    } else {
        // A text this long takes the editor minutes to lay out in a sanitizer build: the pane is given it directly.
        pane->LoadHtmlIntoBrowser(html);
        m_window->clipViewer().showWebTab();
    }
    QVERIFY(m_window->clipViewer().webTabShowing());
    // A page over 2 MB comes through the clip scheme; on a loaded machine it takes a while.
    QVERIFY(loaded.wait(60000) || !loaded.isEmpty());
    QCOMPARE(loaded.first().first().toBool(), true);
    QTRY_COMPARE_WITH_TIMEOUT(pane->control()->title(), QStringLiteral("Clip page"), 10000);
    QTest::qWait(300);
    QCOMPARE(pane->control()->title(), QStringLiteral("Clip page"));
}

void TestX11WebPane::externalLaunchUsesDesktopHandler_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("handedOver");
    QTest::newRow("http") << QStringLiteral("http://127.0.0.1:9/launched.html") << true;
    QTest::newRow("file") << QStringLiteral("file:///etc/passwd") << false;
    QTest::newRow("javascript") << QStringLiteral("javascript:alert(1)") << false;
}

void TestX11WebPane::externalLaunchUsesDesktopHandler()
{
    QFETCH(QString, address);
    QFETCH(bool, handedOver);
    FakeMessageBoxes boxes;
    QFile::remove(m_launchLog);
    addClip(QStringLiteral("A clip with an address"), address);
    m_window->clipViewer().showWebTab();
    const QUrl before = m_window->webPane()->currentAddress();
    m_window->runCommand(Command::LaunchUrl);
    if (handedOver) {
        QVERIFY(boxes.texts().isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(m_launchLog), 15000);
        const auto logged = [this] {
            QFile log(m_launchLog);
            return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()).trimmed() : QString();
        };
        QTRY_COMPARE_WITH_TIMEOUT(logged(), address, 10000);
    } else {
        QCOMPARE(boxes.texts().size(), 1);
        QVERIFY(boxes.texts().first().contains(address));
        QTest::qWait(1000);
        QVERIFY(!QFile::exists(m_launchLog));
    }
    // The pane was left alone either way.
    QCOMPARE(m_window->webPane()->currentAddress(), before);
}

// Chromium inside Qt WebEngine frees some objects through a base class of another size, which the address
// sanitizer reports as a mismatch; the rest of its checks stay on.
extern "C" const char *__asan_default_options()
{
    return "new_delete_type_mismatch=0";
}

int main(int argc, char *argv[])
{
    // The engine refuses to run as root without its sandbox switched off; tests run as root in CI.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    qputenv("LIBGL_ALWAYS_SOFTWARE", "1");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("NIMBRELLE_WEBENGINE_MODULE", NIM_WEBENGINE_MODULE);
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    TestX11WebPane test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_x11webpane.moc"
