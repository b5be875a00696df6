#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

namespace nim {

/// A key combination as the platform registers it: mod:: bits and a virtual key (vk:: numbering).
struct HotkeyCombo
{
    quint32 modifiers = 0;
    quint32 virtualKey = 0;
    friend bool operator==(const HotkeyCombo &, const HotkeyCombo &) = default;
};

/// What a clip's hotkey does when pressed (CLIPDATA.HotkeyAction).
enum class HotkeyAction
{
    CopyOnly = 0, ///< put the clip on the clipboard
    Paste = 1,    ///< and paste it into the target window
    SendKeys = 2  ///< and type its text into the target window as key presses
};

// A clip's own hotkey is stored as a modifier code "1" to "6" and a key character ("1A": Ctrl+Alt+A), as
// "F1" to "F12" (that function key alone), or as one key character (Ctrl+Alt with it). Key characters are
// "A" to "Z" and "0" to "9".

/// The combination a clip's stored hotkey text stands for; nothing for an empty text or one that none of
/// the forms describes.
std::optional<HotkeyCombo> parseClipHotkey(const QString &hotkeyChars);
/// The display form of a clip's stored hotkey text: "1A" gives "CTRL-ALT-A", "37" gives "CTRL-SHIFT-7", "F5"
/// gives "F5-", a single character "Q" gives "CTRL-ALT-Q". Empty for an empty text and for a text that
/// parseClipHotkey cannot read (such a hotkey is never registered either).
QString HotkeyDisplayText(const QString &hotkeyChars);

/// The items of the properties dialog's modifier list, in order: "CTRL-ALT", "SHIFT-ALT", "CTRL-SHIFT",
/// "ALT", "CTRL", "SHIFT", then "F1" to "F12". Item i < 6 is modifier code i + 1.
QStringList clipHotkeyModifierItems();
/// The items of the properties dialog's key list: "A" to "Z", then "0" to "9".
QStringList clipHotkeyKeyItems();
/// The stored text for a modifier-list item and a key-list item: "F1" to "F12" for a function-key item (the
/// key is not used), otherwise the modifier code and the key's character. Empty when they make no hotkey
/// (index out of range, or a modifier item without a key).
QString clipHotkeyChars(int modifierItem, int keyItem);
/// The list items a stored text selects: {modifier item, key item}; key item -1 for a function key.
/// Nothing for a text parseClipHotkey cannot read.
std::optional<std::pair<int, int>> clipHotkeyItems(const QString &hotkeyChars);

/// The name of a key in shortcut texts: "BkSp", "Tab", "Enter", "Esc", "Space", "PgUp", "PgDn", "End", "Home",
/// "Left", "Up", "Right", "Down", "Ins", "Del", "0"-"9", "A"-"Z", "F1"-"F24", and a few keys by their
/// keyboard name ("Num *", ";", …). Empty for a key without a name.
QString hotkeyKeyName(quint32 virtualKey);
/// The shortcut text of a combination, as the global hotkey settings hold it: "Shift+", "Ctrl+" and "Alt+"
/// in this order, then the key's name ("Alt+Down", "Shift+Ctrl+F5"). Empty when the key has no name.
QString hotkeyShortcutText(const HotkeyCombo &combo);
/// Reads a shortcut text: prefixes "Shift+", "Ctrl+" (or "^") and "Alt+" in any order and letter case,
/// then a key name in any letter case (the lowest key code with that name wins). Nothing when the rest
/// names no key.
std::optional<HotkeyCombo> parseHotkeyShortcut(const QString &text);

} // namespace nim
