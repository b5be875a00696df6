#pragma once

#include <QString>
#include <QUrl>

#include <functional>

namespace nim {

/// The address a clip's URL may be opened as: web and mail addresses only (anything else, file: or
/// javascript: among them, could read local files or start programs). Empty when refused.
QUrl launchableUrl(const QString &address);

/// The one place that decides where a web address opens: in the web pane or with the desktop's handler.
class UrlLauncher
{
public:
    struct Hooks
    {
        std::function<bool(const QUrl &)> openExternally;             ///< the desktop's handler; false on failure
        std::function<void(const QUrl &, bool switchTab)> showInPane; ///< browse in the pane
        std::function<void(const QString &message)> tell;             ///< a refusal or failure for the user
    };

    explicit UrlLauncher(Hooks hooks);

    /// Opens the address where `urlLaunch` says: 1 in the pane (brought to the front), else with the
    /// desktop's handler. Mail addresses always go to the desktop.
    void LaunchURL(const QString &address, int urlLaunch);
    /// The same for a clip just selected: the pane is not brought to the front.
    void launchOnSelect(const QString &address, int urlLaunch);

private:
    void launch(const QString &address, int urlLaunch, bool switchTab);

    Hooks m_hooks;
};

} // namespace nim
