#pragma once

#include "recall/HotkeyText.h"
#include "store/Clip.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

namespace nim {

class ClipStore;
class Hotkeys;

/// The program's system-wide hotkeys: one per clip that has a hotkey (at most 255, lowest ids first) and
/// the four global ones of the settings (paste picker, next clip, previous clip, show the main window).
/// It registers them, tells what a press asks for through its signals, and reports a combination it
/// could not have (held by another program, or already used here) through hotkeyConflict().
class HotkeyManager : public QObject
{
    Q_OBJECT

public:
    /// At most this many clip hotkeys are registered.
    static constexpr int kMaxClipHotkeys = 255;

    HotkeyManager(ClipStore &store, Hotkeys &hotkeys, QObject *parent = nullptr);
    /// Unregisters everything.
    ~HotkeyManager() override;

    /// Registers the global hotkeys from the settings and the clip hotkeys from the store (at start, after
    /// the settings are loaded).
    void registerAll();
    /// The paste-picker hotkey from PastePicker and PPickerHK, read from the store now.
    void RegisterPickerHotkey();
    /// The next, previous and show-window hotkeys from their settings, read from the store now.
    void RegisterGlobalHotkeys();
    /// Reads the clips with a hotkey again and registers them (after their properties were edited). Which
    /// clips hold the first 255 places can change with any one clip, so they are all read again.
    void RegisterClipHotkeys();
    /// Unregisters every hotkey for good (shut-down); nothing fires afterwards.
    void unregisterAll();

    /// Releases every hotkey until the matching resume(): around an injected keystroke, and while the
    /// options dialog is open. Calls nest; presses that arrive meanwhile are ignored.
    void suspend();
    /// Takes the hotkeys again once every suspend() has had its resume().
    void resume();
    bool isSuspended() const { return m_suspended > 0; }

    /// Why `hotkeyChars` cannot serve as the hotkey of clip `clipId`: another hotkey of this program or
    /// another program holds its combination, or the keyboard lacks the key. Empty when it can.
    QString clipHotkeyProblem(qint64 clipId, const QString &hotkeyChars);

    /// The picker's shortcut text as last registered (empty when the picker hotkey is off).
    const QString &pickerKeyText() const { return m_pickerKeyText; }
    /// How many clip hotkeys are in the table (registered or held by another program).
    int clipHotkeyCount() const;
    /// Whether the clip's hotkey is registered now.
    bool isClipHotkeyRegistered(qint64 clipId) const;

signals:
    /// The hotkey of a clip was pressed; `action` is what the clip's hotkey does.
    void clipHotkeyPressed(qint64 clipId, nim::HotkeyAction action);
    void pastePickerRequested();
    void pasteNextRequested();
    void pastePreviousRequested();
    void showMainWindowRequested();
    /// Hotkeys could not be registered; one line per hotkey, for the status bar. A hotkey is reported once
    /// until its settings or its clip are read again.
    void hotkeyConflict(const QString &message);

private:
    enum class Kind
    {
        Picker,
        Next,
        Previous,
        ShowWindow,
        Clip
    };
    struct Entry
    {
        Kind kind = Kind::Clip;
        int id = 0; ///< the registration id: an atom of the entry's name
        HotkeyCombo combo;
        QString keyText; ///< the combination as the user knows it, for messages
        qint64 clipId = 0;
        HotkeyAction action = HotkeyAction::CopyOnly;
        QString clipName;
        bool registered = false;
        bool reported = false; ///< a failure was already reported
    };

    void activated(int id);
    void setGlobal(Kind kind, bool enabled, const QString &shortcut);
    /// Registers the entry unless suspended; a new failure adds a line to `problems`.
    void registerEntry(Entry &entry, QStringList &problems);
    void unregisterEntry(Entry &entry);
    void removeEntries(Kind kind);
    void report(const QStringList &problems);
    QString describe(const Entry &entry) const;
    /// The entry of another hotkey with the same combination, or nullptr.
    const Entry *holderOf(const HotkeyCombo &combo, const Entry *except) const;

    ClipStore &m_store;
    Hotkeys &m_hotkeys;
    QList<Entry> m_entries;
    QString m_pickerKeyText;
    int m_suspended = 0;
    bool m_closed = false;
};

} // namespace nim
