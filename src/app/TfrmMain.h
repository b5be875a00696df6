#pragma once

#include "app/CommandTable.h"
#include "app/ScriptCommands.h"
#include "capture/RuleEngine.h"
#include "store/ClipStore.h"
#include "tools/ClipOutput.h"

#include <QList>
#include <QMainWindow>

#include <array>
#include <functional>
#include <memory>

class QAction;
class QLabel;
class QMenu;
class QSplitter;
class QSystemTrayIcon;
class QToolBar;

namespace nim {

class CapturePipeline;
class ClipFind;
class ClipOutput;
class ClipPrinting;
class ClipTransforms;
class HelpWindow;
class OptionsController;
class HotkeyManager;
class TfrmClipProps;
class TfrmAbout;
class TfrmSplash;
class CategoryTree;
class ClipList;
class ClipViewer;
class ClipboardMonitor;
class ClipCopier;
class PasteEngine;
class TrayClipTools;
class PictureBuffer;
class Platform;
class ScreenCapture;
class SourceDetection;
class SecretStore;
class Settings;
class TextBuffer;
class UserSettings;
class UrlLauncher;
class WebPane;
struct CommandLine;

/// The main window: owns every lasting object of the run, builds the menus, popups, toolbar and tray menu
/// from the command table, and hands each command to the object that does the work.
class TfrmMain : public QMainWindow
{
    Q_OBJECT

public:
    TfrmMain(Platform &platform, UserSettings &userSettings, SecretStore &secrets, QWidget *parent = nullptr);
    ~TfrmMain() override;

    /// The start-up steps in order. Throws when the store cannot be opened or prepared.
    void FormCreate(const CommandLine &commandLine);
    /// The splash window that shows start-up progress (none when the user turned it off).
    void setSplash(TfrmSplash *splash) { m_splash = splash; }
    /// The shut-down steps in order; safe to call more than once.
    void FormCloseQuery();
    /// The window's size and place, the splitters and the list's column widths from the settings.
    void RestoreLayout();
    /// Stores what RestoreLayout reads.
    void SaveLayout();

    ClipStore &store() { return m_store; }
    CapturePipeline &pipeline() { return *m_pipeline; }
    /// Tells the user, once, that the program runs through XWayland in a Wayland session.
    void noticeXWayland();
    /// Runs a command-line action another copy of the program sent (after FormCreate).
    ScriptCommands::Result runScript(const CommandLine &line);
    int copyCount() const;
    /// Every action that runs `command` (menu, popup, toolbar, tray), in table order.
    const QList<QAction *> &actions(Command command) const { return m_actions[size_t(command)]; }
    /// Enables or disables every item of a command at once.
    void setCommandEnabled(Command command, bool enabled);
    /// Checks or unchecks every item of a command at once.
    void setCommandChecked(Command command, bool checked);
    /// Keeps the clipboard and captures the mouse selection as the settings say; runs whenever they are read.
    void applyClipboardSettings();
    /// Runs a command as its menu item would, through the error guard; a command without a handler does
    /// nothing.
    void runCommand(Command command);
    /// Whether the command has work behind it. Items of a command without one stay disabled.
    bool hasHandler(Command command) const;
    /// The command an item of the menus, popups, tray menu or toolbar runs; Command::Count for other actions.
    Command commandOf(const QAction *action) const;

    CategoryTree &categoryTree() { return *m_tree; }
    ClipList &clipList() { return *m_list; }
    ClipViewer &clipViewer() { return *m_viewer; }
    OptionsController &options() { return *m_options; }
    /// The hotkeys; null until FormCreate has registered them.
    HotkeyManager *hotkeyManager() const { return m_hotkeyManager.get(); }
    /// How the clip properties dialog is run (tests answer it without a modal loop); exec() by default.
    void setClipPropsRunner(std::function<int(TfrmClipProps &)> runner) { m_runClipProps = std::move(runner); }
    /// How the About box is run (tests read it without a modal loop); exec() by default.
    void setAboutRunner(std::function<void(TfrmAbout &)> runner) { m_runAbout = std::move(runner); }
    /// The "Web Browser" tab, or null when there is no web engine.
    WebPane *webPane() { return m_webPane; }
    /// The paste engine and the tray's clip tools; they exist once FormCreate has built the capture.
    PasteEngine *pasteEngine() { return m_paste.get(); }
    TrayClipTools *trayClipTools() { return m_trayTools.get(); }

    // Handlers of the commands whose work lives in this window.
    void mnuHideClick();
    void mnuExitClick();
    void systrayDefaultFunction();
    void ShowNimbrelle1Click();
    void mnuCapOnClick();
    void mnuAppendClick();
    void mnuRulesClick();
    void mnuFilterSelectedClick();
    void HelpContents1Click();
    void About1Click();
    void CheckforUpdate1Click();
    void showHelpForActiveWindow();
    /// Item Properties: the properties dialog of the focused clip; afterwards the clip hotkeys are read again.
    void mnuPropClick();
    void Find1Click();
    /// Send Clip by Email: the send dialog for the selected clip.
    void mnuSMTPClick();
    /// Posts the selected clip's address, name and text to the bookmarking service by opening its posting
    /// address. No menu item runs it.
    void PostBookmark();
    void mnuCopyClick();
    void mnuCutClick();

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void buildCommands();
    void buildMenus();
    QMenu *menuFor(QMenuBar *bar, const char *path);
    void buildLayout();
    void buildTray();
    void wireCommands();
    void disableCommandsWithoutHandler();
    void wireViews();
    void on(Command command, std::function<void()> handler);
    void chooseDataDirectory(const CommandLine &commandLine);
    void openStore();
    void buildCategories();
    void hookClipboard();
    void registerHotkeys();
    void buildScreenCapture();
    void buildPasteEngine();
    void applyLoadedSettings();
    void clipStored(qint64 clipId, qint64 categoryId, bool appended);
    void updateTrashCommand();
    void setFullPane(bool on);
    void showHint(const QString &hint);
    void launchUrl(const QString &address);
    ClipOutput::Hooks outputHooks();
    void buildWebPane();
    void wireWebPane();
    void mnuViewHTMLClick();
    void launchLocalClick();

    Platform &m_platform;
    UserSettings &m_userSettings;
    QString m_dataDirectory;
    ClipStore m_store;
    std::unique_ptr<Settings> m_settings;
    std::unique_ptr<TextBuffer> m_editCache;
    std::unique_ptr<PictureBuffer> m_imageCache;
    RuleEngine m_rules{m_store};
    std::unique_ptr<CapturePipeline> m_pipeline;
    std::unique_ptr<ClipboardMonitor> m_monitor;
    std::unique_ptr<ClipCopier> m_copier;
    std::unique_ptr<PasteEngine> m_paste;
    std::unique_ptr<TrayClipTools> m_trayTools;
    std::unique_ptr<CategoryTree> m_tree;
    std::unique_ptr<ClipList> m_list;
    std::unique_ptr<ClipViewer> m_viewer;
    std::unique_ptr<ClipTransforms> m_transforms;
    std::unique_ptr<ClipFind> m_find;
    std::unique_ptr<ClipPrinting> m_printing;
    std::unique_ptr<HotkeyManager> m_hotkeyManager;
    std::function<int(TfrmClipProps &)> m_runClipProps;
    std::function<void(TfrmAbout &)> m_runAbout;
    std::unique_ptr<ClipOutput> m_output;
    std::unique_ptr<SourceDetection> m_sourceDetection;
    std::unique_ptr<ScreenCapture> m_screenCapture;
    WebPane *m_webPane = nullptr; ///< the "Web Browser" tab; null without a web engine
    std::unique_ptr<UrlLauncher> m_urlLauncher;

    std::array<QList<QAction *>, size_t(Command::Count)> m_actions;
    std::array<std::function<void()>, size_t(Command::Count)> m_handlers;
    QMenu *m_categoryPopup = nullptr;
    QMenu *m_listPopup = nullptr;
    QMenu *m_viewerPopup = nullptr;
    QMenu *m_trayMenu = nullptr;
    QToolBar *m_toolbar = nullptr;
    QSystemTrayIcon *m_trayIcon = nullptr;
    QSplitter *m_vertical = nullptr;
    QSplitter *m_horizontal = nullptr;
    TfrmSplash *m_splash = nullptr;
    HelpWindow *m_help = nullptr;
    OptionsController *m_options = nullptr;
    QLabel *m_hintPanel = nullptr;
    QLabel *m_pastePanel = nullptr;
    QLabel *m_categoryPanel = nullptr;

    bool m_mainWindowHidden = false;
    bool m_closing = false;
    bool m_closed = false;
};

} // namespace nim
