// Fuzzes the readers of key-combination texts: the global hotkey settings (both the recall side and the
// settings dialog read them) and a clip's own stored hotkey. What a reader accepts must print as a text that
// reads back to the same combination.
#include "dialogs/SettingsFields.h"
#include "recall/HotkeyText.h"

#include <QGuiApplication>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void fail(const char *what, const QString &input, const QString &printed)
{
    std::fprintf(stderr, "%s\ninput:   %s\nprinted: %s\n", what, input.toUtf8().toPercentEncoding(" ").constData(),
                 printed.toUtf8().toPercentEncoding(" ").constData());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // Key names come from QKeySequence, which asks the platform theme.
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = {name, nullptr};
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static QGuiApplication app(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));

    if (const auto combo = nim::parseHotkeyShortcut(text)) {
        const QString printed = nim::hotkeyShortcutText(*combo);
        if (printed.isEmpty() || nim::parseHotkeyShortcut(printed) != combo)
            fail("a hotkey text does not read back", text, printed);
    }

    if (const auto combo = nim::parseShortcutText(text)) {
        const QString printed = nim::shortcutText(combo->keyboardModifiers(), combo->key());
        if (printed.isEmpty() || nim::parseShortcutText(printed) != combo)
            fail("a shortcut setting does not read back", text, printed);
    }

    const auto clipCombo = nim::parseClipHotkey(text);
    const QString display = nim::HotkeyDisplayText(text);
    const auto items = nim::clipHotkeyItems(text);
    if (clipCombo.has_value() != !display.isEmpty() || clipCombo.has_value() != items.has_value())
        fail("a clip hotkey is read by one function and not by another", text, display);
    if (items) {
        const QString chars = nim::clipHotkeyChars(items->first, items->second < 0 ? 0 : items->second);
        if (nim::parseClipHotkey(chars) != clipCombo)
            fail("a clip hotkey's list items do not make the same hotkey", text, chars);
    }
    return 0;
}
