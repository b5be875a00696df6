#include "app/TfrmMain.h"
#include "Version.h"
#include "app/CommandActions.h"
#include "app/CommandLine.h"
#include "app/StartupTrace.h"
#include "app/WebController.h"
#include "capture/CapturePipeline.h"
#include "capture/ScreenCapture.h"
#include "capture/SourceDetection.h"
#include "dialogs/HelpWindow.h"
#include "dialogs/OptionsController.h"
#include "dialogs/TfrmAbout.h"
#include "dialogs/TfrmClipProps.h"
#include "dialogs/TfrmRules.h"
#include "dialogs/TfrmSMTP.h"
#include "dialogs/TfrmSplash.h"
#include "dialogs/UpdateCheck.h"
#include "mail/BookmarkAddress.h"
#include "platform/Clipboard.h"
#include "platform/Desktop.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "recall/ClipCopier.h"
#include "recall/HotkeyManager.h"
#include "recall/PasteEngine.h"
#include "recall/TrayClipTools.h"
#include "richtext/TextBuffer.h"
#include "store/Maintenance.h"
#include "store/Settings.h"
#include "store/SettingsKeys.h"
#include "store/TextIndexBuilder.h"
#include "tools/ClipFind.h"
#include "tools/ClipOutput.h"
#include "tools/ClipPrinting.h"
#include "tools/ClipTransforms.h"
#include "tools/TfrmFind.h"
#include "uikit/DialogPlacement.h"
#include "uikit/ErrorGuard.h"
#include "uikit/MessageBoxes.h"
#include "uikit/ThemeIcon.h"
#include "views/CategoryNode.h"
#include "views/CategoryTree.h"
#include "views/ClipList.h"
#include "views/ClipViewer.h"
#include "web/UrlLauncher.h"
#include "web/WebPane.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QSplitter>
#include <QStatusBar>
#include <QSystemTrayIcon>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QTreeView>
#include <QTreeWidgetItem>
#include <QUrl>
#include <algorithm>

namespace nim {

namespace {

QString programName()
{
    return QString::fromLatin1(kProgramName);
}

} // namespace

TfrmMain::TfrmMain(std::unique_ptr<Session> session, QWidget *parent)
    : QMainWindow(parent)
    , m_session(std::move(session))
    , m_store(m_session->store())
    , m_settings(m_session->settings())
{
    m_session->attachWindow(*this);
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(programName());
    setWindowIcon(applicationIcon());
    resize(813, 479);
    markStartup("window: frame");
    m_tree = std::make_unique<CategoryTree>(m_store, m_settings, this);
    m_list = std::make_unique<ClipList>(m_store, m_settings, this);
    markStartup("window: tree and list");
    m_viewer = std::make_unique<ClipViewer>(m_store, m_settings, this);
    markStartup("window: viewer");
    m_transforms = std::make_unique<ClipTransforms>(*m_viewer, m_store, this);
    m_find = std::make_unique<ClipFind>(*m_viewer, this, this);
    m_printing = std::make_unique<ClipPrinting>(*m_viewer, m_store, m_settings, this);
    // The clip tools show their messages and ask their question the way the rest of the window does.
    m_find->setMessageHandler(
        [this](const QString &message) { MessageBoxes::current().information(this, programName(), message); });
    m_printing->setCommentsQuestion([this] {
        return MessageBoxes::current().question(this, tr("Confirm"), tr("Print comments with each clip ?"));
    });
    m_options = new OptionsController(m_store, m_settings, m_session->userSettings(), this);
    connect(m_options, &OptionsController::dataDirectoryChanged, this, &TfrmMain::moveDataDirectory);
    m_output = std::make_unique<ClipOutput>(*m_viewer, m_store, m_settings, outputHooks(), this);
    markStartup("window: tools and options");
    m_commands = new CommandActions(*this);
    markStartup("window: commands");
    connect(m_commands, &CommandActions::hintHovered, this, &TfrmMain::showHint);
    m_web = new WebController(*m_session, *m_list, *m_viewer, *m_commands, *this);
    connect(m_options, &OptionsController::webHistoryDeleted, m_web, &WebController::clearHistory);
    markStartup("window: web");
    buildLayout();
    buildTray();
    // The tray offers the options only while they are not open already.
    connect(m_commands->trayMenu(), &QMenu::aboutToShow, this, [this] {
        for (QAction *action : actions(Command::Options))
            action->setVisible(action->objectName() != QLatin1String("popOptions") || !m_options->isOpen());
    });
    buildTrayClipTools();
    wireCommands();
    m_commands->disableCommandsWithoutHandler();
    wireViews();
    wireSession();
    // F1 opens the help at the topic of the window in front.
    auto *help = new QAction(this);
    help->setShortcut(QKeySequence(Qt::Key_F1));
    help->setShortcutContext(Qt::ApplicationShortcut);
    connect(help, &QAction::triggered, this, [this] { guard(this, [this] { showHelpForActiveWindow(); }); });
    addAction(help);
}

TfrmMain::~TfrmMain() = default;

void TfrmMain::buildLayout()
{
    QWidget *tree = m_tree->widget();
    tree->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(tree, &QWidget::customContextMenuRequested, this, [this, tree](const QPoint &at) {
        m_tree->UpdateCategoryCommands();
        m_commands->categoryPopup()->popup(tree->mapToGlobal(at));
    });
    QWidget *list = m_list->widget();
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(list, &QWidget::customContextMenuRequested, this,
            [this, list](const QPoint &at) { m_commands->listPopup()->popup(list->mapToGlobal(at)); });

    m_horizontal = new QSplitter(Qt::Vertical, this);
    m_horizontal->addWidget(list);
    m_horizontal->addWidget(m_viewer->widget());
    m_vertical = new QSplitter(Qt::Horizontal, this);
    m_vertical->addWidget(tree);
    m_vertical->addWidget(m_horizontal);
    m_vertical->setStretchFactor(1, 1);
    setCentralWidget(m_vertical);

    m_hintPanel = new QLabel(tr("Press F1 for Help"), this);
    m_hintPanel->setMinimumWidth(200);
    m_pastePanel = new QLabel(this);
    m_pastePanel->setMinimumWidth(200);
    m_categoryPanel = new QLabel(this);
    m_categoryPanel->setMinimumWidth(322);
    m_categoryPanel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    statusBar()->addWidget(m_hintPanel);
    statusBar()->addWidget(m_pastePanel);
    statusBar()->addWidget(m_categoryPanel, 1);
}

void TfrmMain::buildTray()
{
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        return;
    m_trayIcon = new QSystemTrayIcon(applicationIcon(), this);
    m_trayIcon->setObjectName(QStringLiteral("TrayIcon1"));
    m_trayIcon->setToolTip(programName());
    m_trayIcon->setContextMenu(m_commands->trayMenu());
    connect(m_commands->trayMenu(), &QMenu::aboutToShow, this, [this] {
        // The item's caption in the table is "Hide Nimbrelle"; both texts belong to the table's context.
        actions(Command::ShowHide)
            .first()
            ->setText(m_mainWindowHidden ? QCoreApplication::translate("Commands", "Show Nimbrelle")
                                         : QCoreApplication::translate("Commands", "Hide Nimbrelle"));
    });
    connect(m_trayIcon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger)
            systrayDefaultFunction();
    });
}

void TfrmMain::setCommandEnabled(Command command, bool enabled)
{
    m_commands->setEnabled(command, enabled);
}

void TfrmMain::setCommandChecked(Command command, bool checked)
{
    m_commands->setChecked(command, checked);
}

void TfrmMain::on(Command command, std::function<void()> handler)
{
    m_commands->on(command, std::move(handler));
}

void TfrmMain::runCommand(Command command)
{
    m_commands->run(command);
}

bool TfrmMain::hasHandler(Command command) const
{
    return m_commands->hasHandler(command);
}

Command TfrmMain::commandOf(const QAction *action) const
{
    return m_commands->commandOf(action);
}

void TfrmMain::wireCommands()
{
    const auto checked = [this](Command command) {
        return actions(command).first()->isChecked();
    };
    on(Command::Hide, [this] { mnuHideClick(); });
    on(Command::Exit, [this] { mnuExitClick(); });
    on(Command::ShowHide, [this] { ShowNimbrelle1Click(); });
    on(Command::CaptureOn, [this] { mnuCapOnClick(); });
    on(Command::AppendClips, [this] { mnuAppendClick(); });
    on(Command::RulesEnabled, [this, checked] { m_session->rules().setEnabled(checked(Command::RulesEnabled)); });
    on(Command::FiltersRules, [this] { mnuRulesClick(); });
    on(Command::FilterSelectedClips, [this] { mnuFilterSelectedClick(); });
    on(Command::HelpContents, [this] { HelpContents1Click(); });
    on(Command::About, [this] { About1Click(); });
    on(Command::CheckForUpdate, [this] { CheckforUpdate1Click(); });
    on(Command::Options, [this] { m_options->Options2Click(m_tree->DefaultCategoryId(), m_tree->TrashCategoryId()); });
    on(Command::ItemProperties, [this] { mnuPropClick(); });
    on(Command::SearchClips, [this] { Find1Click(); });
    on(Command::SendClipByEmail, [this] { mnuSMTPClick(); });
    on(Command::LaunchUrl, [this] { launchUrl(m_list->selectedUrl()); });
    on(Command::LaunchUrlOnSelect, [] {}); // the item keeps its own check mark; selecting a clip reads it
    if (m_web->pane())
        on(Command::ViewAsHtml, [this] { m_web->mnuViewHTMLClick(); });
    wireViewCommands();
    wireToolCommands();
    wireRecallCommands();
}

void TfrmMain::wireViewCommands()
{
    const auto checked = [this](Command command) {
        return actions(command).first()->isChecked();
    };
    CategoryTree *tree = m_tree.get();
    on(Command::SetAsDefault, [tree] { tree->SetasDefault1Click(); });
    on(Command::CategoryProperties, [tree] { tree->CategoryProperties1Click(); });
    on(Command::NewCategory, [tree] { tree->NewCategory1Click(); });
    on(Command::RenameCategory, [tree] { tree->RenameCategory1Click(); });
    on(Command::DeleteCategory, [tree] { tree->DeleteCategory1Click(); });
    on(Command::EmptyTrash, [tree] { tree->EmptyTrash1Click(); });
    on(Command::BackupDatabase, [tree] { tree->BackupDatabase1Click(); });
    on(Command::PackDatabase, [tree] { tree->PackDatabase1Click(); });

    ClipList *list = m_list.get();
    on(Command::NewManualEntry, [list] { list->mnuNewClick(); });
    on(Command::Delete, [list] { list->mnuDeleteClick(); });
    on(Command::SelectAll, [list] { list->mnuSelectAllClick(); });
    on(Command::Refresh, [list] { list->mnuRefreshClick(); });
    on(Command::HotkeyItemsOnly, [list, checked] { list->mnuHotkeyOnlyClick(checked(Command::HotkeyItemsOnly)); });

    ClipViewer *viewer = m_viewer.get();
    on(Command::Save, [viewer] { viewer->mnuSaveClick(); });
    on(Command::Undo, [this, viewer] {
        if (!viewer->textViewerVisible() || !m_transforms->undoReformat())
            viewer->mnuUndoClick();
    });
    on(Command::Paste, [viewer] { viewer->mnuPasteClick(); });
    on(Command::ClipFont, [viewer] { viewer->mnuClipFontClick(); });
    on(Command::ToggleClipComments, [viewer] { viewer->mnuToggleClipClick(); });
    on(Command::FullPaneView, [viewer] { viewer->mnuFullPaneClick(); });
    on(Command::WordWrap, [this, viewer, checked] {
        const bool wrap = checked(Command::WordWrap);
        m_settings.setWordWrap(wrap);
        viewer->WordWrap1Click(wrap);
    });
    on(Command::SpellCheckClip, [viewer] { viewer->mnuSpellCheckClick(); });
}

void TfrmMain::wireToolCommands()
{
    on(Command::ReformatClip, [this] { m_transforms->Format1Click(); });
    on(Command::UpperCase, [this] { m_transforms->UpperCase2Click(); });
    on(Command::LowerCase, [this] { m_transforms->LowerCase2Click(); });
    on(Command::MixedCase, [this] { m_transforms->MixedCase2Click(); });
    on(Command::ToggleCase, [this] { m_transforms->ToggleCase1Click(); });
    on(Command::FindWithinClip, [this] { m_find->mnuFindInClipClick(); });
    on(Command::ReplaceWithinClip, [this] { m_find->mnuReplaceClick(); });
    on(Command::Print, [this] { m_printing->PrintIt(false); });
    on(Command::PrintPreview, [this] { m_printing->PrintIt(true); });
    on(Command::PageSetup, [this] { m_printing->PageSetup1Click(); });
    on(Command::PrintSelectedClips, [this] { m_printing->PrintSelectedClips1Click(m_list->selectedClipIds()); });
    on(Command::MergeToNewClip, [this] { m_output->mergeToClip(m_list->selectedClipIds()); });
    on(Command::MergeToFile, [this] { m_output->mergeToFile(m_list->selectedClipIds()); });
    on(Command::SaveAs, [this] { m_output->saveAs(); });
    on(Command::ExportCategoryList, [this] { m_output->exportList(); });
    ScreenCapture *screen = &m_session->screenCapture();
    on(Command::CaptureScreen, [screen] { screen->CaptureScreen1Click(); });
    on(Command::CaptureScreenArea, [screen] { screen->CaptureScreenArea1Click(); });
}

void TfrmMain::wireRecallCommands()
{
    on(Command::Copy, [this] { mnuCopyClick(); });
    on(Command::Cut, [this] { mnuCutClick(); });
    PasteEngine *paste = &m_session->pasteEngine();
    on(Command::VividPasteOn, [paste] { paste->mnuVividPasteClick(); });
    TrayClipTools *tray = m_trayTools.get();
    on(Command::CopyClipTray, [tray] { tray->ShowRecentClipsMenu(); });
    on(Command::MoveLastClip, [tray] { tray->MoveClip1Click(); });
    on(Command::SetDefaultCategory, [tray] { tray->mnuDefCatClick(); });
}

void TfrmMain::wireViews()
{
    connect(m_tree.get(), &CategoryTree::categorySelected, this, [this](qint64 id, const QString &name) {
        m_viewer->SaveClipEdits();
        m_list->LoadClipList(id, name);
    });
    connect(m_tree.get(), &CategoryTree::focusEntered, m_viewer.get(), &ClipViewer::SaveClipEdits);
    connect(m_tree.get(), &CategoryTree::clipsMoved, m_list.get(),
            [this](const QList<qint64> &clipIds) { m_list->removeClips(clipIds); });
    connect(m_tree.get(), &CategoryTree::commandEnabledChanged, this, &TfrmMain::setCommandEnabled);
    connect(m_tree.get(), &CategoryTree::commandCheckedChanged, this, &TfrmMain::setCommandChecked);
    connect(m_tree.get(), &CategoryTree::defaultCategoryChanged, this,
            [this](qint64 id) { m_session->pipeline().setDefaultCategoryId(id); });
    connect(m_tree.get(), &CategoryTree::statusHintChanged, this,
            [this](const QString &text) { showHint(text.isEmpty() ? tr("Press F1 for Help") : text); });
    if (QMenu *categories = m_commands->mainMenu("&Categories"))
        connect(categories, &QMenu::aboutToShow, m_tree.get(), &CategoryTree::UpdateCategoryCommands);
    connect(m_tree.get(), &CategoryTree::trashStateChanged, this,
            [this](bool hasClips) { setCommandEnabled(Command::EmptyTrash, hasClips); });

    connect(m_list.get(), &ClipList::clipSelected, m_viewer.get(), &ClipViewer::ShowSelectedClip);
    connect(m_list.get(), &ClipList::commandRequested, this, &TfrmMain::runCommand);
    connect(m_list.get(), &ClipList::urlClicked, this, &TfrmMain::launchUrl);
    connect(m_list.get(), &ClipList::commandEnabledChanged, this, &TfrmMain::setCommandEnabled);
    connect(m_list.get(), &ClipList::statusTextChanged, this,
            [this](const QString &text) { m_categoryPanel->setText(text); });
    connect(m_list.get(), &ClipList::clipsDeleted, this, [this] {
        m_session->pipeline().setLastClipText(QString());
        updateTrashCommand();
    });
    connect(m_list.get(), &ClipList::refreshRequested, this, [this] {
        m_tree->SaveCategoryTree();
        m_tree->BuildCategoryTree();
    });

    connect(m_viewer.get(), &ClipViewer::clipSaved, m_list.get(), &ClipList::refreshClip);
    connect(m_viewer.get(), &ClipViewer::fullPaneChanged, this, [this](bool on) {
        setFullPane(on);
        setCommandChecked(Command::FullPaneView, on);
    });
    connect(m_viewer.get(), &ClipViewer::commandEnabledChanged, this, [this](Command command, bool enabled) {
        // The text commands follow the list's selection; the viewer decides the editing commands.
        static const Command kListDecides[] = {Command::ReformatClip, Command::UpperCase,  Command::LowerCase,
                                               Command::MixedCase,    Command::ToggleCase, Command::SpellCheckClip};
        if (std::find(std::begin(kListDecides), std::end(kListDecides), command) == std::end(kListDecides))
            setCommandEnabled(command, enabled);
    });
    connect(m_viewer.get(), &ClipViewer::contextMenuRequested, this,
            [this](const QPoint &at) { m_commands->viewerPopup()->popup(at); });
    connect(m_viewer.get(), &ClipViewer::urlLaunchRequested, this, &TfrmMain::launchUrl);
    connect(m_viewer.get(), &ClipViewer::printRequested, this, [this] { runCommand(Command::Print); });
    m_viewer->setClipboard(&m_session->platform().clipboard());
    m_web->wire();
}

int TfrmMain::copyCount() const
{
    return m_session->copyCount();
}

void TfrmMain::FormCreate(const CommandLine &commandLine)
{
    m_options->setBrowserAvailable(m_web->pane() != nullptr);
    m_session->openStore(commandLine);
    markStartup("store opened, settings loaded");
    if (!m_settings.value(setting::kStartMin))
        RestoreLayout();
    if (m_splash)
        m_splash->setProgress(10);
    m_session->purgeExpired();
    markStartup("expired clips purged");
    buildCategories();
    markStartup("categories and clip list");
    m_session->startCapture(m_tree->DefaultCategoryId());
    markStartup("capture and hotkeys started");
    showCaptureTarget();
    if (m_splash)
        m_splash->setProgress(90);
    updateTrashCommand();
    if (m_splash)
        m_splash->setProgress(100);
    m_web->setDataDirectory(m_session->dataDirectory()); // the history and the start page
    if (m_trayIcon)
        m_trayIcon->show();
}

void TfrmMain::startBackgroundWork()
{
    m_session->startBackgroundWork();
    m_viewer->loadSpelling();
}

void TfrmMain::FormCloseQuery()
{
    if (m_closed)
        return;
    m_closed = true;
    m_tree->setModalBusy(true);
    m_list->setModalBusy(true);
    if (m_store.isOpen()) {
        // A failure is shown, and the shut-down goes on: the store still has to be closed.
        guard(this, [this] {
            m_viewer->SaveClipEdits();
            m_tree->SaveCategoryTree();
            if (m_viewer->fullPaneActive())
                m_viewer->mnuFullPaneClick(); // the normal layout is the one kept
            SaveLayout();
        });
    }
    m_transforms->deleteBackup();
    m_session->shutDown();
}

void TfrmMain::moveDataDirectory(const QString &folder)
{
    const QString previous = m_session->dataDirectory();
    const QStringList notCopied = m_session->moveDataDirectory(folder);
    if (!notCopied.isEmpty()) {
        MessageBoxes::current().warning(
            this, programName(),
            tr("The clips moved to %1, but these files could not be copied there and stay in %2:\n%3")
                .arg(QDir::toNativeSeparators(folder), QDir::toNativeSeparators(previous),
                     notCopied.join(QLatin1Char('\n'))));
    }
    m_list->storeMoved();
    m_web->setDataDirectory(folder);
    m_categoryPanel->setText(tr("Capturing into %1").arg(m_store.databasePath()));
}

void TfrmMain::Find1Click()
{
    TfrmFind::Hooks hooks;
    hooks.currentCategory = [this] {
        const qint64 shown = m_tree->ShownCategoryId();
        return shown != 0 ? shown : m_tree->DefaultCategoryId();
    };
    hooks.statusText = [this](const QString &text) {
        m_categoryPanel->setText(text);
        m_categoryPanel->repaint();
    };
    hooks.showResults = [this](const QList<Clip> &clips, const QString &status) {
        m_list->showClips(clips, status);
    };
    hooks.showComments = [this] {
        if (auto *tabs = qobject_cast<QTabWidget *>(m_viewer->widget()))
            tabs->setCurrentIndex(1);
    };
    hooks.message = [this](const QString &message) {
        MessageBoxes::current().information(this, programName(), message);
    };
    hooks.showError = [this](const QString &message) {
        showError(this, message);
    };
    m_tree->setModalBusy(true);
    TfrmFind dialog(m_store, hooks, this);
    dialog.exec();
    m_tree->setModalBusy(false);
}

ClipOutput::Hooks TfrmMain::outputHooks()
{
    ClipOutput::Hooks hooks;
    hooks.askFileName = [this](const QStringList &filters) {
        return QFileDialog::getSaveFileName(this, QString(), QString(), filters.join(QLatin1String(";;")));
    };
    hooks.editCache = [this]() -> TextBuffer & {
        return m_session->editCache();
    };
    hooks.storeMerged = [this](qint64 size) {
        CapturePipeline::Candidate merged;
        merged.kind = ClipKind::Text;
        merged.content = m_session->editCache().serialize();
        merged.size = size;
        merged.name = tr("Merged Clip");
        merged.window = programName();
        merged.categoryId = m_tree->ShownCategoryId();
        m_session->pipeline().StoreClip(merged);
    };
    hooks.shownClipId = [this] {
        return m_viewer->shownClipId();
    };
    hooks.listRows = [this] {
        return m_list->exportRows();
    };
    hooks.error = [this](const QString &message) {
        showError(this, message);
    };
    return hooks;
}

void TfrmMain::buildCategories()
{
    m_tree->BuildCategoryTree();
    m_list->setTrashCategoryId(m_tree->TrashCategoryId());
    m_list->selectFirstRow();
}

void TfrmMain::showCaptureTarget()
{
    m_categoryPanel->setText(m_session->platform().clipboard().isAvailable()
                                 ? tr("Capturing into %1").arg(m_store.databasePath())
                                 : tr("The clipboard is not available"));
}

void TfrmMain::wireSession()
{
    Session *session = m_session.get();
    connect(session, &Session::errorOccurred, this, [this](const QString &message) { showError(this, message); });
    connect(session, &Session::hideMainWindowRequested, this, &TfrmMain::mnuHideClick);
    connect(session, &Session::showMainWindowRequested, this, &TfrmMain::systrayDefaultFunction);
    connect(&m_settings, &Settings::loaded, this, &TfrmMain::applyLoadedSettings);

    connect(&session->pipeline(), &CapturePipeline::clipStored, this, &TfrmMain::clipStored);
    session->pipeline().setAppendMode(actions(Command::AppendClips).first()->isChecked());
    connect(&session->sourceDetection(), &SourceDetection::clipAddressChanged, this,
            [this](qint64 clipId) { m_list->refreshClip(clipId); });

    PasteEngine &paste = session->pasteEngine();
    connect(&paste, &PasteEngine::statusTextChanged, m_pastePanel, &QLabel::setText);
    connect(&paste, &PasteEngine::vividPasteChanged, this,
            [this](bool on) { setCommandChecked(Command::VividPasteOn, on); });

    HotkeyManager &hotkeys = session->hotkeys();
    // The options dialog edits the global hotkeys: their keys must reach it, not fire.
    connect(m_options, &OptionsController::aboutToEdit, &hotkeys, &HotkeyManager::suspend);
    connect(m_options, &OptionsController::settingsApplied, &hotkeys, &HotkeyManager::resume);
    connect(&hotkeys, &HotkeyManager::hotkeyConflict, this, [this](const QString &message) {
        statusBar()->showMessage(QString(message).replace(QLatin1Char('\n'), QLatin1String("  ")), 20000);
    });

    TextIndexBuilder &indexBuilder = m_store.textIndexBuilder();
    connect(&indexBuilder, &TextIndexBuilder::progressChanged, this, [this](qint64 done, qint64 total) {
        showHint(tr("Indexing clips: %1 %").arg(total > 0 ? done * 100 / total : 100));
    });
    connect(&indexBuilder, &TextIndexBuilder::finished, this, [this] { showHint(QString()); });
    connect(&indexBuilder, &TextIndexBuilder::failed, this, [this] { showHint(QString()); });
}

void TfrmMain::buildTrayClipTools()
{
    TrayClipTools::Hooks hooks;
    hooks.categoryTop = [this]() -> const QTreeWidgetItem * {
        return m_tree->topNode();
    };
    hooks.tagOf = [](const QTreeWidgetItem *node) {
        return catnode::tag(node);
    };
    hooks.selectedClipId = [this] {
        const QList<qint64> ids = m_list->selectedClipIds();
        return ids.isEmpty() ? qint64(0) : ids.first();
    };
    hooks.trashCategoryId = [this] {
        return m_tree->TrashCategoryId();
    };
    hooks.moveClip = [this](qint64 clipId, qint64 categoryId) {
        m_store.clips().MoveClipToCategory(categoryId, clipId);
        if (categoryId != m_tree->ShownCategoryId())
            m_list->removeClips({clipId});
    };
    hooks.setDefaultCategory = [this](qint64 categoryId) {
        m_tree->setDefaultCategory(categoryId);
    };
    m_trayTools = std::make_unique<TrayClipTools>(m_store, m_settings, m_session->pasteEngine(),
                                                  m_session->platform().desktop(), hooks);
    connect(m_trayTools.get(), &TrayClipTools::failed, this,
            [this](const QString &message) { showError(this, message); });
}

bool TfrmMain::isMainWindow(WindowHandle window) const
{
    return window != 0 && window == WindowHandle(winId());
}

bool TfrmMain::webTabShowing() const
{
    return m_viewer->webTabShowing();
}

QString TfrmMain::webPaneAddress() const
{
    return m_web->pane() ? m_web->pane()->currentAddress().toString() : QString();
}

qint64 TfrmMain::trashCategoryId() const
{
    return m_tree->TrashCategoryId();
}

int TfrmMain::selectedRow() const
{
    return m_list->selectedRow();
}

int TfrmMain::rowCount() const
{
    return m_list->rowCount();
}

qint64 TfrmMain::clipIdAt(int row) const
{
    return m_list->clipIdAt(row);
}

void TfrmMain::selectRow(int row)
{
    m_list->selectRow(row);
}

void TfrmMain::mnuCopyClick()
{
    // In the viewer: its selected text or its picture; elsewhere, or with nothing selected there, the clip.
    if (m_viewer->hasFocus() && m_viewer->copyFromViewer())
        return;
    const QList<qint64> ids = m_list->selectedClipIds();
    if (!ids.isEmpty())
        m_session->pasteEngine().CopyClipToClipboard(ids.first());
}

void TfrmMain::mnuCutClick()
{
    if (m_viewer->hasFocus() && m_viewer->cutFromViewer())
        return;
    const QList<qint64> ids = m_list->selectedClipIds();
    // The clip is deleted only once it is safely on the clipboard.
    if (!ids.isEmpty() && m_session->pasteEngine().CopyClipToClipboard(ids.first()))
        m_list->mnuDeleteClick();
}

void TfrmMain::applyLoadedSettings()
{
    const bool vividPaste = m_settings.value(setting::kVividPaste);
    setCommandChecked(Command::CaptureOn, !m_settings.value(setting::kCaptureOff));
    setCommandChecked(Command::VividPasteOn, vividPaste);
    setCommandChecked(Command::WordWrap, m_settings.value(setting::kWordWrap));
    m_pastePanel->setText(vividPaste ? tr("VividPaste On") : QString());
}

void TfrmMain::applyClipboardSettings()
{
    m_session->applyClipboardSettings();
}

void TfrmMain::clipStored(qint64 clipId, qint64 categoryId, bool appended)
{
    if (categoryId != m_tree->ShownCategoryId())
        return;
    // Copying from the web pane leaves the pane in front.
    const bool webShowing = m_viewer->webTabShowing();
    if (appended)
        m_list->refreshClip(clipId);
    else
        m_list->insertClip(clipId);
    if (webShowing)
        m_viewer->showWebTab();
}

void TfrmMain::updateTrashCommand()
{
    const qint64 trash = m_tree->TrashCategoryId();
    setCommandEnabled(Command::EmptyTrash, trash != 0 && Maintenance(m_store).trashHasClips(trash));
}

void TfrmMain::setFullPane(bool on)
{
    m_tree->widget()->setVisible(!on);
    m_list->widget()->setVisible(!on);
}

void TfrmMain::showHint(const QString &hint)
{
    m_hintPanel->setText(hint);
}

void TfrmMain::RestoreLayout()
{
    const WindowLayout layout = m_settings.layout();
    resize(layout.width, layout.height);
    move(layout.left.value_or(x()), layout.top.value_or(y()));
    m_vertical->setSizes({layout.treeWidth, qMax(100, width() - layout.treeWidth)});
    if (layout.listHeight && *layout.listHeight >= 0)
        m_horizontal->setSizes({*layout.listHeight, qMax(50, height() - *layout.listHeight)});
    m_list->setColumnWidths(layout.columnWidths);
}

void TfrmMain::SaveLayout()
{
    const QRect frame = normalGeometry();
    WindowLayout layout;
    layout.top = frame.top();
    layout.left = frame.left();
    layout.height = frame.height();
    layout.width = frame.width();
    layout.treeWidth = m_vertical->sizes().value(0);
    layout.listHeight = m_horizontal->sizes().value(0);
    layout.columnWidths = m_list->columnWidths();
    m_settings.saveLayout(layout);
}

void TfrmMain::launchUrl(const QString &address)
{
    m_web->launchUrl(address);
}

void TfrmMain::mnuHideClick()
{
    if (m_mainWindowHidden)
        return;
    // Without a tray the window is only minimised, so that it stays reachable.
    if (m_trayIcon)
        hide();
    else
        showMinimized();
    m_mainWindowHidden = true;
}

void TfrmMain::systrayDefaultFunction()
{
    showNormal();
    raise();
    activateWindow();
    m_mainWindowHidden = false;
}

void TfrmMain::ShowNimbrelle1Click()
{
    if (m_mainWindowHidden)
        systrayDefaultFunction();
    else
        mnuHideClick();
}

void TfrmMain::mnuExitClick()
{
    m_closing = true;
    close();
}

void TfrmMain::mnuCapOnClick()
{
    setCommandChecked(Command::CaptureOn, m_session->toggleCapture());
}

void TfrmMain::noticeXWayland()
{
    if (m_settings.value(setting::kXWaylandNotice))
        return;
    m_settings.setValue(setting::kXWaylandNotice, true);
    const QString text = tr("This is a Wayland session: Nimbrelle runs through XWayland. It sees what programs copy "
                            "and pastes into them, but the window and caret of Wayland programs are hidden from it.");
    statusBar()->showMessage(text, 20000);
    if (m_trayIcon && QSystemTrayIcon::supportsMessages())
        m_trayIcon->showMessage(programName(), text, QSystemTrayIcon::Information, 20000);
}

ScriptCommands::Result TfrmMain::runScript(const CommandLine &line)
{
    ScriptCommands::Hooks hooks = m_session->scriptHooks();
    hooks.show = [this] {
        systrayDefaultFunction();
    };
    hooks.toggleCapture = [this] {
        mnuCapOnClick();
        return m_session->pipeline().captureOn();
    };
    return ScriptCommands(m_store, std::move(hooks)).run(line);
}

void TfrmMain::mnuRulesClick()
{
    TfrmRules dialog(m_store, this);
    connect(&dialog, &TfrmRules::categoryCreated, m_tree.get(), &CategoryTree::addCategory);
    dialog.exec();
}

void TfrmMain::mnuFilterSelectedClick()
{
    const QList<qint64> moved = m_session->rules().fileStoredClips(m_list->selectedClipIds(), m_tree->ShownCategoryId(),
                                                                   m_tree->DefaultCategoryId());
    m_list->removeClips(moved);
}

void TfrmMain::HelpContents1Click()
{
    if (!m_help)
        m_help = new HelpWindow(HelpWindow::defaultHelpFolder(), this);
    m_help->showTopic(HelpTopic::Contents);
}

void TfrmMain::showHelpForActiveWindow()
{
    if (!m_help)
        m_help = new HelpWindow(HelpWindow::defaultHelpFolder(), this);
    m_help->showTopic(HelpWindow::topicForWindow(QApplication::activeWindow()));
}

void TfrmMain::About1Click()
{
    TfrmAbout about(copyCount(), this);
    about.setBrowserVersion(m_web->pane() ? m_web->pane()->engineVersion() : QString());
    centerOver(about, *this);
    if (m_runAbout)
        m_runAbout(about);
    else
        about.exec();
}

void TfrmMain::CheckforUpdate1Click()
{
    const QUrl url = CheckforUpdateUrl(m_store, this);
    if (!url.isEmpty())
        launchUrl(url.toString());
}

void TfrmMain::mnuSMTPClick()
{
    const std::optional<Clip> clip = m_store.clips().clip(m_list->currentClipId());
    if (!clip)
        return;
    MailSetup setup;
    setup.ownAddress = m_settings.value(setting::kEmail);
    setup.server = m_settings.value(setting::kSmtpserver);
    setup.user = m_settings.value(setting::kSmtpuser);
    setup.password = [this] {
        return m_settings.smtpPassword();
    };
    setup.dataDirectory = m_session->dataDirectory();
    setup.attachment = [this, type = clip->type] {
        return writeClipAttachment(*m_viewer->textEditor().document(), m_viewer->shownPicture(), type,
                                   m_session->dataDirectory());
    };
    sendClipByEmail(*this, setup);
}

void TfrmMain::PostBookmark()
{
    const std::optional<Clip> clip = m_store.clips().clip(m_list->currentClipId());
    if (!clip)
        return;
    BookmarkPost post;
    post.user = m_settings.value(setting::kDelicious);
    if (post.user.isEmpty()) {
        MessageBoxes::current().information(
            this, programName(),
            tr("Enter your user name at the bookmarking service (the setting \"%1\") before posting a bookmark.\n"
               "Select Tools/Options and then Internet.")
                .arg(setting::kDelicious.name()));
        return;
    }
    post.url = m_list->selectedUrl();
    post.title = clip->name;
    post.notes = m_viewer->textEditor().toPlainText();
    const QString base = m_settings.value(setting::kBookmarkURL);
    const QString address = bookmarkAddress(base, post);
    if (address.isEmpty()) {
        MessageBoxes::current().information(
            this, programName(),
            tr("No bookmarking service is set up. Store the http or https address that its user names follow as "
               "the setting \"%1\".")
                .arg(setting::kBookmarkURL.name()));
        return;
    }
    launchUrl(address);
}

void TfrmMain::mnuAppendClick()
{
    const bool on = actions(Command::AppendClips).first()->isChecked();
    m_session->pipeline().setAppendMode(on);
}

void TfrmMain::closeEvent(QCloseEvent *event)
{
    const bool closeHides = m_settings.value(setting::kCloseButton);
    if (!m_closing && closeHides && event->spontaneous()) {
        event->ignore();
        mnuHideClick();
        return;
    }
    FormCloseQuery();
    event->accept();
    QCoreApplication::quit();
}

void TfrmMain::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && isMinimized() && m_trayIcon && !m_mainWindowHidden) {
        // Minimising always hides to the tray.
        QTimer::singleShot(0, this, &TfrmMain::mnuHideClick);
    }
}

void TfrmMain::mnuPropClick()
{
    const qint64 clipId = m_list->currentClipId();
    if (clipId == 0)
        return;
    // Comments typed into the viewer are stored first, so that the dialog shows and keeps them.
    m_viewer->SaveClipEdits();
    TfrmClipProps dialog(m_store, clipId, this);
    dialog.setHotkeyCheck([hotkeys = &m_session->hotkeys()](qint64 id, const QString &hotkeyChars) {
        return hotkeys->clipHotkeyProblem(id, hotkeyChars);
    });
    centerOver(dialog, *this);
    if (m_runClipProps)
        m_runClipProps(dialog);
    else
        dialog.exec();
    if (dialog.saved()) {
        m_list->refreshClip(clipId);
        m_viewer->ShowSelectedClip(m_list->currentClipId());
    }
    // Saved or not, the clip hotkeys are read again: a changed one works at once, a removed one stops.
    m_session->hotkeys().RegisterClipHotkeys();
}

} // namespace nim
