#pragma once

#include "platform/Desktop.h"
#include "recall/ClipCopier.h"
#include "store/Clip.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

namespace nim {

class Clipboard;
class KeyInjector;
class Settings;

/// Gives clips back into other programs: copy-back with VividPaste, the paste keystroke into a verified
/// target window (Ctrl+V, or Shift+Insert with the mouse selection for terminals), typing a clip as keys,
/// paste next and previous, the rules' paste window and the paste picker.
class PasteEngine : public QObject
{
    Q_OBJECT

public:
    /// The clip list that paste next and previous walk; every hook may be left empty.
    struct ClipListHooks
    {
        std::function<int()> selectedRow;        ///< the clip list's first selected row, -1 for none
        std::function<int()> rowCount;           ///< rows of the clip list
        std::function<qint64(int row)> clipIdAt; ///< the clip of a row of the list
        std::function<void(int row)> selectRow;  ///< selects only that row
    };

    /// How long the window in front must be watched after a change before it counts as the paste target.
    static constexpr int kTrackIntervalMs = 500;

    PasteEngine(Settings &settings, Clipboard &clipboard, Desktop &desktop, KeyInjector &keys, ClipCopier &copier,
                ClipListHooks list = {}, QObject *parent = nullptr);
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
    /// The capture rules' paste window: pastes the clipboard into the window with exactly this title, then
    /// gives the focus back.
    void PasteIntoWindow(const QString &title);

    /// Brings the window to the front and checks that it got there, without waiting: `then` learns whether it
    /// did (when not, the status text says why: the desktop refused or the window is gone).
    void MakeWindowActive(WindowHandle window, std::function<void(bool activated)> then);
    /// Sends the paste keystroke the window's class asks for (Shift+Insert for terminals, which also get
    /// `text` as the mouse selection; Ctrl+V for the others) to the window that has the focus, after the
    /// pastes and typing queued before.
    void sendPasteKeystroke(WindowHandle window, const QString &text);
    /// Types text as key events into the window that has the focus, after the pastes and typing queued
    /// before; line breaks press Enter.
    void typeText(const QString &text);
    /// True while a paste or typing is under way or waiting its turn.
    bool isInjecting() const { return !m_injections.isEmpty(); }
    /// True when the window's class is one of the terminal classes (any letter case).
    bool isTerminal(WindowHandle window);

    /// Copies the clip back without VividPaste, then pastes it into `target` (0: the window in front).
    /// Pastes and typing run one after another from the event loop; the calls return at once.
    bool copyAndPasteInto(qint64 clipId, WindowHandle target);
    /// The outermost of nested calls runs the injection guard's `before`, resp. `after`.
    void beginInjection();
    void endInjection();

    /// Called before every injected paste or typing and after its last key was sent (the hotkeys are released
    /// meanwhile, so that our own keys never fire them). Calls do not nest: only the outermost pair runs.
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

    /// The text a string from a text clip is typed as: every line break becomes the Enter key.
    static QString keystrokeText(const QString &text);

signals:
    /// Text for the VividPaste panel of the status bar.
    void statusTextChanged(const QString &text);
    /// VividPaste was switched on or off.
    void vividPasteChanged(bool on);
    /// A clip could not be given back for a reason the user must know (missing or unreadable content).
    void failed(const QString &message);

private:
    /// A paste or typing: injections run one at a time, in the order they were asked for.
    struct Injection
    {
        WindowHandle target = 0;      ///< brought to the front first; 0: the window in front gets the keys
        bool refuseOwnWindow = false; ///< nothing is sent when our window is in front after all
        bool typed = false;           ///< `text` typed as keys; otherwise the paste keystroke for `window`
        WindowHandle window = 0;      ///< whose class chooses the paste keystroke
        QString text;                 ///< typed, or offered as the mouse selection to a terminal
        WindowHandle giveFocusTo = 0; ///< brought back to the front after the keys
    };
    void queueInjection(Injection injection);
    void startInjection();
    void sendInjectionKeys();
    void injectionKeysSent();
    void finishInjection();
    /// Pastes what the clipboard holds into `target` (0: the window in front) unless that is ours, then gives
    /// the focus to `giveFocusTo` (0: nowhere). False when there was nothing to paste into.
    bool pasteInto(WindowHandle target, const QString &text, WindowHandle giveFocusTo = 0);
    /// What the status text is about: VividPaste Off replaces only a VividPaste text.
    enum class Status
    {
        None,
        VividPaste,
        Failure
    };
    void setStatusText(Status status, const QString &text);
    void reportFailure(const ClipCopier::Result &result);
    ClipCopier::Result copyBack(qint64 clipId);
    void listenToActiveWindow(bool listen);
    /// Copies back the selected clip and moves the selection by `step` rows.
    void pasteNeighbour(int step);

    Settings &m_settings;
    Clipboard &m_clipboard;
    Desktop &m_desktop;
    KeyInjector &m_keys;
    ClipCopier &m_copier;
    ClipListHooks m_list;
    std::function<void()> m_beforeInjection;
    std::function<void()> m_afterInjection;
    int m_injectionDepth = 0;
    QList<Injection> m_injections; ///< the first one is under way
    bool m_waitingForKeys = false;
    bool m_tracking = false;
    bool m_vividPaste = false;
    WindowHandle m_vividPasteTarget = 0;
    Status m_status = Status::None;
    QString m_statusText;
    QTimer m_trackTimer;
};

} // namespace nim
