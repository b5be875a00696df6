#include "views/CategoryNode.h"

#include <QApplication>
#include <QStyle>
#include <QTreeWidgetItem>

namespace nim::catnode {

namespace {

constexpr int kTagRole = Qt::UserRole;
constexpr int kImageRole = Qt::UserRole + 1;

QStyle::StandardPixmap pixmapFor(int image)
{
    switch (image) {
    case kDefault:
        return QStyle::SP_DirOpenIcon;
    case kTrash:
        return QStyle::SP_TrashIcon;
    case kTop:
        return QStyle::SP_ComputerIcon;
    default:
        return QStyle::SP_DirClosedIcon;
    }
}

} // namespace

QTreeWidgetItem *make(const QString &caption, const QString &idText, const QString &parentText, qint64 tag, int image)
{
    auto *node = new QTreeWidgetItem;
    node->setText(kCaptionColumn, caption);
    node->setText(kIdColumn, idText);
    node->setText(kParentColumn, parentText);
    node->setData(kCaptionColumn, kTagRole, tag);
    setImage(node, image);
    return node;
}

qint64 tag(const QTreeWidgetItem *node)
{
    return node ? node->data(kCaptionColumn, kTagRole).toLongLong() : 0;
}

int image(const QTreeWidgetItem *node)
{
    return node ? node->data(kCaptionColumn, kImageRole).toInt() : kOrdinary;
}

void setImage(QTreeWidgetItem *node, int image)
{
    node->setData(kCaptionColumn, kImageRole, image);
    node->setIcon(kCaptionColumn, QApplication::style()->standardIcon(pixmapFor(image)));
    QFont font = node->font(kCaptionColumn);
    font.setBold(image == kDefault);
    node->setFont(kCaptionColumn, font);
    setDraggable(node, image == kOrdinary || image == kDefault);
}

void setDraggable(QTreeWidgetItem *node, bool draggable)
{
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDropEnabled;
    if (draggable)
        flags |= Qt::ItemIsDragEnabled;
    node->setFlags(flags);
}

} // namespace nim::catnode
