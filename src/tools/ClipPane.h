#pragma once

#include <QImage>
#include <QString>

class QTextEdit;
class QWidget;

namespace nim {

/// What the clip tools need of the pane that shows the clip: its rich-text editor, which page it shows, the
/// comments and the picture. The main window's viewer is one.
class ClipPane
{
public:
    /// The page in front.
    enum class Page
    {
        Text,     ///< the rich-text editor ("Clip" tab, a text clip or none)
        Picture,  ///< the picture view ("Clip" tab, a picture clip)
        Comments, ///< the comments memo ("Comments" tab)
        Other     ///< anything else (a web page)
    };

    virtual ~ClipPane() = default;

    /// The rich-text editor of the "Clip" tab.
    virtual QTextEdit &textEditor() = 0;
    /// Brings the "Clip" tab to the front as a click on it would, and gives the editor the focus.
    virtual void showClipTab() = 0;
    /// The page in front.
    virtual Page visiblePage() const = 0;
    /// The text of the comments memo.
    virtual QString commentsText() const = 0;
    /// The picture the picture view holds (a null image when none).
    virtual QImage shownPicture() const = 0;
    /// The window the pane belongs to, as the parent of dialogs and messages.
    virtual QWidget *window() const = 0;
};

} // namespace nim
