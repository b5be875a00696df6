#include "views/CategoryTreeWidget.h"
#include "views/CategoryNode.h"

#include <QDrag>
#include <QDropEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>

namespace nim {

namespace {

QString categoryMime()
{
    return QString::fromLatin1(CategoryTreeWidget::kCategoryMimeType);
}

QString clipMime()
{
    return QString::fromLatin1(CategoryTreeWidget::kClipMimeType);
}

} // namespace

CategoryTreeWidget::CategoryTreeWidget(QWidget *parent)
    : QTreeWidget(parent)
{
    setObjectName(QStringLiteral("etCategories"));
    setColumnCount(3);
    setHeaderLabels({tr("Categories"), tr("ID"), tr("Parent")});
    header()->setStretchLastSection(false);
    header()->resizeSection(catnode::kCaptionColumn, 180);
    // The two id columns only carry data.
    setColumnHidden(catnode::kIdColumn, true);
    setColumnHidden(catnode::kParentColumn, true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setDragEnabled(true);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDragDropOverwriteMode(true);
    setDropIndicatorShown(true);
    setAutoExpandDelay(500);
    setMouseTracking(true);
    setUniformRowHeights(true);
}

QList<qint64> CategoryTreeWidget::clipIds(const QMimeData *data)
{
    QList<qint64> ids;
    if (!data || !data->hasFormat(clipMime()))
        return ids;
    const QList<QByteArray> lines = data->data(clipMime()).split('\n');
    for (const QByteArray &line : lines) {
        bool ok = false;
        const qint64 id = line.trimmed().toLongLong(&ok);
        if (ok && id > 0)
            ids.append(id);
    }
    return ids;
}

QStringList CategoryTreeWidget::mimeTypes() const
{
    return {categoryMime(), clipMime()};
}

Qt::DropActions CategoryTreeWidget::supportedDropActions() const
{
    return Qt::MoveAction;
}

QTreeWidgetItem *CategoryTreeWidget::draggedCategory(const QMimeData *data) const
{
    // The dragged category is always the focused node; a drag naming another one is stale.
    QTreeWidgetItem *focused = currentItem();
    if (!data || !focused || !data->hasFormat(categoryMime()) || selectedItems().size() != 1)
        return nullptr;
    bool ok = false;
    const qint64 id = data->data(categoryMime()).trimmed().toLongLong(&ok);
    return ok && id == catnode::tag(focused) ? focused : nullptr;
}

bool CategoryTreeWidget::acceptable(const QDropEvent *event, QTreeWidgetItem **target) const
{
    *target = itemAt(event->position().toPoint());
    if (!*target)
        return false;
    const QMimeData *data = event->mimeData();
    if (QTreeWidgetItem *dragged = draggedCategory(data))
        return m_rules.canMoveCategory && m_rules.canMoveCategory(dragged, *target);
    if (!clipIds(data).isEmpty())
        return m_rules.canDropClips && m_rules.canDropClips(*target);
    return false;
}

void CategoryTreeWidget::startDrag(Qt::DropActions supportedActions)
{
    QTreeWidgetItem *node = currentItem();
    if (!node || !(node->flags() & Qt::ItemIsDragEnabled) || !(supportedActions & Qt::MoveAction))
        return;
    auto *data = new QMimeData;
    data->setData(categoryMime(), QByteArray::number(catnode::tag(node)));
    auto *drag = new QDrag(this);
    drag->setMimeData(data);
    drag->setPixmap(node->icon(catnode::kCaptionColumn).pixmap(16, 16));
    // The drop moves the node itself; nothing is removed here afterwards.
    drag->exec(Qt::MoveAction, Qt::MoveAction);
    endDrag();
}

void CategoryTreeWidget::dragEnterEvent(QDragEnterEvent *event)
{
    const QMimeData *data = event->mimeData();
    if (!draggedCategory(data) && clipIds(data).isEmpty()) {
        event->ignore();
        return;
    }
    emit dragStateChanged(true);
    QTreeWidget::dragEnterEvent(event);
    event->acceptProposedAction();
}

void CategoryTreeWidget::dragMoveEvent(QDragMoveEvent *event)
{
    // The base class scrolls near the edges, expands a collapsed node after a pause and places the indicator.
    QTreeWidget::dragMoveEvent(event);
    QTreeWidgetItem *target = nullptr;
    if (acceptable(event, &target)) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void CategoryTreeWidget::dragLeaveEvent(QDragLeaveEvent *event)
{
    QTreeWidget::dragLeaveEvent(event);
    emit dragStateChanged(false);
}

void CategoryTreeWidget::dropEvent(QDropEvent *event)
{
    QTreeWidgetItem *target = nullptr;
    if (acceptable(event, &target)) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
        if (QTreeWidgetItem *dragged = draggedCategory(event->mimeData())) {
            if (m_rules.moveCategory)
                m_rules.moveCategory(dragged, target);
        } else if (m_rules.dropClips) {
            m_rules.dropClips(clipIds(event->mimeData()), target);
        }
    } else {
        event->ignore();
    }
    endDrag();
}

void CategoryTreeWidget::endDrag()
{
    stopAutoScroll();
    setState(NoState);
    viewport()->update();
    emit dragStateChanged(false);
}

void CategoryTreeWidget::keyReleaseEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F2 && !event->isAutoRepeat()) {
        event->accept();
        emit renameRequested();
        return;
    }
    QTreeWidget::keyReleaseEvent(event);
}

void CategoryTreeWidget::focusInEvent(QFocusEvent *event)
{
    QTreeWidget::focusInEvent(event);
    emit focusEntered();
}

void CategoryTreeWidget::mouseMoveEvent(QMouseEvent *event)
{
    viewport()->setCursor(itemAt(event->position().toPoint()) ? Qt::PointingHandCursor : Qt::ArrowCursor);
    QTreeWidget::mouseMoveEvent(event);
}

void CategoryTreeWidget::wheelEvent(QWheelEvent *event)
{
    // The wheel over the tree is swallowed: it neither scrolls nor changes the selected category.
    event->accept();
}

} // namespace nim
