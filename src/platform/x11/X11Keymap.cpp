#include "platform/x11/X11Keymap.h"
#include "platform/KeyNames.h"
#include "platform/VirtualKeys.h"
#include "platform/x11/XcbUtil.h"

#include <xkbcommon/xkbcommon-keysyms.h>
#include <xkbcommon/xkbcommon.h>

#include <array>

namespace nim {

namespace {

struct KeySymbol
{
    quint32 virtualKey;
    xcb_keysym_t keysym;
};

// The keysyms of keys that type no character; their names are in the key table (keyDisplayName).
constexpr std::array kKeySymbols{
    KeySymbol{vk::Back, XKB_KEY_BackSpace},
    KeySymbol{vk::Tab, XKB_KEY_Tab},
    KeySymbol{vk::Return, XKB_KEY_Return},
    KeySymbol{vk::Shift, XKB_KEY_Shift_L},
    KeySymbol{vk::Control, XKB_KEY_Control_L},
    KeySymbol{vk::Menu, XKB_KEY_Alt_L},
    KeySymbol{vk::Pause, XKB_KEY_Pause},
    KeySymbol{vk::Capital, XKB_KEY_Caps_Lock},
    KeySymbol{vk::Escape, XKB_KEY_Escape},
    KeySymbol{vk::Space, XKB_KEY_space},
    KeySymbol{vk::Prior, XKB_KEY_Prior},
    KeySymbol{vk::Next, XKB_KEY_Next},
    KeySymbol{vk::End, XKB_KEY_End},
    KeySymbol{vk::Home, XKB_KEY_Home},
    KeySymbol{vk::Left, XKB_KEY_Left},
    KeySymbol{vk::Up, XKB_KEY_Up},
    KeySymbol{vk::Right, XKB_KEY_Right},
    KeySymbol{vk::Down, XKB_KEY_Down},
    KeySymbol{vk::Snapshot, XKB_KEY_Print},
    KeySymbol{vk::Insert, XKB_KEY_Insert},
    KeySymbol{vk::Delete, XKB_KEY_Delete},
    KeySymbol{vk::LWin, XKB_KEY_Super_L},
    KeySymbol{vk::RWin, XKB_KEY_Super_R},
    KeySymbol{vk::Apps, XKB_KEY_Menu},
    KeySymbol{vk::Numpad0 + 0, XKB_KEY_KP_0},
    KeySymbol{vk::Numpad0 + 1, XKB_KEY_KP_1},
    KeySymbol{vk::Numpad0 + 2, XKB_KEY_KP_2},
    KeySymbol{vk::Numpad0 + 3, XKB_KEY_KP_3},
    KeySymbol{vk::Numpad0 + 4, XKB_KEY_KP_4},
    KeySymbol{vk::Numpad0 + 5, XKB_KEY_KP_5},
    KeySymbol{vk::Numpad0 + 6, XKB_KEY_KP_6},
    KeySymbol{vk::Numpad0 + 7, XKB_KEY_KP_7},
    KeySymbol{vk::Numpad0 + 8, XKB_KEY_KP_8},
    KeySymbol{vk::Numpad0 + 9, XKB_KEY_KP_9},
    KeySymbol{vk::Multiply, XKB_KEY_KP_Multiply},
    KeySymbol{vk::Add, XKB_KEY_KP_Add},
    KeySymbol{108, XKB_KEY_KP_Separator},
    KeySymbol{vk::Subtract, XKB_KEY_KP_Subtract},
    KeySymbol{vk::Decimal, XKB_KEY_KP_Decimal},
    KeySymbol{vk::Divide, XKB_KEY_KP_Divide},
    KeySymbol{vk::NumLock, XKB_KEY_Num_Lock},
    KeySymbol{vk::Scroll, XKB_KEY_Scroll_Lock},
    KeySymbol{160, XKB_KEY_Shift_L},
    KeySymbol{161, XKB_KEY_Shift_R},
    KeySymbol{162, XKB_KEY_Control_L},
    KeySymbol{163, XKB_KEY_Control_R},
    KeySymbol{164, XKB_KEY_Alt_L},
    KeySymbol{165, XKB_KEY_Alt_R},
};

struct PositionKey
{
    xcb_keycode_t keycode;
    quint32 virtualKey;
};

// Punctuation keys are known by their place on the keyboard (the US meaning of that place), as the
// Windows layouts number them; also the fallback for letter and digit keys of non-Latin layouts.
// Keycodes of the main block are the same in the evdev and xfree86 keycode sets.
constexpr std::array kPositionKeys{
    PositionKey{10, '1'}, PositionKey{11, '2'}, PositionKey{12, '3'}, PositionKey{13, '4'}, PositionKey{14, '5'},
    PositionKey{15, '6'}, PositionKey{16, '7'}, PositionKey{17, '8'}, PositionKey{18, '9'}, PositionKey{19, '0'},
    PositionKey{20, 189}, PositionKey{21, 187}, PositionKey{24, 'Q'}, PositionKey{25, 'W'}, PositionKey{26, 'E'},
    PositionKey{27, 'R'}, PositionKey{28, 'T'}, PositionKey{29, 'Y'}, PositionKey{30, 'U'}, PositionKey{31, 'I'},
    PositionKey{32, 'O'}, PositionKey{33, 'P'}, PositionKey{34, 219}, PositionKey{35, 221}, PositionKey{38, 'A'},
    PositionKey{39, 'S'}, PositionKey{40, 'D'}, PositionKey{41, 'F'}, PositionKey{42, 'G'}, PositionKey{43, 'H'},
    PositionKey{44, 'J'}, PositionKey{45, 'K'}, PositionKey{46, 'L'}, PositionKey{47, 186}, PositionKey{48, 222},
    PositionKey{49, 192}, PositionKey{51, 220}, PositionKey{52, 'Z'}, PositionKey{53, 'X'}, PositionKey{54, 'C'},
    PositionKey{55, 'V'}, PositionKey{56, 'B'}, PositionKey{57, 'N'}, PositionKey{58, 'M'}, PositionKey{59, 188},
    PositionKey{60, 190}, PositionKey{61, 191}, PositionKey{94, 226},
};

bool isPositional(quint32 virtualKey)
{
    return (virtualKey >= 186 && virtualKey <= 192) || (virtualKey >= 219 && virtualKey <= 222) || virtualKey == 226;
}

xcb_keycode_t positionKeycode(quint32 virtualKey)
{
    for (const PositionKey &key : kPositionKeys) {
        if (key.virtualKey == virtualKey)
            return key.keycode;
    }
    return 0;
}

bool isLockKeysym(xcb_keysym_t keysym)
{
    return keysym == XKB_KEY_Caps_Lock || keysym == XKB_KEY_Shift_Lock || keysym == XKB_KEY_Num_Lock ||
           keysym == XKB_KEY_Scroll_Lock;
}

} // namespace

X11Keymap X11Keymap::load(xcb_connection_t *connection)
{
    X11Keymap map;
    const xcb_setup_t *setup = xcb_get_setup(connection);
    map.m_minKeycode = setup->min_keycode;
    map.m_maxKeycode = setup->max_keycode;
    const auto keyboardCookie =
        xcb_get_keyboard_mapping(connection, map.m_minKeycode, quint8(map.m_maxKeycode - map.m_minKeycode + 1));
    const auto modifierCookie = xcb_get_modifier_mapping(connection);
    XcbReply<xcb_get_keyboard_mapping_reply_t> keyboard(
        xcb_get_keyboard_mapping_reply(connection, keyboardCookie, nullptr));
    if (keyboard) {
        map.m_perKeycode = keyboard->keysyms_per_keycode;
        const xcb_keysym_t *keysyms = xcb_get_keyboard_mapping_keysyms(keyboard.get());
        map.m_keysyms = QList<xcb_keysym_t>(keysyms, keysyms + xcb_get_keyboard_mapping_keysyms_length(keyboard.get()));
    }
    XcbReply<xcb_get_modifier_mapping_reply_t> modifiers(
        xcb_get_modifier_mapping_reply(connection, modifierCookie, nullptr));
    if (modifiers) {
        map.m_perModifier = modifiers->keycodes_per_modifier;
        const xcb_keycode_t *keycodes = xcb_get_modifier_mapping_keycodes(modifiers.get());
        map.m_modifierKeycodes =
            QList<xcb_keycode_t>(keycodes, keycodes + xcb_get_modifier_mapping_keycodes_length(modifiers.get()));
    }
    return map;
}

xcb_keysym_t X11Keymap::keysym(xcb_keycode_t keycode, int column) const
{
    if (keycode < m_minKeycode || keycode > m_maxKeycode || column < 0 || column >= m_perKeycode)
        return 0;
    const qsizetype index = qsizetype(keycode - m_minKeycode) * m_perKeycode + column;
    if (index >= m_keysyms.size())
        return 0;
    xcb_keysym_t sym = m_keysyms.at(index);
    // A key with one keysym for a letter types its capital with Shift (core protocol rule).
    if (column == 1 && sym == 0) {
        const xcb_keysym_t plain = keysym(keycode, 0);
        const xcb_keysym_t upper = xkb_keysym_to_upper(plain);
        if (upper != plain && xkb_keysym_to_utf32(upper)) // libxkbcommon gives ß an invalid capital
            sym = upper;
    }
    return sym;
}

KeyPosition X11Keymap::find(xcb_keysym_t sym) const
{
    if (sym == 0)
        return {};
    for (int column = 0; column < 2; ++column) {
        for (int keycode = m_minKeycode; keycode <= m_maxKeycode; ++keycode) {
            if (keysym(xcb_keycode_t(keycode), column) == sym)
                return {xcb_keycode_t(keycode), column == 1};
        }
    }
    return {};
}

QList<xcb_keycode_t> X11Keymap::keycodesOf(xcb_keysym_t sym) const
{
    QList<xcb_keycode_t> keycodes;
    if (sym == 0)
        return keycodes; // never look up "no symbol": it matches every empty key
    for (int keycode = m_minKeycode; keycode <= m_maxKeycode; ++keycode) {
        if (keysym(xcb_keycode_t(keycode), 0) == sym || keysym(xcb_keycode_t(keycode), 1) == sym)
            keycodes.append(xcb_keycode_t(keycode));
    }
    return keycodes;
}

QList<xcb_keycode_t> X11Keymap::spareKeycodes() const
{
    QList<xcb_keycode_t> spares;
    for (int keycode = m_minKeycode; keycode <= m_maxKeycode; ++keycode) {
        bool empty = true;
        for (int column = 0; column < m_perKeycode && empty; ++column)
            empty = m_keysyms.value(qsizetype(keycode - m_minKeycode) * m_perKeycode + column) == 0;
        if (empty && !isModifierKeycode(xcb_keycode_t(keycode)))
            spares.append(xcb_keycode_t(keycode));
    }
    return spares;
}

quint16 X11Keymap::modifierMask(xcb_keysym_t sym) const
{
    for (int modifier = 0; modifier < 8; ++modifier) {
        for (int i = 0; i < m_perModifier; ++i) {
            const xcb_keycode_t keycode = m_modifierKeycodes.value(modifier * m_perModifier + i);
            if (!keycode)
                continue;
            for (int column = 0; column < m_perKeycode; ++column) {
                if (keysym(keycode, column) == sym)
                    return quint16(1u << modifier);
            }
        }
    }
    return 0;
}

QList<xcb_keycode_t> X11Keymap::heldModifierKeycodes() const
{
    QList<xcb_keycode_t> keycodes;
    for (xcb_keycode_t keycode : m_modifierKeycodes) {
        if (keycode && !isLockKeysym(keysym(keycode, 0)) && !keycodes.contains(keycode))
            keycodes.append(keycode);
    }
    return keycodes;
}

bool X11Keymap::isModifierKeycode(xcb_keycode_t keycode) const
{
    return keycode && m_modifierKeycodes.contains(keycode);
}

xcb_keysym_t X11Keymap::keysymForVirtualKey(quint32 virtualKey)
{
    if (virtualKey >= vk::KeyA && virtualKey < vk::KeyA + 26)
        return XKB_KEY_a + (virtualKey - vk::KeyA);
    if (virtualKey >= vk::Key0 && virtualKey < vk::Key0 + 10)
        return XKB_KEY_0 + (virtualKey - vk::Key0);
    if (virtualKey >= vk::F1 && virtualKey <= vk::F24)
        return XKB_KEY_F1 + (virtualKey - vk::F1);
    for (const KeySymbol &key : kKeySymbols) {
        if (key.virtualKey == virtualKey)
            return key.keysym;
    }
    switch (virtualKey) { // punctuation as on a US keyboard
    case 186:
        return XKB_KEY_semicolon;
    case 187:
        return XKB_KEY_equal;
    case 188:
        return XKB_KEY_comma;
    case 189:
        return XKB_KEY_minus;
    case 190:
        return XKB_KEY_period;
    case 191:
        return XKB_KEY_slash;
    case 192:
        return XKB_KEY_grave;
    case 219:
        return XKB_KEY_bracketleft;
    case 220:
        return XKB_KEY_backslash;
    case 221:
        return XKB_KEY_bracketright;
    case 222:
        return XKB_KEY_apostrophe;
    case 226:
        return XKB_KEY_less;
    default:
        return 0;
    }
}

xcb_keysym_t X11Keymap::keysymForChar(char32_t ch)
{
    switch (ch) {
    case U'\t':
        return XKB_KEY_Tab;
    case U'\r':
    case U'\n':
        return XKB_KEY_Return;
    case U'\b':
        return XKB_KEY_BackSpace;
    case U'\x1b':
        return XKB_KEY_Escape;
    default:
        break;
    }
    if (ch < 0x20 || (ch >= 0x7f && ch < 0xa0))
        return 0;
    const xkb_keysym_t sym = xkb_utf32_to_keysym(uint32_t(ch));
    return sym == XKB_KEY_NoSymbol ? 0 : xcb_keysym_t(sym);
}

xcb_keycode_t X11Keymap::keycodeForVirtualKey(quint32 virtualKey) const
{
    xcb_keycode_t keycode = 0;
    if (!isPositional(virtualKey))
        keycode = find(keysymForVirtualKey(virtualKey)).keycode;
    const bool letterOrDigit = (virtualKey >= vk::KeyA && virtualKey < vk::KeyA + 26) ||
                               (virtualKey >= vk::Key0 && virtualKey < vk::Key0 + 10);
    if (!keycode && (letterOrDigit || isPositional(virtualKey))) {
        keycode = positionKeycode(virtualKey);
        if (keycode && keysym(keycode, 0) == 0)
            keycode = 0;
    }
    return keycode;
}

quint32 X11Keymap::virtualKeyForKeycode(xcb_keycode_t keycode) const
{
    const xcb_keysym_t plain = keysym(keycode, 0);
    if (plain >= XKB_KEY_a && plain <= XKB_KEY_z)
        return vk::KeyA + (plain - XKB_KEY_a);
    if (plain >= XKB_KEY_A && plain <= XKB_KEY_Z)
        return vk::KeyA + (plain - XKB_KEY_A);
    if (plain >= XKB_KEY_0 && plain <= XKB_KEY_9)
        return vk::Key0 + (plain - XKB_KEY_0);
    if (plain >= XKB_KEY_F1 && plain <= XKB_KEY_F24)
        return vk::F1 + (plain - XKB_KEY_F1);
    for (const PositionKey &key : kPositionKeys) {
        if (key.keycode == keycode)
            return key.virtualKey;
    }
    for (const KeySymbol &key : kKeySymbols) {
        if (key.keysym == plain)
            return key.virtualKey;
    }
    // Keypad keys with Num Lock off show their navigation keysym first.
    const xcb_keysym_t shifted = keysym(keycode, 1);
    for (const KeySymbol &key : kKeySymbols) {
        if (key.keysym == shifted && shifted >= XKB_KEY_KP_Space && shifted <= XKB_KEY_KP_9)
            return key.virtualKey;
    }
    return 0;
}

QString X11Keymap::keyName(quint32 virtualKey) const
{
    const xcb_keycode_t keycode = keycodeForVirtualKey(virtualKey);
    if (!keycode)
        return {};
    if (virtualKey >= vk::F1 && virtualKey <= vk::F24)
        return QStringLiteral("F%1").arg(virtualKey - vk::F1 + 1);
    if (!isPositional(virtualKey)) {
        if (const QString name = keyDisplayName(virtualKey); !name.isEmpty())
            return name;
    }
    // A character key is named by what it types, in capitals.
    const xcb_keysym_t plain = keysym(keycode, 0);
    char32_t ch = xkb_keysym_to_utf32(xkb_keysym_to_upper(plain));
    if (!ch) // libxkbcommon's capital of ß is no keysym
        ch = xkb_keysym_to_utf32(plain);
    if (ch <= 0x20 || ch == 0x7f)
        return {};
    return QString::fromUcs4(&ch, 1);
}

} // namespace nim
