#include "platform/KeyNames.h"

#include "platform/VirtualKeys.h"

#include <array>

namespace nim {

namespace {

// Letters, digits and function keys are named by their character or number and are not listed.
// clang-format off
constexpr std::array kNamedKeys{
    NamedKey{vk::Back,        Qt::Key_Backspace,    "BkSp",        "Backspace"},
    NamedKey{vk::Tab,         Qt::Key_Tab,          "Tab",         "Tab"},
    NamedKey{vk::Return,      Qt::Key_Return,       "Enter",       "Enter"},
    NamedKey{vk::Return,      Qt::Key_Enter,        "Enter",       "Enter"},
    NamedKey{vk::Shift,       Qt::Key_Shift,        nullptr,       "Shift"},
    NamedKey{vk::Control,     Qt::Key_Control,      nullptr,       "Ctrl"},
    NamedKey{vk::Menu,        Qt::Key_Alt,          nullptr,       "Alt"},
    NamedKey{vk::Pause,       Qt::Key_Pause,        "Pause",       "Pause"},
    NamedKey{vk::Capital,     Qt::Key_CapsLock,     "Caps Lock",   "Caps Lock"},
    NamedKey{vk::Escape,      Qt::Key_Escape,       "Esc",         "Esc"},
    NamedKey{vk::Space,       Qt::Key_Space,        "Space",       "Space"},
    NamedKey{vk::Prior,       Qt::Key_PageUp,       "PgUp",        "Page Up"},
    NamedKey{vk::Next,        Qt::Key_PageDown,     "PgDn",        "Page Down"},
    NamedKey{vk::End,         Qt::Key_End,          "End",         "End"},
    NamedKey{vk::Home,        Qt::Key_Home,         "Home",        "Home"},
    NamedKey{vk::Left,        Qt::Key_Left,         "Left",        "Left"},
    NamedKey{vk::Up,          Qt::Key_Up,           "Up",          "Up"},
    NamedKey{vk::Right,       Qt::Key_Right,        "Right",       "Right"},
    NamedKey{vk::Down,        Qt::Key_Down,         "Down",        "Down"},
    NamedKey{vk::Snapshot,    Qt::Key_Print,        "Print",       "Print"},
    NamedKey{vk::Insert,      Qt::Key_Insert,       "Ins",         "Insert"},
    NamedKey{vk::Delete,      Qt::Key_Delete,       "Del",         "Delete"},
    NamedKey{vk::LWin,        Qt::Key_Super_L,      nullptr,       "Super"},
    NamedKey{vk::RWin,        Qt::Key_Super_R,      nullptr,       "Right Super"},
    NamedKey{vk::Apps,        Qt::Key_Menu,         "Menu",        "Menu"},
    // The numeric pad's digits share their names with the main digits in shortcut texts.
    NamedKey{vk::Numpad0 + 0, Qt::Key_unknown,      "0",           "Num 0"},
    NamedKey{vk::Numpad0 + 1, Qt::Key_unknown,      "1",           "Num 1"},
    NamedKey{vk::Numpad0 + 2, Qt::Key_unknown,      "2",           "Num 2"},
    NamedKey{vk::Numpad0 + 3, Qt::Key_unknown,      "3",           "Num 3"},
    NamedKey{vk::Numpad0 + 4, Qt::Key_unknown,      "4",           "Num 4"},
    NamedKey{vk::Numpad0 + 5, Qt::Key_unknown,      "5",           "Num 5"},
    NamedKey{vk::Numpad0 + 6, Qt::Key_unknown,      "6",           "Num 6"},
    NamedKey{vk::Numpad0 + 7, Qt::Key_unknown,      "7",           "Num 7"},
    NamedKey{vk::Numpad0 + 8, Qt::Key_unknown,      "8",           "Num 8"},
    NamedKey{vk::Numpad0 + 9, Qt::Key_unknown,      "9",           "Num 9"},
    NamedKey{vk::Multiply,    Qt::Key_unknown,      "Num *",       "Num *"},
    NamedKey{vk::Add,         Qt::Key_unknown,      "Num +",       "Num +"},
    NamedKey{108,             Qt::Key_unknown,      nullptr,       "Num ,"},
    NamedKey{vk::Subtract,    Qt::Key_unknown,      "Num -",       "Num -"},
    NamedKey{vk::Decimal,     Qt::Key_unknown,      "Num Del",     "Num Del"},
    NamedKey{vk::Divide,      Qt::Key_unknown,      "Num /",       "Num /"},
    NamedKey{vk::NumLock,     Qt::Key_NumLock,      "Num Lock",    "Num Lock"},
    NamedKey{vk::Scroll,      Qt::Key_ScrollLock,   "Scroll Lock", "Scroll Lock"},
    NamedKey{160,             Qt::Key_unknown,      nullptr,       "Shift"},
    NamedKey{161,             Qt::Key_unknown,      nullptr,       "Right Shift"},
    NamedKey{162,             Qt::Key_unknown,      nullptr,       "Ctrl"},
    NamedKey{163,             Qt::Key_unknown,      nullptr,       "Right Ctrl"},
    NamedKey{164,             Qt::Key_unknown,      nullptr,       "Alt"},
    NamedKey{165,             Qt::Key_unknown,      nullptr,       "Right Alt"},
    // Punctuation keys by what they type on a US keyboard; they type other characters elsewhere.
    NamedKey{186,             Qt::Key_Semicolon,    ";",           nullptr},
    NamedKey{187,             Qt::Key_Equal,        "=",           nullptr},
    NamedKey{187,             Qt::Key_Plus,         "+",           nullptr}, // the same key with Shift
    NamedKey{188,             Qt::Key_Comma,        ",",           nullptr},
    NamedKey{189,             Qt::Key_Minus,        "-",           nullptr},
    NamedKey{190,             Qt::Key_Period,       ".",           nullptr},
    NamedKey{191,             Qt::Key_Slash,        "/",           nullptr},
    NamedKey{192,             Qt::Key_QuoteLeft,    "`",           nullptr},
    NamedKey{219,             Qt::Key_BracketLeft,  "[",           nullptr},
    NamedKey{220,             Qt::Key_Backslash,    "\\",          nullptr},
    NamedKey{221,             Qt::Key_BracketRight, "]",           nullptr},
    NamedKey{222,             Qt::Key_Apostrophe,   "'",           nullptr},
};
// clang-format on

constexpr int kFunctionKeys = 24;

bool isLetterOrDigit(quint32 key)
{
    return (key >= vk::Key0 && key <= vk::Key0 + 9) || (key >= vk::KeyA && key <= vk::KeyA + 25);
}

/// "Shift+", "Ctrl+" and "Alt+" for the mod:: bits, in this order.
QString prefixText(quint32 modifiers)
{
    QString text;
    if (modifiers & mod::Shift)
        text += QLatin1String("Shift+");
    if (modifiers & mod::Control)
        text += QLatin1String("Ctrl+");
    if (modifiers & mod::Alt)
        text += QLatin1String("Alt+");
    return text;
}

/// The shortcut name of a toolkit key; empty when it has none.
QString toolkitKeyName(Qt::Key key)
{
    if (isLetterOrDigit(quint32(key)))
        return QChar(char16_t(key));
    if (key >= Qt::Key_F1 && key < Qt::Key_F1 + kFunctionKeys)
        return QLatin1Char('F') + QString::number(key - Qt::Key_F1 + 1);
    for (const NamedKey &named : kNamedKeys) {
        if (named.toolkitKey == key && named.shortcut)
            return QLatin1String(named.shortcut);
    }
    return {};
}

} // namespace

std::span<const NamedKey> namedKeys()
{
    return kNamedKeys;
}

QString shortcutKeyName(quint32 virtualKey)
{
    if (isLetterOrDigit(virtualKey))
        return QString(QChar(char16_t(virtualKey)));
    if (virtualKey >= vk::F1 && virtualKey <= vk::F24)
        return QLatin1Char('F') + QString::number(virtualKey - vk::F1 + 1);
    for (const NamedKey &key : kNamedKeys) {
        if (key.virtualKey == virtualKey)
            return key.shortcut ? QLatin1String(key.shortcut) : QString();
    }
    return {};
}

QString keyDisplayName(quint32 virtualKey)
{
    for (const NamedKey &key : kNamedKeys) {
        if (key.virtualKey == virtualKey)
            return key.displayName ? QLatin1String(key.displayName) : QString();
    }
    return {};
}

std::optional<QKeyCombination> Shortcut::toolkitKeys() const
{
    if (toolkitKey == Qt::Key_unknown)
        return std::nullopt;
    Qt::KeyboardModifiers modifiers;
    if (combo.modifiers & mod::Shift)
        modifiers |= Qt::ShiftModifier;
    if (combo.modifiers & mod::Control)
        modifiers |= Qt::ControlModifier;
    if (combo.modifiers & mod::Alt)
        modifiers |= Qt::AltModifier;
    return QKeyCombination(modifiers, toolkitKey);
}

QString shortcutText(const HotkeyCombo &combo)
{
    const QString name = shortcutKeyName(combo.virtualKey);
    return name.isEmpty() ? QString() : prefixText(combo.modifiers) + name;
}

QString shortcutText(Qt::KeyboardModifiers modifiers, Qt::Key key)
{
    const QString name = toolkitKeyName(key);
    if (name.isEmpty())
        return {};
    quint32 bits = 0;
    if (modifiers & Qt::ShiftModifier)
        bits |= mod::Shift;
    if (modifiers & Qt::ControlModifier)
        bits |= mod::Control;
    if (modifiers & Qt::AltModifier)
        bits |= mod::Alt;
    return prefixText(bits) + name;
}

std::optional<Shortcut> parseShortcut(const QString &text)
{
    struct Prefix
    {
        QLatin1String text;
        quint32 modifier;
    };
    static const std::array<Prefix, 4> kPrefixes{{{QLatin1String("Shift+"), mod::Shift},
                                                  {QLatin1String("Ctrl+"), mod::Control},
                                                  {QLatin1String("^"), mod::Control},
                                                  {QLatin1String("Alt+"), mod::Alt}}};
    Shortcut shortcut;
    QStringView rest(text);
    for (bool stripped = true; stripped;) {
        stripped = false;
        for (const Prefix &prefix : kPrefixes) {
            // A lone "^" or "+" is the key itself, not a prefix.
            if (rest.size() > prefix.text.size() && rest.startsWith(prefix.text, Qt::CaseInsensitive)) {
                shortcut.combo.modifiers |= prefix.modifier;
                rest = rest.mid(prefix.text.size());
                stripped = true;
            }
        }
    }
    if (rest.isEmpty())
        return std::nullopt;

    // The lowest key code with the name wins: digits come before the numeric pad's.
    const auto found = [&shortcut](quint32 virtualKey, Qt::Key toolkitKey) {
        shortcut.combo.virtualKey = virtualKey;
        shortcut.toolkitKey = toolkitKey;
        return shortcut;
    };
    for (quint32 key = vk::Key0; key <= vk::KeyA + 25; ++key) {
        if (isLetterOrDigit(key) && rest.compare(QChar(char16_t(key)), Qt::CaseInsensitive) == 0)
            return found(key, Qt::Key(key));
    }
    for (int number = 1; number <= kFunctionKeys; ++number) {
        if (rest.compare(QString(QLatin1Char('F') + QString::number(number)), Qt::CaseInsensitive) == 0)
            return found(vk::F1 + quint32(number - 1), Qt::Key(Qt::Key_F1 + number - 1));
    }
    const NamedKey *best = nullptr;
    for (const NamedKey &key : kNamedKeys) {
        if (key.shortcut && (!best || key.virtualKey < best->virtualKey) &&
            rest.compare(QLatin1String(key.shortcut), Qt::CaseInsensitive) == 0)
            best = &key;
    }
    if (!best)
        return std::nullopt;
    return found(best->virtualKey, best->toolkitKey);
}

} // namespace nim
