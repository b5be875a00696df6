#include "views/ClipViewer.h"

#include <QTabWidget>
#include <QTextEdit>

namespace nim {

// Placeholder until the viewer is written: the two tabs with empty panes.
struct ClipViewer::Private
{
    QTabWidget *tabs = nullptr;
};

ClipViewer::ClipViewer(ClipStore &, Settings &, QWidget *parentWidget)
    : d(std::make_unique<Private>())
{
    d->tabs = new QTabWidget(parentWidget);
    d->tabs->setObjectName(QStringLiteral("tc1"));
    d->tabs->addTab(new QTextEdit(d->tabs), QStringLiteral("Clip"));
    d->tabs->addTab(new QTextEdit(d->tabs), QStringLiteral("Comments"));
}

ClipViewer::~ClipViewer() = default;

QWidget *ClipViewer::widget() const
{
    return d->tabs;
}

void ClipViewer::ShowSelectedClip(qint64)
{}
void ClipViewer::SaveClipEdits()
{}
qint64 ClipViewer::shownClipId() const
{
    return 0;
}
bool ClipViewer::textViewerVisible() const
{
    return false;
}
void ClipViewer::mnuSaveClick()
{}
void ClipViewer::mnuUndoClick()
{}
void ClipViewer::mnuPasteClick()
{}
void ClipViewer::mnuClipFontClick()
{}
void ClipViewer::mnuToggleClipClick()
{}
void ClipViewer::mnuFullPaneClick()
{}
void ClipViewer::WordWrap1Click(bool)
{}
void ClipViewer::mnuSpellCheckClick()
{}

} // namespace nim
