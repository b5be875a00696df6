#pragma once

#include "app/CommandActions.h"
#include "app/CommandTable.h"
#include "app/ScriptCommands.h"
#include "app/Session.h"
#include "app/WebController.h"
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

/// The main window: shows the session's services in the category tree, the clip list and the viewer, builds
/// the menus, popups, toolbar and tray menu from the command table, and hands each command to the object that
/// does the work. It keeps the session alive for as long as it shows it.
class TfrmMain : public QMainWindow, private SessionWindow
{
    Q_OBJECT

public:
    explicit TfrmMain(std::unique_ptr<Session> session, QWidget *parent = nullptr);
    ~TfrmMain() override;

    /// The start-up steps in order. Throws when the store cannot be opened or prepared.
    void FormCreate(const CommandLine &commandLine);
    /// Starts what can wait until the window shows (the text index of older clips).
    void startBackgroundWork();
    /// The splash window that shows start-up progress (none when the user turned it off).
    void setSplash(TfrmSplash *splash) { m_splash = splash; }
    /// The shut-down steps in order; safe to call more than once.
    void FormCloseQuery();
    /// The window's size and place, the splitters and the list's column widths from the settings.
    void RestoreLayout();
    /// Stores what RestoreLayout reads.
    void SaveLayout();

    Session &session() { return *m_session; }
    ClipStore &store() { return m_session->store(); }
    CapturePipeline &pipeline() { return m_session->pipeline(); }
    /// Tells the user, once, that the program runs through XWayland in a Wayland session.
    void noticeXWayland();
    /// Runs a command-line action another copy of the program sent (after FormCreate).
    ScriptCommands::Result runScript(const CommandLine &line);
    int copyCount() const;
    /// Every action that runs `command` (menu, popup, toolbar, tray), in table order.
    const QList<QAction *> &actions(Command command) const { return m_commands->actions(command); }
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
    /// The hotkeys; FormCreate registers them.
    HotkeyManager *hotkeyManager() const { return &m_session->hotkeys(); }
    /// How the clip properties dialog is run (tests answer it without a modal loop); exec() by default.
    void setClipPropsRunner(std::function<int(TfrmClipProps &)> runner) { m_runClipProps = std::move(runner); }
    /// How the About box is run (tests read it without a modal loop); exec() by default.
    void setAboutRunner(std::function<void(TfrmAbout &)> runner) { m_runAbout = std::move(runner); }
    /// The "Web Browser" tab, or null when there is no web engine.
    WebPane *webPane() { return m_web->pane(); }
    /// The paste engine and the tray's clip tools.
    PasteEngine *pasteEngine() { return &m_session->pasteEngine(); }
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
    void buildLayout();
    void buildTray();
    void wireCommands();
    void wireViewCommands();
    void wireToolCommands();
    void wireRecallCommands();
    void wireViews();
    void wireSession();
    void on(Command command, std::function<void()> handler);
    void buildCategories();
    void showCaptureTarget();
    void buildTrayClipTools();
    void applyLoadedSettings();
    void moveDataDirectory(const QString &folder);
    void clipStored(qint64 clipId, qint64 categoryId, bool appended);
    void updateTrashCommand();
    void setFullPane(bool on);
    void showHint(const QString &hint);
    void launchUrl(const QString &address);
    ClipOutput::Hooks outputHooks();

    // What the session asks of the window.
    bool isMainWindow(WindowHandle window) const override;
    bool webTabShowing() const override;
    QString webPaneAddress() const override;
    qint64 trashCategoryId() const override;
    int selectedRow() const override;
    int rowCount() const override;
    qint64 clipIdAt(int row) const override;
    void selectRow(int row) override;

    std::unique_ptr<Session> m_session;
    ClipStore &m_store;
    Settings &m_settings;
    std::unique_ptr<TrayClipTools> m_trayTools;
    std::unique_ptr<CategoryTree> m_tree;
    std::unique_ptr<ClipList> m_list;
    std::unique_ptr<ClipViewer> m_viewer;
    std::unique_ptr<ClipTransforms> m_transforms;
    std::unique_ptr<ClipFind> m_find;
    std::unique_ptr<ClipPrinting> m_printing;
    std::function<int(TfrmClipProps &)> m_runClipProps;
    std::function<void(TfrmAbout &)> m_runAbout;
    std::unique_ptr<ClipOutput> m_output;
    WebController *m_web = nullptr;

    CommandActions *m_commands = nullptr;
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
