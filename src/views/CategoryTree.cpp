#include "views/CategoryTree.h"
#include "store/ClipStore.h"

#include <QTreeView>

namespace nim {

// Placeholder until the tree is written: an empty tree control over the special categories.
struct CategoryTree::Private
{
    ClipStore &store;
    QTreeView *view = nullptr;
    ClipStore::SpecialCategories ids;
};

CategoryTree::CategoryTree(ClipStore &store, Settings &, QWidget *parentWidget)
    : d(std::make_unique<Private>(Private{store, nullptr, {}}))
{
    d->view = new QTreeView(parentWidget);
    d->view->setObjectName(QStringLiteral("etCategories"));
}

CategoryTree::~CategoryTree() = default;

QWidget *CategoryTree::widget() const
{
    return d->view;
}

void CategoryTree::BuildCategoryTree()
{
    d->ids = d->store.bootstrapCategories();
}
void CategoryTree::SaveCategoryTree()
{}
void CategoryTree::UpdateCategoryCommands()
{}
qint64 CategoryTree::DefaultCategoryId() const
{
    return d->ids.defaultId;
}
qint64 CategoryTree::TrashCategoryId() const
{
    return d->ids.trashId;
}
qint64 CategoryTree::ShownCategoryId() const
{
    return d->ids.defaultId;
}
QString CategoryTree::ShownCategoryName() const
{
    return {};
}
void CategoryTree::selectCategory(qint64)
{}
void CategoryTree::addCategory(qint64, qint64, const QString &)
{}
void CategoryTree::setModalBusy(bool)
{}
void CategoryTree::SetasDefault1Click()
{}
void CategoryTree::CategoryProperties1Click()
{}
void CategoryTree::NewCategory1Click()
{}
void CategoryTree::RenameCategory1Click()
{}
void CategoryTree::DeleteCategory1Click()
{}
void CategoryTree::EmptyTrash1Click()
{}
void CategoryTree::BackupDatabase1Click()
{}
void CategoryTree::PackDatabase1Click()
{}

} // namespace nim
