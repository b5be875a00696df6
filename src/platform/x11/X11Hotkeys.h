#pragma once

#include "platform/Hotkeys.h"
#include "platform/x11/X11Keymap.h"

#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QHash>
#include <QList>
#include <QPair>

namespace nim {

class X11Context;

/// Passive key grabs on the root window, one per lock-key variant, delivered through Qt's event stream.
class X11Hotkeys : public Hotkeys, private QAbstractNativeEventFilter
{
    Q_OBJECT

public:
    explicit X11Hotkeys(X11Context &context, QObject *parent = nullptr);
    ~X11Hotkeys() override;

    bool isAvailable() const override { return true; }
    PlatformResult registerHotkey(int id, quint32 modifiers, quint32 virtualKey) override;
    void unregisterHotkey(int id) override;

    /// Releases our grabs that would catch `keycode` pressed with the modifier bits `state`, so that a
    /// keystroke we inject reaches the focused window; resumeGrabs() takes them again. True when any was.
    bool suspendGrabs(xcb_keycode_t keycode, quint16 state);
    /// Takes again every grab released by suspendGrabs().
    void resumeGrabs();

private:
    struct Hotkey
    {
        quint32 modifiers = 0; ///< mod:: bits
        quint32 virtualKey = 0;
        quint16 state = 0; ///< X modifier bits
        QList<xcb_keycode_t> keycodes;
        QList<QPair<xcb_keycode_t, quint16>> grabs; ///< keycode and state of each grab we hold
        bool suspended = false;
        xcb_keycode_t heldKeycode = 0; ///< the key of a press not yet released (auto-repeat filter)
        xcb_timestamp_t releaseTime = 0;
    };

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;
    bool handleKey(const xcb_generic_event_t *event);
    void keyboardMappingChanged();
    QList<quint16> lockVariants() const;
    quint16 stateFor(quint32 modifiers) const;
    /// Grabs every keycode × lock variant; on failure releases what it took and returns the error.
    PlatformResult grab(Hotkey &hotkey);
    void ungrab(Hotkey &hotkey);
    /// The keycodes of the hotkey's key on the current keyboard mapping.
    QList<xcb_keycode_t> keycodesFor(quint32 virtualKey) const;
    void updateIgnoredState();

    X11Context &m_context;
    X11Keymap m_keymap;
    quint16 m_ignoredState = 0; ///< Lock, Num Lock and Scroll Lock bits
    quint8 m_xkbFirstEvent = 0;
    QHash<int, Hotkey> m_hotkeys;
};

} // namespace nim
