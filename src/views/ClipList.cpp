#include "views/ClipList.h"
#include "platform/Log.h"
#include "store/ClipStore.h"
#include "store/Maintenance.h"
#include "store/Settings.h"
#include "uikit/ErrorGuard.h"
#include "views/ClipListModel.h"
#include "views/ClipThumbnails.h"

#include <QApplication>
#include <QDrag>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QStyledItemDelegate>
#include <QTreeView>

#include <functional>

namespace nim {

namespace {

constexpr int kRowHeight = 19;
constexpr int kDefaultWidths[ClipListModel::IdColumn] = {200, 50, 75, 150, 50, 150, 50};

// Commands that need any selected clip, and those that need a text clip.
constexpr Command kClipCommands[] = {Command::ItemProperties,
                                     Command::Delete,
                                     Command::Copy,
                                     Command::Cut,
                                     Command::SaveAs,
                                     Command::SendClipByEmail,
                                     Command::Print,
                                     Command::PrintPreview,
                                     Command::PrintSelectedClips,
                                     Command::FilterSelectedClips};
constexpr Command kTextClipCommands[] = {Command::MergeToNewClip, Command::MergeToFile,       Command::ReformatClip,
                                         Command::FindWithinClip, Command::ReplaceWithinClip, Command::UpperCase,
                                         Command::LowerCase,      Command::MixedCase,         Command::ToggleCase,
                                         Command::SpellCheckClip};

/// The hourglass while a long step runs, also when it throws.
struct WaitCursor
{
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

/// Link cells underlined; rows at least 19 pixels high.
class ClipListDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(std::max(size.height(), kRowHeight));
        return size;
    }

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        if (index.data(ClipListModel::LinkRole).toBool())
            option->font.setUnderline(true);
    }
};

/// The report view: hands Delete, Enter, link clicks and drags to the controller.
class ClipListView : public QTreeView
{
public:
    using QTreeView::QTreeView;

    std::function<void()> deletePressed;
    std::function<void()> enterPressed;
    std::function<void()> dragStarted;
    std::function<QString(const QPoint &)> linkAt;
    std::function<void(const QPoint &)> clickedAt;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->modifiers() == Qt::NoModifier && event->key() == Qt::Key_Delete) {
            deletePressed();
            event->accept();
            return;
        }
        if ((event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
            (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
            enterPressed();
            event->accept();
            return;
        }
        QTreeView::keyPressEvent(event);
    }

    void mouseMoveEvent(QMouseEvent *event) override
    {
        if (event->buttons() == Qt::NoButton) {
            if (linkAt(event->position().toPoint()).isEmpty())
                viewport()->unsetCursor();
            else
                viewport()->setCursor(Qt::PointingHandCursor);
        }
        QTreeView::mouseMoveEvent(event);
    }

    void mouseReleaseEvent(QMouseEvent *event) override
    {
        QTreeView::mouseReleaseEvent(event);
        if (event->button() == Qt::LeftButton && event->modifiers() == Qt::NoModifier)
            clickedAt(event->position().toPoint());
    }

    void startDrag(Qt::DropActions) override { dragStarted(); }
};

} // namespace

struct ClipList::Private
{
    Private(ClipList *owner, ClipStore &clipStore, Settings &appSettings)
        : q(owner)
        , store(clipStore)
        , settings(appSettings)
    {}

    ClipList *q;
    ClipStore &store;
    Settings &settings;
    ClipListView *view = nullptr;
    ClipListModel *model = nullptr;
    /// Made when the first category is shown, once the store is open.
    std::unique_ptr<ClipThumbnails> thumbnails;

    qint64 shownCategoryId = 0;
    QString shownCategoryName;
    qint64 trashId = 0;
    bool hotkeyItemsOnly = false;
    bool modalBusy = false;
    bool bulkListChange = false;
    bool webPaneAvailable = false;
    /// The clip last handed to the viewer; -1 forces the next selection to be shown again.
    qint64 lastShownClipId = -1;
    int sortColumn = 0;
    bool sortDescending = false;

    /// What the row commands were last set for; the menus start as if no row were selected.
    struct CommandState
    {
        bool any = false;
        bool text = false;
        bool url = false;
        bool html = false;
        bool operator==(const CommandState &) const = default;
    };
    CommandState commandState;

    QList<int> selectedRows() const;
    int subjectRow() const;
    void selectRow(int row);
    void selectionChanged();
    void updateCommands(int row);
    void showSubject();
    void emitStatus();
    void addRowAtTop(const Clip &clip);
    void applySettings();
    QString linkAt(const QPoint &at) const;
    void linkClicked(const QPoint &at);
    void activateRow();
    void startDrag();
    QWidget *window() const { return view->window(); }
    QList<Clip> readRows(const QList<qint64> &ids);
    QList<Clip> readCategory(qint64 categoryId, bool hotkeyItemsOnly);
    QList<std::pair<qint64, QString>> readDates(qint64 categoryId, bool hotkeyItemsOnly);
};

QList<int> ClipList::Private::selectedRows() const
{
    // From the selection's ranges, not per index: a whole list of 100,000 selected rows is one range.
    QList<int> rows;
    const QItemSelection selection = view->selectionModel()->selection();
    for (const QItemSelectionRange &range : selection) {
        for (int row = range.top(); row <= range.bottom(); ++row)
            rows.append(row);
    }
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

int ClipList::Private::subjectRow() const
{
    // The focused row when it is selected, otherwise the first selected row.
    const QItemSelectionModel *selection = view->selectionModel();
    const QModelIndex current = selection->currentIndex();
    if (current.isValid() && selection->isSelected(current.siblingAtColumn(0)))
        return current.row();
    int first = -1;
    for (const QItemSelectionRange &range : selection->selection()) {
        if (first < 0 || range.top() < first)
            first = range.top();
    }
    return first;
}

void ClipList::Private::selectRow(int row)
{
    const QModelIndex index = model->index(row, 0);
    view->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    view->scrollTo(index);
}

void ClipList::Private::selectionChanged()
{
    if (modalBusy || bulkListChange)
        return;
    showSubject();
}

void ClipList::Private::updateCommands(int row)
{
    CommandState state;
    state.any = row >= 0;
    state.text = state.any && !isPictureType(model->rowAt(row).type.trimmed());
    state.url = state.any && !model->rowAt(row).url.trimmed().isEmpty();
    state.html = state.text && webPaneAvailable;
    // Only changes are sent: the items keep their start-up state until a row is first selected.
    if (state == commandState)
        return;
    commandState = state;
    for (const Command command : kClipCommands)
        emit q->commandEnabledChanged(command, state.any);
    for (const Command command : kTextClipCommands)
        emit q->commandEnabledChanged(command, state.text);
    emit q->commandEnabledChanged(Command::ViewAsHtml, state.html);
    emit q->commandEnabledChanged(Command::LaunchUrl, state.url);
}

void ClipList::Private::showSubject()
{
    const int row = subjectRow();
    updateCommands(row);
    const qint64 clipId = row >= 0 ? model->clipIdAt(row) : 0;
    if (clipId == lastShownClipId)
        return;
    lastShownClipId = clipId;
    emit q->clipSelected(clipId);
}

void ClipList::Private::emitStatus()
{
    if (modalBusy)
        return;
    emit q->statusTextChanged(
        ClipList::tr("%1 - %2 items     ").arg(shownCategoryName, QString::number(model->rowCount())));
}

void ClipList::Private::addRowAtTop(const Clip &clip)
{
    model->prependClip(clip);
    lastShownClipId = -1;
    selectRow(0);
    showSubject();
    emitStatus();
}

void ClipList::Private::applySettings()
{
    view->setFont(QFont(settings.value(setting::kClipListFont), int(settings.value(setting::kSizeClipListFont))));
    // The stored colour is 0x00BBGGRR.
    const quint32 bgr = settings.value(setting::kURLColor);
    model->setLinkStyle(QColor(int(bgr & 0xff), int((bgr >> 8) & 0xff), int((bgr >> 16) & 0xff)),
                        !settings.value(setting::kDisableURLs));
}

QString ClipList::Private::linkAt(const QPoint &at) const
{
    const QModelIndex index = view->indexAt(at);
    if (!index.isValid() || !index.data(ClipListModel::LinkRole).toBool())
        return {};
    // Only over the drawn text, not the empty part of the cell.
    QStyleOptionViewItem option;
    option.initFrom(view);
    option.rect = view->visualRect(index);
    option.font = view->font();
    option.font.setUnderline(true);
    option.features |= QStyleOptionViewItem::HasDisplay;
    option.text = index.data().toString();
    if (index.column() == ClipListModel::NameColumn) {
        option.features |= QStyleOptionViewItem::HasDecoration;
        option.decorationSize = view->iconSize().isValid() ? view->iconSize() : QSize(16, 16);
    }
    const QRect textRect = view->style()->subElementRect(QStyle::SE_ItemViewItemText, &option, view);
    const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    const int width = QFontMetrics(option.font).horizontalAdvance(option.text) + 2 * margin;
    if (at.x() < textRect.left() || at.x() > textRect.left() + width)
        return {};
    return option.text.trimmed();
}

void ClipList::Private::linkClicked(const QPoint &at)
{
    const QString url = linkAt(at);
    if (!url.isEmpty())
        emit q->urlClicked(url);
}

void ClipList::Private::activateRow()
{
    if (subjectRow() < 0)
        return;
    switch (settings.value(setting::kDblClick)) {
    case 1:
        emit q->commandRequested(Command::ItemProperties);
        break;
    case 2:
        emit q->commandRequested(Command::Copy);
        break;
    default:
        break;
    }
}

void ClipList::Private::startDrag()
{
    const QList<int> rows = selectedRows();
    if (rows.isEmpty())
        return;
    QModelIndexList indexes;
    indexes.reserve(rows.size());
    for (const int row : rows)
        indexes.append(model->index(row, 0));
    auto *drag = new QDrag(view);
    drag->setMimeData(model->mimeData(indexes));
    drag->setPixmap(model->data(indexes.first(), Qt::DecorationRole).value<QIcon>().pixmap(16, 16));
    // The tree moves the clips when they are dropped on a category and tells the main window.
    drag->exec(Qt::MoveAction);
}

QList<Clip> ClipList::Private::readRows(const QList<qint64> &ids)
{
    // Called while the list paints: a failure shows empty rows instead of a message box in a paint.
    try {
        return store.clips().listRowsWithIds(ids);
    } catch (const std::exception &error) {
        qCWarning(lcViews, "the clip list could not read its rows: %s", error.what());
        return {};
    }
}

QList<Clip> ClipList::Private::readCategory(qint64 categoryId, bool hotkeyItemsOnly)
{
    QList<Clip> clips;
    guard(window(), [&] { clips = store.clips().listRowsInCategory(categoryId, hotkeyItemsOnly); });
    return clips;
}

QList<std::pair<qint64, QString>> ClipList::Private::readDates(qint64 categoryId, bool hotkeyItemsOnly)
{
    QList<std::pair<qint64, QString>> dates;
    guard(window(), [&] { dates = store.clips().clipDatesInCategory(categoryId, hotkeyItemsOnly); });
    return dates;
}

ClipList::ClipList(ClipStore &store, Settings &settings, QWidget *parentWidget)
    : d(std::make_unique<Private>(this, store, settings))
{
    d->model = new ClipListModel(this);
    d->view = new ClipListView(parentWidget);
    ClipListView *view = d->view;
    view->setObjectName(QStringLiteral("lstDetails"));
    view->setModel(d->model);
    view->setItemDelegate(new ClipListDelegate(view));
    view->setRootIsDecorated(false);
    view->setItemsExpandable(false);
    view->setUniformRowHeights(true);
    view->setAllColumnsShowFocus(true);
    view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setDragEnabled(true);
    view->setDragDropMode(QAbstractItemView::DragOnly);
    view->setAcceptDrops(false);
    view->setMouseTracking(true);
    view->setIconSize(QSize(16, 16));
    view->setSortingEnabled(false);

    QHeaderView *header = view->header();
    header->setStretchLastSection(false);
    header->setSectionsMovable(false);
    header->setSectionsClickable(true);
    header->setSortIndicatorShown(false);
    for (int column = 0; column < ClipListModel::IdColumn; ++column)
        header->resizeSection(column, kDefaultWidths[column]);
    // The id column keys the row for every clip command; the user never sees or widens it.
    header->setSectionHidden(ClipListModel::IdColumn, true);

    Private *p = d.get();
    view->deletePressed = [p] {
        guard(p->window(), [p] { p->q->mnuDeleteClick(); });
    };
    view->enterPressed = [p] {
        p->activateRow();
    };
    view->dragStarted = [p] {
        p->startDrag();
    };
    view->linkAt = [p](const QPoint &at) {
        return p->linkAt(at);
    };
    view->clickedAt = [p](const QPoint &at) {
        p->linkClicked(at);
    };

    connect(header, &QHeaderView::sectionClicked, this, &ClipList::lstDetailsColumnClick);
    connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this, [p] { p->selectionChanged(); });
    connect(view->selectionModel(), &QItemSelectionModel::currentChanged, this, [p] { p->selectionChanged(); });
    connect(view, &QAbstractItemView::doubleClicked, this, [p] { p->activateRow(); });
    connect(&settings, &Settings::loaded, this, [p] { p->applySettings(); });
}

ClipList::~ClipList() = default;

QWidget *ClipList::widget() const
{
    return d->view;
}

void ClipList::showClips(const QList<Clip> &clips, const QString &status)
{
    d->view->setUpdatesEnabled(false);
    d->model->setClips(clips);
    d->view->header()->setSortIndicatorShown(false);
    d->view->header()->setSectionHidden(ClipListModel::IdColumn, true);
    d->view->setUpdatesEnabled(true);
    d->lastShownClipId = -1;
    if (!d->modalBusy)
        d->showSubject();
    emit statusTextChanged(status);
}

ExportList ClipList::exportRows() const
{
    ExportList list;
    const ClipListModel &model = *d->model;
    for (int c = 0; c < ExportList::kColumns; ++c) {
        list.captions.append(model.headerData(c, Qt::Horizontal).toString());
        list.widths.append(c == ClipListModel::IdColumn ? 0 : d->view->columnWidth(c));
    }
    for (int r = 0; r < model.rowCount(); ++r) {
        ExportList::Row row;
        for (int c = 0; c < ExportList::kColumns; ++c)
            row.cells.append(model.data(model.index(r, c)).toString());
        row.icon = model.data(model.index(r, 0), ClipListModel::IconRole).toInt();
        list.rows.append(row);
    }
    return list;
}

void ClipList::storeMoved()
{
    if (d->thumbnails)
        d->thumbnails->setDataDirectory(d->store.dataDirectory());
}

void ClipList::LoadClipList(qint64 categoryId, const QString &categoryName)
{
    if (!d->thumbnails) {
        d->thumbnails = std::make_unique<ClipThumbnails>(d->store.dataDirectory());
        new ThumbnailTips(d->view, *d->thumbnails, ClipListModel::IdColumn, ClipListModel::TypeColumn);
    }
    d->shownCategoryId = categoryId;
    d->shownCategoryName = categoryName;
    d->view->setUpdatesEnabled(false);
    try {
        if (categoryId != 0) {
            if (const std::optional<Category> category = d->store.categories().category(categoryId))
                d->shownCategoryName = category->name;
        }
        // Only the ids now; the columns are read as rows come into view, or all at once for a sort.
        const QList<qint64> ids = d->store.clips().clipIdsInCategory(categoryId, d->hotkeyItemsOnly);
        Private *p = d.get();
        const bool hotkeyItemsOnly = d->hotkeyItemsOnly;
        d->model->setClipIds(
            ids, [p](const QList<qint64> &page) { return p->readRows(page); },
            [p, categoryId, hotkeyItemsOnly] { return p->readCategory(categoryId, hotkeyItemsOnly); },
            [p, categoryId, hotkeyItemsOnly] { return p->readDates(categoryId, hotkeyItemsOnly); });
    } catch (const std::exception &error) {
        // The list stays empty, and says why.
        d->model->clear();
        showError(d->window(), error);
    }
    d->view->header()->setSortIndicatorShown(false);
    d->view->header()->setSectionHidden(ClipListModel::IdColumn, true);
    d->view->setUpdatesEnabled(true);
    d->lastShownClipId = -1;
    if (!d->modalBusy)
        d->showSubject();
    d->emitStatus();
}

void ClipList::insertClip(qint64 clipId)
{
    if (d->thumbnails)
        d->thumbnails->forget(clipId);
    guard(d->window(), [this, clipId] {
        const std::optional<Clip> clip = d->store.clips().clip(clipId);
        if (!clip || clip->categoryId != d->shownCategoryId || d->model->rowOf(clipId) >= 0)
            return;
        // A clip without a hotkey has no place in a list of hotkey clips only.
        if (d->hotkeyItemsOnly && clip->hotkeyChars.isEmpty())
            return;
        d->addRowAtTop(*clip);
    });
}

void ClipList::refreshClip(qint64 clipId)
{
    if (d->thumbnails)
        d->thumbnails->forget(clipId);
    const int row = d->model->rowOf(clipId);
    if (row < 0)
        return;
    guard(d->window(), [this, clipId, row] {
        const std::optional<Clip> clip = d->store.clips().clip(clipId);
        if (!clip || clip->categoryId != d->shownCategoryId) {
            removeClips({clipId});
            return;
        }
        d->model->updateClip(row, *clip);
        if (!d->modalBusy)
            d->updateCommands(d->subjectRow());
    });
}

QList<qint64> ClipList::selectedClipIds() const
{
    QList<qint64> ids;
    const QList<int> rows = d->selectedRows();
    ids.reserve(rows.size());
    for (const int row : rows)
        ids.append(d->model->clipIdAt(row));
    return ids;
}

qint64 ClipList::currentClipId() const
{
    const QModelIndex current = d->view->selectionModel()->currentIndex();
    return current.isValid() ? d->model->clipIdAt(current.row()) : 0;
}

void ClipList::ClearListSelection()
{
    d->view->selectionModel()->clearSelection();
}

void ClipList::selectClip(qint64 clipId)
{
    const int row = d->model->rowOf(clipId);
    if (row >= 0)
        d->selectRow(row);
}

int ClipList::selectedRow() const
{
    const QList<int> rows = d->selectedRows();
    return rows.isEmpty() ? -1 : rows.first();
}

int ClipList::rowCount() const
{
    return d->model->rowCount();
}

qint64 ClipList::clipIdAt(int row) const
{
    return row >= 0 && row < d->model->rowCount() ? d->model->clipIdAt(row) : 0;
}

void ClipList::selectRow(int row)
{
    if (row >= 0 && row < d->model->rowCount())
        d->selectRow(row);
}

void ClipList::setTrashCategoryId(qint64 trashId)
{
    d->trashId = trashId;
}

void ClipList::setModalBusy(bool busy)
{
    d->modalBusy = busy;
}

void ClipList::mnuNewClick()
{
    if (d->shownCategoryId == 0 || !d->store.categories().categoryExists(d->shownCategoryId))
        return;
    Clip clip;
    clip.categoryId = d->shownCategoryId;
    clip.name = QStringLiteral("New Clip");
    clip.type = QStringLiteral("Text");
    clip.window = QStringLiteral("Nimbrelle");
    clip.date = ClipDateFormat().format(QDateTime::currentDateTime());
    clip.id = d->store.clips().insertClipWithContent(clip, QByteArray());
    // Listed even under "HotKey Items Only": the user is about to type into it.
    d->addRowAtTop(clip);
    emit manualEntryCreated(clip.id);
}

void ClipList::mnuDeleteClick()
{
    const QList<int> rows = d->selectedRows();
    if (rows.isEmpty() || d->trashId == 0 || d->shownCategoryId == 0)
        return;
    QList<qint64> ids;
    ids.reserve(rows.size());
    for (const int row : rows)
        ids.append(d->model->clipIdAt(row));
    // The store changes first; when it fails the rows stay as they are.
    Maintenance(d->store).applyTrashRule(ids, d->shownCategoryId, d->trashId);
    d->bulkListChange = true;
    d->model->removeRowList(rows);
    d->bulkListChange = false;
    emit clipsDeleted();
    d->emitStatus();
    d->lastShownClipId = -1;
    const int count = d->model->rowCount();
    if (count == 0) {
        d->view->selectionModel()->clear();
        if (!d->modalBusy)
            d->showSubject();
        return;
    }
    // The row that followed the first deleted one, or the first row when the deleted ones were last.
    d->selectRow(rows.first() < count ? rows.first() : 0);
    if (!d->modalBusy)
        d->showSubject();
}

void ClipList::mnuSelectAllClick()
{
    d->view->selectAll();
}

void ClipList::mnuRefreshClick()
{
    const WaitCursor wait;
    // The tree saves and rebuilds itself and selects the default category, which reloads this list.
    emit refreshRequested();
    selectFirstRow();
}

void ClipList::mnuHotkeyOnlyClick(bool on)
{
    d->hotkeyItemsOnly = on;
    LoadClipList(d->shownCategoryId, d->shownCategoryName);
}

void ClipList::lstDetailsColumnClick(int column)
{
    // Name to URL sort by their own cells; Hotkey and anything beyond by the Hotkey cells.
    const int sortColumn = std::clamp(column, 0, int(ClipListModel::SortKey::Hotkey));
    if (sortColumn == d->sortColumn)
        d->sortDescending = !d->sortDescending;
    else
        d->sortColumn = sortColumn;
    {
        const WaitCursor wait;
        d->model->sortRows(ClipListModel::SortKey(d->sortColumn), d->sortDescending);
    }
    QHeaderView *header = d->view->header();
    header->setSortIndicatorShown(true);
    header->setSortIndicator(sortColumn, d->sortDescending ? Qt::DescendingOrder : Qt::AscendingOrder);
    const QModelIndex current = d->view->selectionModel()->currentIndex();
    if (current.isValid())
        d->view->scrollTo(current);
}

void ClipList::selectFirstRow()
{
    if (d->model->rowCount() > 0)
        d->selectRow(0);
}

void ClipList::removeClips(const QList<qint64> &clipIds)
{
    QList<int> rows;
    for (const qint64 id : clipIds) {
        const int row = d->model->rowOf(id);
        if (row >= 0)
            rows.append(row);
    }
    if (rows.isEmpty())
        return;
    d->bulkListChange = true;
    d->model->removeRowList(rows);
    d->bulkListChange = false;
    d->lastShownClipId = -1;
    if (!d->modalBusy)
        d->showSubject();
    d->emitStatus();
}

void ClipList::setWebPaneAvailable(bool available)
{
    d->webPaneAvailable = available;
    if (!d->modalBusy)
        d->updateCommands(d->subjectRow());
}

QString ClipList::selectedUrl() const
{
    const int row = d->subjectRow();
    return row >= 0 ? d->model->rowAt(row).url.trimmed() : QString();
}

qint64 ClipList::shownCategoryId() const
{
    return d->shownCategoryId;
}

QList<int> ClipList::columnWidths() const
{
    QList<int> widths;
    for (int column = 0; column < ClipListModel::IdColumn; ++column)
        widths.append(d->view->header()->sectionSize(column));
    return widths;
}

void ClipList::setColumnWidths(const QList<int> &widths)
{
    for (int column = 0; column < ClipListModel::IdColumn && column < widths.size(); ++column)
        d->view->header()->resizeSection(column, widths[column]);
    d->view->header()->setSectionHidden(ClipListModel::IdColumn, true);
}

} // namespace nim
