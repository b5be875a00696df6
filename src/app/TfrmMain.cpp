#include "app/TfrmMain.h"
#include "Version.h"
#include "app/CommandLine.h"
#include "capture/CapturePipeline.h"
#include "capture/ClipboardMonitor.h"
#include "capture/ScreenCapture.h"
#include "capture/SoundPlayer.h"
#include "capture/SourceDetection.h"
#include "dialogs/DialogPlacement.h"
#include "dialogs/ErrorGuard.h"
#include "dialogs/HelpWindow.h"
#include "dialogs/MessageBoxes.h"
#include "dialogs/OptionsController.h"
#include "dialogs/ScreenAreaPicker.h"
#include "dialogs/TfrmAbout.h"
#include "dialogs/TfrmClipProps.h"
#include "dialogs/TfrmGetComments.h"
#include "dialogs/TfrmRules.h"
#include "dialogs/TfrmSMTP.h"
#include "dialogs/TfrmSplash.h"
#include "dialogs/UpdateCheck.h"
#include "mail/BookmarkAddress.h"
#include "platform/Clipboard.h"
#include "platform/Desktop.h"
#include "platform/Platform.h"
#include "recall/ClipCopier.h"
#include "recall/HotkeyManager.h"
#include "recall/PasteEngine.h"
#include "recall/TrayClipTools.h"
#include "richtext/PictureBuffer.h"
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
#include "views/CategoryNode.h"
#include "views/CategoryTree.h"
#include "views/ClipList.h"
#include "views/ClipViewer.h"
#include "views/ThemeIcon.h"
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

/// The user's own files kept beside the store: the web and e-mail address histories, the personal spelling
/// words and the start page. They go along when the store moves; a file the new folder has already is kept.
/// Returns the names of those that could not be copied.
QStringList bringUserFiles(const QString &from, const QString &to)
{
    QStringList failed;
    for (const char *name : {"_history", "_emails", "spelling-words.txt", "index.html"}) {
        const QString source = QDir(from).filePath(QLatin1String(name));
        const QString target = QDir(to).filePath(QLatin1String(name));
        if (QFileInfo::exists(source) && !QFileInfo::exists(target) && !QFile::copy(source, target))
            failed.append(QLatin1String(name));
    }
    return failed;
}

QString longHint(const QString &hint)
{
    const qsizetype bar = hint.indexOf(QLatin1Char('|'));
    return bar < 0 ? hint : hint.mid(bar + 1);
}

QString shortHint(const QString &hint)
{
    const qsizetype bar = hint.indexOf(QLatin1Char('|'));
    return bar < 0 ? hint : hint.left(bar);
}

QString programName()
{
    return QString::fromLatin1(kProgramName);
}

} // namespace

TfrmMain::TfrmMain(Platform &platform, UserSettings &userSettings, SecretStore &secrets, QWidget *parent)
    : QMainWindow(parent)
    , m_platform(platform)
    , m_userSettings(userSettings)
    , m_settings(std::make_unique<Settings>(m_store, userSettings, secrets))
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(programName());
    setWindowIcon(applicationIcon());
    resize(813, 479);
    m_tree = std::make_unique<CategoryTree>(m_store, *m_settings, this);
    m_list = std::make_unique<ClipList>(m_store, *m_settings, this);
    m_viewer = std::make_unique<ClipViewer>(m_store, *m_settings, this);
    m_transforms = std::make_unique<ClipTransforms>(*m_viewer, m_store, this);
    m_find = std::make_unique<ClipFind>(*m_viewer, this, this);
    m_printing = std::make_unique<ClipPrinting>(*m_viewer, m_store, *m_settings, this);
    // The clip tools show their messages and ask their question the way the rest of the window does.
    m_find->setMessageHandler(
        [this](const QString &message) { MessageBoxes::current().information(this, programName(), message); });
    m_printing->setCommentsQuestion([this] {
        return MessageBoxes::current().question(this, tr("Confirm"), tr("Print comments with each clip ?"));
    });
    m_options = new OptionsController(m_store, *m_settings, userSettings, this);
    connect(m_options, &OptionsController::dataDirectoryChanged, this, [this](const QString &folder) {
        const QStringList notCopied = bringUserFiles(m_dataDirectory, folder);
        if (!notCopied.isEmpty()) {
            MessageBoxes::current().warning(
                this, programName(),
                tr("The clips moved to %1, but these files could not be copied there and stay in %2:\n%3")
                    .arg(QDir::toNativeSeparators(folder), QDir::toNativeSeparators(m_dataDirectory),
                         notCopied.join(QLatin1Char('\n'))));
        }
        m_dataDirectory = folder;
        m_list->storeMoved();
        if (m_webPane)
            m_webPane->setDataDirectory(folder);
        m_categoryPanel->setText(tr("Capturing into %1").arg(m_store.databasePath()));
    });
    m_output = std::make_unique<ClipOutput>(*m_viewer, m_store, *m_settings, outputHooks(), this);
    TextIndexBuilder &indexBuilder = m_store.textIndexBuilder();
    connect(&indexBuilder, &TextIndexBuilder::progressChanged, this, [this](qint64 done, qint64 total) {
        showHint(tr("Indexing clips: %1 %").arg(total > 0 ? done * 100 / total : 100));
    });
    connect(&indexBuilder, &TextIndexBuilder::finished, this, [this] { showHint(QString()); });
    buildWebPane();
    buildCommands();
    buildMenus();
    buildLayout();
    buildTray();
    // The tray offers the options only while they are not open already.
    connect(m_trayMenu, &QMenu::aboutToShow, this, [this] {
        for (QAction *action : actions(Command::Options))
            action->setVisible(action->objectName() != QLatin1String("popOptions") || !m_options->isOpen());
    });
    wireCommands();
    disableCommandsWithoutHandler();
    wireViews();
    // F1 opens the help at the topic of the window in front.
    auto *help = new QAction(this);
    help->setShortcut(QKeySequence(Qt::Key_F1));
    help->setShortcutContext(Qt::ApplicationShortcut);
    connect(help, &QAction::triggered, this, [this] { guard(this, [this] { showHelpForActiveWindow(); }); });
    addAction(help);
}

TfrmMain::~TfrmMain() = default;

void TfrmMain::buildCommands()
{
    for (const CommandItem &item : commandItems()) {
        if (!item.caption)
            continue;
        auto *action = new QAction(commandText(item.caption), this);
        action->setObjectName(QString::fromUtf8(item.objectName));
        if (item.icon)
            action->setIcon(themeIcon(item.icon));
        if (item.shortcut)
            action->setShortcut(QKeySequence(QString::fromUtf8(item.shortcut)));
        if (item.hint) {
            const QString hint = commandText(item.hint);
            action->setToolTip(shortHint(hint));
            action->setStatusTip(longHint(hint));
        }
        action->setCheckable(item.checkable);
        action->setChecked(item.checked);
        action->setEnabled(item.enabled);
        const Command command = item.command;
        connect(action, &QAction::triggered, this, [this, command] { runCommand(command); });
        m_actions[size_t(command)].append(action);
    }
}

QMenu *TfrmMain::menuFor(QMenuBar *bar, const char *path)
{
    const QStringList parts = menuTitles(path);
    QMenu *menu = nullptr;
    for (const QString &title : parts) {
        const QList<QAction *> siblings = menu ? menu->actions() : bar->actions();
        QMenu *found = nullptr;
        for (QAction *sibling : siblings) {
            if (sibling->menu() && sibling->text() == title)
                found = sibling->menu();
        }
        if (!found)
            found = menu ? menu->addMenu(title) : bar->addMenu(title);
        menu = found;
    }
    return menu;
}

void TfrmMain::buildMenus()
{
    m_categoryPopup = new QMenu(this);
    m_categoryPopup->setObjectName(QStringLiteral("CatPop"));
    m_listPopup = new QMenu(this);
    m_listPopup->setObjectName(QStringLiteral("DetPop"));
    m_viewerPopup = new QMenu(this);
    m_viewerPopup->setObjectName(QStringLiteral("ViewerPopup"));
    m_trayMenu = new QMenu(this);
    m_trayMenu->setObjectName(QStringLiteral("pop1"));
    m_toolbar = addToolBar(tr("Toolbar"));
    m_toolbar->setObjectName(QStringLiteral("ToolBar1"));
    m_toolbar->setMovable(false);
    // Buttons show their icon; the caption and hint are in the tooltip.
    m_toolbar->setToolButtonStyle(Qt::ToolButtonIconOnly);

    QHash<QString, QMenu *> popupSubmenus;
    std::array<qsizetype, size_t(Command::Count)> used{};
    for (const CommandItem &item : commandItems()) {
        QAction *action = nullptr;
        if (item.caption)
            action = m_actions[size_t(item.command)].at(used[size_t(item.command)]++);
        QMenu *menu = nullptr;
        switch (item.place) {
        case CommandPlace::MainMenu:
            menu = menuFor(menuBar(), item.submenu);
            break;
        case CommandPlace::CategoryPopup:
            menu = m_categoryPopup;
            break;
        case CommandPlace::ListPopup:
            menu = m_listPopup;
            break;
        case CommandPlace::ViewerPopup:
            menu = m_viewerPopup;
            if (item.submenu) {
                QMenu *&sub = popupSubmenus[QString::fromUtf8(item.submenu)];
                if (!sub)
                    sub = m_viewerPopup->addMenu(commandText(item.submenu));
                menu = sub;
            }
            break;
        case CommandPlace::TrayMenu:
            menu = m_trayMenu;
            break;
        case CommandPlace::Toolbar:
            if (action)
                m_toolbar->addAction(action);
            else
                m_toolbar->addSeparator();
            continue;
        }
        if (action)
            menu->addAction(action);
        else
            menu->addSeparator();
    }
    // The status bar's first panel shows the long part of the hint of whatever is under the pointer.
    for (const QList<QAction *> &list : m_actions) {
        for (QAction *action : list)
            connect(action, &QAction::hovered, this, [this, action] { showHint(action->statusTip()); });
    }
}

void TfrmMain::buildLayout()
{
    QWidget *tree = m_tree->widget();
    tree->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(tree, &QWidget::customContextMenuRequested, this, [this, tree](const QPoint &at) {
        m_tree->UpdateCategoryCommands();
        m_categoryPopup->popup(tree->mapToGlobal(at));
    });
    QWidget *list = m_list->widget();
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(list, &QWidget::customContextMenuRequested, this,
            [this, list](const QPoint &at) { m_listPopup->popup(list->mapToGlobal(at)); });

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
    m_trayIcon->setContextMenu(m_trayMenu);
    connect(m_trayMenu, &QMenu::aboutToShow, this, [this] {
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
    // A command whose work is not there yet stays disabled, whatever the views say.
    enabled = enabled && hasHandler(command);
    for (QAction *action : actions(command))
        action->setEnabled(enabled);
}

bool TfrmMain::hasHandler(Command command) const
{
    return command != Command::Count && bool(m_handlers[size_t(command)]);
}

Command TfrmMain::commandOf(const QAction *action) const
{
    for (size_t index = 0; index < size_t(Command::Count); ++index) {
        if (m_actions[index].contains(action))
            return Command(index);
    }
    return Command::Count;
}

void TfrmMain::disableCommandsWithoutHandler()
{
    for (size_t index = 0; index < size_t(Command::Count); ++index) {
        if (!m_handlers[index])
            setCommandEnabled(Command(index), false);
    }
}

void TfrmMain::setCommandChecked(Command command, bool checked)
{
    for (QAction *action : actions(command))
        action->setChecked(checked);
}

void TfrmMain::on(Command command, std::function<void()> handler)
{
    m_handlers[size_t(command)] = std::move(handler);
}

void TfrmMain::runCommand(Command command)
{
    if (!hasHandler(command))
        return; // its items are disabled; nothing to run
    guard(this, m_handlers[size_t(command)]);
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
    on(Command::RulesEnabled, [this, checked] { m_rules.setEnabled(checked(Command::RulesEnabled)); });
    on(Command::FiltersRules, [this] { mnuRulesClick(); });
    on(Command::FilterSelectedClips, [this] { mnuFilterSelectedClick(); });
    on(Command::HelpContents, [this] { HelpContents1Click(); });
    on(Command::About, [this] { About1Click(); });
    on(Command::CheckForUpdate, [this] { CheckforUpdate1Click(); });
    on(Command::Options, [this] { m_options->Options2Click(m_tree->DefaultCategoryId(), m_tree->TrashCategoryId()); });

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
    on(Command::ItemProperties, [this] { mnuPropClick(); });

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
        m_settings->setWordWrap(wrap);
        viewer->WordWrap1Click(wrap);
    });
    on(Command::SpellCheckClip, [viewer] { viewer->mnuSpellCheckClick(); });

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
    on(Command::SearchClips, [this] { Find1Click(); });
    on(Command::MergeToNewClip, [this] { m_output->mergeToClip(m_list->selectedClipIds()); });
    on(Command::MergeToFile, [this] { m_output->mergeToFile(m_list->selectedClipIds()); });
    on(Command::SaveAs, [this] { m_output->saveAs(); });
    on(Command::ExportCategoryList, [this] { m_output->exportList(); });
    on(Command::SendClipByEmail, [this] { mnuSMTPClick(); });
    on(Command::CaptureScreen, [this] {
        if (m_screenCapture)
            m_screenCapture->CaptureScreen1Click();
    });
    on(Command::CaptureScreenArea, [this] {
        if (m_screenCapture)
            m_screenCapture->CaptureScreenArea1Click();
    });

    on(Command::LaunchUrl, [this] { launchUrl(m_list->selectedUrl()); });
    on(Command::LaunchUrlOnSelect, [] {}); // the item keeps its own check mark; selecting a clip reads it
    if (m_webPane)
        on(Command::ViewAsHtml, [this] { mnuViewHTMLClick(); });

    on(Command::Copy, [this] { mnuCopyClick(); });
    on(Command::Cut, [this] { mnuCutClick(); });
    on(Command::VividPasteOn, [this] {
        if (m_paste)
            m_paste->mnuVividPasteClick();
    });
    on(Command::CopyClipTray, [this] {
        if (m_trayTools)
            m_trayTools->ShowRecentClipsMenu();
    });
    on(Command::MoveLastClip, [this] {
        if (m_trayTools)
            m_trayTools->MoveClip1Click();
    });
    on(Command::SetDefaultCategory, [this] {
        if (m_trayTools)
            m_trayTools->mnuDefCatClick();
    });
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
    connect(m_tree.get(), &CategoryTree::defaultCategoryChanged, this, [this](qint64 id) {
        if (m_pipeline)
            m_pipeline->setDefaultCategoryId(id);
    });
    connect(m_tree.get(), &CategoryTree::statusHintChanged, this,
            [this](const QString &text) { showHint(text.isEmpty() ? tr("Press F1 for Help") : text); });
    if (QMenu *categories = menuFor(menuBar(), "&Categories"))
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
        if (m_pipeline)
            m_pipeline->setLastClipText(QString());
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
            [this](const QPoint &at) { m_viewerPopup->popup(at); });
    connect(m_viewer.get(), &ClipViewer::urlLaunchRequested, this, &TfrmMain::launchUrl);
    connect(m_viewer.get(), &ClipViewer::printRequested, this, [this] { runCommand(Command::Print); });
    m_viewer->setClipboard(&m_platform.clipboard());
    wireWebPane();
}

int TfrmMain::copyCount() const
{
    return m_monitor ? m_monitor->copyCount() : 0;
}

void TfrmMain::FormCreate(const CommandLine &commandLine)
{
    chooseDataDirectory(commandLine);
    m_settings->setBrowserAvailable(m_webPane != nullptr);
    m_options->setBrowserAvailable(m_webPane != nullptr);
    if (m_webPane)
        connect(m_options, &OptionsController::webHistoryDeleted, m_webPane, [this] { m_webPane->clearHistory(); });
    openStore();
    connect(m_settings.get(), &Settings::loaded, this, &TfrmMain::applyLoadedSettings);
    m_settings->LoadSettings();
    if (!m_settings->value(setting::kStartMin))
        RestoreLayout();
    if (m_splash)
        m_splash->setProgress(10);
    Maintenance(m_store).AutoPurge();
    buildCategories();
    hookClipboard();
    buildPasteEngine();
    registerHotkeys();
    buildScreenCapture();
    if (m_splash)
        m_splash->setProgress(90);
    updateTrashCommand();
    if (m_splash)
        m_splash->setProgress(100);
    if (m_webPane)
        m_webPane->setDataDirectory(m_dataDirectory); // the history and the start page
    if (m_trayIcon)
        m_trayIcon->show();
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
    if (m_settings && m_store.isOpen() && m_settings->value(setting::kBackup)) {
        try {
            Maintenance(m_store).BackupDatabase(int(m_settings->value(setting::kNumBaks)));
        } catch (const std::exception &error) {
            qWarning("Nimbrelle: the backup at exit failed: %s", error.what());
        }
    }
    m_transforms->deleteBackup();
    if (m_hotkeyManager)
        m_hotkeyManager->unregisterAll();
    if (m_paste)
        m_paste->stopTracking();
    m_monitor.reset();
    m_sourceDetection.reset(); // no late address may reach a closed store
    m_store.close();
}

void TfrmMain::chooseDataDirectory(const CommandLine &commandLine)
{
    DataDirectoryInputs inputs;
    inputs.programFolder = QCoreApplication::applicationDirPath();
    inputs.commandLine = QCoreApplication::arguments().join(QLatin1Char(' '));
    inputs.overrideDir = commandLine.dataDir;
    m_dataDirectory = ChooseDataDirectory(m_userSettings, inputs).path;
}

void TfrmMain::openStore()
{
    m_store.open(m_dataDirectory);
    m_store.schema().PrepareSchema();
    // Clips stored before the text index existed are indexed in the background; searches meanwhile read them.
    m_store.startTextIndexBuild();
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
        return *m_editCache;
    };
    hooks.storeMerged = [this](qint64 size) {
        CapturePipeline::Candidate merged;
        merged.kind = ClipKind::Text;
        merged.content = m_editCache->serialize();
        merged.size = size;
        merged.name = tr("Merged Clip");
        merged.window = programName();
        merged.categoryId = m_tree->ShownCategoryId();
        m_pipeline->StoreClip(merged);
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
    m_editCache = std::make_unique<TextBuffer>();
    m_imageCache = std::make_unique<PictureBuffer>();

    const auto isMainWindow = [this](WindowHandle window) {
        return window != 0 && window == WindowHandle(winId());
    };
    SourceDetection::Hooks sourceHooks;
    sourceHooks.isMainWindow = isMainWindow;
    // Copied in the built-in browser: the page it shows.
    sourceHooks.webPaneAddress = [this]() -> std::optional<QString> {
        if (!m_webPane || !m_viewer->webTabShowing())
            return std::nullopt;
        return m_webPane->currentAddress().toString();
    };
    m_sourceDetection = std::make_unique<SourceDetection>(m_store, *m_settings, m_platform.desktop(),
                                                          m_platform.browserAddress(), sourceHooks);
    connect(m_sourceDetection.get(), &SourceDetection::clipAddressChanged, this,
            [this](qint64 clipId) { m_list->refreshClip(clipId); });
    connect(m_sourceDetection.get(), &SourceDetection::correctionFailed, this,
            [this](const QString &message) { showError(this, message); });

    CapturePipeline::Hooks hooks;
    hooks.isMainWindow = isMainWindow;
    SourceDetection *source = m_sourceDetection.get();
    hooks.sourceAddress = [source](const QString &address, const QString &window, WindowHandle front) {
        return source->SourceAddress(address, window, front);
    };
    hooks.pauseTimer = [source] {
        source->captureStarted();
    };
    hooks.resumeTimer = [source] {
        source->captureEnded();
    };
    hooks.browserTabShowing = [this] {
        return m_viewer->webTabShowing();
    };
    hooks.browserAddress = [this] {
        return m_webPane ? m_webPane->currentAddress().toString() : QString();
    };
    hooks.askComments = [] {
        return TfrmGetComments::ask();
    };
    hooks.playSound = [](const QString &file) {
        playSoundAndWait(file);
    };
    hooks.pasteIntoWindow = [this](const QString &title) {
        if (m_paste)
            m_paste->PasteIntoWindow(title);
    };
    m_pipeline = std::make_unique<CapturePipeline>(m_store, *m_settings, *m_editCache, *m_imageCache,
                                                   m_platform.desktop(), m_rules, hooks);
    m_pipeline->setDefaultCategoryId(m_tree->DefaultCategoryId());
    m_pipeline->setCaptureOn(!m_settings->value(setting::kCaptureOff));
    m_pipeline->setAppendMode(actions(Command::AppendClips).first()->isChecked());
    connect(m_pipeline.get(), &CapturePipeline::clipStored, this, &TfrmMain::clipStored);
    connect(m_pipeline.get(), &CapturePipeline::clipStored, source, &SourceDetection::clipStored);
    connect(m_pipeline.get(), &CapturePipeline::captureFailed, this,
            [this](const QString &message) { showError(this, message); });
}

void TfrmMain::buildScreenCapture()
{
    ScreenCapture::Hooks hooks;
    hooks.hideMainWindow = [this] {
        mnuHideClick();
    };
    hooks.showMainWindow = [this] {
        systrayDefaultFunction();
    };
    hooks.pickArea = [](const QImage &still, const QRect &desktop, ScreenCapture::AreaChosen done) {
        auto *picker = new ScreenAreaPicker(still, desktop);
        connect(picker, &ScreenAreaPicker::picked, picker, [done](const QRect &area) { done(area); });
        connect(picker, &ScreenAreaPicker::dismissed, picker, [done] { done(std::nullopt); });
        picker->start();
    };
    m_screenCapture =
        std::make_unique<ScreenCapture>(m_platform.screenPictures(), m_platform.clipboard(), *m_pipeline, hooks);
    connect(m_screenCapture.get(), &ScreenCapture::failed, this,
            [this](const QString &message) { showError(this, message); });
}

void TfrmMain::hookClipboard()
{
    m_monitor = std::make_unique<ClipboardMonitor>(m_platform.clipboard(), *m_pipeline);
    m_monitor->start();
    applyClipboardSettings();
    m_categoryPanel->setText(m_platform.clipboard().isAvailable() ? tr("Capturing into %1").arg(m_store.databasePath())
                                                                  : tr("The clipboard is not available"));
}

void TfrmMain::buildPasteEngine()
{
    ClipCopier::Hooks copyHooks;
    copyHooks.setSelfCopy = [this] {
        m_pipeline->setSelfCopy();
    };
    copyHooks.clearSelfCopy = [this] {
        m_pipeline->clearSelfCopy();
    };
    copyHooks.setLastClipText = [this](const QString &text) {
        m_pipeline->setLastClipText(text);
    };
    m_copier = std::make_unique<ClipCopier>(m_store, m_platform.clipboard(), *m_editCache, *m_imageCache, copyHooks);

    PasteEngine::Hooks hooks;
    hooks.isMainWindow = [this](WindowHandle window) {
        return window != 0 && window == WindowHandle(winId());
    };
    ClipList *list = m_list.get();
    hooks.selectedRow = [list] {
        return list->selectedRow();
    };
    hooks.rowCount = [list] {
        return list->rowCount();
    };
    hooks.clipIdAt = [list](int row) {
        return list->clipIdAt(row);
    };
    hooks.selectRow = [list](int row) {
        list->selectRow(row);
    };
    hooks.hideMainWindow = [this] {
        mnuHideClick();
    };
    hooks.trashCategoryId = [this] {
        return m_tree->TrashCategoryId();
    };
    hooks.showError = [this](const QString &message) {
        showError(this, message);
    };
    m_paste = std::make_unique<PasteEngine>(m_store, *m_settings, m_platform.clipboard(), m_platform.desktop(),
                                            m_platform.keyInjector(), *m_copier, hooks);
    connect(m_paste.get(), &PasteEngine::statusTextChanged, m_pastePanel, &QLabel::setText);
    connect(m_paste.get(), &PasteEngine::vividPasteChanged, this,
            [this](bool on) { setCommandChecked(Command::VividPasteOn, on); });
    m_paste->startTracking();

    TrayClipTools::Hooks trayHooks;
    trayHooks.categoryTop = [this]() -> const QTreeWidgetItem * {
        return m_tree->topNode();
    };
    trayHooks.tagOf = [](const QTreeWidgetItem *node) {
        return catnode::tag(node);
    };
    trayHooks.selectedClipId = [list] {
        const QList<qint64> ids = list->selectedClipIds();
        return ids.isEmpty() ? qint64(0) : ids.first();
    };
    trayHooks.trashCategoryId = [this] {
        return m_tree->TrashCategoryId();
    };
    trayHooks.moveClip = [this](qint64 clipId, qint64 categoryId) {
        m_store.clips().MoveClipToCategory(categoryId, clipId);
        if (categoryId != m_tree->ShownCategoryId())
            m_list->removeClips({clipId});
    };
    trayHooks.setDefaultCategory = [this](qint64 categoryId) {
        m_tree->setDefaultCategory(categoryId);
    };
    m_trayTools = std::make_unique<TrayClipTools>(m_store, *m_settings, *m_paste, m_platform.desktop(), trayHooks);
}

void TfrmMain::mnuCopyClick()
{
    // In the viewer: its selected text or its picture; elsewhere, or with nothing selected there, the clip.
    if (m_viewer->hasFocus() && m_viewer->copyFromViewer())
        return;
    const QList<qint64> ids = m_list->selectedClipIds();
    if (!ids.isEmpty() && m_paste)
        m_paste->CopyClipToClipboard(ids.first());
}

void TfrmMain::mnuCutClick()
{
    if (m_viewer->hasFocus() && m_viewer->cutFromViewer())
        return;
    const QList<qint64> ids = m_list->selectedClipIds();
    // The clip is deleted only once it is safely on the clipboard.
    if (!ids.isEmpty() && m_paste && m_paste->CopyClipToClipboard(ids.first()))
        m_list->mnuDeleteClick();
}

void TfrmMain::applyLoadedSettings()
{
    const bool captureOn = !m_settings->value(setting::kCaptureOff);
    const bool vividPaste = m_settings->value(setting::kVividPaste);
    setCommandChecked(Command::CaptureOn, captureOn);
    setCommandChecked(Command::VividPasteOn, vividPaste);
    setCommandChecked(Command::WordWrap, m_settings->value(setting::kWordWrap));
    m_pastePanel->setText(vividPaste ? tr("VividPaste On") : QString());
    if (m_paste)
        m_paste->setVividPaste(vividPaste);
    if (m_pipeline)
        m_pipeline->setCaptureOn(captureOn);
    applyClipboardSettings();
}

void TfrmMain::applyClipboardSettings()
{
    if (m_monitor)
        m_monitor->applySettings(m_settings->value(setting::kClipboardManager),
                                 m_settings->value(setting::kCapturePrimary));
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
    const WindowLayout layout = m_settings->layout();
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
    m_settings->saveLayout(layout);
}

void TfrmMain::launchUrl(const QString &address)
{
    m_urlLauncher->LaunchURL(address, m_settings->urlLaunch());
}

void TfrmMain::buildWebPane()
{
    // The engine module is only looked for here; it is loaded when the pane is first shown.
    if (WebPane::ControlFactory factory = WebPane::moduleFactory(WebPane::engineModulePath())) {
        m_webPane = new WebPane(std::move(factory), m_viewer->widget());
        m_viewer->setWebPage(m_webPane, [this] { m_webPane->copySelection(); });
        m_list->setWebPaneAvailable(true);
    }
    UrlLauncher::Hooks hooks;
    hooks.openExternally = [](const QUrl &url) {
        return QDesktopServices::openUrl(url);
    };
    hooks.tell = [this](const QString &message) {
        MessageBoxes::current().information(this, programName(), message);
    };
    if (m_webPane) {
        hooks.showInPane = [this](const QUrl &url, bool switchTab) {
            m_webPane->navigate(url);
            if (switchTab)
                m_viewer->showWebTab();
        };
    }
    m_urlLauncher = std::make_unique<UrlLauncher>(std::move(hooks));
}

void TfrmMain::wireWebPane()
{
    // Selecting a clip opens its address while "Launch URL on Select" is checked.
    connect(m_list.get(), &ClipList::clipSelected, this, [this](qint64 clipId) {
        if (clipId == 0 || !actions(Command::LaunchUrlOnSelect).first()->isChecked())
            return;
        const QString url = m_list->selectedUrl();
        if (!url.isEmpty())
            guard(this, [this, url] { m_urlLauncher->launchOnSelect(url, m_settings->urlLaunch()); });
    });
    if (!m_webPane)
        return;
    connect(m_list.get(), &ClipList::commandEnabledChanged, this, [this](Command command, bool enabled) {
        if (command == Command::LaunchUrl)
            m_webPane->launchLocalAction()->setEnabled(enabled);
    });
    connect(m_webPane, &WebPane::launchLocalRequested, this, [this] { guard(this, [this] { launchLocalClick(); }); });
    connect(m_webPane, &WebPane::fullViewRequested, m_viewer.get(), &ClipViewer::mnuFullPaneClick);
    connect(m_webPane, &WebPane::clipLinkClicked, this,
            [this](const QUrl &url) { guard(this, [this, url] { launchUrl(url.toString()); }); });
}

void TfrmMain::mnuViewHTMLClick()
{
    m_webPane->LoadHtmlIntoBrowser(WebPane::htmlSource(m_viewer->commentsText(), m_viewer->textEditor().toPlainText()));
    m_viewer->showWebTab();
}

void TfrmMain::launchLocalClick()
{
    // The selected clip's page in the pane, whatever URLLaunch says.
    const QUrl url = launchableUrl(m_list->selectedUrl());
    if (!url.isEmpty())
        m_webPane->navigate(url);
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
    const bool on = !m_pipeline->captureOn();
    setCommandChecked(Command::CaptureOn, on);
    m_pipeline->setCaptureOn(on);
    m_settings->setCaptureOn(on);
}

void TfrmMain::noticeXWayland()
{
    if (m_settings->value(setting::kXWaylandNotice))
        return;
    m_settings->setValue(setting::kXWaylandNotice, true);
    const QString text = tr("This is a Wayland session: Nimbrelle runs through XWayland. It sees what programs copy "
                            "and pastes into them, but the window and caret of Wayland programs are hidden from it.");
    statusBar()->showMessage(text, 20000);
    if (m_trayIcon && QSystemTrayIcon::supportsMessages())
        m_trayIcon->showMessage(programName(), text, QSystemTrayIcon::Information, 20000);
}

ScriptCommands::Result TfrmMain::runScript(const CommandLine &line)
{
    ScriptCommands::Hooks hooks;
    hooks.addText = [this](const QString &text) {
        return m_pipeline->captureText(text, tr("Command line"));
    };
    hooks.show = [this] {
        systrayDefaultFunction();
    };
    hooks.copyClip = [this](qint64 clipId) {
        if (!m_copier)
            return PlatformResult::failed(tr("The program has not started yet."));
        const ClipCopier::Result copied = m_copier->CopyClipToClipboard(clipId);
        if (copied.status == ClipCopier::Result::Status::Copied)
            return PlatformResult::ok();
        return PlatformResult::failed(
            copied.message.isEmpty() ? tr("Clip %1 has nothing to put on the clipboard.").arg(clipId) : copied.message);
    };
    hooks.toggleCapture = [this] {
        mnuCapOnClick();
        return m_pipeline->captureOn();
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
    const QList<qint64> moved =
        m_rules.fileStoredClips(m_list->selectedClipIds(), m_tree->ShownCategoryId(), m_tree->DefaultCategoryId());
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
    about.setBrowserVersion(m_webPane ? m_webPane->engineVersion() : QString());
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
    setup.ownAddress = m_settings->value(setting::kEmail);
    setup.server = m_settings->value(setting::kSmtpserver);
    setup.user = m_settings->value(setting::kSmtpuser);
    setup.password = [this] {
        return m_settings->smtpPassword();
    };
    setup.dataDirectory = m_dataDirectory;
    setup.attachment = [this, type = clip->type] {
        return writeClipAttachment(*m_viewer, type, m_dataDirectory);
    };
    sendClipByEmail(*this, setup);
}

void TfrmMain::PostBookmark()
{
    const std::optional<Clip> clip = m_store.clips().clip(m_list->currentClipId());
    if (!clip)
        return;
    BookmarkPost post;
    post.user = m_settings->value(setting::kDelicious);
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
    const QString base = m_settings->value(setting::kBookmarkURL);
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
    if (m_pipeline)
        m_pipeline->setAppendMode(on);
}

void TfrmMain::closeEvent(QCloseEvent *event)
{
    const bool closeHides = m_settings && m_settings->value(setting::kCloseButton);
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

void TfrmMain::registerHotkeys()
{
    m_hotkeyManager = std::make_unique<HotkeyManager>(m_store, m_platform.hotkeys());
    HotkeyManager *hotkeys = m_hotkeyManager.get();
    // LoadSettings runs again after the options: the global hotkeys follow the new settings.
    connect(m_settings.get(), &Settings::pastePickerHotkeyRequested, hotkeys, &HotkeyManager::RegisterPickerHotkey);
    connect(m_settings.get(), &Settings::navigationHotkeysRequested, hotkeys, &HotkeyManager::RegisterGlobalHotkeys);
    connect(hotkeys, &HotkeyManager::showMainWindowRequested, this, &TfrmMain::systrayDefaultFunction);
    // What the hotkeys ask for, the paste engine does; it lets go of the hotkeys while it types.
    if (PasteEngine *paste = m_paste.get()) {
        connect(hotkeys, &HotkeyManager::clipHotkeyPressed, paste, &PasteEngine::pasteClipByHotkey);
        connect(hotkeys, &HotkeyManager::pastePickerRequested, paste, &PasteEngine::showPastePicker);
        connect(hotkeys, &HotkeyManager::pasteNextRequested, paste, &PasteEngine::pasteNext);
        connect(hotkeys, &HotkeyManager::pastePreviousRequested, paste, &PasteEngine::pastePrevious);
        paste->setInjectionGuard([hotkeys] { hotkeys->suspend(); }, [hotkeys] { hotkeys->resume(); });
    }
    // The options dialog edits the global hotkeys: their keys must reach it, not fire.
    connect(m_options, &OptionsController::aboutToEdit, hotkeys, &HotkeyManager::suspend);
    connect(m_options, &OptionsController::settingsApplied, hotkeys, &HotkeyManager::resume);
    connect(hotkeys, &HotkeyManager::hotkeyConflict, this, [this](const QString &message) {
        statusBar()->showMessage(QString(message).replace(QLatin1Char('\n'), QLatin1String("  ")), 20000);
    });
    m_hotkeyManager->registerAll();
}

void TfrmMain::mnuPropClick()
{
    const qint64 clipId = m_list->currentClipId();
    if (clipId == 0)
        return;
    // Comments typed into the viewer are stored first, so that the dialog shows and keeps them.
    m_viewer->SaveClipEdits();
    TfrmClipProps dialog(m_store, clipId, this);
    if (m_hotkeyManager) {
        dialog.setHotkeyCheck([hotkeys = m_hotkeyManager.get()](qint64 id, const QString &hotkeyChars) {
            return hotkeys->clipHotkeyProblem(id, hotkeyChars);
        });
    }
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
    if (m_hotkeyManager)
        m_hotkeyManager->RegisterClipHotkeys();
}

} // namespace nim
