#include "views/ClipList.h"

#include <QTreeView>

namespace nim {

// Placeholder until the list is written: an empty list control.
struct ClipList::Private
{
    QTreeView *view = nullptr;
};

ClipList::ClipList(ClipStore &, Settings &, QWidget *parentWidget)
    : d(std::make_unique<Private>())
{
    d->view = new QTreeView(parentWidget);
    d->view->setObjectName(QStringLiteral("lstDetails"));
}

ClipList::~ClipList() = default;

QWidget *ClipList::widget() const
{
    return d->view;
}

void ClipList::LoadClipList(qint64, const QString &)
{}
void ClipList::insertClip(qint64)
{}
void ClipList::refreshClip(qint64)
{}
QList<qint64> ClipList::selectedClipIds() const
{
    return {};
}
qint64 ClipList::currentClipId() const
{
    return 0;
}
void ClipList::ClearListSelection()
{}
void ClipList::selectClip(qint64)
{}
void ClipList::setTrashCategoryId(qint64)
{}
void ClipList::setModalBusy(bool)
{}
void ClipList::mnuNewClick()
{}
void ClipList::mnuDeleteClick()
{}
void ClipList::mnuSelectAllClick()
{}
void ClipList::mnuRefreshClick()
{}
void ClipList::mnuHotkeyOnlyClick(bool)
{}

} // namespace nim
