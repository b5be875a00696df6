#pragma once

#include <xcb/xcb.h>

#include <QList>
#include <QString>

namespace nim {

/// Where a keysym sits on the keyboard: its keycode and whether Shift is needed (level 2).
struct KeyPosition
{
    xcb_keycode_t keycode = 0;
    bool shift = false;
    bool isValid() const { return keycode != 0; }
};

/// A snapshot of the core keyboard and modifier mapping, and the translation between our virtual-key
/// numbers, keysyms and keycodes.
class X11Keymap
{
public:
    /// Reads the server's keyboard and modifier mapping now.
    static X11Keymap load(xcb_connection_t *connection);

    /// The keysym of a keycode in a column of the core mapping (0: plain, 1: with Shift); 0 when none.
    xcb_keysym_t keysym(xcb_keycode_t keycode, int column = 0) const;
    /// The first keycode that types `keysym` in the first group, preferring the plain level.
    KeyPosition find(xcb_keysym_t keysym) const;
    /// Every keycode that has `keysym` in the first group (a hotkey grabs them all).
    QList<xcb_keycode_t> keycodesOf(xcb_keysym_t keysym) const;
    /// The keycodes without any keysym, free for binding characters the layout lacks.
    QList<xcb_keycode_t> spareKeycodes() const;
    int keysymsPerKeycode() const { return m_perKeycode; }

    /// The modifier bit (XCB_MOD_MASK_*) that a key with `keysym` sets; 0 when no modifier has it.
    quint16 modifierMask(xcb_keysym_t keysym) const;
    /// The keys that set a modifier bit, except the lock keys (Caps, Num, Scroll, Shift lock).
    QList<xcb_keycode_t> heldModifierKeycodes() const;
    bool isModifierKeycode(xcb_keycode_t keycode) const;

    /// The keysym of a virtual key (vk:: numbering); 0 for an unknown key.
    static xcb_keysym_t keysymForVirtualKey(quint32 virtualKey);
    /// The keysym that types a Unicode character; 0 when there is none.
    static xcb_keysym_t keysymForChar(char32_t ch);
    /// The keycode of a virtual key on this layout; 0 when the keyboard has no such key.
    xcb_keycode_t keycodeForVirtualKey(quint32 virtualKey) const;
    /// The virtual key of a keycode, as the same physical key has on the Windows side; 0 when unknown.
    quint32 virtualKeyForKeycode(xcb_keycode_t keycode) const;
    /// The name of a key that a user sees ("Enter", "F5", "A"); empty when this keyboard has no such key.
    QString keyName(quint32 virtualKey) const;

private:
    xcb_keycode_t m_minKeycode = 0;
    xcb_keycode_t m_maxKeycode = 0;
    int m_perKeycode = 0;
    QList<xcb_keysym_t> m_keysyms;
    int m_perModifier = 0;
    QList<xcb_keycode_t> m_modifierKeycodes; ///< 8 × m_perModifier
};

} // namespace nim
