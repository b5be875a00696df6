#include "views/CategoryNode.h"

#include <QApplication>
#include <QPointer>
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

/// The marker icons, made once per application: the style builds a new icon on every call.
class IconCache : public QObject
{
public:
    using QObject::QObject;
    QIcon icons[4];
};

QIcon iconFor(int image)
{
    static QPointer<IconCache> cache;
    if (!cache) {
        cache = new IconCache(QCoreApplication::instance());
        const int images[4] = {kOrdinary, kDefault, kTrash, kTop};
        for (int i = 0; i < 4; ++i)
            cache->icons[i] = QApplication::style()->standardIcon(pixmapFor(images[i]));
    }
    switch (image) {
    case kDefault:
        return cache->icons[1];
    case kTrash:
        return cache->icons[2];
    case kTop:
        return cache->icons[3];
    default:
        return cache->icons[0];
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
    node->setIcon(kCaptionColumn, iconFor(image));
    // Only the default category carries a font of its own (bold over the tree's font).
    if (image == kDefault) {
        QFont font;
        font.setBold(true);
        node->setFont(kCaptionColumn, font);
    } else if (node->data(kCaptionColumn, Qt::FontRole).isValid()) {
        node->setData(kCaptionColumn, Qt::FontRole, QVariant());
    }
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
