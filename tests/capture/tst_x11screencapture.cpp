#include "capture/CapturePipeline.h"
#include "capture/ClipboardMonitor.h"
#include "capture/ScreenCapture.h"
#include "dialogs/ScreenAreaPicker.h"
#include "platform/Clipboard.h"
#include "platform/Desktop.h"
#include "platform/Platform.h"
#include "platform/ScreenPictures.h"
#include "platform/fake/FakeSecretStore.h"
#include "platform/fake/FakeUserSettings.h"
#include "richtext/PictureBuffer.h"
#include "richtext/TextBuffer.h"
#include "store/ClipStore.h"
#include "store/Settings.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

using namespace nim;

namespace {

/// Runs xdotool with these arguments to its end.
void xdotool(const QStringList &args)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), args);
    process.waitForFinished(10000);
}

} // namespace

/// The screen commands on a real display: the picture goes onto the X11 clipboard, comes back through the
/// clipboard adapter and is stored as a picture clip.
class TestX11ScreenCapture : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void wholeDesktop();
    void area_data();
    void area();

private:
    QList<Clip> clips() { return m_store->clips().clipsInCategory(m_category); }
    /// Waits until the area picker shows and takes the pointer and keyboard.
    bool waitForPicker();

    std::unique_ptr<Platform> m_platform;
    QWidget m_mainWindow;   ///< stands in for the program's main window
    QWidget m_colourWindow; ///< a window of a known colour at a known place
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ClipStore> m_store;
    FakeUserSettings m_userSettings;
    FakeSecretStore m_secrets;
    std::unique_ptr<Settings> m_settings;
    TextBuffer m_editCache;
    PictureBuffer m_imageCache;
    NoCaptureRules m_rules;
    std::unique_ptr<CapturePipeline> m_pipeline;
    std::unique_ptr<ClipboardMonitor> m_monitor;
    std::unique_ptr<ScreenCapture> m_capture;
    qint64 m_category = 0;
    int m_hides = 0;
    int m_shows = 0;
};

void TestX11ScreenCapture::initTestCase()
{
    m_platform = createPlatform();
    QCOMPARE(m_platform->name(), QStringLiteral("x11"));
    m_colourWindow.setWindowTitle(QStringLiteral("Colour"));
    m_colourWindow.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    m_colourWindow.setAutoFillBackground(true);
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(0, 200, 0));
    m_colourWindow.setPalette(palette);
    m_colourWindow.setGeometry(600, 500, 300, 200);
    m_colourWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_colourWindow));
    m_mainWindow.setWindowTitle(QStringLiteral("Nimbrelle"));
    m_mainWindow.setGeometry(50, 50, 300, 200);
}

void TestX11ScreenCapture::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_store = std::make_unique<ClipStore>(&TextBuffer::plainTextOf);
    m_store->open(m_dir->path());
    m_store->schema().PrepareSchema();
    m_settings = std::make_unique<Settings>(*m_store, m_userSettings, m_secrets);
    m_settings->LoadSettings();
    m_category = m_store->categories().insertCategory(0, QStringLiteral("Clips"));
    CapturePipeline::Hooks hooks;
    hooks.isMainWindow = [this](WindowHandle window) {
        return window == WindowHandle(m_mainWindow.winId());
    };
    m_pipeline = std::make_unique<CapturePipeline>(*m_store, *m_settings, m_editCache, m_imageCache,
                                                   m_platform->desktop(), m_rules, hooks);
    m_pipeline->setDefaultCategoryId(m_category);
    m_monitor = std::make_unique<ClipboardMonitor>(m_platform->clipboard(), *m_pipeline);
    m_monitor->start();

    m_mainWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_mainWindow));
    m_hides = m_shows = 0;
    ScreenCapture::Hooks captureHooks;
    captureHooks.hideMainWindow = [this] {
        ++m_hides;
        m_mainWindow.hide();
    };
    captureHooks.showMainWindow = [this] {
        ++m_shows;
        m_mainWindow.show();
        m_mainWindow.activateWindow();
    };
    captureHooks.pickArea = [](const QImage &still, const QRect &desktop, ScreenCapture::AreaChosen done) {
        auto *picker = new ScreenAreaPicker(still, desktop);
        QObject::connect(picker, &ScreenAreaPicker::picked, picker, [done](const QRect &area) { done(area); });
        QObject::connect(picker, &ScreenAreaPicker::dismissed, picker, [done] { done(std::nullopt); });
        picker->start();
    };
    m_capture = std::make_unique<ScreenCapture>(m_platform->screenPictures(), m_platform->clipboard(), *m_pipeline,
                                                captureHooks);
}

void TestX11ScreenCapture::cleanup()
{
    m_capture.reset();
    m_monitor.reset();
    m_pipeline.reset();
    m_settings.reset();
    m_store.reset();
    m_dir.reset();
}

bool TestX11ScreenCapture::waitForPicker()
{
    QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired()) {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (qobject_cast<ScreenAreaPicker *>(widget) && widget->isVisible() && widget->windowHandle() &&
                widget->windowHandle()->isExposed()) {
                QTest::qWait(300); // the keyboard grab and the window manager settle
                return true;
            }
        }
        QTest::qWait(20);
    }
    return false;
}

void TestX11ScreenCapture::wholeDesktop()
{
    QSignalSpy finished(m_capture.get(), &ScreenCapture::finished);
    QElapsedTimer clock;
    clock.start();
    m_capture->CaptureScreen1Click();
    QCOMPARE(m_hides, 1);
    QVERIFY(m_mainWindow.isHidden());
    QTRY_VERIFY_WITH_TIMEOUT(!clips().isEmpty(), 20000);
    qInfo("command to stored clip: %lld ms (of which %d ms of waiting for the window to go)", qint64(clock.elapsed()),
          ScreenCapture::kDelayMs);
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.first().first().toBool(), true);
    QCOMPARE(m_shows, 1);
    QVERIFY(m_mainWindow.isVisible());

    const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
    QCOMPARE(desktop.size(), QSize(1280, 1024));
    const Clip clip = clips().first();
    QCOMPARE(clip.name, QStringLiteral("Image 1280 x 1024"));
    QCOMPARE(clip.type, QStringLiteral("Bitmap"));
    PictureBuffer picture;
    QVERIFY(picture.loadBitmap(m_store->clips().ReadBlob(clip.id)));
    const QImage stored = picture.image();
    QCOMPARE(stored.size(), QSize(1280, 1024));
    // The coloured window is in the picture where it is on the screen; the hidden main window is not.
    const QRect colour = m_colourWindow.frameGeometry();
    QCOMPARE(stored.pixelColor(colour.center()), QColor(0, 200, 0));
    QCOMPARE(stored.pixelColor(colour.topLeft() + QPoint(5, 5)), QColor(0, 200, 0));
}

void TestX11ScreenCapture::area_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("dragged rectangle") << false;
    QTest::newRow("Esc stores nothing") << true;
}

void TestX11ScreenCapture::area()
{
    QFETCH(bool, escape);
    QSignalSpy finished(m_capture.get(), &ScreenCapture::finished);
    m_capture->CaptureScreenArea1Click();
    QVERIFY(waitForPicker());
    if (escape) {
        xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
    } else {
        // From inside the coloured window to 200 x 150 pixels further.
        const QPoint from = m_colourWindow.frameGeometry().topLeft() + QPoint(20, 20);
        xdotool({QStringLiteral("mousemove"), QString::number(from.x()), QString::number(from.y())});
        xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
        xdotool({QStringLiteral("mousemove"), QString::number(from.x() + 100), QString::number(from.y() + 80)});
        xdotool({QStringLiteral("mousemove"), QString::number(from.x() + 200), QString::number(from.y() + 150)});
        xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
    }
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 10000);
    QCOMPARE(m_shows, 1);
    if (escape) {
        QCOMPARE(finished.first().first().toBool(), false);
        QTest::qWait(1000);
        QVERIFY(clips().isEmpty());
        return;
    }
    QTRY_VERIFY_WITH_TIMEOUT(!clips().isEmpty(), 20000);
    const Clip clip = clips().first();
    QCOMPARE(clip.name, QStringLiteral("Image 200 x 150"));
    PictureBuffer picture;
    QVERIFY(picture.loadBitmap(m_store->clips().ReadBlob(clip.id)));
    const QImage stored = picture.image();
    QCOMPARE(stored.pixelColor(10, 10), QColor(0, 200, 0));
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TestX11ScreenCapture test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_x11screencapture.moc"
