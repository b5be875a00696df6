#pragma once

#include <QByteArray>

class QTreeWidget;

namespace nim {

/// The saved form of the whole category tree (kept in CATS): every node depth first from the top node with
/// its caption, id and parent texts, tag, marker image, expanded state and number of children.
class CategoryTreeState
{
public:
    /// The tree as bytes.
    static QByteArray save(const QTreeWidget &tree);
    /// Replaces every node of `tree` by the nodes of `blob`. A blob that is damaged, of another format or
    /// version, or holds no node leaves the tree unchanged and returns false.
    static bool load(QTreeWidget &tree, const QByteArray &blob);
};

} // namespace nim
