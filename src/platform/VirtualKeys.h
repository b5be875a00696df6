#pragma once

#include <QtGlobal>

namespace nim {

/// Key numbers used throughout the program (the Windows virtual-key numbering); the adapters map them
/// to the desktop's own key codes.
namespace vk {
constexpr quint32 Back = 8;
constexpr quint32 Tab = 9;
constexpr quint32 Return = 13;
constexpr quint32 Shift = 16;
constexpr quint32 Control = 17;
constexpr quint32 Menu = 18; ///< Alt
constexpr quint32 Pause = 19;
constexpr quint32 Capital = 20;
constexpr quint32 Escape = 27;
constexpr quint32 Space = 32;
constexpr quint32 Prior = 33; ///< Page Up
constexpr quint32 Next = 34;  ///< Page Down
constexpr quint32 End = 35;
constexpr quint32 Home = 36;
constexpr quint32 Left = 37;
constexpr quint32 Up = 38;
constexpr quint32 Right = 39;
constexpr quint32 Down = 40;
constexpr quint32 Snapshot = 44;
constexpr quint32 Insert = 45;
constexpr quint32 Delete = 46;
constexpr quint32 Key0 = 48; ///< '0'..'9' are 48..57
constexpr quint32 KeyA = 65; ///< 'A'..'Z' are 65..90
constexpr quint32 LWin = 91;
constexpr quint32 RWin = 92;
constexpr quint32 Apps = 93;
constexpr quint32 Numpad0 = 96; ///< numeric pad digits 96..105
constexpr quint32 Multiply = 106;
constexpr quint32 Add = 107;
constexpr quint32 Subtract = 109;
constexpr quint32 Decimal = 110;
constexpr quint32 Divide = 111;
constexpr quint32 F1 = 112; ///< F1..F24 are 112..135
constexpr quint32 F24 = 135;
constexpr quint32 NumLock = 144;
constexpr quint32 Scroll = 145;
} // namespace vk

/// Hotkey modifier bits (the Windows MOD_ values).
namespace mod {
constexpr quint32 Alt = 0x1;
constexpr quint32 Control = 0x2;
constexpr quint32 Shift = 0x4;
constexpr quint32 Win = 0x8;
} // namespace mod

} // namespace nim
