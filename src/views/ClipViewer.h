#pragma once

#include <QObject>
#include <QString>

class QWidget;

namespace nim {

class ClipStore;
class Settings;

/// The lower right pane of the main window: the tabs "Clip" and "Comments" (and "Web Browser" when a web
/// pane exists) with the text viewer and editor and its toolbar, the picture viewer and the comments memo.
class ClipViewer : public QObject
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

    // Commands of the viewer, its toolbar, its popup and the menus.
    void mnuSaveClick();
    void mnuUndoClick();
    void mnuPasteClick();
    void mnuClipFontClick();
    void mnuToggleClipClick();
    void mnuFullPaneClick();
    void WordWrap1Click(bool on);
    void mnuSpellCheckClick();

signals:
    /// The shown clip's stored row changed (content, size or notes): the list reads its row again.
    void clipSaved(qint64 clipId);
    /// Full pane view asks the main window to hide or restore the tree and the list.
    void fullPaneChanged(bool on);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace nim
