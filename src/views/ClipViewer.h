#pragma once

#include "tools/ClipPane.h"
#include "views/Commands.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QFont;
class QPoint;
class QWidget;

namespace nim {

class ClipStore;
class Clipboard;
class Settings;
class SpellCheckDialog;

/// The lower right pane of the main window: the tabs "Clip" and "Comments" (and "Web Browser" when a web
/// pane exists) with the text viewer and editor and its toolbar, the picture viewer and the comments memo.
class ClipViewer : public QObject, public ClipPane
{
    Q_OBJECT

public:
    ClipViewer(ClipStore &store, Settings &settings, QWidget *parentWidget);
    ~ClipViewer() override;

    /// The tab control, for the main window's layout (object name "tc1").
    QWidget *widget() const;

    /// Shows a clip by its type (0: nothing). Pending edits of the clip shown before are saved first.
    void ShowSelectedClip(qint64 clipId);
    /// Saves pending edits of the shown clip in its own form, and the comments.
    void SaveClipEdits();
    /// The clip shown, or 0.
    qint64 shownClipId() const;
    /// True while the text viewer is the visible page (Clip Font is enabled only then).
    bool textViewerVisible() const;
    /// True while the rest of a long text is still being read into the editor (it is read-only until then).
    bool textLoading() const;

    // Commands of the viewer, its toolbar, its popup and the menus.
    void mnuSaveClick();
    void mnuUndoClick();
    void mnuPasteClick();
    void mnuClipFontClick();
    void mnuToggleClipClick();
    void mnuFullPaneClick();
    void WordWrap1Click(bool on);
    void mnuSpellCheckClick();
    /// Starts reading the spelling dictionary in the background (once); Spell Check waits for it.
    void loadSpelling();

    /// The clipboard that paste reads (its last snapshot, never a blocking read) and cut and copy write.
    void setClipboard(Clipboard *clipboard);
    /// The viewer popup's Copy: the editor's selected text, or the shown picture. False when there is
    /// neither (the caller then copies the whole clip).
    bool copyFromViewer();
    /// Cut in the editor: its selected text goes to the clipboard. False when no text is selected there.
    bool cutFromViewer();
    /// True while the input focus is in the viewer (the editor, the picture or the comments).
    bool hasFocus() const;
    /// True while full pane view is on.
    bool fullPaneActive() const;
    /// Adds the "Web Browser" tab holding the web pane; `copySelection` copies the pane's selection.
    void setWebPage(QWidget *page, std::function<void()> copySelection);
    /// Brings the "Web Browser" tab to the front (when there is one).
    void showWebTab();
    /// True while the "Web Browser" tab is in front.
    bool webTabShowing() const;
    /// True while the picture viewer is the visible page.
    bool imageViewerVisible() const;
    /// Lays the shown picture out again for the view's size (after the window or a splitter changed size).
    void FitImageToView();

    // What the clip tools (transforms, find and replace, printing) use.
    QTextEdit &textEditor() override;
    void showClipTab() override;
    Page visiblePage() const override;
    QString commentsText() const override;
    QImage shownPicture() const override;
    QWidget *window() const override;

    // Seams for modal dialogs, replaceable by tests (message boxes go through MessageBoxes).
    /// Asks for a font (default: the font dialog); empty when cancelled.
    void setFontChooser(std::function<std::optional<QFont>(const QFont &)> chooser);
    /// Runs the spell-check dialog once it has found the first word (default: exec()).
    void setSpellDialogRunner(std::function<void(SpellCheckDialog &)> runner);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    /// The shown clip's stored row changed (content, size or notes): the list reads its row again.
    void clipSaved(qint64 clipId);
    /// Full pane view asks the main window to hide or restore the tree and the list.
    void fullPaneChanged(bool on);
    /// A command that needs text, a picture or the visible editor became available or not.
    void commandEnabledChanged(nim::Command command, bool enabled);
    /// The popup menu of the viewer is asked for at a global position.
    void contextMenuRequested(const QPoint &globalPos);
    /// A web address in the editor was clicked: open it.
    void urlLaunchRequested(const QString &url);
    /// The editor toolbar's "Print Clip" was pressed.
    void printRequested();

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace nim
