#include "platform/Clipboard.h"
#include "platform/Platform.h"

#include <QGuiApplication>
#include <QProcess>
#include <QTest>

using namespace nim;

/// The X11 test session itself: a real X server with a window manager, and the X11 platform chosen.
class TestX11Session : public QObject
{
    Q_OBJECT

private slots:
    void serverAndWindowManagerRun();
    void x11PlatformIsChosen();
};

void TestX11Session::serverAndWindowManagerRun()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")});
    QVERIFY(xprop.waitForFinished(5000));
    QVERIFY2(xprop.readAllStandardOutput().contains("window id"), "no EWMH window manager on the display");
}

void TestX11Session::x11PlatformIsChosen()
{
    const auto platform = createPlatform();
    QCOMPARE(platform->name(), QStringLiteral("x11"));
}

QTEST_MAIN(TestX11Session)
#include "tst_x11session.moc"
