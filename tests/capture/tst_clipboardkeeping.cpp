#include "capture/CapturePipeline.h"
#include "capture/ClipboardMonitor.h"
#include "platform/fake/FakePlatform.h"
#include "richtext/PictureBuffer.h"
#include "richtext/TextBuffer.h"
#include "store/ClipStore.h"
#include "support/Pictures.h"
#include "support/StoreFixture.h"

#include <QTest>

#include <algorithm>

using namespace nim;

/// What capture lets the clipboard offer again when its owner ends, and the mouse selection as clips, on the
/// fake desktop with a real store.
class TestClipboardKeeping : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void offeredAgainOnlyWhenKept_data();
    void offeredAgainOnlyWhenKept();
    void mouseSelection_data();
    void mouseSelection();

private:
    /// The clips of the category, oldest first, as "name=content text".
    QStringList clipTexts();
    void copy(const QString &text, bool secret = false);

    std::unique_ptr<test::StoreFixture> m_fixture;
    FakeClipboard *m_clipboard = nullptr;
    std::unique_ptr<TextBuffer> m_editCache;
    std::unique_ptr<PictureBuffer> m_imageCache;
    NoCaptureRules m_rules;
    std::unique_ptr<CapturePipeline> m_pipeline;
    std::unique_ptr<ClipboardMonitor> m_monitor;
    WindowHandle m_mainWindow = 0;
    qint64 m_category = 0;
};

void TestClipboardKeeping::init()
{
    m_fixture = std::make_unique<test::StoreFixture>();
    m_clipboard = &m_fixture->platform.fakeClipboard();
    m_category = m_fixture->store().categories().insertCategory(0, QStringLiteral("Clips"));
    FakeDesktop &desktop = m_fixture->platform.fakeDesktop();
    m_mainWindow = desktop.addWindow({QStringLiteral("Nimbrelle"), {}, {}, true, false, true, {}});
    desktop.setForeground(QStringLiteral("Editor - notes.txt"));
    m_editCache = std::make_unique<TextBuffer>();
    m_imageCache = std::make_unique<PictureBuffer>();
    CapturePipeline::Hooks hooks;
    hooks.isMainWindow = [this](WindowHandle window) {
        return window == m_mainWindow;
    };
    m_pipeline = std::make_unique<CapturePipeline>(m_fixture->store(), m_fixture->settings, *m_editCache, *m_imageCache,
                                                   m_fixture->platform.desktop(), m_rules, hooks);
    m_pipeline->setDefaultCategoryId(m_category);
    m_monitor = std::make_unique<ClipboardMonitor>(*m_clipboard, *m_pipeline);
    m_monitor->start();
}

void TestClipboardKeeping::cleanup()
{
    m_monitor.reset();
    QVERIFY(!m_clipboard->managerEnabled());
    QVERIFY(!m_clipboard->selectionWatched());
    m_pipeline.reset();
    m_fixture.reset();
}

QStringList TestClipboardKeeping::clipTexts()
{
    QList<Clip> clips = m_fixture->store().clips().clipsInCategory(m_category);
    std::sort(clips.begin(), clips.end(), [](const Clip &a, const Clip &b) { return a.id < b.id; });
    QStringList texts;
    for (const Clip &clip : std::as_const(clips)) {
        TextBuffer content;
        content.load(m_fixture->store().clips().ReadBlob(clip.id));
        texts.append(clip.name + QLatin1Char('=') + content.text().trimmed());
    }
    return texts;
}

void TestClipboardKeeping::copy(const QString &text, bool secret)
{
    ClipboardContent content;
    content.plainText = text;
    ClipboardSnapshot snapshot = FakeClipboard::snapshotOf(content);
    snapshot.secret = secret;
    m_clipboard->simulateCopy(snapshot);
}

void TestClipboardKeeping::offeredAgainOnlyWhenKept_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("offered");

    // Steps: "copy:TEXT", "secret:TEXT", "picture", "capture off", "role off", "main window in front",
    // "limit:BYTES" (text size limit on).
    QTest::newRow("stored text") << QStringList{"copy:alpha"} << true;
    QTest::newRow("stored picture") << QStringList{"picture"} << true;
    QTest::newRow("repeat of a stored text") << QStringList{"copy:alpha", "copy:alpha"} << true;
    QTest::newRow("role off") << QStringList{"role off", "copy:alpha"} << false;
    QTest::newRow("secret") << QStringList{"secret:hunter2"} << false;
    QTest::newRow("secret after a stored text") << QStringList{"copy:alpha", "secret:hunter2"} << false;
    QTest::newRow("capture off") << QStringList{"capture off", "copy:alpha"} << false;
    QTest::newRow("copied in our own window") << QStringList{"main window in front", "copy:alpha"} << false;
    QTest::newRow("too large") << QStringList{"limit:10", "copy:a text longer than the limit"} << false;
    QTest::newRow("repeat of a text too large")
        << QStringList{"limit:10", "copy:a text longer than the limit", "copy:a text longer than the limit"} << false;
}

void TestClipboardKeeping::offeredAgainOnlyWhenKept()
{
    QFETCH(QStringList, steps);
    QFETCH(bool, offered);

    bool roleOn = true;
    for (const QString &step : std::as_const(steps)) {
        if (step == QLatin1String("role off"))
            roleOn = false;
    }
    m_monitor->applySettings(roleOn, false);
    for (const QString &step : std::as_const(steps)) {
        const QString argument = step.section(QLatin1Char(':'), 1);
        if (step.startsWith(QLatin1String("copy:"))) {
            copy(argument);
        } else if (step.startsWith(QLatin1String("secret:"))) {
            copy(argument, true);
        } else if (step == QLatin1String("picture")) {
            ClipboardContent picture;
            picture.bitmap = test::testImage(8, 6);
            m_clipboard->simulateCopy(picture);
        } else if (step == QLatin1String("capture off")) {
            m_pipeline->setCaptureOn(false);
        } else if (step == QLatin1String("main window in front")) {
            m_fixture->platform.fakeDesktop().setForeground(QStringLiteral("Nimbrelle"));
        } else if (step.startsWith(QLatin1String("limit:"))) {
            m_fixture->setSetting(QStringLiteral("IgnoreText"), QStringLiteral("1"));
            m_fixture->setSetting(QStringLiteral("TextSize"), argument);
        }
    }
    const qsizetype clipsBefore = m_fixture->store().clips().clipsInCategory(m_category).size();
    const int copiesBefore = m_monitor->copyCount();

    QCOMPARE(m_clipboard->simulateOwnerGone(), offered);
    // Offering it again stores nothing and counts no copy.
    QCOMPARE(m_fixture->store().clips().clipsInCategory(m_category).size(), clipsBefore);
    QCOMPARE(m_monitor->copyCount(), copiesBefore);
    if (offered)
        QVERIFY(m_clipboard->snapshot().reoffered);
}

void TestClipboardKeeping::mouseSelection_data()
{
    QTest::addColumn<bool>("on");
    QTest::addColumn<QStringList>("steps"); // a selection's text, or "copy:TEXT" for a clipboard copy
    QTest::addColumn<QStringList>("clips");

    QTest::newRow("off") << false << QStringList{"Hello"} << QStringList{};
    QTest::newRow("one selection") << true << QStringList{"Hello"} << QStringList{"Hello=Hello"};
    QTest::newRow("grows at its end") << true << QStringList{"Hello", "Hello wor", "Hello world"}
                                      << QStringList{"Hello world=Hello world"};
    QTest::newRow("grows at its start") << true << QStringList{"world", "Hello world"}
                                        << QStringList{"Hello world=Hello world"};
    QTest::newRow("shrinks") << true << QStringList{"Hello world", "Hello"}
                             << QStringList{"Hello world=Hello world", "Hello=Hello"};
    QTest::newRow("another text") << true << QStringList{"Hello", "Goodbye"}
                                  << QStringList{"Hello=Hello", "Goodbye=Goodbye"};
    QTest::newRow("the same again") << true << QStringList{"Hello", "Hello"} << QStringList{"Hello=Hello"};
    QTest::newRow("grows after a copy") << true << QStringList{"Hello", "copy:other", "Hello world"}
                                        << QStringList{"Hello=Hello", "other=other", "Hello world=Hello world"};
}

void TestClipboardKeeping::mouseSelection()
{
    QFETCH(bool, on);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, clips);

    m_monitor->applySettings(true, on);
    QCOMPARE(m_clipboard->selectionWatched(), on);
    for (const QString &step : std::as_const(steps)) {
        if (step.startsWith(QLatin1String("copy:")))
            copy(step.mid(5));
        else
            m_clipboard->simulateSelection(step);
    }
    QCOMPARE(clipTexts(), clips);
}

QTEST_MAIN(TestClipboardKeeping)
#include "tst_clipboardkeeping.moc"
