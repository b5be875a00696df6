#include "web/UrlLauncher.h"
#include "web/WebHistory.h"
#include "web/WebPane.h"
#include "web/WelcomePage.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace nim;

namespace {

/// The page's view: notes the keys it is given (not the modifier keys pressed on their own). Like the engine's
/// view, it claims no key before the window's shortcuts.
class KeyRecordingView : public QWidget
{
public:
    using QWidget::QWidget;
    QList<QKeyCombination> keys;

protected:
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::ShortcutOverride) {
            event->ignore();
            return false;
        }
        return QWidget::event(event);
    }
    void keyPressEvent(QKeyEvent *event) override
    {
        if (!QList<int>{Qt::Key_Control, Qt::Key_Shift, Qt::Key_Alt, Qt::Key_Meta}.contains(event->key()))
            keys.append(event->keyCombination());
    }
};

/// An engine that records what it was asked to do; the test plays its events.
class FakeBrowserControl : public BrowserControl
{
public:
    FakeBrowserControl(QWidget *parent, Events events)
        : events(std::move(events))
        , view(new KeyRecordingView(parent))
    {
        view->setFocusPolicy(Qt::StrongFocus);
    }
    ~FakeBrowserControl() override { delete view; }

    QWidget *widget() override { return view; }
    void navigate(const QUrl &address) override { calls.append(QStringLiteral("navigate ") + address.toString()); }
    void showClipHtml(const QString &html) override { calls.append(QStringLiteral("html ") + html); }
    void back() override { calls.append(QStringLiteral("back")); }
    void forward() override { calls.append(QStringLiteral("forward")); }
    void stop() override { calls.append(QStringLiteral("stop")); }
    void reload() override { calls.append(QStringLiteral("reload")); }
    QUrl currentAddress() const override { return shown; }
    QString title() const override { return {}; }
    QString selectedText() const override { return {}; }
    void copySelection() override { calls.append(QStringLiteral("copy")); }
    void selectAll() override { calls.append(QStringLiteral("select all")); }
    bool busy() const override { return false; }
    QString engineVersion() const override { return QStringLiteral("Chromium 1.2.3.4 (fake engine)"); }

    /// A page of the pane's own browsing finished loading.
    void load(const QUrl &address)
    {
        shown = address;
        events.navigationComplete(address);
    }

    Events events;
    KeyRecordingView *view;
    QStringList calls;
    QUrl shown;
};

} // namespace

/// The web pane without an engine of its own: when the engine starts, what it is asked to show, the address
/// box, the history file and the start page; and where web addresses open.
class TestWebPane : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void engineStartsOnFirstShowWithWhatWasAsked_data();
    void engineStartsOnFirstShowWithWhatWasAsked();
    void engineVersionIsToldWithoutStartingIt();
    void loadedPageGoesIntoHistoryOnce();
    void historyComparesWholeLines();
    void addressBox();
    void editingKeysInPageBeatWindowShortcuts_data();
    void editingKeysInPageBeatWindowShortcuts();
    void startPageIsWrittenOnceAndKept();
    void htmlSource_data();
    void htmlSource();
    void launchableAddresses_data();
    void launchableAddresses();
    void launchGoesWhereUrlLaunchSays_data();
    void launchGoesWhereUrlLaunchSays();

private:
    std::unique_ptr<WebPane> makePane();

    std::unique_ptr<QTemporaryDir> m_dir;
    FakeBrowserControl *m_control = nullptr;
    int m_starts = 0;
};

void TestWebPane::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_control = nullptr;
    m_starts = 0;
}

std::unique_ptr<WebPane> TestWebPane::makePane()
{
    auto pane = std::make_unique<WebPane>([this](QWidget *parent, BrowserControl::Events events) {
        ++m_starts;
        m_control = new FakeBrowserControl(parent, std::move(events));
        return m_control;
    });
    pane->setDataDirectory(m_dir->path());
    return pane;
}

void TestWebPane::engineStartsOnFirstShowWithWhatWasAsked_data()
{
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QString>("shownFirst");
    QTest::newRow("nothing: the start page") << QString() << QStringLiteral("navigate file://");
    QTest::newRow("an address") << QStringLiteral("https://example.org/")
                                << QStringLiteral("navigate https://example.org/");
    QTest::newRow("clip html") << QStringLiteral("<b>clip</b>") << QStringLiteral("html <b>clip</b>");
}

void TestWebPane::engineStartsOnFirstShowWithWhatWasAsked()
{
    QFETCH(QString, asked);
    QFETCH(QString, shownFirst);
    const std::unique_ptr<WebPane> pane = makePane();
    if (asked.startsWith(QLatin1String("http")))
        pane->navigate(QUrl(asked));
    else if (!asked.isEmpty())
        pane->LoadHtmlIntoBrowser(asked);
    QCOMPARE(m_starts, 0); // nothing starts the engine while the pane is not shown
    pane->show();
    QCOMPARE(m_starts, 1);
    QCOMPARE(m_control->calls.size(), 1);
    QVERIFY2(m_control->calls.first().startsWith(shownFirst), qPrintable(m_control->calls.first()));
    pane->hide();
    pane->show();
    QCOMPARE(m_starts, 1);
    // Once it runs, requests go straight to it.
    pane->navigate(QUrl(QStringLiteral("http://example.com/")));
    QCOMPARE(m_control->calls.last(), QStringLiteral("navigate http://example.com/"));
}

void TestWebPane::engineVersionIsToldWithoutStartingIt()
{
    const std::unique_ptr<WebPane> pane = makePane();
    // Before it runs: the Qt WebEngine the program was built with.
    QVERIFY2(pane->engineVersion().startsWith(QLatin1String("Qt WebEngine 6.")), qPrintable(pane->engineVersion()));
    QCOMPARE(m_starts, 0);
    pane->show();
    QCOMPARE(pane->engineVersion(), QStringLiteral("Chromium 1.2.3.4 (fake engine)"));
}

void TestWebPane::loadedPageGoesIntoHistoryOnce()
{
    const std::unique_ptr<WebPane> pane = makePane();
    pane->show();
    const QUrl first(QStringLiteral("http://example.com/a"));
    QSignalSpy completed(pane.get(), &WebPane::navigationCompleted);
    m_control->load(first);
    m_control->load(QUrl(QStringLiteral("http://example.com/b")));
    m_control->load(first);
    QCOMPARE(completed.size(), 3);
    QCOMPARE(pane->addressBox()->currentText(), first.toString());
    QCOMPARE(WebHistory(m_dir->filePath(QStringLiteral("_history"))).addresses(),
             QStringList({QStringLiteral("http://example.com/a"), QStringLiteral("http://example.com/b")}));
    QCOMPARE(pane->addressBox()->count(), 2);

    // A new pane on the same folder lists the history; clearing it removes the file and the list.
    const std::unique_ptr<WebPane> again = makePane();
    QCOMPARE(again->addressBox()->count(), 2);
    QVERIFY(again->clearHistory());
    QCOMPARE(again->addressBox()->count(), 0);
    QVERIFY(!QFile::exists(m_dir->filePath(QStringLiteral("_history"))));
}

void TestWebPane::historyComparesWholeLines()
{
    const QString path = m_dir->filePath(QStringLiteral("_history"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Written elsewhere with CRLF and no last line break.
    file.write("http://evil.example/?next=http://a.example/\r\nhttp://b.example/");
    file.close();
    const WebHistory history(path);
    QCOMPARE(history.addresses().size(), 2);
    QVERIFY(history.add(QStringLiteral("http://a.example/")));
    QVERIFY(!history.add(QStringLiteral("http://b.example/")));
    QVERIFY(!history.add(QString()));
    QVERIFY(!history.add(QStringLiteral("http://c.example/\nhttp://d.example/")));
    QCOMPARE(history.addresses(),
             QStringList({QStringLiteral("http://evil.example/?next=http://a.example/"),
                          QStringLiteral("http://b.example/"), QStringLiteral("http://a.example/")}));
}

void TestWebPane::addressBox()
{
    const std::unique_ptr<WebPane> pane = makePane();
    pane->show();
    m_control->calls.clear();
    QComboBox *box = pane->addressBox();
    QLineEdit *edit = box->lineEdit();
    edit->setFocus();
    QTest::keyClicks(edit, QStringLiteral("www."));
    QCOMPARE(edit->text(), QStringLiteral("http://www."));
    QCOMPARE(edit->cursorPosition(), 11);
    QTest::keyClicks(edit, QStringLiteral("example.org"));
    QCOMPARE(edit->text(), QStringLiteral("http://www.example.org"));
    QVERIFY(m_control->calls.isEmpty()); // typing alone browses nowhere
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(m_control->calls, QStringList(QStringLiteral("navigate http://www.example.org")));

    // "www." typed after other text is left alone.
    edit->clear();
    QTest::keyClicks(edit, QStringLiteral("xwww."));
    QCOMPARE(edit->text(), QStringLiteral("xwww."));

    // An entry chosen from the list is browsed to.
    box->addItem(QStringLiteral("http://chosen.example/"));
    m_control->calls.clear();
    box->setCurrentIndex(box->count() - 1);
    emit box->activated(box->count() - 1);
    QCOMPARE(m_control->calls, QStringList(QStringLiteral("navigate http://chosen.example/")));
}

void TestWebPane::editingKeysInPageBeatWindowShortcuts_data()
{
    QTest::addColumn<QKeyCombination>("key");
    QTest::addColumn<bool>("focusInPage");
    QTest::addColumn<bool>("pageGetsKey");
    QTest::newRow("select all in the page") << (Qt::CTRL | Qt::Key_A) << true << true;
    QTest::newRow("copy in the page") << (Qt::CTRL | Qt::Key_C) << true << true;
    QTest::newRow("cut in the page (Shift+Del)") << (Qt::SHIFT | Qt::Key_Delete) << true << true;
    QTest::newRow("delete a word in the page") << (Qt::CTRL | Qt::Key_Delete) << true << true;
    QTest::newRow("a window command in the page") << (Qt::CTRL | Qt::Key_L) << true << false;
    QTest::newRow("select all elsewhere") << (Qt::CTRL | Qt::Key_A) << false << false;
    QTest::newRow("copy elsewhere") << (Qt::CTRL | Qt::Key_C) << false << false;
}

void TestWebPane::editingKeysInPageBeatWindowShortcuts()
{
    QFETCH(QKeyCombination, key);
    QFETCH(bool, focusInPage);
    QFETCH(bool, pageGetsKey);
    // A window with commands on the same keys, as the main window has for its clip list.
    QWidget window;
    int commandsRun = 0;
    for (const QKeyCombination shortcut : {Qt::CTRL | Qt::Key_A, Qt::CTRL | Qt::Key_C, Qt::SHIFT | Qt::Key_Delete,
                                           Qt::CTRL | Qt::Key_Delete, Qt::CTRL | Qt::Key_L}) {
        auto *command = new QAction(&window);
        command->setShortcut(shortcut);
        connect(command, &QAction::triggered, &window, [&commandsRun] { ++commandsRun; });
        window.addAction(command);
    }
    auto *elsewhere = new KeyRecordingView(&window);
    elsewhere->setFocusPolicy(Qt::StrongFocus);
    std::unique_ptr<WebPane> pane = makePane();
    pane->setParent(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QVERIFY(m_control);
    QWidget *target = focusInPage ? static_cast<QWidget *>(m_control->view) : elsewhere;
    target->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), target);

    QTest::keyClick(target, key.key(), key.keyboardModifiers());
    QCOMPARE(m_control->view->keys, pageGetsKey ? QList<QKeyCombination>{key} : QList<QKeyCombination>());
    QCOMPARE(commandsRun, pageGetsKey ? 0 : 1);
    pane->setParent(nullptr);
}

void TestWebPane::startPageIsWrittenOnceAndKept()
{
    const QUrl page = WelcomePage::ensure(m_dir->path());
    QVERIFY(page.isLocalFile());
    QFile file(page.toLocalFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    file.close();
    QCOMPARE(written.count('\n'), 7); // eight lines
    QVERIFY(written.contains("Welcome to Nimbrelle"));
    // The user's own page is shown as it is on later starts.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<p>mine</p>");
    file.close();
    QCOMPARE(WelcomePage::ensure(m_dir->path()), page);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("<p>mine</p>"));
    // A folder that cannot take the file gives no page.
    QCOMPARE(WelcomePage::ensure(m_dir->filePath(QStringLiteral("missing"))), QUrl());
}

void TestWebPane::htmlSource_data()
{
    QTest::addColumn<QString>("comments");
    QTest::addColumn<bool>("commentsShown");
    QTest::newRow("no comments") << QString() << false;
    QTest::newRow("comments without the word") << QStringLiteral("<b>bold</b>") << false;
    QTest::newRow("HTML in capitals") << QStringLiteral("<HTML><b>x</b></HTML>") << true;
    QTest::newRow("html in a sentence") << QStringLiteral("copied from an Html page") << true;
}

void TestWebPane::htmlSource()
{
    QFETCH(QString, comments);
    QFETCH(bool, commentsShown);
    const QString text = QStringLiteral("<p>clip text</p>");
    QCOMPARE(WebPane::htmlSource(comments, text), commentsShown ? comments : text);
}

void TestWebPane::launchableAddresses_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("opened");
    QTest::newRow("http") << QStringLiteral("http://example.com/a b") << QStringLiteral("http://example.com/a%20b");
    QTest::newRow("https, blanks around")
        << QStringLiteral("  https://example.com/ ") << QStringLiteral("https://example.com/");
    QTest::newRow("ftp") << QStringLiteral("ftp://example.com/f") << QStringLiteral("ftp://example.com/f");
    QTest::newRow("mail") << QStringLiteral("mailto:someone@example.com")
                          << QStringLiteral("mailto:someone@example.com");
    QTest::newRow("bare host") << QStringLiteral("www.example.com") << QStringLiteral("http://www.example.com");
    QTest::newRow("scheme in capitals") << QStringLiteral("HTTP://example.com/")
                                        << QStringLiteral("http://example.com/");
    QTest::newRow("file") << QStringLiteral("file:///etc/passwd") << QString();
    QTest::newRow("local path") << QStringLiteral("/etc/passwd") << QString();
    QTest::newRow("javascript") << QStringLiteral("javascript:alert(1)") << QString();
    QTest::newRow("data") << QStringLiteral("data:text/html,<script>1</script>") << QString();
    QTest::newRow("other program") << QStringLiteral("ssh://host") << QString();
    QTest::newRow("empty") << QString() << QString();
}

void TestWebPane::launchableAddresses()
{
    QFETCH(QString, address);
    QFETCH(QString, opened);
    QCOMPARE(launchableUrl(address).toString(QUrl::FullyEncoded), opened);
}

void TestWebPane::launchGoesWhereUrlLaunchSays_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("urlLaunch");
    QTest::addColumn<bool>("paneExists");
    QTest::addColumn<bool>("externalWorks");
    QTest::addColumn<QString>("expected");
    const QString web = QStringLiteral("https://example.com/");
    QTest::newRow("0: desktop") << web << 0 << true << true << QStringLiteral("external https://example.com/");
    QTest::newRow("1: pane, brought to the front")
        << web << 1 << true << true << QStringLiteral("pane https://example.com/ tab");
    QTest::newRow("1 without a pane: desktop")
        << web << 1 << false << true << QStringLiteral("external https://example.com/");
    QTest::newRow("1, mail: desktop") << QStringLiteral("mailto:a@example.com") << 1 << true << true
                                      << QStringLiteral("external mailto:a@example.com");
    QTest::newRow("desktop fails: told") << web << 0 << true << false
                                         << QStringLiteral("external https://example.com/|told");
    QTest::newRow("refused: told only") << QStringLiteral("file:///etc/passwd") << 1 << true << true
                                        << QStringLiteral("|told");
}

void TestWebPane::launchGoesWhereUrlLaunchSays()
{
    QFETCH(QString, address);
    QFETCH(int, urlLaunch);
    QFETCH(bool, paneExists);
    QFETCH(bool, externalWorks);
    QFETCH(QString, expected);
    QStringList done;
    QString told;
    UrlLauncher::Hooks hooks;
    hooks.openExternally = [&](const QUrl &url) {
        done.append(QStringLiteral("external ") + url.toString());
        return externalWorks;
    };
    if (paneExists) {
        hooks.showInPane = [&](const QUrl &url, bool switchTab) {
            done.append(QStringLiteral("pane ") + url.toString() + (switchTab ? QStringLiteral(" tab") : QString()));
        };
    }
    hooks.tell = [&](const QString &message) {
        told = message;
    };
    UrlLauncher launcher(hooks);
    launcher.LaunchURL(address, urlLaunch);
    QCOMPARE(done.join(QLatin1Char(';')) + (told.isEmpty() ? QString() : QStringLiteral("|told")), expected);
    if (!told.isEmpty())
        QVERIFY(told.contains(address) || told.contains(QUrl(address).toDisplayString()));

    // Selecting a clip never brings the pane to the front.
    done.clear();
    told.clear();
    launcher.launchOnSelect(address, urlLaunch);
    QVERIFY(!done.join(QLatin1Char(';')).endsWith(QLatin1String(" tab")));
}

QTEST_MAIN(TestWebPane)
#include "tst_webpane.moc"
