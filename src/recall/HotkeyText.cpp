#include "recall/HotkeyText.h"

#include "platform/VirtualKeys.h"

#include <array>

namespace nim {

namespace {

struct ModifierCode
{
    const char *text;
    quint32 modifiers;
};

// Modifier codes "1" to "6", in order, with the names the properties dialog and the clip list show.
constexpr std::array<ModifierCode, 6> kModifierCodes{{
    {"CTRL-ALT", mod::Control | mod::Alt},
    {"SHIFT-ALT", mod::Shift | mod::Alt},
    {"CTRL-SHIFT", mod::Control | mod::Shift},
    {"ALT", mod::Alt},
    {"CTRL", mod::Control},
    {"SHIFT", mod::Shift},
}};
constexpr int kFunctionKeys = 12;

/// The virtual key of a key character "A"-"Z" or "0"-"9" (lower-case letters read as their capitals); 0
/// for any other character.
quint32 keyOfCharacter(QChar ch)
{
    const char16_t c = ch.unicode();
    if (c >= u'A' && c <= u'Z')
        return vk::KeyA + (c - u'A');
    if (c >= u'a' && c <= u'z')
        return vk::KeyA + (c - u'a');
    if (c >= u'0' && c <= u'9')
        return vk::Key0 + (c - u'0');
    return 0;
}

/// n for "F" + n with n from 1 to 12 in plain decimal digits; 0 otherwise.
int functionKeyNumber(const QString &text)
{
    if (text.size() < 2 || text.size() > 3 || text.at(0) != QLatin1Char('F'))
        return 0;
    int number = 0;
    for (qsizetype i = 1; i < text.size(); ++i) {
        if (!text.at(i).isDigit() || text.at(i).unicode() > u'9')
            return 0;
        number = number * 10 + (text.at(i).unicode() - u'0');
    }
    return number >= 1 && number <= kFunctionKeys ? number : 0;
}

/// The modifier code of a two-character text ("1" to "6" as 0 to 5), or -1.
int modifierIndex(const QString &text)
{
    if (text.size() != 2)
        return -1;
    const char16_t code = text.at(0).unicode();
    return code >= u'1' && code <= u'6' ? int(code - u'1') : -1;
}

} // namespace

std::optional<HotkeyCombo> parseClipHotkey(const QString &hotkeyChars)
{
    if (const int number = functionKeyNumber(hotkeyChars))
        return HotkeyCombo{0, vk::F1 + quint32(number - 1)};
    if (hotkeyChars.size() == 1) {
        if (const quint32 key = keyOfCharacter(hotkeyChars.at(0)))
            return HotkeyCombo{kModifierCodes[0].modifiers, key};
        return std::nullopt;
    }
    const int index = modifierIndex(hotkeyChars);
    if (index < 0)
        return std::nullopt;
    if (const quint32 key = keyOfCharacter(hotkeyChars.at(1)))
        return HotkeyCombo{kModifierCodes[size_t(index)].modifiers, key};
    return std::nullopt;
}

QString HotkeyDisplayText(const QString &hotkeyChars)
{
    if (!parseClipHotkey(hotkeyChars))
        return {};
    if (functionKeyNumber(hotkeyChars))
        return hotkeyChars + QLatin1Char('-');
    const int index = hotkeyChars.size() == 1 ? 0 : modifierIndex(hotkeyChars);
    return QLatin1String(kModifierCodes[size_t(index)].text) + QLatin1Char('-') + hotkeyChars.back();
}

QStringList clipHotkeyModifierItems()
{
    QStringList items;
    for (const ModifierCode &code : kModifierCodes)
        items.append(QLatin1String(code.text));
    for (int number = 1; number <= kFunctionKeys; ++number)
        items.append(QLatin1Char('F') + QString::number(number));
    return items;
}

QStringList clipHotkeyKeyItems()
{
    QStringList items;
    for (char16_t c = u'A'; c <= u'Z'; ++c)
        items.append(QChar(c));
    for (char16_t c = u'0'; c <= u'9'; ++c)
        items.append(QChar(c));
    return items;
}

QString clipHotkeyChars(int modifierItem, int keyItem)
{
    const int codes = int(kModifierCodes.size());
    if (modifierItem >= codes && modifierItem < codes + kFunctionKeys)
        return QLatin1Char('F') + QString::number(modifierItem - codes + 1);
    const QStringList keys = clipHotkeyKeyItems();
    if (modifierItem < 0 || modifierItem >= codes || keyItem < 0 || keyItem >= keys.size())
        return {};
    return QString::number(modifierItem + 1) + keys.at(keyItem);
}

std::optional<std::pair<int, int>> clipHotkeyItems(const QString &hotkeyChars)
{
    if (!parseClipHotkey(hotkeyChars))
        return std::nullopt;
    if (const int number = functionKeyNumber(hotkeyChars))
        return std::pair{int(kModifierCodes.size()) + number - 1, -1};
    const int modifier = hotkeyChars.size() == 1 ? 0 : modifierIndex(hotkeyChars);
    const quint32 key = keyOfCharacter(hotkeyChars.back());
    const int keyItem = key >= vk::KeyA ? int(key - vk::KeyA) : 26 + int(key - vk::Key0);
    return std::pair{modifier, keyItem};
}

} // namespace nim
