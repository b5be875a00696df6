#pragma once

#include <QString>
#include <QUrl>

#include <functional>

class QWidget;

namespace nim {

/// The web engine behind the web pane, created inside the engine module when the pane is first shown. Not a
/// QObject: the module and the program each have their own copy of this header, and plain callbacks cross
/// that boundary safely.
class BrowserControl
{
public:
    /// What the engine reports. Every callback may be left empty.
    struct Events
    {
        std::function<void(const QString &text)> statusTextChanged;  ///< text for the pane's status line
        std::function<void(const QUrl &address)> navigationComplete; ///< a page of the pane's own browsing loaded
        std::function<void(const QUrl &address)> clipLinkClicked;    ///< a link in a page shown from clip text
        std::function<void(bool ok)> clipHtmlLoaded;                 ///< a page shown from clip text is up
    };

    virtual ~BrowserControl() = default;

    /// The view, to be put into the pane's layout.
    virtual QWidget *widget() = 0;
    /// Browses to an address the user asked for, with the engine's normal settings.
    virtual void navigate(const QUrl &address) = 0;
    /// Shows clip text as HTML: no scripts, no local files, links reported through clipLinkClicked and never
    /// followed in the pane.
    virtual void showClipHtml(const QString &html) = 0;
    virtual void back() = 0;
    virtual void forward() = 0;
    virtual void stop() = 0;
    virtual void reload() = 0;
    /// The address shown (empty when none).
    virtual QUrl currentAddress() const = 0;
    /// The title of the page shown.
    virtual QString title() const = 0;
    /// The selected text of the page shown.
    virtual QString selectedText() const = 0;
    /// Copies the page's selection to the clipboard as the engine does (text and HTML).
    virtual void copySelection() = 0;
    /// Selects all of the page.
    virtual void selectAll() = 0;
    /// True while a page loads.
    virtual bool busy() const = 0;
    /// The version of the Chromium the engine is built on and the engine's own, for the About box.
    virtual QString engineVersion() const = 0;
};

/// The engine module's one exported function (`nimCreateBrowserControl`): creates the control inside
/// `parent`. Null when the engine cannot start.
using CreateBrowserControlFunction = BrowserControl *(*)(QWidget *parent, BrowserControl::Events events);
inline constexpr char kCreateBrowserControlSymbol[] = "nimCreateBrowserControl";

} // namespace nim
