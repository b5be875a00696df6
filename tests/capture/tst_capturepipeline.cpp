#include "capture/CapturePipeline.h"
#include "capture/ClipboardMonitor.h"
#include "platform/fake/FakePlatform.h"
#include "richtext/PictureBuffer.h"
#include "richtext/TextBuffer.h"
#include "store/ClipStore.h"
#include "store/Settings.h"
#include "support/Pictures.h"
#include "support/StoreFixture.h"

#include <QSignalSpy>
#include <QTest>

using namespace nim;
using nim::test::testImage;

namespace {

ClipboardContent textContent(const QString &text)
{
    ClipboardContent content;
    content.plainText = text;
    return content;
}

} // namespace

/// The capture pipeline on the fake desktop with a real store in a temporary folder.
class TestCapturePipeline : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void branches_data();
    void branches();
    void repeatsOfTextAreDropped();
    void picturesAreNeverRepeats();
    void textSizeLimit_data();
    void textSizeLimit();
    void gate();
    void appendMode();
    void unreadableRichTextStoresNothing();
    void commentsPrompt();
    void contentReadsBack();
    void ruleWindowIsPastedInto_data();
    void ruleWindowIsPastedInto();

private:
    QList<Clip> clips() { return m_store->clips().clipsInCategory(m_defaultCategory); }
    void copy(const ClipboardContent &content) { m_platform->fakeClipboard().simulateCopy(content); }
    void setSetting(const QString &key, const QString &value) { m_fixture->setSetting(key, value); }

    std::unique_ptr<test::StoreFixture> m_fixture;
    ClipStore *m_store = nullptr;
    Settings *m_settings = nullptr;
    FakePlatform *m_platform = nullptr;
    std::unique_ptr<TextBuffer> m_editCache;
    std::unique_ptr<PictureBuffer> m_imageCache;
    NoCaptureRules m_rules;
    std::unique_ptr<CapturePipeline> m_pipeline;
    std::unique_ptr<ClipboardMonitor> m_monitor;
    WindowHandle m_mainWindow = 0;
    std::optional<QString> m_nextComments;
    qint64 m_defaultCategory = 0;
};

void TestCapturePipeline::init()
{
    m_fixture = std::make_unique<test::StoreFixture>();
    m_store = &m_fixture->store();
    m_settings = &m_fixture->settings;
    m_platform = &m_fixture->platform;
    m_defaultCategory = m_store->categories().insertCategory(0, QStringLiteral("Clips"));

    m_mainWindow = m_platform->fakeDesktop().addWindow({QStringLiteral("Nimbrelle"), {}, {}, true, false, true, {}});
    m_platform->fakeDesktop().setForeground(QStringLiteral("Editor - notes.txt"));
    m_editCache = std::make_unique<TextBuffer>();
    m_imageCache = std::make_unique<PictureBuffer>();

    CapturePipeline::Hooks hooks;
    hooks.isMainWindow = [this](WindowHandle window) {
        return window == m_mainWindow;
    };
    hooks.askComments = [this] {
        return m_nextComments;
    };
    m_pipeline = std::make_unique<CapturePipeline>(*m_store, *m_settings, *m_editCache, *m_imageCache,
                                                   m_platform->desktop(), m_rules, hooks);
    m_pipeline->setDefaultCategoryId(m_defaultCategory);
    m_monitor = std::make_unique<ClipboardMonitor>(m_platform->clipboard(), *m_pipeline);
    m_monitor->start();
}

void TestCapturePipeline::cleanup()
{
    m_monitor.reset();
    m_pipeline.reset();
    m_fixture.reset();
}

void TestCapturePipeline::branches_data()
{
    QTest::addColumn<ClipboardSnapshot>("snapshot");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("notes");

    const QByteArray rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Hello {\\b bold}\\par}";
    ClipboardContent rich = textContent(QStringLiteral("Hello bold"));
    rich.richText = rtf;
    QTest::newRow("plain text") << FakeClipboard::snapshotOf(textContent(QStringLiteral("plain words")))
                                << QStringLiteral("Text") << "plain words" << QString() << QString();
    QTest::newRow("rich text with text") << FakeClipboard::snapshotOf(rich) << QStringLiteral("RTF") << "Hello bold"
                                         << QString() << QString();

    ClipboardContent richPicture;
    richPicture.richText = rtf;
    richPicture.bitmap = testImage(4, 3);
    QTest::newRow("rich text and picture without text")
        << FakeClipboard::snapshotOf(richPicture) << QStringLiteral("Bitmap") << "Image 4 x 3" << QString()
        << QString();

    ClipboardContent picture;
    picture.bitmap = testImage(16, 9);
    QTest::newRow("bitmap") << FakeClipboard::snapshotOf(picture) << QStringLiteral("Bitmap") << "Image 16 x 9"
                            << QString() << QString();

    ClipboardContent files;
    files.files = {QStringLiteral("/home/u/a.txt"), QStringLiteral("/home/u/b é.png")};
    QTest::newRow("file list") << FakeClipboard::snapshotOf(files) << QStringLiteral("Drop Files")
                               << "/home/u/a.txt /home/u/b  .png " << QString() << QString();

    ClipboardContent longPath;
    longPath.files = {QLatin1Char('/') + QString(300, QLatin1Char('p'))};
    QTest::newRow("long path is cut") << FakeClipboard::snapshotOf(longPath) << QStringLiteral("Drop Files")
                                      << QLatin1Char('/') + QString(199, QLatin1Char('p')) << QString() << QString();

    // "HTML Format" as a browser's copy offers it, with the page address in its header.
    ClipboardSnapshot html = FakeClipboard::snapshotOf(textContent(QStringLiteral("http://shown.example/ text")));
    html.setOffered(ClipFormat::Html);
    html.html = QByteArray("Version:0.9\r\nStartHTML:0000000071\r\nSourceURL:https://source.example/p\r\n"
                           "<html><body>x</body></html>");
    QTest::newRow("html gives address and notes") << html << QStringLiteral("Text") << "http://shown.example/ text"
                                                  << "https://source.example/p"
                                                  << "<html><body>x</body></html>";

    QTest::newRow("address from the name") << FakeClipboard::snapshotOf(textContent(QStringLiteral("https://a.b/c d")))
                                           << QStringLiteral("Text") << "https://a.b/c d"
                                           << "https://a.b/c" << QString();
}

void TestCapturePipeline::branches()
{
    QFETCH(ClipboardSnapshot, snapshot);
    QFETCH(QString, type);
    QFETCH(QString, name);
    QFETCH(QString, url);
    QFETCH(QString, notes);

    QSignalSpy stored(m_pipeline.get(), &CapturePipeline::clipStored);
    m_platform->fakeClipboard().simulateCopy(snapshot);
    const QList<Clip> all = clips();
    QCOMPARE(all.size(), 1);
    QCOMPARE(stored.size(), 1);
    const Clip &clip = all.first();
    QCOMPARE(clip.type, type);
    QCOMPARE(clip.name, name);
    QCOMPARE(clip.url, url);
    QCOMPARE(clip.notes, notes);
    QCOMPARE(clip.window, QStringLiteral("Editor - notes.txt"));
    QCOMPARE(clip.size, qint64(m_store->clips().ReadBlob(clip.id).size()));
    QVERIFY(!clip.date.isEmpty());
}

void TestCapturePipeline::repeatsOfTextAreDropped()
{
    copy(textContent(QStringLiteral("same")));
    copy(textContent(QStringLiteral("same")));
    QCOMPARE(clips().size(), 1);
    copy(textContent(QStringLiteral("other")));
    copy(textContent(QStringLiteral("same")));
    QCOMPARE(clips().size(), 3);
    QCOMPARE(m_monitor->copyCount(), 4);

    // A secret from a password manager is neither stored nor remembered as the last text.
    ClipboardSnapshot secret = FakeClipboard::snapshotOf(textContent(QStringLiteral("hunter2")));
    secret.secret = true;
    m_platform->fakeClipboard().simulateCopy(secret);
    QCOMPARE(clips().size(), 3);
    QCOMPARE(m_pipeline->lastClipText(), QStringLiteral("same"));
}

void TestCapturePipeline::picturesAreNeverRepeats()
{
    ClipboardContent picture;
    picture.bitmap = testImage(8, 8);
    copy(picture);
    copy(picture);
    QCOMPARE(clips().size(), 2);
}

void TestCapturePipeline::textSizeLimit_data()
{
    QTest::addColumn<QString>("ignoreText");
    QTest::addColumn<int>("extra");
    QTest::addColumn<bool>("stored");
    QTest::newRow("exactly the limit") << "1" << 0 << true;
    QTest::newRow("one byte more") << "1" << 1 << false;
    QTest::newRow("one byte more, limit off") << "0" << 1 << true;
}

void TestCapturePipeline::textSizeLimit()
{
    QFETCH(QString, ignoreText);
    QFETCH(int, extra);
    QFETCH(bool, stored);

    const QString text = QStringLiteral("some text to measure");
    TextBuffer measure;
    measure.setMode(TextBuffer::Mode::Rich);
    measure.setDefaultFormat(m_settings->value(setting::kDefFont), int(m_settings->value(setting::kDefSize)));
    measure.setText(text);
    const qint64 size = measure.serialize().size();

    setSetting(QStringLiteral("IgnoreText"), ignoreText);
    setSetting(QStringLiteral("TextSize"), QString::number(size - extra));
    copy(textContent(text));
    QCOMPARE(clips().size(), stored ? 1 : 0);
    if (stored)
        QCOMPARE(clips().first().size, size);
}

void TestCapturePipeline::gate()
{
    // The main window in front: nothing is captured.
    m_platform->fakeDesktop().setForegroundWindow(m_mainWindow);
    copy(textContent(QStringLiteral("from ourselves")));
    QCOMPARE(clips().size(), 0);

    // ... unless the screen capture asked for it.
    m_pipeline->setCaptureOwnWindow();
    copy(textContent(QStringLiteral("screen capture")));
    QCOMPARE(clips().size(), 1);

    // Our own write is not captured, and the flag lasts for one notification only.
    m_platform->fakeDesktop().setForeground(QStringLiteral("Other"));
    m_pipeline->setSelfCopy();
    QVERIFY(m_platform->fakeClipboard().write(textContent(QStringLiteral("copied back"))));
    QCOMPARE(clips().size(), 1);
    QVERIFY(!m_pipeline->selfCopy());

    // Capture off: counted, not stored.
    m_pipeline->setCaptureOn(false);
    copy(textContent(QStringLiteral("while off")));
    QCOMPARE(clips().size(), 1);
    QCOMPARE(m_monitor->copyCount(), 4);
}

void TestCapturePipeline::appendMode()
{
    m_pipeline->setAppendMode(true);
    copy(textContent(QStringLiteral("first")));
    QCOMPARE(clips().size(), 1); // an empty category gets a new clip
    const qint64 sizeBefore = clips().first().size;

    QSignalSpy stored(m_pipeline.get(), &CapturePipeline::clipStored);
    copy(textContent(QStringLiteral("second")));
    QCOMPARE(clips().size(), 1);
    QCOMPARE(stored.size(), 1);
    QCOMPARE(stored.first().at(2).toBool(), true);
    const Clip clip = clips().first();
    QVERIFY(clip.size > sizeBefore);
    QCOMPARE(clip.size, qint64(m_store->clips().ReadBlob(clip.id).size()));
    QCOMPARE(clip.name, QStringLiteral("first"));
    TextBuffer reader;
    reader.load(m_store->clips().ReadBlob(clip.id));
    QCOMPARE(reader.text(), QStringLiteral("first\nsecond"));

    // Pictures are never appended.
    ClipboardContent picture;
    picture.bitmap = testImage(2, 2);
    copy(picture);
    QCOMPARE(clips().size(), 2);
}

void TestCapturePipeline::unreadableRichTextStoresNothing()
{
    ClipboardContent broken = textContent(QStringLiteral("text"));
    broken.richText = "this is not rich text at all";
    QSignalSpy failed(m_pipeline.get(), &CapturePipeline::captureFailed);
    copy(broken);
    QCOMPARE(clips().size(), 0);
    copy(textContent(QStringLiteral("next copy")));
    QCOMPARE(clips().size(), 1);
    QCOMPARE(failed.size(), 0);
}

void TestCapturePipeline::commentsPrompt()
{
    // Prompting comes from rules; StoreClip is driven directly here.
    m_editCache->setMode(TextBuffer::Mode::Rich);
    m_editCache->setText(QStringLiteral("with comments"));
    m_nextComments = QStringLiteral("my note");
    CapturePipeline::Candidate candidate;
    candidate.kind = ClipKind::Text;
    candidate.content = m_editCache->serialize();
    candidate.size = candidate.content.size();
    candidate.name = QStringLiteral("n");
    candidate.window = QStringLiteral("w");
    candidate.notes = QStringLiteral("<html>");
    candidate.categoryId = m_defaultCategory;
    candidate.prompt = true;
    qint64 id = m_pipeline->StoreClip(candidate);
    QCOMPARE(m_store->clips().clip(id)->notes, QStringLiteral("my note"));

    m_nextComments.reset(); // cancelled: no notes, not even the HTML source
    id = m_pipeline->StoreClip(candidate);
    QCOMPARE(m_store->clips().clip(id)->notes, QString());
}

void TestCapturePipeline::contentReadsBack()
{
    copy(textContent(QStringLiteral("line one\nline two ж")));
    ClipboardContent files;
    files.files = {QStringLiteral("/tmp/a"), QStringLiteral("/tmp/b")};
    copy(files);
    const QList<Clip> all = clips();
    QCOMPARE(all.size(), 2);

    TextBuffer reader;
    reader.load(m_store->clips().ReadBlob(all.at(1).id));
    QCOMPARE(reader.text(), QStringLiteral("line one\nline two ж"));
    reader.load(m_store->clips().ReadBlob(all.at(0).id));
    QCOMPARE(reader.text().split(QLatin1Char('\n'), Qt::SkipEmptyParts),
             QStringList({QStringLiteral("/tmp/a"), QStringLiteral("/tmp/b")}));

    // Paths longer than 254 characters are stored cut.
    files.files = {QLatin1Char('/') + QString(300, QLatin1Char('p'))};
    copy(files);
    reader.load(m_store->clips().ReadBlob(clips().first().id));
    QCOMPARE(reader.text().trimmed().size(), 254);
}

void TestCapturePipeline::ruleWindowIsPastedInto_data()
{
    QTest::addColumn<bool>("drop");
    QTest::addColumn<QString>("pasteWindow");
    QTest::addColumn<int>("stored");
    QTest::newRow("stored, then pasted") << false << "Log Book" << 1;
    QTest::newRow("dropped, pasted all the same") << true << "Log Book" << 0;
    QTest::newRow("no paste window") << false << QString() << 1;
}

void TestCapturePipeline::ruleWindowIsPastedInto()
{
    QFETCH(bool, drop);
    QFETCH(QString, pasteWindow);
    QFETCH(int, stored);

    struct PasteRule : NoCaptureRules
    {
        RuleDecision decision;
        RuleDecision MatchRules(const QString &, const QString &, std::optional<ClipKind>, const QString &,
                                const QString &, qint64) override
        {
            return decision;
        }
    } rule;
    rule.decision.target = m_defaultCategory;
    rule.decision.drop = drop;
    rule.decision.pasteWindow = pasteWindow;
    QStringList pasted;
    qsizetype clipsWhenPasted = -1;
    CapturePipeline::Hooks hooks;
    hooks.pasteIntoWindow = [&](const QString &title) {
        pasted.append(title);
        clipsWhenPasted = clips().size();
    };
    m_monitor.reset();
    CapturePipeline pipeline(*m_store, *m_settings, *m_editCache, *m_imageCache, m_platform->desktop(), rule, hooks);
    ClipboardMonitor monitor(m_platform->clipboard(), pipeline);
    monitor.start();
    copy(textContent(QStringLiteral("for the log")));
    QCOMPARE(clips().size(), stored);
    QCOMPARE(pasted, pasteWindow.isEmpty() ? QStringList() : QStringList{pasteWindow});
    if (!pasted.isEmpty())
        QCOMPARE(clipsWhenPasted, qsizetype(stored)); // after the clip is stored
}

QTEST_MAIN(TestCapturePipeline)
#include "tst_capturepipeline.moc"
