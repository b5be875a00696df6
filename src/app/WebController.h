#pragma once

#include <QObject>
#include <QString>

#include <memory>

class QWidget;

namespace nim {

class ClipList;
class ClipViewer;
class CommandActions;
class Session;
class UrlLauncher;
class WebPane;

/// The window's web side: the "Web Browser" tab (when the engine module is installed) and the opening of clip
/// addresses, in the pane or in the desktop's browser as the URLLaunch setting says.
class WebController : public QObject
{
    Q_OBJECT

public:
    /// Builds the pane into the viewer when the session found the engine module.
    WebController(Session &session, ClipList &list, ClipViewer &viewer, CommandActions &commands, QWidget &window);
    ~WebController() override;

    /// The "Web Browser" tab, or null when there is no web engine.
    WebPane *pane() const { return m_pane; }
    /// Opens an address as URLLaunch says.
    void launchUrl(const QString &address);
    /// View as HTML: the viewer's text rendered in the pane.
    void mnuViewHTMLClick();
    /// The selected clip's page in the pane, whatever URLLaunch says.
    void launchLocalClick();
    /// The pane keeps its history and start page in the data folder.
    void setDataDirectory(const QString &folder);
    /// Forgets the pane's history (the options' "Delete History").
    void clearHistory();
    /// Follows the clip list's selection and the pane's own requests; after the views are wired to each other.
    void wire();

private:
    Session &m_session;
    ClipList &m_list;
    ClipViewer &m_viewer;
    CommandActions &m_commands;
    QWidget &m_window;
    WebPane *m_pane = nullptr;
    std::unique_ptr<UrlLauncher> m_launcher;
};

} // namespace nim
