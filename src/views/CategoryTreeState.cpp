#include "views/CategoryTreeState.h"
#include "views/CategoryNode.h"

#include <QDataStream>
#include <QIODevice>
#include <QList>
#include <QTreeWidget>

#include <memory>
#include <vector>

namespace nim {

namespace {

constexpr quint32 kMagic = 0x4E43'5452; // "NCTR"
constexpr quint16 kVersion = 1;
constexpr QDataStream::Version kStreamVersion = QDataStream::Qt_6_0;

struct SavedNode
{
    QTreeWidgetItem *node;
    bool expanded;
};

void writeNode(QDataStream &out, const QTreeWidgetItem *node)
{
    out << node->text(catnode::kCaptionColumn) << node->text(catnode::kIdColumn) << node->text(catnode::kParentColumn)
        << qint64(catnode::tag(node)) << qint32(catnode::image(node)) << node->isExpanded()
        << quint32(node->childCount());
    for (int i = 0; i < node->childCount(); ++i)
        writeNode(out, node->child(i));
}

} // namespace

QByteArray CategoryTreeState::save(const QTreeWidget &tree)
{
    QByteArray blob;
    QDataStream out(&blob, QIODevice::WriteOnly);
    out.setVersion(kStreamVersion);
    quint32 count = 0;
    QList<const QTreeWidgetItem *> pending;
    for (int i = 0; i < tree.topLevelItemCount(); ++i)
        pending.append(tree.topLevelItem(i));
    while (!pending.isEmpty()) {
        const QTreeWidgetItem *node = pending.takeLast();
        ++count;
        for (int i = 0; i < node->childCount(); ++i)
            pending.append(node->child(i));
    }
    out << kMagic << kVersion << count << quint32(tree.topLevelItemCount());
    for (int i = 0; i < tree.topLevelItemCount(); ++i)
        writeNode(out, tree.topLevelItem(i));
    return blob;
}

bool CategoryTreeState::load(QTreeWidget &tree, const QByteArray &blob)
{
    QDataStream in(blob);
    in.setVersion(kStreamVersion);
    quint32 magic = 0;
    quint16 version = 0;
    quint32 count = 0;
    quint32 topCount = 0;
    in >> magic >> version >> count >> topCount;
    if (in.status() != QDataStream::Ok || magic != kMagic || version != kVersion || count == 0 || topCount == 0 ||
        topCount > count || count > quint32(blob.size()))
        return false;

    // Nodes are read into detached items first, so that a blob that breaks off leaves the tree as it was.
    std::vector<std::unique_ptr<QTreeWidgetItem>> tops;
    std::vector<SavedNode> expandedStates;
    expandedStates.reserve(count);
    struct Open
    {
        QTreeWidgetItem *node;
        quint32 childrenLeft;
    };
    std::vector<Open> open;
    quint32 read = 0;
    quint32 topsLeft = topCount;
    while (topsLeft > 0 || !open.empty()) {
        if (read == count)
            return false;
        QString caption;
        QString idText;
        QString parentText;
        qint64 tag = 0;
        qint32 image = 0;
        bool expanded = false;
        quint32 children = 0;
        in >> caption >> idText >> parentText >> tag >> image >> expanded >> children;
        if (in.status() != QDataStream::Ok || children > count - read - 1)
            return false;
        QTreeWidgetItem *node = catnode::make(caption, idText, parentText, tag, image);
        ++read;
        if (open.empty()) {
            tops.emplace_back(node);
            --topsLeft;
        } else {
            open.back().node->addChild(node);
            --open.back().childrenLeft;
        }
        expandedStates.push_back({node, expanded});
        if (children > 0)
            open.push_back({node, children});
        while (!open.empty() && open.back().childrenLeft == 0)
            open.pop_back();
    }
    if (read != count || !in.atEnd())
        return false;

    tree.clear();
    for (std::unique_ptr<QTreeWidgetItem> &top : tops)
        tree.addTopLevelItem(top.release());
    for (const SavedNode &saved : expandedStates)
        saved.node->setExpanded(saved.expanded);
    return true;
}

} // namespace nim
