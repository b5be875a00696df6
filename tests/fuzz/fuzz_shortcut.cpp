// Fuzzes the readers of key-combination texts: the global hotkey settings (read by the hotkeys, recorded by
// the settings dialog's fields) and a clip's own stored hotkey. What a reader accepts must print as a text that
// reads back to the same combination.
#include "platform/KeyNames.h"
#include "recall/HotkeyText.h"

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

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));

    if (const auto shortcut = nim::parseShortcut(text)) {
        const QString printed = nim::shortcutText(shortcut->combo);
        const auto again = nim::parseShortcut(printed);
        if (printed.isEmpty() || !again || again->combo != shortcut->combo)
            fail("a hotkey text does not read back", text, printed);
        // The keys the settings dialog's field records for it print as a text that names them again.
        if (const auto keys = shortcut->toolkitKeys()) {
            const QString recorded = nim::shortcutText(keys->keyboardModifiers(), keys->key());
            const auto read = nim::parseShortcut(recorded);
            if (recorded.isEmpty() || !read || read->toolkitKeys() != keys)
                fail("a shortcut setting does not read back", text, recorded);
        }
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
