#include "platform/BmpCodec.h"
#include "platform/CfHtml.h"
#include "platform/x11/ClipboardCheck.h"
#include "platform/x11/ClipboardFormats.h"

#include <QMimeData>
#include <QTest>
#include <QtEndian>

using namespace nim;
using namespace nim::test;
namespace cf = nim::clipformat;

namespace {

QByteArray emfTarget()
{
    return QByteArray(cf::kLibreOfficeEmf);
}

void put32(QByteArray &out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

/// A .bmp file with a `headerSize`-byte info header; `masks` go inside headers of 52 bytes and more.
QByteArray bmpFile(int headerSize, int width, int height, int bits, int compression, const QList<quint32> &masks,
                   const QList<QRgb> &palette, const QByteArray &pixels)
{
    QByteArray info;
    for (const quint32 v : {quint32(headerSize), quint32(width), quint32(height), quint32(1 | bits << 16),
                            quint32(compression), quint32(pixels.size()), 2835u, 2835u, quint32(palette.size()), 0u}) {
        put32(info, v);
    }
    for (int i = 0; i < (headerSize - 40) / 4; ++i) {
        put32(info, i < masks.size() ? masks.at(i) : 0);
    }
    for (const QRgb c : palette) {
        put32(info, c & 0xFFFFFF);
    }
    QByteArray file("BM");
    put32(file, quint32(14 + info.size() + pixels.size()));
    put32(file, 0);
    put32(file, quint32(14 + info.size()));
    return file + info + pixels;
}

} // namespace

/// How owner targets become clipboard formats, without a display.
class TestClipboardFormats : public QObject
{
    Q_OBJECT

private slots:
    void cfHtml_data();
    void cfHtml();
    void htmlDecoding_data();
    void htmlDecoding();
    void sourceUrl_data();
    void sourceUrl();
    void fileLists_data();
    void fileLists();
    void fileListsReadBackAsWritten_data();
    void fileListsReadBackAsWritten();
    void fetchOrderAndSnapshot_data();
    void fetchOrderAndSnapshot();
    void mimeDataForWriting();
    void bitmapOffers_data();
    void bitmapOffers();
};

void TestClipboardFormats::cfHtml_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("expected");

    QTest::newRow("fragment with address") << "<b>bold</b>"
                                           << "https://example.org/a?b=1"
                                           << "fragment=<b>bold</b> address=https://example.org/a?b=1";
    QTest::newRow("offsets count bytes of non-ASCII text")
        << QStringLiteral("<p>Grüße € 😀</p>") << "http://x.test/"
        << QStringLiteral("fragment=<p>Grüße € 😀</p> address=http://x.test/");
    QTest::newRow("no address") << "<i>x</i>"
                                << ""
                                << "fragment=<i>x</i> address=";
    QTest::newRow("a whole document keeps its body")
        << "<!DOCTYPE html><html><head><title>t</title></head><BODY class=\"x\"><p>Hi</p></BODY></html>"
        << ""
        << "fragment=<p>Hi</p> address=";
    QTest::newRow("non-ASCII address is percent-encoded")
        << "<p>a</p>" << QStringLiteral("https://example.org/straße x")
        << "fragment=<p>a</p> address=https://example.org/stra%C3%9Fe%20x";
    QTest::newRow("a SourceURL inside the fragment is not the address")
        << "<pre>SourceURL:http://fake.test/\r\n</pre>"
        << ""
        << "fragment=<pre>SourceURL:http://fake.test/\r\n</pre> address=";
}

void TestClipboardFormats::cfHtml()
{
    QFETCH(QString, html);
    QFETCH(QString, url);
    QFETCH(QString, expected);
    QCOMPARE(describeCfHtml(makeCfHtml(html, url)), expected);
}

void TestClipboardFormats::htmlDecoding_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("expected");

    QTest::newRow("Firefox charset meta")
        << QByteArray("<meta http-equiv=\"content-type\" content=\"text/html; charset=utf-8\"><b>Gr\xC3\xBC\xC3\x9F"
                      "e</b>")
        << QStringLiteral("<b>Grüße</b>");
    QTest::newRow("Chromium charset meta") << QByteArray("<meta charset='utf-8'><p>x</p>") << "<p>x</p>";
    QTest::newRow("other meta kept") << QByteArray("<meta name=\"a\"><p>x</p>") << "<meta name=\"a\"><p>x</p>";
    QTest::newRow("UTF-16LE with BOM") << QByteArray("\xFF\xFE<\0p\0>\0\xE9\0", 10) << QStringLiteral("<p>é");
    QTest::newRow("UTF-16BE with BOM") << QByteArray("\xFE\xFF\0<\0p\0>\0\xE9", 10) << QStringLiteral("<p>é");
    QTest::newRow("UTF-8 BOM and trailing NUL")
        << QByteArray("\xEF\xBB\xBF<p>\xE2\x82\xAC</p>\0", 14) << QStringLiteral("<p>€</p>");
}

void TestClipboardFormats::htmlDecoding()
{
    QFETCH(QByteArray, data);
    QFETCH(QString, expected);
    QCOMPARE(cf::decodeHtml(data), expected);
}

void TestClipboardFormats::sourceUrl_data()
{
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("expected");

    QTest::newRow("Firefox UTF-16LE, no terminator")
        << QByteArray("text/x-moz-url-priv") << utf16le(QStringLiteral("https://example.org/page?q=1"))
        << "https://example.org/page?q=1";
    QTest::newRow("Firefox with title line and NUL")
        << QByteArray("text/x-moz-url-priv") << utf16le(QStringLiteral("https://a.test/\nTitle")) + QByteArray(2, 0)
        << "https://a.test/";
    QTest::newRow("Chromium UTF-8") << QByteArray("chromium/x-source-url") << QByteArray("https://b.test/x\n")
                                    << "https://b.test/x";
}

void TestClipboardFormats::sourceUrl()
{
    QFETCH(QByteArray, target);
    QFETCH(QByteArray, data);
    QFETCH(QString, expected);
    QCOMPARE(cf::decodeSourceUrl(target, data), expected);
}

void TestClipboardFormats::fileLists_data()
{
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("expected"); // paths joined by |, or "none" when the data cannot be obtained

    const QByteArray uris("text/uri-list");
    const QByteArray gnome("x-special/gnome-copied-files");
    QTest::newRow("CRLF and final NUL") << uris << QByteArray("file:///tmp/a%20b.txt\r\nfile:///tmp/c\r\n\0", 36)
                                        << "/tmp/a b.txt|/tmp/c";
    QTest::newRow("comments and blank lines") << uris << QByteArray("# copied\r\n\r\nfile:///x\r\n") << "/x";
    QTest::newRow("localhost and UTF-8 escapes")
        << uris << QByteArray("file://localhost/home/%C3%A9t%C3%A9\n") << QStringLiteral("/home/été");
    QTest::newRow("plain path is malformed") << uris << QByteArray("file:///ok\r\n/tmp/plain\r\n") << "none";
    QTest::newRow("web address is malformed") << uris << QByteArray("https://example.org/\r\n") << "none";
    QTest::newRow("other host is not local") << uris << QByteArray("file://server.test/share/x\r\n") << "none";
    QTest::newRow("empty list") << uris << QByteArray("\r\n# nothing\r\n") << "none";
    QTest::newRow("gnome copy") << gnome << QByteArray("copy\nfile:///a\nfile:///b%23c\0", 30) << "/a|/b#c";
    QTest::newRow("gnome cut") << gnome << QByteArray("cut\nfile:///d") << "/d";
    QTest::newRow("gnome without operation") << gnome << QByteArray("file:///a\nfile:///b") << "none";
    QTest::newRow("gnome malformed entry") << gnome << QByteArray("copy\nnot a uri") << "none";
}

void TestClipboardFormats::fileLists()
{
    QFETCH(QByteArray, target);
    QFETCH(QByteArray, data);
    QFETCH(QString, expected);
    const std::optional<QStringList> files =
        target == "text/uri-list" ? cf::parseUriList(data) : cf::parseGnomeCopiedFiles(data);
    QCOMPARE(files ? files->join(QLatin1Char('|')) : QStringLiteral("none"), expected);
}

void TestClipboardFormats::fileListsReadBackAsWritten_data()
{
    QTest::addColumn<QStringList>("paths");
    QTest::newRow("blanks, #, ? and %") << QStringList{QStringLiteral("/tmp/a b#c?d%e"), QStringLiteral("/x")};
    QTest::newRow("non-ASCII and control characters") << QStringList{QStringLiteral("/\u00e9t\u00e9/\u65e5\n\r")};
    // A file list may hold a path with two leading slashes (read from file:////x); it is a local file, not the
    // network share //host/share.
    QTest::newRow("two leading slashes") << QStringList{QStringLiteral("//home/user/a.txt")};
    QTest::newRow("many leading slashes") << QStringList{QStringLiteral("////x//y"), QStringLiteral("/z")};
    // Noncharacters are valid in file names; QUrl made U+FFFD of them.
    QTest::newRow("noncharacters") << QStringList{QStringLiteral("/a\uffffb/\ufffe"), QStringLiteral("/\ufdd0")};
}

void TestClipboardFormats::fileListsReadBackAsWritten()
{
    QFETCH(QStringList, paths);
    QCOMPARE(cf::parseUriList(cf::encodeUriList(paths)), std::optional<QStringList>(paths));
    QCOMPARE(cf::parseGnomeCopiedFiles(cf::encodeGnomeCopiedFiles(paths)), std::optional<QStringList>(paths));
}

void TestClipboardFormats::fetchOrderAndSnapshot_data()
{
    // An owner's targets with their data ("REFUSE" = the owner refuses that target), the targets the reader asks
    // for, in order, and the snapshot it gives.
    QTest::addColumn<QByteArrayList>("targets");
    QTest::addColumn<QByteArrayList>("payloads");
    QTest::addColumn<QByteArrayList>("requests");
    QTest::addColumn<QString>("expected");

    const QByteArray png = pngBytes(4, 3);
    const QByteArray emf = minimalEmf();
    const QByteArray fileUri("file:///home/u/pic.png");

    QTest::newRow("Firefox page text")
        << QByteArrayList{"TIMESTAMP",
                          "TARGETS",
                          "MULTIPLE",
                          "SAVE_TARGETS",
                          "text/html",
                          "text/_moz_htmlcontext",
                          "UTF8_STRING",
                          "COMPOUND_TEXT",
                          "TEXT",
                          "STRING",
                          "text/plain;charset=utf-8",
                          "text/plain",
                          "text/x-moz-url-priv"}
        << QByteArrayList{"",
                          "",
                          "",
                          "",
                          "<meta http-equiv=\"content-type\" content=\"text/html; charset=utf-8\"><b>Hi</b>",
                          "x",
                          "Hi \xE2\x82\xAC",
                          "x",
                          "x",
                          "x",
                          "x",
                          "Hi \\u20ac",
                          utf16le(QStringLiteral("https://f.test/p"))}
        << QByteArrayList{"text/html", "text/x-moz-url-priv", "UTF8_STRING"}
        << QStringLiteral("formats=UnicodeText,Text,Html text=Hi € html:fragment=<b>Hi</b> address=https://f.test/p");
    QTest::newRow("Chromium page text")
        << QByteArrayList{"TARGETS", "UTF8_STRING", "STRING", "text/html", "chromium/x-source-url"}
        << QByteArrayList{"", "Hi", "Hi", "<meta charset='utf-8'><i>Hi</i>", "https://c.test/"}
        << QByteArrayList{"text/html", "chromium/x-source-url", "UTF8_STRING"}
        << "formats=UnicodeText,Text,Html text=Hi html:fragment=<i>Hi</i> address=https://c.test/";
    QTest::newRow("image viewer: picture, not its file name")
        << QByteArrayList{"image/png", "image/bmp", "UTF8_STRING", "text/plain", "text/uri-list"}
        << QByteArrayList{png, "x", fileUri, fileUri, fileUri + "\r\n"} << QByteArrayList{"UTF8_STRING", "image/png"}
        << "formats=Bitmap,HDrop bitmap=4x3";
    QTest::newRow("file manager: file list")
        << QByteArrayList{"TIMESTAMP",
                          "TARGETS",
                          "MULTIPLE",
                          "text/uri-list",
                          "x-special/gnome-copied-files",
                          "application/x-kde-cutselection"}
        << QByteArrayList{"", "", "", "file:///a\r\nfile:///b\r\n", "copy\nfile:///a\nfile:///b", ""}
        << QByteArrayList{"text/uri-list"} << "formats=HDrop files=/a|/b";
    QTest::newRow("file paths as text with a file list")
        << QByteArrayList{"text/plain", "x-special/gnome-copied-files"}
        << QByteArrayList{"/tmp/a\n/tmp/b", "cut\nfile:///tmp/a\nfile:///tmp/b"}
        << QByteArrayList{"text/plain", "x-special/gnome-copied-files"} << "formats=HDrop files=/tmp/a|/tmp/b";
    QTest::newRow("a path typed as text stays text")
        << QByteArrayList{"UTF8_STRING"} << QByteArrayList{"/etc/hosts"} << QByteArrayList{"UTF8_STRING"}
        << "formats=UnicodeText,Text text=/etc/hosts";
    QTest::newRow("refused text target falls back to the next")
        << QByteArrayList{"UTF8_STRING", "STRING"} << QByteArrayList{"REFUSE", "caf\xE9"}
        << QByteArrayList{"UTF8_STRING", "STRING"} << QStringLiteral("formats=UnicodeText,Text text=café");
    QTest::newRow("rich text with a picture and no text")
        << QByteArrayList{"text/rtf", "image/png"} << QByteArrayList{"{\\rtf1 x}", png}
        << QByteArrayList{"text/rtf", "image/png"} << "formats=RichText,Bitmap rtf={\\rtf1 x} bitmap=4x3";
    QTest::newRow("LibreOffice Writer")
        << QByteArrayList{"text/rtf",
                          "text/richtext",
                          "text/html",
                          "text/plain;charset=utf-16",
                          "text/plain;charset=utf-8",
                          "UTF8_STRING",
                          "STRING"}
        << QByteArrayList{"{\\rtf1 w}", "{\\rtf1 w}", "<html><body>w</body></html>", "x", "w", "w", "w"}
        << QByteArrayList{"text/html", "text/rtf", "UTF8_STRING"}
        << "formats=UnicodeText,Text,RichText,Html text=w rtf={\\rtf1 w} html:fragment=w address=";
    QTest::newRow("LibreOffice Draw: picture and metafile")
        << QByteArrayList{emfTarget(), "image/png", "image/bmp"} << QByteArrayList{emf, png, "x"}
        << QByteArrayList{"image/png"} << "formats=Bitmap,MetafilePict,EnhMetafile bitmap=4x3";
    QTest::newRow("metafile read when the picture is refused")
        << QByteArrayList{emfTarget(), "image/png"} << QByteArrayList{emf, "REFUSE"}
        << QByteArrayList{"image/png", emfTarget()}
        << QStringLiteral("formats=Bitmap,MetafilePict,EnhMetafile emf=%1").arg(emf.size());
    QTest::newRow("metafile that is no EMF") << QByteArrayList{"image/x-emf"} << QByteArrayList{"garbage"}
                                             << QByteArrayList{"image/x-emf"} << "formats=MetafilePict,EnhMetafile";
    QTest::newRow("undecodable picture") << QByteArrayList{"image/png"} << QByteArrayList{"not a png"}
                                         << QByteArrayList{"image/png"} << "formats=Bitmap";
    QTest::newRow("one other picture type")
        << QByteArrayList{"image/x-weird", "image/gif", "image/jpeg"} << QByteArrayList{"x", "x", "x"}
        << QByteArrayList{"image/gif"} << "formats=Bitmap";
    QTest::newRow("password manager") << QByteArrayList{"UTF8_STRING", "x-kde-passwordManagerHint"}
                                      << QByteArrayList{"hunter2", "secret"}
                                      << QByteArrayList{"x-kde-passwordManagerHint", "UTF8_STRING"}
                                      << "formats=UnicodeText,Text secret text=hunter2";
    QTest::newRow("GTK's password hint name")
        << QByteArrayList{"UTF8_STRING", "text/x-kde-passwordManagerHint"} << QByteArrayList{"pw", "secret\0"}
        << QByteArrayList{"text/x-kde-passwordManagerHint", "UTF8_STRING"} << "formats=UnicodeText,Text secret text=pw";
    QTest::newRow("only protocol targets") << QByteArrayList{"TARGETS", "TIMESTAMP", "MULTIPLE", "SAVE_TARGETS"}
                                           << QByteArrayList{"", "", "", ""} << QByteArrayList{} << "formats=";
}

void TestClipboardFormats::fetchOrderAndSnapshot()
{
    QFETCH(QByteArrayList, targets);
    QFETCH(QByteArrayList, payloads);
    QFETCH(QByteArrayList, requests);
    QFETCH(QString, expected);

    const cf::TargetPlan plan = cf::planTargets(targets);
    cf::FetchedTargets fetched;
    QByteArrayList asked;
    for (QByteArray next; !(next = cf::nextTargetToFetch(plan, fetched)).isEmpty();) {
        QVERIFY2(asked.size() < 10, "the reader keeps asking");
        asked.append(next);
        const QByteArray payload = payloads.value(targets.indexOf(next));
        fetched.insert(next, payload == "REFUSE" ? std::nullopt : std::optional<QByteArray>(payload));
    }
    QCOMPARE(asked, requests);
    QCOMPARE(describe(cf::buildSnapshot(plan, fetched)), expected);
}

void TestClipboardFormats::mimeDataForWriting()
{
    ClipboardContent files;
    files.files = QStringList{QStringLiteral("/tmp/a b"), QStringLiteral("/tmp/é")};
    std::unique_ptr<QMimeData> mime(cf::makeMimeData(files));
    QCOMPARE(mime->data(QStringLiteral("text/uri-list")), QByteArray("file:///tmp/a%20b\r\nfile:///tmp/%C3%A9\r\n"));
    QCOMPARE(mime->data(QStringLiteral("x-special/gnome-copied-files")),
             QByteArray("copy\nfile:///tmp/a%20b\nfile:///tmp/%C3%A9"));
    QCOMPARE(mime->text(), QStringLiteral("/tmp/a b\n/tmp/é"));
    // What we write we read back as the same file list.
    QCOMPARE(cf::parseUriList(mime->data(QStringLiteral("text/uri-list"))), files.files);

    ClipboardContent rich;
    rich.plainText = QStringLiteral("bold");
    rich.richText = "{\\rtf1 {\\b bold}}";
    rich.html = QStringLiteral("<b>bold</b>");
    mime.reset(cf::makeMimeData(rich));
    QCOMPARE(mime->text(), rich.plainText);
    QCOMPARE(mime->data(QStringLiteral("text/rtf")), rich.richText);
    QCOMPARE(mime->data(QStringLiteral("text/richtext")), rich.richText);
    QCOMPARE(mime->html(), rich.html);

    ClipboardContent picture;
    picture.enhMetafile = minimalEmf();
    picture.bitmap = QImage(6, 2, QImage::Format_RGB32);
    picture.bitmap.fill(Qt::red);
    mime.reset(cf::makeMimeData(picture));
    QCOMPARE(mime->data(QString::fromLatin1(cf::kLibreOfficeEmf)), picture.enhMetafile);
    QCOMPARE(QImage::fromData(mime->data(QStringLiteral("image/png"))).size(), QSize(6, 2));
}

void TestClipboardFormats::bitmapOffers_data()
{
    QTest::addColumn<QByteArray>("bmp");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRgb>("topLeft");
    QTest::addColumn<QRgb>("bottomRight");

    const QList<quint32> rgb565 = {0xF800, 0x07E0, 0x001F};
    // Two 16-bit pixels per row (one row of four bytes): full white and the lowest step of every channel.
    QTest::newRow("16 bits, 52-byte header with bit fields")
        << bmpFile(52, 2, 1, 16, 3, rgb565, {}, QByteArray("\xff\xff\x21\x08", 4)) << QSize(2, 1) << qRgb(255, 255, 255)
        << qRgb(8, 4, 8);
    QTest::newRow("16 bits 5-5-5 fill the range") << bmpFile(40, 2, 1, 16, 0, {}, {}, QByteArray("\xff\x7f\x21\x04", 4))
                                                  << QSize(2, 1) << qRgb(255, 255, 255) << qRgb(8, 8, 8);
    QTest::newRow("32 bits, 56-byte header with an alpha mask")
        << bmpFile(56, 1, 1, 32, 3, {0xFF0000, 0xFF00, 0xFF, 0xFF000000}, {}, QByteArray("\x10\x20\x30\x80", 4))
        << QSize(1, 1) << qRgba(0x30, 0x20, 0x10, 0x80) << qRgba(0x30, 0x20, 0x10, 0x80);
    // RLE8, 40 × 30: one run of colour 1 at the start of the bottom row, then the data ends without an end mark.
    const QList<QRgb> palette = {qRgb(10, 20, 30), qRgb(200, 100, 50)};
    QTest::newRow("RLE8 that stops early") << bmpFile(40, 40, 30, 8, 1, {}, palette, QByteArray("\x03\x01", 2))
                                           << QSize(40, 30) << palette.at(0) << palette.at(0);
    QTest::newRow("RLE8 index past the colour table")
        << bmpFile(40, 2, 1, 8, 1, {}, palette, QByteArray("\x01\x01\x01\x09\x00\x01", 6)) << QSize(2, 1)
        << palette.at(1) << qRgb(0, 0, 0);
}

void TestClipboardFormats::bitmapOffers()
{
    QFETCH(QByteArray, bmp);
    QFETCH(QSize, size);
    QFETCH(QRgb, topLeft);
    QFETCH(QRgb, bottomRight);

    const std::optional<QImage> image = cf::decodeImage(bmp);
    QVERIFY(image);
    QCOMPARE(image->size(), size);
    QCOMPARE(image->pixel(0, 0), topLeft);
    QCOMPARE(image->pixel(size.width() - 1, size.height() - 1), bottomRight);
    // Every pixel is defined: decoding again gives the same picture, stored as the same file.
    const std::optional<QImage> again = cf::decodeImage(bmp);
    QVERIFY(again);
    QCOMPARE(*again, *image);
    QCOMPARE(BmpCodec::write(*again), BmpCodec::write(*image));
}

QTEST_MAIN(TestClipboardFormats)
#include "tst_clipboardformats.moc"
