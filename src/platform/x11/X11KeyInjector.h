#pragma once

#include "platform/KeyInjector.h"
#include "platform/x11/X11Keymap.h"

#include <xcb/xcb.h>

#include <QElapsedTimer>
#include <QList>
#include <QTimer>

#include <optional>

namespace nim {

class X11Context;
class X11Hotkeys;

/// Key and mouse events through XTest, as if typed on the keyboard; characters the layout lacks are
/// bound to spare keys (keycodes without symbols) while they are needed, two to a key (plain and with Shift).
/// Queued events go out from a timer in slices of a few milliseconds; the waits that other programs need
/// (modifiers let go of, a changed mapping taken in) are pauses of that timer, never sleeps. Destroyed with
/// events still queued, it drops them and lets go of its keys and spare keys.
class X11KeyInjector : public KeyInjector
{
public:
    X11KeyInjector(X11Context &context, X11Hotkeys &hotkeys);
    ~X11KeyInjector() override;

    bool isAvailable() const override { return m_available; }
    void keyDown(quint32 virtualKey) override;
    void keyUp(quint32 virtualKey) override;
    void typeText(const QString &text) override;
    void leftClick() override;
    bool isBusy() const override { return !m_queue.isEmpty(); }
    KeyForChar keyForChar(QChar ch) const override;
    QString keyName(quint32 virtualKey) const override;

    /// Time given to other programs to take in a changed keyboard mapping before a bound key is pressed.
    static constexpr int kRemapSettleMs = 25;
    /// How long a spare key keeps its character after its last use before it may carry another one. A
    /// program that reads the new mapping only after it has fallen behind the keys would type the key's next
    /// character: a busy program (a sanitizer build under load) was seen 150 ms behind.
    static constexpr int kSpareReuseMs = 600;
    /// How long spare keys stay bound after typing ends; then the keyboard mapping is restored.
    static constexpr int kSpareRestoreMs = 2000;
    /// How long to wait for the user to let go of modifier keys before sending keys.
    static constexpr int kModifierWaitMs = 2000;
    /// How long one run of sending may keep the event loop from other work.
    static constexpr int kSliceMs = 4;

private:
    /// A queued event.
    struct Event
    {
        enum class Kind
        {
            KeyDown,
            KeyUp,
            Text,
            Click
        };
        Kind kind;
        quint32 virtualKey = 0;
        QString text;
    };
    /// How far the event at the head of the queue has come.
    struct Progress
    {
        bool started = false;
        QElapsedTimer modifierWait; ///< valid while waiting for the user to let go of modifiers
        bool prepared = false;
        QList<xcb_keysym_t> keysyms; ///< the text's characters
        qsizetype next = 0;          ///< the next of them to type
        int sent = 0;
        bool endAsked = false;      ///< the server was asked for an answer after the last character
        xcb_keycode_t capsLock = 0; ///< switched off for the text; switched on again at its end
    };
    /// What binding characters to spare keys came to.
    struct Binding
    {
        enum class Outcome
        {
            Bound,   ///< press the keys after kRemapSettleMs
            Wait,    ///< a place is still in use: try again after waitMs
            NoPlace, ///< there are no spare keys
        };
        Outcome outcome;
        int waitMs = 0;
    };
    /// Returned by the sending steps when the event is done.
    static constexpr int kDone = -1;

    struct DownKey
    {
        quint32 virtualKey;
        xcb_keycode_t keycode;
        bool suspendedGrabs;
    };
    /// One place for a character on a spare key: its plain level (column 0) or its Shift level (column 1).
    /// The two places of a key follow each other in m_spares.
    struct Spare
    {
        xcb_keycode_t keycode = 0;
        int column = 0;
        xcb_keysym_t keysym = 0; ///< 0 while free
        QElapsedTimer lastUse;
    };

    /// The keyboard mapping, read again when older than a second.
    const X11Keymap &keymap() const;
    /// Reads the keyboard mapping now and forgets spare keys that a new layout took over.
    void reloadKeymap() const;
    void fakeKey(xcb_keycode_t keycode, bool press);
    void enqueue(Event event);
    /// Sends queued events until the queue is empty, a pause is needed or the slice is used up, then sets
    /// the timer that brings it back.
    void pump();
    /// Goes on with the event at the head of the queue: kDone, or the milliseconds to wait before going on.
    int sendHead(const QElapsedTimer &slice);
    /// Looks once whether a modifier key is held (left over from the hotkey that started us): the
    /// milliseconds to look again, or kDone when none is, or when the wait is over and they were let go of
    /// for the user.
    int checkModifiers();
    int sendKeyDown(quint32 virtualKey);
    void sendKeyUp(quint32 virtualKey);
    int sendText(const QElapsedTimer &slice);
    /// Asks the server for an answer that comes after every event sent so far, without waiting for it.
    void requestSync();
    /// True once the server has answered the last requestSync() (or none is pending).
    bool synced();
    void sendClick();
    quint16 injectedState() const;
    bool isSpare(xcb_keycode_t keycode) const;
    /// Collects the keycodes that have no symbol, once.
    void findSpares();
    /// True when the layout has no key for `keysym` (apart from our spare keys).
    bool needsSpare(xcb_keysym_t keysym) const;
    /// The place on a spare key bound to `keysym` now (only plain places when `plainOnly`); null when none is.
    Spare *boundSpare(xcb_keysym_t keysym, bool plainOnly = false);
    /// Where to press for `keysym`: on the layout, or on a spare key bound to it now (invalid when neither).
    /// `plainOnly` asks for a key that types it without Shift (a key held down on its own).
    KeyPosition positionOf(xcb_keysym_t keysym, bool plainOnly = false);
    /// Binds the keysyms not yet bound to free places on spare keys in one go, once every place it takes
    /// has rested long enough since its last character.
    Binding bindSpares(const QList<xcb_keysym_t> &keysyms, bool plainOnly = false);
    /// The two keysyms a spare key is given: a free place repeats the other one, so that the key stays a
    /// plain one-character key and the layout does not fill in a capital of its own.
    void spareKeysyms(qsizetype index, xcb_keysym_t (&keysyms)[2]) const;
    /// Sends the bindings of the given spare keys, one mapping change per run of neighbouring keycodes.
    void writeSpares(QList<xcb_keycode_t> keycodes);
    /// Gives every spare key back its empty mapping.
    void releaseSpares();
    void typeKeysym(xcb_keysym_t keysym);

    X11Context &m_context;
    X11Hotkeys &m_hotkeys;
    bool m_available = false;
    mutable X11Keymap m_keymap;
    mutable QElapsedTimer m_keymapAge;
    mutable QList<Spare> m_spares; ///< found at the first need, from the keycodes that had no symbol
    bool m_sparesFound = false;
    QTimer m_restoreTimer;
    QTimer m_pumpTimer;
    QList<Event> m_queue;
    Progress m_progress;
    std::optional<unsigned int> m_sync; ///< the request whose answer is awaited
    QList<DownKey> m_down;
};

} // namespace nim
