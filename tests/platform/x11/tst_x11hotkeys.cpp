#include "X11DesktopTestSupport.h"

#include "platform/VirtualKeys.h"
#include "platform/x11/X11Context.h"
#include "platform/x11/X11Hotkeys.h"

#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>

using namespace nim;
using namespace nim::test;

/// Global hotkeys as real key grabs: pressed by xdotool, contested by another X client.
class TestX11Hotkeys : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void firesOncePerPress_data();
    void firesOncePerPress();
    void heldKeyFiresOnce();
    void takenCombinationFailsAndIsLeftToItsOwner();
    void ourGrabKeepsOthersOut();
    void keyWithoutSymbolIsRejected();
    void followsKeyboardLayoutChange();

private:
    void xdotool(const QStringList &args) { runTool(QStringLiteral("xdotool"), args); }
    /// Presses the keys and gives the key events time to arrive.
    void press(const QString &keys)
    {
        xdotool({QStringLiteral("key"), keys});
        QTest::qWait(150);
    }

    std::unique_ptr<X11Context> m_context;
    std::unique_ptr<X11Hotkeys> m_hotkeys;
};

void TestX11Hotkeys::initTestCase()
{
    m_context = X11Context::fromQt();
    QVERIFY(m_context);
    m_hotkeys = std::make_unique<X11Hotkeys>(*m_context);
    QVERIFY(m_hotkeys->isAvailable());
}

void TestX11Hotkeys::cleanup()
{
    for (int id = 1; id <= 10; ++id)
        m_hotkeys->unregisterHotkey(id);
}

void TestX11Hotkeys::firesOncePerPress_data()
{
    QTest::addColumn<quint32>("modifiers");
    QTest::addColumn<quint32>("virtualKey");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("otherKeys"); ///< the same key with other modifiers
    QTest::addColumn<QString>("lockKey");
    const quint32 ctrlAlt = mod::Control | mod::Alt;
    QTest::newRow("Ctrl+Alt+Q") << ctrlAlt << quint32('Q') << QStringLiteral("ctrl+alt+q") << QStringLiteral("ctrl+q")
                                << QString();
    QTest::newRow("Ctrl+Alt+Q, Num Lock on") << ctrlAlt << quint32('Q') << QStringLiteral("ctrl+alt+q")
                                             << QStringLiteral("ctrl+alt+shift+q") << QStringLiteral("Num_Lock");
    QTest::newRow("Ctrl+Alt+Q, Caps Lock on") << ctrlAlt << quint32('Q') << QStringLiteral("ctrl+alt+q")
                                              << QStringLiteral("alt+q") << QStringLiteral("Caps_Lock");
    QTest::newRow("Alt+Down") << mod::Alt << vk::Down << QStringLiteral("alt+Down") << QStringLiteral("Down")
                              << QString();
    QTest::newRow("Shift+Ctrl+F5") << (mod::Shift | mod::Control) << quint32(vk::F1 + 4)
                                   << QStringLiteral("shift+ctrl+F5") << QStringLiteral("ctrl+F5") << QString();
    QTest::newRow("F12 alone") << 0u << quint32(vk::F1 + 11) << QStringLiteral("F12") << QStringLiteral("alt+F12")
                               << QString();
    QTest::newRow("Super+K") << mod::Win << quint32('K') << QStringLiteral("super+k") << QStringLiteral("k")
                             << QString();
    QTest::newRow("Ctrl+Alt+Insert") << ctrlAlt << vk::Insert << QStringLiteral("ctrl+alt+Insert")
                                     << QStringLiteral("ctrl+Insert") << QString();
    QTest::newRow("Ctrl+Alt+7") << ctrlAlt << quint32('7') << QStringLiteral("ctrl+alt+7")
                                << QStringLiteral("ctrl+shift+7") << QString();
}

void TestX11Hotkeys::firesOncePerPress()
{
    QFETCH(quint32, modifiers);
    QFETCH(quint32, virtualKey);
    QFETCH(QString, keys);
    QFETCH(QString, otherKeys);
    QFETCH(QString, lockKey);
    QSignalSpy spy(m_hotkeys.get(), &Hotkeys::activated);
    const PlatformResult result = m_hotkeys->registerHotkey(1, modifiers, virtualKey);
    QVERIFY2(result.isOk(), qPrintable(result.message()));
    if (!lockKey.isEmpty())
        press(lockKey);

    press(keys);
    QTRY_COMPARE(spy.size(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 1);
    // Other combinations of the same key do not fire it.
    press(otherKeys);
    press(keys);
    QTRY_COMPARE(spy.size(), 2);
    QTest::qWait(200);
    QCOMPARE(spy.size(), 2);

    if (!lockKey.isEmpty())
        press(lockKey);
}

void TestX11Hotkeys::heldKeyFiresOnce()
{
    QSignalSpy spy(m_hotkeys.get(), &Hotkeys::activated);
    QVERIFY(m_hotkeys->registerHotkey(2, mod::Alt, vk::Down));
    xdotool({QStringLiteral("keydown"), QStringLiteral("alt+Down")});
    // Held past the server's auto-repeat delay, the key repeats (some twenty presses).
    QTest::qWait(1500);
    xdotool({QStringLiteral("keyup"), QStringLiteral("Down")});
    xdotool({QStringLiteral("keyup"), QStringLiteral("alt")});
    QTRY_COMPARE(spy.size(), 1);
    QTest::qWait(200);
    QCOMPARE(spy.size(), 1);
    // Once let go, the next press fires again.
    press(QStringLiteral("alt+Down"));
    QTRY_COMPARE(spy.size(), 2);
}

void TestX11Hotkeys::takenCombinationFailsAndIsLeftToItsOwner()
{
    // Another client grabs Ctrl+Alt+W without any lock variant.
    ChildProcess owner(QStringLiteral(NIM_X11_HELPER),
                       {QStringLiteral("grab"), QStringLiteral("77"), QStringLiteral("c")});
    QCOMPARE(owner.nextLine(), QStringLiteral("grabbed"));

    const PlatformResult result = m_hotkeys->registerHotkey(3, mod::Control | mod::Alt, 'W');
    QVERIFY(!result.isOk());
    QVERIFY(!result.message().isEmpty());

    // The lock variants we could take were given back: a third client gets Ctrl+Alt+W with Num Lock.
    ChildProcess other(QStringLiteral(NIM_X11_HELPER),
                       {QStringLiteral("grab"), QStringLiteral("77"), QStringLiteral("1c")});
    QCOMPARE(other.nextLine(), QStringLiteral("grabbed"));
    // And the owner still receives its key.
    QSignalSpy spy(m_hotkeys.get(), &Hotkeys::activated);
    press(QStringLiteral("ctrl+alt+w"));
    QCOMPARE(owner.nextLine(), QStringLiteral("pressed"));
    QCOMPARE(spy.size(), 0);
}

void TestX11Hotkeys::ourGrabKeepsOthersOut()
{
    QVERIFY(m_hotkeys->registerHotkey(4, mod::Control | mod::Alt, 'E'));
    // Each lock variant is ours.
    for (const char *state : {"c", "e", "1c", "1e"}) {
        ChildProcess other(QStringLiteral(NIM_X11_HELPER),
                           {QStringLiteral("grab"), QStringLiteral("65"), QString::fromLatin1(state)});
        QCOMPARE(other.nextLine(), QStringLiteral("failed 10"));
    }
    // Registering the same combination under another id is refused; after unregistering it is free.
    QVERIFY(!m_hotkeys->registerHotkey(5, mod::Control | mod::Alt, 'E'));
    m_hotkeys->unregisterHotkey(4);
    ChildProcess other(QStringLiteral(NIM_X11_HELPER),
                       {QStringLiteral("grab"), QStringLiteral("65"), QStringLiteral("c")});
    QCOMPARE(other.nextLine(), QStringLiteral("grabbed"));
}

void TestX11Hotkeys::keyWithoutSymbolIsRejected()
{
    QVERIFY(!m_hotkeys->registerHotkey(6, mod::Control, 0));
    const PlatformResult result = m_hotkeys->registerHotkey(6, mod::Control, 0xff);
    QVERIFY(!result.isOk());
    QVERIFY(!result.message().isEmpty());
}

void TestX11Hotkeys::followsKeyboardLayoutChange()
{
    // On a German keyboard Y and Z trade places.
    QSignalSpy spy(m_hotkeys.get(), &Hotkeys::activated);
    QVERIFY(m_hotkeys->registerHotkey(7, mod::Control | mod::Alt, 'Z'));
    runTool(QStringLiteral("setxkbmap"), {QStringLiteral("de")});
    QTest::qWait(300);
    press(QStringLiteral("ctrl+alt+z"));
    runTool(QStringLiteral("setxkbmap"), {QStringLiteral("us")});
    QTRY_COMPARE(spy.size(), 1);
    QTest::qWait(300);
    press(QStringLiteral("ctrl+alt+z"));
    QTRY_COMPARE(spy.size(), 2);
}

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    TestX11Hotkeys test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_x11hotkeys.moc"
