#pragma once

#include "platform/PlatformResult.h"
#include "store/SettingsKeys.h"

#include <QList>
#include <QObject>
#include <QString>

#include <optional>

namespace nim {

class ClipStore;
class SecretStore;
class UserSettings;

/// The in-memory copies of the settings, as LoadSettings left them; before that, what keys that are not set
/// read as. Flags are true when on.
struct SettingsValues
{
    // Window and start-up
    bool startMin = setting::kStartMin.fallback();
    bool closeButton = setting::kCloseButton.fallback();
    bool winStart = setting::kWinStart.fallback();
    bool showSplash = setting::kSplashScreen4.fallback(); ///< SplashScreen4 is not "N"

    // Capture
    bool captureOff = setting::kCaptureOff.fallback();
    bool ignoreText = setting::kIgnoreText.fallback();
    qint64 textSize = setting::kTextSize.fallback();
    bool ignoreImage = setting::kIgnoreImage.fallback();
    qint64 imageSize = setting::kImageSize.fallback();
    bool ignoreHDrops = setting::kIgnoreHDROPS.fallback();
    bool playWav = setting::kPlayWav.fallback();
    QString wavFile;
    QString defFont = setting::kDefFont.fallback();
    int defSize = int(setting::kDefSize.fallback());
    QString altIE;

    // Recall and paste
    bool vividPaste = setting::kVividPaste.fallback();
    int numClips = int(setting::kNumClips.fallback());
    bool pastePicker = setting::kPastePicker.fallback();
    bool showTrash = setting::kShowTrash.fallback();

    // Views
    int dblClick = int(setting::kDblClick.fallback());
    QString clipListFont = setting::kClipListFont.fallback();
    int sizeClipListFont = int(setting::kSizeClipListFont.fallback());
    QString catFont = setting::kCatFont.fallback();
    int sizeCatFont = int(setting::kSizeCatFont.fallback());
    QString commentFont = setting::kCommentFont.fallback();
    int commentSize = int(setting::kCommentSize.fallback());
    quint32 urlColor = setting::kURLColor.fallback(); ///< 0x00BBGGRR
    bool disableUrls = setting::kDisableURLs.fallback();
    bool autoExpand = setting::kAutoExpand.fallback();
    int imageScale = int(setting::kImageScale.fallback()); ///< 0 actual size, 1 scaled to fit, 2 stretched
    bool wordWrap = setting::kWordWrap.fallback();
    int urlLaunch = int(setting::kURLLaunch.fallback()); ///< 0 external browser, 1 built-in pane (0 without it)

    // Internet
    QString email;
    QString smtpServer;
    QString smtpUser;
    QString delicious;

    // Maintenance
    bool backup = setting::kBackup.fallback();
    int numBaks = int(setting::kNumBaks.fallback());
};

/// The main window's frame, splitters and clip-list column widths, as they are kept between runs.
struct WindowLayout
{
    std::optional<int> top;  ///< not set: where the window manager puts the window
    std::optional<int> left; ///< not set: where the window manager puts the window
    int width = 0;
    int height = 0;
    int treeWidth = 0;             ///< the category tree's share of the vertical splitter
    std::optional<int> listHeight; ///< the clip list's share of the horizontal splitter; not set: as it is
    QList<int> columnWidths;       ///< the first seven clip-list columns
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

    /// The value of a key as its store holds it now, read in the key's form; its default when not set.
    template <setting::Form F>
    typename setting::TypedKey<F>::Value value(const setting::TypedKey<F> &key)
    {
        return key.decode(storedText(key));
    }
    /// Writes a value in the key's stored form, as writeSetting does.
    template <setting::Form F>
    PlatformResult setValue(const setting::TypedKey<F> &key, const typename setting::TypedKey<F>::Value &value)
    {
        return writeSetting(key.name(), key.encode(value));
    }

    /// ExpandOnStart, read when asked for: the tree expands fully when it is first built.
    bool expandOnStart() { return value(setting::kExpandOnStart); }
    /// Writes DefCat40: the category new clips go to.
    void setDefaultCategoryId(qint64 id) { setting::kDefCat40.write(m_store, id); }
    /// The layout SaveLayout kept; a number that is not set, or not a whole number an int holds, takes the
    /// default.
    WindowLayout layout();
    /// Keeps the layout for the next start.
    void saveLayout(const WindowLayout &layout);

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
    /// The stored text of a key, from the store it belongs to.
    QString storedText(const setting::Key &key);
    /// Reads a SETTINGS key for LoadSettings and stores what the key table asks for: the default of a key
    /// not set, or the value in its form. Text that is not in the key's form is left as it is and the default
    /// used, rather than stopping the start-up.
    template <setting::Form F>
    typename setting::TypedKey<F>::Value load(const setting::TypedKey<F> &key);

    ClipStore &m_store;
    UserSettings &m_userSettings;
    SecretStore &m_secrets;
    SettingsValues m_values;
    bool m_browserAvailable = false;
};

} // namespace nim
