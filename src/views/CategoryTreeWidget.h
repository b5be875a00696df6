#pragma once

#include <QList>
#include <QTreeWidget>

#include <functional>

class QMimeData;

namespace nim {

/// The tree control of the category pane: drags of categories within the tree, drops of clips from the clip
/// list, F2 to rename, the pointing hand over nodes, a wheel that does not scroll.
class CategoryTreeWidget : public QTreeWidget
{
    Q_OBJECT

public:
    /// A category being dragged within the tree carries its id as decimal text.
    static constexpr const char *kCategoryMimeType = "application/x-nimbrelle-category-id";
    /// Clips dragged from the clip list carry their ids as decimal text, one per line.
    static constexpr const char *kClipMimeType = "application/x-nimbrelle-clip-ids";

    /// What the tree asks of its controller while something is dragged over it.
    struct DropRules
    {
        std::function<bool(QTreeWidgetItem *dragged, QTreeWidgetItem *target)> canMoveCategory;
        std::function<void(QTreeWidgetItem *dragged, QTreeWidgetItem *target)> moveCategory;
        std::function<bool(QTreeWidgetItem *target)> canDropClips;
        std::function<void(const QList<qint64> &clipIds, QTreeWidgetItem *target)> dropClips;
    };

    explicit CategoryTreeWidget(QWidget *parent = nullptr);

    void setDropRules(DropRules rules) { m_rules = std::move(rules); }
    /// The clip ids of a drag from the clip list; empty when there are none.
    static QList<qint64> clipIds(const QMimeData *data);

signals:
    /// F2 was released in the tree.
    void renameRequested();
    /// The tree received the input focus.
    void focusEntered();
    /// Something is being dragged over the tree (true) or the drag is over (false).
    void dragStateChanged(bool dragging);

protected:
    QStringList mimeTypes() const override;
    Qt::DropActions supportedDropActions() const override;
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    /// Whether the drag may end on the node under `event`'s position; that node, or null.
    bool acceptable(const QDropEvent *event, QTreeWidgetItem **target) const;
    QTreeWidgetItem *draggedCategory(const QMimeData *data) const;
    void endDrag();

    DropRules m_rules;
};

} // namespace nim
