#include "capture/CapturePipeline.h"
#include "capture/ClipboardMonitor.h"
#include "capture/RuleEngine.h"
#include "capture/RuleTable.h"
#include "platform/Clipboard.h"
#include "platform/Desktop.h"
#include "platform/Platform.h"
#include "platform/fake/FakeSecretStore.h"
#include "platform/fake/FakeUserSettings.h"
#include "richtext/PictureBuffer.h"
#include "richtext/TextBuffer.h"
#include "store/ClipStore.h"
#include "store/Settings.h"
#include "support/Pictures.h"
#include "support/TempStore.h"

#include <QBuffer>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QScreen>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <csignal>

using namespace nim;
using nim::test::pngBytes;

namespace {

const QString kSourceTitle = QStringLiteral("Capture Source – ä");

QByteArray utf16le(const QString &text)
{
    return QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
}

} // namespace

/// Real copies by other programs through the X11 clipboard adapter into the store, and the real program
/// capturing under a window manager.
class TestX11Capture : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void formats_data();
    void formats();
    void repeatsAndCopyBack();
    void answerOfReplacedOwnerIsKept_data();
    void answerOfReplacedOwnerIsKept();
    void rapidChangesAreCaptured();
    void ruleFilesByWindowTitle();
    void programCapturesAndSurvivesKill();
    void secondCopyWakesFirst();
    void screenshotOfMainWindow();

private:
    /// Starts another program that owns the clipboard with these targets until it is replaced.
    void offer(const QMap<QString, QByteArray> &targets, const QStringList &options = {});
    void xclip(const QByteArray &text);
    bool waitForCopyCount(int count);
    QList<Clip> clips() { return m_store->clips().clipsInCategory(m_category); }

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
};

void TestX11Capture::initTestCase()
{
    m_platform = createPlatform();
    QCOMPARE(m_platform->name(), QStringLiteral("x11"));
    // A window of another title stands in front while copies are made, as the user's editor would.
    m_source.setWindowTitle(kSourceTitle);
    m_source.resize(300, 200);
    m_source.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_source));
    const WindowHandle handle = m_source.winId();
    QTRY_VERIFY(m_platform->desktop().activate(handle).isOk());
    QTRY_COMPARE(m_platform->desktop().foregroundWindow(), handle);
}

void TestX11Capture::init()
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
}

void TestX11Capture::cleanup()
{
    for (QProcess *owner : std::as_const(m_owners)) {
        owner->kill();
        owner->waitForFinished(2000);
        delete owner;
    }
    m_owners.clear();
    m_monitor.reset();
    m_pipeline.reset();
    m_settings.reset();
    m_store.reset();
    m_dir.reset();
}

void TestX11Capture::offer(const QMap<QString, QByteArray> &targets, const QStringList &options)
{
    QStringList arguments = options;
    for (auto it = targets.cbegin(); it != targets.cend(); ++it) {
        const QString file = m_dir->filePath(QStringLiteral("target%1").arg(arguments.size()));
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(it.value());
        out.close();
        arguments.append(it.key() + QLatin1Char('=') + file);
    }
    auto *owner = new QProcess;
    m_owners.append(owner);
    owner->start(QStringLiteral(NIM_CLIPOWNER), arguments);
    QVERIFY(owner->waitForStarted());
    QVERIFY2(QTest::qWaitFor([owner] { return owner->canReadLine() || owner->state() == QProcess::NotRunning; }, 5000),
             "the clipboard owner did not start");
    QCOMPARE(owner->readLine(), QByteArray("ready\n"));
}

void TestX11Capture::xclip(const QByteArray &text)
{
    QProcess process;
    process.start(QStringLiteral("xclip"),
                  {QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-i")});
    QVERIFY(process.waitForStarted());
    process.write(text);
    process.closeWriteChannel();
    // xclip stays in the background as the owner; the launcher returns at once.
    QVERIFY(process.waitForFinished(5000));
}

bool TestX11Capture::waitForCopyCount(int count)
{
    return QTest::qWaitFor([&] { return m_monitor->copyCount() >= count; }, 5000);
}

void TestX11Capture::formats_data()
{
    QTest::addColumn<QVariantMap>("targets");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("notesContain");
    QTest::addColumn<QString>("content");

    const QByteArray rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Rich {\\b bold} \\u233?t\\'e9\\par}";
    QTest::newRow("rich text") << QVariantMap{{"text/rtf", rtf}, {"UTF8_STRING", QByteArray("Rich bold été")}}
                               << QStringLiteral("RTF") << QStringLiteral("Rich bold été") << QString() << QString()
                               << QStringLiteral("Rich bold été");
    QTest::newRow("html from a browser")
        << QVariantMap{{"text/html", QByteArray("<meta http-equiv=\"content-type\" content=\"text/html; "
                                                "charset=utf-8\"><b>Web</b> words")},
                       {"text/x-moz-url-priv", utf16le(QStringLiteral("https://example.org/page"))},
                       {"UTF8_STRING", QByteArray("Web words")}}
        << QStringLiteral("Text") << QStringLiteral("Web words") << QStringLiteral("https://example.org/page")
        << QStringLiteral("<b>Web</b> words") << QStringLiteral("Web words");
    QTest::newRow("picture") << QVariantMap{{"image/png", pngBytes(37, 21, Qt::magenta)}} << QStringLiteral("Bitmap")
                             << QStringLiteral("Image 37 x 21") << QString() << QString() << QString();
    QTest::newRow("file list") << QVariantMap{{"text/uri-list", QByteArray("file:///tmp/a%20b.txt\r\nfile:///etc/"
                                                                           "hosts\r\n")}}
                               << QStringLiteral("Drop Files") << QStringLiteral("/tmp/a b.txt /etc/hosts ")
                               << QString() << QString() << QStringLiteral("/tmp/a b.txt\n/etc/hosts");
}

void TestX11Capture::formats()
{
    QFETCH(QVariantMap, targets);
    QFETCH(QString, type);
    QFETCH(QString, name);
    QFETCH(QString, url);
    QFETCH(QString, notesContain);
    QFETCH(QString, content);

    QMap<QString, QByteArray> bytes;
    for (auto it = targets.cbegin(); it != targets.cend(); ++it)
        bytes.insert(it.key(), it.value().toByteArray());
    QSignalSpy stored(m_pipeline.get(), &CapturePipeline::clipStored);
    QSignalSpy failed(m_pipeline.get(), &CapturePipeline::captureFailed);
    offer(bytes);
    // The copy may already have been stored while the owner was starting.
    QTRY_COMPARE_WITH_TIMEOUT(stored.size(), 1, 5000);
    QCOMPARE(failed.size(), 0);

    const QList<Clip> all = clips();
    QCOMPARE(all.size(), 1);
    const Clip clip = all.first();
    QCOMPARE(clip.type, type);
    QCOMPARE(clip.name, name);
    QCOMPARE(clip.url, url);
    QCOMPARE(clip.window, kSourceTitle);
    QVERIFY2(clip.notes.contains(notesContain), qPrintable(clip.notes));
    const QByteArray blob = m_store->clips().ReadBlob(clip.id);
    if (type == QLatin1String("Bitmap")) {
        PictureBuffer picture;
        QVERIFY(picture.loadBitmap(blob));
        QCOMPARE(picture.dimensions(), QSize(37, 21));
    } else {
        TextBuffer text;
        text.load(blob);
        QCOMPARE(text.text().trimmed(), content);
    }
}

void TestX11Capture::answerOfReplacedOwnerIsKept_data()
{
    QTest::addColumn<QString>("slowAnswer");
    QTest::newRow("slow text") << "--slow-data";
    QTest::newRow("slow target list") << "--slow-targets";
}

void TestX11Capture::answerOfReplacedOwnerIsKept()
{
    // A busy program is asked for its target list or its text and answers late; meanwhile another program
    // copies. The first program still answers the requests it was given: that copy is kept, and so is the second.
    QFETCH(QString, slowAnswer);
    offer({{QStringLiteral("UTF8_STRING"), QByteArray("the slow program's text")}},
          {slowAnswer, QStringLiteral("400")});
    QProcess *slow = m_owners.last();
    QVERIFY(QTest::qWaitFor([slow] { return slow->canReadLine(); }, 5000));
    QCOMPARE(slow->readLine(), QByteArray("asked\n"));
    offer({{QStringLiteral("UTF8_STRING"), QByteArray("the quick program's text")}});

    const auto texts = [this] {
        QStringList all;
        for (const Clip &clip : clips())
            all.append(clip.name);
        all.sort();
        return all;
    };
    QTRY_COMPARE_WITH_TIMEOUT(
        texts(), (QStringList{QStringLiteral("the quick program's text"), QStringLiteral("the slow program's text")}),
        5000);
}

void TestX11Capture::rapidChangesAreCaptured()
{
    // Another program copies 20 times a second. A change whose text it handed over must be stored; the others
    // may be lost only when the machine is so loaded that the program replaced them before it could answer.
    QProcess flood;
    flood.start(QStringLiteral(NIM_FLOOD),
                {QStringLiteral("20"), QStringLiteral("60"), QStringLiteral("100"), QStringLiteral("rapid")});
    QVERIFY(flood.waitForStarted());
    QVERIFY(flood.waitForFinished(30000));
    QCOMPARE(flood.exitCode(), 0);
    const QList<QByteArray> sent = flood.readAllStandardOutput().trimmed().split('\n');
    QCOMPARE(sent.size(), 60);
    QSet<QString> served;
    for (const QByteArray &line : flood.readAllStandardError().split('\n')) {
        if (line.startsWith("served "))
            served.insert(QStringLiteral("rapid-%1").arg(QString::fromLatin1(line.mid(7))));
    }

    const auto stored = [this] {
        QSet<QString> keys;
        for (const Clip &clip : clips())
            keys.insert(clip.name.section(QLatin1Char('-'), 0, 1));
        return keys;
    };
    QTRY_VERIFY_WITH_TIMEOUT(stored().contains(served), 5000);
    const QSet<QString> kept = stored();
    QStringList lost;
    for (int change = 0; change < 60; ++change) {
        if (!kept.contains(QStringLiteral("rapid-%1").arg(change)))
            lost.append(QString::number(change));
    }
    if (!lost.isEmpty())
        qInfo("lost while the machine was busy: %s", qPrintable(lost.join(QLatin1Char(' '))));
    QVERIFY2(kept.size() >= 30, qPrintable(QStringLiteral("only %1 of 60 stored").arg(kept.size())));
}

void TestX11Capture::repeatsAndCopyBack()
{
    xclip("same words");
    QVERIFY(waitForCopyCount(1));
    QTRY_COMPARE(clips().size(), 1);
    xclip("same words");
    QVERIFY(waitForCopyCount(2));
    QCOMPARE(clips().size(), 1);

    // The program copies a clip back: neither that write nor the same text copied again is stored.
    ClipboardContent back;
    back.plainText = QStringLiteral("copied back");
    m_pipeline->setSelfCopy();
    m_pipeline->setLastClipText(back.plainText);
    QVERIFY(m_platform->clipboard().write(back).isOk());
    QVERIFY(waitForCopyCount(3));
    xclip("copied back");
    QVERIFY(waitForCopyCount(4));
    QCOMPARE(clips().size(), 1);

    xclip("new words");
    QTRY_COMPARE(clips().size(), 2);
}

void TestX11Capture::ruleFilesByWindowTitle()
{
    // A rule made as the rule editor stores it: clips from a window whose title contains "capture source"
    // (other letter case) go to "Work", with "secret" rewritten.
    const qint64 work = m_store->categories().insertCategory(0, QStringLiteral("Work"));
    Rule rule;
    rule.name = QStringLiteral("From the source window");
    rule.field1 = QStringLiteral("1");
    rule.op1 = QStringLiteral("0");
    rule.val1 = QStringLiteral("  capture SOURCE ");
    rule.folderName = QString::number(work);
    rule.repSrc = joinLines({QStringLiteral("s(e)cret")});
    rule.repNew = joinLines({QStringLiteral("[$1]")});
    RuleTable(*m_store).saveRule(rule, QString());

    RuleEngine rules(*m_store);
    CapturePipeline pipeline(*m_store, *m_settings, m_editCache, m_imageCache, m_platform->desktop(), rules,
                             CapturePipeline::Hooks{});
    pipeline.setDefaultCategoryId(m_category);
    m_monitor.reset();
    ClipboardMonitor monitor(m_platform->clipboard(), pipeline);
    monitor.start();

    xclip("a Secret plan");
    QTRY_COMPARE_WITH_TIMEOUT(m_store->clips().clipCount(work), qint64(1), 5000);
    QCOMPARE(clips().size(), 0);
    const Clip clip = m_store->clips().clipsInCategory(work).first();
    QCOMPARE(clip.name, QStringLiteral("a [e] plan"));
    TextBuffer text;
    text.load(m_store->clips().ReadBlob(clip.id));
    QCOMPARE(text.text(), QStringLiteral("a [e] plan"));
}

void TestX11Capture::programCapturesAndSurvivesKill()
{
    // The program itself, as a user starts it, on a private data folder.
    const QString dataDir = m_dir->filePath(QStringLiteral("program"));
    QProcess program;
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(QStringLiteral(NIM_PROGRAM), {QStringLiteral("--data-dir"), dataDir});
    QVERIFY(program.waitForStarted());
    // The window appears when start-up has finished and the clipboard is watched.
    const auto started = [&] {
        return m_platform->desktop().findWindowByTitle(QStringLiteral("Nimbrelle")) != 0;
    };
    QVERIFY(QTest::qWaitFor(started, 20000));
    // Copies made while the program's own window is in front are not captured: bring the source forward.
    QVERIFY(QTest::qWaitFor([&] { return m_platform->desktop().activate(m_source.winId()).isOk(); }, 5000));

    const auto listed = [&] {
        QProcess list;
        list.start(QStringLiteral(NIM_PROGRAM), {QStringLiteral("--data-dir"), dataDir, QStringLiteral("--list")});
        list.waitForFinished(5000);
        return QString::fromUtf8(list.readAllStandardOutput());
    };
    xclip("captured by the program\twith a tab");
    QTRY_VERIFY_WITH_TIMEOUT(listed().contains(QStringLiteral("captured by the program\\twith a tab")), 8000);

    // Ends cleanly on SIGTERM.
    program.terminate();
    QVERIFY(program.waitForFinished(10000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);

    // Killed in the middle of a stream of captures, the file stays sound.
    program.start(QStringLiteral(NIM_PROGRAM), {QStringLiteral("--data-dir"), dataDir});
    QVERIFY(program.waitForStarted());
    QTest::qWait(500); // the earlier window may still be listed for a moment
    QVERIFY(QTest::qWaitFor(started, 20000));
    // Copies made while the program's own window is in front are not captured: bring the source forward.
    QVERIFY(QTest::qWaitFor([&] { return m_platform->desktop().activate(m_source.winId()).isOk(); }, 5000));
    QProcess flood;
    flood.start(QStringLiteral(NIM_FLOOD),
                {QStringLiteral("40"), QStringLiteral("100"), QStringLiteral("3000"), QStringLiteral("kill")});
    QVERIFY(flood.waitForStarted());
    QTest::qWait(1200);
    ::kill(pid_t(program.processId()), SIGKILL);
    QVERIFY(program.waitForFinished(5000));
    QVERIFY(flood.waitForFinished(10000));

    ClipStore store{&TextBuffer::plainTextOf};
    store.open(dataDir);
    Database db = test::openSideConnection(store);
    Statement check = db.prepare(u"PRAGMA integrity_check");
    QVERIFY(check.step());
    QCOMPARE(check.text(0), QStringLiteral("ok"));
    Statement orphans = db.prepare(
        u"SELECT COUNT(*) FROM CLIPDATA WHERE NOT EXISTS (SELECT 1 FROM BLOBS WHERE BLOBS.ClipID = CLIPDATA.ROWID)");
    QVERIFY(orphans.step());
    QCOMPARE(orphans.int64(0), qint64(0));
    const QList<Clip> stored = store.clips().newestClips(1000);
    QVERIFY2(stored.size() > 5, "the program captured too little before it was killed");
}

void TestX11Capture::secondCopyWakesFirst()
{
    const QString dataDir = m_dir->filePath(QStringLiteral("single"));
    QProcess first;
    first.setProcessChannelMode(QProcess::ForwardedChannels);
    first.start(QStringLiteral(NIM_PROGRAM), {QStringLiteral("--data-dir"), dataDir});
    QVERIFY(first.waitForStarted());
    WindowHandle window = 0;
    QVERIFY(QTest::qWaitFor(
        [&] { return (window = m_platform->desktop().findWindowByTitle(QStringLiteral("Nimbrelle"))) != 0; }, 20000));

    // Another window in front; then a second copy is started on the same data.
    QVERIFY(QTest::qWaitFor([&] { return m_platform->desktop().activate(m_source.winId()).isOk(); }, 5000));
    QProcess second;
    second.start(QStringLiteral(NIM_PROGRAM), {QStringLiteral("--data-dir"), dataDir});
    QVERIFY(second.waitForFinished(20000));
    QCOMPARE(second.exitCode(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(m_platform->desktop().foregroundWindow(), window, 5000);

    first.terminate();
    QVERIFY(first.waitForFinished(10000));
    QCOMPARE(first.exitCode(), 0);
}

void TestX11Capture::screenshotOfMainWindow()
{
    // A picture of the running program with a few clips, kept for a person to look at.
    const QString dataDir = m_dir->filePath(QStringLiteral("screenshot"));
    QProcess program;
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(QStringLiteral(NIM_PROGRAM), {QStringLiteral("--data-dir"), dataDir});
    QVERIFY(program.waitForStarted());
    WindowHandle window = 0;
    QVERIFY(QTest::qWaitFor(
        [&] { return (window = m_platform->desktop().findWindowByTitle(QStringLiteral("Nimbrelle"))) != 0; }, 20000));
    QVERIFY(QTest::qWaitFor([&] { return m_platform->desktop().activate(m_source.winId()).isOk(); }, 5000));
    const auto listed = [&] {
        QProcess list;
        list.start(QStringLiteral(NIM_PROGRAM), {QStringLiteral("--data-dir"), dataDir, QStringLiteral("--list")});
        list.waitForFinished(5000);
        return list.readAllStandardOutput().count('\n');
    };
    xclip("Meeting notes: call the printer company");
    QTRY_COMPARE_WITH_TIMEOUT(listed(), 2, 8000); // the welcome clip and this one
    xclip("https://example.org/docs the manual");
    QTRY_COMPARE_WITH_TIMEOUT(listed(), 3, 8000);
    offer({{QStringLiteral("image/png"), pngBytes(120, 80, Qt::magenta)}});
    QTRY_COMPARE_WITH_TIMEOUT(listed(), 4, 8000);

    QVERIFY(QTest::qWaitFor([&] { return m_platform->desktop().activate(window).isOk(); }, 5000));
    QTest::qWait(1000); // let it paint
    const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0);
    QVERIFY(!shot.isNull());
    QDir().mkpath(QStringLiteral(NIM_ARTIFACTS));
    const QString file = QDir(QStringLiteral(NIM_ARTIFACTS)).filePath(QStringLiteral("main-window.png"));
    QVERIFY(shot.save(file));
    qInfo("screenshot: %s", qPrintable(file));

    program.terminate();
    QVERIFY(program.waitForFinished(10000));
    QCOMPARE(program.exitCode(), 0);
}

QTEST_MAIN(TestX11Capture)
#include "tst_x11capture.moc"
