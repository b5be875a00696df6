#pragma once

#include "platform/Desktop.h"
#include "recall/ClipCopier.h"
#include "store/Clip.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>

namespace nim {

class Clipboard;
class ClipStore;
class KeyInjector;
class PastePicker;
class Settings;

/// Gives clips back into other programs: copy-back with VividPaste, the paste keystroke into a verified
/// target window (Ctrl+V, or Shift+Insert with the mouse selection for terminals), typing a clip as keys,
/// paste next and previous, the rules' paste window and the paste picker.
class PasteEngine : public QObject
{
    Q_OBJECT

public:
    /// What the engine asks of the main window; every hook may be left empty.
    struct Hooks
    {
        std::function<bool(WindowHandle)> isMainWindow;
        std::function<int()> selectedRow;        ///< the clip list's first selected row, -1 for none
        std::function<int()> rowCount;           ///< rows of the clip list
        std::function<qint64(int row)> clipIdAt; ///< the clip of a row of the list
        std::function<void(int row)> selectRow;  ///< selects only that row
        std::function<void(bool)> setEditorsReadOnly;
        std::function<void()> hideMainWindow; ///< while the picker shows
        std::function<qint64()> trashCategoryId;
        std::function<void(const QString &)> showError;
    };

    /// How long the window in front must be watched after a change before it counts as the paste target.
    static constexpr int kTrackIntervalMs = 500;

    PasteEngine(ClipStore &store, Settings &settings, Clipboard &clipboard, Desktop &desktop, KeyInjector &keys,
                ClipCopier &copier, Hooks hooks, QObject *parent = nullptr);
    ~PasteEngine() override;

    /// Follows the window in front from the desktop's reports while VividPaste is on.
    void startTracking();
    void stopTracking();

    /// Puts the clip on the clipboard; with VividPaste on, pastes it into the paste target at once. False when
    /// the clip could not be put on the clipboard (the reason is shown or in the status text).
    bool CopyClipToClipboard(qint64 clipId);
    /// A clip hotkey: the clip goes on the clipboard (never auto-pasted), then `action` pastes it or types it
    /// into the window in front, or the paste target when our own window is in front.
    void pasteClipByHotkey(qint64 clipId, HotkeyAction action);
    /// Copies back the clip selected in the list and selects the row below (the older clip); at the last row
    /// nothing happens.
    void pasteNext();
    /// Copies back the clip selected in the list and selects the row above; the first row stays selected.
    void pastePrevious();
    /// Opens the paste picker at the caret of the program in front.
    void showPastePicker();
    /// The capture rules' paste window: pastes the clipboard into the window with exactly this title, then
    /// gives the focus back.
    void PasteIntoWindow(const QString &title);

    /// Brings the window to the front and checks that it got there; false (and the status text says why)
    /// when the desktop refused or the window is gone.
    bool MakeWindowActive(WindowHandle window);
    /// Sends the paste keystroke the window's class asks for (Shift+Insert for terminals, which also get
    /// `text` as the mouse selection; Ctrl+V for the others) to the window that has the focus.
    void sendPasteKeystroke(WindowHandle window, const QString &text);
    /// Types text as key events into the window that has the focus; line breaks press Enter.
    void typeText(const QString &text);
    /// True when the window's class is one of the terminal classes (any letter case).
    bool isTerminal(WindowHandle window);

    /// Copies the clip back without VividPaste, then pastes it into `target` (0: the window in front).
    bool copyAndPasteInto(qint64 clipId, WindowHandle target);
    /// The outermost of nested calls runs the injection guard's `before`, resp. `after`.
    void beginInjection();
    void endInjection();

    /// Called before and after every injected paste or typing (the hotkeys are released meanwhile, so that
    /// our own keys never fire them). Calls do not nest: only the outermost pair runs.
    void setInjectionGuard(std::function<void()> before, std::function<void()> after);

    bool vividPaste() const { return m_vividPaste; }
    /// Switches VividPaste without storing it (start-up and settings reload).
    void setVividPaste(bool on);
    /// The VividPaste On commands: flips the mode, stores it and updates the status text.
    void mnuVividPasteClick();
    WindowHandle vividPasteTarget() const { return m_vividPasteTarget; }
    /// Takes the window in front as the paste target when VividPaste is on and it is another program's.
    void TrackVividPasteTarget();
    const QString &statusText() const { return m_statusText; }

    ClipStore &store() { return m_store; }
    Settings &settings() { return m_settings; }
    Desktop &desktop() { return m_desktop; }
    const Hooks &hooks() const { return m_hooks; }
    PastePicker &picker();

    /// The text a string from a text clip is typed as: every line break becomes the Enter key.
    static QString keystrokeText(const QString &text);

signals:
    /// Text for the VividPaste panel of the status bar.
    void statusTextChanged(const QString &text);
    /// VividPaste was switched on or off.
    void vividPasteChanged(bool on);

private:
    /// Pastes what the clipboard holds into `target` (0: the window in front) unless that is ours.
    bool pasteInto(WindowHandle target, const QString &text);
    void setStatusText(const QString &text);
    void reportFailure(const ClipCopier::Result &result);
    ClipCopier::Result copyBack(qint64 clipId);
    void listenToActiveWindow(bool listen);
    /// Copies back the selected clip and moves the selection by `step` rows.
    void pasteNeighbour(int step);

    ClipStore &m_store;
    Settings &m_settings;
    Clipboard &m_clipboard;
    Desktop &m_desktop;
    KeyInjector &m_keys;
    ClipCopier &m_copier;
    Hooks m_hooks;
    std::function<void()> m_beforeInjection;
    std::function<void()> m_afterInjection;
    int m_injectionDepth = 0;
    bool m_tracking = false;
    bool m_vividPaste = false;
    WindowHandle m_vividPasteTarget = 0;
    QString m_statusText;
    QTimer m_trackTimer;
    std::unique_ptr<PastePicker> m_picker;
};

} // namespace nim
