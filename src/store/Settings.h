#pragma once

#include "platform/PlatformResult.h"

#include <QObject>
#include <QString>

namespace nim {

class ClipStore;
class SecretStore;
class UserSettings;

/// The in-memory copies of the settings, as LoadSettings left them. Flags are true when on.
struct SettingsValues
{
    // Window and start-up
    bool startMin = false;
    bool closeButton = true;
    bool winStart = false;
    QString splashScreen4; ///< "N": no splash window

    // Capture
    bool captureOff = false;
    bool ignoreText = false;
    qint64 textSize = 20480;
    bool ignoreImage = false;
    qint64 imageSize = 512000;
    bool ignoreHDrops = false;
    bool playWav = false;
    QString wavFile;
    QString defFont = QStringLiteral("Arial");
    int defSize = 10;
    QString altIE;

    // Recall and paste
    bool vividPaste = false;
    int numClips = 10;
    bool pastePicker = false;
    bool showTrash = false;

    // Views
    int dblClick = 1;
    QString clipListFont = QStringLiteral("Arial");
    int sizeClipListFont = 8;
    QString catFont = QStringLiteral("Arial");
    int sizeCatFont = 8;
    QString commentFont = QStringLiteral("Arial");
    int commentSize = 10;
    quint32 urlColor = 16711680; ///< 0x00BBGGRR
    bool disableUrls = false;
    bool autoExpand = false;
    int imageScale = 0; ///< 0 actual size, 1 scaled to fit, 2 stretched
    bool wordWrap = true;
    int urlLaunch = 0; ///< 0 external browser, 1 built-in pane (always 0 without the built-in browser)

    // Internet
    QString email;
    QString smtpServer;
    QString smtpUser;
    QString delicious;

    // Maintenance
    bool backup = false;
    int numBaks = 3;
};

/// Reads the settings into one object the other parts read, and writes the settings that have a command of
/// their own. Side effects on the user interface (fonts, menu checks, hotkeys) are signals the main window
/// connects.
class Settings : public QObject
{
    Q_OBJECT

public:
    Settings(ClipStore &store, UserSettings &userSettings, SecretStore &secrets, QObject *parent = nullptr);

    /// Reads every setting, stores the defaults of the keys that get one, and emits the signals below in
    /// order. Called at start after the schema is ready and after the Options dialog has closed.
    void LoadSettings();
    const SettingsValues &values() const { return m_values; }

    /// Whether the built-in browser pane exists; without it URLLaunch is taken as 0.
    void setBrowserAvailable(bool available) { m_browserAvailable = available; }

    /// Writes a setting to the store its key belongs to (the SETTINGS table, the per-user settings or the
    /// secret store). Does not change the in-memory copies; LoadSettings does.
    PlatformResult writeSetting(const QString &key, const QString &value);
    /// The mail password, read from the secret store when asked for (never at start: a keyring can take
    /// seconds to answer); an older clear-text value in SETTINGS is still found.
    QString smtpPassword();
    /// Stores the mail password in the secret store and removes any clear-text copy from SETTINGS. When the
    /// secret store fails, nothing is written anywhere.
    PlatformResult saveSmtpPassword(const QString &password);

    /// The Capture On commands: writes CaptureOff ("0" when on).
    void setCaptureOn(bool on);
    /// The VividPaste On commands: writes VividPaste.
    void setVividPaste(bool on);
    /// The Word Wrap command: writes WordWrap.
    void setWordWrap(bool on);

signals:
    /// The three fonts of comments pane, clip list and category tree were read.
    void fontsLoaded();
    /// The colour of active web addresses was read.
    void urlColorLoaded(quint32 bgr);
    /// VividPaste was read: check or uncheck both menu items and set the status panel.
    void vividPasteLoaded(bool on);
    /// CaptureOff was read: check both Capture On items when capture is on.
    void captureLoaded(bool captureOn);
    /// WordWrap was read: apply it to the viewer.
    void wordWrapLoaded(bool on);
    /// Register the paste-picker hotkey from PastePicker and PPickerHK.
    void pastePickerHotkeyRequested();
    /// ImageScale was read: apply it to the image viewer.
    void imageScaleLoaded(int scale);
    /// Register the next, previous and show-window hotkeys from their settings.
    void navigationHotkeysRequested();
    /// LoadSettings has finished.
    void loaded();

private:
    QString read(const QString &key);
    /// Reads a key; when not set, stores `fallback` and returns it.
    QString readOrStore(const QString &key, const QString &fallback);
    /// Reads a number; when not set, stores the default (if `store`) and uses it; text that is not a whole
    /// number leaves the stored text alone and uses the default.
    qint64 readNumber(const QString &key, qint64 fallback, bool store);

    ClipStore &m_store;
    UserSettings &m_userSettings;
    SecretStore &m_secrets;
    SettingsValues m_values;
    bool m_browserAvailable = false;
};

} // namespace nim
