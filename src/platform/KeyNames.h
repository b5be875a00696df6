#pragma once

#include <QKeyCombination>
#include <QString>
#include <QtGlobal>

#include <optional>
#include <span>

namespace nim {

/// A key combination as the platform registers it: mod:: bits and a virtual key (vk:: numbering).
struct HotkeyCombo
{
    quint32 modifiers = 0;
    quint32 virtualKey = 0;
    friend bool operator==(const HotkeyCombo &, const HotkeyCombo &) = default;
};

/// One row of the key table: a key that is not simply its letter, digit or function-key number.
struct NamedKey
{
    quint32 virtualKey;      ///< vk:: numbering
    Qt::Key toolkitKey;      ///< the toolkit's key of this name; Qt::Key_unknown when none stands for it alone
    const char *shortcut;    ///< its name in shortcut texts ("PgUp"); nullptr: it cannot be part of one
    const char *displayName; ///< the name a user sees in messages ("Page Up"); nullptr: it types a character
};

/// Every named key. A key's first row gives its names; a later row with the same key adds another spelling
/// read in shortcut texts, or another toolkit key with that name.
std::span<const NamedKey> namedKeys();

/// The name of a key in shortcut texts: "BkSp", "Tab", "Enter", "Esc", "Space", "PgUp", "PgDn", "End", "Home",
/// "Left", "Up", "Right", "Down", "Ins", "Del", "0"-"9" (the numeric pad's digits too), "A"-"Z", "F1"-"F24",
/// and a few keys by their keyboard name ("Num *", ";", …). Empty for a key without a name.
QString shortcutKeyName(quint32 virtualKey);
/// The name of a key that types no character as keyboard settings show it ("Backspace", "Page Up", "Num 3");
/// empty for the other keys.
QString keyDisplayName(quint32 virtualKey);

/// A key combination as a shortcut text names it.
struct Shortcut
{
    HotkeyCombo combo;
    Qt::Key toolkitKey = Qt::Key_unknown; ///< the toolkit's key of the name; Key_unknown when there is none

    /// The toolkit's key combination; nothing when the key has no toolkit key.
    std::optional<QKeyCombination> toolkitKeys() const;
};

/// The shortcut text of a combination, as the global hotkey settings hold it: "Shift+", "Ctrl+" and "Alt+"
/// in this order, then the key's name ("Alt+Down", "Shift+Ctrl+F5"). Empty when the key has no name.
QString shortcutText(const HotkeyCombo &combo);
/// The shortcut text of keys pressed, as shortcutText(HotkeyCombo) writes it; Shift, Ctrl and Alt count,
/// other modifiers are left out. Empty when the key has no name.
QString shortcutText(Qt::KeyboardModifiers modifiers, Qt::Key key);
/// Reads a shortcut text: prefixes "Shift+", "Ctrl+" (or "^") and "Alt+" in any order and letter case, then a
/// key name in any letter case (the lowest key code with that name wins). A prefix never takes the last
/// character, so "Ctrl++" is Ctrl with the plus key. Nothing when the rest names no key.
std::optional<Shortcut> parseShortcut(const QString &text);

} // namespace nim
