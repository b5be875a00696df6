#pragma once

#include <QDialog>
#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>

class QMenu;
class QTreeWidget;
class QTreeWidgetItem;

namespace nim {

class ClipStore;
class Desktop;
class PasteEngine;
class Settings;

/// The small category chooser of the tray menu: a copy of the category tree; a double click on a node
/// chooses its category and closes the window.
class TfrmMoveClip : public QDialog
{
    Q_OBJECT

public:
    enum class Mode
    {
        Move,   ///< "Move Last Clip to ..."
        Default ///< "Set Default Category"
    };

    /// Shows a copy of the tree under `top` (with its images); `tagOf` gives a node's category id.
    TfrmMoveClip(Mode mode, const QTreeWidgetItem *top, std::function<qint64(const QTreeWidgetItem *)> tagOf,
                 QWidget *parent = nullptr);

    Mode mode() const { return m_mode; }
    QTreeWidget *tree() const { return m_tree; }
    /// The category chosen by the double click; nothing while none was.
    std::optional<qint64> chosen() const { return m_chosen; }
    /// What a double click on `node` does.
    void etCategoriesDblClick(QTreeWidgetItem *node);

private:
    Mode m_mode;
    QTreeWidget *m_tree;
    std::function<qint64(const QTreeWidgetItem *)> m_tagOf;
    std::optional<qint64> m_chosen;
};

/// The clip tools of the tray menu: the menu of recent clips ("Copy Clip ..."), moving the last clip and
/// choosing the default category in the small tree.
class TrayClipTools : public QObject
{
    Q_OBJECT

public:
    /// Entries of the recent-clips menu before a new column starts.
    static constexpr int kColumnLength = 21;
    /// Characters of a clip's name shown in the recent-clips menu.
    static constexpr int kCaptionLength = 70;

    struct Hooks
    {
        std::function<const QTreeWidgetItem *()> categoryTop;
        std::function<qint64(const QTreeWidgetItem *)> tagOf;
        std::function<qint64()> selectedClipId; ///< the clip list's selected clip, or 0
        std::function<qint64()> trashCategoryId;
        std::function<void(qint64 clipId, qint64 categoryId)> moveClip; ///< files the clip, updates the list
        std::function<void(qint64 categoryId)> setDefaultCategory;
    };

    TrayClipTools(ClipStore &store, Settings &settings, PasteEngine &engine, Desktop &desktop, Hooks hooks,
                  QObject *parent = nullptr);
    ~TrayClipTools() override;

    /// "Copy Clip ...": the recent-clips menu, rebuilt and popped up at the mouse pointer.
    void ShowRecentClipsMenu();
    /// Rebuilds the recent-clips menu from the store: one item per clip, newest first (Trash included). False
    /// when the clips cannot be read: the menu is empty and failed() has told why.
    bool fillRecentClipsMenu();
    QMenu *recentClipsMenu() const { return m_popClips; }
    /// "Move Last Clip ..." and "Set Default Category": the chooser, once at a time.
    void MoveClip1Click();
    void mnuDefCatClick();
    /// Replaces the modal run of the chooser (default: exec()); tests answer through it.
    void setChooserRunner(std::function<void(TfrmMoveClip &)> runner) { m_runChooser = std::move(runner); }

signals:
    /// The clips could not be listed for the menu the user asked for: a message for them.
    void failed(const QString &message);

private:
    void runChooser(TfrmMoveClip::Mode mode);

    ClipStore &m_store;
    Settings &m_settings;
    PasteEngine &m_engine;
    Desktop &m_desktop;
    Hooks m_hooks;
    QMenu *m_popClips;
    std::function<void(TfrmMoveClip &)> m_runChooser;
    bool m_chooserOpen = false;
};

} // namespace nim
