#include "platform/VirtualKeys.h"
#include "recall/HotkeyManager.h"
#include "store/SettingsKeys.h"
#include "support/StoreFixture.h"

#include <QSignalSpy>
#include <QTest>

using namespace nim;
using namespace nim::test;

/// The hotkey manager against the in-memory hotkeys: what it registers from the store and the settings, what
/// a press asks for, and what it reports when a combination is not to be had.
class TestHotkeyManager : public QObject
{
    Q_OBJECT

private slots:
    void globalHotkeys_data();
    void globalHotkeys();
    void firstStartHasNextAndPrevious();
    void clipHotkeys();
    void duplicatesKeepTheLowestId();
    void takenCombinationIsReportedOnce();
    void suspendNests();
    void changedClipHotkeyTakesEffect();
    void hotkeyProblems();
    void nothingWithoutHotkeys();

private:
    static qint64 addClip(ClipStore &store, const QString &name, const QString &hotkey, int action = 0)
    {
        Clip clip;
        clip.categoryId = 1;
        clip.name = name;
        clip.type = QStringLiteral("Text");
        clip.hotkeyChars = hotkey;
        clip.hotkeyAction = HotkeyAction(action);
        // New clips are stored without a hotkey; the properties dialog gives them one.
        clip.id = store.clips().insertClip(clip);
        store.clips().updateClipProperties(clip);
        return clip.id;
    }
};

void TestHotkeyManager::globalHotkeys_data()
{
    QTest::addColumn<QString>("enable");
    QTest::addColumn<QString>("keyName");
    QTest::addColumn<QString>("keyText");
    QTest::addColumn<quint32>("modifiers");
    QTest::addColumn<quint32>("virtualKey");
    QTest::addColumn<QString>("signal");
    QTest::newRow("picker") << "PastePicker"
                            << "PPickerHK"
                            << "Ctrl+V" << mod::Control << quint32('V') << "pastePickerRequested";
    QTest::newRow("next, lower case") << "PasteNext"
                                      << "PasteNextHK"
                                      << "shift+alt+pgdn" << (mod::Shift | mod::Alt) << vk::Next
                                      << "pasteNextRequested";
    QTest::newRow("previous, caret") << "PastePrev"
                                     << "PastePrevHK"
                                     << "^F9" << mod::Control << quint32(vk::F1 + 8) << "pastePreviousRequested";
    QTest::newRow("show window") << "OpenNB"
                                 << "OpenNBHK"
                                 << "Ctrl+Alt+N" << (mod::Control | mod::Alt) << quint32('N')
                                 << "showMainWindowRequested";
}

void TestHotkeyManager::globalHotkeys()
{
    QFETCH(QString, enable);
    QFETCH(QString, keyName);
    QFETCH(QString, keyText);
    QFETCH(quint32, modifiers);
    QFETCH(quint32, virtualKey);
    QFETCH(QString, signal);

    StoreFixture f;
    FakeHotkeys &keys = f.platform.fakeHotkeys();
    f.store().WriteSetting(enable, QStringLiteral("1"));
    f.store().WriteSetting(keyName, keyText);
    HotkeyManager manager(f.store(), keys);
    QSignalSpy any(&manager, &HotkeyManager::clipHotkeyPressed);
    QList<QSignalSpy *> spies;
    QSignalSpy picker(&manager, &HotkeyManager::pastePickerRequested);
    QSignalSpy next(&manager, &HotkeyManager::pasteNextRequested);
    QSignalSpy previous(&manager, &HotkeyManager::pastePreviousRequested);
    QSignalSpy show(&manager, &HotkeyManager::showMainWindowRequested);
    const QHash<QString, QSignalSpy *> bySignal{{QStringLiteral("pastePickerRequested"), &picker},
                                                {QStringLiteral("pasteNextRequested"), &next},
                                                {QStringLiteral("pastePreviousRequested"), &previous},
                                                {QStringLiteral("showMainWindowRequested"), &show}};
    manager.registerAll();

    QVERIFY(keys.press(modifiers, virtualKey));
    for (auto it = bySignal.cbegin(); it != bySignal.cend(); ++it)
        QCOMPARE(it.value()->size(), it.key() == signal ? 1 : 0);
    QCOMPARE(any.size(), 0);
    if (enable == QLatin1String("PastePicker"))
        QCOMPARE(manager.pickerKeyText(), keyText);

    // Switched off (anything but "1"), or with a text that names no key, it is not registered.
    for (const auto &[on, text] :
         {std::pair{QStringLiteral("0"), keyText}, {QStringLiteral("1"), QStringLiteral("Ctrl+Nowhere")}}) {
        f.store().WriteSetting(enable, on);
        f.store().WriteSetting(keyName, text);
        manager.RegisterPickerHotkey();
        manager.RegisterGlobalHotkeys();
        QVERIFY(!keys.press(modifiers, virtualKey));
    }
}

void TestHotkeyManager::firstStartHasNextAndPrevious()
{
    // LoadSettings of a fresh store stores Alt+Down and Alt+Up; the picker and show-window keys stay off.
    StoreFixture f;
    FakeHotkeys &keys = f.platform.fakeHotkeys();
    HotkeyManager manager(f.store(), keys);
    QSignalSpy next(&manager, &HotkeyManager::pasteNextRequested);
    QSignalSpy previous(&manager, &HotkeyManager::pastePreviousRequested);
    manager.registerAll();
    QCOMPARE(keys.registeredCount(), 2);
    QVERIFY(keys.press(mod::Alt, vk::Down));
    QVERIFY(keys.press(mod::Alt, vk::Up));
    QCOMPARE(next.size(), 1);
    QCOMPARE(previous.size(), 1);
    QVERIFY(manager.pickerKeyText().isEmpty());
}

void TestHotkeyManager::clipHotkeys()
{
    StoreFixture f;
    FakeHotkeys &keys = f.platform.fakeHotkeys();
    const qint64 paste = addClip(f.store(), QStringLiteral("paste"), QStringLiteral("5Q"), 1);
    const qint64 copy = addClip(f.store(), QStringLiteral("copy"), QStringLiteral("F7"), 0);
    const qint64 typed = addClip(f.store(), QStringLiteral("typed"), QStringLiteral("Z"), 2);
    addClip(f.store(), QStringLiteral("none"), QString());
    addClip(f.store(), QStringLiteral("unreadable"), QStringLiteral("7A"), 1);
    addClip(f.store(), QStringLiteral("no such key"), QStringLiteral("F13"), 1);
    HotkeyManager manager(f.store(), keys);
    QSignalSpy pressed(&manager, &HotkeyManager::clipHotkeyPressed);
    QSignalSpy conflicts(&manager, &HotkeyManager::hotkeyConflict);
    manager.registerAll();

    QCOMPARE(manager.clipHotkeyCount(), 3);
    QCOMPARE(keys.registeredCount(), 2 + 3);
    QCOMPARE(conflicts.size(), 0); // unreadable texts are not hotkeys, not conflicts
    QVERIFY(keys.press(mod::Control, 'Q'));
    QVERIFY(keys.press(0, vk::F1 + 6));
    QVERIFY(keys.press(mod::Control | mod::Alt, 'Z'));
    QVERIFY(!keys.press(mod::Control | mod::Alt, 'A'));
    QCOMPARE(pressed.size(), 3);
    QCOMPARE(pressed.at(0), (QVariantList{paste, QVariant::fromValue(HotkeyAction::Paste)}));
    QCOMPARE(pressed.at(1), (QVariantList{copy, QVariant::fromValue(HotkeyAction::CopyOnly)}));
    QCOMPARE(pressed.at(2), (QVariantList{typed, QVariant::fromValue(HotkeyAction::SendKeys)}));

    // After the shut-down nothing is registered and nothing fires.
    manager.unregisterAll();
    QCOMPARE(keys.registeredCount(), 0);
    manager.RegisterClipHotkeys();
    QCOMPARE(keys.registeredCount(), 0);
}

void TestHotkeyManager::duplicatesKeepTheLowestId()
{
    // Every combination the properties dialog can make, each given to two clips (the second time in another
    // spelling of the same combination where there is one): the first of each pair keeps it.
    StoreFixture f;
    FakeHotkeys &keys = f.platform.fakeHotkeys();
    const QStringList modifiers = clipHotkeyModifierItems();
    const QStringList keyItems = clipHotkeyKeyItems();
    QStringList texts;
    for (int m = 0; m < modifiers.size(); ++m) {
        for (int k = 0; k < (m < 6 ? keyItems.size() : 1); ++k)
            texts.append(clipHotkeyChars(m, k));
    }
    QCOMPARE(texts.size(), 228);
    QHash<QString, qint64> firstIds;
    for (const QString &text : std::as_const(texts))
        firstIds.insert(text, addClip(f.store(), text, text));
    for (const QString &text : std::as_const(texts)) {
        // "1A" is also written "A"; a letter key also in lower case; a function key only one way.
        const QString again = text.startsWith(QLatin1Char('1'))   ? text.mid(1)
                              : text.startsWith(QLatin1Char('F')) ? text
                                                                  : text.toLower();
        addClip(f.store(), QStringLiteral("again"), again);
    }

    HotkeyManager manager(f.store(), keys);
    QSignalSpy pressed(&manager, &HotkeyManager::clipHotkeyPressed);
    QSignalSpy conflicts(&manager, &HotkeyManager::hotkeyConflict);
    manager.RegisterClipHotkeys();
    QCOMPARE(manager.clipHotkeyCount(), 228);
    QVERIFY(manager.clipHotkeyCount() <= HotkeyManager::kMaxClipHotkeys);
    QCOMPARE(conflicts.size(), 1);
    QCOMPARE(conflicts.at(0).at(0).toString().count(QLatin1Char('\n')), 227);
    for (const QString &text : std::as_const(texts)) {
        const HotkeyCombo combo = *parseClipHotkey(text);
        QVERIFY(keys.press(combo.modifiers, combo.virtualKey));
        QCOMPARE(pressed.last().at(0).toLongLong(), firstIds.value(text));
    }
}

void TestHotkeyManager::takenCombinationIsReportedOnce()
{
    StoreFixture f;
    FakeHotkeys &keys = f.platform.fakeHotkeys();
    keys.setTaken(mod::Control, 'Q');
    keys.setTaken(mod::Alt, vk::Down);
    const qint64 clip = addClip(f.store(), QStringLiteral(" Signature "), QStringLiteral("5Q"), 1);
    HotkeyManager manager(f.store(), keys);
    QSignalSpy conflicts(&manager, &HotkeyManager::hotkeyConflict);
    manager.registerAll();

    QCOMPARE(conflicts.size(), 2);
    const QString global = conflicts.at(0).at(0).toString();
    const QString own = conflicts.at(1).at(0).toString();
    QVERIFY2(global.contains(QLatin1String("Alt+Down")), qPrintable(global));
    QVERIFY2(own.contains(QLatin1String("CTRL-Q")) && own.contains(QLatin1String("\"Signature\"")), qPrintable(own));
    QVERIFY(!manager.isClipHotkeyRegistered(clip));
    QCOMPARE(manager.clipHotkeyCount(), 1);

    // Around every paste the hotkeys are released and taken again: the same failure is not told again.
    manager.suspend();
    manager.resume();
    QCOMPARE(conflicts.size(), 2);
    // Reading the clips again (after the properties dialog) tells it again.
    manager.RegisterClipHotkeys();
    QCOMPARE(conflicts.size(), 3);
}

void TestHotkeyManager::suspendNests()
{
    StoreFixture f;
    FakeHotkeys &keys = f.platform.fakeHotkeys();
    addClip(f.store(), QStringLiteral("a"), QStringLiteral("1A"));
    HotkeyManager manager(f.store(), keys);
    QSignalSpy pressed(&manager, &HotkeyManager::clipHotkeyPressed);
    manager.registerAll();
    QCOMPARE(keys.registeredCount(), 3);

    manager.suspend();
    manager.suspend();
    QCOMPARE(keys.registeredCount(), 0);
    // What changes meanwhile is read, and registered on the last resume.
    const qint64 added = addClip(f.store(), QStringLiteral("b"), QStringLiteral("2B"));
    f.store().WriteSetting(QStringLiteral("OpenNB"), QStringLiteral("1"));
    f.store().WriteSetting(QStringLiteral("OpenNBHK"), QStringLiteral("Ctrl+Alt+O"));
    manager.RegisterGlobalHotkeys();
    manager.RegisterClipHotkeys();
    QCOMPARE(keys.registeredCount(), 0);
    manager.resume();
    QCOMPARE(keys.registeredCount(), 0);
    QVERIFY(manager.isSuspended());
    manager.resume();
    QVERIFY(!manager.isSuspended());
    QCOMPARE(keys.registeredCount(), 5);
    QVERIFY(keys.press(mod::Shift | mod::Alt, 'B'));
    QCOMPARE(pressed.last().at(0).toLongLong(), added);
    // A resume too many changes nothing.
    manager.resume();
    QCOMPARE(keys.registeredCount(), 5);

    // A press that was already queued when the hotkeys were released is dropped.
    const int id = [&] {
        for (int candidate = 0xC000; candidate < 0xC100; ++candidate) {
            if (keys.isRegistered(candidate) &&
                keys.combo(candidate) == FakeHotkeys::Combo{mod::Control | mod::Alt, 'A'})
                return candidate;
        }
        return 0;
    }();
    QVERIFY(id);
    manager.suspend();
    emit keys.activated(id);
    manager.resume();
    QCOMPARE(pressed.size(), 1);
}

void TestHotkeyManager::changedClipHotkeyTakesEffect()
{
    StoreFixture f;
    FakeHotkeys &keys = f.platform.fakeHotkeys();
    const qint64 id = addClip(f.store(), QStringLiteral("a"), QStringLiteral("1A"), 0);
    HotkeyManager manager(f.store(), keys);
    QSignalSpy pressed(&manager, &HotkeyManager::clipHotkeyPressed);
    manager.registerAll();

    Clip clip = *f.store().clips().clip(id);
    clip.hotkeyChars = QStringLiteral("F3");
    clip.hotkeyAction = HotkeyAction::SendKeys;
    f.store().clips().updateClipProperties(clip);
    manager.RegisterClipHotkeys();
    QVERIFY(!keys.press(mod::Control | mod::Alt, 'A'));
    QVERIFY(keys.press(0, vk::F1 + 2));
    QCOMPARE(pressed.last(), (QVariantList{id, QVariant::fromValue(HotkeyAction::SendKeys)}));

    clip.hotkeyChars.clear();
    f.store().clips().updateClipProperties(clip);
    manager.RegisterClipHotkeys();
    QVERIFY(!keys.press(0, vk::F1 + 2));
    QCOMPARE(manager.clipHotkeyCount(), 0);
}

void TestHotkeyManager::hotkeyProblems()
{
    StoreFixture f;
    FakeHotkeys &keys = f.platform.fakeHotkeys();
    keys.setTaken(mod::Control, 'T');
    const qint64 own = addClip(f.store(), QStringLiteral("own"), QStringLiteral("1A"));
    addClip(f.store(), QStringLiteral("other"), QStringLiteral("5B"));
    f.store().WriteSetting(QStringLiteral("OpenNB"), QStringLiteral("1"));
    f.store().WriteSetting(QStringLiteral("OpenNBHK"), QStringLiteral("Ctrl+Alt+N"));
    HotkeyManager manager(f.store(), keys);
    manager.registerAll();
    const int registered = keys.registeredCount();

    QCOMPARE(manager.clipHotkeyProblem(own, QStringLiteral("1A")), QString()); // its own, unchanged
    QCOMPARE(manager.clipHotkeyProblem(own, QStringLiteral("A")), QString());  // the same keys, another text
    QCOMPARE(manager.clipHotkeyProblem(own, QStringLiteral("F2")), QString());
    QVERIFY(manager.clipHotkeyProblem(own, QStringLiteral("5B")).contains(QLatin1String("\"other\"")));
    QVERIFY(manager.clipHotkeyProblem(own, QStringLiteral("1N")).contains(QLatin1String("opening Nimbrelle")));
    QVERIFY(manager.clipHotkeyProblem(own, QStringLiteral("5T")).contains(QLatin1String("CTRL-T")));
    QVERIFY(!manager.clipHotkeyProblem(own, QStringLiteral("7A")).isEmpty());
    // Trying a combination leaves nothing behind.
    QCOMPARE(keys.registeredCount(), registered);
    QVERIFY(!keys.press(0, vk::F1 + 1));
}

void TestHotkeyManager::nothingWithoutHotkeys()
{
    // A desktop without global hotkeys: nothing is registered, and nothing is reported as taken.
    StoreFixture f;
    FakeHotkeys keys(false);
    const qint64 id = addClip(f.store(), QStringLiteral("a"), QStringLiteral("1A"));
    HotkeyManager manager(f.store(), keys);
    QSignalSpy conflicts(&manager, &HotkeyManager::hotkeyConflict);
    manager.registerAll();
    QCOMPARE(conflicts.size(), 0);
    QCOMPARE(keys.registeredCount(), 0);
    QCOMPARE(manager.clipHotkeyProblem(id, QStringLiteral("2B")), QString());
}

QTEST_GUILESS_MAIN(TestHotkeyManager)
#include "tst_hotkeymanager.moc"
