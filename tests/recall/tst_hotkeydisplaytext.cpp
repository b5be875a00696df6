#include "platform/VirtualKeys.h"
#include "recall/HotkeyText.h"

#include <QSet>
#include <QTest>

using namespace nim;

namespace {

/// The combination a shortcut text names, as the hotkeys read it.
std::optional<HotkeyCombo> comboOf(const QString &text)
{
    const std::optional<Shortcut> shortcut = parseShortcut(text);
    return shortcut ? std::optional(shortcut->combo) : std::nullopt;
}

} // namespace

class TestHotkeyDisplayText : public QObject
{
    Q_OBJECT

private slots:
    void hotkeyDisplayText_data();
    void hotkeyDisplayText();
    void clipHotkeyCombo_data();
    void clipHotkeyCombo();
    void dialogItemsRoundTrip();
    void shortcutText_data();
    void shortcutText();
    void shortcutWritesWhatItReads();
    void recordedKeysAreHotkeys();
};

void TestHotkeyDisplayText::hotkeyDisplayText_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow("none") << QString() << QString();
    QTest::newRow("ctrl-alt") << "1A"
                              << "CTRL-ALT-A";
    QTest::newRow("shift-alt") << "2B"
                               << "SHIFT-ALT-B";
    QTest::newRow("ctrl-shift digit") << "37"
                                      << "CTRL-SHIFT-7";
    QTest::newRow("alt") << "4Z"
                         << "ALT-Z";
    QTest::newRow("ctrl") << "5Q"
                          << "CTRL-Q";
    QTest::newRow("shift") << "6K"
                           << "SHIFT-K";
    QTest::newRow("function key") << "F5"
                                  << "F5-";
    QTest::newRow("function key 12") << "F12"
                                     << "F12-";
    QTest::newRow("one character") << "Q"
                                   << "CTRL-ALT-Q";
    QTest::newRow("letter F alone") << "F"
                                    << "CTRL-ALT-F";
    // Texts that are no hotkey are not registered, and the list shows nothing for them.
    QTest::newRow("no such function key") << "F13" << QString();
    QTest::newRow("no such modifier") << "7A" << QString();
    QTest::newRow("F and no number") << "Fx" << QString();
    QTest::newRow("key that is no letter or digit") << "1+" << QString();
    QTest::newRow("three characters") << "1AB" << QString();
}

void TestHotkeyDisplayText::hotkeyDisplayText()
{
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    QCOMPARE(HotkeyDisplayText(stored), shown);
}

void TestHotkeyDisplayText::clipHotkeyCombo_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<quint32>("modifiers");
    QTest::addColumn<quint32>("virtualKey");
    const quint32 ctrlAlt = mod::Control | mod::Alt;
    QTest::newRow("1A") << "1A" << true << ctrlAlt << quint32('A');
    QTest::newRow("29 shift-alt digit") << "29" << true << (mod::Shift | mod::Alt) << quint32('9');
    QTest::newRow("3Z") << "3Z" << true << (mod::Control | mod::Shift) << quint32('Z');
    QTest::newRow("4B") << "4B" << true << mod::Alt << quint32('B');
    QTest::newRow("5Q") << "5Q" << true << mod::Control << quint32('Q');
    QTest::newRow("6K") << "6K" << true << mod::Shift << quint32('K');
    QTest::newRow("one character is ctrl-alt") << "Q" << true << ctrlAlt << quint32('Q');
    QTest::newRow("lower-case letter") << "5q" << true << mod::Control << quint32('Q');
    QTest::newRow("F1") << "F1" << true << 0u << vk::F1;
    QTest::newRow("F12") << "F12" << true << 0u << quint32(vk::F1 + 11);
    QTest::newRow("F alone is ctrl-alt-F") << "F" << true << ctrlAlt << quint32('F');
    QTest::newRow("empty") << QString() << false << 0u << 0u;
    QTest::newRow("F0") << "F0" << false << 0u << 0u;
    QTest::newRow("F13") << "F13" << false << 0u << 0u;
    QTest::newRow("F+digits with sign") << "F+5" << false << 0u << 0u;
    QTest::newRow("modifier 0") << "0A" << false << 0u << 0u;
    QTest::newRow("modifier 7") << "7A" << false << 0u << 0u;
    QTest::newRow("blank key") << "1 " << false << 0u << 0u;
    QTest::newRow("non-ASCII digit") << QString::fromUtf16(u"1\u0663") << false << 0u << 0u;
}

void TestHotkeyDisplayText::clipHotkeyCombo()
{
    QFETCH(QString, stored);
    QFETCH(bool, valid);
    QFETCH(quint32, modifiers);
    QFETCH(quint32, virtualKey);
    const std::optional<HotkeyCombo> combo = parseClipHotkey(stored);
    QCOMPARE(combo.has_value(), valid);
    if (valid) {
        QCOMPARE(combo->modifiers, modifiers);
        QCOMPARE(combo->virtualKey, virtualKey);
    }
}

void TestHotkeyDisplayText::dialogItemsRoundTrip()
{
    // Every choice the properties dialog offers is a stored text that reads back as the same choice.
    const QStringList modifiers = clipHotkeyModifierItems();
    const QStringList keys = clipHotkeyKeyItems();
    QCOMPARE(modifiers.size(), 18);
    QCOMPARE(keys.size(), 36);
    QCOMPARE(modifiers.first(), QStringLiteral("CTRL-ALT"));
    QCOMPARE(modifiers.at(6), QStringLiteral("F1"));
    QCOMPARE(keys.at(26), QStringLiteral("0"));
    QSet<QString> texts;
    for (int m = 0; m < modifiers.size(); ++m) {
        for (int k = 0; k < keys.size(); ++k) {
            const QString text = clipHotkeyChars(m, k);
            QVERIFY2(parseClipHotkey(text), qPrintable(text));
            const auto items = clipHotkeyItems(text);
            QVERIFY(items);
            QCOMPARE(items->first, m);
            QCOMPARE(items->second, m < 6 ? k : -1);
            const QString shown = HotkeyDisplayText(text);
            const QString expected = modifiers.at(m) + QLatin1Char('-') + (m < 6 ? keys.at(k) : QString());
            QCOMPARE(shown, expected);
            texts.insert(text);
        }
    }
    QCOMPARE(texts.size(), 6 * 36 + 12);
    QCOMPARE(clipHotkeyChars(1, 35), QStringLiteral("29"));
    QCOMPARE(clipHotkeyChars(12, -1), QStringLiteral("F7"));
    // A modifier without a key makes no hotkey.
    QCOMPARE(clipHotkeyChars(0, -1), QString());
    QCOMPARE(clipHotkeyChars(18, 0), QString());
}

void TestHotkeyDisplayText::shortcutText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<quint32>("modifiers");
    QTest::addColumn<quint32>("virtualKey");
    QTest::newRow("Alt+Down") << "Alt+Down" << true << mod::Alt << vk::Down;
    QTest::newRow("Alt+Up") << "Alt+Up" << true << mod::Alt << vk::Up;
    QTest::newRow("Ctrl+V") << "Ctrl+V" << true << mod::Control << quint32('V');
    QTest::newRow("Shift+Ctrl+F5") << "Shift+Ctrl+F5" << true << (mod::Shift | mod::Control) << quint32(vk::F1 + 4);
    QTest::newRow("all lower case") << "shift+ctrl+f5" << true << (mod::Shift | mod::Control) << quint32(vk::F1 + 4);
    QTest::newRow("prefixes in any order") << "Alt+Shift+PgDn" << true << (mod::Alt | mod::Shift) << vk::Next;
    QTest::newRow("caret is ctrl") << "^Home" << true << mod::Control << vk::Home;
    QTest::newRow("no modifier") << "F24" << true << 0u << vk::F24;
    QTest::newRow("digit reads as main digit") << "Ctrl+5" << true << mod::Control << quint32('5');
    QTest::newRow("BkSp") << "Alt+BkSp" << true << mod::Alt << vk::Back;
    QTest::newRow("Space") << "Ctrl+Space" << true << mod::Control << vk::Space;
    QTest::newRow("Del and Ins") << "Ctrl+Alt+Del" << true << (mod::Control | mod::Alt) << vk::Delete;
    QTest::newRow("keyboard name") << "Ctrl+Num *" << true << mod::Control << vk::Multiply;
    QTest::newRow("plus as the key") << "Ctrl+=" << true << mod::Control << 187u;
    QTest::newRow("caret key alone") << "^" << false << 0u << 0u;
    QTest::newRow("unknown key") << "Alt+Nowhere" << false << 0u << 0u;
    QTest::newRow("modifiers only") << "Ctrl+Alt+" << false << 0u << 0u;
    QTest::newRow("empty") << QString() << false << 0u << 0u;
    QTest::newRow("qt spelling of Page Down") << "Ctrl+PgDown" << false << 0u << 0u;
}

void TestHotkeyDisplayText::shortcutText()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(quint32, modifiers);
    QFETCH(quint32, virtualKey);
    const std::optional<HotkeyCombo> combo = comboOf(text);
    QCOMPARE(combo.has_value(), valid);
    if (valid) {
        QCOMPARE(combo->modifiers, modifiers);
        QCOMPARE(combo->virtualKey, virtualKey);
    }
}

void TestHotkeyDisplayText::shortcutWritesWhatItReads()
{
    // Every key with a name: the written text reads back as the same combination, except the numeric pad
    // digits, which share their names with the main digits.
    QCOMPARE(nim::shortcutText({mod::Alt, vk::Down}), QStringLiteral("Alt+Down"));
    QCOMPARE(nim::shortcutText({mod::Alt | mod::Control | mod::Shift, vk::F1 + 4}),
             QStringLiteral("Shift+Ctrl+Alt+F5"));
    QCOMPARE(nim::shortcutText({mod::Control, vk::Numpad0 + 3}), QStringLiteral("Ctrl+3"));
    QCOMPARE(nim::shortcutText({mod::Control, vk::Shift}), QString());
    for (quint32 key = 1; key < 256; ++key) {
        const QString text = nim::shortcutText({mod::Control | mod::Shift, key});
        if (text.isEmpty())
            continue;
        const std::optional<HotkeyCombo> combo = comboOf(text);
        QVERIFY2(combo, qPrintable(text));
        QCOMPARE(combo->modifiers, mod::Control | mod::Shift);
        if (key >= vk::Numpad0 && key <= vk::Numpad0 + 9)
            QCOMPARE(combo->virtualKey, vk::Key0 + (key - vk::Numpad0));
        else
            QCOMPARE(combo->virtualKey, key);
    }
}

void TestHotkeyDisplayText::recordedKeysAreHotkeys()
{
    // What the settings dialog's fields record for a key reads back, for the hotkeys, as that key's row, and
    // for the dialog as the same toolkit key (Enter on the numeric pad reads as the main Enter).
    const QList<Qt::Key> plain = {Qt::Key_A, Qt::Key_7, Qt::Key_F13};
    QList<NamedKey> rows(namedKeys().begin(), namedKeys().end());
    for (const Qt::Key key : plain)
        rows.append(NamedKey{quint32(key == Qt::Key_F13 ? vk::F1 + 12 : quint32(key)), key, "", nullptr});
    for (const NamedKey &row : rows) {
        if (row.toolkitKey == Qt::Key_unknown || !row.shortcut)
            continue;
        const QString text = nim::shortcutText(Qt::ControlModifier | Qt::AltModifier, row.toolkitKey);
        const std::optional<Shortcut> read = parseShortcut(text);
        QVERIFY2(read, qPrintable(text));
        QCOMPARE(read->combo, (HotkeyCombo{mod::Control | mod::Alt, row.virtualKey}));
        const Qt::Key expected = row.toolkitKey == Qt::Key_Enter ? Qt::Key_Return : row.toolkitKey;
        QCOMPARE(read->toolkitKeys(), std::optional(QKeyCombination(Qt::ControlModifier | Qt::AltModifier, expected)));
    }
    // Keys of the numeric pad have no toolkit key of their own: the dialog cannot record them, the hotkeys
    // still read them.
    const std::optional<Shortcut> pad = parseShortcut(QStringLiteral("Ctrl+Num *"));
    QVERIFY(pad && !pad->toolkitKeys());
    QCOMPARE(pad->combo.virtualKey, vk::Multiply);
}

QTEST_GUILESS_MAIN(TestHotkeyDisplayText)
#include "tst_hotkeydisplaytext.moc"
