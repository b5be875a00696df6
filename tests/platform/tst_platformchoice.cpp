#include "platform/Clipboard.h"
#include "platform/Desktop.h"
#include "platform/Platform.h"
#include "platform/fake/FakePlatform.h"

#include <QGuiApplication>
#include <QTest>

using namespace nim;

class TestPlatformChoice : public QObject
{
    Q_OBJECT

private slots:
    void environmentChoosesFake();
    void offscreenWithoutChoiceIsUnavailable();
    void findWindowByTitleIsExact();
};

void TestPlatformChoice::environmentChoosesFake()
{
    qputenv("NIMBRELLE_PLATFORM", "fake");
    const auto platform = createPlatform();
    QCOMPARE(platform->name(), QStringLiteral("fake"));
    QVERIFY(platform->clipboard().isAvailable());
}

void TestPlatformChoice::offscreenWithoutChoiceIsUnavailable()
{
    qunsetenv("NIMBRELLE_PLATFORM");
    const auto platform = createPlatform();
    QCOMPARE(platform->name(), QStringLiteral("fake"));
    QVERIFY(!platform->clipboard().isAvailable());
    QVERIFY(!platform->desktop().isAvailable());
}

void TestPlatformChoice::findWindowByTitleIsExact()
{
    FakeDesktop desktop;
    const WindowHandle lower = desktop.addWindow({QStringLiteral("notes - editor"), {}, {}, true, false, false, {}});
    const WindowHandle hidden = desktop.addWindow({QStringLiteral("Notes - Editor"), {}, {}, false, false, false, {}});
    QCOMPARE(desktop.findWindowByTitle(QStringLiteral("Notes - Editor")), WindowHandle(0));
    desktop.window(hidden)->visible = true;
    QCOMPARE(desktop.findWindowByTitle(QStringLiteral("Notes - Editor")), hidden);
    QCOMPARE(desktop.findWindowByTitle(QStringLiteral("notes - editor")), lower);
}

QTEST_MAIN(TestPlatformChoice)
#include "tst_platformchoice.moc"
