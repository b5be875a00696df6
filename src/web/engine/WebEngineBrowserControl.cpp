// The web pane's engine: Qt WebEngine, built as a module of its own that the program loads when the pane is
// first shown. Linking Qt WebEngine into the program costs a user who never opens the pane tens of MiB at
// start (the library sets up OpenGL when it loads), so nothing else in the program includes its headers.

#include "web/BrowserControl.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QOpenGLContext>
#include <QPointer>
#include <QVBoxLayout>
#include <QWebEngineHistory>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>
#include <QWebEngineView>
#include <qtwebenginecoreglobal.h>

namespace nim {

namespace {

/// Clip text too large for a data: address is served from this scheme to the clip profile only.
constexpr char kClipScheme[] = "nimbrelle-clip";
/// setHtml() turns the text into a percent-encoded data: address, which the engine refuses above 2 MB.
constexpr qsizetype kDataUrlLimit = 2 * 1024 * 1024 - 1024;

/// Pages of the pane's own browsing: nothing of their own pops up (no script dialogs).
class BrowsePage : public QWebEnginePage
{
public:
    using QWebEnginePage::QWebEnginePage;

protected:
    void javaScriptAlert(const QUrl &, const QString &) override {}
    bool javaScriptConfirm(const QUrl &, const QString &) override { return false; }
    bool javaScriptPrompt(const QUrl &, const QString &, const QString &, QString *) override { return false; }
};

/// The page that shows clip text. The text is untrusted: only the load the program starts is let through;
/// a link the user clicks is reported and not followed, and anything else the page tries (redirects, form
/// posts) goes nowhere.
class ClipHtmlPage : public QWebEnginePage
{
public:
    ClipHtmlPage(QWebEngineProfile *profile, std::function<void(const QUrl &)> linkClicked, QObject *parent)
        : QWebEnginePage(profile, parent)
        , m_linkClicked(std::move(linkClicked))
    {}

    /// Lets the next main-frame load through: the one the program starts.
    void expectLoad() { m_expectLoad = true; }

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override
    {
        if (type == NavigationTypeLinkClicked) {
            if (m_linkClicked)
                m_linkClicked(url);
            return false;
        }
        if (!isMainFrame)
            return type != NavigationTypeRedirect && url.scheme() != u"file";
        // Our own scheme serves only the text being shown.
        if (url.scheme() == QLatin1String(kClipScheme) && type != NavigationTypeRedirect)
            return true;
        if (!m_expectLoad)
            return false;
        m_expectLoad = false;
        return true;
    }
    void javaScriptAlert(const QUrl &, const QString &) override {}
    bool javaScriptConfirm(const QUrl &, const QString &) override { return false; }
    bool javaScriptPrompt(const QUrl &, const QString &, const QString &, QString *) override { return false; }
    QWebEnginePage *createWindow(WebWindowType) override { return nullptr; }

private:
    std::function<void(const QUrl &)> m_linkClicked;
    bool m_expectLoad = false;
};

/// Serves the one clip text being shown.
class ClipSchemeHandler : public QWebEngineUrlSchemeHandler
{
public:
    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;

    /// Replaces the text served and returns the address that serves it.
    QUrl serve(const QByteArray &html)
    {
        m_html = html;
        ++m_serial;
        QUrl url;
        url.setScheme(QString::fromLatin1(kClipScheme));
        url.setPath(QStringLiteral("clip-%1.html").arg(m_serial));
        m_url = url;
        return url;
    }

    void requestStarted(QWebEngineUrlRequestJob *job) override
    {
        if (job->requestUrl().path() != m_url.path()) {
            job->fail(QWebEngineUrlRequestJob::UrlNotFound);
            return;
        }
        auto *buffer = new QBuffer(job);
        buffer->setData(m_html);
        buffer->open(QIODevice::ReadOnly);
        job->reply(QByteArrayLiteral("text/html;charset=utf-8"), buffer);
    }

private:
    QByteArray m_html;
    QUrl m_url;
    int m_serial = 0;
};

class WebEngineBrowserControl : public BrowserControl
{
public:
    WebEngineBrowserControl(QWidget *parent, Events events);
    ~WebEngineBrowserControl() override;

    QWidget *widget() override { return m_view; }
    void navigate(const QUrl &address) override;
    void showClipHtml(const QString &html) override;
    void back() override { m_view->back(); }
    void forward() override { m_view->forward(); }
    void stop() override { m_view->stop(); }
    void reload() override { m_view->reload(); }
    QUrl currentAddress() const override { return m_view->page()->url(); }
    QString title() const override { return m_view->page()->title(); }
    QString selectedText() const override { return m_view->page()->selectedText(); }
    void copySelection() override { m_view->page()->triggerAction(QWebEnginePage::Copy); }
    void selectAll() override { m_view->page()->triggerAction(QWebEnginePage::SelectAll); }
    bool busy() const override { return m_loading; }
    QString engineVersion() const override
    {
        return QCoreApplication::translate("WebPane", "Chromium %1 (Qt WebEngine %2)")
            .arg(QString::fromLatin1(qWebEngineChromiumVersion()), QString::fromLatin1(qWebEngineVersion()));
    }

private:
    void usePage(QWebEnginePage *page);

    Events m_events;
    QPointer<QWebEngineView> m_view;
    QWebEngineProfile *m_clipProfile = nullptr;
    ClipSchemeHandler *m_clipScheme = nullptr;
    BrowsePage *m_browsePage = nullptr;
    ClipHtmlPage *m_clipPage = nullptr;
    bool m_loading = false;
};

WebEngineBrowserControl::WebEngineBrowserControl(QWidget *parent, Events events)
    : m_events(std::move(events))
{
    m_view = new QWebEngineView(parent);
    m_view->setObjectName(QStringLiteral("WebBrowser1"));
    m_view->setContextMenuPolicy(Qt::NoContextMenu);

    // The pane's own browsing: the engine's default profile and settings.
    m_browsePage = new BrowsePage(QWebEngineProfile::defaultProfile());

    // Clip text gets a profile of its own, kept in memory only, without scripts and local files.
    m_clipProfile = new QWebEngineProfile;
    QWebEngineSettings *settings = m_clipProfile->settings();
    settings->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    settings->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    settings->setAttribute(QWebEngineSettings::LocalStorageEnabled, false);
    settings->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    m_clipScheme = new ClipSchemeHandler(m_clipProfile);
    m_clipProfile->installUrlSchemeHandler(kClipScheme, m_clipScheme);
    m_clipPage = new ClipHtmlPage(
        m_clipProfile,
        [this](const QUrl &url) {
            if (m_events.clipLinkClicked)
                m_events.clipLinkClicked(url);
        },
        nullptr);

    for (QWebEnginePage *page :
         {static_cast<QWebEnginePage *>(m_browsePage), static_cast<QWebEnginePage *>(m_clipPage)}) {
        QObject::connect(page, &QWebEnginePage::linkHovered, m_view, [this](const QString &url) {
            if (m_events.statusTextChanged)
                m_events.statusTextChanged(url);
        });
        QObject::connect(page, &QWebEnginePage::loadStarted, m_view, [this] { m_loading = true; });
    }
    QObject::connect(m_browsePage, &QWebEnginePage::loadFinished, m_view, [this](bool ok) {
        m_loading = false;
        if (m_events.statusTextChanged)
            m_events.statusTextChanged(ok ? QCoreApplication::translate("WebPane", "Done")
                                          : QCoreApplication::translate("WebPane", "The page could not be loaded"));
        if (ok && m_events.navigationComplete)
            m_events.navigationComplete(m_browsePage->url());
    });
    QObject::connect(m_clipPage, &QWebEnginePage::loadFinished, m_view, [this](bool ok) {
        m_loading = false;
        if (m_events.clipHtmlLoaded)
            m_events.clipHtmlLoaded(ok);
    });
    m_view->setPage(m_browsePage);
}

WebEngineBrowserControl::~WebEngineBrowserControl()
{
    // The view goes first, then the pages, then the profile they use (the engine warns about any other order).
    delete m_view;
    delete m_clipPage;
    delete m_browsePage;
    delete m_clipProfile;
}

void WebEngineBrowserControl::usePage(QWebEnginePage *page)
{
    if (m_view->page() != page)
        m_view->setPage(page);
}

void WebEngineBrowserControl::navigate(const QUrl &address)
{
    usePage(m_browsePage);
    m_browsePage->load(address);
}

void WebEngineBrowserControl::showClipHtml(const QString &html)
{
    usePage(m_clipPage);
    m_clipPage->expectLoad();
    const QByteArray bytes = html.toUtf8();
    if (bytes.toPercentEncoding().size() < kDataUrlLimit)
        m_clipPage->setHtml(html);
    else
        m_clipPage->load(m_clipScheme->serve(bytes));
}

} // namespace

} // namespace nim

// Qt's setter of the application's shared OpenGL context (exported by Qt GUI, declared in its private headers).
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext *context);

extern "C" Q_DECL_EXPORT nim::BrowserControl *nimCreateBrowserControl(QWidget *parent,
                                                                      nim::BrowserControl::Events events)
{
    // Qt WebEngine 6.4 reads the application's shared OpenGL context when it starts and crashes when there is
    // none. The application makes one at start only when told so before it exists (Qt::AA_ShareOpenGLContexts),
    // which loads OpenGL for every user; so it is made here, when the pane first needs the engine, as the
    // application would have made it.
    if (!QOpenGLContext::globalShareContext()) {
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
        auto *context = new QOpenGLContext(QCoreApplication::instance());
        context->setFormat(QSurfaceFormat::defaultFormat());
        context->create();
        qt_gl_set_global_share_context(context);
    }
    // Schemes must be known before the engine starts, which is when the first profile is made.
    static const bool registered = [] {
        QWebEngineUrlScheme scheme(nim::kClipScheme);
        scheme.setSyntax(QWebEngineUrlScheme::Syntax::Path);
        QWebEngineUrlScheme::registerScheme(scheme);
        return true;
    }();
    Q_UNUSED(registered);
    return new nim::WebEngineBrowserControl(parent, std::move(events));
}
