#pragma once

#include "platform/KeyNames.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

namespace nim {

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

} // namespace nim
