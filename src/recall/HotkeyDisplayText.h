#pragma once

#include <QString>

namespace nim {

/// The display form of a clip's stored hotkey text: "1A" gives "CTRL-ALT-A", "37" gives "CTRL-SHIFT-7", "F5"
/// gives "F5-", a single character "Q" gives "CTRL-ALT-Q", an empty text an empty text. A text that none of
/// these forms describes is shown as stored.
QString HotkeyDisplayText(const QString &hotkeyChars);

} // namespace nim
