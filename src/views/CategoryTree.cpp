#include "views/CategoryTree.h"
#include "Version.h"
#include "store/ClipDate.h"
#include "store/ClipStore.h"
#include "store/Maintenance.h"
#include "store/Settings.h"
#include "uikit/ErrorGuard.h"
#include "uikit/MessageBoxes.h"
#include "views/CategoryNode.h"
#include "views/CategoryTreeState.h"
#include "views/CategoryTreeWidget.h"
#include "views/TfrmCatProps.h"
#include "views/TfrmCategoryName.h"
#include "views/WelcomeClip.h"

#include <QApplication>
#include <QDateTime>
#include <QHash>
#include <QSet>

#include <optional>

namespace nim {

namespace {

/// The hourglass for as long as it lives.
class WaitCursor
{
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

/// Sets a flag for as long as it lives.
class ScopedFlag
{
public:
    explicit ScopedFlag(bool &flag)
        : m_flag(flag)
        , m_old(flag)
    {
        m_flag = true;
    }
    ~ScopedFlag() { m_flag = m_old; }
    ScopedFlag(const ScopedFlag &) = delete;
    ScopedFlag &operator=(const ScopedFlag &) = delete;

private:
    bool &m_flag;
    bool m_old;
};

void collectSubtree(QTreeWidgetItem *node, QList<QTreeWidgetItem *> &out)
{
    out.append(node);
    for (int i = 0; i < node->childCount(); ++i)
        collectSubtree(node->child(i), out);
}

} // namespace

struct CategoryTree::Private
{
    Private(CategoryTree &tree, ClipStore &clipStore, Settings &values)
        : q(tree)
        , store(clipStore)
        , settings(values)
    {}

    CategoryTree &q;
    ClipStore &store;
    Settings &settings;
    CategoryTreeWidget *view = nullptr;

    qint64 defaultId = 0;
    qint64 trashId = 0;
    std::optional<qint64> shownId;
    QString shownName;
    bool firstRun = false;
    bool modalBusy = false;
    bool dragInProgress = false;
    bool quiet = false; ///< the tree is being changed by code: selection changes are not the user's
    bool expandedOnStart = false;
    QHash<qint64, QTreeWidgetItem *> nodes; ///< every node by its tag, the top node under 0

    std::function<bool(TfrmCategoryName &)> runNameDialog;
    std::function<bool(TfrmCatProps &)> runPropsDialog;

    QWidget *window() const { return view->window(); }
    void inform(const QString &text) const
    {
        MessageBoxes::current().information(window(), QString::fromLatin1(kProgramName), text);
    }
    bool ask(const QString &text, MessageBoxes::Sign sign) const
    {
        return MessageBoxes::current().question(window(), QString::fromLatin1(kProgramName), text, sign);
    }

    QTreeWidgetItem *top() const { return nodes.value(0); }
    QTreeWidgetItem *node(qint64 tag) const { return nodes.value(tag); }
    bool isTrash(const QTreeWidgetItem *n) const { return n && trashId != 0 && catnode::tag(n) == trashId; }
    bool isTop(const QTreeWidgetItem *n) const { return n && n == top(); }
    void indexNodes();
    void remark(QTreeWidgetItem *n);
    QTreeWidgetItem *addNode(QTreeWidgetItem *parent, qint64 id, const QString &name);
    void appendChild(QTreeWidgetItem *parent, QTreeWidgetItem *child);
    void rebuildFromRows();
    bool repairLoadedTree(bool &changed);
    void createWelcomeClip();
    void nodeSelected(QTreeWidgetItem *n);
    std::optional<QString> askName(const QString &initial);
    void setEnabled(Command command, bool enabled) { emit q.commandEnabledChanged(command, enabled); }
    void trashChanged() { emit q.trashStateChanged(trashId != 0 && Maintenance(store).trashHasClips(trashId)); }
};

void CategoryTree::Private::indexNodes()
{
    nodes.clear();
    QList<QTreeWidgetItem *> all;
    for (int i = 0; i < view->topLevelItemCount(); ++i)
        collectSubtree(view->topLevelItem(i), all);
    nodes.reserve(all.size());
    for (QTreeWidgetItem *n : all)
        nodes.insert(catnode::tag(n), n);
}

void CategoryTree::Private::remark(QTreeWidgetItem *n)
{
    if (isTop(n))
        catnode::setImage(n, catnode::kTop);
    else if (isTrash(n))
        catnode::setImage(n, catnode::kTrash);
    else
        catnode::setImage(n, catnode::tag(n) == defaultId ? catnode::kDefault : catnode::kOrdinary);
}

QTreeWidgetItem *CategoryTree::Private::addNode(QTreeWidgetItem *parent, qint64 id, const QString &name)
{
    QTreeWidgetItem *n = catnode::make(name, QString::number(id), parent->text(catnode::kIdColumn), id,
                                       id == defaultId ? catnode::kDefault : catnode::kOrdinary);
    appendChild(parent, n);
    nodes.insert(id, n);
    return n;
}

void CategoryTree::Private::appendChild(QTreeWidgetItem *parent, QTreeWidgetItem *child)
{
    // Trash stays the last node under the top node.
    const int count = parent->childCount();
    if (isTop(parent) && count > 0 && isTrash(parent->child(count - 1)))
        parent->insertChild(count - 1, child);
    else
        parent->addChild(child);
}

void CategoryTree::Private::rebuildFromRows()
{
    ScopedFlag silence(quiet);
    view->clear();
    nodes.clear();
    QTreeWidgetItem *root =
        catnode::make(QStringLiteral("Nimbrelle"), QStringLiteral("0"), QStringLiteral("0"), 0, catnode::kTop);
    view->addTopLevelItem(root);
    nodes.insert(0, root);
    // Rows come in id order; a row whose parent has not been placed yet goes under the top node.
    for (const Category &row : store.categories().all()) {
        if (row.id == trashId || nodes.contains(row.id))
            continue;
        QTreeWidgetItem *parent = nodes.value(row.parentId, root);
        QTreeWidgetItem *n = addNode(parent, row.id, row.name);
        n->setText(catnode::kParentColumn, QString::number(row.parentId));
    }
    if (trashId != 0) {
        QTreeWidgetItem *trash = catnode::make(QStringLiteral("Trash"), QString::number(trashId), QStringLiteral("0"),
                                               trashId, catnode::kTrash);
        root->addChild(trash);
        nodes.insert(trashId, trash);
    }
    root->setExpanded(true);
}

bool CategoryTree::Private::repairLoadedTree(bool &changed)
{
    changed = false;
    if (view->topLevelItemCount() != 1 || catnode::tag(view->topLevelItem(0)) != 0)
        return false;
    QHash<qint64, Category> rows;
    QList<qint64> order;
    for (const Category &row : store.categories().all()) {
        rows.insert(row.id, row);
        order.append(row.id);
    }
    QList<QTreeWidgetItem *> all;
    collectSubtree(view->topLevelItem(0), all);
    QSet<qint64> seen;
    for (QTreeWidgetItem *n : all) {
        const qint64 tag = catnode::tag(n);
        if (seen.contains(tag) || (n != all.first() && !rows.contains(tag)))
            return false;
        seen.insert(tag);
    }
    indexNodes();
    // Categories made while the saved state was not written (a crash) still get their node.
    for (qint64 id : order) {
        if (seen.contains(id) || id == trashId)
            continue;
        QTreeWidgetItem *parent = nodes.value(rows.value(id).parentId, top());
        if (isTrash(parent))
            parent = top();
        addNode(parent, id, rows.value(id).name);
        changed = true;
    }
    if (trashId != 0 && !seen.contains(trashId) && rows.contains(trashId)) {
        QTreeWidgetItem *trash = catnode::make(QStringLiteral("Trash"), QString::number(trashId), QStringLiteral("0"),
                                               trashId, catnode::kTrash);
        top()->addChild(trash);
        nodes.insert(trashId, trash);
        changed = true;
    }
    // The markers follow the settings, which may have changed since the state was saved.
    for (QTreeWidgetItem *n : std::as_const(nodes))
        remark(n);
    return true;
}

void CategoryTree::Private::createWelcomeClip()
{
    const QByteArray content = WelcomeClip::rtf();
    Clip clip;
    clip.categoryId = defaultId;
    clip.name = WelcomeClip::name();
    clip.size = content.size(); // plain ASCII: one byte per character
    clip.date = ClipDateFormat().format(QDateTime::currentDateTime());
    clip.window = QStringLiteral("Nimbrelle");
    clip.type = clipTypeName(ClipKind::Text);
    store.clips().insertClipWithContent(clip, content);
}

void CategoryTree::Private::nodeSelected(QTreeWidgetItem *n)
{
    if (quiet || modalBusy || dragInProgress)
        return;
    q.UpdateCategoryCommands();
    if (!n)
        return;
    if (settings.value(setting::kAutoExpand))
        n->setExpanded(true);
    const qint64 tag = catnode::tag(n);
    if (shownId && *shownId == tag)
        return;
    WaitCursor wait;
    emit q.statusHintChanged(CategoryTree::tr("Loading category, please wait ... "));
    shownId = tag;
    shownName.clear();
    guard(window(), [&] {
        if (tag != 0) {
            if (const std::optional<Category> row = store.categories().category(tag))
                shownName = row->name;
        }
    });
    if (!isTop(n) && !isTrash(n))
        remark(n);
    // Called from the tree's selection signal: a failing load is shown here, never thrown into Qt.
    guard(window(), [&] { emit q.categorySelected(tag, shownName); });
    emit q.statusHintChanged(QString());
}

std::optional<QString> CategoryTree::Private::askName(const QString &initial)
{
    TfrmCategoryName dialog(view->window());
    dialog.setName(initial);
    const bool ok = runNameDialog ? runNameDialog(dialog) : dialog.exec() == QDialog::Accepted;
    const QString name = dialog.CategoryNameResult();
    if (!ok || name.isEmpty())
        return std::nullopt;
    return name;
}

// ------------------------------------------------------------------------------------------------------------

CategoryTree::CategoryTree(ClipStore &store, Settings &settings, QWidget *parentWidget)
    : d(std::make_unique<Private>(*this, store, settings))
{
    d->view = new CategoryTreeWidget(parentWidget);
    CategoryTreeWidget::DropRules rules;
    rules.canMoveCategory = [this](QTreeWidgetItem *dragged, QTreeWidgetItem *target) {
        return canMoveCategory(catnode::tag(dragged), catnode::tag(target));
    };
    rules.moveCategory = [this](QTreeWidgetItem *dragged, QTreeWidgetItem *target) {
        guard(d->window(), [&] { moveCategory(catnode::tag(dragged), catnode::tag(target)); });
    };
    rules.canDropClips = [this](QTreeWidgetItem *target) {
        return canDropClips(catnode::tag(target));
    };
    rules.dropClips = [this](const QList<qint64> &clipIds, QTreeWidgetItem *target) {
        guard(d->window(), [&] { dropClips(clipIds, catnode::tag(target)); });
    };
    d->view->setDropRules(std::move(rules));

    connect(d->view, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem *current) { d->nodeSelected(current); });
    connect(d->view, &CategoryTreeWidget::renameRequested, this,
            [this] { guard(d->window(), [this] { RenameCategory1Click(); }); });
    connect(d->view, &CategoryTreeWidget::focusEntered, this, &CategoryTree::focusEntered);
    connect(d->view, &CategoryTreeWidget::dragStateChanged, this,
            [this](bool dragging) { d->dragInProgress = dragging; });
    connect(&settings, &Settings::fontsLoaded, this, [this] {
        QFont font(d->settings.value(setting::kCatFont));
        if (const int size = int(d->settings.value(setting::kSizeCatFont)); size > 0)
            font.setPointSize(size);
        d->view->setFont(font);
    });
}

CategoryTree::~CategoryTree() = default;

QWidget *CategoryTree::widget() const
{
    return d->view;
}

void CategoryTree::setNameDialogRunner(std::function<bool(TfrmCategoryName &)> runner)
{
    d->runNameDialog = std::move(runner);
}

void CategoryTree::setPropertiesDialogRunner(std::function<bool(TfrmCatProps &)> runner)
{
    d->runPropsDialog = std::move(runner);
}

void CategoryTree::BuildCategoryTree()
{
    const CategoriesTable::SpecialCategories ids = d->store.categories().bootstrapCategories();
    d->defaultId = ids.defaultId;
    d->trashId = ids.trashId;
    d->firstRun = ids.rebuilt;
    d->shownId.reset();
    d->shownName.clear();

    bool loaded = false;
    bool repaired = false;
    if (!d->firstRun) {
        ScopedFlag silence(d->quiet);
        loaded = LoadCategoryTree() && d->repairLoadedTree(repaired);
    }
    if (!loaded)
        d->rebuildFromRows();
    if (!loaded || repaired)
        SaveCategoryTree();

    if (d->firstRun && d->defaultId != 0 && d->store.clips().clipCount(d->defaultId) == 0)
        d->createWelcomeClip();
    d->firstRun = false;

    if (!d->expandedOnStart) {
        d->expandedOnStart = true;
        if (d->settings.expandOnStart())
            d->view->expandAll();
    }
    if (d->defaultId == 0)
        d->inform(tr("You do not appear to have a default category, please create one."));
    selectCategory(d->defaultId);
}

bool CategoryTree::LoadCategoryTree()
{
    const std::optional<QByteArray> blob = d->store.treeState().load();
    if (!blob)
        return false;
    ScopedFlag silence(d->quiet);
    if (!CategoryTreeState::load(*d->view, *blob))
        return false;
    d->indexNodes();
    return true;
}

void CategoryTree::SaveCategoryTree()
{
    if (!d->store.isOpen() || !d->top())
        return;
    d->store.treeState().save(CategoryTreeState::save(*d->view));
}

void CategoryTree::UpdateCategoryCommands()
{
    QTreeWidgetItem *focused = d->view->currentItem();
    const bool ordinary = focused && !d->isTop(focused) && !d->isTrash(focused);
    d->setEnabled(Command::SetAsDefault, ordinary);
    d->setEnabled(Command::RenameCategory, ordinary);
    d->setEnabled(Command::DeleteCategory, ordinary && d->nodes.size() >= 3);
    // With Trash focused the properties item keeps the state the previous node gave it.
    if (!d->isTrash(focused))
        d->setEnabled(Command::CategoryProperties, ordinary);
    emit commandCheckedChanged(Command::SetAsDefault, ordinary && catnode::tag(focused) == d->defaultId);
}

qint64 CategoryTree::DefaultCategoryId() const
{
    return d->defaultId;
}

qint64 CategoryTree::TrashCategoryId() const
{
    return d->trashId;
}

qint64 CategoryTree::ShownCategoryId() const
{
    return d->shownId.value_or(0);
}

QString CategoryTree::ShownCategoryName() const
{
    return d->shownName;
}

void CategoryTree::selectCategory(qint64 categoryId)
{
    QTreeWidgetItem *n = d->node(categoryId);
    if (!n)
        n = d->top();
    if (!n)
        return;
    d->view->setCurrentItem(n);
    d->view->scrollToItem(n);
    d->nodeSelected(n); // also when it was current already (a rebuilt tree shows nothing yet)
}

void CategoryTree::addCategory(qint64 categoryId, qint64 parentId, const QString &name)
{
    if (!d->top() || categoryId <= 0 || d->node(categoryId))
        return;
    QTreeWidgetItem *parent = d->node(parentId);
    if (!parent || d->isTrash(parent))
        parent = d->top();
    d->addNode(parent, categoryId, name);
    SaveCategoryTree();
    UpdateCategoryCommands();
}

void CategoryTree::setModalBusy(bool busy)
{
    d->modalBusy = busy;
}

QList<qint64> CategoryTree::categoryIdsInTreeOrder() const
{
    QList<QTreeWidgetItem *> all;
    if (d->top())
        collectSubtree(d->top(), all);
    QList<qint64> ids;
    ids.reserve(all.size());
    for (QTreeWidgetItem *n : all)
        ids.append(catnode::tag(n));
    return ids;
}

// Commands ---------------------------------------------------------------------------------------------------

void CategoryTree::SetasDefault1Click()
{
    QTreeWidgetItem *focused = d->view->currentItem();
    if (!focused)
        return;
    if (d->isTop(focused) || d->isTrash(focused)) {
        d->inform(tr("Root or trash category cannot be default category."));
        UpdateCategoryCommands();
        return;
    }
    const qint64 tag = catnode::tag(focused);
    d->settings.setDefaultCategoryId(tag);
    QTreeWidgetItem *previous = d->node(d->defaultId);
    d->defaultId = tag;
    if (previous && !d->isTop(previous))
        d->remark(previous);
    d->remark(focused);
    emit defaultCategoryChanged(tag);
    UpdateCategoryCommands();
}

bool CategoryTree::setDefaultCategory(qint64 categoryId)
{
    QTreeWidgetItem *chosen = d->node(categoryId);
    if (!chosen || d->isTop(chosen) || d->isTrash(chosen))
        return false;
    d->settings.setDefaultCategoryId(categoryId);
    QTreeWidgetItem *previous = d->node(d->defaultId);
    d->defaultId = categoryId;
    if (previous && !d->isTop(previous))
        d->remark(previous);
    d->remark(chosen);
    emit defaultCategoryChanged(categoryId);
    SaveCategoryTree();
    return true;
}

QTreeWidgetItem *CategoryTree::topNode() const
{
    return d->top();
}

void CategoryTree::CategoryProperties1Click()
{
    const qint64 id = ShownCategoryId();
    if (id == 0 || !d->store.categories().categoryExists(id))
        return;
    TfrmCatProps dialog(d->view->window());
    dialog.setPurgeOptions(Maintenance(d->store).ReadPurgeOptions(id));
    const bool ok = d->runPropsDialog ? d->runPropsDialog(dialog) : dialog.exec() == QDialog::Accepted;
    if (ok)
        d->store.categories().setPurgeOptions(id, dialog.purgeOptions());
}

void CategoryTree::NewCategory1Click()
{
    QTreeWidgetItem *parent = d->view->currentItem();
    if (!parent || d->isTrash(parent))
        parent = d->top();
    if (!parent)
        return;
    const std::optional<QString> name = d->askName(QString());
    if (!name)
        return;
    const qint64 parentId = catnode::tag(parent);
    const qint64 id = d->store.categories().insertCategory(parentId, *name);
    d->addNode(parent, id, *name);
    parent->setExpanded(true);
    SaveCategoryTree();
    UpdateCategoryCommands();
}

void CategoryTree::RenameCategory1Click()
{
    QTreeWidgetItem *focused = d->view->currentItem();
    if (!focused || d->isTop(focused) || d->isTrash(focused))
        return;
    const std::optional<QString> name = d->askName(focused->text(catnode::kCaptionColumn));
    if (!name)
        return;
    const qint64 tag = catnode::tag(focused);
    focused->setText(catnode::kCaptionColumn, *name);
    if (d->store.categories().categoryExists(tag))
        d->store.categories().renameCategory(tag, *name);
    SaveCategoryTree();
    if (d->shownId && *d->shownId == tag) {
        d->shownName = *name;
        emit categorySelected(tag, *name); // the status text names the category
    }
}

void CategoryTree::DeleteCategory1Click()
{
    QTreeWidgetItem *focused = d->view->currentItem();
    if (!focused)
        return;
    const qint64 tag = catnode::tag(focused);
    const QString keepDefault = tr("Please make another category the default before deleting this one.");
    if (tag == d->defaultId) {
        d->inform(tr("This category is currently the default category.") + QLatin1Char('\n') + keepDefault);
        return;
    }
    if (d->isTrash(focused) || d->isTop(focused))
        return;

    // The node goes with its sub-categories, so their rows and clips go too.
    QList<QTreeWidgetItem *> subtree;
    collectSubtree(focused, subtree);
    qint64 clips = 0;
    for (QTreeWidgetItem *n : std::as_const(subtree)) {
        if (catnode::tag(n) == d->defaultId) {
            d->inform(tr("This category holds the default category.") + QLatin1Char('\n') + keepDefault);
            return;
        }
        clips += d->store.clips().clipCount(catnode::tag(n));
    }
    if (clips > 0 && !d->ask(tr("Warning - All items within this category will be deleted.") + QLatin1Char('\n') +
                                 tr("Are you sure you want to continue?"),
                             MessageBoxes::Sign::Warning))
        return;

    {
        WaitCursor wait;
        for (auto it = subtree.crbegin(); it != subtree.crend(); ++it)
            d->store.categories().deleteCategory(catnode::tag(*it));
    }
    for (QTreeWidgetItem *n : std::as_const(subtree))
        d->nodes.remove(catnode::tag(n));
    // Removing the focused node moves the focus to a neighbour, whose clips the list then shows.
    d->shownId.reset();
    delete focused;
    if (!d->view->currentItem())
        selectCategory(d->defaultId);
    SaveCategoryTree();
    UpdateCategoryCommands();
}

bool CategoryTree::canMoveCategory(qint64 draggedId, qint64 targetId) const
{
    QTreeWidgetItem *dragged = d->node(draggedId);
    QTreeWidgetItem *target = d->node(targetId);
    if (!dragged || !target || d->view->currentItem() != dragged || d->view->selectedItems().size() > 1)
        return false;
    // The top node and Trash keep their places.
    if (d->isTop(dragged) || d->isTrash(dragged))
        return false;
    if (target == dragged || d->isTrash(target))
        return false;
    if (target->text(catnode::kParentColumn) == dragged->text(catnode::kIdColumn))
        return false;
    for (QTreeWidgetItem *up = target->parent(); up; up = up->parent()) {
        if (up == dragged)
            return false;
    }
    return target->text(catnode::kIdColumn) != dragged->text(catnode::kParentColumn);
}

bool CategoryTree::moveCategory(qint64 draggedId, qint64 targetId)
{
    if (!canMoveCategory(draggedId, targetId))
        return false;
    QTreeWidgetItem *dragged = d->node(draggedId);
    QTreeWidgetItem *target = d->node(targetId);
    emit statusHintChanged(tr("Moving Category ...."));
    {
        WaitCursor wait;
        d->store.categories().setCategoryParent(draggedId, targetId);

        QList<QTreeWidgetItem *> subtree;
        collectSubtree(dragged, subtree);
        QList<bool> expanded;
        expanded.reserve(subtree.size());
        for (QTreeWidgetItem *n : std::as_const(subtree))
            expanded.append(n->isExpanded());

        ScopedFlag silence(d->quiet);
        QTreeWidgetItem *oldParent = dragged->parent();
        oldParent->takeChild(oldParent->indexOfChild(dragged));
        d->appendChild(target, dragged);
        dragged->setText(catnode::kParentColumn, target->text(catnode::kIdColumn));
        d->remark(dragged);
        for (qsizetype i = 0; i < subtree.size(); ++i)
            subtree[i]->setExpanded(expanded[i]);
        d->view->setCurrentItem(dragged);
    }
    SaveCategoryTree();
    emit statusHintChanged(QString());
    UpdateCategoryCommands();
    return true;
}

bool CategoryTree::canDropClips(qint64 targetId) const
{
    QTreeWidgetItem *target = d->node(targetId);
    QTreeWidgetItem *focused = d->view->currentItem();
    if (!target || d->isTop(target))
        return false;
    return !focused || catnode::tag(focused) != targetId;
}

bool CategoryTree::dropClips(const QList<qint64> &clipIds, qint64 targetId)
{
    if (clipIds.isEmpty() || !canDropClips(targetId))
        return false;
    {
        WaitCursor wait;
        d->store.clips().moveClipsToCategory(targetId, clipIds);
    }
    emit clipsMoved(clipIds, targetId);
    d->trashChanged();
    return true;
}

void CategoryTree::EmptyTrash1Click()
{
    if (!d->ask(tr("Are you sure you want to permanently remove all items from the trash."),
                MessageBoxes::Sign::Question))
        return;
    {
        WaitCursor wait;
        if (d->trashId != 0)
            Maintenance(d->store).EmptyTrash(d->trashId);
    }
    if (d->trashId != 0 && d->shownId && *d->shownId == d->trashId)
        emit categorySelected(d->trashId, d->shownName); // the list shows the now empty Trash
    emit trashStateChanged(false);
}

void CategoryTree::BackupDatabase1Click()
{
    QString folder;
    {
        WaitCursor wait;
        folder = Maintenance(d->store).BackupDatabase(int(d->settings.value(setting::kNumBaks)));
    }
    d->inform(tr("Database Files Backed Up to %1").arg(d->store.dataDirectory() + folder));
}

void CategoryTree::PackDatabase1Click()
{
    WaitCursor wait;
    Maintenance(d->store).PackDatabase();
}

} // namespace nim
