#pragma once

#include "platform/PlatformResult.h"
#include "store/SettingsKeys.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

#include <optional>

namespace nim {

class ClipStore;
class SecretStore;
class UserSettings;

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

/// The one way the program reads and writes its settings: value(key) reads a key in its form, with the
/// default and bounds of the key table; setValue(key) writes it to the store the key belongs to. Every change
/// made through it is announced by changed(). Side effects on the user interface (fonts, menu checks,
/// hotkeys) are signals the main window connects.
class Settings : public QObject
{
    Q_OBJECT

public:
    Settings(ClipStore &store, UserSettings &userSettings, SecretStore &secrets, QObject *parent = nullptr);

    /// Stores the defaults of the keys that get one, announces the keys whose values changed since the last
    /// time (changed()), and emits the signals below in order. Called at start after the schema is ready and
    /// after the Options dialog has closed.
    void LoadSettings();

    /// The value of a key as its store holds it now, read in the key's form; its default when not set or
    /// not in its form (a number outside the key's bounds included).
    template <setting::Form F>
    typename setting::TypedKey<F>::Value value(const setting::TypedKey<F> &key) const
    {
        return key.decode(storedText(key));
    }
    /// Writes a value in the key's stored form, as writeSetting does.
    template <setting::Form F>
    PlatformResult setValue(const setting::TypedKey<F> &key, const typename setting::TypedKey<F>::Value &value)
    {
        return writeSetting(key.name(), key.encode(value));
    }

    /// Where web addresses open: URLLaunch, taken as 0 (the external browser) without the built-in pane.
    int urlLaunch() const;
    /// ExpandOnStart: the tree expands fully when it is first built.
    bool expandOnStart() const { return value(setting::kExpandOnStart); }
    /// Writes DefCat40: the category new clips go to.
    void setDefaultCategoryId(qint64 id) { setValue(setting::kDefCat40, id); }
    /// The layout SaveLayout kept; a number that is not set, or not a whole number an int holds, takes the
    /// default.
    WindowLayout layout();
    /// Keeps the layout for the next start.
    void saveLayout(const WindowLayout &layout);

    /// Whether the built-in browser pane exists; without it URLLaunch is taken as 0.
    void setBrowserAvailable(bool available) { m_browserAvailable = available; }

    /// Writes a setting to the store its key belongs to (the SETTINGS table, the per-user settings or the
    /// secret store), and announces it when its text changed.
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
    /// The stored text of a key changed through this object, or was found changed by LoadSettings. `key` is
    /// the key's entry in the key table (compare it with `&setting::kNumClips`).
    void changed(const nim::setting::Key *key);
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
    QString storedText(const setting::Key &key) const;
    /// Remembers the text a key now holds and announces it when it differs from the text last seen.
    void noteText(const setting::Key &key, const QString &text);
    /// Stores what the key table asks for of a SETTINGS key at load: the default of a key not set, or the
    /// value in its form. Text that is not in the key's form is left as it is and reads as the default, rather
    /// than stopping the start-up.
    template <setting::Form F>
    void storeDefault(const setting::TypedKey<F> &key);

    ClipStore &m_store;
    UserSettings &m_userSettings;
    SecretStore &m_secrets;
    QHash<QString, QString> m_seen; ///< the text each key held when it was last read or written here
    bool m_browserAvailable = false;
};

} // namespace nim
