#include "ClipboardCheck.h"
#include "platform/x11/ClipboardFormats.h"
#include "platform/x11/X11Clipboard.h"
#include "platform/x11/X11Context.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <memory>

using namespace nim;
using namespace nim::test;

Q_DECLARE_METATYPE(nim::ClipboardContent)

namespace {

const QByteArray kEmfTarget(clipformat::kLibreOfficeEmf);

} // namespace

/// The real clipboard adapter against other X clients: xclip and a small owner of our own.
class TestX11Clipboard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void readsWhatAnOwnerOffers_data();
    void readsWhatAnOwnerOffers();
    void readsXclip_data();
    void readsXclip();
    void writesWhatXclipReads_data();
    void writesWhatXclipReads();
    void ownWriteWhileTheUiThreadIsBusy();
    void ownerThatNeverAnswers_data();
    void ownerThatNeverAnswers();
    void largeTransfer_data();
    void largeTransfer();
    void everyChangeIsNotifiedOnce();
    void contentAtStartIsNoChange();

private:
    QString writeFile(const QByteArray &data);
    /// Starts a process that is ended at the end of the test; `chatty` = false drops its output.
    QProcess *start(const QString &program, const QStringList &arguments, bool chatty = true);
    /// Starts our owner with the given targets and waits until it owns the clipboard.
    void startOwner(const QStringList &options, const QByteArrayList &targets, const QByteArrayList &payloads);
    void startXclip(const QByteArray &target, const QByteArray &data);
    void startXclipWithFile(const QByteArray &target, const QString &path);
    /// The oldest change notification not taken yet (waiting up to `timeoutMs` for it).
    ClipboardSnapshot nextChange(int timeoutMs = 5000);
    /// Output of `xclip -o` for a target, while the event loop keeps running so that we can answer it.
    QByteArray xclipOut(const QByteArray &target);

    std::unique_ptr<X11Context> m_context;
    std::unique_ptr<X11Clipboard> m_clipboard;
    std::unique_ptr<QSignalSpy> m_changes;
    qsizetype m_taken = 0;
    QTemporaryDir m_dir;
    int m_files = 0;
    QList<QProcess *> m_processes;
    // The UI thread's longest pause while a test ran, seen by a 10 ms timer.
    QTimer m_ticker;
    QElapsedTimer m_sinceTick;
    qint64 m_longestPause = 0;
};

void TestX11Clipboard::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_context = X11Context::fromQt();
    QVERIFY(m_context);
    m_clipboard = std::make_unique<X11Clipboard>(*m_context);
    QVERIFY(m_clipboard->isAvailable());
    m_changes = std::make_unique<QSignalSpy>(m_clipboard.get(), &Clipboard::changed);
    m_ticker.setInterval(10);
    connect(&m_ticker, &QTimer::timeout, this,
            [this] { m_longestPause = std::max(m_longestPause, m_sinceTick.restart()); });
}

void TestX11Clipboard::init()
{
    m_changes->clear();
    m_taken = 0;
    m_longestPause = 0;
    m_sinceTick.start();
    m_ticker.start();
}

void TestX11Clipboard::cleanup()
{
    m_ticker.stop();
    for (QProcess *process : std::as_const(m_processes)) {
        if (process->state() != QProcess::NotRunning) {
            process->kill();
            process->waitForFinished(2000);
        }
        delete process;
    }
    m_processes.clear();
}

QString TestX11Clipboard::writeFile(const QByteArray &data)
{
    const QString path = m_dir.filePath(QStringLiteral("data%1").arg(++m_files));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size())
        return {};
    return path;
}

QProcess *TestX11Clipboard::start(const QString &program, const QStringList &arguments, bool chatty)
{
    auto *process = new QProcess;
    if (chatty) {
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    } else {
        process->setStandardOutputFile(QProcess::nullDevice());
        process->setStandardErrorFile(QProcess::nullDevice());
    }
    m_processes.append(process);
    process->start(program, arguments);
    return process;
}

void TestX11Clipboard::startOwner(const QStringList &options, const QByteArrayList &targets,
                                  const QByteArrayList &payloads)
{
    QStringList arguments = options;
    for (qsizetype i = 0; i < targets.size(); ++i)
        arguments.append(QString::fromUtf8(targets.at(i)) + QLatin1Char('=') + writeFile(payloads.value(i)));
    QProcess *owner = start(QStringLiteral(NIM_CLIPOWNER), arguments);
    QVERIFY2(QTest::qWaitFor([owner] { return owner->canReadLine() || owner->state() == QProcess::NotRunning; }, 5000),
             "the test owner did not start");
    QCOMPARE(owner->readLine(), QByteArray("ready\n"));
}

void TestX11Clipboard::startXclip(const QByteArray &target, const QByteArray &data)
{
    startXclipWithFile(target, writeFile(data));
}

void TestX11Clipboard::startXclipWithFile(const QByteArray &target, const QString &path)
{
    QStringList arguments = {QStringLiteral("-quiet"), QStringLiteral("-selection"), QStringLiteral("clipboard")};
    if (!target.isEmpty())
        arguments << QStringLiteral("-t") << QString::fromUtf8(target);
    arguments << QStringLiteral("-i") << path;
    start(QStringLiteral("xclip"), arguments, false);
}

ClipboardSnapshot TestX11Clipboard::nextChange(int timeoutMs)
{
    if (!QTest::qWaitFor([&] { return m_changes->size() > m_taken; }, timeoutMs))
        return {};
    return m_changes->at(m_taken++).at(0).value<ClipboardSnapshot>();
}

QByteArray TestX11Clipboard::xclipOut(const QByteArray &target)
{
    QProcess *xclip =
        start(QStringLiteral("xclip"), {QStringLiteral("-o"), QStringLiteral("-selection"), QStringLiteral("clipboard"),
                                        QStringLiteral("-t"), QString::fromUtf8(target)});
    if (!QTest::qWaitFor([xclip] { return xclip->state() == QProcess::NotRunning; }, 5000))
        return "xclip did not finish";
    return xclip->readAllStandardOutput();
}

void TestX11Clipboard::readsWhatAnOwnerOffers_data()
{
    QTest::addColumn<QByteArrayList>("targets");
    QTest::addColumn<QByteArrayList>("payloads");
    QTest::addColumn<QString>("expected");

    const QByteArray png = pngBytes(7, 5);
    const QByteArray fileUri("file:///home/u/Pictures/sea%20view.png");

    QTest::newRow("Firefox: HTML with its page address")
        << QByteArrayList{"text/html", "text/_moz_htmlcontext",    "UTF8_STRING", "TEXT",
                          "STRING",    "text/plain;charset=utf-8", "text/plain",  "text/x-moz-url-priv"}
        << QByteArrayList{"<meta http-equiv=\"content-type\" content=\"text/html; charset=utf-8\">"
                          "<b>Gr\xC3\xBC\xC3\x9F"
                          "e</b> from <a href=\"https://example.org/x\">here</a>",
                          utf16le(QStringLiteral("<html>")),
                          "Gr\xC3\xBC\xC3\x9F"
                          "e from here",
                          "x",
                          "Gr\xFC\xDF"
                          "e from here",
                          "x",
                          "Gr\\u00fc\\u00dfe from here",
                          utf16le(QStringLiteral("https://example.org/page?q=1"))}
        << QStringLiteral("formats=UnicodeText,Text,Html text=Grüße from here "
                          "html:fragment=<b>Grüße</b> from <a href=\"https://example.org/x\">here</a> "
                          "address=https://example.org/page?q=1");
    QTest::newRow("Chromium: HTML with its page address")
        << QByteArrayList{"UTF8_STRING",
                          "STRING",
                          "TEXT",
                          "text/plain",
                          "text/plain;charset=utf-8",
                          "text/html",
                          "chromium/x-internal-source-rfh-token",
                          "chromium/x-source-url"}
        << QByteArrayList{"Hello", "Hello",
                          "Hello", "Hello",
                          "Hello", "<meta charset='utf-8'><p>Hello</p>",
                          "tok",   "https://www.example.com/chromium"}
        << "formats=UnicodeText,Text,Html text=Hello html:fragment=<p>Hello</p> "
           "address=https://www.example.com/chromium";
    QTest::newRow("word processor: rich text")
        << QByteArrayList{"text/rtf", "text/richtext", "text/html", "UTF8_STRING", "STRING"}
        << QByteArrayList{"{\\rtf1\\ansi {\\b bold}}", "{\\rtf1\\ansi {\\b bold}}",
                          "<!DOCTYPE html><html><body><p><b>bold</b></p></body></html>", "bold", "bold"}
        << "formats=UnicodeText,Text,RichText,Html text=bold rtf={\\rtf1\\ansi {\\b bold}} "
           "html:fragment=<p><b>bold</b></p> address=";
    QTest::newRow("picture") << QByteArrayList{"image/png"} << QByteArrayList{png} << "formats=Bitmap bitmap=7x5";
    QTest::newRow("image viewer: the picture, not its file name")
        << QByteArrayList{"image/png", "image/bmp", "UTF8_STRING", "TEXT", "STRING", "text/plain", "text/uri-list"}
        << QByteArrayList{png, "x", fileUri, fileUri, fileUri, fileUri, fileUri + "\r\n"}
        << "formats=Bitmap,HDrop bitmap=7x5";
    QTest::newRow("file manager: files")
        << QByteArrayList{"text/uri-list", "x-special/gnome-copied-files", "application/x-kde-cutselection"}
        << QByteArrayList{QByteArray("file:///tmp/a%20b.txt\r\nfile:///tmp/c\r\n\0", 36),
                          QByteArray("copy\nfile:///tmp/a%20b.txt\nfile:///tmp/c\0", 39), ""}
        << "formats=HDrop files=/tmp/a b.txt|/tmp/c";
    QTest::newRow("files from x-special/gnome-copied-files")
        << QByteArrayList{"x-special/gnome-copied-files"} << QByteArrayList{"cut\nfile:///srv/x"}
        << "formats=HDrop files=/srv/x";
    QTest::newRow("malformed file list cannot be obtained")
        << QByteArrayList{"text/uri-list"} << QByteArrayList{"file:///tmp/ok\r\nno uri at all\r\n"} << "formats=HDrop";
    QTest::newRow("undecodable picture cannot be obtained")
        << QByteArrayList{"image/png"} << QByteArrayList{"\x89PNG but broken"} << "formats=Bitmap";
    QTest::newRow("drawing: picture and metafile")
        << QByteArrayList{kEmfTarget, "image/png", "image/bmp"} << QByteArrayList{minimalEmf(), png, "x"}
        << "formats=Bitmap,MetafilePict,EnhMetafile bitmap=7x5";
    QTest::newRow("metafile alone")
        << QByteArrayList{kEmfTarget} << QByteArrayList{minimalEmf()}
        << QStringLiteral("formats=MetafilePict,EnhMetafile emf=%1").arg(minimalEmf().size());
    QTest::newRow("password manager") << QByteArrayList{"UTF8_STRING", "x-kde-passwordManagerHint"}
                                      << QByteArrayList{"hunter2", "secret"}
                                      << "formats=UnicodeText,Text secret text=hunter2";
    QTest::newRow("Latin-1 text only") << QByteArrayList{"STRING"} << QByteArrayList{"caf\xE9"}
                                       << QStringLiteral("formats=UnicodeText,Text text=café");
}

void TestX11Clipboard::readsWhatAnOwnerOffers()
{
    QFETCH(QByteArrayList, targets);
    QFETCH(QByteArrayList, payloads);
    QFETCH(QString, expected);

    startOwner({}, targets, payloads);
    const ClipboardSnapshot snapshot = nextChange();
    QCOMPARE(describe(snapshot), expected);
    QVERIFY(!snapshot.ownedByUs);
    QCOMPARE(m_changes->size(), 1);
}

void TestX11Clipboard::readsXclip_data()
{
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("expected");

    QTest::newRow("text") << QByteArray() << QByteArray("from xclip \xE2\x82\xAC")
                          << QStringLiteral("formats=UnicodeText,Text text=from xclip €");
    QTest::newRow("text/plain") << QByteArray("text/plain") << QByteArray("plain")
                                << "formats=UnicodeText,Text text=plain";
    QTest::newRow("text/html") << QByteArray("text/html") << QByteArray("<ul><li>one</li></ul>")
                               << "formats=Html html:fragment=<ul><li>one</li></ul> address=";
    QTest::newRow("text/rtf") << QByteArray("text/rtf") << QByteArray("{\\rtf1 x}")
                              << "formats=RichText rtf={\\rtf1 x}";
    QTest::newRow("image/png") << QByteArray("image/png") << pngBytes(31, 17) << "formats=Bitmap bitmap=31x17";
    QTest::newRow("text/uri-list") << QByteArray("text/uri-list") << QByteArray("file:///etc/hosts\r\n")
                                   << "formats=HDrop files=/etc/hosts";
}

void TestX11Clipboard::readsXclip()
{
    QFETCH(QByteArray, target);
    QFETCH(QByteArray, data);
    QFETCH(QString, expected);

    startXclip(target, data);
    const ClipboardSnapshot snapshot = nextChange();
    QCOMPARE(describe(snapshot), expected);
    QVERIFY(!snapshot.ownedByUs);
}

void TestX11Clipboard::writesWhatXclipReads_data()
{
    QTest::addColumn<ClipboardContent>("content");
    QTest::addColumn<QByteArrayList>("targets"); // must all be in TARGETS
    QTest::addColumn<QByteArrayList>("reads");   // target, expected output, target, expected output, ...
    QTest::addColumn<QString>("readBack");       // what we read of our own write

    ClipboardContent plain;
    plain.plainText = QStringLiteral("Plain ünïcode\ttext");
    QTest::newRow("plain text") << plain << QByteArrayList{"UTF8_STRING", "text/plain"}
                                << QByteArrayList{"UTF8_STRING", "Plain \xC3\xBCn\xC3\xAF"
                                                                 "code\ttext"}
                                << QStringLiteral("formats=UnicodeText,Text text=Plain ünïcode\ttext");

    ClipboardContent rich;
    rich.plainText = QStringLiteral("bold");
    rich.richText = "{\\rtf1\\ansi {\\b bold}}";
    rich.html = QStringLiteral("<b>bold</b>");
    QTest::newRow("rich text") << rich << QByteArrayList{"UTF8_STRING", "text/rtf", "text/richtext", "text/html"}
                               << QByteArrayList{"text/rtf",      "{\\rtf1\\ansi {\\b bold}}",
                                                 "text/richtext", "{\\rtf1\\ansi {\\b bold}}",
                                                 "text/html",     "<b>bold</b>",
                                                 "UTF8_STRING",   "bold"}
                               << "formats=UnicodeText,Text,RichText,Html text=bold rtf={\\rtf1\\ansi {\\b bold}} "
                                  "html:fragment=<b>bold</b> address=";

    ClipboardContent bitmap;
    bitmap.bitmap = QImage(9, 4, QImage::Format_RGB32);
    bitmap.bitmap.fill(Qt::yellow);
    QTest::newRow("bitmap") << bitmap << QByteArrayList{"image/png", "image/bmp"}
                            << QByteArrayList{"image/png", "image 9x4"} << "formats=Bitmap bitmap=9x4";

    ClipboardContent metafile;
    metafile.enhMetafile = minimalEmf();
    metafile.bitmap = QImage(3, 8, QImage::Format_RGB32);
    metafile.bitmap.fill(Qt::blue);
    QTest::newRow("metafile with its rendering") << metafile << QByteArrayList{kEmfTarget, "image/png"}
                                                 << QByteArrayList{kEmfTarget, minimalEmf(), "image/png", "image 3x8"}
                                                 << "formats=Bitmap,MetafilePict,EnhMetafile bitmap=3x8";

    ClipboardContent files;
    files.files = QStringList{QStringLiteral("/tmp/a b.txt"), QStringLiteral("/tmp/été")};
    QTest::newRow("file list") << files
                               << QByteArrayList{"text/uri-list", "x-special/gnome-copied-files", "UTF8_STRING"}
                               << QByteArrayList{"text/uri-list",
                                                 "file:///tmp/a%20b.txt\r\nfile:///tmp/%C3%A9t%C3%A9\r\n",
                                                 "x-special/gnome-copied-files",
                                                 "copy\nfile:///tmp/a%20b.txt\nfile:///tmp/%C3%A9t%C3%A9",
                                                 "UTF8_STRING",
                                                 "/tmp/a b.txt\n/tmp/\xC3\xA9t\xC3\xA9"}
                               << QStringLiteral("formats=HDrop files=/tmp/a b.txt|/tmp/été");
}

void TestX11Clipboard::writesWhatXclipReads()
{
    QFETCH(ClipboardContent, content);
    QFETCH(QByteArrayList, targets);
    QFETCH(QByteArrayList, reads);
    QFETCH(QString, readBack);

    QVERIFY(m_clipboard->write(content));
    // Our own write is a change like any other.
    const ClipboardSnapshot snapshot = nextChange();
    QVERIFY(snapshot.ownedByUs);
    QCOMPARE(describe(snapshot), readBack);

    const QByteArrayList offered = xclipOut("TARGETS").split('\n');
    for (const QByteArray &target : targets)
        QVERIFY2(offered.contains(target), target.constData());
    for (qsizetype i = 0; i + 1 < reads.size(); i += 2) {
        const QByteArray &target = reads.at(i);
        const QByteArray &expected = reads.at(i + 1);
        const QByteArray output = xclipOut(target);
        if (expected.startsWith("image ")) {
            const QSize size = QImage::fromData(output).size();
            QCOMPARE(QByteArray("image " + QByteArray::number(size.width()) + 'x' + QByteArray::number(size.height())),
                     expected);
        } else {
            QCOMPARE(output, expected);
        }
    }
    QCOMPARE(m_changes->size(), 1);
}

void TestX11Clipboard::ownWriteWhileTheUiThreadIsBusy()
{
    // A command that writes and then keeps the UI thread busy for longer than a foreign owner may take still gets
    // its own content read.
    ClipboardContent content;
    content.plainText = QStringLiteral("written, then busy");
    QVERIFY(m_clipboard->write(content));
    QThread::msleep(1500);
    const ClipboardSnapshot snapshot = nextChange();
    QVERIFY(snapshot.ownedByUs);
    QCOMPARE(describe(snapshot), QStringLiteral("formats=UnicodeText,Text text=written, then busy"));
}

void TestX11Clipboard::ownerThatNeverAnswers_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("expected");

    QTest::newRow("no answer at all") << "--silent"
                                      << "formats= closed";
    QTest::newRow("targets but no data") << "--silent-data"
                                         << "formats=UnicodeText,Text,Html";
}

void TestX11Clipboard::ownerThatNeverAnswers()
{
    QFETCH(QString, option);
    QFETCH(QString, expected);

    QElapsedTimer clock;
    clock.start();
    startOwner({option}, {"UTF8_STRING", "text/html"}, {"text", "<p>html</p>"});
    const qint64 owned = clock.elapsed();
    const ClipboardSnapshot snapshot = nextChange(5000);
    const qint64 notified = clock.elapsed();
    QCOMPARE(describe(snapshot), expected);
    qInfo("never-answering owner (%s): notified %lld ms after the owner took the clipboard; longest UI pause %lld ms",
          qPrintable(option), notified - owned, m_longestPause);
    QVERIFY2(notified - owned < 1600, "a dead owner cost more than about a second");
    QVERIFY2(m_longestPause < 500, "the UI thread stopped while the owner did not answer");

    // The next change is read normally.
    startXclip({}, "after");
    QCOMPARE(describe(nextChange()), QStringLiteral("formats=UnicodeText,Text text=after"));
}

void TestX11Clipboard::largeTransfer_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<bool>("arrives");

    QTest::newRow("50 MB arrives") << qint64(50'000'000) << qint64(64 * 1024 * 1024) << true;
    QTest::newRow("over the size cap is refused") << qint64(3'000'000) << qint64(1024 * 1024) << false;
}

void TestX11Clipboard::largeTransfer()
{
    QFETCH(qint64, size);
    QFETCH(qint64, limit);
    QFETCH(bool, arrives);

    QByteArray data;
    data.reserve(size);
    const QByteArray line("0123456789 The quick brown fox jumps over the lazy dog.\n");
    while (data.size() < size)
        data += line;
    data.truncate(size);
    m_clipboard->setSizeLimit(limit);
    const QString path = writeFile(data);

    QElapsedTimer clock;
    clock.start();
    m_longestPause = 0;
    m_sinceTick.restart();
    startXclipWithFile({}, path);
    const ClipboardSnapshot snapshot = nextChange(30000);
    const qint64 elapsed = clock.elapsed();
    const qint64 longestPause = m_longestPause;
    m_clipboard->setSizeLimit(64 * 1024 * 1024);
    QVERIFY(snapshot.isOffered(ClipFormat::UnicodeText));
    QCOMPARE(snapshot.unicodeText.has_value(), arrives);
    if (arrives) {
        QCOMPARE(snapshot.unicodeText->size(), size);
        QVERIFY(snapshot.unicodeText->toLatin1() == data);
    }
    qInfo("%lld bytes via xclip: notified after %lld ms (data %s); longest UI pause %lld ms", size, elapsed,
          arrives ? "received" : "refused", longestPause);
    QVERIFY2(longestPause < 500, "the UI thread stopped during the transfer");
}

void TestX11Clipboard::everyChangeIsNotifiedOnce()
{
    // Copies one after another: each is notified with its own content and the next number.
    const quint32 first = m_clipboard->sequenceNumber();
    for (int i = 1; i <= 3; ++i) {
        startXclip({}, "copy " + QByteArray::number(i));
        const ClipboardSnapshot snapshot = nextChange();
        QCOMPARE(snapshot.sequence, first + quint32(i));
        QCOMPARE(snapshot.unicodeText.value_or(QString()), QStringLiteral("copy %1").arg(i));
        QCOMPARE(m_clipboard->sequenceNumber(), snapshot.sequence);
    }

    // Three owners in quick succession, faster than they can be read: still three notifications, and the last
    // one holds the content that stayed.
    m_changes->clear();
    m_taken = 0;
    startOwner({}, {"UTF8_STRING"}, {"fast 1"});
    startOwner({}, {"UTF8_STRING"}, {"fast 2"});
    startOwner({}, {"UTF8_STRING"}, {"fast 3"});
    QVERIFY(QTest::qWaitFor([this] { return m_changes->size() >= 3; }, 5000));
    QTest::qWait(300);
    QCOMPARE(m_changes->size(), 3);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(m_changes->at(i).at(0).value<ClipboardSnapshot>().sequence, first + quint32(4 + i));
    QCOMPARE(describe(m_changes->at(2).at(0).value<ClipboardSnapshot>()),
             QStringLiteral("formats=UnicodeText,Text text=fast 3"));
}

void TestX11Clipboard::contentAtStartIsNoChange()
{
    startXclip({}, "there before");
    QCOMPARE(describe(nextChange()), QStringLiteral("formats=UnicodeText,Text text=there before"));

    // A second adapter finds the content already there: readable, but not notified as a change.
    X11Clipboard late(*m_context);
    QSignalSpy lateChanges(&late, &Clipboard::changed);
    QVERIFY(QTest::qWaitFor([&] { return late.snapshot().unicodeText.has_value(); }, 3000));
    QCOMPARE(describe(late.snapshot()), QStringLiteral("formats=UnicodeText,Text text=there before"));
    QCOMPARE(late.sequenceNumber(), 0u);
    QCOMPARE(lateChanges.size(), 0);

    startXclip({}, "then changed");
    QVERIFY(lateChanges.wait(5000));
    QCOMPARE(late.sequenceNumber(), 1u);
    QCOMPARE(describe(late.snapshot()), QStringLiteral("formats=UnicodeText,Text text=then changed"));
}

QTEST_MAIN(TestX11Clipboard)
#include "tst_x11clipboard.moc"
