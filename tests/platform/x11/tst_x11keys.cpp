#include "X11DesktopTestSupport.h"

#include "platform/VirtualKeys.h"
#include "platform/x11/X11Context.h"
#include "platform/x11/X11Desktop.h"
#include "platform/x11/X11Hotkeys.h"
#include "platform/x11/X11KeyInjector.h"
#include "platform/x11/X11Keymap.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdlib>

using namespace nim;
using namespace nim::test;

/// Keystrokes sent through XTest into another program's text field, read back from that program.
class TestX11Keys : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void typesTextExactly_data();
    void typesTextExactly();
    void typesWithCapsLockOn();
    void navigationKeys();
    void typedCharactersDoNotFireOwnHotkeys();
    void ctrlVPastes();
    void ownCtrlVHotkeyDoesNotSwallowThePaste();
    void waitsForHeldModifiers_data();
    void waitsForHeldModifiers();
    void clicksAtThePointer();
    void destroyedWhileTypingLeavesTheKeyboardAsItWas();
    void keyForChar_data();
    void keyForChar();
    void keyName_data();
    void keyName();
    void germanLayout();

private:
    /// Starts a fresh target window and makes it the active one.
    void startTarget();
    QString received() const { return readText(m_textFile); }

    QTemporaryDir m_dir;
    QString m_textFile;
    std::unique_ptr<X11Context> m_context;
    std::unique_ptr<X11Desktop> m_desktop;
    std::unique_ptr<X11Hotkeys> m_hotkeys;
    std::unique_ptr<X11KeyInjector> m_injector;
    std::unique_ptr<ChildProcess> m_target;
    quint64 m_window = 0;
};

void TestX11Keys::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_textFile = m_dir.filePath(QStringLiteral("received.txt"));
    m_context = X11Context::fromQt();
    QVERIFY(m_context);
    m_desktop = std::make_unique<X11Desktop>(*m_context);
    m_hotkeys = std::make_unique<X11Hotkeys>(*m_context);
    m_injector = std::make_unique<X11KeyInjector>(*m_context, *m_hotkeys);
    QVERIFY(m_injector->isAvailable());
}

void TestX11Keys::init()
{
    // Every test that sends keys gets a fresh target with an empty text field.
    const QByteArray name(QTest::currentTestFunction());
    if (name != "keyForChar" && name != "keyName" && name != "germanLayout")
        startTarget();
}

void TestX11Keys::cleanup()
{
    m_target.reset();
    if (QByteArray(QTest::currentTestFunction()) == "germanLayout")
        runTool(QStringLiteral("setxkbmap"), {QStringLiteral("us")});
    for (int id = 1; id <= 3; ++id)
        m_hotkeys->unregisterHotkey(id);
}

void TestX11Keys::startTarget()
{
    m_target = std::make_unique<ChildProcess>(QStringLiteral(NIM_X11_TARGET),
                                              QStringList{QStringLiteral("Key target"), m_textFile});
    m_window = m_target->windowId();
    QVERIFY(m_window);
    QTRY_VERIFY(m_desktop->activate(m_window).isOk());
    QVERIFY(m_target->waitForLine(QStringLiteral("active")));
}

void TestX11Keys::typesTextExactly_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << QStringLiteral("Hello, world 42!") << QStringLiteral("Hello, world 42!");
    QTest::newRow("not on the layout") << QStringLiteral("é€ß") << QStringLiteral("é€ß");
    QTest::newRow("tab and carriage return") << QStringLiteral("a\tb\rc") << QStringLiteral("a\tb\nc");
    QTest::newRow("CR LF is one line break, LF alone is dropped")
        << QStringLiteral("one\r\ntwo\nthree") << QStringLiteral("one\ntwothree");
    // More different characters than the spare keys hold, two to a key: keys are bound again while typing.
    const QString cyrillic = QStringLiteral("АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ абвгдежзийклмнопрстуфхцчшщъыьэюя");
    QTest::newRow("many characters the layout lacks") << cyrillic << cyrillic;
    // A long text with a tenth not on the layout, small and capital on the same key, typed without a pause.
    QString tenth;
    for (int i = 0; i < 1000; ++i)
        tenth += i % 10 == 9 ? QStringLiteral("жЖщЩэЭ").at((i / 10) % 6) : QChar(u'a' + (i % 26));
    QTest::newRow("long, a tenth not on the layout") << tenth << tenth;
    QString longText;
    for (int i = 0; i < 40; ++i)
        longText += QStringLiteral("The quick brown fox jumps over the lazy dog; 0123456789.\r");
    QString longExpected = longText;
    longExpected.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QTest::newRow("long") << longText << longExpected;
    QTest::newRow("mixed") << QStringLiteral("Grüße, Émile: 5 € – ж 😀\tOK\r")
                           << QStringLiteral("Grüße, Émile: 5 € – ж 😀\tOK\n");
}

void TestX11Keys::typesTextExactly()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QElapsedTimer clock;
    clock.start();
    m_injector->typeText(text);
    const qint64 elapsed = clock.elapsed();
    QTRY_COMPARE_WITH_TIMEOUT(received(), expected, 20000);
    const qint64 arrived = clock.elapsed();
    QTest::qWait(200);
    QCOMPARE(received(), expected); // nothing more arrives
    qInfo("typed %lld characters in %lld ms, all arrived after %lld ms", qlonglong(text.size()), elapsed, arrived);
}

void TestX11Keys::typesWithCapsLockOn()
{
    runTool(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Caps_Lock")});
    const auto capsLockOn = [this] {
        xcb_connection_t *connection = m_context->connection();
        std::unique_ptr<xcb_query_pointer_reply_t, decltype(&std::free)> pointer(
            xcb_query_pointer_reply(connection, xcb_query_pointer(connection, m_context->root()), nullptr), &std::free);
        return pointer && (pointer->mask & XCB_MOD_MASK_LOCK);
    };
    QTRY_VERIFY(capsLockOn());
    m_injector->typeText(QStringLiteral("Ab é€ жЖ"));
    QTRY_COMPARE(received(), QStringLiteral("Ab é€ жЖ"));
    QVERIFY(capsLockOn()); // left as the user had it
    runTool(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Caps_Lock")});
    QTRY_VERIFY(!capsLockOn());
}

void TestX11Keys::navigationKeys()
{
    const auto press = [this](quint32 key) {
        m_injector->keyDown(key);
        m_injector->keyUp(key);
    };
    m_injector->typeText(QStringLiteral("world"));
    press(vk::Home);
    m_injector->typeText(QStringLiteral("hello "));
    press(vk::End);
    m_injector->typeText(QStringLiteral("!?"));
    press(vk::Back);
    press(vk::Left);
    press(vk::Delete);
    m_injector->typeText(QStringLiteral("."));
    QTRY_COMPARE(received(), QStringLiteral("hello world."));
}

void TestX11Keys::typedCharactersDoNotFireOwnHotkeys()
{
    // A clip's hotkey may be Shift+A: typing a capital A must type it, not fire the hotkey.
    QSignalSpy spy(m_hotkeys.get(), &Hotkeys::activated);
    QVERIFY(m_hotkeys->registerHotkey(2, mod::Shift, 'A'));
    m_injector->typeText(QStringLiteral("AaA"));
    QTRY_COMPARE(received(), QStringLiteral("AaA"));
    QCOMPARE(spy.size(), 0);
    runTool(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("shift+a")});
    QTRY_COMPARE(spy.size(), 1);
}

void TestX11Keys::ctrlVPastes()
{
    QGuiApplication::clipboard()->setText(QStringLiteral("pasted ✓"));
    m_injector->keyDown(vk::Control);
    m_injector->keyDown('V');
    m_injector->keyUp('V');
    m_injector->keyUp(vk::Control);
    QTRY_COMPARE(received(), QStringLiteral("pasted ✓"));
}

void TestX11Keys::ownCtrlVHotkeyDoesNotSwallowThePaste()
{
    QSignalSpy spy(m_hotkeys.get(), &Hotkeys::activated);
    QVERIFY(m_hotkeys->registerHotkey(1, mod::Control, 'V'));
    QGuiApplication::clipboard()->setText(QStringLiteral("through"));
    m_injector->keyDown(vk::Control);
    m_injector->keyDown('V');
    m_injector->keyUp('V');
    m_injector->keyUp(vk::Control);
    QTRY_COMPARE(received(), QStringLiteral("through"));
    QCOMPARE(spy.size(), 0);
    // The hotkey is back afterwards.
    runTool(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("ctrl+v")});
    QTRY_COMPARE(spy.size(), 1);
    QCOMPARE(received(), QStringLiteral("through"));
}

void TestX11Keys::waitsForHeldModifiers_data()
{
    QTest::addColumn<QString>("modifier");
    QTest::addColumn<bool>("releasedByUser");
    QTest::newRow("user lets go of Shift") << QStringLiteral("shift") << true;
    QTest::newRow("user lets go of Alt") << QStringLiteral("alt") << true;
    QTest::newRow("Ctrl stays down") << QStringLiteral("ctrl") << false;
}

void TestX11Keys::waitsForHeldModifiers()
{
    QFETCH(QString, modifier);
    QFETCH(bool, releasedByUser);
    // The user still holds a modifier of the hotkey that started the typing.
    runTool(QStringLiteral("xdotool"), {QStringLiteral("keydown"), modifier});
    if (releasedByUser) {
        QProcess::startDetached(QStringLiteral("sh"),
                                {QStringLiteral("-c"), QStringLiteral("sleep 0.4; xdotool keyup ") + modifier});
    }
    QElapsedTimer clock;
    clock.start();
    m_injector->typeText(QStringLiteral("abc"));
    QTRY_COMPARE(received(), QStringLiteral("abc"));
    qInfo("typing started after %lld ms", clock.elapsed());
    runTool(QStringLiteral("xdotool"), {QStringLiteral("keyup"), modifier});
}

void TestX11Keys::clicksAtThePointer()
{
    // The button fills the bottom of the window: move the pointer onto it.
    runTool(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QStringLiteral("--window"),
                                        QString::number(m_window), QStringLiteral("200"), QStringLiteral("280")});
    QTest::qWait(100);
    m_injector->leftClick();
    QTRY_COMPARE(received(), QStringLiteral("[click]"));
}

void TestX11Keys::destroyedWhileTypingLeavesTheKeyboardAsItWas()
{
    // The program may quit while a long text is still being typed: no key stays down and no spare key keeps a
    // character the layout lacks.
    xcb_connection_t *connection = m_context->connection();
    QTest::qWait(X11KeyInjector::kSpareRestoreMs + 300); // the other tests' injector gives its spare keys back
    const QList<xcb_keycode_t> spares = X11Keymap::load(connection).spareKeycodes();
    QVERIFY(!spares.isEmpty());
    auto injector = std::make_unique<X11KeyInjector>(*m_context, *m_hotkeys);
    QString text;
    for (int i = 0; i < 5000; ++i)
        text += i % 2 ? QChar(u'a' + (i / 2) % 26) : QStringLiteral("жщфыъэюяЖЩ").at((i / 2) % 10);
    injector->keyDown(vk::Shift); // held across the typing, as a chord would
    injector->typeText(text);
    const auto boundSpares = [&] {
        const X11Keymap keymap = X11Keymap::load(connection);
        return std::count_if(spares.cbegin(), spares.cend(), [&keymap](xcb_keycode_t keycode) {
            return keymap.keysym(keycode, 0) || keymap.keysym(keycode, 1);
        });
    };
    QTRY_VERIFY(boundSpares() > 0); // the typing has begun
    QVERIFY(injector->isBusy());
    injector.reset();

    std::unique_ptr<xcb_query_keymap_reply_t, decltype(&std::free)> keys(
        xcb_query_keymap_reply(connection, xcb_query_keymap(connection), nullptr), &std::free);
    QVERIFY(keys);
    for (int keycode = 8; keycode < 256; ++keycode)
        QVERIFY2(!(keys->keys[keycode / 8] & (1 << (keycode % 8))), qPrintable(QString::number(keycode)));
    QCOMPARE(boundSpares(), 0);
    QTest::qWait(500);
    QVERIFY(received().size() < text.size()); // the rest was dropped
}

void TestX11Keys::keyForChar_data()
{
    QTest::addColumn<QChar>("ch");
    QTest::addColumn<quint32>("virtualKey");
    QTest::addColumn<bool>("shift");
    QTest::newRow("a") << QChar(u'a') << quint32('A') << false;
    QTest::newRow("A") << QChar(u'A') << quint32('A') << true;
    QTest::newRow("7") << QChar(u'7') << quint32('7') << false;
    QTest::newRow("!") << QChar(u'!') << quint32('1') << true;
    QTest::newRow("space") << QChar(u' ') << vk::Space << false;
    QTest::newRow(";") << QChar(u';') << quint32(186) << false;
    QTest::newRow("carriage return") << QChar(u'\r') << vk::Return << false;
    QTest::newRow("é is not on a US keyboard") << QChar(u'é') << quint32(0) << false;
}

void TestX11Keys::keyForChar()
{
    QFETCH(QChar, ch);
    QFETCH(quint32, virtualKey);
    QFETCH(bool, shift);
    const KeyForChar key = m_injector->keyForChar(ch);
    QCOMPARE(key.virtualKey, virtualKey);
    QCOMPARE(key.shift, shift);
}

void TestX11Keys::keyName_data()
{
    QTest::addColumn<quint32>("virtualKey");
    QTest::addColumn<QString>("name");
    QTest::newRow("Enter") << vk::Return << QStringLiteral("Enter");
    QTest::newRow("Tab") << vk::Tab << QStringLiteral("Tab");
    QTest::newRow("F5") << quint32(vk::F1 + 4) << QStringLiteral("F5");
    QTest::newRow("letter") << quint32('Q') << QStringLiteral("Q");
    QTest::newRow("digit") << quint32('0') << QStringLiteral("0");
    QTest::newRow("punctuation") << quint32(186) << QStringLiteral(";");
    QTest::newRow("keypad") << quint32(vk::Numpad0 + 3) << QStringLiteral("Num 3");
    QTest::newRow("no such key") << quint32(0xff) << QString();
}

void TestX11Keys::keyName()
{
    QFETCH(quint32, virtualKey);
    QFETCH(QString, name);
    QCOMPARE(m_injector->keyName(virtualKey), name);
}

void TestX11Keys::germanLayout()
{
    runTool(QStringLiteral("setxkbmap"), {QStringLiteral("de")});
    QTest::qWait(1100); // lookups read the keyboard mapping again after a second at most
    // Letters are found where the layout has them (Y and Z trade places), punctuation by position.
    const KeyForChar z = m_injector->keyForChar(QChar(u'z'));
    QCOMPARE(z.virtualKey, quint32('Z'));
    QCOMPARE(m_injector->keyName('Z'), QStringLiteral("Z"));
    const KeyForChar at = m_injector->keyForChar(QChar(u'@')); // AltGr+Q
    QCOMPARE(at.virtualKey, quint32('Q'));
    QVERIFY(at.control && at.alt && !at.shift);
    QCOMPARE(m_injector->keyForChar(QChar(u'ß')).virtualKey, quint32(189));
    QCOMPARE(m_injector->keyName(189), QStringLiteral("ß"));

    startTarget();
    m_injector->typeText(QStringLiteral("zy@ß€ÄQ"));
    QTRY_COMPARE(received(), QStringLiteral("zy@ß€ÄQ"));
}

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    TestX11Keys test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_x11keys.moc"
