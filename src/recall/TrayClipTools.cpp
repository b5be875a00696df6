#include "recall/TrayClipTools.h"
#include "platform/Desktop.h"
#include "platform/Log.h"
#include "recall/PasteEngine.h"
#include "recall/PastePicker.h"
#include "store/ClipStore.h"
#include "store/DbError.h"
#include "store/Settings.h"

#include <QCursor>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMenu>
#include <QScopeGuard>
#include <QScreen>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWidgetAction>

#include <exception>

namespace nim {

namespace {
constexpr int kChooserWidth = 150;
constexpr int kChooserHeight = 155;
} // namespace

TfrmMoveClip::TfrmMoveClip(Mode mode, const QTreeWidgetItem *top, std::function<qint64(const QTreeWidgetItem *)> tagOf,
                           QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::WindowCloseButtonHint)
    , m_mode(mode)
    , m_tree(new QTreeWidget(this))
    , m_tagOf(std::move(tagOf))
{
    setObjectName(QStringLiteral("frmMoveClip"));
    setWindowTitle(mode == Mode::Move ? tr("Move Last Clip to ...") : tr("Set Default Category"));
    m_tree->setObjectName(QStringLiteral("etCategories"));
    m_tree->setHeaderHidden(true);
    if (top) {
        m_tree->setColumnCount(qMax(1, top->columnCount()));
        for (int column = 1; column < m_tree->columnCount(); ++column)
            m_tree->setColumnHidden(column, true);
        m_tree->addTopLevelItem(top->clone());
        m_tree->expandAll();
    }
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tree);
    resize(kChooserWidth, kChooserHeight);
    connect(m_tree, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem *node) { etCategoriesDblClick(node); });
}

void TfrmMoveClip::etCategoriesDblClick(QTreeWidgetItem *node)
{
    if (!node || !m_tagOf)
        return;
    m_chosen = m_tagOf(node);
    accept();
}

TrayClipTools::TrayClipTools(ClipStore &store, Settings &settings, PasteEngine &engine, Desktop &desktop, Hooks hooks,
                             QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_settings(settings)
    , m_engine(engine)
    , m_desktop(desktop)
    , m_hooks(std::move(hooks))
    , m_popClips(new QMenu)
{
    m_popClips->setObjectName(QStringLiteral("popClips"));
}

TrayClipTools::~TrayClipTools()
{
    delete m_popClips;
}

bool TrayClipTools::fillRecentClipsMenu()
{
    m_popClips->clear();
    const QList<QAction *> old = m_popClips->findChildren<QAction *>(QString(), Qt::FindDirectChildrenOnly);
    qDeleteAll(old);
    QList<Clip> clips;
    try {
        clips = m_store.clips().newestClips(qMax(0, int(m_settings.value(setting::kNumClips))));
    } catch (const std::exception &error) {
        // The menu stays empty, and the user who asked for it hears why.
        qCWarning(lcRecall, "the recent-clips menu cannot list the clips: %s", error.what());
        emit failed(tr("The recent clips cannot be listed: %1").arg(errorMessage(error)));
        return false;
    }
    QList<QAction *> items;
    for (const Clip &clip : std::as_const(clips)) {
        // An ampersand in a name is text, not a mnemonic.
        QString caption = clip.name.left(kCaptionLength);
        caption.replace(QLatin1Char('&'), QLatin1String("&&"));
        auto *item = new QAction(caption, m_popClips);
        item->setData(clip.id);
        const qint64 id = clip.id;
        connect(item, &QAction::triggered, this, [this, id] { m_engine.CopyClipToClipboard(id); });
        items.append(item);
    }
    if (items.size() <= kColumnLength) {
        m_popClips->addActions(items);
        return true;
    }
    // A long menu goes on in further columns, each as tall as the first.
    auto *grid = new QWidget;
    auto *layout = new QGridLayout(grid);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(0);
    for (int index = 0; index < items.size(); ++index) {
        auto *button = new QToolButton(grid);
        button->setDefaultAction(items.at(index));
        button->setAutoRaise(true);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        connect(button, &QToolButton::triggered, m_popClips, &QMenu::close);
        layout->addWidget(button, index % kColumnLength, index / kColumnLength);
    }
    auto *columns = new QWidgetAction(m_popClips);
    columns->setObjectName(QStringLiteral("popClipsColumns"));
    columns->setDefaultWidget(grid);
    m_popClips->addAction(columns);
    return true;
}

void TrayClipTools::ShowRecentClipsMenu()
{
    if (fillRecentClipsMenu())
        m_popClips->popup(QCursor::pos());
}

void TrayClipTools::MoveClip1Click()
{
    runChooser(TfrmMoveClip::Mode::Move);
}

void TrayClipTools::mnuDefCatClick()
{
    runChooser(TfrmMoveClip::Mode::Default);
}

void TrayClipTools::runChooser(TfrmMoveClip::Mode mode)
{
    if (m_chooserOpen)
        return; // one chooser at a time
    m_chooserOpen = true;
    const auto done = qScopeGuard([this] { m_chooserOpen = false; });
    TfrmMoveClip chooser(mode, m_hooks.categoryTop ? m_hooks.categoryTop() : nullptr, m_hooks.tagOf);
    // Its bottom-right corner at the pointer, clear of the task bar and on the screen.
    const QPoint pointer = QCursor::pos();
    const QScreen *screen = QGuiApplication::screenAt(pointer);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->geometry() : QRect(QPoint(0, 0), chooser.size());
    chooser.move(placeClearOfTaskbar(pointer - QPoint(chooser.width(), chooser.height()), chooser.size(), area,
                                     m_desktop.taskbar()));
    if (m_runChooser)
        m_runChooser(chooser);
    else
        chooser.exec();
    const std::optional<qint64> chosen = chooser.chosen();
    if (!chosen)
        return;
    if (mode == TfrmMoveClip::Mode::Move) {
        const qint64 clipId = m_hooks.selectedClipId ? m_hooks.selectedClipId() : 0;
        if (clipId != 0 && *chosen != 0 && m_hooks.moveClip)
            m_hooks.moveClip(clipId, *chosen);
        return;
    }
    const qint64 trash = m_hooks.trashCategoryId ? m_hooks.trashCategoryId() : 0;
    if (*chosen != 0 && *chosen != trash && m_hooks.setDefaultCategory)
        m_hooks.setDefaultCategory(*chosen);
}

} // namespace nim
