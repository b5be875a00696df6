#pragma once

#include <QString>
#include <QtGlobal>

class QTreeWidgetItem;

namespace nim::catnode {

/// Marker images of the tree's nodes.
enum Image : int
{
    kOrdinary = 0,
    kDefault = 2,
    kTrash = 3,
    kTop = 15
};

/// Columns of the tree: the caption, then the id and the parent id as decimal text (hidden).
enum Column : int
{
    kCaptionColumn = 0,
    kIdColumn = 1,
    kParentColumn = 2
};

/// A detached node with every field set.
QTreeWidgetItem *make(const QString &caption, const QString &idText, const QString &parentText, qint64 tag, int image);
/// The category id the node stands for; 0 for the top node.
qint64 tag(const QTreeWidgetItem *node);
/// The node's marker image index.
int image(const QTreeWidgetItem *node);
/// Sets the marker image and how the node looks with it (icon, bold for the default category).
void setImage(QTreeWidgetItem *node, int image);
/// Ordinary nodes can be dragged; the top node and Trash stay where they are.
void setDraggable(QTreeWidgetItem *node, bool draggable);

} // namespace nim::catnode
