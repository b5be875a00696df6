#include "recall/HotkeyDisplayText.h"

#include <array>

namespace nim {

namespace {

// The modifier codes "1" to "6" in order, as the properties dialog names them.
constexpr std::array<const char *, 6> kModifierTexts = {"CTRL-ALT", "SHIFT-ALT", "CTRL-SHIFT", "ALT", "CTRL", "SHIFT"};

bool isFunctionKey(const QString &text)
{
    if (text.size() < 2 || text.at(0) != QLatin1Char('F'))
        return false;
    bool ok = false;
    const int number = QStringView(text).mid(1).toInt(&ok);
    return ok && number >= 1 && number <= 12 && text.at(1).isDigit();
}

} // namespace

QString HotkeyDisplayText(const QString &hotkeyChars)
{
    if (hotkeyChars.isEmpty())
        return {};
    if (hotkeyChars.size() == 1)
        return QLatin1String(kModifierTexts[0]) + QLatin1Char('-') + hotkeyChars;
    if (isFunctionKey(hotkeyChars))
        return hotkeyChars + QLatin1Char('-');
    const char16_t code = hotkeyChars.at(0).unicode();
    if (hotkeyChars.size() == 2 && code >= u'1' && code <= u'6')
        return QLatin1String(kModifierTexts[size_t(code - u'1')]) + QLatin1Char('-') + hotkeyChars.at(1);
    return hotkeyChars;
}

} // namespace nim
