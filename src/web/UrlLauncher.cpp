#include "web/UrlLauncher.h"

#include <QCoreApplication>

namespace nim {

QUrl launchableUrl(const QString &address)
{
    const QString trimmed = address.trimmed();
    if (trimmed.isEmpty())
        return {};
    const QUrl url = QUrl::fromUserInput(trimmed);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != u"http" && scheme != u"https" && scheme != u"ftp" && scheme != u"mailto"))
        return {};
    return url;
}

UrlLauncher::UrlLauncher(Hooks hooks)
    : m_hooks(std::move(hooks))
{}

void UrlLauncher::LaunchURL(const QString &address, int urlLaunch)
{
    launch(address, urlLaunch, true);
}

void UrlLauncher::launchOnSelect(const QString &address, int urlLaunch)
{
    launch(address, urlLaunch, false);
}

void UrlLauncher::launch(const QString &address, int urlLaunch, bool switchTab)
{
    const QUrl url = launchableUrl(address);
    if (url.isEmpty()) {
        if (m_hooks.tell)
            m_hooks.tell(QCoreApplication::translate("nim::TfrmMain", "Only web and mail addresses can be opened:\n%1")
                             .arg(address));
        return;
    }
    if (urlLaunch == 1 && m_hooks.showInPane && url.scheme().toLower() != u"mailto") {
        m_hooks.showInPane(url, switchTab);
        return;
    }
    const bool opened = m_hooks.openExternally && m_hooks.openExternally(url);
    if (!opened && m_hooks.tell)
        m_hooks.tell(QCoreApplication::translate("UrlLauncher", "No program could be started to open %1")
                         .arg(url.toDisplayString()));
}

} // namespace nim
