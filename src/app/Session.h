#pragma once

#include "app/ScriptCommands.h"
#include "capture/RuleEngine.h"
#include "platform/Desktop.h"
#include "store/ClipStore.h"
#include "web/WebPane.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace nim {

class CapturePipeline;
class ClipboardMonitor;
class ClipCopier;
class HotkeyManager;
class PasteEngine;
class PastePicker;
class PictureBuffer;
class Platform;
class ScreenCapture;
class SecretStore;
class Settings;
class SourceDetection;
class TextBuffer;
class UserSettings;
struct CommandLine;

/// What the services ask of the window that shows them, answered at once. The main window implements it.
class SessionWindow
{
public:
    virtual ~SessionWindow() = default;

    /// The window is the main window.
    virtual bool isMainWindow(WindowHandle window) const = 0;
    /// The main window shows its built-in browser.
    virtual bool webTabShowing() const = 0;
    /// The address the built-in browser shows; empty without one.
    virtual QString webPaneAddress() const = 0;
    /// The trash category, 0 before the tree is built.
    virtual qint64 trashCategoryId() const = 0;
    /// The clip list's first selected row, -1 for none.
    virtual int selectedRow() const = 0;
    /// The rows of the clip list.
    virtual int rowCount() const = 0;
    /// The clip of a row of the list.
    virtual qint64 clipIdAt(int row) const = 0;
    /// Selects only that row of the clip list.
    virtual void selectRow(int row) = 0;
};

/// The program's services for one run, built in one go and never missing: the store and its settings, the
/// capture road (pipeline, clipboard monitor, source detection, screen capture), the recall road (copy-back,
/// paste engine, paste picker, hotkeys), the text index builder and the web engine's loader. The main window
/// shows them; it builds none of them.
class Session : public QObject
{
    Q_OBJECT

public:
    Session(Platform &platform, UserSettings &userSettings, SecretStore &secrets, QObject *parent = nullptr);
    ~Session() override;

    /// The window the services ask their questions of; set once, before openStore().
    void attachWindow(SessionWindow &window);

    /// Chooses the data folder and opens the store in it, prepares its tables and loads the settings. Throws
    /// when the store cannot be opened or prepared.
    void openStore(const CommandLine &commandLine);
    /// Purges what the settings say has expired.
    void purgeExpired();
    /// Starts capturing into `defaultCategoryId`, following the window in front and the hotkeys.
    void startCapture(qint64 defaultCategoryId);
    /// Work that can wait until the window shows: the text index of clips stored before it existed.
    void startBackgroundWork();
    /// Stops capture and recall, backs the store up when the settings ask for it and closes it; safe to call
    /// more than once.
    void shutDown();

    /// Keeps the clipboard and captures the mouse selection as the settings say.
    void applyClipboardSettings();
    /// Flips capture on or off and stores the choice; returns the new state.
    bool toggleCapture();
    /// What a script's actions do with the services: add a text clip, copy a clip back. Showing the window
    /// and toggling capture are the window's to add.
    ScriptCommands::Hooks scriptHooks();

    Platform &platform() { return m_platform; }
    UserSettings &userSettings() { return m_userSettings; }
    ClipStore &store() { return m_store; }
    Settings &settings() { return *m_settings; }
    const QString &dataDirectory() const { return m_dataDirectory; }
    /// The store has moved to `folder` (the options did that): the user's own files beside it follow, a file
    /// the new folder has already is kept. Returns the names of those that could not be copied.
    QStringList moveDataDirectory(const QString &folder);
    TextBuffer &editCache() { return *m_editCache; }
    PictureBuffer &imageCache() { return *m_imageCache; }
    RuleEngine &rules() { return m_rules; }
    CapturePipeline &pipeline() { return *m_pipeline; }
    SourceDetection &sourceDetection() { return *m_sourceDetection; }
    ScreenCapture &screenCapture() { return *m_screenCapture; }
    ClipCopier &copier() { return *m_copier; }
    PasteEngine &pasteEngine() { return *m_paste; }
    PastePicker &pastePicker() { return *m_picker; }
    HotkeyManager &hotkeys() { return *m_hotkeys; }
    /// Clipboard changes seen since start.
    int copyCount() const;
    /// The web engine module's loader; empty when the module is not installed.
    const WebPane::ControlFactory &webEngine() const { return m_webEngine; }

signals:
    /// A rule's or a capture's failure, a failed paste, a failed index build: a message for the user.
    void errorOccurred(const QString &message);
    /// A service asks for the main window to be hidden (the picker, a screen capture) or shown again.
    void hideMainWindowRequested();
    void showMainWindowRequested();

private:
    void buildCapture();
    void buildRecall();

    Platform &m_platform;
    UserSettings &m_userSettings;
    SessionWindow *m_window = nullptr;
    QString m_dataDirectory;
    ClipStore m_store;
    std::unique_ptr<Settings> m_settings;
    std::unique_ptr<TextBuffer> m_editCache;
    std::unique_ptr<PictureBuffer> m_imageCache;
    RuleEngine m_rules{m_store};
    std::unique_ptr<SourceDetection> m_sourceDetection;
    std::unique_ptr<CapturePipeline> m_pipeline;
    std::unique_ptr<ClipboardMonitor> m_monitor;
    std::unique_ptr<ScreenCapture> m_screenCapture;
    std::unique_ptr<ClipCopier> m_copier;
    std::unique_ptr<PasteEngine> m_paste;
    std::unique_ptr<PastePicker> m_picker;
    std::unique_ptr<HotkeyManager> m_hotkeys;
    WebPane::ControlFactory m_webEngine;
    bool m_shutDown = false;
};

} // namespace nim
