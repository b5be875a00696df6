#include "platform/x11/X11DesktopTestSupport.h"

#include "platform/x11/X11Context.h"
#include "platform/x11/X11Hotkeys.h"
#include "recall/HotkeyManager.h"
#include "store/ClipStore.h"
#include "support/TempStore.h"

#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>

using namespace nim;
using namespace nim::test;

/// The hotkey manager on the real X server: keys pressed with xdotool, a combination grabbed by another
/// X client first.
class TestX11HotkeyManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void clipHotkeyReachesDispatch();
    void suspendedHotkeysLetKeysThrough();
    void combinationHeldByAnotherClientIsReported();

private:
    qint64 addClip(const QString &name, const QString &hotkey, int action)
    {
        Clip clip;
        clip.categoryId = 1;
        clip.name = name;
        clip.type = QStringLiteral("Text");
        clip.id = m_temp->store.clips().insertClip(clip);
        clip.hotkeyChars = hotkey;
        clip.hotkeyAction = HotkeyAction(action);
        m_temp->store.clips().updateClipProperties(clip);
        return clip.id;
    }
    /// Presses the keys and gives the key events time to arrive.
    static void press(const QString &keys)
    {
        runTool(QStringLiteral("xdotool"), {QStringLiteral("key"), keys});
        QTest::qWait(150);
    }

    std::unique_ptr<X11Context> m_context;
    std::unique_ptr<X11Hotkeys> m_hotkeys;
    std::unique_ptr<TempStore> m_temp;
};

void TestX11HotkeyManager::initTestCase()
{
    m_context = X11Context::fromQt();
    QVERIFY(m_context);
    m_hotkeys = std::make_unique<X11Hotkeys>(*m_context);
}

void TestX11HotkeyManager::init()
{
    m_temp = std::make_unique<TempStore>();
}

void TestX11HotkeyManager::cleanup()
{
    m_temp.reset();
}

void TestX11HotkeyManager::clipHotkeyReachesDispatch()
{
    const qint64 id = addClip(QStringLiteral("signature"), QStringLiteral("1Q"), 1);
    const qint64 function = addClip(QStringLiteral("template"), QStringLiteral("F9"), 2);
    HotkeyManager manager(m_temp->store, *m_hotkeys);
    QSignalSpy pressed(&manager, &HotkeyManager::clipHotkeyPressed);
    QSignalSpy conflicts(&manager, &HotkeyManager::hotkeyConflict);
    manager.registerAll();
    QCOMPARE(conflicts.size(), 0);

    press(QStringLiteral("ctrl+alt+q"));
    QTRY_COMPARE(pressed.size(), 1);
    QCOMPARE(pressed.at(0), (QVariantList{id, QVariant::fromValue(HotkeyAction::Paste)}));
    press(QStringLiteral("F9"));
    QTRY_COMPARE(pressed.size(), 2);
    QCOMPARE(pressed.at(1), (QVariantList{function, QVariant::fromValue(HotkeyAction::SendKeys)}));
    // Another modifier on the same key is not the hotkey.
    press(QStringLiteral("ctrl+q"));
    QTest::qWait(200);
    QCOMPARE(pressed.size(), 2);
}

void TestX11HotkeyManager::suspendedHotkeysLetKeysThrough()
{
    addClip(QStringLiteral("signature"), QStringLiteral("1K"), 1);
    HotkeyManager manager(m_temp->store, *m_hotkeys);
    QSignalSpy pressed(&manager, &HotkeyManager::clipHotkeyPressed);
    manager.registerAll();

    // While suspended the grab is gone: another client can take the keys, and we hear nothing.
    manager.suspend();
    {
        ChildProcess other(QStringLiteral(NIM_X11_HELPER),
                           {QStringLiteral("grab"), QStringLiteral("6b"), QStringLiteral("c")});
        QCOMPARE(other.nextLine(), QStringLiteral("grabbed"));
        press(QStringLiteral("ctrl+alt+k"));
        QCOMPARE(other.nextLine(), QStringLiteral("pressed"));
    }
    QTest::qWait(200);
    manager.resume();
    QCOMPARE(pressed.size(), 0);
    press(QStringLiteral("ctrl+alt+k"));
    QTRY_COMPARE(pressed.size(), 1);
}

void TestX11HotkeyManager::combinationHeldByAnotherClientIsReported()
{
    // Another client grabs Ctrl+Alt+W (keysym 0x77, Control|Mod1) before the clip's hotkey is registered.
    ChildProcess owner(QStringLiteral(NIM_X11_HELPER),
                       {QStringLiteral("grab"), QStringLiteral("77"), QStringLiteral("c")});
    QCOMPARE(owner.nextLine(), QStringLiteral("grabbed"));
    const qint64 taken = addClip(QStringLiteral("address"), QStringLiteral("1W"), 1);
    const qint64 free = addClip(QStringLiteral("phone"), QStringLiteral("1P"), 1);
    HotkeyManager manager(m_temp->store, *m_hotkeys);
    QSignalSpy pressed(&manager, &HotkeyManager::clipHotkeyPressed);
    QSignalSpy conflicts(&manager, &HotkeyManager::hotkeyConflict);
    manager.registerAll();

    QCOMPARE(conflicts.size(), 1);
    const QString message = conflicts.at(0).at(0).toString();
    QVERIFY2(message.contains(QLatin1String("CTRL-ALT-W")) && message.contains(QLatin1String("\"address\"")),
             qPrintable(message));
    QVERIFY(!manager.isClipHotkeyRegistered(taken));
    QVERIFY(manager.isClipHotkeyRegistered(free));
    // The properties dialog's check refuses it for another clip, and accepts a free one.
    QVERIFY(!manager.clipHotkeyProblem(free, QStringLiteral("1W")).isEmpty());
    QCOMPARE(manager.clipHotkeyProblem(free, QStringLiteral("1M")), QString());

    // The owner keeps its key; ours still works.
    press(QStringLiteral("ctrl+alt+w"));
    QCOMPARE(owner.nextLine(), QStringLiteral("pressed"));
    press(QStringLiteral("ctrl+alt+p"));
    QTRY_COMPARE(pressed.size(), 1);
    QCOMPARE(pressed.at(0).at(0).toLongLong(), free);
}

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    TestX11HotkeyManager test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_x11hotkeymanager.moc"
