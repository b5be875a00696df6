#pragma once

#include "views/Commands.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QTreeView;
class QWidget;
class QTreeWidgetItem;

namespace nim {

class ClipStore;
class Settings;
class TfrmCategoryName;
class TfrmCatProps;

/// The category tree of the main window: the categories as a tree with the top node "Nimbrelle", the
/// default category and Trash; its commands, its saved state and drops of clips from the list.
class CategoryTree : public QObject
{
    Q_OBJECT

public:
    CategoryTree(ClipStore &store, Settings &settings, QWidget *parentWidget);
    ~CategoryTree() override;

    /// The tree control, for the main window's layout (object name "etCategories").
    QWidget *widget() const;

    /// Start-up and refresh: the default/Trash bootstrap, the tree from its saved state or the rows, the
    /// first-run welcome clip. Selects the default category (which loads the list).
    void BuildCategoryTree();
    /// Writes the whole tree into CATS.
    void SaveCategoryTree();
    /// Sets the enabled state and check mark of the category commands for the focused node.
    void UpdateCategoryCommands();

    qint64 DefaultCategoryId() const;
    qint64 TrashCategoryId() const;
    /// The category whose clips the list shows; 0 for the top node.
    qint64 ShownCategoryId() const;
    QString ShownCategoryName() const;
    /// Selects the node of a category (the list then loads it).
    void selectCategory(qint64 categoryId);
    /// Makes a category the default one (setting, node markers, saved tree); the top node, Trash and unknown
    /// ids are refused with false.
    bool setDefaultCategory(qint64 categoryId);
    /// The top node of the tree, for tools that show a copy of it; null before the tree is built.
    QTreeWidgetItem *topNode() const;
    /// A category created elsewhere (the rule editor): adds its node under its parent and saves the tree.
    void addCategory(qint64 categoryId, qint64 parentId, const QString &name);
    /// Set by the main window when shutting down or while the search dialog is open: selection does nothing.
    void setModalBusy(bool busy);

    /// Replaces the tree by the saved state in CATS; false (tree unchanged) when there is none or it cannot
    /// be read.
    bool LoadCategoryTree();
    /// Whether the category `draggedId` may be dropped onto the node of `targetId`.
    bool canMoveCategory(qint64 draggedId, qint64 targetId) const;
    /// Moves a category with its sub-categories under another node, as a drop does; false when refused.
    bool moveCategory(qint64 draggedId, qint64 targetId);
    /// Whether clips dragged from the list may be dropped onto the node of `targetId`.
    bool canDropClips(qint64 targetId) const;
    /// Files clips under the category of `targetId`, as a drop from the list does; false when refused.
    bool dropClips(const QList<qint64> &clipIds, qint64 targetId);
    /// The category ids of the tree in display order (depth first from the top node, which is 0).
    QList<qint64> categoryIdsInTreeOrder() const;

    /// Runs the category name dialog; true when it closed with OK. exec() unless replaced.
    void setNameDialogRunner(std::function<bool(TfrmCategoryName &)> runner);
    /// Runs the category properties dialog; true when it closed with OK. exec() unless replaced.
    void setPropertiesDialogRunner(std::function<bool(TfrmCatProps &)> runner);

    // Commands of the tree, its popup and the Categories menu.
    void SetasDefault1Click();
    void CategoryProperties1Click();
    void NewCategory1Click();
    void RenameCategory1Click();
    void DeleteCategory1Click();
    void EmptyTrash1Click();
    void BackupDatabase1Click();
    void PackDatabase1Click();

signals:
    /// The focused category changed: the list shows `categoryId` (0: the top node, an empty list).
    void categorySelected(qint64 categoryId, const QString &name);
    /// Clips dragged from the list were dropped on a category; they have been moved already.
    void clipsMoved(const QList<qint64> &clipIds, qint64 categoryId);
    /// The tree received the focus: the viewer saves pending edits first.
    void focusEntered();
    /// A command of the tree was enabled or disabled.
    void commandEnabledChanged(nim::Command command, bool enabled);
    /// The check mark of a command of the tree changed.
    void commandCheckedChanged(nim::Command command, bool checked);
    /// Whether Trash holds clips (Empty Trash command and button).
    void trashStateChanged(bool hasClips);
    /// Another category became the default (new clips go there).
    void defaultCategoryChanged(qint64 categoryId);
    /// Text for the status bar's hint panel while the tree is busy; empty: put the previous text back.
    void statusHintChanged(const QString &text);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace nim
