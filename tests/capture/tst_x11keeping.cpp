#include "capture/CapturePipeline.h"
#include "capture/ClipboardMonitor.h"
#include "platform/Clipboard.h"
#include "platform/Desktop.h"
#include "platform/Platform.h"
#include "platform/fake/FakeSecretStore.h"
#include "platform/fake/FakeUserSettings.h"
#include "platform/x11/X11DesktopTestSupport.h"
#include "richtext/PictureBuffer.h"
#include "richtext/TextBuffer.h"
#include "store/ClipStore.h"
#include "store/Settings.h"
#include "support/Pictures.h"

#include <QImage>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

using namespace nim;
using nim::test::ChildProcess;
using nim::test::pngBytes;
using nim::test::readText;
using nim::test::runTool;

/// Keeping the clipboard when the program that copied ends, and capturing the mouse selection, on the real X
/// server with real programs (xclip, a Qt program, xdotool).
class TestX11Keeping : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void ownerEnds_data();
    void ownerEnds();
    void roleOff();
    void mouseSelection_data();
    void mouseSelection();
    void growingSelectionIsOneClip();

private:
    /// Starts a clipboard owner and waits until its copy has been handled; false when it did not start.
    QProcess *startOwner(const QString &kind, const QVariantMap &targets);
    /// `xclip -o` for a target while our event loop runs (we may be the owner that answers); nullopt when
    /// nothing is offered under that target.
    std::optional<QByteArray> clipboardOut(const QByteArray &target);
    QList<Clip> clips() { return m_store->clips().clipsInCategory(m_category); }
    /// Starts the test window with `text` typed into it and returns the screen points of its text's start and
    /// end (middle of the line).
    bool prepareSelectionWindow(const QString &text, QPoint *start, QPoint *end);
    void drag(QPoint from, QPoint to);

    QWidget m_source;
    std::unique_ptr<Platform> m_platform;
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
    qint64 m_category = 0;
    QList<QProcess *> m_owners;
    std::unique_ptr<ChildProcess> m_target;
    int m_files = 0;
};

void TestX11Keeping::initTestCase()
{
    m_platform = createPlatform();
    QCOMPARE(m_platform->name(), QStringLiteral("x11"));
    m_source.setWindowTitle(QStringLiteral("Keeping Source"));
    m_source.resize(300, 200);
    m_source.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_source));
    QTRY_VERIFY(m_platform->desktop().activate(m_source.winId()).isOk());
}

void TestX11Keeping::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_store = std::make_unique<ClipStore>(&TextBuffer::plainTextOf);
    m_store->open(m_dir->path());
    m_store->schema().PrepareSchema();
    m_settings = std::make_unique<Settings>(*m_store, m_userSettings, m_secrets);
    m_settings->LoadSettings();
    m_category = m_store->categories().insertCategory(0, QStringLiteral("Clips"));
    m_pipeline = std::make_unique<CapturePipeline>(*m_store, *m_settings, m_editCache, m_imageCache,
                                                   m_platform->desktop(), m_rules, CapturePipeline::Hooks{});
    m_pipeline->setDefaultCategoryId(m_category);
    m_monitor = std::make_unique<ClipboardMonitor>(m_platform->clipboard(), *m_pipeline);
    m_monitor->start();
    m_monitor->applySettings(true, false);
}

void TestX11Keeping::cleanup()
{
    for (QProcess *owner : std::as_const(m_owners)) {
        if (owner->state() != QProcess::NotRunning) {
            owner->kill();
            owner->waitForFinished(2000);
        }
        delete owner;
    }
    m_owners.clear();
    m_target.reset();
    m_monitor.reset();
    m_pipeline.reset();
    m_settings.reset();
    m_store.reset();
    m_dir.reset();
}

QProcess *TestX11Keeping::startOwner(const QString &kind, const QVariantMap &targets)
{
    const int copiesBefore = m_monitor->copyCount();
    QStringList arguments;
    for (auto it = targets.cbegin(); it != targets.cend(); ++it) {
        const QString file = m_dir->filePath(QStringLiteral("target%1").arg(++m_files));
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly))
            return nullptr;
        out.write(it.value().toByteArray());
        out.close();
        if (kind == QLatin1String("xclip"))
            arguments << QStringLiteral("-selection") << QStringLiteral("clipboard") << QStringLiteral("-quiet")
                      << QStringLiteral("-t") << it.key() << QStringLiteral("-i") << file;
        else if (it.key() == QLatin1String("--secret"))
            arguments << it.key();
        else
            arguments << it.key() + QLatin1Char('=') + file;
    }
    auto *owner = new QProcess;
    m_owners.append(owner);
    if (kind == QLatin1String("xclip")) {
        // In the foreground (-quiet), so that ending the process ends the owner; its chatter is dropped.
        owner->setStandardOutputFile(QProcess::nullDevice());
        owner->setStandardErrorFile(QProcess::nullDevice());
        owner->start(QStringLiteral("xclip"), arguments);
    } else {
        owner->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        owner->start(kind == QLatin1String("qt") ? QStringLiteral(NIM_HANDOVER_SOURCE) : QStringLiteral(NIM_CLIPOWNER),
                     arguments);
    }
    if (!owner->waitForStarted())
        return nullptr;
    // Our reader has seen the new owner once its change is counted.
    if (!QTest::qWaitFor([&] { return m_monitor->copyCount() > copiesBefore; }, 5000))
        return nullptr;
    return owner;
}

std::optional<QByteArray> TestX11Keeping::clipboardOut(const QByteArray &target)
{
    QProcess xclip;
    xclip.start(QStringLiteral("xclip"),
                {QStringLiteral("-o"), QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-t"),
                 QString::fromUtf8(target)});
    if (!QTest::qWaitFor([&] { return xclip.state() == QProcess::NotRunning; }, 5000)) {
        xclip.kill();
        xclip.waitForFinished();
        return std::nullopt;
    }
    if (xclip.exitStatus() != QProcess::NormalExit || xclip.exitCode() != 0)
        return std::nullopt;
    return xclip.readAllStandardOutput();
}

void TestX11Keeping::ownerEnds_data()
{
    QTest::addColumn<QString>("owner");
    QTest::addColumn<QVariantMap>("targets");
    QTest::addColumn<bool>("kept");

    const QByteArray png = pngBytes(23, 17, Qt::darkCyan);
    QTest::newRow("xclip text") << QStringLiteral("xclip") << QVariantMap{{"UTF8_STRING", QByteArray("kept words é")}}
                                << true;
    QTest::newRow("xclip picture") << QStringLiteral("xclip") << QVariantMap{{"image/png", png}} << true;
    // The Qt program hands everything over when it ends, its own target too.
    QTest::newRow("Qt program hands over") << QStringLiteral("qt")
                                           << QVariantMap{{"text/plain", QByteArray("handed over")},
                                                          {"text/html", QByteArray("<b>handed</b> over")},
                                                          {"application/x-nimbrelle-test", QByteArray("own\0bytes", 9)}}
                                           << true;
    QTest::newRow("secret, owner ends") << QStringLiteral("clipowner")
                                        << QVariantMap{{"UTF8_STRING", QByteArray("hunter2")},
                                                       {"x-kde-passwordManagerHint", QByteArray("secret")}}
                                        << false;
    QTest::newRow("secret, Qt program hands over")
        << QStringLiteral("qt") << QVariantMap{{"text/plain", QByteArray("hunter2")}, {"--secret", QByteArray()}}
        << false;
}

void TestX11Keeping::ownerEnds()
{
    QFETCH(QString, owner);
    QFETCH(QVariantMap, targets);
    QFETCH(bool, kept);

    QProcess *process = startOwner(owner, targets);
    QVERIFY(process);
    if (owner == QLatin1String("qt")) {
        QVERIFY(QTest::qWaitFor([&] { return process->canReadLine(); }, 5000));
        QCOMPARE(process->readLine().trimmed(), QByteArray("copied"));
    }
    QTRY_COMPARE(clips().size(), kept ? 1 : 0);
    const int copies = m_monitor->copyCount();

    // The owner ends: the Qt program by itself (handing over), the others killed.
    if (owner == QLatin1String("qt")) {
        process->write("\n");
        QVERIFY(QTest::qWaitFor([&] { return process->state() == QProcess::NotRunning; }, 10000));
    } else {
        process->terminate();
        QVERIFY(process->waitForFinished(5000));
    }

    if (!kept) {
        QTest::qWait(500);
        QCOMPARE(clipboardOut("TARGETS"), std::nullopt);
        QCOMPARE(clips().size(), 0);
        return;
    }
    QTRY_VERIFY(m_platform->clipboard().snapshot().reoffered);
    const std::optional<QByteArray> offered = clipboardOut("TARGETS");
    QVERIFY(offered);
    for (auto it = targets.cbegin(); it != targets.cend(); ++it) {
        const QByteArray target = it.key().toUtf8();
        QVERIFY2(offered->contains(target), offered->constData());
        const std::optional<QByteArray> data = clipboardOut(target);
        QVERIFY2(data, target.constData());
        if (target.startsWith("image/")) {
            const QImage image = QImage::fromData(*data);
            QCOMPARE(image.size(), QSize(23, 17));
            QCOMPARE(image.pixelColor(5, 5), QColor(Qt::darkCyan));
        } else {
            QCOMPARE(*data, it.value().toByteArray());
        }
    }
    // Offering it again is no new copy: nothing is stored and nothing counted.
    QTest::qWait(200);
    QCOMPARE(clips().size(), 1);
    QCOMPARE(m_monitor->copyCount(), copies);
}

void TestX11Keeping::roleOff()
{
    m_monitor->applySettings(false, false);
    QProcess *process = startOwner(QStringLiteral("xclip"), {{"UTF8_STRING", QByteArray("not kept")}});
    QVERIFY(process);
    QTRY_COMPARE(clips().size(), 1);
    process->terminate();
    QVERIFY(process->waitForFinished(5000));
    QTest::qWait(500);
    QCOMPARE(clipboardOut("TARGETS"), std::nullopt);

    // Switched on again, the role works at once.
    m_monitor->applySettings(true, false);
    process = startOwner(QStringLiteral("xclip"), {{"UTF8_STRING", QByteArray("kept again")}});
    QVERIFY(process);
    QTRY_COMPARE(clips().size(), 2);
    process->terminate();
    QVERIFY(process->waitForFinished(5000));
    QTRY_COMPARE(clipboardOut("UTF8_STRING"), std::optional<QByteArray>("kept again"));
}

bool TestX11Keeping::prepareSelectionWindow(const QString &text, QPoint *start, QPoint *end)
{
    const QString textFile = m_dir->filePath(QStringLiteral("typed.txt"));
    const QString caretFile = m_dir->filePath(QStringLiteral("caret.txt"));
    m_target = std::make_unique<ChildProcess>(QStringLiteral(NIM_X11_TARGET),
                                              QStringList{QStringLiteral("Selection Target"), textFile, caretFile});
    if (m_target->windowId() == 0 || !m_target->waitForLine(QStringLiteral("active")))
        return false;
    runTool(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), text});
    if (!QTest::qWaitFor([&] { return readText(textFile) == text; }, 5000))
        return false;
    const auto caret = [&] {
        const QStringList parts = readText(caretFile).split(QLatin1Char(' '));
        return parts.size() == 3 ? QPoint(parts[0].toInt(), parts[1].toInt() + parts[2].toInt() / 2) : QPoint();
    };
    QTest::qWait(100);
    *end = caret();
    runTool(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Home")});
    if (!QTest::qWaitFor([&] { return caret() != *end; }, 5000))
        return false;
    *start = caret();
    return !start->isNull() && end->x() > start->x() + 20;
}

void TestX11Keeping::drag(QPoint from, QPoint to)
{
    const auto xdotool = [](const QStringList &args) {
        runTool(QStringLiteral("xdotool"), args);
    };
    xdotool({QStringLiteral("mousemove"), QString::number(from.x()), QString::number(from.y())});
    xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
    // Steps in between, as a hand drags; the selection must not be taken while the button is down.
    for (int step = 1; step <= 4; ++step) {
        const QPoint at = from + (to - from) * step / 4;
        xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())});
        QTest::qWait(120);
    }
    xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
}

void TestX11Keeping::mouseSelection_data()
{
    QTest::addColumn<bool>("on");
    QTest::newRow("off") << false;
    QTest::newRow("on") << true;
}

void TestX11Keeping::mouseSelection()
{
    QFETCH(bool, on);
    m_monitor->applySettings(true, on);
    QPoint start;
    QPoint end;
    QVERIFY(prepareSelectionWindow(QStringLiteral("Mouse words here"), &start, &end));
    drag(start + QPoint(-2, 0), end + QPoint(2, 0));
    if (!on) {
        QTest::qWait(1000);
        QCOMPARE(clips().size(), 0);
        return;
    }
    QTRY_COMPARE_WITH_TIMEOUT(clips().size(), 1, 5000);
    QCOMPARE(clips().first().name, QStringLiteral("Mouse words here"));
    QCOMPARE(clips().first().type, QStringLiteral("Text"));
}

void TestX11Keeping::growingSelectionIsOneClip()
{
    m_monitor->applySettings(true, true);
    QPoint start;
    QPoint end;
    QVERIFY(prepareSelectionWindow(QStringLiteral("Growing selection text"), &start, &end));
    drag(start + QPoint(-2, 0), QPoint((start.x() + end.x()) / 2, start.y()));
    QTRY_COMPARE_WITH_TIMEOUT(clips().size(), 1, 5000);
    const QString first = clips().first().name;
    QVERIFY2(QStringLiteral("Growing selection text").startsWith(first) && first.size() > 3, qPrintable(first));

    drag(start + QPoint(-2, 0), end + QPoint(2, 0));
    QTRY_COMPARE_WITH_TIMEOUT(clips().first().name, QStringLiteral("Growing selection text"), 5000);
    QCOMPARE(clips().size(), 1);
    TextBuffer content;
    content.load(m_store->clips().ReadBlob(clips().first().id));
    QCOMPARE(content.text().trimmed(), QStringLiteral("Growing selection text"));
}

QTEST_MAIN(TestX11Keeping)
#include "tst_x11keeping.moc"
