#include "capture/CapturePipeline.h"
#include "capture/ClipboardMonitor.h"
#include "capture/ScreenCapture.h"
#include "dialogs/ScreenAreaPicker.h"
#include "platform/fake/FakePlatform.h"
#include "richtext/PictureBuffer.h"
#include "richtext/TextBuffer.h"
#include "store/ClipStore.h"
#include "support/Pictures.h"
#include "support/StoreFixture.h"

#include <QApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace nim;

Q_DECLARE_METATYPE(std::optional<QRect>)

/// The screen commands with the main window in front: the picture goes onto the clipboard and is stored as a
/// picture clip; and the rubber band on the still picture.
class TestScreenCapture : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void wholeDesktop();
    void area_data();
    void area();
    void unreadableScreen();
    void pickerRubberBand_data();
    void pickerRubberBand();

private:
    QList<Clip> clips() { return m_fixture->store().clips().clipsInCategory(m_category); }
    bool runToEnd(const std::function<void()> &command);

    std::unique_ptr<test::StoreFixture> m_fixture;
    FakePlatform *m_platform = nullptr;
    std::unique_ptr<TextBuffer> m_editCache;
    std::unique_ptr<PictureBuffer> m_imageCache;
    NoCaptureRules m_rules;
    std::unique_ptr<CapturePipeline> m_pipeline;
    std::unique_ptr<ClipboardMonitor> m_monitor;
    std::unique_ptr<ScreenCapture> m_capture;
    WindowHandle m_mainWindow = 0;
    QStringList m_events; ///< what the command did to the main window and the picker, in order
    std::optional<QRect> m_chosen;
    qint64 m_category = 0;
};

void TestScreenCapture::init()
{
    m_fixture = std::make_unique<test::StoreFixture>();
    m_platform = &m_fixture->platform;
    m_category = m_fixture->store().categories().insertCategory(0, QStringLiteral("Clips"));
    // Our own window is in front, as it is when the command comes from its menu.
    m_mainWindow = m_platform->fakeDesktop().addWindow({QStringLiteral("Nimbrelle"), {}, {}, true, false, true, {}});
    m_platform->fakeDesktop().setForegroundWindow(m_mainWindow);
    // A desktop picture with a red window at (10, 5) of 20 x 10 pixels.
    QImage desktop = test::testImage(64, 48, Qt::darkBlue);
    for (int y = 5; y < 15; ++y)
        for (int x = 10; x < 30; ++x)
            desktop.setPixelColor(x, y, Qt::red);
    m_platform->fakeScreenPictures().setPicture(desktop);

    m_editCache = std::make_unique<TextBuffer>();
    m_imageCache = std::make_unique<PictureBuffer>();
    CapturePipeline::Hooks hooks;
    hooks.isMainWindow = [this](WindowHandle window) {
        return window == m_mainWindow;
    };
    m_pipeline = std::make_unique<CapturePipeline>(m_fixture->store(), m_fixture->settings, *m_editCache, *m_imageCache,
                                                   m_platform->desktop(), m_rules, hooks);
    m_pipeline->setDefaultCategoryId(m_category);
    m_monitor = std::make_unique<ClipboardMonitor>(m_platform->clipboard(), *m_pipeline);
    m_monitor->start();

    m_events.clear();
    m_chosen.reset();
    ScreenCapture::Hooks captureHooks;
    captureHooks.hideMainWindow = [this] {
        m_events << QStringLiteral("hide");
    };
    captureHooks.showMainWindow = [this] {
        m_events << QStringLiteral("show");
    };
    captureHooks.pickArea = [this](const QImage &still, const QRect &, ScreenCapture::AreaChosen done) {
        m_events << QStringLiteral("pick %1x%2").arg(still.width()).arg(still.height());
        // The user answers a moment later, as a person would.
        QTimer::singleShot(1, this, [this, done] { done(m_chosen); });
    };
    m_capture = std::make_unique<ScreenCapture>(m_platform->screenPictures(), m_platform->clipboard(), *m_pipeline,
                                                captureHooks);
    m_capture->setDelay(5);
}

void TestScreenCapture::cleanup()
{
    m_capture.reset();
    m_monitor.reset();
    m_pipeline.reset();
    m_fixture.reset();
}

bool TestScreenCapture::runToEnd(const std::function<void()> &command)
{
    QSignalSpy finished(m_capture.get(), &ScreenCapture::finished);
    command();
    // The main window goes at once; the picture is taken after the delay.
    if (m_events.value(0) != QLatin1String("hide") || !m_capture->busy())
        return false;
    return finished.wait(2000);
}

void TestScreenCapture::wholeDesktop()
{
    QVERIFY(runToEnd([this] { m_capture->CaptureScreen1Click(); }));
    QCOMPARE(m_events, QStringList({QStringLiteral("hide"), QStringLiteral("show")}));
    QCOMPARE(m_platform->fakeClipboard().writes().size(), 1);
    QCOMPARE(clips().size(), 1);
    QCOMPARE(clips().first().name, QStringLiteral("Image 64 x 48"));
    QCOMPARE(clips().first().type, QStringLiteral("Bitmap"));
    QVERIFY(!m_capture->busy());

    // A second command while one runs is ignored; afterwards the next one stores another clip.
    m_capture->CaptureScreen1Click();
    m_capture->CaptureScreen1Click();
    QTRY_VERIFY(!m_capture->busy());
    QCOMPARE(clips().size(), 2);
}

void TestScreenCapture::area_data()
{
    QTest::addColumn<std::optional<QRect>>("chosen");
    QTest::addColumn<QString>("name"); // empty: nothing stored
    QTest::newRow("the red window") << std::optional<QRect>(QRect(10, 5, 20, 10)) << "Image 20 x 10";
    QTest::newRow("beyond the picture's edge") << std::optional<QRect>(QRect(50, 40, 40, 40)) << "Image 14 x 8";
    QTest::newRow("dismissed with Esc") << std::optional<QRect>() << "";
    QTest::newRow("a click without a drag") << std::optional<QRect>(QRect(5, 5, 0, 0)) << "";
}

void TestScreenCapture::area()
{
    QFETCH(std::optional<QRect>, chosen);
    QFETCH(QString, name);
    m_chosen = chosen;
    QVERIFY(runToEnd([this] { m_capture->CaptureScreenArea1Click(); }));
    QCOMPARE(m_events, QStringList({QStringLiteral("hide"), QStringLiteral("pick 64x48"), QStringLiteral("show")}));
    if (name.isEmpty()) {
        QVERIFY(m_platform->fakeClipboard().writes().isEmpty());
        QVERIFY(clips().isEmpty());
        return;
    }
    QCOMPARE(clips().size(), 1);
    QCOMPARE(clips().first().name, name);
    if (chosen->topLeft() == QPoint(10, 5)) {
        const QImage stored = m_platform->fakeClipboard().writes().first().bitmap;
        QCOMPARE(stored.pixelColor(0, 0), QColor(Qt::red));
        QCOMPARE(stored.pixelColor(19, 9), QColor(Qt::red));
    }
}

void TestScreenCapture::unreadableScreen()
{
    m_platform->fakeScreenPictures().setPicture(QImage());
    QSignalSpy failed(m_capture.get(), &ScreenCapture::failed);
    QVERIFY(runToEnd([this] { m_capture->CaptureScreen1Click(); }));
    QCOMPARE(failed.size(), 1);
    QCOMPARE(m_events.last(), QStringLiteral("show"));
    QVERIFY(m_platform->fakeClipboard().writes().isEmpty());
}

void TestScreenCapture::pickerRubberBand_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QRect>("area"); // empty: dismissed
    QTest::newRow("drag down and right") << QSize(200, 100) << QPoint(10, 20) << QPoint(60, 50)
                                         << QRect(10, 20, 50, 30);
    QTest::newRow("drag up and left") << QSize(200, 100) << QPoint(60, 50) << QPoint(10, 20) << QRect(10, 20, 50, 30);
    QTest::newRow("picture in device pixels")
        << QSize(400, 200) << QPoint(10, 20) << QPoint(60, 50) << QRect(20, 40, 100, 60);
    QTest::newRow("click") << QSize(200, 100) << QPoint(10, 20) << QPoint(10, 20) << QRect();
}

void TestScreenCapture::pickerRubberBand()
{
    QFETCH(QSize, picture);
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(QRect, area);
    auto *picker = new ScreenAreaPicker(test::testImage(picture.width(), picture.height()), QRect(0, 0, 200, 100));
    QPointer<ScreenAreaPicker> alive(picker);
    QSignalSpy picked(picker, &ScreenAreaPicker::picked);
    QSignalSpy dismissed(picker, &ScreenAreaPicker::dismissed);
    picker->start();
    QVERIFY(QTest::qWaitForWindowExposed(picker));
    QCOMPARE(picker->size(), QSize(200, 100));
    QTest::mousePress(picker, Qt::LeftButton, {}, from);
    QTest::mouseMove(picker, to);
    QTest::mouseRelease(picker, Qt::LeftButton, {}, to);
    if (area.isEmpty()) {
        QCOMPARE(dismissed.size(), 1);
        QVERIFY(picked.isEmpty());
    } else {
        QCOMPARE(picked.size(), 1);
        QCOMPARE(picked.first().first().toRect(), area);
    }
    // It answers once and goes away.
    QTRY_VERIFY(!alive);

    // Esc dismisses before any drag.
    picker = new ScreenAreaPicker(test::testImage(200, 100), QRect(0, 0, 200, 100));
    QSignalSpy escaped(picker, &ScreenAreaPicker::dismissed);
    picker->start();
    QVERIFY(QTest::qWaitForWindowExposed(picker));
    QTest::keyClick(picker, Qt::Key_Escape);
    QCOMPARE(escaped.size(), 1);
}

QTEST_MAIN(TestScreenCapture)
#include "tst_screencapture.moc"
