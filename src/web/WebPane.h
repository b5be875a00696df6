#pragma once

#include "web/BrowserControl.h"

#include <QUrl>
#include <QWidget>

#include <functional>
#include <memory>

class QAction;
class QComboBox;
class QLabel;
class QStackedLayout;
class QToolBar;

namespace nim {

/// The "Web Browser" tab: the web toolbar (launch clip address, back, forward, the address box, stop, refresh,
/// full view), the page and the status line. The engine is started when the tab is first shown, or when a
/// page must be shown in it, so that a user who never opens it pays nothing for it; until then the tab holds
/// an empty placeholder and remembers what it is to show.
class WebPane : public QWidget
{
    Q_OBJECT

public:
    using ControlFactory = std::function<BrowserControl *(QWidget *parent, BrowserControl::Events events)>;

    /// `factory` starts the engine; an empty one means there is no engine (the pane is then not offered).
    explicit WebPane(ControlFactory factory, QWidget *parent = nullptr);
    ~WebPane() override;

    /// The engine module the program would load: NIMBRELLE_WEBENGINE_MODULE when set, else the module beside
    /// the program, else the installed one. Empty when none exists. Nothing is loaded.
    static QString engineModulePath();
    /// A factory that loads the module at `path` on first use. Empty for an empty path.
    static ControlFactory moduleFactory(const QString &path);

    /// The HTML that "View as HTML" shows: the comments when they mention HTML (in any letter case), else the
    /// clip's plain text.
    static QString htmlSource(const QString &comments, const QString &clipText);

    /// Whether an engine exists to start.
    bool available() const { return bool(m_factory); }
    /// Whether the engine has been started (it stays for the rest of the run).
    bool engineStarted() const { return m_control != nullptr; }
    /// The running engine, or null.
    BrowserControl *control() const { return m_control.get(); }

    /// Reads the address history of the data folder and writes the start page there when it is missing.
    void setDataDirectory(const QString &folder);
    /// Shows the start page (once the engine runs).
    void showStartPage();
    /// Browses to an address (once the engine runs).
    void navigate(const QUrl &address);
    /// Shows clip text as HTML, without scripts or local files (once the engine runs).
    void LoadHtmlIntoBrowser(const QString &html);
    /// The address shown; empty before the engine runs or when it cannot tell.
    QUrl currentAddress() const;
    /// The engine's version for the About box: what the running engine reports (with its Chromium version), or,
    /// before it runs, the Qt WebEngine version the program was built with; asking does not start it.
    QString engineVersion() const;
    /// Copies the page's selection (the viewer's Copy while the pane is in front).
    void copySelection();
    /// Deletes the history file and empties the address list.
    bool clearHistory();

    QComboBox *addressBox() const;
    QAction *launchLocalAction() const { return m_launchLocal; }
    /// The status line's text.
    QString statusText() const;
    /// Starts the engine now (normally the first show does).
    void startEngine();

signals:
    /// "Launch Clip URL" was pressed: show the selected clip's address in the pane.
    void launchLocalRequested();
    /// The web toolbar's full view button was pressed.
    void fullViewRequested();
    /// A link was clicked in a page shown from clip text; it is not followed in the pane.
    void clipLinkClicked(const QUrl &address);
    /// A page of the pane's own browsing finished loading (after the history took its address).
    void navigationCompleted(const QUrl &address);
    /// A page shown from clip text finished loading.
    void clipHtmlLoaded(bool ok);

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildToolbar();
    void navigateToBoxText();
    void addressTextEdited(const QString &text);
    void pageLoaded(const QUrl &address);
    void reloadAddressList();
    template <typename Work>
    void whenStarted(Work work);

    ControlFactory m_factory;
    std::unique_ptr<BrowserControl> m_control;
    std::function<void()> m_pending; ///< what to show once the engine runs
    bool m_startFailed = false;
    QString m_historyFile;
    QUrl m_startPage;

    QToolBar *m_toolbar = nullptr;
    QAction *m_launchLocal = nullptr;
    QComboBox *m_address = nullptr;
    QStackedLayout *m_pages = nullptr;
    QLabel *m_placeholder = nullptr;
    QLabel *m_status = nullptr;
};

} // namespace nim
