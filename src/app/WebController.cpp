#include "app/WebController.h"
#include "Version.h"
#include "app/CommandActions.h"
#include "app/Session.h"
#include "store/Settings.h"
#include "uikit/ErrorGuard.h"
#include "uikit/MessageBoxes.h"
#include "views/ClipList.h"
#include "views/ClipViewer.h"
#include "web/UrlLauncher.h"
#include "web/WebPane.h"

#include <QAction>
#include <QDesktopServices>
#include <QTextEdit>
#include <QUrl>

namespace nim {

WebController::WebController(Session &session, ClipList &list, ClipViewer &viewer, CommandActions &commands,
                             QWidget &window)
    : QObject(&window)
    , m_session(session)
    , m_list(list)
    , m_viewer(viewer)
    , m_commands(commands)
    , m_window(window)
{
    // The pane loads the engine module when it is first shown.
    if (const WebPane::ControlFactory &factory = session.webEngine()) {
        m_pane = new WebPane(factory, viewer.widget());
        viewer.setWebPage(m_pane, [this] { m_pane->copySelection(); });
        list.setWebPaneAvailable(true);
    }
    UrlLauncher::Hooks hooks;
    hooks.openExternally = [](const QUrl &url) {
        return QDesktopServices::openUrl(url);
    };
    hooks.tell = [this](const QString &message) {
        MessageBoxes::current().information(&m_window, QString::fromLatin1(kProgramName), message);
    };
    if (m_pane) {
        hooks.showInPane = [this](const QUrl &url, bool switchTab) {
            m_pane->navigate(url);
            if (switchTab)
                m_viewer.showWebTab();
        };
    }
    m_launcher = std::make_unique<UrlLauncher>(std::move(hooks));
}

WebController::~WebController() = default;

void WebController::wire()
{
    // Selecting a clip opens its address while "Launch URL on Select" is checked.
    connect(&m_list, &ClipList::clipSelected, this, [this](qint64 clipId) {
        if (clipId == 0 || !m_commands.isChecked(Command::LaunchUrlOnSelect))
            return;
        const QString url = m_list.selectedUrl();
        if (!url.isEmpty())
            guard(&m_window, [this, url] { m_launcher->launchOnSelect(url, m_session.settings().urlLaunch()); });
    });
    if (!m_pane)
        return;
    connect(&m_list, &ClipList::commandEnabledChanged, this, [this](Command command, bool enabled) {
        if (command == Command::LaunchUrl)
            m_pane->launchLocalAction()->setEnabled(enabled);
    });
    connect(m_pane, &WebPane::launchLocalRequested, this, [this] { guard(&m_window, [this] { launchLocalClick(); }); });
    connect(m_pane, &WebPane::fullViewRequested, &m_viewer, &ClipViewer::mnuFullPaneClick);
    connect(m_pane, &WebPane::clipLinkClicked, this,
            [this](const QUrl &url) { guard(&m_window, [this, url] { launchUrl(url.toString()); }); });
}

void WebController::launchUrl(const QString &address)
{
    m_launcher->LaunchURL(address, m_session.settings().urlLaunch());
}

void WebController::mnuViewHTMLClick()
{
    m_pane->LoadHtmlIntoBrowser(WebPane::htmlSource(m_viewer.commentsText(), m_viewer.textEditor().toPlainText()));
    m_viewer.showWebTab();
}

void WebController::launchLocalClick()
{
    const QUrl url = launchableUrl(m_list.selectedUrl());
    if (!url.isEmpty())
        m_pane->navigate(url);
}

void WebController::setDataDirectory(const QString &folder)
{
    if (m_pane)
        m_pane->setDataDirectory(folder);
}

void WebController::clearHistory()
{
    if (m_pane)
        m_pane->clearHistory();
}

} // namespace nim
